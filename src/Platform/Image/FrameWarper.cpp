#include "Platform/Image/FrameWarper.h"

#include "Platform/Image/FilterNode.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vistrel {

namespace {

// Bilinear weights in 1/128 steps: the vertical blend of two 8-bit values fits a signed
// 16-bit lane, which is what the SIMD multiply-add wants.
constexpr int kWeightBits = 7;
constexpr int kWeightOne = 1 << kWeightBits;
constexpr int kFractionBits = 32;
constexpr std::uint32_t kOpaqueBlack = 0xff000000u;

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
};

// A sample near the clip's border: taps held to the clip, the colour faded by how much of
// the output pixel the clipped picture covers (about one output pixel of soft edge, as a
// turned and then resampled picture has).
inline std::uint32_t blendEdge(const Frame& frame, std::int64_t u, std::int64_t v)
{
    const double su = double(u) / double(1ll << kFractionBits), sv = double(v) / double(1ll << kFractionBits);
    const double insideX = std::min(su - (frame.left - 0.5), (frame.right - 0.5) - su) * frame.outputPerSourceX;
    const double insideY = std::min(sv - (frame.top - 0.5), (frame.bottom - 0.5) - sv) * frame.outputPerSourceY;
    const double coverage = std::clamp(std::min(insideX, insideY) + 0.5, 0.0, 1.0);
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

#if defined(__SSE2__)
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

// One source row pair blended vertically, two pixels at a time, into 16-bit lanes.
void blendRows(const std::uint8_t* top, std::size_t stride, int pixels, int fy, std::uint16_t* out)
{
    const WeightTable& w = weights();
    int x = 0;
    for (; x + 2 <= pixels; x += 2)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), blendVertical(top + 4 * x, stride, w, fy));
    for (; x < pixels; ++x)
        for (int c = 0; c < 4; ++c)
            out[4 * x + c] = std::uint16_t(top[4 * x + c] * (kWeightOne - fy) + top[stride + 4 * x + c] * fy);
}

inline std::uint32_t blendColumns(const std::uint16_t* vertical, const WeightTable& w, int fx)
{
    return blendHorizontal(_mm_loadu_si128(reinterpret_cast<const __m128i*>(vertical)), w.pair[fx]);
}
// Two output pixels of one blended row pair at once.
inline void blendColumnPair(const std::uint16_t* a, int fa, const std::uint16_t* b, int fb, const WeightTable& w, std::uint32_t* out)
{
    const __m128i round = _mm_set1_epi32(1 << (2 * kWeightBits - 1));
    const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    __m128i sa = _mm_madd_epi16(_mm_unpacklo_epi16(va, _mm_srli_si128(va, 8)), w.pair[fa]);
    __m128i sb = _mm_madd_epi16(_mm_unpacklo_epi16(vb, _mm_srli_si128(vb, 8)), w.pair[fb]);
    sa = _mm_srli_epi32(_mm_add_epi32(sa, round), 2 * kWeightBits);
    sb = _mm_srli_epi32(_mm_add_epi32(sb, round), 2 * kWeightBits);
    const __m128i bytes = _mm_or_si128(_mm_packus_epi16(_mm_packs_epi32(sa, sb), _mm_setzero_si128()), _mm_set1_epi32(int(kOpaqueBlack)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
}
#else
struct WeightTable {
};

const WeightTable& weights()
{
    static const WeightTable table;
    return table;
}

inline std::uint32_t blendColumns(const std::uint16_t* vertical, const WeightTable&, int fx)
{
    std::uint32_t pixel = kOpaqueBlack;
    for (int ch = 0; ch < 3; ++ch) {
        const int value = (vertical[ch] * (kWeightOne - fx) + vertical[4 + ch] * fx + (1 << (2 * kWeightBits - 1))) >> (2 * kWeightBits);
        pixel |= std::uint32_t(value) << (8 * ch);
    }
    return pixel;
}

inline void blendColumnPair(const std::uint16_t* a, int fa, const std::uint16_t* b, int fb, const WeightTable& w, std::uint32_t* out)
{
    out[0] = blendColumns(a, w, fa);
    out[1] = blendColumns(b, w, fb);
}

void blendRows(const std::uint8_t* top, std::size_t stride, int pixels, int fy, std::uint16_t* out)
{
    for (int i = 0; i < 4 * pixels; ++i)
        out[i] = std::uint16_t(top[i] * (kWeightOne - fy) + top[stride + i] * fy);
}

inline std::uint32_t blendInterior(const std::uint8_t* top, std::size_t stride, const WeightTable&, int fx, int fy)
{
    std::uint16_t vertical[8];
    blendRows(top, stride, 2, fy, vertical);
    return blendColumns(vertical, weights(), fx);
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

void applyExposure(std::uint8_t* px, int width, const ExposureTable* exposure)
{
    if (!exposure)
        return;
    for (int i = 0; i < width * 4; i += 4) {
        px[i] = exposure->map[px[i]];
        px[i + 1] = exposure->map[px[i + 1]];
        px[i + 2] = exposure->map[px[i + 2]];
    }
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
            return blendInterior(frame.base + frame.stride * std::size_t(y) + std::size_t(x) * 4, frame.stride, weights(), fraction(u), fraction(v));
        if (x >= frame.left - edgeReach && x < frame.right + edgeReach && y >= frame.top - edgeReach && y < frame.bottom + edgeReach)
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
void warpRows(const Frame& frame, const Mapping& m, PixelBuffer& output, int firstRow, int endRow, const ExposureTable* exposure)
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
            const auto [nearBegin, nearEnd] = intersection(interiorRun(row.u0, du, frame.left - context.edgeReach, frame.right + context.edgeReach, width),
                interiorRun(row.v0, dv, frame.top - context.edgeReach, frame.bottom + context.edgeReach, width));
            auto [begin, end] = intersection(interiorRun(row.u0, du, frame.left, frame.right, width), interiorRun(row.v0, dv, frame.top, frame.bottom, width));
            row.begin = std::clamp(begin, nearBegin, nearEnd);
            row.end = std::clamp(end, row.begin, nearEnd);
            std::fill(row.out, row.out + nearBegin, kOpaqueBlack);
            for (int i = nearBegin; i < row.begin; ++i)
                row.out[i] = context.checked(row.u0 + du * i, row.v0 + dv * i);
            for (int i = row.end; i < nearEnd; ++i)
                row.out[i] = context.checked(row.u0 + du * i, row.v0 + dv * i);
            std::fill(row.out + nearEnd, row.out + width, kOpaqueBlack);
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
                for (int i = from; i < to; ++i, u += du, v += dv) {
                    const std::uint8_t* top = frame.base + frame.stride * std::size_t(v >> kFractionBits) + std::size_t(u >> kFractionBits) * 4;
                    row.out[i] = blendInterior(top, frame.stride, w, fraction(u), fraction(v));
                }
            }
        }
        for (int r = 0; r < rows; ++r)
            applyExposure(reinterpret_cast<std::uint8_t*>(band[r].out), width, exposure);
    }
}

// No turn: the sample column depends on the output column only and the sample row on the
// output row only, so each output row blends its two source rows once and then picks columns.
void scaleRows(const Frame& frame, const Mapping& m, PixelBuffer& output, int firstRow, int endRow, const ExposureTable* exposure)
{
    const int width = output.width();
    const std::int64_t du = toFixed(m.a), u0 = toFixed(m.c);
    const RowContext context { frame, edgeReachOf(frame) };
    const auto [begin, end] = interiorRun(u0, du, frame.left, frame.right, width);
    // Per interior column: where its left tap lies in the blended row, and its fraction.
    std::vector<int> offsets(std::size_t(std::max(0, end - begin)));
    std::vector<int> fractions(offsets.size());
    int lowest = frame.right, highest = frame.left;
    for (int i = begin; i < end; ++i) {
        const int x = int((u0 + du * i) >> kFractionBits);
        lowest = std::min(lowest, x);
        highest = std::max(highest, x + 1);
    }
    for (int i = begin; i < end; ++i) {
        const std::int64_t u = u0 + du * i;
        offsets[std::size_t(i - begin)] = 4 * (int(u >> kFractionBits) - lowest);
        fractions[std::size_t(i - begin)] = fraction(u);
    }
    std::vector<std::uint16_t> blended(std::size_t(std::max(0, highest - lowest + 2)) * 4);
    const WeightTable& w = weights();
    const int run = end - begin;
    for (int j = firstRow; j < endRow; ++j) {
        auto* out = reinterpret_cast<std::uint32_t*>(output.row(j));
        const std::int64_t v = toFixed(m.e * j + m.f);
        const int y = int(v >> kFractionBits);
        const bool rowInside = y >= frame.top && y + 1 < frame.bottom;
        if (!rowInside || run <= 0) {
            for (int i = 0; i < width; ++i)
                out[i] = context.checked(u0 + du * i, v);
        } else {
            for (int i = 0; i < begin; ++i)
                out[i] = context.checked(u0 + du * i, v);
            blendRows(frame.base + frame.stride * std::size_t(y) + std::size_t(lowest) * 4, frame.stride, highest - lowest + 1, fraction(v), blended.data());
            const std::uint16_t* row = blended.data();
            std::uint32_t* interior = out + begin;
            int k = 0;
            for (; k + 2 <= run; k += 2)
                blendColumnPair(row + offsets[std::size_t(k)], fractions[std::size_t(k)], row + offsets[std::size_t(k + 1)], fractions[std::size_t(k + 1)], w, interior + k);
            for (; k < run; ++k)
                interior[k] = blendColumns(row + offsets[std::size_t(k)], w, fractions[std::size_t(k)]);
            for (int i = end; i < width; ++i)
                out[i] = context.checked(u0 + du * i, v);
        }
        applyExposure(output.row(j), width, exposure);
    }
}

void applyTable(PixelBuffer& output, int firstRow, int endRow, const ExposureTable& exposure)
{
    for (int j = firstRow; j < endRow; ++j) {
        std::uint8_t* px = output.row(j);
        for (int i = 0; i < output.width() * 4; i += 4) {
            px[i] = exposure.map[px[i]];
            px[i + 1] = exposure.map[px[i + 1]];
            px[i + 2] = exposure.map[px[i + 2]];
            px[i + 3] = 255;
        }
    }
}

template <typename Body>
void forRowStripes(int rows, int threads, const Body& body)
{
    const int stripes = threads == 1 ? 1 : std::min(rows, 4 * (threads > 1 ? threads : std::max(1, cv::getNumThreads())));
    if (stripes <= 1) {
        body(0, rows);
        return;
    }
    cv::parallel_for_(
        cv::Range(0, stripes), [&](const cv::Range& range) {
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
    std::optional<ExposureTable> table;
    if (job.exposureEV)
        table.emplace(*job.exposureEV);
    const ExposureTable* exposure = table ? &*table : nullptr;

    // Source pixels kept by the clip (centre rule), as matrix rows counted from the top.
    const int clipLeft = std::max(0, int(std::ceil(job.sourceClip.left() - 0.5)));
    const int clipRight = std::min(sw, int(std::ceil(job.sourceClip.right() - 0.5)));
    const int clipBottomRow = std::min(sh, sh - int(std::ceil(job.sourceClip.top() - 0.5)));
    const int clipTopRow = std::max(0, sh - int(std::ceil(job.sourceClip.bottom() - 0.5)));
    const bool wholeSource = clipLeft == 0 && clipRight == sw && clipTopRow == 0 && clipBottomRow == sh;

    // The whole frame onto an output of its own size, unmoved: a copy.
    if (wholeSource && t.isIdentity() && sw == ow && sh == oh) {
        forRowStripes(oh, job.threads, [&](int first, int end) {
            for (int j = first; j < end; ++j)
                std::memcpy(output.row(j), source.row(j), std::size_t(ow) * 4);
            if (exposure)
                applyTable(output, first, end, *exposure);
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
        forRowStripes(oh, job.threads, [&](int first, int end) { scaleRows(frame, mapping, output, first, end, exposure); });
    else
        forRowStripes(oh, job.threads, [&](int first, int end) { warpRows(frame, mapping, output, first, end, exposure); });
    return true;
}

} // namespace vistrel
