#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vistrel::test {

// An opaque picture in four colours: red top left, green top right, blue bottom left, white
// bottom right.
QImage quadrantPicture(QSize size);
inline constexpr QRgb kTopLeft = 0xffff0000, kTopRight = 0xff00ff00, kBottomLeft = 0xff0000ff,
                      kBottomRight = 0xffffffff;

// Whether two colours differ by at most the tolerance in every channel.
bool nearColor(QRgb a, QRgb b, int tolerance);

// Independent decoders for what the encoders write: libjpeg, libtiff and poppler's tools.

struct JpegInfo {
    QSize size;
    int densityUnit = 0;
    QSize density;
    bool progressive = false;
    std::array<unsigned, 64> luminanceQuantization {};
};
// Nothing when libjpeg cannot read the header.
std::optional<JpegInfo> readJpegInfo(const QByteArray& jpeg);

// The quantization table libjpeg makes for a quality from its standard luminance table.
std::array<unsigned, 64> standardLuminanceTable(int quality);

struct TiffInfo {
    QSize size;
    int compression = 0;
    int predictor = 0;
    int samplesPerPixel = 0;
    int resolutionUnit = 0;
    float xResolution = 0;
    float yResolution = 0;
    QString software;
    QString dateTime;
    QImage pixels; // ARGB32, as libtiff's RGBA reader gives them
};
std::optional<TiffInfo> readTiffInfo(const QByteArray& tiff);

// Runs a poppler tool on the PDF (written to a temporary file) and returns its standard output,
// or nothing when it fails. "%PDF%" in the arguments stands for the file, "%DIR%" for a
// temporary folder whose files are returned by extractedFiles.
struct PopplerRun {
    QString output;
    QList<QByteArray> extractedFiles;
};
std::optional<PopplerRun> runPoppler(const QString& program, const QByteArray& pdf, const QStringList& arguments);

// pdfinfo's "Page size:" of the first page without its unit, e.g. "288 x 216"; empty on failure.
QString pdfPageSize(const QByteArray& pdf);
// pdfinfo's size of each page in points, "w x h".
QStringList pdfPageSizes(const QByteArray& pdf);
// The fields of pdfimages -list for each image: page num type width height color comp bpc enc
// interp object ID x-ppi y-ppi size ratio.
QList<QStringList> pdfImageList(const QByteArray& pdf);

} // namespace vistrel::test
