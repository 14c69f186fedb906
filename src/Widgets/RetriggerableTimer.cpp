#include "Widgets/RetriggerableTimer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vistrel {

RetriggerableTimer::RetriggerableTimer(double period_s, QObject* parent)
    : QObject(parent)
    , period_s_(period_s)
{
    timer_.setSingleShot(true);
    // Coarse timers may fire up to 5 % early; the period is a promise of quiet.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &RetriggerableTimer::fire);
}

void RetriggerableTimer::retrigger()
{
    const auto period = std::chrono::milliseconds(std::llround(std::max(period_s_, 0.0) * 1000));
    timer_.start(period);
}

void RetriggerableTimer::fire()
{
    timer_.stop();
    if (target_ && action_)
        action_(target_, this);
}

} // namespace vistrel
