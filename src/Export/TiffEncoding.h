#pragma once

#include "Export/ExportProperties.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>

#include <functional>

class QIODevice;

namespace vistrel {

// TIFF of the picture at the options' paper size and resolution (fractions of a pixel cut off):
// 8-bit RGB with premultiplied alpha, X and Y resolution in inches, software "Vistrel" and the
// date and time given (local time as the TIFF standard writes it). The compression is the
// options' NSImageCompressionMethod, LZW (5) when absent; none (1), deflate (8, or 32946 written as 8) and
// PackBits (32773) are the others written, any other code fails. Empty on failure. Any queue.
QByteArray TIFFDataWithProperties(
    const QImage& image, const ExportOptions& options, const QDateTime& dateTime = QDateTime::currentDateTime());
// A multi-page TIFF written straight into the device (open for writing and seekable), one
// directory per page, each made exactly as the one-page TIFF makes its page. Each page is asked
// for when its turn comes, so only one is held at a time. False on failure or without pages;
// the device then holds a partial file.
bool writeTIFFDocument(QIODevice& device, int pageCount, const std::function<ExportPage(int)>& pageAt,
    const QDateTime& dateTime = QDateTime::currentDateTime());

} // namespace vistrel
