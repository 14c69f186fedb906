/*
 * Tests the arithmetic behind panning a digitally zoomed picture: how a drag moves the centre of
 * the magnified part and how that centre is held inside the frame. Both tests are tables run
 * through static calls, with the centre given as a share of the frame and y counting upwards.
 */
#include "Capture/DigitalZoomPan.h"

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

const QSizeF kFrame(1920, 1080);

// The shown picture follows the pointer: dragging it right brings in what lies left of the
// centre, whichever way the frame is mirrored or turned.
TEST(DigitalZoomPan, TheDraggedPictureFollowsThePointer)
{
    using View = DigitalZoomPan::View;
    // At 2× a drag of 0.1 moves the centre by 0.1 / 2 = 0.05, against the drag. At 4× the centre
    // may come no nearer to an edge than 1 / (2 × 4) = 0.125, so 0.5 + 3 / 4 = 1.25 ends at 0.875.
    const struct {
        const char* name;
        View view;
        QPointF centre;
        QPointF drag;
        QPointF dragged;
    } cases[] = {
        { "1× has nothing to pan", { kFrame, 1 }, { 0.5, 0.5 }, { 0.3, 0.2 }, { 0.5, 0.5 } },
        { "right", { kFrame, 2 }, { 0.5, 0.5 }, { 0.1, 0 }, { 0.45, 0.5 } },
        { "down shows the top", { kFrame, 2 }, { 0.5, 0.5 }, { 0, 0.1 }, { 0.5, 0.55 } },
        { "mirrored left to right", { kFrame, 2, true }, { 0.5, 0.5 }, { 0.1, 0 }, { 0.55, 0.5 } },
        { "mirrored top to bottom", { kFrame, 2, false, true }, { 0.5, 0.5 }, { 0, 0.1 }, { 0.5, 0.45 } },
        // Turned a quarter counter-clockwise, the frame's top lies on the left.
        { "turned 90°", { kFrame, 2, false, false, 90 }, { 0.5, 0.5 }, { 0.1, 0 }, { 0.5, 0.55 } },
        { "turned 180° and both mirrors", { kFrame, 2, true, true, 180 }, { 0.5, 0.5 }, { 0.1, 0 }, { 0.45, 0.5 } },
        { "held at the edge", { kFrame, 4 }, { 0.5, 0.5 }, { -3, 3 }, { 0.875, 0.875 } },
        { "a centre past the edge comes back", { kFrame, 4 }, { 0.01, 0.99 }, { 0, 0 }, { 0.125, 0.875 } },
        { "no frame yet", { QSizeF(), 4 }, { 0.3, 0.3 }, { 0.1, 0.1 }, { 0.5, 0.5 } },
    };
    for (const auto& c : cases) {
        const QPointF dragged = DigitalZoomPan::draggedCentre(c.centre, c.drag, c.view);
        EXPECT_NEAR(dragged.x(), c.dragged.x(), 1e-9) << c.name;
        EXPECT_NEAR(dragged.y(), c.dragged.y(), 1e-9) << c.name;
    }
}

TEST(DigitalZoomPan, TheMagnifiedPartStaysInsideTheFrame)
{
    // The part shown is 1 / magnification wide, so the centre stays half of that from each edge:
    // 0.25 to 0.75 at 2×. At 1 or less the whole frame is shown and only 0.5 is left.
    const struct {
        double magnification;
        QPointF centre;
        QPointF clamped;
    } cases[] = {
        { 1, { 0.2, 0.9 }, { 0.5, 0.5 } },
        { 0.5, { 0.2, 0.9 }, { 0.5, 0.5 } },
        { 2, { 0.2, 0.9 }, { 0.25, 0.75 } },
        { 2, { 0.3, 0.6 }, { 0.3, 0.6 } },
        { 8, { -5, 5 }, { 1.0 / 16, 15.0 / 16 } },
    };
    for (const auto& c : cases) {
        const QPointF clamped = DigitalZoomPan::clampedCentre(c.centre, c.magnification);
        EXPECT_DOUBLE_EQ(clamped.x(), c.clamped.x()) << c.magnification;
        EXPECT_DOUBLE_EQ(clamped.y(), c.clamped.y()) << c.magnification;
    }
}

} // namespace
