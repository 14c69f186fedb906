/*
 * Bilinear scaling of BGRA rows in two passes: `filter` mixes horizontal neighbours into 16-bit
 * lanes, then `blend` mixes two such rows into opaque pixels. Tap positions and weights must be
 * set for each column before `filter` runs, and both rows given to `blend` need the same column
 * count. Each pass tries AVX2, continues with SSSE3 from the column reached, and ends in a plain
 * loop; without SSSE3 the plain loop does it all. The paths give the same numbers, so the switch
 * between them leaves no seam.
 */
#include "Platform/Image/FilteredRows.h"

#if defined(__SSSE3__)
#include <immintrin.h>
#endif

namespace vistrel {

namespace {

// Added back in the blend to undo the 128 taken off each channel: a filtered 0 is stored as −16384
// and a filtered 255 as 16256.
constexpr int kFilteredBias = kWeightOne * kWeightOne;

// Each kernel answers how many columns it did; the caller finishes the rest in plain code.
#if defined(__SSSE3__)
// Two pixels' tap pairs → [left b, right b, left g, right g, …] for each pixel.
inline __m128i interleaveMask()
{
    return _mm_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
}

// Starts at column `k`, so it can continue where a wider kernel stopped. Each load takes 8 bytes,
// the left pixel and its right neighbour, so the neighbour must be readable even at fraction 0.
int filterSsse3(
    const std::uint8_t* source, const int* offsets, const std::uint8_t* weights, int columns, int k, std::int16_t* out)
{
    const __m128i interleave = interleaveMask();
    const __m128i bias = _mm_set1_epi8(char(0x80));
    for (; k + 2 <= columns; k += 2) {
        const __m128i left = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + offsets[k]));
        const __m128i right = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + offsets[k + 1]));
        // Flipping the top bit turns an unsigned byte v into the signed byte v − 128. As a
        // column's two weights add up to 128, a sum stays within ±16384 and the saturating
        // multiply-add never clips.
        const __m128i pixels = _mm_xor_si128(_mm_shuffle_epi8(_mm_unpacklo_epi64(left, right), interleave), bias);
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 8 * k));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * k), _mm_maddubs_epi16(w, pixels));
    }
    return k;
}

__attribute__((target("avx2"))) int filterAvx2(
    const std::uint8_t* source, const int* offsets, const std::uint8_t* weights, int columns, std::int16_t* out)
{
    const __m256i interleave = _mm256_broadcastsi128_si256(interleaveMask());
    const __m256i bias = _mm256_set1_epi8(char(0x80));
    // Uses 128-bit instructions only, so it compiles without the enclosing function's AVX2 target.
    auto pair = [&](int at) {
        const __m128i left = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + offsets[at]));
        const __m128i right = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + offsets[at + 1]));
        return _mm_unpacklo_epi64(left, right);
    };
    int k = 0;
    for (; k + 4 <= columns; k += 4) {
        // The shuffle works within 128-bit halves; with two columns in each half the results are
        // already in order and need no permute.
        const __m256i taps = _mm256_inserti128_si256(_mm256_castsi128_si256(pair(k)), pair(k + 2), 1);
        const __m256i pixels = _mm256_xor_si256(_mm256_shuffle_epi8(taps, interleave), bias);
        const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 8 * k));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * k), _mm256_maddubs_epi16(w, pixels));
    }
    return k;
}

// The product is the high half of an unsigned multiply: with the difference offset by 2^15
// and the weight scaled by 2^9 it is exactly floor((lower − upper)·fy / 128) + 256·fy, and
// rounding the sum then equals rounding the whole 2D weighted sum once.
int blendSsse3(const std::int16_t* upper, const std::int16_t* lower, int columns, int fy, int k, std::uint32_t* out)
{
    // `fy` must be below 128 here: 128 << 9 is 65536, which wraps to 0 in a 16-bit lane.
    const __m128i weight = _mm_set1_epi16(short(fy << 9));
    const __m128i offset = _mm_set1_epi16(short(kFilteredBias - 256 * fy + kWeightOne / 2));
    const __m128i sign = _mm_set1_epi16(short(0x8000));
    const __m128i alpha = _mm_set1_epi32(int(kOpaqueBlack));
    auto blend = [&](int at) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + at));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + at));
        const __m128i product = _mm_mulhi_epu16(_mm_xor_si128(_mm_sub_epi16(b, a), sign), weight);
        // Sums may wrap midway, but the total fits 16 unsigned bits. For values 10 over 20 with fy
        // = 32: −15104 + 8512 + 8256 = 1664, and 1664 >> 7 = 13, which is 12.5 rounded up.
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(a, product), offset), kWeightBits);
    };
    for (; k + 4 <= columns; k += 4)
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(out + k), _mm_or_si128(_mm_packus_epi16(blend(4 * k), blend(4 * k + 8)), alpha));
    return k;
}

struct BlendConstants256 {
    __m256i weight, offset, sign;
};

// (Lambdas do not take on a function's target, so the AVX2 step is a function of its own.)
__attribute__((target("avx2"))) inline __m256i blendLanes(
    const std::int16_t* upper, const std::int16_t* lower, const BlendConstants256& c)
{
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower));
    const __m256i product = _mm256_mulhi_epu16(_mm256_xor_si256(_mm256_sub_epi16(b, a), c.sign), c.weight);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(a, product), c.offset), kWeightBits);
}

__attribute__((target("avx2"))) int blendAvx2(
    const std::int16_t* upper, const std::int16_t* lower, int columns, int fy, std::uint32_t* out)
{
    const BlendConstants256 c { _mm256_set1_epi16(short(fy << 9)),
        _mm256_set1_epi16(short(kFilteredBias - 256 * fy + kWeightOne / 2)), _mm256_set1_epi16(short(0x8000)) };
    const __m256i alpha = _mm256_set1_epi32(int(kOpaqueBlack));
    int k = 0;
    for (; k + 8 <= columns; k += 8) {
        // The pack works within each 128-bit half; the permute puts the pixels back in order.
        const __m256i packed = _mm256_packus_epi16(
            blendLanes(upper + 4 * k, lower + 4 * k, c), blendLanes(upper + 4 * k + 16, lower + 4 * k + 16, c));
        // 0xd8 picks the 64-bit quarters 0, 2, 1, 3, since the pack leaves pixels 0–1, 4–5, 2–3,
        // 6–7.
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(out + k), _mm256_or_si256(_mm256_permute4x64_epi64(packed, 0xd8), alpha));
    }
    return k;
}

// Guards each call of the AVX2 functions, which would fault on a CPU lacking those instructions.
// The static keeps the answer after the first call.
bool hasAvx2()
{
    // Asked on first use rather than at load time, when the CPU probe may not have run yet.
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return has;
}

// With 7 columns and AVX2, columns 0–3 go to AVX2, 4–5 to SSSE3, and 6 is left to the caller.
int filterSimd(
    const std::uint8_t* source, const int* offsets, const std::uint8_t* weights, int columns, std::int16_t* out)
{
    return filterSsse3(
        source, offsets, weights, columns, hasAvx2() ? filterAvx2(source, offsets, weights, columns, out) : 0, out);
}

int blendSimd(const std::int16_t* upper, const std::int16_t* lower, int columns, int fy, std::uint32_t* out)
{
    return blendSsse3(upper, lower, columns, fy, hasAvx2() ? blendAvx2(upper, lower, columns, fy, out) : 0, out);
}
#else
int filterSimd(const std::uint8_t*, const int*, const std::uint8_t*, int, std::int16_t*)
{
    return 0;
}

int blendSimd(const std::int16_t*, const std::int16_t*, int, int, std::uint32_t*)
{
    return 0;
}
#endif

} // namespace

// Weights start at 0, so a column that is never set filters to lanes of 0, which `blend` reads as
// the value 128.
FilteredRows::Taps::Taps(int columns)
    : offsets_(std::size_t(columns))
    , weights_(8 * std::size_t(columns))
{
}

// Nothing is range-checked: `fraction` must be 0…128, and the pixel after `sourcePixel` must exist
// in the row. Pixel 5 with fraction 32 stores byte offset 20 and the weights 96, 32 four times.
void FilteredRows::Taps::set(int column, int sourcePixel, int fraction)
{
    offsets_[std::size_t(column)] = 4 * sourcePixel;
    for (std::size_t c = 0; c < 4; ++c) {
        weights_[8 * std::size_t(column) + 2 * c] = std::uint8_t(kWeightOne - fraction);
        weights_[8 * std::size_t(column) + 2 * c + 1] = std::uint8_t(fraction);
    }
}

void FilteredRows::filter(const std::uint8_t* sourceRow, const Taps& taps, std::int16_t* out)
{
    const int columns = taps.columns();
    for (int k = filterSimd(sourceRow, taps.offsets_.data(), taps.weights_.data(), columns, out); k < columns; ++k) {
        const std::uint8_t* left = sourceRow + taps.offsets_[std::size_t(k)];
        const std::uint8_t* w = &taps.weights_[8 * std::size_t(k)];
        // Left 10 and right 20 with weights 96 and 32 give 96·(−118) + 32·(−108) = −14784, which
        // is 128 · 12.5 − 16384.
        for (int c = 0; c < 4; ++c)
            out[4 * k + c] = std::int16_t(w[2 * c] * (left[c] - 128) + w[2 * c + 1] * (left[4 + c] - 128));
    }
}

void FilteredRows::blend(const std::int16_t* upper, const std::int16_t* lower, int columns, int fy, std::uint32_t* out)
{
    for (int k = blendSimd(upper, lower, columns, fy, out); k < columns; ++k) {
        std::uint32_t pixel = kOpaqueBlack;
        for (int c = 0; c < 3; ++c) {
            const int value
                = (upper[4 * k + c] + kFilteredBias) * (kWeightOne - fy) + (lower[4 * k + c] + kFilteredBias) * fy;
            // Both passes scale by 128, hence the shift by 14 after adding half, 8192. The
            // filtered alpha lane is ignored, as the output is always opaque.
            pixel |= std::uint32_t((value + (1 << (2 * kWeightBits - 1))) >> (2 * kWeightBits)) << (8 * c);
        }
        out[k] = pixel;
    }
}

} // namespace vistrel
