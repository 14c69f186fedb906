#pragma once

#include "Core/Timer.h"

#include <chrono>
#include <vector>

namespace vistrel::test {

// Timers on a clock that moves only when the test says so. Timers fire in the order they fall
// due, each at its own time, so a test can step through several seconds at once.
class ManualTimerFactory final : public TimerFactory {
public:
    ~ManualTimerFactory() override;

    std::unique_ptr<Timer> createTimer() override;
    void advance(std::chrono::milliseconds duration);
    std::chrono::milliseconds now() const { return now_; }

private:
    class ManualTimer;
    friend class ManualTimer;

    std::chrono::milliseconds now_ { 0 };
    std::vector<ManualTimer*> timers_;
};

} // namespace vistrel::test
