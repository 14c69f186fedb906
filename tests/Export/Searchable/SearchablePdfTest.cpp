/*
 * Runs PDF exports with text recognition and reads the results back with Poppler. Pages of known
 * prose go through runImageExportJob, SearchablePdfRenderer or ImageExportRunner, and the tests
 * check that the text layer matches the prose, sits in the right place and leaves the JPEG bytes
 * as a plain export has them. The last two tests cover failures and cancelling, which must end in
 * the right status and leave no file behind.
 */
#include "Export/ExportPanelTables.h"
#include "Export/ExportTestSupport.h"
#include "Export/ImageExportJob.h"
#include "Export/ImageExportRunner.h"
#include "Export/JpegEncoding.h"
#include "OCR/OcrProgressMonitor.h"
#include "OCR/SearchablePdfRenderer.h"
#include "support/OcrPage.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::test;

namespace {

QString stagedTessdata()
{
    return QStringLiteral(VISTREL_TESSDATA_DIR);
}

// A photo-sized page (6 × 4 in at 300 dpi) of prose, as a camera would give it.
struct ProsePage {
    QImage image;
    // The prose as it was drawn, the reference for the character error rate.
    QString text;
};

ProsePage prosePage(QSize size = QSize(1800, 1200), int pixelSize = 30)
{
    ProsePage page;
    page.image = renderProsePage(size, pixelSize, &page.text);
    return page;
}

// Builds the job that the exports here share. An empty recognition gives the plain export, so two
// jobs for one page can differ in the text layer alone.
ImageExportJob pdfJob(const QImage& page, const QString& path, std::optional<TextRecognitionChoice> recognition)
{
    ImageExportJob job;
    job.image = page;
    job.format = kExportFormatPDF;
    // The paper matches the default page exactly: 6 in × 300 dpi = 1800 and 4 in × 300 dpi = 1200
    // pixels.
    job.options = { { kOVNExportPropertiesResolution, 300 }, { NSImageCompressionFactor, 0.95 },
        { kOVNExportPropertiesMediaWidth, 6.0 }, { kOVNExportPropertiesMediaHeight, 4.0 } };
    job.path = path;
    job.recognition = std::move(recognition);
    return job;
}

// An unreadable file gives empty bytes, so the failure shows up in the checks on the content.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray embeddedJpeg(const QByteArray& pdf)
{
    const auto extracted = runPoppler("pdfimages", pdf, { "-j", "%PDF%", "%DIR%/image" });
    // A failed tool, no image or several images all give an empty array, which cannot equal a real
    // JPEG.
    return extracted && extracted->extractedFiles.size() == 1 ? extracted->extractedFiles.front() : QByteArray();
}

int pageCount(const QByteArray& pdf)
{
    const auto run = runPoppler("pdfinfo", pdf, { "%PDF%" });
    // When pdfinfo fails there is no output to match and the count is 0, which no test expects.
    const QRegularExpressionMatch match = QRegularExpression(R"(Pages:\s+(\d+))").match(run ? run->output : QString());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

TEST(SearchablePdf, TextLayerReadsBackOverTheUnchangedJpegAtThePaperSize)
{
    const ProsePage page = prosePage();
    QTemporaryDir folder;
    const QString searchablePath = folder.filePath("searchable.pdf");
    const QString plainPath = folder.filePath("plain.pdf");
    const ImageExportJob searchable
        = pdfJob(page.image, searchablePath, TextRecognitionChoice { stagedTessdata(), "eng" });
    // Differs from the job above only in path and recognition, so it serves as the reference for
    // what the text layer must not change.
    const ImageExportJob plain = pdfJob(page.image, plainPath, std::nullopt);

    const ImageExportOutcome outcome = runImageExportJob(searchable);
    ASSERT_EQ(outcome.status, ImageExportOutcome::Status::Written) << outcome.reason.toStdString();
    ASSERT_EQ(runImageExportJob(plain).status, ImageExportOutcome::Status::Written);
    const QByteArray pdf = readAll(searchablePath);
    const QByteArray plainPdf = readAll(plainPath);

    const auto text = runPoppler("pdftotext", pdf, { "%PDF%", "-" });
    ASSERT_TRUE(text);
    // Fewer than 2 errors in 100 characters are allowed, since recognition need not be perfect.
    EXPECT_LT(characterErrorRate(page.text, text->output), 0.02) << text->output.toStdString();
    // The plain export has no text at all.
    const auto plainText = runPoppler("pdftotext", plainPdf, { "%PDF%", "-" });
    ASSERT_TRUE(plainText);
    EXPECT_TRUE(plainText->output.trimmed().isEmpty());

    for (const QByteArray& document : { pdf, plainPdf }) {
        // The size in points is 6 × 72 = 432 by 4 × 72 = 288, with or without the text layer.
        EXPECT_EQ(pdfPageSize(document), "432 x 288");
        const QList<QStringList> images = pdfImageList(document);
        ASSERT_EQ(images.size(), 1);
        ASSERT_GE(images[0].size(), 9);
        EXPECT_EQ(images[0][3], "1800");
        EXPECT_EQ(images[0][4], "1200");
        EXPECT_EQ(images[0][8], "jpeg");
    }
    // Encoded separately from the same options. Both PDFs must hold exactly these bytes, so
    // recognition neither recompresses nor redraws the picture.
    const QByteArray jpeg = JPEGDataWithProperties(page.image, searchable.options);
    EXPECT_TRUE(embeddedJpeg(pdf) == jpeg);
    EXPECT_TRUE(embeddedJpeg(plainPdf) == jpeg);
}

TEST(SearchablePdf, WordsSitWhereTheyAreOnThePage)
{
    // One word in the lower right quarter: its box in the text layer must be there too.
    QImage image(1800, 1200, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QImage word = renderTextPage(QStringLiteral("Quartz"), 60, textPageSize(QStringLiteral("Quartz"), 60));
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is exported.
    QPainter(&image).drawImage(QPoint(1300, 900), word);
    QTemporaryDir folder;
    const QString path = folder.filePath("word.pdf");
    ASSERT_EQ(runImageExportJob(pdfJob(image, path, TextRecognitionChoice { stagedTessdata(), "eng" })).status,
        ImageExportOutcome::Status::Written);

    const auto box = runPoppler("pdftotext", readAll(path), { "-bbox", "%PDF%", "-" });
    ASSERT_TRUE(box);
    // Matches only a box around the exact word, so a misread word fails here, before any position
    // is compared.
    const QRegularExpressionMatch match = QRegularExpression(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">Quartz</word>)re")
                                              .match(box->output);
    ASSERT_TRUE(match.hasMatch()) << box->output.toStdString();
    // In points: 72 per 300 pixels; the word begins a margin to the right of x = 1300 px, y = 900 px.
    const double xMin = match.captured(1).toDouble(), yMin = match.captured(2).toDouble();
    const double xMax = match.captured(3).toDouble(), yMax = match.captured(4).toDouble();
    // 1300 × 72 / 300 = 312 and 900 × 72 / 300 = 216. Together with the page size of 432 × 288
    // this confines the box to the lower right.
    EXPECT_GT(xMin, 1300 * 72.0 / 300);
    EXPECT_LT(xMax, 432);
    EXPECT_GT(yMin, 900 * 72.0 / 300);
    EXPECT_LT(yMax, 288);
}

TEST(SearchablePdf, EachPageKeepsItsJpegAndItsText)
{
    // The two pages have different shapes and texts, so swapped pages or images would be noticed.
    const ProsePage first = prosePage(QSize(1200, 900), 28);
    const ProsePage second = prosePage(QSize(900, 1200), 28);
    // No paper size is given, so the JPEGs keep the pages' own pixel sizes, as the image list
    // below confirms.
    const ExportOptions options { { kOVNExportPropertiesResolution, 150 } };
    const SearchablePdfRenderer renderer(stagedTessdata(), "eng");
    std::vector<int> announced;
    const SearchablePdf pdf = renderer.render({ { JPEGDataWithProperties(first.image, options), 150 },
                                                  { JPEGDataWithProperties(second.image, options), 150 } },
        nullptr, [&announced](int index) { announced.push_back(index); });
    ASSERT_EQ(pdf.status, SearchablePdf::Status::Written) << pdf.reason.toStdString();
    // The callback comes once for each page, in order, counting from 0.
    EXPECT_EQ(announced, std::vector<int>({ 0, 1 }));
    EXPECT_EQ(pageCount(pdf.pdf), 2);
    const QList<QStringList> images = pdfImageList(pdf.pdf);
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images[0][3] + "x" + images[0][4], "1200x900");
    EXPECT_EQ(images[1][3] + "x" + images[1][4], "900x1200");
    for (int index = 0; index < 2; ++index) {
        // pdftotext counts pages from 1; giving the same number for -f and -l limits the output to
        // that one page.
        const QString number = QString::number(index + 1);
        const auto text = runPoppler("pdftotext", pdf.pdf, { "-f", number, "-l", number, "%PDF%", "-" });
        ASSERT_TRUE(text);
        EXPECT_LT(characterErrorRate((index == 0 ? first : second).text, text->output), 0.02) << index;
    }
}

TEST(SearchablePdf, FailuresWriteNothing)
{
    const ProsePage page = prosePage(QSize(600, 400), 24);
    QTemporaryDir folder;
    QTemporaryDir emptyData;
    OcrProgressMonitor cancelled;
    // Cancelled before any job starts, so the case does not depend on how fast recognition runs.
    cancelled.cancel();
    struct Case {
        const char* name;
        TextRecognitionChoice recognition;
        OcrProgressMonitor* monitor;
        ImageExportOutcome::Status status;
    };
    // The first two cases fail for opposite reasons, an unknown language in a good folder and a
    // known language in an empty one, yet must give the same status.
    const Case cases[] = {
        { "unknown language", { stagedTessdata(), "xyz" }, nullptr, ImageExportOutcome::Status::LanguageNotLoaded },
        { "no data files", { emptyData.path(), "eng" }, nullptr, ImageExportOutcome::Status::LanguageNotLoaded },
        { "cancelled", { stagedTessdata(), "eng" }, &cancelled, ImageExportOutcome::Status::Cancelled },
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.name) + ".pdf");
        // Each case has its own path, so a file left by one cannot be mistaken for the result of
        // another.
        EXPECT_EQ(runImageExportJob(pdfJob(page.image, path, c.recognition), c.monitor).status, c.status) << c.name;
        EXPECT_FALSE(QFile::exists(path)) << c.name;
    }
    // Hidden files are listed as well, so a temporary file left beside the target would also fail
    // the test.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(SearchablePdf, TheRunnerReportsProgressAndStopsWhenCancelled)
{
    // The full-size page gives recognition enough work to report progress before it is done;
    // without a report nothing would cancel the job.
    const ProsePage page = prosePage();
    QTemporaryDir folder;
    const QString path = folder.filePath("cancelled.pdf");
    ImageExportRunner runner;
    std::optional<ImageExportOutcome> outcome;
    int progressCalls = 0;
    // Both callbacks write to locals by reference, so the test has to wait for the outcome before
    // these go out of scope.
    ASSERT_TRUE(runner.start(
        pdfJob(page.image, path, TextRecognitionChoice { stagedTessdata(), "eng" }),
        [&outcome](const ImageExportOutcome& o) { outcome = o; },
        [&](int pageIndex, int percent) {
            EXPECT_EQ(pageIndex, 0);
            EXPECT_GE(percent, 0);
            EXPECT_LT(percent, 100);
            ++progressCalls;
            // Cancels from inside the progress callback, so the runner must accept the call while
            // it is reporting. Further reports may follow, and each just cancels again.
            runner.cancel();
        }));
    // Keeps the event loop turning while it waits, for at most two minutes.
    ASSERT_TRUE(QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 120000));
    // At least one call is required, not exactly one. It shows that the job was cancelled during
    // recognition and not before it.
    EXPECT_GE(progressCalls, 1);
    EXPECT_EQ(outcome->status, ImageExportOutcome::Status::Cancelled);
    EXPECT_FALSE(QFile::exists(path));
    // Once the outcome has arrived the runner must be idle again.
    EXPECT_FALSE(runner.isRunning());
}
