#pragma once

#include "Export/ExportProperties.h"

#include <QByteArray>
#include <QImage>

namespace vistrel {

// A one-page PDF whose page is the options' paper size (72 points per inch), or the JPEG's pixel
// size in points without one, filled by JPEGDataWithProperties of the same options; the JPEG
// stream is embedded unchanged. Empty on failure. Any queue.
QByteArray PDFDataWithProperties(const QImage& image, const ExportOptions& options);

} // namespace vistrel
