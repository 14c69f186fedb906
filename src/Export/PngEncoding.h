#pragma once

#include "Export/ExportProperties.h"

#include <QByteArray>
#include <QImage>

namespace vistrel {

// PNG of the picture at the options' paper size and resolution (fractions of a pixel cut off),
// stating the resolution as its physical pixel size; with alpha unless every pixel is opaque.
// Empty on failure. Any queue.
QByteArray PNGDataWithProperties(const QImage& image, const ExportOptions& options);

} // namespace vistrel
