#pragma once

namespace vistrel {

// Keeps the display awake while a camera or a movie runs. Each call is idempotent: one
// inhibition is held at most. The application controller implements it. GUI thread only.
class DisplaySleepControl {
public:
    virtual ~DisplaySleepControl() = default;

    virtual void disableDisplaySleep() = 0;
    virtual void enableDisplaySleep() = 0;
};

} // namespace vistrel
