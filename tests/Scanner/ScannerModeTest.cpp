/*
 * Drives the scanner through the real application and checks its three screens: capture,
 * perspective and enhancement. A picture enters as a camera still, through the open panel or
 * straight through preparePerspectImage, gets its quadrilateral on the perspective screen, and is
 * straightened into a page that can be turned, enhanced and rendered at full size. The tests read
 * the outcome from the scanner's mode, the toolbar slots and the preview picture. Delays are
 * stepped by hand through the timers object, while full-page renders are awaited in the event
 * loop. The camera, dialogs and timers come from the fixture, so a test that needs a clean
 * starting value sets it itself.
 */
#include "Canvas/OVNCanvasView.h"
#include "Core/CanvasHost.h"
#include "Core/NotificationCenter.h"
#include "Core/PictureHost.h"
#include "Core/Settings.h"
#include "Scanner/OVNImageEnhanceVC.h"
#include "Scanner/OVNPerspect.h"
#include "Scanner/OVNPerspectView.h"
#include "Scanner/ScannerModeFixture.h"
#include "Scanner/ScannerPages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QToolButton>
#include <QtEndian>

#include <map>

#include <zlib.h>

namespace vistrel::test {
namespace {

using ScannerMode = ScannerModeFixture;

// Uses isHidden rather than isVisible, because isVisible is also false when some parent window is
// not on screen. A null toolbar counts as not in the slot.
bool inSlot(QWidget* toolbar, QWidget* slot)
{
    return toolbar && toolbar->parentWidget() == slot && !toolbar->isHidden();
}

// Searches nested children too and returns null when no button has the name, so the caller has to
// check the result before using it.
QToolButton* buttonNamed(QWidget* toolbar, const QString& name)
{
    for (QToolButton* button : toolbar->findChildren<QToolButton*>()) {
        if (button->accessibleName() == name)
            return button;
    }
    return nullptr;
}

// The checks are EXPECTs, so one wrong corner does not stop the other three from being reported.
void expectQuad(OVNPerspect* perspect, const FilterQuad& expected)
{
    EXPECT_EQ(perspect->topLeft(), expected.topLeft);
    EXPECT_EQ(perspect->topRight(), expected.topRight);
    EXPECT_EQ(perspect->bottomLeft(), expected.bottomLeft);
    EXPECT_EQ(perspect->bottomRight(), expected.bottomRight);
}

TEST_F(ScannerMode, OpensFittedAtEightyFivePercentOnTheCaptureScreenWithoutRecordingOrTheSelfTimer)
{
    // The fixture has already opened the scanner. The test leaves it first, so that the new
    // buttons are in the capture toolbar when the scanner is entered again below.
    app->switchModeByID(kModeCapture);
    std::map<QString, QToolButton*> controls;
    for (const char* action : { "changeRecord", "showSelfTimer", "makeStillSnap" }) {
        // The toolbar is the parent and deletes the buttons; the map only borrows the pointers.
        controls[action] = new QToolButton(app->capture_bottom_toolbar());
        controls[action]->setProperty("action", QString::fromLatin1(action));
        controls[action]->show();
    }
    app->switchModeByID(kModeScanner);

    EXPECT_TRUE(app->forceFitMode());
    EXPECT_DOUBLE_EQ(app->canvasView()->relScale(), 0.85);
    EXPECT_TRUE(inSlot(scanner()->scanner_capture_toolbar(), app->left_pannel1()));
    EXPECT_TRUE(inSlot(app->capture_bottom_toolbar(), app->bottom_pannel1()));
    EXPECT_TRUE(controls["changeRecord"]->isHidden());
    EXPECT_TRUE(controls["showSelfTimer"]->isHidden());
    EXPECT_FALSE(controls["makeStillSnap"]->isHidden());
    EXPECT_TRUE(camera.running);
    EXPECT_TRUE(app->canvasView()->isHidden());

    // Leaving must undo what entering did: the scanner's toolbar goes out of the left slot, and
    // the two controls hidden above show again.
    app->switchModeByID(kModeCapture);
    EXPECT_FALSE(inSlot(scanner()->scanner_capture_toolbar(), app->left_pannel1()));
    for (const auto& [action, control] : controls)
        EXPECT_FALSE(control->isHidden()) << action.toStdString() << " is back for the capture mode";
}

TEST_F(ScannerMode, EveryButtonHasItsNameAsTooltip)
{
    const QStringList names = { "Take Photo", "Open Image", "Whole Picture", "Reset Corners", "Find Page Edges",
        "Straighten", "Rotate Left", "Rotate Right", "Enhance", "Recognize Text", "Export Page", "Back to Camera" };
    QStringList found;
    // Names are gathered from all four toolbars into one list, so a button may move between
    // toolbars without breaking the test.
    for (QWidget* toolbar : { scanner()->scanner_capture_toolbar(), scanner()->scanner_perspective_toolbar(),
             scanner()->scanner_enhance_toolbar(), scanner()->scanner_enhance_toolbar2() }) {
        for (QToolButton* button : toolbar->findChildren<QToolButton*>()) {
            EXPECT_EQ(button->toolTip(), button->accessibleName());
            found << button->accessibleName();
        }
    }
    // Without this second loop the test would pass on empty toolbars, as the loop above checks
    // only the buttons it finds.
    for (const QString& name : names)
        EXPECT_TRUE(found.contains(name)) << name.toStdString();
}

TEST_F(ScannerMode, TheFirstQuadrilateralIsAnEighthInAndWholePictureTakesItAll)
{
    scanner()->preparePerspectImage(quarters(QSize(4000, 3000)));
    ASSERT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModePerspectiveCorr);
    OVNPerspect* perspect = scanner()->perspectView()->currentPerspect();
    // An eighth of 4000 is 500 and an eighth of 3000 is 375. Picture coordinates run upwards, so
    // the top corners lie at 3000 - 375 = 2625 and the bottom ones at 375.
    expectQuad(perspect, { { 500, 2625 }, { 3500, 2625 }, { 500, 375 }, { 3500, 375 } });
    EXPECT_EQ(scanner()->perspectView()->canvasSize(), QSizeF(4000, 3000));
    EXPECT_TRUE(inSlot(scanner()->scanner_perspective_toolbar(), app->left_pannel1()));
    EXPECT_FALSE(camera.running);

    scanner()->makeCropAll(nullptr);
    // The pointer taken before the crop is used again, so the crop has to move the corners of the
    // same object and not replace it.
    expectQuad(perspect, { { 0, 3000 }, { 4000, 3000 }, { 0, 0 }, { 4000, 0 } });
}

TEST_F(ScannerMode, TheMaskedPictureIsShadedOutsideTheQuadrilateralAndFollowsEveryChange)
{
    QImage white(800, 600, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    scanner()->preparePerspectImage(white);
    // Turns a picture point, with y upwards, into a preview pixel, with y downwards. For a preview
    // 400 wide the scale is 0.5, and point (40, 40) is read at pixel (20, 280). The preview is
    // fetched anew on each call, so a later call sees the refreshed picture.
    const auto shownAt = [&](QPointF picturePoint) {
        const QImage shown = app->previewPicture();
        const double s = shown.width() / 800.0;
        return QColor(shown.pixel(int(picturePoint.x() * s), int((600 - picturePoint.y()) * s)));
    };
    // Outside: 10 % of the white is left; inside it is untouched.
    EXPECT_NEAR(shownAt({ 40, 40 }).red(), 26, 3);
    // The first quadrilateral of an 800 × 600 picture starts 100 in and 75 up, which leaves (40,
    // 40) outside and the centre inside.
    EXPECT_EQ(shownAt({ 400, 300 }).red(), 255);

    OVNPerspect* perspect = scanner()->perspectView()->currentPerspect();
    // With this corner at (20, 20), the left and bottom edges pass outside (40, 40), so that point
    // changes from shaded to untouched.
    perspect->setBottomLeft({ 20, 20 });
    // Posted by the test in place of a drag in the view, with the perspective view as the sender.
    NotificationCenter::defaultCenter().post(
        OVNPerspectView::kPerspectiveChangedNotification, scanner()->perspectView());
    EXPECT_EQ(shownAt({ 40, 40 }).red(), 255);
}

TEST_F(ScannerMode, AStillFromTheCameraIsScannedAfterAHundredthOfASecondAndNotSaved)
{
    // The names of the files in the save folder are noted before the snap. The same list at the
    // end shows that the still was not written there.
    const QStringList before = QDir(settingObject("saveLocation").toString()).entryList(QDir::Files);
    app->makeStillSnap(nullptr);
    EXPECT_EQ(camera.snapRequests, 1);
    // Delivers the still as the camera would. The screen must not change inside this call, only
    // after the delay.
    app->imageGrabCompleted(quarters(QSize(640, 480)));
    EXPECT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModeCapture);
    // Nine milliseconds are not enough, and the one added below makes the ten at which the
    // perspective screen opens. Testing both sides pins the delay exactly.
    timers.advance(std::chrono::milliseconds(9));
    EXPECT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModeCapture);
    timers.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModePerspectiveCorr);
    EXPECT_EQ(scanner()->perspectImage().extent(), QRectF(0, 0, 640, 480));
    EXPECT_EQ(QDir(settingObject("saveLocation").toString()).entryList(QDir::Files), before);
}

TEST_F(ScannerMode, SwitchingToTheShownScreenRunsNeitherExitNorEnterAndOddNumbersEnterNothing)
{
    // Cleared by hand so that a second run of the enter step would show by setting it again.
    camera.running = false;
    scanner()->changeUIMode(OVNModeScanner::kUIModeCapture);
    EXPECT_FALSE(camera.running) << "enter would have started the camera";
    EXPECT_TRUE(inSlot(scanner()->scanner_capture_toolbar(), app->left_pannel1())) << "exit would have removed it";

    scanner()->preparePerspectImage(quarters(QSize(400, 300)));
    // Qt gives an image a new cache key when its contents are replaced or changed, so an equal key
    // shows that no new preview was made.
    const qint64 shown = app->previewPicture().cacheKey();
    scanner()->changeUIMode(OVNModeScanner::kUIModePerspectiveCorr);
    EXPECT_EQ(app->previewPicture().cacheKey(), shown);

    // No screen has the number 7. The old screen is still left and the number is kept as the
    // current mode, but no other screen opens, and capture can be entered normally from there.
    scanner()->changeUIMode(7);
    EXPECT_EQ(scanner()->currentMode(), 7);
    EXPECT_FALSE(inSlot(scanner()->scanner_perspective_toolbar(), app->left_pannel1()));
    EXPECT_TRUE(scanner()->perspectView()->isHidden());
    scanner()->changeUIMode(OVNModeScanner::kUIModeCapture);
    EXPECT_TRUE(camera.running);
}

TEST_F(ScannerMode, QuarterTurnsAreOrientationsSixThreeAndEightOfTheUnreducedCount)
{
    struct Case {
        std::vector<int> tags;
        std::int64_t effectRotate;
        int orientation;
    };
    // The sides differ and so do the quarters, so a wrong turn shows in the page's size or in its
    // corner colours.
    const QImage picture = quarters(QSize(80, 60));
    for (const Case& c : { Case { { -1 }, -1, 8 }, Case { { 1, 1, 1, 1, 1 }, 5, 6 }, Case { { 1, 1, 1, 1 }, 4, 1 },
             Case { { 1, 1 }, 2, 3 } }) {
        // The expected counts start from zero in each case, so no turn of the previous case may be
        // left over when the new page is straightened.
        scanner()->changeUIMode(OVNModeScanner::kUIModeCapture);
        app->switchModeByID(kModeCapture);
        app->switchModeByID(kModeScanner);
        straightenWhole(picture);
        for (int tag : c.tags) {
            // Stands in for a toolbar button. The action takes the direction from the sender's
            // tag, 1 for clockwise and -1 for anticlockwise.
            QToolButton sender;
            sender.setProperty("tag", tag);
            scanner()->changeRotateAction(&sender);
        }
        // The count is kept as it is and reduced only for the orientation: five turns right stay
        // 5, but give orientation 6, the same as one turn.
        EXPECT_EQ(scanner()->effectRotate(), c.effectRotate);
        EXPECT_EQ(ScannerPages::orientationForRotate(scanner()->effectRotate()), c.orientation);
        // Orientation 6 is a quarter turn clockwise on screen.
        const int clockwise = c.orientation == 6 ? 90 : c.orientation == 3 ? 180 : c.orientation == 8 ? 270 : 0;
        const QImage expected = picture.transformed(QTransform().rotate(clockwise));
        const QImage page = fullPage(false).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(page.size(), expected.size());
        // Two opposite corners are compared, a little inside the border. Together with the size
        // they tell the four orientations apart.
        EXPECT_EQ(page.pixel(2, 2), expected.pixel(2, 2));
        EXPECT_EQ(page.pixel(page.width() - 3, page.height() - 3),
            expected.pixel(expected.width() - 3, expected.height() - 3));
    }
}

TEST_F(ScannerMode, TheCanvasTurnsWithThePage)
{
    straightenWhole(quarters(QSize(400, 300)));
    // The drawing has the canvas's own size, with a 40 × 40 mark in its top left corner and the
    // rest transparent.
    QImage drawing(app->canvasView()->canvasSize().toSize(), QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            drawing.setPixel(x, y, qRgb(255, 0, 255));
    app->resetCanvasImage(drawing);
    QToolButton right;
    right.setProperty("tag", 1);
    scanner()->changeRotateAction(&right);
    // The page's top-left quarter (red) is now at its top right, and so is the mark.
    const QImage page = fullPage(false);
    ASSERT_EQ(page.size(), QSize(300, 400));
    EXPECT_EQ(QColor(page.pixel(295, 5)), QColor(220, 30, 30));
    const QImage turned = app->canvasImage();
    EXPECT_LT(turned.width(), turned.height());
    // A clockwise turn carries the mark from the left end of the top edge to the right end, where
    // it fills the last 40 columns. The old corner must be transparent again, which rules out a
    // canvas that was only resized.
    EXPECT_EQ(QColor(turned.pixel(turned.width() - 10, 10)), QColor(255, 0, 255));
    EXPECT_EQ(qAlpha(turned.pixel(10, 10)), 0);
}

TEST_F(ScannerMode, ABurstOfSliderChangesRendersOnceAFifthOfASecondAfterTheLastAndOnlyOnTheEnhancementScreen)
{
    scanner()->preparePerspectImage(quarters(QSize(400, 300)));
    OVNImageEnhanceVC* enhance = scanner()->enhanceVC();
    enhance->view();
    qint64 shown = app->previewPicture().cacheKey();
    // The wait that follows is well over the fifth of a second, so a render that was merely late
    // would be caught here.
    enhance->setBrightness(30);
    timers.advance(std::chrono::milliseconds(500));
    EXPECT_EQ(app->previewPicture().cacheKey(), shown) << "no render on the perspective screen";

    scanner()->makePerpectiveCorrect(nullptr);
    shown = app->previewPicture().cacheKey();
    // Ten changes 19 ms apart take 190 ms in all, and each one has to restart the wait. A wait
    // counted from the first change would end during the 180 ms step below and fail the check
    // after it.
    for (int i = 0; i < 10; ++i) {
        enhance->setBrightness(i);
        timers.advance(std::chrono::milliseconds(19));
    }
    // Since the last change 19 + 180 = 199 ms have passed, one short of the 200. The next single
    // millisecond must bring the render.
    timers.advance(std::chrono::milliseconds(180));
    EXPECT_EQ(app->previewPicture().cacheKey(), shown);
    timers.advance(std::chrono::milliseconds(1));
    EXPECT_NE(app->previewPicture().cacheKey(), shown);
    shown = app->previewPicture().cacheKey();
    timers.advance(std::chrono::milliseconds(1000));
    EXPECT_EQ(app->previewPicture().cacheKey(), shown) << "one render only";
}

TEST_F(ScannerMode, TheExportedPageHasThePagesPixelSizeWithTheAnnotationsStretchedOnIt)
{
    QImage white(1000, 500, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    straightenWhole(white);
    const QSizeF canvas = app->canvasView()->canvasSize();
    // The canvas keeps the page's shape of two to one but is 1.92 times its size, so annotations
    // must be scaled down on export.
    ASSERT_EQ(canvas, QSizeF(1920, 960));
    QImage drawing(canvas.toSize(), QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    // The mark covers 192 × 96 of the canvas, which is 100 × 50 on the page. Pixel (50, 25) lies
    // in it and (150, 75) outside, though an unscaled mark would cover both.
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 192; ++x)
            drawing.setPixel(x, y, qRgb(0, 0, 255));
    app->resetCanvasImage(drawing);
    const QImage page = fullPage(true);
    EXPECT_EQ(page.size(), QSize(1000, 500));
    EXPECT_EQ(QColor(page.pixel(50, 25)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(page.pixel(150, 75)), QColor(Qt::white)) << "a tenth of the canvas is a tenth of the page";
}

TEST_F(ScannerMode, RecognitionAndExportWaitForAPage)
{
    QToolButton* recognize = buttonNamed(scanner()->scanner_enhance_toolbar2(), "Recognize Text");
    ASSERT_TRUE(recognize);
    // Opens the enhancement screen directly, without straightening anything, so there is no page
    // on it.
    scanner()->changeUIMode(OVNModeScanner::kUIModeImageEnhance);
    EXPECT_FALSE(recognize->isEnabled());
    // The actions are called past the disabled button. They must do nothing by themselves: no
    // render starts and no panel opens.
    scanner()->teseractAction(nullptr);
    scanner()->exportAction(nullptr);
    EXPECT_FALSE(scanner()->renderingFullPage());
    EXPECT_FALSE(scanner()->renderFullPage(true, [](const QImage&) {}));
    EXPECT_TRUE(dialogs.accessoryPanels.empty());
}

TEST_F(ScannerMode, LeavingTheScreenWhileTheFullPageRendersDropsIt)
{
    straightenWhole(quarters(QSize(3000, 2000)));
    bool delivered = false;
    // The render goes on after this call returns. Until it ends a second request is refused with
    // false, and its callback must not run either.
    ASSERT_TRUE(scanner()->renderFullPage(true, [&](const QImage&) { delivered = true; }));
    EXPECT_FALSE(scanner()->renderFullPage(true, [&](const QImage&) { delivered = true; })) << "one render at a time";
    scanner()->changeUIMode(OVNModeScanner::kUIModeCapture);
    app->switchModeByID(kModeDrawing);
    app->switchModeByID(kModeScanner);
    // Coming back to the scanner must not revive the old request. The wait also keeps the local
    // flag alive until the render is over, since both callbacks hold a reference to it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !scanner()->renderingFullPage(); }, kWait_ms));
    EXPECT_FALSE(delivered);
}

// A PNG whose header claims the size; its pixel data is that of a 1 × 1 picture.
QByteArray pngClaiming(QSize size)
{
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    one.save(&buffer, "PNG");
    // IHDR's width and height follow the signature, the length and the type; the CRC after them.
    qToBigEndian<quint32>(size.width(), png.data() + 16);
    qToBigEndian<quint32>(size.height(), png.data() + 20);
    // A PNG checksum covers the chunk's type and data but not its length: 4 + 13 = 17 bytes from
    // offset 12, which puts the checksum itself at 29. It is computed again so that the header is
    // valid and the file fails for its size, not for a bad checksum.
    const quint32 crc = crc32(0, reinterpret_cast<const Bytef*>(png.constData() + 12), 17);
    qToBigEndian<quint32>(crc, png.data() + 29);
    return png;
}

TEST_F(ScannerMode, AFileThatCannotBeReadIsExplainedAndTheCaptureScreenStays)
{
    QByteArray valid;
    {
        QBuffer buffer(&valid);
        buffer.open(QIODevice::WriteOnly);
        quarters(QSize(64, 48)).save(&buffer, "PNG");
    }
    struct Case {
        const char* name;
        QByteArray contents;
        bool exists;
    };
    // Five ways to fail: no file, no bytes, no picture format, a picture cut to a third, and a
    // valid header for 20000 × 20000 pixels, which would need 1.6 GB at four bytes a pixel.
    const Case cases[] = {
        { "gone.png", {}, false },
        { "empty.png", {}, true },
        { "notes.png", "just some text, not a picture", true },
        { "cut.png", valid.left(valid.size() / 3), true },
        { "huge.png", pngClaiming(QSize(20000, 20000)), true },
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(c.name);
        if (c.exists) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.contents);
        }
        // Emptied for each case, so that exactly one error per file can be required below.
        dialogs.errors.clear();
        openFile(path);
        EXPECT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModeCapture) << c.name;
        ASSERT_EQ(dialogs.errors.size(), 1u) << c.name;
        EXPECT_TRUE(dialogs.errors.front().localizedDescription.contains(c.name)) << c.name;
        EXPECT_FALSE(dialogs.errors.front().recoverySuggestion.isEmpty()) << c.name;
    }
    ASSERT_FALSE(dialogs.openPanels.empty());
    EXPECT_EQ(dialogs.openPanels.front().message, QStringLiteral("Import image file"));
}

TEST_F(ScannerMode, APictureOfOnePixelIsScannedWithoutTrouble)
{
    const QString path = folder.filePath("one.png");
    ASSERT_TRUE(quarters(QSize(1, 1)).save(path));
    openFile(path);
    ASSERT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModePerspectiveCorr);
    EXPECT_TRUE(dialogs.errors.empty());
    scanner()->makePerpectiveCorrect(nullptr);
    EXPECT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModeImageEnhance);
    // An eighth of a pixel in on each side still leaves a page to render, or none at all.
    const QImage page = fullPage(true);
    // The inset leaves a quadrilateral 0.75 pixels wide. Both a page of one pixel and a null
    // image, whose width is 0, are accepted.
    EXPECT_LE(page.width(), 1);
}

} // namespace
} // namespace vistrel::test
