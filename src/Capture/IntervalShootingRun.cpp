/*
 * Counts ticks towards an interval, calls back for a shot when one has filled, and stops itself
 * once the wanted number is taken. Hours, minutes and seconds feed one interval in seconds; a
 * change to that or to the number of shots zeroes the counters but leaves a run going. Progress
 * and both texts are worked out from the same counters on request, so they need no updating of
 * their own.
 */
#include "Capture/IntervalShootingRun.h"
#include "Platform/Foundation/LogCategories.h"

#include <QtGlobal>

#include <cmath>

namespace vistrel {

IntervalShootingRun::IntervalShootingRun(std::function<void()> takeShot)
    : takeShot_(std::move(takeShot))
{
}

void IntervalShootingRun::setIntervalHours(int hours)
{
    if (hours == intervalHours_)
        return;
    intervalHours_ = hours;
    updateIntervalTime();
}

void IntervalShootingRun::setIntervalMinutes(int minutes)
{
    if (minutes == intervalMinutes_)
        return;
    intervalMinutes_ = minutes;
    updateIntervalTime();
}

void IntervalShootingRun::setIntervalSeconds(int seconds)
{
    if (seconds == intervalSeconds_)
        return;
    intervalSeconds_ = seconds;
    updateIntervalTime();
}

void IntervalShootingRun::updateIntervalTime()
{
    setIntervalTime(intervalHours_ * 3600.0 + intervalMinutes_ * 60.0 + intervalSeconds_);
}

void IntervalShootingRun::setIntervalTime(double seconds)
{
    if (seconds == intervalTime_)
        return;
    intervalTime_ = seconds;
    restartCounting();
}

void IntervalShootingRun::setTotalCount(int count)
{
    if (count == totalCount_)
        return;
    totalCount_ = count;
    restartCounting();
}

void IntervalShootingRun::restartCounting()
{
    shootCount_ = 0;
    accumlation_ = 0;
    totalTime_ = intervalTime_ * totalCount_;
}

bool IntervalShootingRun::canRun() const
{
    return intervalTime_ >= 2 && totalCount_ > 0;
}

void IntervalShootingRun::setRunning(bool running)
{
    if (running && !running_) {
        if (!canRun())
            return;
        // A run stopped at 3 of 10 skips this and keeps its part-filled interval too.
        if (shootCount_ == totalCount_) {
            shootCount_ = 0;
            accumlation_ = 0;
        }
        running_ = true;
    } else if (!running && running_) {
        running_ = false;
    }
}

void IntervalShootingRun::timerFireMethod()
{
    if (!running_)
        return;
    accumlation_ += kTickSeconds;
    if (accumlation_ >= intervalTime_) {
        // Subtracting carries over what exceeds the interval, as a value from setAccumlation()
        // may. At 6 s the twelfth tick reaches 6.0 and leaves 0.
        accumlation_ -= intervalTime_;
        triggerSnapShot();
    }
}

void IntervalShootingRun::triggerSnapShot()
{
    if (shootCount_ < totalCount_) {
        // Counted before the callback, so a callback that reads the progress finds this shot
        // included.
        ++shootCount_;
        if (takeShot_)
            takeShot_();
    }
    if (shootCount_ >= totalCount_)
        setRunning(false);
    qCInfo(lcCapture, "triggerSnapShot");
}

double IntervalShootingRun::progress() const
{
    if (totalCount_ <= 0 || intervalTime_ <= 0)
        return 0;
    return (accumlation_ / intervalTime_ + shootCount_) / totalCount_;
}

QString IntervalShootingRun::textProgress() const
{
    return QString::asprintf("%ld / %ld", static_cast<long>(shootCount_), static_cast<long>(totalCount_));
}

QString IntervalShootingRun::textRemainTime() const
{
    const double left = totalTime_ * (1 - progress());
    const long s = std::lround(std::fabs(left));
    // Whole hours are taken out of the minutes: 3725 s gives 1, 62 - 60 = 2 and 5, so "01:02:05".
    const QString text = QString::asprintf("%02ld:%02ld:%02ld", s / 3600, s / 60 - (s / 3600) * 60, s % 60);
    return left > 0 ? "-" + text : text;
}

IntervalShootingRun::Duration IntervalShootingRun::totalTimeParts() const
{
    const long t = static_cast<long>(totalTime_);
    const int hours = static_cast<int>(t / 3600);
    return { hours, static_cast<int>(t / 60 - hours * 60), static_cast<int>(t % 60) };
}

} // namespace vistrel
