#include "Core/SettingRanges.h"

#include <iterator>

namespace vistrel {

namespace {

struct RangeRow {
    const char* key;
    SettingRange range;
};

// Toolbars fainter than 0.1 cannot be found again; stroke widths beyond the style toolbar's
// largest cannot be chosen there. An index beyond the language table is left to the language
// switch, which treats it as no choice, and a preset beyond the enhancement table to its panel,
// which keeps the custom values for it.
constexpr RangeRow kRanges[] = {
    { "strokeWidth", { 0, 64 } },
    { "videoQuality", { 0, 2 } },
    { "videoFlicker", { 0, 1 } },
    { "appToolbarAlpha", { 0.1, 1 } },
    { nullptr, { 0, 0 } },
};

} // namespace

std::optional<SettingRange> settingRange(const QString& key)
{
    for (const RangeRow* row = std::begin(kRanges); row->key; ++row) {
        if (key == QLatin1String(row->key))
            return row->range;
    }
    return std::nullopt;
}

} // namespace vistrel
