/*
 * Pins down how tool numbers map to graphic classes and how each kind of graphic answers the
 * canvas's questions about selection, copying, click size and open editors. Both tests walk a
 * table of expected values, with a trace naming the row that failed. The graphics are created on
 * their own, without a view or scene.
 */
#include "Canvas/Tools/CanvasTool.h"
#include "Canvas/OVNArrow.h"
#include "Canvas/OVNCircle.h"
#include "Canvas/OVNGraphicClass.h"
#include "Canvas/OVNImage.h"
#include "Canvas/OVNRectangle.h"
#include "Canvas/OVNSelection.h"
#include "Canvas/OVNText.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace vistrel {
namespace {

// Overrides nothing, so it shows the answers of the base class.
class BareGraphic : public OVNGraphic { };

TEST(CanvasTools, EachToolNumberMakesItsOwnClassAndOthersHaveNoTool)
{
    const struct {
        int tool;
        const std::type_info* made; // null: draws into the bitmap
    } cases[] = {
        { kCanvasToolPencil, nullptr },
        { kCanvasToolEraser, nullptr },
        { kCanvasToolLine, &typeid(OVNLine) },
        { kCanvasToolArrow, &typeid(OVNArrow) },
        { kCanvasToolRectangle, &typeid(OVNRectangle) },
        { kCanvasToolEllipse, &typeid(OVNCircle) },
        { kCanvasToolText, &typeid(OVNText) },
        { kCanvasToolSelection, &typeid(OVNSelection) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        const CanvasTool* tool = canvasToolFor(c.tool);
        ASSERT_NE(tool, nullptr);
        if (!c.made) {
            // A bitmap tool still exists as a tool; it just has no graphic class to create from.
            EXPECT_EQ(tool->graphicClass(), nullptr);
            continue;
        }
        ASSERT_NE(tool->graphicClass(), nullptr);
        const std::unique_ptr<OVNGraphic> graphic = tool->graphicClass()->create();
        // typeid of the dereferenced pointer gives the dynamic type, so a class derived from the
        // expected one fails too.
        EXPECT_EQ(typeid(*graphic), *c.made);
    }
    // 9 and -1 lie on either side of the tool numbers in the table above.
    for (int none : { int(kCanvasToolNone), 9, -1 })
        EXPECT_EQ(canvasToolFor(none), nullptr) << none;
}

TEST(CanvasTools, GraphicsAnswerWhatTheCanvasAsks)
{
    const struct {
        const char* name;
        std::unique_ptr<OVNGraphic> graphic;
        bool selection;
        bool copyable;
        bool naturalSizeOnClick;
    } cases[] = {
        { "line", std::make_unique<OVNLine>(), false, true, false },
        { "arrow", std::make_unique<OVNArrow>(), false, true, false },
        { "rectangle", std::make_unique<OVNRectangle>(), false, true, false },
        { "ellipse", std::make_unique<OVNCircle>(), false, true, false },
        { "text", std::make_unique<OVNText>(), false, true, true },
        { "picture", std::make_unique<OVNImage>(QPointF(0, 0), QImage(4, 4, QImage::Format_ARGB32)), false, true,
            false },
        { "selection", std::make_unique<OVNSelection>(), true, true, false },
        { "any other graphic", std::make_unique<BareGraphic>(), false, false, false },
    };
    // Rows own their graphic through a unique_ptr and can't be copied, so the loop takes them by
    // reference.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.graphic->isSelection(), c.selection);
        EXPECT_EQ(c.graphic->canCopyOrCut(), c.copyable);
        EXPECT_EQ(c.graphic->takesNaturalSizeWhenClicked(), c.naturalSizeOnClick);
        EXPECT_EQ(c.graphic->editorFocusItem(), nullptr) << "no editor is open";
    }
}

} // namespace
} // namespace vistrel
