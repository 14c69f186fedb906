#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace vistrel {

enum class TimerRepeat { Once, Repeating };

// A main-thread timer. The application uses Qt timers; tests drive a manual clock instead, so
// that no test waits for real time.
class Timer {
public:
    virtual ~Timer() = default;

    // (Re)starts the timer; a running one is restarted from now.
    virtual void start(std::chrono::milliseconds interval, TimerRepeat repeat) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }

protected:
    void fire()
    {
        if (callback_)
            callback_();
    }

private:
    std::function<void()> callback_;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> createTimer() = 0;
};

// Timers over QTimer on the GUI thread.
TimerFactory& qtTimerFactory();

} // namespace vistrel
