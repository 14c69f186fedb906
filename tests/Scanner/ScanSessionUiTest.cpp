/*
 * Exercises the multi-page scan document through the scanner's strip: pages are straightened,
 * added, reordered, deleted and exported, and the written PDF or TIFF is read back. ScanSessionUi
 * clicks the strip's controls and compares the strip with the session behind it. SessionAtStart
 * first leaves a session folder on disk and then starts the application over it, which brings up
 * the restore offer or the damaged-folder message. Both fixtures create the cache folder before
 * the application starts and release it after the application ends. Page saving, exporting and
 * thumbnails finish later than the action that starts them, so the tests wait on a condition
 * before checking.
 */
#include "Scanner/ScanSession.h"
#include "Scanner/ScanSessionController.h"
#include "Scanner/ScanSessionStrip.h"
#include "ScannerModeFixture.h"

#include "Core/Settings.h"
#include "Export/ExportTestSupport.h"
#include "support/CacheFolder.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <tiffio.h>

#include <memory>

using namespace vistrel;
using namespace vistrel::test;

namespace {

// An upper bound, not a pause: qWaitFor returns as soon as its condition holds, so the full minute
// is spent only when something fails.
constexpr int kWait_ms = 60000;

// Pages told apart by their proportions: landscape, portrait and square.
QImage pageOf(QSize size, QRgb colour)
{
    // qRgb sets alpha to 255, so the fill value is the same premultiplied or not. QImage, unlike
    // QPixmap, can be built before the application object exists, which the constants below need
    // because they are initialised at program start.
    QImage page(size, QImage::Format_ARGB32_Premultiplied);
    page.fill(colour);
    return page;
}
const QImage kLandscape = pageOf({ 1000, 500 }, qRgb(200, 40, 40));
const QImage kPortrait = pageOf({ 600, 900 }, qRgb(40, 200, 40));
const QImage kSquare = pageOf({ 800, 800 }, qRgb(40, 40, 200));

// A4 at 300 dpi shrunk to the page's proportions, in points.
QString a4PointsFor(QSize page)
{
    // Inches per pixel, limited by the tighter side of a landscape A4 sheet. The 800 x 800 page
    // gives min(0.0146, 0.0104), so 8.3 in or 597.6 points each way; the 600 x 900 page gives
    // 398.4 x 597.6.
    const double scale = std::min(11.7 / page.width(), 8.3 / page.height());
    // Six significant digits without trailing zeros, because the result is compared as text with
    // the sizes read from the PDF.
    return QString::number(page.width() * scale * 72, 'g', 6) + " x "
        + QString::number(page.height() * scale * 72, 'g', 6);
}

QByteArray readFile(const QString& path)
{
    // A file that cannot be opened reads as empty, so the failure shows up in the caller's
    // comparison of the contents.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ScanSessionUi : public ScannerModeFixture {
protected:
    void SetUp() override
    {
        // Must come before the fixture's SetUp, which starts the application; the session folder
        // is looked up during that start.
        cache = std::make_unique<CacheFolder>();
        ScannerModeFixture::SetUp();
        // The start's restore offer has found nothing to offer.
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the application goes first, while its cache folder still
        // exists.
        ScannerModeFixture::TearDown();
        cache.reset();
    }

    ScanSessionStrip* strip() { return scanner()->scanSession().strip(); }

    // Checks visibility and enabled state first, since a mouse click on a disabled button does
    // nothing and the test would fail later for a less obvious reason. A failed ASSERT leaves only
    // this helper; the calling test runs on.
    static void click(QToolButton* button)
    {
        ASSERT_TRUE(button->isVisible()) << button->accessibleName().toStdString();
        ASSERT_TRUE(button->isEnabled()) << button->accessibleName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // A real click on the thumbnail of the page.
    void selectPage(int index)
    {
        QListWidget* list = strip()->pageList();
        // visualItemRect is in viewport coordinates, so the click has to go to the viewport and
        // not to the list itself. The item must be scrolled into view for its centre to be hit.
        const QRect rect = list->visualItemRect(list->item(index));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        ASSERT_EQ(strip()->selectedPage(), index);
    }

    // Straightens the page and adds it with the strip's button; the capture screen follows.
    void addPage(const QImage& page)
    {
        straightenWhole(page);
        ASSERT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModeImageEnhance);
        ASSERT_TRUE(QTest::qWaitFor([&] { return strip()->addPageButton()->isEnabled(); }, kWait_ms));
        // Taken before the click, so that the wait below sees exactly this page arrive, whatever
        // the strip already held.
        const qsizetype before = strip()->pages().size();
        click(strip()->addPageButton());
        // The strip shows the page once the session has kept it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return strip()->pages().size() == before + 1; }, kWait_ms));
        EXPECT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModeCapture);
        EXPECT_TRUE(strip()->isVisible()) << "the strip shows on the capture screen too";
        EXPECT_FALSE(strip()->addPageButton()->isEnabled()) << "no page to add on the capture screen";
    }

    // Landscape, portrait, square; then the square moved to the front and the landscape deleted.
    void buildReorderedDocument()
    {
        for (const QImage& page : { kLandscape, kPortrait, kSquare })
            addPage(page);
        ASSERT_EQ(strip()->pageList()->count(), 3);
        // Traced as L, P, S: selecting index 2 picks S, and two moves to the left give L, S, P and
        // then S, L, P. The second click needs no new selection because the selection travels with
        // the page.
        selectPage(2);
        click(strip()->moveLeftButton());
        click(strip()->moveLeftButton());
        EXPECT_EQ(strip()->selectedPage(), 0) << "the selection follows the page";
        EXPECT_FALSE(strip()->moveLeftButton()->isEnabled());
        // Index 1 is now the landscape page; deleting it leaves S, P, the order both export tests
        // expect.
        selectPage(1);
        click(strip()->deletePageButton());
        ASSERT_EQ(scanner()->scanSession().session().pageCount(), 2);
    }

    // Export Document through the panel, answered with the path, in the stored format.
    void exportDocument(qint64 format, const QString& path)
    {
        // The format and the panel's answer have to be in place before the click, which is what
        // makes the export read them.
        setSettingInteger(QStringLiteral("imageExportFormat"), format);
        dialogs.savePanelAnswers = { path };
        click(strip()->exportDocumentButton());
        // The file may exist before it is completely written, so the wait also requires the
        // emptied strip, which marks the end of the export.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path) && !strip()->pages().size(); }, kWait_ms))
            << "written, and the document done";
    }

    std::unique_ptr<CacheFolder> cache;
};

} // namespace

TEST_F(ScanSessionUi, EveryControlHasItsNameAndATooltip)
{
    for (const char* name : { "Add Page", "Move Left", "Move Right", "Delete Page", "Export Document" }) {
        // Stays null when no button carries the name, and the assertion after the loop then
        // reports which name is missing.
        QToolButton* button = nullptr;
        for (QToolButton* candidate : strip()->findChildren<QToolButton*>())
            button = candidate->accessibleName() == QLatin1String(name) ? candidate : button;
        ASSERT_TRUE(button) << name;
        EXPECT_TRUE(button->toolTip().startsWith(QLatin1String(name))) << name;
    }
    EXPECT_FALSE(strip()->pageList()->accessibleName().isEmpty());
    EXPECT_FALSE(strip()->addPageButton()->isEnabled()) << "no page on the capture screen";
    EXPECT_FALSE(strip()->exportDocumentButton()->isEnabled()) << "no document yet";
}

TEST_F(ScanSessionUi, AReorderedDocumentWithADeletedPageExportsAsATwoPagePdfInTheChosenOrder)
{
    buildReorderedDocument();
    const QString path = folder.filePath("document.pdf");
    exportDocument(-1, path);
    const QByteArray pdf = readFile(path);
    // Page sizes prove the order: the square's 597.6 x 597.6 points must come before the
    // portrait's 398.4 x 597.6.
    EXPECT_EQ(pdfPageSizes(pdf), (QStringList { a4PointsFor(kSquare.size()), a4PointsFor(kPortrait.size()) }));
    // Each row is one image; column 0 is used as the page number and columns 3 and 4 as width and
    // height. One image per page, in page order, is expected.
    const QList<QStringList> images = pdfImageList(pdf);
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images[0][0], "1");
    EXPECT_EQ(images[0][3], images[0][4]) << "the square page first";
    EXPECT_EQ(images[1][0], "2");
    EXPECT_LT(images[1][3].toInt(), images[1][4].toInt()) << "the portrait page second";
    // A finished export ends the document both in memory and on disk; with no session.json left,
    // the next start has nothing to offer.
    EXPECT_TRUE(scanner()->scanSession().session().isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(ScanSession::defaultFolder()).filePath("session.json")));
}

TEST_F(ScanSessionUi, TheDocumentExportsAsAMultiPageTiffReadBackPageByPage)
{
    buildReorderedDocument();
    const QString path = folder.filePath("document.tiff");
    exportDocument(0, path);
    // TIFFClose as the deleter closes the file even when an ASSERT returns early; unique_ptr does
    // not call it for a null handle.
    std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpen(QFile::encodeName(path).constData(), "r"), TIFFClose);
    ASSERT_TRUE(tiff);
    ASSERT_EQ(TIFFNumberOfDirectories(tiff.get()), 2);
    QList<QSize> sizes;
    // TIFFOpen has already read the first directory, so the body runs once before
    // TIFFReadDirectory moves on. It returns 0 after the last page and ends the loop.
    do {
        uint32_t width = 0;
        uint32_t height = 0;
        TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
        sizes << QSize(int(width), int(height));
        std::vector<uint32_t> pixels(size_t(width) * height);
        // Top-left orientation puts the first row of the raster at the top of the page; libtiff's
        // plain RGBA read starts at the bottom.
        ASSERT_TRUE(TIFFReadRGBAImageOriented(tiff.get(), width, height, pixels.data(), ORIENTATION_TOPLEFT));
        // The centre pixel lies far from any edge, where scaling could blend colours. For the
        // square it is row 1245, column 1245 of 2490.
        const uint32_t middle = pixels[size_t(height / 2) * width + width / 2];
        // The square is blue, the portrait green.
        EXPECT_EQ(sizes.size() == 1 ? TIFFGetB(middle) : TIFFGetG(middle), 200u) << sizes.size();
    } while (TIFFReadDirectory(tiff.get()));
    // A4 at 300 dpi shrunk to each page: 8.3 in square, then 5.53 × 8.3 in.
    EXPECT_EQ(sizes, (QList<QSize> { QSize(2490, 2490), QSize(1660, 2490) }));
}

TEST_F(ScanSessionUi, TheKeyboardMovesAndDeletesTheSelectedPage)
{
    for (const QImage& page : { kLandscape, kPortrait })
        addPage(page);
    // File names identify pages independently of their position: files[0] is the landscape page
    // and files[1] the portrait.
    const QStringList files = strip()->pages();
    selectPage(0);
    strip()->pageList()->setFocus();
    QTest::keyClick(strip()->pageList(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(scanner()->scanSession().session().pageFiles(), (QStringList { files[1], files[0] }));
    // The selection has followed the landscape page to index 1, so Delete removes files[0] and
    // files[1] remains.
    QTest::keyClick(strip()->pageList(), Qt::Key_Delete);
    EXPECT_EQ(scanner()->scanSession().session().pageFiles(), QStringList { files[1] });
}

TEST_F(ScanSessionUi, ADiskTooFullForThePageSaysSoAndKeepsThePageOnScreen)
{
    straightenWhole(quarters(QSize(1200, 900)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip()->addPageButton()->isEnabled(); }, kWait_ms));
    {
        // The limit lasts only for this block. The wait for the error stays inside it so that the
        // save fails while the limit holds, and the second attempt below runs without it.
        FileSizeLimit full(4096);
        ASSERT_TRUE(full.active());
        click(strip()->addPageButton());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.errors.empty(); }, kWait_ms));
    }
    // The session must be idle again after the failure, or the retry could not start.
    ASSERT_FALSE(scanner()->scanSession().isBusy());
    EXPECT_EQ(dialogs.errors.back().localizedDescription, "The page could not be added to the document.");
    EXPECT_FALSE(dialogs.errors.back().recoverySuggestion.isEmpty());
    EXPECT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModeImageEnhance);
    EXPECT_TRUE(scanner()->scanSession().session().isEmpty());
    EXPECT_TRUE(strip()->addPageButton()->isEnabled()) << "ready to add it again";
    // The same page is added again without being straightened a second time, which shows that the
    // failed attempt did not lose it.
    click(strip()->addPageButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip()->pages().size() == 1; }, kWait_ms));
}

TEST_F(ScanSessionUi, TheDocumentStaysWhenTheModeIsLeftAndOpenedAgain)
{
    addPage(kSquare);
    app->switchModeByID(kModeDrawing);
    EXPECT_FALSE(strip()->isVisible());
    app->switchModeByID(kModeScanner);
    EXPECT_TRUE(strip()->isVisible());
    EXPECT_EQ(strip()->pageList()->count(), 1);
}

namespace {

struct RestoreCase {
    const char* name;
    // What the folder holds before the start.
    enum class Left { Pages, Garbage, Unreadable } left;
    // The alert's answer: 0 Restore, 1 Discard.
    int answer;
    // Pages expected in the session after the start; above zero also means that the scanner mode
    // is opened.
    int restoredPages;
    // Whether the restore question is expected. A damaged folder brings the error message instead,
    // so the answer is then not used.
    bool asked;
    bool failureShown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RestoreCase; without it the parameter would be printed as raw bytes.
void PrintTo(const RestoreCase& c, std::ostream* os)
{
    *os << c.name;
}

// The application started over a session folder left by an earlier run.
class SessionAtStart : public AppFixture, public ::testing::WithParamInterface<RestoreCase> {
protected:
    void SetUp() override
    {
        cache = std::make_unique<CacheFolder>();
        // Writes the leftovers through ScanSession itself, so the folder has the layout the
        // application expects. Page widths run from 30 to 229 and the red values from 0 to 199, so
        // no two pages are alike.
        ScanSession left(ScanSession::defaultFolder());
        for (int page = 0; page < kLeftPages; ++page)
            ASSERT_TRUE(left.addPage(pageOf({ 30 + page, 40 }, qRgb(page, 0, 0))));
        const QString list = QDir(left.folder()).filePath("session.json");
        // Both damaged cases spoil only session.json and leave all page files in place, which the
        // later count of rescued pages relies on.
        if (GetParam().left == RestoreCase::Left::Garbage) {
            QFile file(list);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("\x01\x02 not a list");
        } else if (GetParam().left == RestoreCase::Left::Unreadable) {
            ASSERT_TRUE(QFile::remove(list));
            // A directory under the list's name exists but cannot be opened as a file, whatever
            // rights the user running the test has.
            ASSERT_TRUE(QDir(left.folder()).mkdir("session.json"));
        }
        // Set before the start because the offer may come up during SetUp or in the event
        // processing after it.
        dialogs.alertAnswers = { GetParam().answer };
        AppFixture::SetUp();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        cache.reset();
    }

    // Has to equal the restored page count of the "Restored" case below.
    static constexpr int kLeftPages = 200;
    std::unique_ptr<CacheFolder> cache;
};

} // namespace

TEST_P(SessionAtStart, IsOfferedAndRestoredOrDiscardedOrSkippedWithAMessage)
{
    const RestoreCase& c = GetParam();
    EXPECT_EQ(dialogs.alerts.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(dialogs.alerts.front().messageText, "Restore the unfinished scan?");
    }
    EXPECT_EQ(dialogs.errors.size(), c.failureShown ? 1u : 0u);
    if (c.failureShown) {
        EXPECT_EQ(dialogs.errors.front().localizedDescription, "The unfinished scan could not be restored.");
    }
    // Shared by all four cases; only the restored one goes past the early return further down.
    OVNModeScanner* scanner = app->modeScanner();
    EXPECT_EQ(scanner->scanSession().session().pageCount(), c.restoredPages);
    EXPECT_EQ(app->currentMode() == scanner, c.restoredPages > 0) << "a restored document opens the scanner";
    if (c.answer == 1 && c.asked) {
        EXPECT_TRUE(QDir(ScanSession::defaultFolder()).entryList({ "page-*" }, QDir::Files).isEmpty());
    }
    if (c.restoredPages == 0)
        return;
    // The strip of all the pages stays usable: the last is selected, in view, and moves.
    ScanSessionStrip* strip = scanner->scanSession().strip();
    ASSERT_EQ(strip->pageList()->count(), kLeftPages);
    EXPECT_EQ(strip->selectedPage(), kLeftPages - 1);
    // Intersecting is enough: the last thumbnail may be partly cut off, but it must not be
    // scrolled out of view.
    const QRect last = strip->pageList()->visualItemRect(strip->pageList()->item(kLeftPages - 1));
    EXPECT_TRUE(strip->pageList()->viewport()->rect().intersects(last));
    const QString lastFile = strip->pages().back();
    // Moving the last page left takes it from index 199 to 198, and the session has to record the
    // same order as the strip.
    QTest::mouseClick(strip->moveLeftButton(), Qt::LeftButton);
    EXPECT_EQ(scanner->scanSession().session().pageFiles().at(kLeftPages - 2), lastFile);
    // Thumbnails arrive in the background.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !strip->pageList()->item(0)->icon().pixmap(ScanSessionStrip::kThumbnailSide).isNull(); },
        kWait_ms));
}

TEST_P(SessionAtStart, AtTheNextStartOnlyAnUnfinishedDocumentIsOfferedAgainAndNoPageIsLost)
{
    const RestoreCase& c = GetParam();
    // Answered anew, since the first start may have used up the earlier answer.
    dialogs.alertAnswers = { c.answer };
    const std::size_t alertsBefore = dialogs.alerts.size();
    const std::size_t errorsBefore = dialogs.errors.size();
    // The base class methods are called by name so that the cache folder survives the restart;
    // this fixture's own versions would drop it and write a new session.
    AppFixture::TearDown();
    AppFixture::SetUp();
    QCoreApplication::processEvents();
    // Told once about a damaged folder; a kept document is offered until it is exported.
    EXPECT_EQ(dialogs.errors.size(), errorsBefore);
    // A restored document is offered a second time, so one more alert is counted; discarded and
    // damaged ones add none.
    EXPECT_EQ(dialogs.alerts.size(), alertsBefore + (c.restoredPages > 0 ? 1u : 0u));
    EXPECT_EQ(app->modeScanner()->scanSession().session().pageCount(), c.restoredPages);
    // What the damaged folder held is beside it under a dated name, every page file in it.
    QDir cache(QFileInfo(ScanSession::defaultFolder()).path());
    const QStringList damaged = cache.entryList({ "scan-session-damaged-*" }, QDir::Dirs);
    ASSERT_EQ(damaged.size(), c.failureShown ? 1 : 0) << cache.entryList().join(' ').toStdString();
    if (!c.failureShown)
        return;
    EXPECT_TRUE(QRegularExpression(R"(^scan-session-damaged-\d{8}-\d{6}$)").match(damaged.front()).hasMatch());
    // All 200 page files must have moved along; the name filter leaves the spoiled session.json
    // out of the count.
    EXPECT_EQ(QDir(cache.filePath(damaged.front())).entryList({ "page-*.png" }, QDir::Files).size(), kLeftPages);
    // No error was added by the second start, so the last one is from the first, and it must tell
    // the user the folder's name.
    EXPECT_TRUE(dialogs.errors.back().recoverySuggestion.contains(damaged.front()))
        << dialogs.errors.back().recoverySuggestion.toStdString();
}

// Each case runs through both tests, eight runs in all. The case names become part of the test
// names, so they must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(ScanSession, SessionAtStart,
    ::testing::Values(RestoreCase { "Restored", RestoreCase::Left::Pages, 0, 200, true, false },
        RestoreCase { "Discarded", RestoreCase::Left::Pages, 1, 0, true, false },
        RestoreCase { "Garbage", RestoreCase::Left::Garbage, 0, 0, false, true },
        RestoreCase { "Unreadable", RestoreCase::Left::Unreadable, 0, 0, false, true }),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });
