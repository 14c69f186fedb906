#include "Platform/Image/FrameWarper.h"

#include "Platform/Image/FilterNode.h"
#include "Platform/Image/FilteredRows.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#if defined(__SSSE3__)
#include <tmmintrin.h>
#endif

namespace vistrel {

namespace {

constexpr int kFractionBits = 32;

struct Mapping {
    // Output matrix coordinates (column i, row j from the top, pixel centres at i, j) →
    // source matrix coordinates: u = a·i + b·j + c, v = d·i + e·j + f.
    double a, b, c, d, e, f;
};

struct Frame {
    const std::uint8_t* base;
    std::size_t stride;
    // Source pixels that may be read: columns [left, right), rows [top, bottom) of the matrix.
    int left, right, top, bottom;
    // Output pixels per source pixel along each source axis, for the soft clip edge.
    double outputPerSourceX, outputPerSourceY;

    // How far (in output pixels) a sample at fixed-point matrix coordinate u or v lies inside
    // the clip's edges across that axis.
    double insideX(std::int64_t u) const { return insideBy(u, left, right) * outputPerSourceX; }
    double insideY(std::int64_t v) const { return insideBy(v, top, bottom) * outputPerSourceY; }

    static double insideBy(std::int64_t t, int low, int high)
    {
        const double at = double(t) / double(1ll << kFractionBits);
        return std::min(at - (low - 0.5), (high - 0.5) - at);
    }
};

// An output pixel at least half a pixel inside the clip is covered by it in full.
constexpr double kFullCoverage = 0.5;

// A sample near the clip's border: taps held to the clip, the colour faded by how much of
// the output pixel the clipped picture covers (about one output pixel of soft edge, as a
// turned and then resampled picture has).
inline std::uint32_t blendEdge(const Frame& frame, std::int64_t u, std::int64_t v)
{
    const double coverage = std::clamp(std::min(frame.insideX(u), frame.insideY(v)) + 1 - kFullCoverage, 0.0, 1.0);
    if (coverage <= 0)
        return kOpaqueBlack;
    const int x = int(u >> kFractionBits), y = int(v >> kFractionBits);
    const int fx = int((u >> (kFractionBits - kWeightBits)) & (kWeightOne - 1));
    const int fy = int((v >> (kFractionBits - kWeightBits)) & (kWeightOne - 1));
    auto tap = [&frame](int tx, int ty, int channel) -> int {
        tx = std::clamp(tx, frame.left, frame.right - 1);
        ty = std::clamp(ty, frame.top, frame.bottom - 1);
        return frame.base[frame.stride * std::size_t(ty) + std::size_t(tx) * 4 + channel];
    };
    std::uint32_t pixel = kOpaqueBlack;
    for (int ch = 0; ch < 3; ++ch) {
        const int leftColumn = tap(x, y, ch) * (kWeightOne - fy) + tap(x, y + 1, ch) * fy;
        const int rightColumn = tap(x + 1, y, ch) * (kWeightOne - fy) + tap(x + 1, y + 1, ch) * fy;
        const double value = (leftColumn * (kWeightOne - fx) + rightColumn * fx) / double(1 << (2 * kWeightBits));
        pixel |= std::uint32_t(std::lround(value * coverage)) << (8 * ch);
    }
    return pixel;
}

#if defined(__SSSE3__)
// Multipliers for each bilinear fraction, built once: the vertical pair (1 − f, f) as whole
// lanes and the horizontal pair interleaved for the multiply-add.
struct WeightTable {
    __m128i upper[kWeightOne];
    __m128i lower[kWeightOne];
    __m128i pair[kWeightOne];
    WeightTable()
    {
        for (int f = 0; f < kWeightOne; ++f) {
            upper[f] = _mm_set1_epi16(short(kWeightOne - f));
            lower[f] = _mm_set1_epi16(short(f));
            pair[f] = _mm_set1_epi32(int(std::uint32_t(f) << 16 | std::uint32_t(kWeightOne - f)));
        }
    }
};

const WeightTable& weights()
{
    static const WeightTable table;
    return table;
}

// Two vertically blended pixels [left b g r a, right b g r a] (16-bit lanes) → one pixel.
inline std::uint32_t blendHorizontal(__m128i vertical, const __m128i& pair)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i paired = _mm_unpacklo_epi16(vertical, _mm_srli_si128(vertical, 8));
    __m128i sum = _mm_madd_epi16(paired, pair);
    sum = _mm_srli_epi32(_mm_add_epi32(sum, _mm_set1_epi32(1 << (2 * kWeightBits - 1))), 2 * kWeightBits);
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(sum, zero), zero);
    return std::uint32_t(_mm_cvtsi128_si32(bytes)) | kOpaqueBlack;
}

inline __m128i blendVertical(const std::uint8_t* top, std::size_t stride, const WeightTable& w, int fy)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    const __m128i lower = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + stride)), zero);
    return _mm_add_epi16(_mm_mullo_epi16(upper, w.upper[fy]), _mm_mullo_epi16(lower, w.lower[fy]));
}

// All four taps inside the frame: both rows' two pixels in one register each.
inline std::uint32_t blendInterior(const std::uint8_t* top, std::size_t stride, const WeightTable& w, int fx, int fy)
{
    return blendHorizontal(blendVertical(top, stride, w, fy), w.pair[fx]);
}

#else
struct WeightTable { };

const WeightTable& weights()
{
    static const WeightTable table;
    return table;
}

inline std::uint32_t blendInterior(const std::uint8_t* top, std::size_t stride, const WeightTable&, int fx, int fy)
{
    std::uint32_t pixel = kOpaqueBlack;
    for (int c = 0; c < 3; ++c) {
        const int left = top[c] * (kWeightOne - fy) + top[stride + c] * fy;
        const int right = top[4 + c] * (kWeightOne - fy) + top[stride + 4 + c] * fy;
        pixel |= std::uint32_t(
                     (left * (kWeightOne - fx) + right * fx + (1 << (2 * kWeightBits - 1))) >> (2 * kWeightBits))
            << (8 * c);
    }
    return pixel;
}

#endif

inline std::int64_t toFixed(double value)
{
    return std::int64_t(std::llround(value * double(1ll << kFractionBits)));
}

inline int fraction(std::int64_t fixed)
{
    return int((fixed >> (kFractionBits - kWeightBits)) & (kWeightOne - 1));
}

// Exposure as a table of whole pixels per channel, so that each pixel is read and written
// once; the result is opaque.
struct ExposureLookup {
    std::uint32_t blue[256], green[256], redAndAlpha[256];

    explicit ExposureLookup(double ev)
    {
        const ExposureTable table(ev);
        for (int v = 0; v < 256; ++v) {
            blue[v] = table.map[v];
            green[v] = std::uint32_t(table.map[v]) << 8;
            redAndAlpha[v] = std::uint32_t(table.map[v]) << 16 | kOpaqueBlack;
        }
    }

    void apply(std::uint32_t* px, int count) const
    {
        for (int i = 0; i < count; ++i) {
            const std::uint32_t p = px[i];
            px[i] = blue[p & 0xff] | green[(p >> 8) & 0xff] | redAndAlpha[(p >> 16) & 0xff];
        }
    }
};

void applyExposure(std::uint32_t* px, int count, const ExposureLookup* exposure)
{
    if (exposure)
        exposure->apply(px, count);
}

void applyExposure(std::uint8_t* row, int width, const ExposureLookup* exposure)
{
    applyExposure(reinterpret_cast<std::uint32_t*>(row), width, exposure);
}

// The columns i of [0, width) whose sample a + b·i (fixed point) has both taps in [low, high).
// The set is an interval; it is found from the real line and then checked exactly.
std::pair<int, int> interiorRun(std::int64_t a, std::int64_t b, int low, int high, int width)
{
    auto inside = [&](int i) {
        const int t = int((a + b * i) >> kFractionBits);
        return t >= low && t + 1 < high;
    };
    double from = 0, to = width;
    const double start = double(a) / double(1ll << kFractionBits), step = double(b) / double(1ll << kFractionBits);
    if (step == 0) {
        if (!inside(0))
            return { 0, 0 };
    } else {
        const double first = (low - start) / step, last = (high - 1 - start) / step;
        from = std::max(from, std::floor(std::min(first, last)) - 1);
        to = std::min(to, std::ceil(std::max(first, last)) + 1);
    }
    int end = int(std::max(0.0, std::min(double(width), to)));
    int begin = int(std::min(double(end), std::max(0.0, from)));
    while (begin < end && !inside(begin))
        ++begin;
    while (end > begin && !inside(end - 1))
        --end;
    return { begin, end };
}

std::pair<int, int> intersection(std::pair<int, int> a, std::pair<int, int> b)
{
    const int begin = std::max(a.first, b.first);
    return { begin, std::max(begin, std::min(a.second, b.second)) };
}

struct RowContext {
    const Frame& frame;
    int edgeReach;

    std::uint32_t checked(std::int64_t u, std::int64_t v) const
    {
        const int x = int(u >> kFractionBits), y = int(v >> kFractionBits);
        if (x >= frame.left && x + 1 < frame.right && y >= frame.top && y + 1 < frame.bottom)
            return blendInterior(frame.base + frame.stride * std::size_t(y) + std::size_t(x) * 4, frame.stride,
                weights(), fraction(u), fraction(v));
        if (x >= frame.left - edgeReach && x < frame.right + edgeReach && y >= frame.top - edgeReach
            && y < frame.bottom + edgeReach)
            return blendEdge(frame, u, v);
        return kOpaqueBlack;
    }
};

int edgeReachOf(const Frame& frame)
{
    // How far outside the clip (in source pixels) a sample still touches the soft edge.
    return 1 + int(std::ceil(0.5 / std::min(frame.outputPerSourceX, frame.outputPerSourceY)));
}

// Any affine map: each pixel's sample walks along the row; the run whose taps are all inside
// skips the checks. A turned row walks across many source rows, so the runs are blended in
// tiles of a band of rows by a few dozen columns, whose source pixels stay in cache.
void warpRows(
    const Frame& frame, const Mapping& m, PixelBuffer& output, int firstRow, int endRow, const ExposureLookup* exposure)
{
    constexpr int kBandRows = 16;
    constexpr int kTileColumns = 64;
    const int width = output.width();
    const std::int64_t du = toFixed(m.a), dv = toFixed(m.d);
    const RowContext context { frame, edgeReachOf(frame) };
    const WeightTable& w = weights();
    struct Row {
        std::uint32_t* out;
        std::int64_t u0, v0;
        int begin, end;
    };
    Row band[kBandRows];
    for (int bandStart = firstRow; bandStart < endRow; bandStart += kBandRows) {
        const int rows = std::min(kBandRows, endRow - bandStart);
        int first = width, last = 0;
        for (int r = 0; r < rows; ++r) {
            const int j = bandStart + r;
            Row& row = band[r];
            row.out = reinterpret_cast<std::uint32_t*>(output.row(j));
            // Bilinear sampling at u means the taps floor(u) and floor(u) + 1 with weight frac(u).
            row.u0 = toFixed(m.b * j + m.c);
            row.v0 = toFixed(m.e * j + m.f);
            // Beyond the soft edge the row is plain black; inside it only the border needs checks.
            const auto [nearBegin, nearEnd] = intersection(
                interiorRun(row.u0, du, frame.left - context.edgeReach, frame.right + context.edgeReach, width),
                interiorRun(row.v0, dv, frame.top - context.edgeReach, frame.bottom + context.edgeReach, width));
            auto [begin, end] = intersection(interiorRun(row.u0, du, frame.left, frame.right, width),
                interiorRun(row.v0, dv, frame.top, frame.bottom, width));
            row.begin = std::clamp(begin, nearBegin, nearEnd);
            row.end = std::clamp(end, row.begin, nearEnd);
            std::fill(row.out, row.out + nearBegin, kOpaqueBlack);
            for (int i = nearBegin; i < row.begin; ++i)
                row.out[i] = context.checked(row.u0 + du * i, row.v0 + dv * i);
            for (int i = row.end; i < nearEnd; ++i)
                row.out[i] = context.checked(row.u0 + du * i, row.v0 + dv * i);
            std::fill(row.out + nearEnd, row.out + width, kOpaqueBlack);
            applyExposure(row.out + nearBegin, row.begin - nearBegin, exposure);
            applyExposure(row.out + row.end, nearEnd - row.end, exposure);
            if (row.begin < row.end) {
                first = std::min(first, row.begin);
                last = std::max(last, row.end);
            }
        }
        for (int tile = first; tile < last; tile += kTileColumns) {
            for (int r = 0; r < rows; ++r) {
                const Row& row = band[r];
                const int from = std::max(tile, row.begin), to = std::min(tile + kTileColumns, row.end);
                std::int64_t u = row.u0 + du * from, v = row.v0 + dv * from;
                // The next tile's source pixels for this row: a turned walk defeats the
                // hardware prefetcher. A cache line holds several samples, so every eighth column.
                for (int i = std::max(from, tile + kTileColumns); i < std::min(to + kTileColumns, row.end); i += 8) {
                    const std::int64_t au = row.u0 + du * i, av = row.v0 + dv * i;
                    const std::uint8_t* ahead = frame.base + frame.stride * std::size_t(av >> kFractionBits)
                        + std::size_t(au >> kFractionBits) * 4;
                    __builtin_prefetch(ahead);
                    __builtin_prefetch(ahead + frame.stride);
                }
                for (int i = from; i < to; ++i, u += du, v += dv) {
                    const std::uint8_t* top = frame.base + frame.stride * std::size_t(v >> kFractionBits)
                        + std::size_t(u >> kFractionBits) * 4;
                    row.out[i] = blendInterior(top, frame.stride, w, fraction(u), fraction(v));
                }
                // While the pixels are still in cache.
                applyExposure(row.out + from, to - from, exposure);
            }
        }
    }
}

// The columns [begin, end) of a run that may use clamped taps instead of the edge blend: the
// interior run [interiorBegin, interiorEnd) widened by the neighbours the clip covers in full.
template <typename Covered>
std::pair<int, int> widenedRun(int interiorBegin, int interiorEnd, int limit, const Covered& covered)
{
    int begin = interiorBegin, end = interiorEnd;
    while (begin > 0 && covered(begin - 1))
        --begin;
    while (end < limit && covered(end))
        ++end;
    return { begin, end };
}

// No turn: the sample column depends on the output column only and the sample row on the
// output row only, so each source row is filtered horizontally once, kept while output rows
// still sample it (a zoomed picture reuses each one for several rows), and pairs of filtered
// rows are blended per output row. Border pixels the clip covers in full take the same path
// with their taps held to the clip; only a soft edge needs the per-pixel blend.
void scaleRows(
    const Frame& frame, const Mapping& m, PixelBuffer& output, int firstRow, int endRow, const ExposureLookup* exposure)
{
    const int width = output.width();
    const std::int64_t du = toFixed(m.a), u0 = toFixed(m.c);
    const RowContext context { frame, edgeReachOf(frame) };
    const auto [interiorBegin, interiorEnd] = interiorRun(u0, du, frame.left, frame.right, width);
    const bool clampable
        = interiorBegin < interiorEnd && frame.right - frame.left >= 2 && frame.bottom - frame.top >= 2;
    const auto [begin, end] = clampable ? widenedRun(interiorBegin, interiorEnd, width,
                                  [&](int i) { return frame.insideX(u0 + du * i) >= kFullCoverage; })
                                        : std::pair { interiorBegin, interiorEnd };
    const int run = end - begin;
    FilteredRows::Taps taps(std::max(0, run));
    for (int k = 0; k < run; ++k) {
        const std::int64_t u = u0 + du * (begin + k);
        int x = int(u >> kFractionBits), f = fraction(u);
        // A held tap: both taps on the clip's first or last column.
        if (x < frame.left)
            x = frame.left, f = 0;
        else if (x + 1 >= frame.right)
            x = frame.right - 2, f = kWeightOne;
        taps.set(k, x, f);
    }
    // The two most recently filtered source rows, by row number (−1: none yet).
    std::vector<std::int16_t> filtered[2] = { std::vector<std::int16_t>(4 * std::size_t(taps.columns())),
        std::vector<std::int16_t>(4 * std::size_t(taps.columns())) };
    int filteredRow[2] = { -1, -1 };
    auto filteredSourceRow = [&](int y, int keep) -> const std::int16_t* {
        for (int slot = 0; slot < 2; ++slot)
            if (filteredRow[slot] == y)
                return filtered[slot].data();
        const int slot = filteredRow[0] == keep ? 1 : 0;
        FilteredRows::filter(frame.base + frame.stride * std::size_t(y), taps, filtered[slot].data());
        filteredRow[slot] = y;
        return filtered[slot].data();
    };
    for (int j = firstRow; j < endRow; ++j) {
        auto* out = reinterpret_cast<std::uint32_t*>(output.row(j));
        const std::int64_t v = toFixed(m.e * j + m.f);
        const int y = int(v >> kFractionBits);
        const bool rowInside = y >= frame.top && y + 1 < frame.bottom;
        if (run <= 0 || !(rowInside || (clampable && frame.insideY(v) >= kFullCoverage))) {
            for (int i = 0; i < width; ++i)
                out[i] = context.checked(u0 + du * i, v);
        } else {
            for (int i = 0; i < begin; ++i)
                out[i] = context.checked(u0 + du * i, v);
            const int upperRow = std::clamp(y, frame.top, frame.bottom - 1),
                      lowerRow = std::clamp(y + 1, frame.top, frame.bottom - 1);
            const std::int16_t* upper = filteredSourceRow(upperRow, lowerRow);
            const std::int16_t* lower = filteredSourceRow(lowerRow, upperRow);
            FilteredRows::blend(upper, lower, run, fraction(v), out + begin);
            for (int i = end; i < width; ++i)
                out[i] = context.checked(u0 + du * i, v);
        }
        applyExposure(output.row(j), width, exposure);
    }
}

template <typename Body> void forRowStripes(int rows, int threads, const Body& body)
{
    const int stripes
        = threads == 1 ? 1 : std::min(rows, 4 * (threads > 1 ? threads : std::max(1, cv::getNumThreads())));
    if (stripes <= 1) {
        body(0, rows);
        return;
    }
    cv::parallel_for_(
        cv::Range(0, stripes),
        [&](const cv::Range& range) {
            for (int s = range.start; s < range.end; ++s)
                body(rows * s / stripes, rows * (s + 1) / stripes);
        },
        stripes);
}

} // namespace

bool FrameWarper::render(const PixelBuffer& source, PixelBuffer& output, const Job& job)
{
    const QTransform& t = job.sourceToOutput;
    if (!t.isInvertible() || !t.isAffine())
        return false;
    const int sw = source.width(), sh = source.height(), ow = output.width(), oh = output.height();
    std::optional<ExposureLookup> lookup;
    if (job.exposureEV)
        lookup.emplace(*job.exposureEV);
    const ExposureLookup* exposure = lookup ? &*lookup : nullptr;

    // Source pixels kept by the clip (centre rule), as matrix rows counted from the top.
    const int clipLeft = std::max(0, int(std::ceil(job.sourceClip.left() - 0.5)));
    const int clipRight = std::min(sw, int(std::ceil(job.sourceClip.right() - 0.5)));
    const int clipBottomRow = std::min(sh, sh - int(std::ceil(job.sourceClip.top() - 0.5)));
    const int clipTopRow = std::max(0, sh - int(std::ceil(job.sourceClip.bottom() - 0.5)));
    const bool wholeSource = clipLeft == 0 && clipRight == sw && clipTopRow == 0 && clipBottomRow == sh;

    // The whole frame onto an output of its own size, unmoved: a copy.
    if (wholeSource && t.isIdentity() && sw == ow && sh == oh) {
        forRowStripes(oh, job.threads, [&](int first, int end) {
            for (int j = first; j < end; ++j) {
                std::memcpy(output.row(j), source.row(j), std::size_t(ow) * 4);
                applyExposure(output.row(j), ow, exposure);
            }
        });
        return true;
    }

    // Output matrix (i, j) → output image (i + ½, oh − j − ½) → source image → source matrix
    // (x − ½, sh − y − ½).
    const QTransform inverse = t.inverted();
    const QTransform outMatrixToImage(1, 0, 0, -1, 0.5, oh - 0.5);
    const QTransform imageToSourceMatrix(1, 0, 0, -1, -0.5, sh - 0.5);
    const QTransform m = outMatrixToImage * inverse * imageToSourceMatrix;
    const Mapping mapping { m.m11(), m.m21(), m.dx(), m.m12(), m.m22(), m.dy() };
    const Frame frame { source.baseAddress(), source.bytesPerRow(), clipLeft, clipRight, clipTopRow, clipBottomRow,
        std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()) };
    if (frame.left >= frame.right || frame.top >= frame.bottom) {
        forRowStripes(oh, job.threads, [&](int first, int end) {
            for (int j = first; j < end; ++j)
                std::fill_n(reinterpret_cast<std::uint32_t*>(output.row(j)), ow, kOpaqueBlack);
        });
        return true;
    }
    if (mapping.b == 0 && mapping.d == 0)
        forRowStripes(
            oh, job.threads, [&](int first, int end) { scaleRows(frame, mapping, output, first, end, exposure); });
    else
        forRowStripes(
            oh, job.threads, [&](int first, int end) { warpRows(frame, mapping, output, first, end, exposure); });
    return true;
}

} // namespace vistrel
