#pragma once

#include "Core/CanvasHost.h"
#include "Core/DisplaySleepControl.h"
#include "Core/OVNModeSwitch.h"
#include "Core/PictureHost.h"
#include "Core/SnapshotSink.h"
#include "Core/StatusSink.h"
#include "Core/ToolbarSlots.h"
#include "Platform/Player/AssetProbe.h"
#include "Playback/PlaybackControlBar.h"
#include "Playback/PlaybackPlayerView.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <memory>

class QSlider;

namespace vistrel {

class MediaBrowser;
class MpvPlayer;
class OVNHoverButton;
enum class PlayerItemStatus;

// Viewing saved pictures and playing saved movies under the canvas, with the shared drawing
// toolbars and the mode's own: the left toolbar (open, previous, next, snapshot) and the bottom
// toolbar with the movie controls (shown only while a movie is shown) and the media
// information. Keeps the fit or fill choice of the mode before it. Movies play on libmpv;
// movie files are probed and pictures decoded on worker threads, and everything here happens
// on the GUI thread.
class OVNModePlayback : public OVNModeSwitch {
    Q_OBJECT
public:
    // What the mode asks of the application; each must outlive the mode.
    struct Roles {
        PictureHost& pictures;
        CanvasHost& canvas;
        ToolbarSlots& toolbars;
        StatusSink& status;
        SnapshotSink& snapshots;
        DisplaySleepControl& displaySleep;
    };

    // How the time slider was moved: by the left mouse button going down or dragging, or any
    // other way (the release, a click on the groove).
    enum class TimeSliderEvent { MouseDownOrDrag, Other };

    explicit OVNModePlayback(const Roles& roles, QObject* parent = nullptr);
    ~OVNModePlayback() override;

    bool shouldCloseController() override { return true; }
    void openController() override;
    void closeController() override;
    void requestImageGrab() override;

    // Toolbar actions.
    void openFile();
    void nextFileAction();
    void prevFileAction();
    void togglePlayPause(bool on);
    void changeCurrentTime(TimeSliderEvent event);
    void changeVolume();

    // Opens the file as one chosen in the open panel: shown or played, with its folder for next
    // and previous. The mode must be open.
    void openMediaFile(const QUrl& url);
    // Shows the picture or plays the movie the location names, by its extension.
    void openFileURL(const QUrl& url);
    void openImageFileURL();
    void openMovieFileURL();
    void setUpPlaybackOfAsset(const AssetInfo& asset);
    void activeImageLayer(bool active);
    void activeMovieLayer(bool active);
    void updatePeriodicTime(double seconds);

    const QUrl& fileURL() const { return fileURL_; }
    double currentTime() const;
    void setCurrentTime(double seconds);
    double duration() const;
    bool inTimeDragging() const { return inTimeDragging_; }

    // Made on the first opening; null before and for the player when libmpv cannot start.
    MpvPlayer* player() const { return player_.get(); }
    PlaybackPlayerView* playerView() const { return playerView_; }
    MediaBrowser* mediaBrowser() const { return mediaBrowser_.get(); }
    bool isImageLayerShown() const { return imageLayerShown_; }
    bool isMovieLayerShown() const { return movieLayerShown_; }
    QWidget* playback_bottom_toolbar() const { return playback_bottom_toolbar_; }
    QWidget* playback_left_toolbar() const { return playback_left_toolbar_; }
    PlaybackControlBar* playback_control_bar() const { return playback_control_bar_; }
    OVNHoverButton* btnPlayPause() const;
    QSlider* sliderCurrentTime() const;
    QSlider* sliderVolume() const;
    QLabel* labelCurrentTime() const;
    QLabel* labelDuration() const;
    QLabel* labelMediaInfo() const { return labelMediaInfo_; }

    // The image-file and movie-file extensions, lower case.
    static const QStringList& imageFileTypes();
    static const QStringList& movieFileTypes();

    // Once the drag has rested this long the exact frame is shown.
    static constexpr int kDragRest_ms = 150;
    static constexpr double kKeySeek_s = 5.0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeToolbars(QWidget* window);
    // The canvas widget in the view stack, whose keys the mode watches.
    QWidget* canvasWidget() const;
    void makePlayer();
    void observePlayer();
    void playerStatusChanged(PlayerItemStatus status);
    void playerRateChanged(double rate);
    void playerLayerReadyForDisplay(bool ready);
    // Presents the error as a sheet, after the current event: mpv's events are being read.
    void stopLoadingAnimationAndHandleError(const QString& reason);
    void statusMessage(const QString& image, const QString& title, const QString& info);
    bool handleKey(int key);
    void seekBy(double seconds);

    Roles roles_;
    QUrl fileURL_;
    std::unique_ptr<MpvPlayer> player_;
    QString playerError_;
    QPointer<PlaybackPlayerView> playerView_;
    std::unique_ptr<MediaBrowser> mediaBrowser_;
    bool inTimeDragging_ = false;
    bool needResumePlay_ = false;
    bool imageLayerShown_ = false;
    bool movieLayerShown_ = false;
    bool openPanelShown_ = false;
    // Each open counts up; answers of an earlier open that come late are dropped.
    int openGeneration_ = 0;
    QTimer periodicTime_;
    QTimer dragRest_;

    QPointer<QWidget> playback_bottom_toolbar_;
    QPointer<QWidget> playback_left_toolbar_;
    QPointer<PlaybackControlBar> playback_control_bar_;
    QPointer<QLabel> labelMediaInfo_;
};

} // namespace vistrel
