#include "Scanner/ScannerLiveOutline.h"
#include "Platform/Image/PageDetector.h"
#include "Scanner/ScannerModeFixture.h"
#include "Scanner/ScannerOutlineOverlay.h"
#include "support/PageScene.h"

#include <QTest>

namespace vistrel::test {
namespace {

const QSize kFrameSize(1920, 1080);

class ScannerLiveOutlineTest : public ScannerModeFixture {
protected:
    ScannerLiveOutline& outline() { return *scanner()->liveOutline(); }
    ScannerOutlineOverlay& overlay() { return *scanner()->outlineOverlay(); }

    // One live frame through the camera's preview callback, which shows it as it is.
    void show(const FilterImage& frame) { EXPECT_EQ(camera.showFrame(frame).extent(), frame.extent()); }
    bool searchEnds()
    {
        return QTest::qWaitFor([&] { return !outline().searching(); }, kWait_ms);
    }
};

TEST_F(ScannerLiveOutlineTest, ThePageInTheLivePictureIsOutlinedWithTheDetectorsCorners)
{
    ASSERT_TRUE(camera.previewImageCallback);
    const PageScene scene = makePageScene(PageSceneKind::Wood, 1, kFrameSize);
    const FilterImage frame = FilterImage::fromQImage(scene.picture);
    EXPECT_EQ(camera.showFrame(frame).toQImage(), frame.toQImage());
    ASSERT_TRUE(outline().searching());
    ASSERT_TRUE(searchEnds());
    ASSERT_TRUE(outline().outline());
    // The page finder's own answer on the shrunk frame, brought back to the frame's pixels.
    const PageDetection direct = PageDetector::detectPage(ScannerLiveOutline::searchPicture(frame).toQImage());
    const double up = kFrameSize.width() / ScannerLiveOutline::kSearchSide;
    const FilterQuad& found = *outline().outline();
    for (const auto& [corner, expected] :
        { std::pair { found.topLeft, direct.corners.topLeft }, std::pair { found.topRight, direct.corners.topRight },
            std::pair { found.bottomLeft, direct.corners.bottomLeft },
            std::pair { found.bottomRight, direct.corners.bottomRight } }) {
        EXPECT_NEAR(corner.x(), expected.x() * up, 1e-6);
        EXPECT_NEAR(corner.y(), expected.y() * up, 1e-6);
    }
    EXPECT_LT(cornerError(scene.corners, found), 0.02);
    EXPECT_EQ(outline().frameSize(), QSizeF(kFrameSize));

    // Drawn over the picture, inside the main view.
    EXPECT_TRUE(overlay().isVisible());
    ASSERT_TRUE(overlay().hasOutline());
    const QPolygonF drawn = overlay().outlineInView();
    ASSERT_EQ(drawn.size(), 4);
    EXPECT_TRUE(QRectF(overlay().rect()).contains(drawn.boundingRect()));
    // Top left of the page on screen: left of and above the bottom right.
    EXPECT_LT(drawn[0].x(), drawn[2].x());
    EXPECT_LT(drawn[0].y(), drawn[2].y());
}

TEST_F(ScannerLiveOutlineTest, TheOutlineIsPlacedAsThePictureViewPlacesTheFramesEffectRectangle)
{
    // A frame turned a quarter: the picture view fits the upright picture, the effect
    // rectangle, into the view; an outline along that rectangle lies on the fitted picture.
    ScannerOutlineOverlay& layer = overlay();
    const QSizeF frame(1920, 1080);
    const QRectF shown(656.25, 0, 607.5, 1080);
    const double relScale = 0.85;
    layer.setPlacement(relScale, QPointF(0.5, 0.5));
    layer.setOutline(
        FilterQuad { shown.bottomLeft(), shown.bottomRight(), shown.topLeft(), shown.topRight() }, frame, shown);
    const QSizeF view(layer.size());
    ASSERT_FALSE(view.isEmpty());
    const double scale = std::min(view.width() / shown.width(), view.height() / shown.height()) * relScale;
    const QRectF drawn = layer.outlineInView().boundingRect();
    EXPECT_NEAR(drawn.width(), shown.width() * scale, 1e-6);
    EXPECT_NEAR(drawn.height(), shown.height() * scale, 1e-6);
    EXPECT_NEAR(drawn.center().x(), view.width() / 2, 1e-6);
    EXPECT_NEAR(drawn.center().y(), view.height() / 2, 1e-6);
}

TEST_F(ScannerLiveOutlineTest, OnlyEveryFewFramesIsSearchedAndOneSearchRunsAtATime)
{
    const FilterImage frame = FilterImage::fromQImage(makePageScene(PageSceneKind::DarkDesk, 1, kFrameSize).picture);
    show(frame);
    ASSERT_TRUE(outline().searching());
    ASSERT_TRUE(searchEnds());
    for (int i = 1; i < ScannerLiveOutline::kFrameInterval; ++i) {
        show(frame);
        EXPECT_FALSE(outline().searching()) << "frame " << i;
    }
    show(frame);
    EXPECT_TRUE(outline().searching());
    // Frames while it runs start nothing more; it still ends once.
    for (int i = 0; i < 2 * ScannerLiveOutline::kFrameInterval; ++i)
        show(frame);
    EXPECT_TRUE(searchEnds());
}

TEST_F(ScannerLiveOutlineTest, NoOutlineWithoutAConfidentPage)
{
    QImage grey(kFrameSize, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    for (const QImage& picture : { grey, makeTwoPagesPicture(1, kFrameSize) }) {
        for (int i = 0; i < ScannerLiveOutline::kFrameInterval; ++i)
            show(FilterImage::fromQImage(picture));
        ASSERT_TRUE(searchEnds());
        EXPECT_FALSE(outline().outline());
        EXPECT_FALSE(overlay().hasOutline());
    }
}

TEST_F(ScannerLiveOutlineTest, TheOutlineIsOnlyOnTheCaptureScreenAndALateSearchIsDropped)
{
    const FilterImage frame = FilterImage::fromQImage(makePageScene(PageSceneKind::DarkDesk, 2, kFrameSize).picture);
    show(frame);
    ASSERT_TRUE(searchEnds());
    ASSERT_TRUE(overlay().hasOutline());

    // Leaving while a search runs: its page is not shown, now or later.
    for (int i = 0; i < ScannerLiveOutline::kFrameInterval; ++i)
        show(frame);
    ASSERT_TRUE(outline().searching());
    scanner()->preparePerspectImage(quarters(QSize(400, 300)));
    ASSERT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModePerspectiveCorr);
    EXPECT_FALSE(camera.previewImageCallback);
    EXPECT_FALSE(overlay().isVisible());
    EXPECT_FALSE(overlay().hasOutline());
    ASSERT_TRUE(searchEnds());
    EXPECT_FALSE(outline().outline());
    EXPECT_FALSE(overlay().hasOutline());
    EXPECT_FALSE(overlay().isVisible());

    // Back on the capture screen the search starts afresh.
    scanner()->changeUIMode(OVNModeScanner::kUIModeCapture);
    ASSERT_TRUE(camera.previewImageCallback);
    EXPECT_TRUE(overlay().isVisible());
    show(frame);
    ASSERT_TRUE(searchEnds());
    EXPECT_TRUE(overlay().hasOutline());

    // Out of the scanner, nothing of it stays over the picture.
    app->switchModeByID(kModeCapture);
    EXPECT_FALSE(camera.previewImageCallback);
    EXPECT_FALSE(overlay().isVisible());
    EXPECT_FALSE(outline().running());
}

} // namespace
} // namespace vistrel::test
