/*
 * Checks FrameWarper::render against a slow model that works out each output pixel in floating
 * point. A smooth source frame is rendered with one thread and again with the thread count set to
 * 0; the first result may differ from the model by 1 per channel, the second must equal the first
 * exactly. Clips and transforms use coordinates with y going up, while buffer rows count down from
 * the top, so the model flips on the way in and again on the way out. What the clip does not cover
 * is opaque black.
 */
#include "Platform/Image/FrameWarper.h"

#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace vistrel;

namespace {

// Fills a frame with slow waves and gradients, so that a tiny error in position changes a colour
// only a little. Green is 40 + 1.5 * x and blue 250 - 2 * row, so they stay within a byte only up
// to column 143 and row 125; larger frames would wrap.
PixelBufferRef smoothFrame(int width, int height)
{
    PixelBufferRef buffer = PixelBuffer::create(width, height);
    for (int row = 0; row < height; ++row) {
        auto* px = reinterpret_cast<QRgb*>(buffer->row(row));
        for (int x = 0; x < width; ++x)
            px[x]
                = qRgb(int(128 + 100 * std::sin(x / 7.0) * std::cos(row / 9.0)), int(40 + 1.5 * x), int(250 - 2 * row));
    }
    return buffer;
}

// The pixels [first, end) of the source the clip keeps along one axis: those whose centre
// lies in [low, high).
std::pair<int, int> keptRange(double low, double high, int count, bool reversed)
{
    // Starting with first at count and end at 0 means that a clip holding no centre returns first
    // >= end, which the caller takes as empty.
    int first = count, end = 0;
    for (int p = 0; p < count; ++p) {
        // Reversed turns a row counted from the top into a height from the bottom: row 0 of 64 has
        // its centre at 63.5. A clip from 20.3 to 70.3 on the plain axis keeps 20 to 69, since
        // 20.5 is inside and 70.5 is not.
        const double centre = reversed ? count - p - 0.5 : p + 0.5;
        if (centre >= low && centre < high) {
            first = std::min(first, p);
            end = std::max(end, p + 1);
        }
    }
    return { first, end };
}

double srgbToLinear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double linearToSrgb(double c)
{
    // A positive exposure can push linear light past 1, so it is cut to full brightness before
    // encoding.
    c = std::min(1.0, c);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// Exposure scales linear light by 2^EV.
QRgb exposed(QRgb c, std::optional<double> ev)
{
    // Without an exposure the colour passes through untouched, with no rounding from a trip to
    // linear light and back.
    if (!ev)
        return c;
    // At -0.7 EV linear light is scaled by 0.616, so a channel of 200 decodes to 0.578, drops to
    // 0.356 and is encoded as 161.
    auto channel
        = [ev](int v) { return int(std::lround(255 * linearToSrgb(srgbToLinear(v / 255.0) * std::exp2(*ev)))); };
    return qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
}

// The output pixel (i, row) worked out from the bilinear formula in floating point: all four
// taps inside the clip give the plain blend; otherwise the taps are held to the clip and the
// colour is scaled by how much of the output pixel the clip covers.
QRgb expectedPixel(const PixelBuffer& source, const FrameWarper::Job& job, int outputHeight, int i, int row)
{
    const int sw = source.width(), sh = source.height();
    const auto [left, right] = keptRange(job.sourceClip.left(), job.sourceClip.right(), sw, false);
    const auto [top, bottom] = keptRange(job.sourceClip.top(), job.sourceClip.bottom(), sh, true);
    // An empty clip must return before the taps, where clamping to right - 1 needs at least one
    // kept pixel.
    if (left >= right || top >= bottom)
        return qRgb(0, 0, 0);
    // Takes the centre of the output pixel, with its row flipped to y up, back into the source.
    // For the 2x zoom of 96 × 64, pixel (0, 0) has its centre at (0.5, 63.5), which comes from
    // (24.25, 47.75).
    const QPointF p = job.sourceToOutput.inverted().map(QPointF(i + 0.5, outputHeight - row - 0.5));
    // Taking off half a pixel makes whole numbers fall on pixel centres, and y becomes a row
    // again. The example gives x = 23.75 and y = 15.75, so the taps start at column 23 and row 15
    // with weights of 0.75 for the next ones.
    const double x = p.x() - 0.5, y = sh - p.y() - 0.5;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const bool interior = x0 >= left && x0 + 1 < right && y0 >= top && y0 + 1 < bottom;
    double coverage = 1;
    if (!interior) {
        const QTransform& t = job.sourceToOutput;
        // The distance to the nearer clip edge, measured in source pixels, times the length one
        // source step has in the output. It is negative outside the clip.
        const double insideX = std::min(x - (left - 0.5), (right - 0.5) - x) * std::hypot(t.m11(), t.m12());
        const double insideY = std::min(y - (top - 0.5), (bottom - 0.5) - y) * std::hypot(t.m21(), t.m22());
        // A centre exactly on the edge is half covered; half an output pixel further in gives 1,
        // and half a pixel outside gives 0.
        coverage = std::clamp(std::min(insideX, insideY) + 0.5, 0.0, 1.0);
    }
    auto tap = [&](int tx, int ty) {
        tx = std::clamp(tx, left, right - 1);
        ty = std::clamp(ty, top, bottom - 1);
        return reinterpret_cast<const QRgb*>(source.row(ty))[tx];
    };
    auto channel = [&](int (*of)(QRgb)) {
        const double upper = of(tap(x0, y0)) * (1 - fx) + of(tap(x0 + 1, y0)) * fx;
        const double lower = of(tap(x0, y0 + 1)) * (1 - fx) + of(tap(x0 + 1, y0 + 1)) * fx;
        // Rounding comes once, after blending and coverage; exposure then works on the finished
        // byte values, so the fade to black is applied first.
        return int(std::lround((upper * (1 - fy) + lower * fy) * coverage));
    };
    return exposed(qRgb(channel(qRed), channel(qGreen), channel(qBlue)), job.exposureEV);
}

// Moves the centre to the origin, applies t and moves back. QTransform products apply the left
// factor first, so the order matters.
QTransform aboutCentre(double cx, double cy, const QTransform& t)
{
    return QTransform::fromTranslate(-cx, -cy) * t * QTransform::fromTranslate(cx, cy);
}

} // namespace

TEST(FrameWarper, EveryPixelFollowsTheBilinearFormulaIncludingTheBorders)
{
    const struct {
        const char* name;
        QSize source, output;
        QTransform sourceToOutput;
        QRectF clip;
        std::optional<double> exposureEV = std::nullopt;
    } cases[] = {
        { "zoom 2x about the centre", { 96, 64 }, { 96, 64 }, aboutCentre(48, 32, QTransform::fromScale(2, 2)), {} },
        { "zoom mirrored", { 96, 64 }, { 96, 64 }, aboutCentre(48, 32, QTransform::fromScale(-2.5, 2.5)), {} },
        { "zoom, darkened", { 96, 64 }, { 96, 64 }, aboutCentre(48, 32, QTransform::fromScale(2, 2)), {}, -0.7 },
        { "turned half round", { 96, 64 }, { 96, 64 }, aboutCentre(48, 32, QTransform::fromScale(-1, -1)), {} },
        { "fitted down", { 130, 98 }, { 96, 72 }, QTransform::fromScale(96.0 / 130, 72.0 / 98), {} },
        // 62 columns: the widest row kernels, the narrower ones and plain code all take a share.
        { "fitted up, odd sizes", { 37, 23 }, { 62, 39 }, QTransform::fromScale(62.0 / 37, 39.0 / 23), {} },
        { "a clip inside the output", { 96, 64 }, { 96, 64 }, aboutCentre(48, 32, QTransform::fromScale(1.25, 1.25)),
            { 20.3, 10, 50, 40.6 } },
        { "a clip one pixel wide", { 96, 64 }, { 96, 64 }, aboutCentre(48, 32, QTransform::fromScale(1.5, 1.5)),
            { 40, 0, 1, 64 } },
        { "a clip outside the source", { 96, 64 }, { 96, 64 }, {}, { 200, 0, 10, 10 } },
        { "turned 30 degrees and fitted", { 96, 64 }, { 96, 64 },
            aboutCentre(48, 32, QTransform().rotate(30).scale(0.6, 0.6)), {} },
        { "turned with a clip inside", { 96, 64 }, { 96, 64 },
            aboutCentre(48, 32, QTransform().rotate(-20).scale(1.3, 1.3)), { 30, 12, 30, 30 } },
        { "turned with a clip inside, darkened", { 96, 64 }, { 96, 64 },
            aboutCentre(48, 32, QTransform().rotate(-20).scale(1.3, 1.3)), { 30, 12, 30, 30 }, -0.7 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelBufferRef source = smoothFrame(c.source.width(), c.source.height());
        // A case with an empty clip entry means the whole source, so a clip that keeps nothing
        // must be given as a real rectangle outside it.
        const QRectF clip = c.clip.isNull() ? QRectF(QPointF(0, 0), QSizeF(c.source)) : c.clip;
        const PixelBufferRef single = PixelBuffer::create(c.output.width(), c.output.height());
        const PixelBufferRef striped = PixelBuffer::create(c.output.width(), c.output.height());
        FrameWarper::Job job { c.sourceToOutput, clip, c.exposureEV, 1 };
        ASSERT_TRUE(FrameWarper::render(*source, *single, job));
        job.threads = 0;
        ASSERT_TRUE(FrameWarper::render(*source, *striped, job));
        int wrong = 0;
        for (int row = 0; row < c.output.height(); ++row)
            for (int i = 0; i < c.output.width(); ++i) {
                const QRgb actual = reinterpret_cast<const QRgb*>(single->row(row))[i];
                const QRgb expected = expectedPixel(*source, job, c.output.height(), i, row);
                const bool near = std::abs(qRed(actual) - qRed(expected)) <= 1
                    && std::abs(qGreen(actual) - qGreen(expected)) <= 1
                    && std::abs(qBlue(actual) - qBlue(expected)) <= 1 && qAlpha(actual) == 255;
                // The count goes up for each mismatch but only the first three are printed, so a
                // broken kernel does not flood the log.
                if (!near && wrong++ < 3)
                    ADD_FAILURE() << "at " << i << "," << row << " got " << std::hex << actual << " expected "
                                  << expected;
                if (reinterpret_cast<const QRgb*>(striped->row(row))[i] != actual && wrong++ < 3)
                    ADD_FAILURE() << "rows in parallel differ at " << i << "," << row;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(FrameWarper, AMapThatCannotBeInvertedIsRefused)
{
    // A scale of 0 flattens x to a single value, so no output pixel could be traced back to a
    // source column.
    const PixelBufferRef source = smoothFrame(8, 8), output = PixelBuffer::create(8, 8);
    EXPECT_FALSE(
        FrameWarper::render(*source, *output, { QTransform::fromScale(0, 1), QRectF(0, 0, 8, 8), std::nullopt, 1 }));
}
