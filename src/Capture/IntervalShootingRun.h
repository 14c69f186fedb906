#pragma once

#include <QString>

#include <functional>

namespace vistrel {

// The counting behind the interval-shooting window: the interval and number of shots, the time
// accumulated towards the next shot, the shots taken, and the texts the window shows. The clock
// counts ticks, not wall time: every tick adds exactly half a second. GUI thread only.
class IntervalShootingRun {
public:
    static constexpr double kTickSeconds = 0.5;

    // Called for every shot.
    explicit IntervalShootingRun(std::function<void()> takeShot);

    int intervalHours() const { return intervalHours_; }
    int intervalMinutes() const { return intervalMinutes_; }
    int intervalSeconds() const { return intervalSeconds_; }
    int totalCount() const { return totalCount_; }
    double intervalTime() const { return intervalTime_; }
    double totalTime() const { return totalTime_; }
    double accumlation() const { return accumlation_; }
    int shootCount() const { return shootCount_; }
    bool running() const { return running_; }

    // A changed interval or count resets the counters.
    void setIntervalHours(int hours);
    void setIntervalMinutes(int minutes);
    void setIntervalSeconds(int seconds);
    void setTotalCount(int count);
    void setShootCount(int count) { shootCount_ = count; }
    void setAccumlation(double seconds) { accumlation_ = seconds; }

    // Starting needs an interval of at least 2 s and a count above 0; a finished run starts
    // again from zero, a stopped one goes on from its counters.
    void setRunning(bool running);
    bool canRun() const;

    // One tick: while running, accumulates and shoots when an interval is full.
    void timerFireMethod();
    void triggerSnapShot();

    // Fraction of the run done, 0…1.
    double progress() const;
    // "3 / 10".
    QString textProgress() const;
    // The time left as a negative duration, "-00:00:57"; "00:00:00" once nothing is left.
    QString textRemainTime() const;
    // Hours, minutes and seconds of the total time, for the "%d hours %d minutes %d seconds" text.
    struct Duration {
        int hours;
        int minutes;
        int seconds;
    };
    Duration totalTimeParts() const;

private:
    void updateIntervalTime();
    void setIntervalTime(double seconds);
    void restartCounting();

    std::function<void()> takeShot_;
    int intervalHours_ = 0;
    int intervalMinutes_ = 0;
    int intervalSeconds_ = 6;
    int totalCount_ = 10;
    double intervalTime_ = 6;
    double totalTime_ = 60;
    double accumlation_ = 0;
    int shootCount_ = 0;
    bool running_ = false;
};

} // namespace vistrel
