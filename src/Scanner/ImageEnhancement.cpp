/*
 * Holds the fixed presets and turns a parameter set into a chain of filter steps on a picture.
 */
#include "Scanner/ImageEnhancement.h"

#include <iterator>

namespace vistrel {

namespace {

// brightness, contrast, saturation, sharpRadius, sharpIntensity, inverse; the last row ends the
// table.
constexpr ImageEnhancement kPresets[] = {
    { 0, 0, 0, 0, 0, false },
    { 0, 5, 5, 0.5, 0.5, false },
    { 0, 12.5, 0, 1.0, 1.0, false },
    { 0, 12.5, -100, 1.0, 1.0, false },
    { 0, 12.5, -100, 1.0, 1.0, true },
    {},
};
// One row per preset plus the closing row, so a preset added without raising kPresetCount fails to
// compile.
static_assert(std::size(kPresets) == ImageEnhancement::kPresetCount + 1);

} // namespace

ImageEnhancement ImageEnhancement::preset(int number)
{
    return isPreset(number) ? kPresets[number] : ImageEnhancement {};
}

FilterImage ImageEnhancement::apply(const FilterImage& picture, double scale) const
{
    FilterImage page = picture;
    if (appliesColorControls()) {
        // Percent become filter arguments: a contrast of 12.5 gives 1.125, a saturation of −100
        // gives 0.
        page = page.applyingColorControls(brightness / 100, contrast / 100 + 1, saturation / 100 + 1);
    }
    if (appliesSharpening() && scale > 0) {
        page = page.applyingUnsharpMask(sharpRadius * scale, sharpIntensity);
    }
    if (inverse) {
        page = page.applyingColorInvert();
    }
    return page;
}

} // namespace vistrel
