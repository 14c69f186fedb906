/*
 * Runs the interval-shooting window: four number entries, a start button and a progress display
 * around run_, which holds the values and the state. Edits go through the setters into run_, and
 * the widgets are then refreshed from it, so they show what run_ holds rather than what was typed.
 * While the window is in use, timer_ calls run_ twice a second, and run_ calls back takeShot to
 * have a picture taken. stateChanged tells listeners to read the state again and may come several
 * times for one change.
 */
#include "Capture/UI/OVNIntervalTimer.h"

#include "Core/SnapshotSink.h"
#include "Platform/Desktop/DialogService.h"
#include "Widgets/LabelReading.h"
#include "Widgets/OVNIntegerFormatter.h"
#include "Widgets/OVNStepper.h"
#include "ui_OVNIntervalTimer.h"

#include <QCloseEvent>
#include <QLineEdit>

namespace vistrel {

OVNIntervalTimer::OVNIntervalTimer(SnapshotSink* snapshots, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::Tool)
    , snapshots_(snapshots)
    , ui_(std::make_unique<Ui::OVNIntervalTimer>())
    , run_([this] { takeShot(); })
{
    ui_->setupUi(this);
    // The order here is hours, minutes, seconds, count, and showEntries fills the entries by the
    // same positions. The empty third member is the formatter, which bindEntry creates.
    entries_[0] = { ui_->textHours, ui_->stepperHours, nullptr, &OVNIntervalTimer::setIntervalHours };
    entries_[1] = { ui_->textMinutes, ui_->stepperMinutes, nullptr, &OVNIntervalTimer::setIntervalMinutes };
    entries_[2] = { ui_->textSeconds, ui_->stepperSeconds, nullptr, &OVNIntervalTimer::setIntervalSeconds };
    entries_[3] = { ui_->textTotalCount, ui_->stepperTotalCount, nullptr, &OVNIntervalTimer::setTotalCount };
    // These limits allow an interval of up to 99:59:59, which is 359999 seconds, and up to 9999
    // pictures.
    bindEntry(entries_[0], 0, 99, 2);
    bindEntry(entries_[1], 0, 59, 2);
    bindEntry(entries_[2], 0, 59, 2);
    bindEntry(entries_[3], 0, 9999, 4);

    connect(ui_->btnRun, &QPushButton::clicked, this, &OVNIntervalTimer::btnRunClicked);
    // Sets the period only; the ticking starts in showWindow.
    timer_.setInterval(500);
    connect(&timer_, &QTimer::timeout, this, &OVNIntervalTimer::timerFireMethod);

    showEntries();
    updateControls();
    updateProgress();
}

// Defined where the generated form header is included, since deleting ui_ needs the complete type.
OVNIntervalTimer::~OVNIntervalTimer() = default;

// Gives the text field and the stepper of an entry the same limits and leads both to the same
// setter. The connected lambdas hold a reference to the entry, so it must stay at its address; the
// constructor passes elements of entries_ for that reason.
void OVNIntervalTimer::bindEntry(Entry& entry, int minimum, int maximum, int digits)
{
    entry.formatter = new OVNIntegerFormatter(this);
    setFormatterMinMaxSize(entry.formatter, minimum, maximum, digits);
    entry.formatter->attachTo(entry.field);
    entry.stepper->setRange(minimum, maximum);
    // Connected after the ranges are set, so a value change caused by setRange does not reach the
    // setter.
    connect(entry.field, &QLineEdit::editingFinished, this, [this, &entry] { commitEntry(entry); });
    connect(
        entry.stepper, &OVNStepper::valueChanged, this, [this, &entry](int value) { (this->*entry.setter)(value); });
}

void OVNIntervalTimer::setFormatterMinMaxSize(QObject* formatter, int minimum, int maximum, int digits)
{
    auto* integerFormatter = qobject_cast<OVNIntegerFormatter*>(formatter);
    if (!integerFormatter)
        return;
    integerFormatter->setMin(minimum);
    integerFormatter->setMax(maximum);
    integerFormatter->setSize(digits);
}

// Text the formatter accepts goes to the setter, which also rewrites the field in its standard
// form. Text it rejects is replaced by the value run_ still holds.
void OVNIntervalTimer::commitEntry(const Entry& entry)
{
    int value = 0;
    if (entry.formatter->getObjectValueForStringErrorDescription(&value, entry.field->text(), nullptr))
        (this->*entry.setter)(value);
    else
        showEntries();
}

// Stores the value and refreshes everything that depends on it: the entries and total time,
// whether a run can start, and the progress. The other three setters do the same for their own
// values.
void OVNIntervalTimer::setIntervalHours(int hours)
{
    run_.setIntervalHours(hours);
    showEntries();
    updateControls();
    updateProgress();
}

void OVNIntervalTimer::setIntervalMinutes(int minutes)
{
    run_.setIntervalMinutes(minutes);
    showEntries();
    updateControls();
    updateProgress();
}

void OVNIntervalTimer::setIntervalSeconds(int seconds)
{
    run_.setIntervalSeconds(seconds);
    showEntries();
    updateControls();
    updateProgress();
}

void OVNIntervalTimer::setTotalCount(int count)
{
    run_.setTotalCount(count);
    showEntries();
    updateControls();
    updateProgress();
}

void OVNIntervalTimer::setRunning(bool running)
{
    run_.setRunning(running);
    // The controls read the state back from run_ instead of using the argument.
    updateControls();
}

void OVNIntervalTimer::btnRunClicked()
{
    // A value still being typed counts: committing it first is what ending the editing does.
    if (auto* field = qobject_cast<QLineEdit*>(focusWidget()))
        for (const Entry& entry : entries_)
            if (entry.field == field)
                commitEntry(entry);
    // Toggles by the state of run_, not by the button's checked state, which the click may already
    // have flipped; updateControls then sets the check to match.
    setRunning(!run_.running());
}

// Both refreshes are needed after a tick, as run_ may have moved on or come to its end.
void OVNIntervalTimer::timerFireMethod()
{
    run_.timerFireMethod();
    updateControls();
    updateProgress();
}

void OVNIntervalTimer::takeShot()
{
    if (snapshots_)
        snapshots_->selfTimerTriggered(this);
}

void OVNIntervalTimer::showWindow()
{
    show();
    raise();
    activateWindow();
    // The timer runs for as long as the window is in use, not just during a run. Each call also
    // sets the shot count and the elapsed time back to zero, even if the window was open already.
    timer_.start();
    run_.setShootCount(0);
    run_.setAccumlation(0);
    updateProgress();
}

void OVNIntervalTimer::performClose()
{
    close();
}

void OVNIntervalTimer::closeWithoutAsking()
{
    // close() delivers the close event before it returns, so the flag covers exactly this one
    // closing and the next one asks again.
    closingWithoutAsking_ = true;
    close();
    closingWithoutAsking_ = false;
}

// windowWillClose is reached only once the closing is certain, so a refused close leaves the timer
// ticking.
void OVNIntervalTimer::closeEvent(QCloseEvent* event)
{
    if (!closingWithoutAsking_ && !windowShouldClose()) {
        event->ignore();
        return;
    }
    windowWillClose();
    event->accept();
}

bool OVNIntervalTimer::windowShouldClose()
{
    if (!run_.running())
        return true;
    AlertRequest alert;
    alert.style = AlertStyle::Warning;
    alert.messageText = tr("Will Stop Self Timer ?");
    alert.buttons = { tr("Yes"), tr("No") };
    // The result is the position of the pressed button, so 0 is "Yes". Changing the order of the
    // buttons would turn the answer round.
    if (dialogService().runAlert(this, alert) != 0)
        return false;
    setRunning(false);
    return true;
}

void OVNIntervalTimer::windowWillClose()
{
    timer_.stop();
}

void OVNIntervalTimer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The badge text depends on whether the window is visible, so showing and hiding count as
    // state changes too.
    emit stateChanged();
}

void OVNIntervalTimer::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit stateChanged();
}

// Gives the progress only for a run whose window is hidden; in other cases the text is empty, as
// the window shows the progress itself or there is none.
QString OVNIntervalTimer::progressBadgeText() const
{
    return run_.running() && !isVisible() ? run_.textProgress() : QString();
}

void OVNIntervalTimer::showEntries()
{
    const int values[] = { run_.intervalHours(), run_.intervalMinutes(), run_.intervalSeconds(), run_.totalCount() };
    for (int i = 0; i < 4; ++i) {
        // Without the blocker, setting the stepper would call the entry's setter, which calls
        // showEntries again before the remaining entries are written.
        const QSignalBlocker blockStepper(entries_[i].stepper);
        entries_[i].stepper->setValue(values[i]);
        entries_[i].field->setText(entries_[i].formatter->stringForObjectValue(values[i]));
    }
    const IntervalShootingRun::Duration total = run_.totalTimeParts();
    // Each count with its own plural form ("1 minute", "2 Minuten", "5 минут").
    setLabelReading(ui_->textTotalTime,
        QStringList { tr("%n hour(s)", "", total.hours), tr("%n minute(s)", "", total.minutes),
            tr("%n second(s)", "", total.seconds) }
            .join(QLatin1Char(' ')));
}

void OVNIntervalTimer::updateControls()
{
    const bool running = run_.running();
    for (const Entry& entry : entries_) {
        // The entries are locked during a run, so its interval and count cannot be edited midway.
        entry.field->setEnabled(!running);
        entry.stepper->setEnabled(!running);
    }
    ui_->btnRun->setEnabled(run_.canRun());
    ui_->btnRun->setChecked(running);
    const QString title = running ? tr("Stop") : tr("Start");
    ui_->btnRun->setText(title);
    ui_->btnRun->setToolTip(title);
    ui_->btnRun->setAccessibleName(title);
    emit stateChanged();
}

void OVNIntervalTimer::updateProgress()
{
    setLabelReading(ui_->textProgress, run_.textProgress());
    // Scales the progress to the bar's own range: with a maximum of 100, a progress of 0.254 gives
    // 25.
    ui_->progressTotal->setValue(qRound(run_.progress() * ui_->progressTotal->maximum()));
    setLabelReading(ui_->textRemainTime, run_.textRemainTime());
    emit stateChanged();
}

} // namespace vistrel
