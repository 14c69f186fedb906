/*
 * Takes a movie from its location to playback and keeps the controls in step with the player.
 * openMovieFileURL clears the screen and has the file probed, setUpPlaybackOfAsset checks the
 * answer and loads the path once the render context is ready, and playerLayerReadyForDisplay shows
 * the layer and starts playing. In the other direction the player's signals set the play button
 * and the display's sleep, and updatePeriodicTime moves the slider. inTimeDragging_ and
 * needResumePlay_ carry a slider drag from its first step to its release.
 */
#include "Platform/Foundation/LogCategories.h"
#include "Playback/OVNModePlayback.h"

#include "Platform/Player/MpvPlayer.h"
#include "Platform/Player/MpvVideoWidget.h"
#include "Playback/PlaybackControlBar.h"
#include "Playback/PlaybackPlayerView.h"
#include "Playback/PlaybackTimeText.h"
#include "Widgets/LabelReading.h"
#include "Widgets/OVNHoverButton.h"

#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QSlider>

#include <algorithm>

namespace vistrel {

// Uses both player_ and playerView_ without a test, so it may run only after makePlayer has
// created the two.
void OVNModePlayback::observePlayer()
{
    connect(player_.get(), &MpvPlayer::statusChanged, this, &OVNModePlayback::playerStatusChanged);
    connect(player_.get(), &MpvPlayer::rateChanged, this, &OVNModePlayback::playerRateChanged);
    connect(playerView_->movieLayer(), &MpvVideoWidget::readyForDisplayChanged, this,
        &OVNModePlayback::playerLayerReadyForDisplay);
}

void OVNModePlayback::openMovieFileURL()
{
    if (fileURL_.isEmpty())
        return;
    const QString path = fileURL_.toLocalFile();
    qCInfo(lcApp, "openMovie: %s", qPrintable(path));
    activeImageLayer(false);
    activeMovieLayer(false);
    // An empty range and a disabled slider keep the user from seeking while the new movie loads;
    // playerLayerReadyForDisplay enables it again.
    QSlider* slider = sliderCurrentTime();
    slider->setMaximum(0);
    slider->setValue(0);
    slider->setEnabled(false);
    const int generation = ++openGeneration_;
    AssetProbe::loadValuesAsynchronously(path, this, [this, generation](const AssetInfo& asset) {
        if (generation == openGeneration_)
            setUpPlaybackOfAsset(asset);
    });
}

void OVNModePlayback::setUpPlaybackOfAsset(const AssetInfo& asset)
{
    if (!asset.loaded) {
        stopLoadingAnimationAndHandleError(asset.error);
        return;
    }
    if (!asset.playable || asset.hasProtectedContent)
        return;
    // playerError_ was filled by makePlayer when libmpv could not be started.
    if (!player_) {
        stopLoadingAnimationAndHandleError(playerError_);
        return;
    }
    // A movie without pictures would play its sound with nothing on screen to stop it.
    if (!asset.hasVideoTrack) {
        statusMessage(QStringLiteral("button_openfile.png"), tr("No picture in this movie"), fileURL_.fileName());
        return;
    }
    const QSize size = asset.presentationSize;
    qCInfo(lcApp, "size = %dx%d", size.width(), size.height());
    roles_.canvas.adjustCanvasSize(QSizeF(size));
    // Only the height is shown: a movie of 1920x1080 reads "1080p".
    setLabelReading(labelMediaInfo_, QStringLiteral("%1p").arg(size.height()));
    const QString path = fileURL_.toLocalFile();
    // The number is read here and not raised, as this is still the same open. It is compared once
    // more because another file may be opened before the render context is ready.
    const int generation = openGeneration_;
    playerView_->movieLayer()->whenRenderContextReady([this, path, generation] {
        if (generation == openGeneration_)
            player_->replaceCurrentItem(path);
    });
}

void OVNModePlayback::playerStatusChanged(PlayerItemStatus status)
{
    // Space obeys this too, since handleKey clicks the button only while it is enabled.
    btnPlayPause()->setEnabled(status == PlayerItemStatus::ReadyToPlay);
    if (status == PlayerItemStatus::Failed)
        stopLoadingAnimationAndHandleError(player_->errorString());
}

void OVNModePlayback::playerRateChanged(double rate)
{
    // The button follows the player, so a pause made by a drag or by activeMovieLayer releases it
    // as well. setChecked does not emit clicked, so togglePlayPause is not called back from here.
    btnPlayPause()->setChecked(rate == 1.0);
    // The display stays awake exactly while a movie plays.
    if (rate == 1.0)
        roles_.displaySleep.disableDisplaySleep();
    else
        roles_.displaySleep.enableDisplaySleep();
}

void OVNModePlayback::playerLayerReadyForDisplay(bool ready)
{
    qCInfo(lcApp, "playerLayerReadyForDisplay = %d", int(ready));
    if (!ready)
        return;
    // Showing the layer starts the refresh timer, and the update gives the slider its new range
    // before the user can move it; playing comes last.
    activeMovieLayer(true);
    updatePeriodicTime(currentTime());
    sliderCurrentTime()->setEnabled(true);
    player_->play();
}

// Switches the movie's picture, its control bar and the refresh timer together. Switching off also
// pauses the player, but switching on does not play: that is left to the caller.
void OVNModePlayback::activeMovieLayer(bool active)
{
    movieLayerShown_ = active;
    if (playerView_ && playerView_->movieLayer())
        playerView_->movieLayer()->setPictureVisible(active);
    if (playback_control_bar_)
        playback_control_bar_->setVisible(active);
    if (active) {
        periodicTime_.start();
    } else {
        periodicTime_.stop();
        if (player_)
            player_->pause();
    }
}

double OVNModePlayback::currentTime() const
{
    return player_ ? player_->currentTime() : 0.0;
}

void OVNModePlayback::setCurrentTime(double seconds)
{
    if (player_)
        player_->seekToTime(seconds, SeekPrecision::Exact);
}

double OVNModePlayback::duration() const
{
    return player_ ? player_->duration() : 0.0;
}

void OVNModePlayback::updatePeriodicTime(double seconds)
{
    if (!playback_control_bar_)
        return;
    // std::clamp needs a lower bound no greater than the upper, so a negative total counts as 0
    // there. With a total of 10.0 a clock of 10.04 reads 10.0.
    const double total = duration();
    // mpv's clock can end a little past the duration.
    seconds = std::clamp(seconds, 0.0, std::max(total, 0.0));
    // The maximum goes before the value, because a slider holds its value within its range and
    // openMovieFileURL has left that range at 0.
    playback_control_bar_->setTimeSliderMaximum(total);
    // During a drag the handle belongs to the hand; writing the clock into it would pull it back.
    if (!inTimeDragging_)
        playback_control_bar_->setTimeSliderValue(seconds);
    setLabelReading(labelDuration(), playbackTimeText(total));
    setLabelReading(labelCurrentTime(), playbackTimeText(seconds));
}

void OVNModePlayback::togglePlayPause(bool on)
{
    if (!player_)
        return;
    if (on) {
        if (player_->rate() == 1.0)
            return;
        // At the end there is nothing left to play, so the movie starts over from 0.
        if (player_->isAtEnd() || currentTime() >= duration())
            player_->seekToTime(0, SeekPrecision::Exact);
        player_->play();
        roles_.displaySleep.disableDisplaySleep();
    } else if (player_->rate() != 0.0) {
        player_->pause();
        roles_.displaySleep.enableDisplaySleep();
    }
}

void OVNModePlayback::changeCurrentTime(TimeSliderEvent event)
{
    if (!player_)
        return;
    const double target = playback_control_bar_->timeSliderValue();
    if (event == TimeSliderEvent::MouseDownOrDrag) {
        // The flag is set and never cleared in this branch: the first step of a drag finds the
        // movie playing, the later ones find it paused and must not lose that.
        if (player_->rate() != 0.0)
            needResumePlay_ = true;
        player_->pause();
        inTimeDragging_ = true;
        // Key frames follow the hand; the exact frame comes once the drag rests.
        player_->seekToTime(target, SeekPrecision::KeyFrame);
        // Starting a running timer restarts it: steps at 0, 100 and 200 ms give one exact seek at
        // 350 ms.
        dragRest_.start();
        setLabelReading(labelCurrentTime(), playbackTimeText(target));
        return;
    }
    // The pending rest seek is dropped because the exact seek follows at once, before play, so the
    // movie goes on from the target. After a click on the groove needResumePlay_ is false, and the
    // movie stays playing or paused as it was.
    dragRest_.stop();
    player_->seekToTime(target, SeekPrecision::Exact);
    if (needResumePlay_) {
        player_->play();
        needResumePlay_ = false;
    }
    inTimeDragging_ = false;
}

void OVNModePlayback::changeVolume()
{
    if (player_)
        player_->setVolume(playback_control_bar_->volumeSliderValue());
}

void OVNModePlayback::seekBy(double seconds)
{
    if (!movieLayerShown_ || !player_)
        return;
    // A step is cut short at either end: 5 s back from 3 s goes to 0.
    const double target = std::clamp(currentTime() + seconds, 0.0, duration());
    player_->seekToTime(target, SeekPrecision::Exact);
    // Shows the target at once instead of at the next tick of the timer.
    updatePeriodicTime(target);
}

} // namespace vistrel
