#pragma once

#include <QWidget>

class QLabel;
class QSlider;

namespace vistrel {

class OVNHoverButton;

// The movie controls: play/pause, the current time, the time slider (in 1/600 s steps), the
// duration and the volume slider (0...100 for the player's 0...1). Shown only while a movie is
// shown. The sliders take no keyboard focus, so Space and the arrow keys stay with the canvas.
// GUI thread only.
class PlaybackControlBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTimeScale = 600;
    static constexpr int kVolumeSteps = 100;

    explicit PlaybackControlBar(QWidget* parent = nullptr);

    OVNHoverButton* btnPlayPause() const { return btnPlayPause_; }
    QLabel* labelCurrentTime() const { return labelCurrentTime_; }
    QSlider* sliderCurrentTime() const { return sliderCurrentTime_; }
    QLabel* labelDuration() const { return labelDuration_; }
    QSlider* sliderVolume() const { return sliderVolume_; }

    // The time slider in seconds.
    double timeSliderValue() const;
    void setTimeSliderValue(double seconds);
    void setTimeSliderMaximum(double seconds);
    double volumeSliderValue() const;
    void setVolumeSliderValue(double volume);

private:
    OVNHoverButton* btnPlayPause_;
    QLabel* labelCurrentTime_;
    QSlider* sliderCurrentTime_;
    QLabel* labelDuration_;
    QSlider* sliderVolume_;
};

} // namespace vistrel
