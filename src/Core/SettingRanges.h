#pragma once

#include <QString>

#include <optional>

namespace vistrel {

// The values a numeric setting may take. A stored value outside them (a settings file edited
// by hand, or written by a broken version) is clamped when read; one that is not a finite
// number reads as the registered default.
struct SettingRange {
    double minimum;
    double maximum;
};

// Nothing for a key that is not a number or has no bounds.
std::optional<SettingRange> settingRange(const QString& key);

} // namespace vistrel
