#include "OCR/PageScale.h"

#include "OCR/PixOwner.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vistrel {

namespace {
// Fewer blobs than this are no text to measure.
constexpr int kMinLetters = 12;
// Specks below this height are noise, not letters.
constexpr int kMinLetterHeight_px = 3;

PixOwner binarized(PIX* page)
{
    PixOwner grey(pixGetDepth(page) == 32 ? pixConvertRGBToLuminance(page) : pixConvertTo8(page, 0));
    if (!grey)
        return nullptr;
    // Tiles follow the uneven light of a photographed page; the smoothing keeps the tile
    // thresholds from jumping.
    PIX* binary = nullptr;
    if (pixOtsuAdaptiveThreshold(grey.get(), 300, 300, 2, 2, 0.1f, nullptr, &binary) != 0)
        return nullptr;
    return PixOwner(binary);
}
} // namespace

double PageScale::estimatedTextHeight(PIX* page)
{
    if (!page || pixGetWidth(page) < kMinLetterHeight_px || pixGetHeight(page) < kMinLetterHeight_px)
        return 0;
    const PixOwner binary = binarized(page);
    if (!binary)
        return 0;
    const BoxaOwner boxes(pixConnCompBB(binary.get(), 8));
    if (!boxes)
        return 0;
    const int maxHeight = pixGetHeight(page) / 8;
    std::vector<int> heights;
    const int count = boxaGetCount(boxes.get());
    heights.reserve(count);
    for (int i = 0; i < count; ++i) {
        l_int32 x, y, w, h;
        if (boxaGetBoxGeometry(boxes.get(), i, &x, &y, &w, &h) != 0)
            continue;
        // Letters are about as wide as tall, at most a ligature or two wide.
        if (h >= kMinLetterHeight_px && h <= maxHeight && w <= 3 * h && 4 * w >= h / 2)
            heights.push_back(h);
    }
    if (static_cast<int>(heights.size()) < kMinLetters)
        return 0;
    const auto middle = heights.begin() + heights.size() / 2;
    std::nth_element(heights.begin(), middle, heights.end());
    return *middle;
}

double PageScale::factorForTextHeight(double textHeight_px, int width_px, int height_px)
{
    if (textHeight_px <= 0 || textHeight_px >= kSmallTextHeight_px || width_px <= 0 || height_px <= 0)
        return 1.0;
    const double pixels = double(width_px) * double(height_px);
    const double factor
        = std::min({ kTargetTextHeight_px / textHeight_px, kMaxFactor, std::sqrt(kMaxScaledPixels / pixels) });
    return std::max(factor, 1.0);
}

double PageScale::factorFor(PageScalePolicy policy, PIX* page)
{
    if (!page)
        return 1.0;
    switch (policy) {
    case PageScalePolicy::Native:
        return 1.0;
    case PageScalePolicy::Fixed:
        return kMaxFactor;
    case PageScalePolicy::ByTextHeight:
        break;
    }
    return factorForTextHeight(estimatedTextHeight(page), pixGetWidth(page), pixGetHeight(page));
}

} // namespace vistrel
