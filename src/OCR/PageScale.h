#pragma once

#include <leptonica/allheaders.h>

namespace vistrel {

// How a page is enlarged before recognition. The engine reads text best when its letters are
// a couple of dozen pixels tall; enlarging text that is already that tall only costs time and
// memory (a camera page at 300/72 would be some 200 megapixels), and blurs photographed pages.
enum class PageScalePolicy {
    // Enlarge only pages whose text is small, to about the engine's favourite height.
    ByTextHeight,
    // Hand the page over as it is.
    Native,
    // Every page enlarged by kMaxFactor, as if a 72 dpi page were rendered at 300 dpi: the
    // reference the text-height rule is measured against.
    Fixed,
};

class PageScale {
public:
    // Never more than a 72 dpi page rendered at 300 dpi.
    static constexpr double kMaxFactor = 300.0 / 72.0;
    // Letters at least this tall (the median height of letter-like dark blobs, which lies
    // between the x-height and the capital height) are read well as they are.
    static constexpr double kSmallTextHeight_px = 16.0;
    // Small text is enlarged to this height.
    static constexpr double kTargetTextHeight_px = 30.0;
    // An enlarged page stays below this many pixels.
    static constexpr double kMaxScaledPixels = 60e6;

    // The median height of the page's letter-like dark blobs in pixels, or 0 when the page
    // shows too few of them to tell (blank, all dark, a photograph).
    static double estimatedTextHeight(PIX* page);

    // The factor for text of that height on a page of that size: 1 for text that is tall
    // enough or unknown, never below 1, never above kMaxFactor.
    static double factorForTextHeight(double textHeight_px, int width_px, int height_px);

    static double factorFor(PageScalePolicy policy, PIX* page);
};

} // namespace vistrel
