#pragma once

#include "Export/ExportProperties.h"

#include <QByteArray>
#include <QImage>

namespace vistrel {

// JPEG of the picture at the options' paper size and resolution (each side rounded to the
// nearest pixel), stating the resolution as its JFIF density. Quality from
// NSImageCompressionFactor (0.95 when absent), progressive when NSImageProgressive is true,
// chroma at full resolution. Transparent parts come out black. Empty on failure. Any queue.
QByteArray JPEGDataWithProperties(const QImage& image, const ExportOptions& options);

} // namespace vistrel
