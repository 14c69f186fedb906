#include "Platform/Image/FrameWarper.h"

#include "Platform/Image/FilterNode.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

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
// All four taps inside the frame: both rows' two pixels in one register each.
inline std::uint32_t blendInterior(const std::uint8_t* top, std::size_t stride, int fx, int fy)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    const __m128i lower = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + stride)), zero);
    const __m128i vertical = _mm_add_epi16(_mm_mullo_epi16(upper, _mm_set1_epi16(short(kWeightOne - fy))), _mm_mullo_epi16(lower, _mm_set1_epi16(short(fy))));
    // [left b g r a, right b g r a] → [left b, right b, left g, right g, ...]
    const __m128i paired = _mm_unpacklo_epi16(vertical, _mm_srli_si128(vertical, 8));
    const __m128i weights = _mm_set1_epi32(int(std::uint32_t(fx) << 16 | std::uint32_t(kWeightOne - fx)));
    __m128i sum = _mm_madd_epi16(paired, weights);
    sum = _mm_srli_epi32(_mm_add_epi32(sum, _mm_set1_epi32(1 << (2 * kWeightBits - 1))), 2 * kWeightBits);
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(sum, zero), zero);
    return std::uint32_t(_mm_cvtsi128_si32(bytes)) | kOpaqueBlack;
}
#else
inline std::uint32_t blendInterior(const std::uint8_t* top, std::size_t stride, int fx, int fy)
{
    std::uint32_t pixel = kOpaqueBlack;
    for (int ch = 0; ch < 3; ++ch) {
        const int leftColumn = top[ch] * (kWeightOne - fy) + top[stride + ch] * fy;
        const int rightColumn = top[4 + ch] * (kWeightOne - fy) + top[stride + 4 + ch] * fy;
        const int value = (leftColumn * (kWeightOne - fx) + rightColumn * fx + (1 << (2 * kWeightBits - 1))) >> (2 * kWeightBits);
        pixel |= std::uint32_t(value) << (8 * ch);
    }
    return pixel;
}
#endif

inline std::int64_t toFixed(double value)
{
    return std::int64_t(std::llround(value * double(1ll << kFractionBits)));
}

void warpRows(const Frame& frame, const Mapping& m, PixelBuffer& output, int firstRow, int endRow, const ExposureTable* exposure)
{
    const int width = output.width();
    const std::int64_t du = toFixed(m.a), dv = toFixed(m.d);
    // Interior: both taps of each axis readable.
    const int interiorRight = frame.right - 1, interiorBottom = frame.bottom - 1;
    // How far outside the clip (in source pixels) a sample still touches the soft edge.
    const int edgeReach = 1 + int(std::ceil(0.5 / std::min(frame.outputPerSourceX, frame.outputPerSourceY)));
    for (int j = firstRow; j < endRow; ++j) {
        auto* out = reinterpret_cast<std::uint32_t*>(output.row(j));
        // Bilinear sampling at u means the taps floor(u) and floor(u) + 1 with weight frac(u).
        std::int64_t u = toFixed(m.b * j + m.c), v = toFixed(m.e * j + m.f);
        for (int i = 0; i < width; ++i, u += du, v += dv) {
            const int x = int(u >> kFractionBits), y = int(v >> kFractionBits);
            const int fx = int((u >> (kFractionBits - kWeightBits)) & (kWeightOne - 1));
            const int fy = int((v >> (kFractionBits - kWeightBits)) & (kWeightOne - 1));
            if (x >= frame.left && x < interiorRight && y >= frame.top && y < interiorBottom)
                out[i] = blendInterior(frame.base + frame.stride * std::size_t(y) + std::size_t(x) * 4, frame.stride, fx, fy);
            else if (x >= frame.left - edgeReach && x < frame.right + edgeReach && y >= frame.top - edgeReach && y < frame.bottom + edgeReach)
                out[i] = blendEdge(frame, u, v);
            else
                out[i] = kOpaqueBlack;
        }
        if (exposure) {
            std::uint8_t* px = output.row(j);
            for (int i = 0; i < width * 4; i += 4) {
                px[i] = exposure->map[px[i]];
                px[i + 1] = exposure->map[px[i + 1]];
                px[i + 2] = exposure->map[px[i + 2]];
            }
        }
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
    forRowStripes(oh, job.threads, [&](int first, int end) { warpRows(frame, mapping, output, first, end, exposure); });
    return true;
}

} // namespace vistrel
