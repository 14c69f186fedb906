#pragma once

#include <QWidget>

namespace vistrel {

class MpvPlayer;
class MpvVideoWidget;
class PlaybackImageLayer;

// The playback mode's layer in the main view, just above the picture view and below the
// canvas: black, with the movie layer and the image layer over each other, each filling it.
// Either layer may be shown; with neither the view is black. GUI thread only.
class PlaybackPlayerView : public QWidget {
    Q_OBJECT
public:
    // Without a player there is no movie layer.
    PlaybackPlayerView(MpvPlayer* player, QWidget* parent = nullptr);

    MpvVideoWidget* movieLayer() const { return movieLayer_; }
    PlaybackImageLayer* imageLayer() const { return imageLayer_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    MpvVideoWidget* movieLayer_ = nullptr;
    PlaybackImageLayer* imageLayer_ = nullptr;
};

} // namespace vistrel
