#include "Export/PdfEncoding.h"

#include "Export/JpegEncoding.h"
#include "Platform/Codec/TurboJpegHandle.h"

#include <QtDebug>

#include <cairo-pdf.h>
#include <cairo.h>
#include <turbojpeg.h>

#include <memory>
#include <optional>

namespace vistrel {

namespace {

constexpr double kPointsPerInch = 72.0;

struct CairoSurfaceDestroyer {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoDestroyer {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceDestroyer>;
using CairoContext = std::unique_ptr<cairo_t, CairoDestroyer>;

cairo_status_t appendToByteArray(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<QByteArray*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void deleteByteArray(void* data)
{
    delete static_cast<QByteArray*>(data);
}

// The JPEG's pixel size from its header; nothing when TurboJPEG cannot read it.
std::optional<QSize> jpegSize(const QByteArray& jpeg)
{
    const TurboJpegHandle decompressor(tjInitDecompress());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (!decompressor
        || tjDecompressHeader3(decompressor.get(), reinterpret_cast<const unsigned char*>(jpeg.constData()),
               static_cast<unsigned long>(jpeg.size()), &width, &height, &subsampling, &colorspace)
            != 0
        || width <= 0 || height <= 0)
        return std::nullopt;
    return QSize(width, height);
}

// A one-pixel image surface that carries the JPEG stream. The PDF surface embeds the stream as
// it is, with the JPEG's own pixel size, and never reads the surface's pixels; a surface of the
// full size would only be copied whole into cairo's page recording, which cost a third of the
// JPEG's encoding time.
CairoSurface jpegSurface(const QByteArray& jpeg)
{
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return {};
    auto* stream = new QByteArray(jpeg);
    if (cairo_surface_set_mime_data(surface.get(), CAIRO_MIME_TYPE_JPEG,
            reinterpret_cast<const unsigned char*>(stream->constData()), static_cast<unsigned long>(stream->size()),
            deleteByteArray, stream)
        != CAIRO_STATUS_SUCCESS) {
        delete stream;
        return {};
    }
    return surface;
}

} // namespace

QByteArray PDFDataWithProperties(const QImage& image, const ExportOptions& options)
{
    return PDFDocumentWithProperties(1, [&](int) { return ExportPage { image, options }; });
}

QByteArray PDFDocumentWithProperties(int pageCount, const std::function<ExportPage(int)>& pageAt)
{
    if (pageCount <= 0)
        return {};
    QByteArray pdf;
    // The document is little more than its JPEGs; the first page's size is known only once it
    // is encoded, and cairo takes each page's size before it is drawn.
    CairoSurface document;
    for (int index = 0; index < pageCount; ++index) {
        const ExportPage page = pageAt(index);
        const QByteArray jpeg = JPEGDataWithProperties(page.image, page.options);
        if (jpeg.isEmpty())
            return {};
        const std::optional<QSize> pixels = jpegSize(jpeg);
        if (!pixels) {
            qWarning("PDF encoding failed: the JPEG header does not read");
            return {};
        }
        const std::optional<QSizeF> media = exportMediaSize(page.options);
        const QSizeF page_pt = media ? *media * kPointsPerInch : QSizeF(*pixels);
        if (!document) {
            pdf.reserve(jpeg.size() * pageCount + 64 * 1024);
            document.reset(
                cairo_pdf_surface_create_for_stream(appendToByteArray, &pdf, page_pt.width(), page_pt.height()));
        } else {
            cairo_pdf_surface_set_size(document.get(), page_pt.width(), page_pt.height());
        }
        const CairoSurface picture = jpegSurface(jpeg);
        if (cairo_surface_status(document.get()) != CAIRO_STATUS_SUCCESS || !picture) {
            qWarning("PDF encoding failed: cannot start the document");
            return {};
        }
        const CairoContext context(cairo_create(document.get()));
        cairo_scale(context.get(), page_pt.width(), page_pt.height());
        cairo_set_source_surface(context.get(), picture.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_GOOD);
        cairo_paint(context.get());
        cairo_show_page(context.get());
        if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) {
            qWarning("PDF encoding failed: %s", cairo_status_to_string(cairo_status(context.get())));
            return {};
        }
    }
    cairo_surface_finish(document.get());
    if (cairo_surface_status(document.get()) != CAIRO_STATUS_SUCCESS) {
        qWarning("PDF encoding failed: %s", cairo_status_to_string(cairo_surface_status(document.get())));
        return {};
    }
    return pdf;
}

} // namespace vistrel
