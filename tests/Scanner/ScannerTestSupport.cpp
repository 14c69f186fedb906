/*
 * Makes a test picture and measures how far two pictures differ. smoothPicture computes its pixels
 * from their relative position, so the same scene can be had at different sizes. compareColours
 * reports the largest and mean channel difference and the share of pixels that are clearly off.
 */
#include "ScannerTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vistrel::test {

QImage smoothPicture(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    const double w = size.width(), h = size.height();
    for (int y = 0; y < size.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double u = x / w, v = y / h;
            // A soft spot centred at (0.4, 0.55): 1 at its centre and about 0.37 at a distance of
            // 0.14, where the squared distance is 0.02.
            const double disc = std::exp(-(std::pow(u - 0.4, 2) + std::pow(v - 0.55, 2)) / 0.02);
            const double r = 40 + 170 * u + 40 * disc;
            const double g = 60 + 120 * v + 60 * std::sin(6.28 * u) * disc;
            const double b = 200 - 150 * disc;
            row[x]
                = qRgb(int(std::clamp(r, 0.0, 255.0)), int(std::clamp(g, 0.0, 255.0)), int(std::clamp(b, 0.0, 255.0)));
        }
    }
    return picture;
}

PictureDifference compareColours(const QImage& a, const QImage& b)
{
    PictureDifference d;
    // 256 is more than two 8-bit channels can differ, so pictures that cannot be compared fail
    // limits within that range. Two null images have equal sizes and are caught here too, before
    // the divisions by the pixel count.
    if (a.size() != b.size() || a.isNull()) {
        d.largest = 256;
        d.mean = 256;
        return d;
    }
    // Both are brought to one format without premultiplied alpha, so the channels compare
    // directly. Alpha itself is not compared.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    long far = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int diffs[3] = { std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                std::abs(qBlue(p[col]) - qBlue(q[col])) };
            for (int diff : diffs) {
                sum += diff;
                d.largest = std::max(d.largest, diff);
            }
            // Counts a pixel once, by its worst channel. A difference of 24 is still near, 25 is
            // far.
            far += std::max({ diffs[0], diffs[1], diffs[2] }) > 24;
        }
    }
    d.mean = sum / (3.0 * x.width() * x.height());
    d.farApart = double(far) / (double(x.width()) * x.height());
    return d;
}

} // namespace vistrel::test
