/*
 * Turns a list of JPEG pages into one PDF held in memory. render() borrows RZTesseract just to
 * load the language, then drives its engine directly: each JPEG goes to a temporary file, is
 * decoded, recognised and added to Tesseract's PDF renderer, and the finished file is read back.
 * Engine, renderer and folder are local to the call, so an early return drops the partial
 * document.
 */
#include "OCR/SearchablePdfRenderer.h"

#include "OCR/OcrProgressMonitor.h"
#include "OCR/PixOwner.h"
#include "OCR/RZTesseract.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <tesseract/baseapi.h>
#include <tesseract/renderer.h>

namespace vistrel {

namespace {

// A short write counts as failure, and flush() brings out errors that buffering would still hide.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush();
}

} // namespace

SearchablePdfRenderer::SearchablePdfRenderer(QString dataPath, QString language)
    : dataPath_(std::move(dataPath))
    , language_(std::move(language))
{
}

SearchablePdf SearchablePdfRenderer::render(
    const std::vector<SearchablePdfPage>& pages, OcrProgressMonitor* monitor, const PageHandler& onPage) const
{
    using Status = SearchablePdf::Status;
    RZTesseract ocr(dataPath_);
    ocr.setLanguage(language_);
    if (!ocr.loadLanguage())
        return { Status::LanguageNotLoaded, {}, {} };
    tesseract::TessBaseAPI* engine = ocr.tesseract();

    // The renderer writes files only, and copies a JPEG only from a file; both live here until
    // the document is read back.
    const QTemporaryDir work;
    if (!work.isValid())
        return { Status::Failed, {}, work.errorString() };
    // No extension here: the renderer appends ".pdf" itself, which is why the name is completed
    // again when the file is opened below.
    const QByteArray outputBase = QFile::encodeName(QDir(work.path()).filePath(QStringLiteral("document")));
    const QByteArray fontFolder = QFile::encodeName(dataPath_);
    // Declared after the temporary folder, so it is destroyed first and closes its file before the
    // folder is removed.
    tesseract::TessPDFRenderer renderer(outputBase.constData(), fontFolder.constData());
    if (!renderer.happy() || !renderer.BeginDocument(""))
        return { Status::Failed, {}, QStringLiteral("cannot start the document") };

    for (size_t index = 0; index < pages.size(); ++index) {
        if (monitor && monitor->isCancelled())
            return { Status::Cancelled, {}, {} };
        if (monitor)
            monitor->beginPage();
        if (onPage)
            onPage(static_cast<int>(index));
        const SearchablePdfPage& page = pages[index];
        const QString jpegPath = QDir(work.path()).filePath(QStringLiteral("page-%1.jpg").arg(index));
        if (!writeFile(jpegPath, page.jpeg))
            return { Status::Failed, {}, QStringLiteral("cannot keep the page's picture") };
        const QByteArray jpegName = QFile::encodeName(jpegPath);
        // Read from the same bytes the PDF embeds, so the words sit on the picture's pixels.
        PixOwner pix(
            pixReadMem(reinterpret_cast<const l_uint8*>(page.jpeg.constData()), static_cast<size_t>(page.jpeg.size())));
        if (!pix)
            return { Status::Failed, {}, QStringLiteral("page %1 does not decode").arg(index + 1) };
        engine->Clear();
        // The name first: the renderer embeds that file's bytes when it is a JPEG.
        engine->SetInputName(jpegName.constData());
        // Handed over at its decoded size, without the enlarging of RZTesseract::setEngineImage(),
        // because the word boxes must be in the JPEG's own pixels.
        engine->SetImage(pix.get());
        // Must follow SetImage(), as the engine keeps the resolution with the current image. A
        // picture 2550 pixels wide at 300 dpi gives a page of 2550 × 72 / 300 = 612 points.
        engine->SetSourceResolution(page.resolution_dpi);
        const int failed = engine->Recognize(monitor ? monitor->engineMonitor() : nullptr);
        // Asked before looking at the result, so that a cancelled run is reported as Cancelled and
        // not as Failed.
        if (monitor && monitor->isCancelled())
            return { Status::Cancelled, {}, {} };
        if (failed != 0 || !renderer.AddImage(engine))
            return { Status::Failed, {}, QStringLiteral("page %1 could not be rendered").arg(index + 1) };
        // Only after AddImage(), which reads the file. The folder thus holds one page's JPEG at a
        // time.
        QFile::remove(jpegPath);
    }
    if (!renderer.EndDocument())
        return { Status::Failed, {}, QStringLiteral("cannot finish the document") };

    QFile output(QFile::decodeName(outputBase) + QStringLiteral(".pdf"));
    if (!output.open(QIODevice::ReadOnly))
        return { Status::Failed, {}, output.errorString() };
    return { Status::Written, output.readAll(), {} };
}

} // namespace vistrel
