#pragma once

#include "Capture/IntervalShootingRun.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QLineEdit;

namespace Ui {
class OVNIntervalTimer;
}

namespace vistrel {

class OVNIntegerFormatter;
class OVNStepper;
class SnapshotSink;

// The interval-shooting window: the user sets an interval and a number of shots and starts the
// run; each shot is a full-size snapshot through the snapshot path. The 0.5 s tick runs
// while the window is shown, also while a modal window is up. GUI thread only.
class OVNIntervalTimer : public QWidget {
    Q_OBJECT
public:
    // The snapshot path is not owned; without one the shots go nowhere.
    explicit OVNIntervalTimer(SnapshotSink* snapshots, QWidget* parent = nullptr);
    ~OVNIntervalTimer() override;

    const IntervalShootingRun& run() const { return run_; }
    bool running() const { return run_.running(); }

    void setIntervalHours(int hours);
    void setIntervalMinutes(int minutes);
    void setIntervalSeconds(int seconds);
    void setTotalCount(int count);
    void setRunning(bool running);

    // Sets the limits when the formatter is an OVNIntegerFormatter.
    static void setFormatterMinMaxSize(QObject* formatter, int minimum, int maximum, int digits);

    // Shows the window and starts the tick with the counters at zero.
    void showWindow();
    // Closes as the close button does: asks first while a run is going on.
    void performClose();
    // Closes without asking (the capture being torn down); the run keeps its state.
    void closeWithoutAsking();

    // "2 / 5" (shots taken / total) while a run goes on with the window closed, for the main
    // window to show instead; empty otherwise.
    QString progressBadgeText() const;

signals:
    // The window was shown or hidden, the run started or stopped, or a shot was counted.
    void stateChanged();

public slots:
    void btnRunClicked();
    void timerFireMethod();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Entry {
        QLineEdit* field;
        OVNStepper* stepper;
        OVNIntegerFormatter* formatter;
        void (OVNIntervalTimer::*setter)(int);
    };

    bool windowShouldClose();
    void windowWillClose();
    void takeShot();
    void bindEntry(Entry& entry, int minimum, int maximum, int digits);
    void commitEntry(const Entry& entry);
    void updateProgress();
    void updateControls();
    void showEntries();

    SnapshotSink* const snapshots_;
    std::unique_ptr<Ui::OVNIntervalTimer> ui_;
    IntervalShootingRun run_;
    QTimer timer_;
    Entry entries_[4];
    bool closingWithoutAsking_ = false;
};

} // namespace vistrel
