#pragma once

#include <cstdint>
#include <vector>

namespace vistrel {

// The bilinear fixed point the frame warper works in: weights in 1/128 steps, so that a
// weighted pair of 8-bit values fits a 16-bit lane.
constexpr int kWeightBits = 7;
constexpr int kWeightOne = 1 << kWeightBits;
constexpr std::uint32_t kOpaqueBlack = 0xff000000u;

// The kernels of a frame that is scaled but not turned: each source row is filtered
// horizontally once into 16-bit lanes (128 × the value less 128 × 128, a bias that lets byte
// multiply-adds take pixels as signed bytes and weights up to 128 as unsigned ones, and keeps
// the sums exact), and pairs of filtered rows are blended into output rows. The result equals
// rounding the whole 2D weighted sum once. Any thread.
class FilteredRows {
public:
    // Per output column: where its left tap lies in the source row, and its fraction
    // f (0…128) toward the right tap.
    class Taps {
    public:
        explicit Taps(int columns);
        int columns() const { return int(offsets_.size()); }
        void set(int column, int sourcePixel, int fraction);

    private:
        friend class FilteredRows;
        std::vector<int> offsets_;
        // (128 − f, f) for each of the four channels, in the order the multiply-add wants.
        std::vector<std::uint8_t> weights_;
    };

    // One source row of BGRA pixels → 4 lanes per column of `taps`.
    static void filter(const std::uint8_t* sourceRow, const Taps& taps, std::int16_t* out);
    // Two filtered rows, the lower one weighted fy / 128 → opaque BGRA pixels.
    static void blend(const std::int16_t* upper, const std::int16_t* lower, int columns, int fy, std::uint32_t* out);
};

} // namespace vistrel
