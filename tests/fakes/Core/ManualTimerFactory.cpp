/*
 * Simulates timers on a clock that advance() moves by hand. Each timer registers a raw pointer in
 * the factory's timers_ list when built and removes it when destroyed, while the caller owns the
 * timer itself. advance() looks for the earliest due timer, sets now_ to its due time and fires
 * it, until none is due in the span.
 */
#include "fakes/Core/ManualTimerFactory.h"

#include <algorithm>

namespace vistrel::test {

class ManualTimerFactory::ManualTimer final : public Timer {
public:
    explicit ManualTimer(ManualTimerFactory& factory)
        : factory_(&factory)
    {
        factory_->timers_.push_back(this);
    }
    ~ManualTimer() override
    {
        if (factory_)
            std::erase(factory_->timers_, this);
    }

    void start(std::chrono::milliseconds interval, TimerRepeat repeat) override
    {
        interval_ = interval;
        repeat_ = repeat;
        // Without its factory a timer counts from zero and nothing fires it any more.
        due_ = (factory_ ? factory_->now_ : std::chrono::milliseconds(0)) + interval;
        active_ = true;
    }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }

    // State changes before fire(), so a start() or stop() made during the callback stands.
    void fireDue()
    {
        if (repeat_ == TimerRepeat::Once)
            active_ = false;
        else
            due_ += std::max(interval_, std::chrono::milliseconds(1));
        fire();
    }

    ManualTimerFactory* factory_;
    std::chrono::milliseconds interval_ { 0 };
    std::chrono::milliseconds due_ { 0 };
    TimerRepeat repeat_ = TimerRepeat::Once;
    bool active_ = false;
};

ManualTimerFactory::~ManualTimerFactory()
{
    // Timers may outlive the factory, so their back pointers are cleared.
    for (ManualTimer* timer : timers_)
        timer->factory_ = nullptr;
}

std::unique_ptr<Timer> ManualTimerFactory::createTimer()
{
    return std::make_unique<ManualTimer>(*this);
}

// A 100 ms repeating timer started at 0 fires at 100 and 200 during advance(250), and now_ ends at
// 250.
void ManualTimerFactory::advance(std::chrono::milliseconds duration)
{
    const std::chrono::milliseconds end = now_ + duration;
    for (;;) {
        ManualTimer* next = nullptr;
        // The list is scanned afresh after each firing because callbacks may create, destroy or
        // restart timers. On equal due times the strict comparison keeps the earlier created one.
        for (ManualTimer* timer : timers_) {
            if (timer->active_ && timer->due_ <= end && (!next || timer->due_ < next->due_))
                next = timer;
        }
        if (!next)
            break;
        now_ = next->due_;
        next->fireDue();
    }
    now_ = end;
}

} // namespace vistrel::test
