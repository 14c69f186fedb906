#pragma once

#include "Export/ExportProperties.h"

#include <QByteArray>
#include <QImage>

#include <functional>

namespace vistrel {

// A one-page PDF whose page is the options' paper size (72 points per inch), or the JPEG's pixel
// size in points without one, filled by JPEGDataWithProperties of the same options; the JPEG
// stream is embedded unchanged. Empty on failure. Any queue.
QByteArray PDFDataWithProperties(const QImage& image, const ExportOptions& options);
// The same for many pages, each asked for when its turn comes (so that only one is held at a
// time) and made exactly as the one-page PDF makes its page. Empty on failure or without pages.
QByteArray PDFDocumentWithProperties(int pageCount, const std::function<ExportPage(int)>& pageAt);

} // namespace vistrel
