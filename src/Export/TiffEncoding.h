#pragma once

#include "Export/ExportProperties.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>

namespace vistrel {

// TIFF of the picture at the options' paper size and resolution (fractions of a pixel cut off):
// 8-bit RGB with premultiplied alpha, X and Y resolution in inches, software "Vistrel" and the
// date and time given (local time as the TIFF standard writes it). The compression is the
// options' NSImageCompressionMethod, LZW (5) when absent; none (1), deflate (8, or 32946 written as 8) and
// PackBits (32773) are the others written, any other code fails. Empty on failure. Any queue.
QByteArray TIFFDataWithProperties(
    const QImage& image, const ExportOptions& options, const QDateTime& dateTime = QDateTime::currentDateTime());

} // namespace vistrel
