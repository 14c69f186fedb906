/*
 * Runs the recogniser with real language data on rendered pages and checks status, text, progress
 * and cancelling, along with the image conversion, the trimming of text and the life of the engine
 * it owns. The helpers textPage and recognizeIn draw a page and read it with a fresh engine; tests
 * about state carried between pages keep one RZTesseract. Reading quality is judged by character
 * error rate against the drawn text, not by exact equality.
 */
#include "OCR/RZTesseract.h"
#include "OCR/OcrProgressMonitor.h"
#include "OCR/OcrTestData.h"
#include "support/OcrPage.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tesseract/baseapi.h>

#include <mutex>
#include <vector>

using namespace vistrel;
using namespace vistrel::test;

namespace {

QImage textPage(const QString& text, int pixelSize)
{
    return renderTextPage(text, pixelSize, textPageSize(text, pixelSize));
}

// The engine lives for this one call, so no page or language carries over to the next. The
// language is set before reading, and a failure to load it shows in the status of the result.
Recognition recognizeIn(const QString& language, const QImage& page, const QString& dataPath = stagedTessdata())
{
    RZTesseract ocr(dataPath);
    ocr.setLanguage(language);
    return ocr.recognize(page);
}

// Collects the warnings logged while it lives.
class WarningCapture {
public:
    // Qt has one message handler for the whole process, so the earlier one is kept for the
    // destructor to put back. Nested captures have to end in reverse order.
    WarningCapture() { previous_ = qInstallMessageHandler(&WarningCapture::handle); }
    ~WarningCapture() { qInstallMessageHandler(previous_); }
    // The handler is a plain function pointer without an object, so the lines are kept in a static
    // list. They outlive the capture, and a test has to clear them before it looks for its own.
    static QStringList& lines()
    {
        static QStringList all;
        return all;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Messages of other types are dropped here and not passed on to the previous handler.
        if (type == QtWarningMsg)
            lines() << message;
    }
    QtMessageHandler previous_;
};

} // namespace

TEST(RZTesseract, ReadsARenderedEnglishPage)
{
    const Recognition result = recognizeIn(QStringLiteral("eng"), textPage(kEnglishText, 24));
    EXPECT_EQ(result.status, RecognitionStatus::Recognized);
    EXPECT_LT(characterErrorRate(kEnglishText, result.text), 0.01) << result.text.toStdString();
}

TEST(RZTesseract, ReadsAGermanPageInGermanAndEnglish)
{
    const Recognition result = recognizeIn(QStringLiteral("deu+eng"), textPage(kGermanText, 24));
    EXPECT_EQ(result.status, RecognitionStatus::Recognized);
    EXPECT_LT(characterErrorRate(kGermanText, result.text), 0.01) << result.text.toStdString();
}

TEST(RZTesseract, PointsTheEngineAtItsDataFolder)
{
    const RZTesseract ocr(stagedTessdata());
    EXPECT_EQ(ocr.absoluteDataPath(), stagedTessdata());
    // Constructing the object is enough to set this variable, which belongs to the whole process
    // and not to one engine.
    EXPECT_EQ(qEnvironmentVariable("TESSDATA_PREFIX"), stagedTessdata());
    EXPECT_EQ(ocr.language(), "eng");
    EXPECT_NE(ocr.tesseract(), nullptr);
}

TEST(RZTesseract, TrimsNewlinesAtBothEndsAndKeepsSpaces)
{
    // Newlines alone are cut, and only at the ends: " \n" keeps its space and the blank line
    // between "one" and "two" stays. The engine's bytes are taken as UTF-8, as the "Grüße" row
    // shows.
    const struct {
        const char* engine;
        const char* expected;
    } cases[] = {
        { "Text\n\n\n", "Text" },
        { "\n\n  first line \nlast line  \n\n", "  first line \nlast line  " },
        { "one\n\ntwo\n", "one\n\ntwo" },
        { "\n\n", "" },
        { " \n", " " },
        { "", "" },
        { "Grüße\n", "Grüße" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.engine);
        EXPECT_EQ(RZTesseract::trimmedText(c.engine), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(RZTesseract::trimmedText(nullptr), QString());
}

TEST(RZTesseract, HandsOverRgbaWordsAtThreeHundredDpi)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 255));
    image.setPixel(1, 0, qRgba(255, 0, 0, 255));
    // A fully transparent pixel loses its colour: the expected word is 0x00000000, not 0xC8643200.
    image.setPixel(2, 0, qRgba(200, 100, 50, 0));
    image.setPixel(0, 1, qRgba(0, 0, 255, 255));
    image.setPixel(1, 1, qRgba(1, 2, 3, 255));
    image.setPixel(2, 1, qRgba(255, 255, 255, 255));
    const PixOwner pix = RZTesseract::pixForImage(image);
    ASSERT_NE(pix, nullptr);
    EXPECT_EQ(pixGetWidth(pix.get()), 3);
    EXPECT_EQ(pixGetHeight(pix.get()), 2);
    EXPECT_EQ(pixGetDepth(pix.get()), 32);
    // Three words per line for three pixels means that rows follow each other without padding, so
    // the loop below can run through all six words, with the second row starting at word 3.
    EXPECT_EQ(pixGetWpl(pix.get()), 3);
    EXPECT_EQ(pixGetYRes(pix.get()), 300);
    EXPECT_EQ(pixGetXRes(pix.get()), 0);
    const l_uint32* words = pixGetData(pix.get());
    // Red sits in the highest byte and alpha in the lowest, so (10, 20, 30, 255) becomes
    // 0x0A141EFF.
    const l_uint32 expected[] = { 0x0A141EFF, 0xFF0000FF, 0x00000000, 0x0000FFFF, 0x010203FF, 0xFFFFFFFF };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(words[i], expected[i]) << "word " << i;

    EXPECT_EQ(RZTesseract::pixForImage(QImage()), nullptr);
}

TEST(RZTesseract, FreeingTheEngineDeletesItOnce)
{
    // The counter is declared outside the inner block so that it can still be read after the
    // RZTesseract is destroyed.
    int deleted = 0;
    struct CountedEngine : tesseract::TessBaseAPI {
        int* deleted;
        explicit CountedEngine(int* counter)
            : deleted(counter)
        {
        }
        // The override holds only because the base destructor is virtual, so deleting through a
        // base pointer is counted too.
        ~CountedEngine() override { ++*deleted; }
    };
    {
        RZTesseract ocr(stagedTessdata(), [&] { return std::make_unique<CountedEngine>(&deleted); });
        ocr.freeTesseract();
        EXPECT_EQ(deleted, 1);
        EXPECT_EQ(ocr.tesseract(), nullptr);
        // A second call finds no engine and does nothing; the same goes for the destructor at the
        // end of the block, which leaves the count at 1.
        ocr.freeTesseract();
        EXPECT_EQ(deleted, 1);
        // Without an engine there is nothing to recognise with, and no crash.
        EXPECT_EQ(ocr.recognize(textPage(QStringLiteral("Text"), 24)).status, RecognitionStatus::LanguageNotLoaded);
    }
    EXPECT_EQ(deleted, 1);
}

TEST(RZTesseract, ReportsProgressUpToTheEnginesEnd)
{
    std::mutex mutex;
    std::vector<int> seen;
    // The callback takes the lock so that reports from more than one thread could not damage the
    // vector.
    OcrProgressMonitor monitor([&](int percent) {
        const std::lock_guard lock(mutex);
        seen.push_back(percent);
    });
    RZTesseract ocr(stagedTessdata());
    const Recognition result = ocr.recognize(textPage(kEnglishText, 24), &monitor);
    EXPECT_EQ(result.status, RecognitionStatus::Recognized);
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Sorted and without equal neighbours means strictly rising, so a repeated percentage must not
    // reach the callback.
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "each step once";
    EXPECT_GT(seen.back(), 0);
    EXPECT_LE(seen.back(), monitor.progress());
}

TEST(RZTesseract, ProgressBarReachesTheTopOnlyWithTheText)
{
    // The rows fit a scale on which 70 engine percent fills the bar: 35 * 100 / 70 = 50, and 68
    // gives 97.1, cut to 97. From 70 on the value stays at 99, and negative input gives 0.
    const struct {
        int engine;
        int bar;
    } cases[] = { { 0, 0 }, { 35, 50 }, { 68, 97 }, { 70, 99 }, { 100, 99 }, { -5, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(OcrProgressMonitor::barValue(c.engine), c.bar) << c.engine;
}

TEST(RZTesseract, ACancelledRunGivesNoText)
{
    OcrProgressMonitor monitor;
    // Cancelling before the run makes the outcome independent of timing: the monitor remembers the
    // request and recognize finds it.
    monitor.cancel();
    RZTesseract ocr(stagedTessdata());
    const Recognition result = ocr.recognize(textPage(kEnglishText, 24), &monitor);
    EXPECT_EQ(result.status, RecognitionStatus::Cancelled);
    EXPECT_TRUE(result.text.isEmpty());
    // The same engine reads the next page in full.
    const Recognition next = ocr.recognize(textPage(kEnglishText, 24));
    EXPECT_LT(characterErrorRate(kEnglishText, next.text), 0.01);
}

TEST(RZTesseract, BadPagesGiveEmptyTextWithoutFailing)
{
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::white);
    QImage black(600, 400, QImage::Format_RGB32);
    black.fill(Qt::black);
    QImage white(600, 400, QImage::Format_RGB32);
    white.fill(Qt::white);
    const struct {
        const char* name;
        QImage page;
    } cases[] = { { "1 x 1", one }, { "all black", black }, { "all white", white } };
    RZTesseract ocr(stagedTessdata());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Recognition result = ocr.recognize(c.page);
        // A page without text counts as a successful run with nothing on it, not as an error.
        // Callers have to look at the text to tell the two apart.
        EXPECT_EQ(result.status, RecognitionStatus::Recognized);
        EXPECT_TRUE(result.text.trimmed().isEmpty()) << result.text.toStdString();
    }
}

TEST(RZTesseract, AnEmptyImageIsLoggedAndNotHandedOver)
{
    RZTesseract ocr(stagedTessdata());
    // A page read before must not come back for the empty one.
    ASSERT_FALSE(ocr.recognize(textPage(QStringLiteral("Previous page"), 24)).text.isEmpty());
    const WarningCapture capture;
    // The list may hold lines from an earlier capture. Clearing it here, after the first page was
    // read, ties the expected message to the empty image.
    WarningCapture::lines().clear();
    const Recognition result = ocr.recognize(QImage());
    EXPECT_TRUE(result.text.isEmpty());
    EXPECT_TRUE(WarningCapture::lines().contains("ERROR: Image has invalid size!"));
}

TEST(RZTesseract, AHugePageIsReadNotRefused)
{
    // The page has 140 million pixels, 560 MB at four bytes each. That is the size which the page
    // scale tests expect to be left at factor 1.0.
    const QString text = QStringLiteral("Large page");
    QImage page(10000, 14000, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The painter must be gone before the page is read, so it gets its own block and finishes
        // painting at the closing brace.
        QPainter painter(&page);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(160);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(600, 900), text);
    }
    const Recognition result = recognizeIn(QStringLiteral("eng"), page);
    EXPECT_EQ(result.status, RecognitionStatus::Recognized);
    EXPECT_LT(characterErrorRate(text, result.text), 0.1) << result.text.toStdString();
}

TEST(RZTesseract, LanguageDataThatDoesNotLoadIsReported)
{
    QTemporaryDir folder;
    QFile real(stagedTessdata() + QStringLiteral("/eng.traineddata"));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    // The truncated case holds the first 2000 bytes of the real English file, so it begins
    // correctly and then breaks off.
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        { "garbage", QByteArray(4096, 'x') },
        { "empty", QByteArray() },
        { "truncated", real.read(2000) },
    };
    const QImage page = textPage(QStringLiteral("Some text"), 24);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a folder of its own, while the file inside is still named for eng. The
        // language is therefore found by name and fails on its content.
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        writeDataFiles(path, { QStringLiteral("eng") }, c.content);
        EXPECT_EQ(recognizeIn(QStringLiteral("eng"), page, path).status, RecognitionStatus::LanguageNotLoaded);
    }
    EXPECT_EQ(recognizeIn(QStringLiteral("eng"), page, folder.filePath("missing")).status,
        RecognitionStatus::LanguageNotLoaded);
    // Here the folder is good and only the language has no file; the status is the same as for
    // damaged data.
    EXPECT_EQ(recognizeIn(QStringLiteral("xyz"), page).status, RecognitionStatus::LanguageNotLoaded);
}
