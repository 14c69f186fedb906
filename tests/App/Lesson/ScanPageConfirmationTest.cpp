/*
 * Checks that the status message about an added page outlives the restart of the camera. The test
 * takes a blank page through crop and correction to the enhancement screen, adds it to the
 * session, and reads the status view once the camera delivers pictures again.
 */
#include "App/Lesson/LessonRig.h"

#include "App/StatusView.h"
#include "Capture/UI/OVNCameraController.h"
#include "Scanner/OVNModeScanner.h"
#include "Scanner/ScanSessionController.h"
#include "Scanner/ScanSessionStrip.h"
#include "support/CacheFolder.h"
#include "support/WaitUntil.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace vistrel::test {
namespace {

// The scanner over the live camera, its session in a cache folder of its own.
class ScanPageConfirmationTest : public LessonRig {
protected:
    CacheFolder cache;
};

TEST_F(ScanPageConfirmationTest, APageAddedIsStillConfirmedOnceTheCameraHasStartedAgain)
{
    app().switchModeByID(kModeScanner);
    OVNModeScanner* scanner = app().modeScanner();
    // The camera must run here, or finding it stopped further down would prove nothing.
    ASSERT_TRUE(waitUntil([this] { return camera().running(); }));
    QImage page(800, 600, QImage::Format_ARGB32_Premultiplied);
    page.fill(qRgb(230, 230, 220));
    scanner->preparePerspectImage(page);
    scanner->makeCropAll(nullptr);
    scanner->makePerpectiveCorrect(nullptr);
    ASSERT_FALSE(camera().running()) << "the enhancement screen has no camera";
    ScanSessionStrip* strip = scanner->scanSession().strip();
    ASSERT_TRUE(waitUntil([strip] { return strip->addPageButton()->isEnabled(); }));
    QTest::mouseClick(strip->addPageButton(), Qt::LeftButton);
    // Back on the capture screen, whose camera announces its start.
    ASSERT_TRUE(waitUntil([&] { return strip->pages().size() == 1 && camera().running(); }));
    // Two pictures after the restart leave time for a start message to replace the confirmation,
    // so the checks below would notice it.
    ASSERT_TRUE(waitForPictures(2));
    StatusView* status = app().statusView();
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->statusTitle()->text().toStdString(), "Page added");
    EXPECT_EQ(status->statusInfo()->text().toStdString(), "Pages in the document: 1");
}

} // namespace
} // namespace vistrel::test
