/*
 * Lays out a row of movie controls and converts between seconds or volume and the integer steps of
 * the sliders. Qt sliders hold only ints, so the setters multiply by kTimeScale or kVolumeSteps
 * and round, and the getters divide by the same factor. The bar keeps no player state of its own;
 * callers reach the widgets through the accessors. Set the time maximum before the time value,
 * since the slider limits a value to its current range.
 */
#include "Playback/PlaybackControlBar.h"

#include "Capture/UI/CaptureToolbarControls.h"
#include "Playback/PlaybackTimeText.h"
#include "Widgets/LabelReading.h"
#include "Widgets/OVNHoverButton.h"
#include "Widgets/SliderReading.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QLabel>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vistrel {

namespace {
QLabel* makeTimeLabel(QWidget* parent, const QString& objectName, const QString& name)
{
    auto* label = new QLabel(parent);
    nameControl(label, objectName, name, QString());
    setLabelReading(label, QStringLiteral("00:00"));
    // Digits of equal width keep the row from shifting as the time counts up.
    label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return label;
}
} // namespace

PlaybackControlBar::PlaybackControlBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("playback_control_bar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    btnPlayPause_ = new OVNHoverButton(this);
    nameControl(btnPlayPause_, QStringLiteral("btnPlayPause"), tr("Play"), QStringLiteral("togglePlayPause"));
    setButtonImage(btnPlayPause_, QStringLiteral("button_play.png"), QStringLiteral("button_pause.png"));
    btnPlayPause_->setOnOffMode(true);
    btnPlayPause_->setCheckable(true);
    // Nothing in this class enables the button or the time slider again; the code that uses the
    // bar has to do so through the accessors.
    btnPlayPause_->setEnabled(false);
    layout->addWidget(btnPlayPause_);

    labelCurrentTime_ = makeTimeLabel(this, QStringLiteral("labelCurrentTime"), tr("Current Time"));
    layout->addWidget(labelCurrentTime_);

    sliderCurrentTime_ = new QSlider(Qt::Horizontal, this);
    nameControl(
        sliderCurrentTime_, QStringLiteral("sliderCurrentTime"), tr("Time"), QStringLiteral("changeCurrentTime"));
    sliderCurrentTime_->setFocusPolicy(Qt::NoFocus);
    sliderCurrentTime_->setRange(0, 0);
    sliderCurrentTime_->setEnabled(false);
    sliderCurrentTime_->setMinimumWidth(160);
    // The lambda captures the slider, not the bar, and reads the maximum when it is called, so the
    // text follows a later setTimeSliderMaximum(): 900 of 5400 steps gives "00:01 of 00:09".
    QSlider* time = sliderCurrentTime_;
    SliderReading::attach(
        time, [](int position) { return double(position) / kTimeScale; },
        [time](double seconds) {
            return tr("%1 of %2")
                .arg(playbackTimeText(seconds), playbackTimeText(double(time->maximum()) / kTimeScale));
        });
    layout->addWidget(sliderCurrentTime_, 1);

    labelDuration_ = makeTimeLabel(this, QStringLiteral("labelDuration"), tr("Duration"));
    layout->addWidget(labelDuration_);

    sliderVolume_ = new QSlider(Qt::Horizontal, this);
    nameControl(sliderVolume_, QStringLiteral("sliderVolume"), tr("Volume"), QStringLiteral("changeVolume"));
    sliderVolume_->setFocusPolicy(Qt::NoFocus);
    // The range comes first: a new slider ends at 99 and would cut the value 100 down.
    sliderVolume_->setRange(0, kVolumeSteps);
    sliderVolume_->setValue(kVolumeSteps);
    sliderVolume_->setFixedWidth(90);
    SliderReading::attach(sliderVolume_, SliderReading::numberWithUnit(0, QStringLiteral(" %")));
    layout->addWidget(sliderVolume_);
}

double PlaybackControlBar::timeSliderValue() const
{
    // The handle's position, which differs from value() during a drag when tracking is off.
    return double(sliderCurrentTime_->sliderPosition()) / kTimeScale;
}

void PlaybackControlBar::setTimeSliderValue(double seconds)
{
    sliderCurrentTime_->setValue(int(std::lround(seconds * kTimeScale)));
}

void PlaybackControlBar::setTimeSliderMaximum(double seconds)
{
    // The integer division gives 3579139 s, and 3579139 * 600 = 2147483400 still fits an int. A
    // negative length becomes 0.
    constexpr double kLongest = double(std::numeric_limits<int>::max() / kTimeScale);
    sliderCurrentTime_->setMaximum(int(std::lround(std::clamp(seconds, 0.0, kLongest) * kTimeScale)));
}

double PlaybackControlBar::volumeSliderValue() const
{
    return double(sliderVolume_->value()) / kVolumeSteps;
}

void PlaybackControlBar::setVolumeSliderValue(double volume)
{
    sliderVolume_->setValue(int(std::lround(volume * kVolumeSteps)));
}

} // namespace vistrel
