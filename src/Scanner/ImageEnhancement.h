#pragma once

#include "Platform/Image/FilterImage.h"

namespace vistrel {

// The six parameters of page enhancement and the chain that applies them: colour controls,
// then the unsharp mask, then inversion, each skipped when it would change nothing. Any thread.
struct ImageEnhancement {
    double brightness = 0; // percent; 0 = unchanged
    double contrast = 0; // change in percent; 0 = unchanged
    double saturation = 0; // change in percent; −100 = grey
    double sharpRadius = 0; // pixels; 0 = no sharpening
    double sharpIntensity = 0; // 0 = no sharpening
    bool inverse = false;

    static constexpr int kPresetCount = 5;
    static constexpr int kCustomPreset = 5;
    // Row 0…4 of the preset table; the unchanged set for any other number.
    static ImageEnhancement preset(int number);
    static bool isPreset(qint64 number) { return number >= 0 && number < kPresetCount; }

    bool appliesColorControls() const { return brightness != 0 || contrast != 0 || saturation != 0; }
    bool appliesSharpening() const { return sharpRadius > 0 && sharpIntensity > 0; }

    // The picture enhanced. `scale` is the size of the picture against the full-size page (a
    // preview at a quarter of the page's width passes 0.25): the sharpening radius shrinks with
    // it, so that a preview shows the full page's result at its own size.
    FilterImage apply(const FilterImage& picture, double scale = 1.0) const;

    bool operator==(const ImageEnhancement&) const = default;
};

} // namespace vistrel
