#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

namespace vistrel {

// A one-shot countdown that every retrigger() starts again from the full period, so a burst of
// triggers ends in one action `period` after the last of them. The action goes to the target
// with the timer as sender; a target that is gone receives nothing. Destroying the timer cancels
// the countdown. Runs on the GUI thread's event loop.
class RetriggerableTimer : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void(QObject* target, RetriggerableTimer* sender)>;

    explicit RetriggerableTimer(double period_s = 1.0, QObject* parent = nullptr);

    // A timer that calls `target->*action(sender)`; nothing is scheduled yet.
    template <class Target>
    static std::unique_ptr<RetriggerableTimer> retriggerableTimerWithPeriodTargetSelector(
        double period_s, Target* target, void (Target::*action)(QObject* sender))
    {
        auto timer = std::make_unique<RetriggerableTimer>(period_s);
        timer->setTarget(target);
        timer->setAction([action](QObject* receiver, RetriggerableTimer* sender) {
            (static_cast<Target*>(receiver)->*action)(sender);
        });
        return timer;
    }

    double period() const { return period_s_; }
    void setPeriod(double period_s) { period_s_ = period_s; }
    QObject* target() const { return target_; }
    void setTarget(QObject* target) { target_ = target; }
    void setAction(Action action) { action_ = std::move(action); }

    // Starts the countdown, or moves a pending one to now + period.
    void retrigger();
    bool isPending() const { return timer_.isActive(); }

private:
    void fire();

    QTimer timer_;
    double period_s_;
    Action action_;
    QPointer<QObject> target_;
};

} // namespace vistrel
