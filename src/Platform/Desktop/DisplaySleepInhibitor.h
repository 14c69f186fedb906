#pragma once

#include <QString>

#include <cstdint>

namespace vistrel {

// Keeps the display from blanking while the camera or a movie runs.
class DisplaySleepInhibitor {
public:
    virtual ~DisplaySleepInhibitor() = default;

    // A non-zero cookie for the held inhibition, or 0 when none could be taken.
    virtual std::uint32_t inhibit(const QString& applicationName, const QString& reason) = 0;
    virtual void uninhibit(std::uint32_t cookie) = 0;
};

} // namespace vistrel
