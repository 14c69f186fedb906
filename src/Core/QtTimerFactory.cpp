/*
 * Backs the Timer interface with a QTimer, whose timeout signal runs fire() and so calls whatever
 * callback is set at that moment, which means setCallback() may come before or after start().
 */
#include "Core/Timer.h"

#include <QTimer>

namespace vistrel {

namespace {

class QtTimer final : public Timer {
public:
    QtTimer()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        // timer_ is a member, so the connection ends with this object and the captured pointer
        // cannot outlive it.
        QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
    }

    void start(std::chrono::milliseconds interval, TimerRepeat repeat) override
    {
        timer_.setSingleShot(repeat == TimerRepeat::Once);
        timer_.start(interval);
    }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

class QtTimerFactory final : public TimerFactory {
public:
    std::unique_ptr<Timer> createTimer() override { return std::make_unique<QtTimer>(); }
};

} // namespace

TimerFactory& qtTimerFactory()
{
    static QtTimerFactory factory;
    return factory;
}

} // namespace vistrel
