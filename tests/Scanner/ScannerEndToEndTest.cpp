/*
 * Takes one synthetic photo of a page through the whole scanner: open, straighten, enhance,
 * recognise and export. The photo is built by warping a printed page onto known corners, and the
 * test hands the same corners to the scanner, so the size of the straightened page can be
 * predicted. Recognition is checked against the printed text, and the exported PDF against A4. The
 * steps depend on each other, as each one works on the screen or page that the previous one left.
 */
#include "Core/NotificationCenter.h"
#include "Export/ExportPanelTables.h"
#include "Export/OVNImageExportController.h"
#include "OCR/OVNOcrOptionsController.h"
#include "OCR/RZTesseract.h"
#include "Scanner/OVNImageEnhanceVC.h"
#include "Scanner/OVNPerspect.h"
#include "Scanner/OVNPerspectView.h"
#include "Scanner/ScannerModeFixture.h"
#include "support/OcrPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

namespace vistrel::test {
namespace {

const QString kText = QStringLiteral("Scanning a page with a document camera\n"
                                     "keeps every line of the letter straight.\n"
                                     "The quick brown fox jumps over the lazy dog.\n"
                                     "Invoice 2026 lists 418 parts at 37 each.");
const QSize kPageSize(1240, 1754);
const QSize kPhotoSize(2400, 1800);
// Where the page lies in the photo, origin bottom left.
const FilterQuad kCorners { { 440, 1640 }, { 1580, 1660 }, { 480, 110 }, { 1540, 140 } };

// The page: graph paper of faint lines with the text printed over it.
QImage pageWithGrid()
{
    QImage page(kPageSize, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setPen(QPen(QColor(170, 200, 235), 2));
    for (int x = 0; x <= kPageSize.width(); x += 62)
        painter.drawLine(x, 0, x, kPageSize.height());
    for (int y = 0; y <= kPageSize.height(); y += 62)
        painter.drawLine(0, y, kPageSize.width(), y);
    // Multiplying leaves the grid untouched wherever the text page is white, so the text is laid
    // over the lines instead of covering them with its background.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.drawImage(0, 0, renderTextPage(kText, 38, kPageSize));
    return page;
}

// The page photographed at an angle on a wooden desk.
QImage photoOfPage()
{
    QImage photo(kPhotoSize, QImage::Format_RGB32);
    photo.fill(QColor(142, 104, 66));
    // QPainter counts y from the top, the corners from the bottom: the top left (440, 1640)
    // becomes (440, 160) in a photo 1800 high.
    const auto flipped = [](QPointF p) { return QPointF(p.x(), kPhotoSize.height() - p.y()); };
    QTransform warp;
    const QPolygonF from({ QPointF(0, 0), QPointF(kPageSize.width(), 0), QPointF(kPageSize.width(), kPageSize.height()),
        QPointF(0, kPageSize.height()) });
    // Must list the corners in the same order as the polygon above, clockwise from the top left,
    // hence bottom right before bottom left; otherwise the page would be twisted.
    const QPolygonF to({ flipped(kCorners.topLeft), flipped(kCorners.topRight), flipped(kCorners.bottomRight),
        flipped(kCorners.bottomLeft) });
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
    EXPECT_TRUE(QTransform::quadToQuad(from, to, warp));
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(warp);
    painter.drawImage(0, 0, pageWithGrid());
    return photo;
}

void choose(QComboBox* chooser, int index)
{
    // Setting the index from code does not emit activated, which Qt sends only for a user's
    // choice, so it is emitted by hand.
    chooser->setCurrentIndex(index);
    emit chooser->activated(index);
}

void type(QLineEdit* field, const QString& text)
{
    // As with the chooser: setText emits textChanged but not textEdited, which stands for typing.
    field->setText(text);
    emit field->textEdited(text);
}

using ScannerEndToEnd = ScannerModeFixture;

TEST_F(ScannerEndToEnd, APhotographedPageIsStraightenedEnhancedRecognisedAndExportedAsAnA4Pdf)
{
    const QString photoPath = folder.filePath("desk.jpg");
    ASSERT_TRUE(photoOfPage().save(photoPath, "JPEG", 92));
    openFile(photoPath);
    ASSERT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModePerspectiveCorr);

    OVNPerspect* perspect = scanner()->perspectView()->currentPerspect();
    perspect->setTopLeft(kCorners.topLeft);
    perspect->setTopRight(kCorners.topRight);
    perspect->setBottomLeft(kCorners.bottomLeft);
    perspect->setBottomRight(kCorners.bottomRight);
    // Posted after the fourth corner, so an observer reads the complete quad.
    NotificationCenter::defaultCenter().post(
        OVNPerspectView::kPerspectiveChangedNotification, scanner()->perspectView());
    scanner()->makePerpectiveCorrect(nullptr);
    ASSERT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModeImageEnhance);

    OVNImageEnhanceVC* enhance = scanner()->enhanceVC();
    enhance->view();
    enhance->setSelectedPreset(3);
    enhance->presetChangedAction();
    // Advances the fixture's timers past the enhancement delay instead of waiting for it.
    timers.advance(OVNModeScanner::kEnhanceDelay);

    const QImage page = fullPage(false);
    ASSERT_FALSE(page.isNull());
    // The longer top edge and the longer side.
    EXPECT_NEAR(page.width(), 1140, 1);
    // The left side measures about 1530.5 and the right 1520.5; the top edge is about 1140.2
    // against 1060.4 at the bottom. The larger of each pair wins.
    EXPECT_NEAR(page.height(), 1530, 1);
    RZTesseract ocr(QStringLiteral(VISTREL_TESSDATA_DIR));
    const Recognition recognition = ocr.recognize(page);
    ASSERT_EQ(recognition.status, RecognitionStatus::Recognized);
    // The text has about 165 characters, so a rate below 0.02 leaves room for roughly three wrong
    // ones.
    EXPECT_LT(characterErrorRate(kText, recognition.text), 0.02) << recognition.text.toStdString();

    // The recognition window gets the same page.
    QSize recognised;
    // A default QSize is invalid, so recognised turns valid only once this handler has run, and
    // the wait below relies on that. The size is read before the window is told to exit.
    QObject::connect(scanner(), &OVNModeScanner::recognitionWindowOpened, scanner(), [&](QWidget* window) {
        auto* controller = qobject_cast<OVNOcrOptionsController*>(window);
        ASSERT_TRUE(controller);
        recognised = controller->image().size();
        controller->exitButtonAction();
    });
    scanner()->teseractAction(nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recognised.isValid(); }, kWait_ms));
    EXPECT_EQ(recognised, page.size());
    // Lets the page rendering finish before the export begins.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !scanner()->renderingFullPage(); }, kWait_ms));

    const QString pdfPath = folder.filePath("page.pdf");
    dialogs.savePanelAnswers = { pdfPath };
    // Has to be installed before exportAction, since it fills in the panel while that is open.
    dialogs.whileOpen = [&] {
        auto* controller = app->mainWindow()->findChild<OVNImageExportController*>();
        ASSERT_TRUE(controller);
        choose(
            controller->exportFormatPopUpButton(), controller->exportFormatPopUpButton()->findData(kExportFormatPDF));
        choose(controller->exportMediaPopUpButton(), 6);
        choose(
            controller->exportUnitPopUpButton(), controller->exportUnitPopUpButton()->findData(kExportUnitMillimeters));
        type(controller->exportWidthTextField(), "210");
        type(controller->exportHeightTextField(), "297");
        // The page's ratio of 1140 to 1530 is about 0.745 and A4's 0.707, so both typed sizes can
        // hold only with the aspect released. setChecked does not emit clicked, so that is sent
        // separately.
        controller->exportKeepAspectButton()->setChecked(false);
        emit controller->exportKeepAspectButton()->clicked(false);
    };
    scanner()->exportAction(nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return scanner()->currentMode() == OVNModeScanner::kUIModeCapture; }, kWait_ms))
        << "a successful export goes back to the camera";
    ASSERT_TRUE(QFileInfo(pdfPath).size() > 0);
    QProcess pdfinfo;
    // Needs the pdfinfo command on the search path; if it cannot start, waitForFinished returns
    // false and the test stops here.
    pdfinfo.start(QStringLiteral("pdfinfo"), { pdfPath });
    ASSERT_TRUE(pdfinfo.waitForFinished(kWait_ms));
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    // 210 mm / 25.4 * 72 = 595.28 points and 297 mm gives 841.89; the pattern leaves the decimals
    // open to rounding.
    EXPECT_TRUE(QRegularExpression("Page size:\\s+595\\.\\d+ x 841\\.\\d+ pts").match(info).hasMatch())
        << info.toStdString();
}

} // namespace
} // namespace vistrel::test
