#include "Platform/Image/PageDetector.h"

#include "support/PageScene.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QRandomGenerator>

#include <cmath>

using namespace vistrel;
using namespace vistrel::test;

namespace {

const QSize kSceneSize(1600, 1200);
constexpr int kScenesPerKind = 6;
constexpr double kClearMeanError = 0.01;
constexpr double kWorstAcceptedError = 0.03;
constexpr double kWrongMargin = 0.05;

QImage filled(QSize size, QRgb colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

QImage noise(QSize size, int seed)
{
    QImage picture(size, QImage::Format_RGB32);
    QRandomGenerator random { quint32(seed) };
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = random.generate() | 0xff000000u;
    }
    return picture;
}

} // namespace

TEST(PageDetectorTest, FindsSyntheticPagesAndIsNeverConfidentlyWrong)
{
    const std::vector<PageScene> scenes = makePageScenes(kScenesPerKind, kSceneSize);
    ASSERT_GE(scenes.size(), 40u);
    double clearErrorSum = 0;
    int clearCount = 0;
    int clearFound = 0;
    for (const PageScene& scene : scenes) {
        const PageDetection detection = PageDetector::detectPage(scene.picture);
        const double error = cornerError(scene.corners, detection.corners);
        if (detection.isConfident()) {
            EXPECT_LT(error, kWorstAcceptedError)
                << scene.name.toStdString() << ": confidence " << detection.confidence;
        }
        if (scene.clear) {
            ++clearCount;
            if (detection.isConfident()) {
                ++clearFound;
                clearErrorSum += error;
            }
        }
    }
    ASSERT_GT(clearFound, 0);
    // A page in plain view may rarely be missed (the inset is then kept), never misplaced.
    EXPECT_GE(clearFound, clearCount * 9 / 10);
    EXPECT_LT(clearErrorSum / clearFound, kClearMeanError);
}

TEST(PageDetectorTest, WrongOutlinesStayWellBelowTheThreshold)
{
    // A second sheet whose edges run on from the page's gives two outlines that explain the
    // edges almost equally well; the detector must not pick one with a confidence near the
    // threshold, where a little noise would make it confident.
    for (const PageScene& scene : makePageScenes(kScenesPerKind, kSceneSize)) {
        const PageDetection detection = PageDetector::detectPage(scene.picture);
        if (cornerError(scene.corners, detection.corners) >= kWorstAcceptedError) {
            EXPECT_LT(detection.confidence, PageDetection::kConfidentThreshold - kWrongMargin)
                << scene.name.toStdString();
        }
    }
}

TEST(PageDetectorTest, FindsAPageFillingThePicturesHeightWithBlocksOnIt)
{
    // As a document camera shows a sheet: upright, nearly touching the top and bottom edges,
    // with a block of colour swatches whose outline is as clean as the page's.
    QImage picture(1920, 1080, QImage::Format_RGB32);
    picture.fill(qRgb(100, 88, 76));
    const QRect page(150, 40, 1600, 1000);
    {
        QPainter painter(&picture);
        painter.fillRect(page, QColor(248, 247, 242));
        painter.setPen(QPen(Qt::black, 10));
        for (int y = 160; y < 500; y += 60)
            painter.drawLine(300, y, 1500, y);
        for (int i = 0; i < 6; ++i)
            painter.fillRect(QRect(300 + i * 110, 600, 100, 100), QColor::fromHsv(i * 60, 255, 230));
    }
    const PageDetection detection = PageDetector::detectPage(picture);
    ASSERT_TRUE(detection.isConfident()) << detection.confidence;
    const double h = picture.height();
    const FilterQuad expected { QPointF(page.left(), h - page.top()), QPointF(page.right() + 1, h - page.top()),
        QPointF(page.left(), h - page.bottom() - 1), QPointF(page.right() + 1, h - page.bottom() - 1) };
    EXPECT_LT(cornerError(expected, detection.corners), kClearMeanError);
}

TEST(PageDetectorTest, FindsTheHiddenCornerOfMostHandScenes)
{
    // The fallback must do real work: a hidden corner is not simply given up on.
    int found = 0;
    for (int seed = 1; seed <= kScenesPerKind; ++seed) {
        const PageScene scene = makePageScene(PageSceneKind::Hand, seed, kSceneSize);
        const PageDetection detection = PageDetector::detectPage(scene.picture);
        if (detection.isConfident() && cornerError(scene.corners, detection.corners) < kWorstAcceptedError)
            ++found;
    }
    EXPECT_GE(found, kScenesPerKind / 2);
}

TEST(PageDetectorTest, CornersFollowThePictureOrientation)
{
    // Origin bottom left: the top corners have the larger y.
    const PageScene scene = makePageScene(PageSceneKind::DarkDesk, 3, kSceneSize);
    const PageDetection detection = PageDetector::detectPage(scene.picture);
    ASSERT_TRUE(detection.isConfident());
    EXPECT_GT(detection.corners.topLeft.y(), detection.corners.bottomLeft.y());
    EXPECT_GT(detection.corners.topRight.y(), detection.corners.bottomRight.y());
    EXPECT_LT(detection.corners.topLeft.x(), detection.corners.topRight.x());
}

TEST(PageDetectorTest, StraighteningTheProposalGivesTheUprightPage)
{
    // The corners mean what the perspective correction takes them for: the page comes out
    // upright, its blue block right of the middle in the upper half, paper at every border.
    const PageScene scene = makePageScene(PageSceneKind::Wood, 3, kSceneSize);
    const PageDetection detection = PageDetector::detectPage(scene.picture);
    ASSERT_TRUE(detection.isConfident());
    const QImage page
        = FilterImage::fromQImage(scene.picture).applyingPerspectiveCorrection(detection.corners).toQImage();
    ASSERT_FALSE(page.isNull());
    const QRgb block = page.pixel(int(page.width() * 0.73), int(page.height() * 0.42));
    EXPECT_GT(qBlue(block), qRed(block) + 60);
    const int w = page.width(), h = page.height();
    for (const QPoint& border : { QPoint(w / 2, 2), QPoint(w / 2, h - 3), QPoint(2, h / 2), QPoint(w - 3, h / 2),
             QPoint(3, 3), QPoint(w - 4, h - 4) })
        EXPECT_GT(qGray(page.pixel(border)), 200) << border.x() << ", " << border.y();
}

TEST(PageDetectorTest, AcceptsOtherPixelFormats)
{
    const PageScene scene = makePageScene(PageSceneKind::Wood, 2, kSceneSize);
    const PageDetection detection = PageDetector::detectPage(scene.picture.convertToFormat(QImage::Format_RGB888));
    ASSERT_TRUE(detection.isConfident());
    EXPECT_LT(cornerError(scene.corners, detection.corners), kClearMeanError * 2);
}

struct BadPicture {
    const char* name;
    QImage picture;
};

TEST(PageDetectorTest, ProposesNothingConfidentForPicturesWithoutOnePage)
{
    const BadPicture cases[] = {
        { "null", QImage() },
        { "1 x 1", filled(QSize(1, 1), qRgb(255, 255, 255)) },
        { "thin strip", filled(QSize(4000, 3), qRgb(250, 250, 250)) },
        { "all black", filled(kSceneSize, qRgb(0, 0, 0)) },
        { "all white", filled(kSceneSize, qRgb(255, 255, 255)) },
        { "noise", noise(kSceneSize, 5) },
        { "small noise", noise(QSize(40, 33), 6) },
        { "two pages side by side 1", makeTwoPagesPicture(1, kSceneSize) },
        { "two pages side by side 2", makeTwoPagesPicture(2, QSize(2000, 1200)) },
    };
    for (const BadPicture& bad : cases) {
        const PageDetection detection = PageDetector::detectPage(bad.picture);
        EXPECT_FALSE(detection.isConfident()) << bad.name << ": confidence " << detection.confidence;
        EXPECT_TRUE(std::isfinite(detection.corners.topLeft.x()) && std::isfinite(detection.corners.bottomRight.y()))
            << bad.name;
    }
}
