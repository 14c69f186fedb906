/*
 * Checks a timer whose countdown starts afresh with each trigger and which then fires once. Time
 * passes only while the tests run the event loop, so they process events for set spans and then
 * look at what the receiver recorded. The remaining tests cover a target that dies first, a timer
 * that dies first, and the default period.
 */
#include "Widgets/RetriggerableTimer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

class Receiver : public QObject {
public:
    void timerFired(QObject* sender)
    {
        ++fired;
        lastSender = sender;
        // The test must have started the clock before the timer can fire, as this time is compared
        // with the last trigger's.
        firedAt_ms = clock.elapsed();
    }

    int fired = 0;
    QObject* lastSender = nullptr;
    qint64 firedAt_ms = -1;
    QElapsedTimer clock;
};

void processEventsFor(int duration_ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < duration_ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The timing tests use generous margins and check order, not speed: a loaded machine may run late
// but a Qt precise timer never fires early.
TEST(RetriggerableTimer, ABurstOfTriggersFiresOnceAPeriodAfterTheLast)
{
    Receiver receiver;
    receiver.clock.start();
    auto timer = RetriggerableTimer::retriggerableTimerWithPeriodTargetSelector(1.0, &receiver, &Receiver::timerFired);
    EXPECT_FALSE(timer->isPending());

    qint64 lastTrigger_ms = 0;
    qint64 longestGap_ms = 0;
    // Seven triggers 0.3 s apart last about 2.1 s, twice the period, so a timer that ignored
    // retriggering would have fired by now.
    for (int i = 0; i < 7; ++i) {
        const qint64 now_ms = receiver.clock.elapsed();
        if (i > 0)
            longestGap_ms = std::max(longestGap_ms, now_ms - lastTrigger_ms);
        lastTrigger_ms = now_ms;
        timer->retrigger();
        processEventsFor(300);
    }
    // On a loaded machine a gap may come close to the full second, and firing would then be
    // correct; the check is made only when the gaps stayed short.
    if (longestGap_ms < 900) {
        EXPECT_EQ(receiver.fired, 0) << "fired while retriggered every 0.3 s";
    }

    QElapsedTimer wait;
    wait.start();
    while (receiver.fired == 0 && wait.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_EQ(receiver.fired, 1);
    EXPECT_GE(receiver.firedAt_ms - lastTrigger_ms, 1000);
    EXPECT_EQ(receiver.lastSender, timer.get());
    EXPECT_FALSE(timer->isPending());

    processEventsFor(1500);
    EXPECT_EQ(receiver.fired, 1) << "a countdown fires once";
}

TEST(RetriggerableTimer, AGoneTargetReceivesNothing)
{
    auto receiver = std::make_unique<Receiver>();
    bool called = false;
    RetriggerableTimer timer(0.05);
    timer.setTarget(receiver.get());
    timer.setAction([&called](QObject*, RetriggerableTimer*) { called = true; });
    timer.retrigger();
    // The target goes while the countdown is running. The action captures only the flag, so a
    // wrong call would be seen without touching the destroyed object.
    receiver.reset();
    processEventsFor(300);
    EXPECT_FALSE(called);
    EXPECT_FALSE(timer.isPending());
}

TEST(RetriggerableTimer, DestructionCancelsThePendingCountdown)
{
    Receiver receiver;
    {
        auto timer
            = RetriggerableTimer::retriggerableTimerWithPeriodTargetSelector(0.05, &receiver, &Receiver::timerFired);
        timer->retrigger();
    }
    // Leaving the block destroyed the timer; the receiver still lives, so a countdown that
    // survived would show up in its count.
    processEventsFor(300);
    EXPECT_EQ(receiver.fired, 0);
}

TEST(RetriggerableTimer, PlainConstructionWaitsOneSecond)
{
    EXPECT_EQ(RetriggerableTimer().period(), 1.0);
}

} // namespace
} // namespace vistrel
