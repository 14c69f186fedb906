/*
 * Stacks a movie layer and an image layer over a black background and resizes them with the view.
 */
#include "Playback/PlaybackPlayerView.h"

#include "Platform/Player/MpvVideoWidget.h"
#include "Playback/PlaybackImageLayer.h"

namespace vistrel {

PlaybackPlayerView::PlaybackPlayerView(MpvPlayer* player, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("playerView"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // Mouse and keys belong to the canvas above.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (player)
        movieLayer_ = new MpvVideoWidget(player, this);
    // Created after the movie layer, so it lies on top; it stays hidden until shown explicitly,
    // which leaves the movie visible.
    imageLayer_ = new PlaybackImageLayer(this);
    imageLayer_->hide();
}

void PlaybackPlayerView::resizeEvent(QResizeEvent*)
{
    if (movieLayer_)
        movieLayer_->setGeometry(rect());
    imageLayer_->setGeometry(rect());
}

} // namespace vistrel
