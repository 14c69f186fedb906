/*
 * Runs the playback mode from entry to exit and opens files for it. Entering installs the
 * toolbars, the player view and the canvas key filter; leaving takes them out again and pauses the
 * player. An opened location is stored in fileURL_ and sent by its extension to the picture path
 * or the movie path, which both hand the slow work to a loader and go on in a callback guarded by
 * openGeneration_. Toolbars, player and browser are made in openController and kept for the next
 * entry, so it must run before the file actions.
 */
#include "Playback/OVNModePlayback.h"
#include "Platform/Foundation/LogCategories.h"

#include "Canvas/OVNCanvasView.h"
#include "Core/Settings.h"
#include "Platform/Desktop/DialogService.h"
#include "Platform/Player/MpvPlayer.h"
#include "Platform/Player/MpvVideoWidget.h"
#include "Platform/Player/PictureLoader.h"
#include "Playback/MediaBrowser.h"
#include "Playback/PlaybackImageLayer.h"
#include "Playback/PlaybackPlayerView.h"

#include <QDebug>
#include <QFileInfo>

namespace vistrel {

namespace {
const QString kOpenFileImage = QStringLiteral("button_openfile.png");
} // namespace

// Serves both openFile, which offers these types in the panel, and openFileURL, which chooses the
// picture path by them.
const QStringList& OVNModePlayback::imageFileTypes()
{
    static const QStringList types { QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("tiff") };
    return types;
}

const QStringList& OVNModePlayback::movieFileTypes()
{
    static const QStringList types { QStringLiteral("mov"), QStringLiteral("avi"), QStringLiteral("mp4") };
    return types;
}

OVNModePlayback::OVNModePlayback(const Roles& roles, QObject* parent)
    : OVNModeSwitch(ModeRoles { &roles.pictures, &roles.canvas, &roles.toolbars, &roles.snapshots, nullptr }, parent)
    , roles_(roles)
{
    periodicTime_.setInterval(100);
    // Reads the player's clock every 100 ms. The timer runs only while the movie layer is shown
    // and the mode is open.
    connect(&periodicTime_, &QTimer::timeout, this, [this] { updatePeriodicTime(currentTime()); });
    dragRest_.setSingleShot(true);
    dragRest_.setInterval(kDragRest_ms);
    // Each drag step restarts this timer, so it fires only after the slider has rested. The seek
    // is made only during a drag, because the release does its own exact seek.
    connect(&dragRest_, &QTimer::timeout, this, [this] {
        if (inTimeDragging_ && player_)
            player_->seekToTime(playback_control_bar_->timeSliderValue(), SeekPrecision::Exact);
    });
}

// Members are destroyed after this body has run, so player_ still exists while the view is deleted
// here. A view that is already gone reads as null, and deleting null does nothing.
OVNModePlayback::~OVNModePlayback()
{
    // The movie layer's render context goes before the player.
    delete playerView_;
}

void OVNModePlayback::openController()
{
    OVNModeSwitch::openController();
    qCInfo(lcApp, "%s", "-[OVNModePlayback openController]");
    // The bottom toolbar stands for both, since makeToolbars builds the two together. They must
    // exist before insertToolbars is handed their pointers.
    if (!playback_bottom_toolbar_)
        makeToolbars(roles_.pictures.window());
    const ToolbarSlots& panels = roles_.toolbars;
    insertToolbars({
        { panels.left_pannel1(), panels.common_undo_toolbar() },
        { panels.right_pannel1(), panels.common_drawing_toolbar() },
        { panels.bottom_pannel2(), panels.common_style_toolbar() },
        { panels.left_pannel2(), playback_left_toolbar_ },
        { panels.bottom_pannel1(), playback_bottom_toolbar_ },
    });
    if (!playerView_)
        makePlayer();
    // The player view covers the picture view, which has nothing to show here.
    roles_.pictures.hidePictureView();
    roles_.pictures.insertModeLayer(playerView_);
    roles_.pictures.updateScaleWithAnchor(1.0, QPointF(0.5, 0.5));
    roles_.canvas.showCanvas();
    // The filter lets eventFilter see the canvas's keys before the canvas does; closeController
    // removes it again.
    if (QWidget* canvas = canvasWidget())
        canvas->installEventFilter(this);
    if (!mediaBrowser_)
        mediaBrowser_ = std::make_unique<MediaBrowser>();
    // On a return with a movie still shown the refresh starts again, because closeController
    // stopped the timer but left movieLayerShown_ set. The movie itself stays paused.
    if (movieLayerShown_)
        periodicTime_.start();
}

// Leaving keeps the player and the two layer flags for the next entry. The drag state is cleared
// because a drag cut short here would otherwise keep updatePeriodicTime from moving the slider,
// and a later release would start the movie.
void OVNModePlayback::closeController()
{
    OVNModeSwitch::closeController();
    removeInsertedToolbars();
    if (QWidget* canvas = canvasWidget())
        canvas->removeEventFilter(this);
    if (player_)
        player_->pause();
    periodicTime_.stop();
    dragRest_.stop();
    inTimeDragging_ = false;
    needResumePlay_ = false;
    roles_.displaySleep.enableDisplaySleep();
    roles_.pictures.removeModeLayer(playerView_);
    qCInfo(lcApp, "%s", "-[OVNModePlayback closeController]");
}

// Looks among the direct children of the main view only. The result is null without a main view or
// a canvas in it, so both callers test it.
QWidget* OVNModePlayback::canvasWidget() const
{
    QWidget* mainView = roles_.pictures.mainView();
    return mainView ? mainView->findChild<OVNCanvasView*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// When the player cannot be made the view is still created, so the picture path has its image
// layer, and playerError_ keeps the reason until a movie is opened. observePlayer connects to the
// view as well as the player and therefore comes last.
void OVNModePlayback::makePlayer()
{
    player_ = MpvPlayer::create(playerError_);
    if (!player_)
        qWarning("MpvPlayer: %s", qPrintable(playerError_));
    playerView_ = new PlaybackPlayerView(player_.get());
    if (player_) {
        player_->setVolume(1.0);
        observePlayer();
    }
}

void OVNModePlayback::statusMessage(const QString& image, const QString& title, const QString& info)
{
    roles_.status.showStatusImageTitleInfo(image, title, info);
}

void OVNModePlayback::openFileURL(const QUrl& url)
{
    fileURL_ = url;
    const QFileInfo file(url.toLocalFile());
    statusMessage(kOpenFileImage, tr("Open file"), file.fileName());
    // Lower case matches the lists: "Clip.MOV" gives "mov" and takes the movie path. With an
    // extension in neither list nothing more happens after the status message.
    const QString extension = file.suffix().toLower();
    if (movieFileTypes().contains(extension))
        openMovieFileURL();
    else if (imageFileTypes().contains(extension))
        openImageFileURL();
}

void OVNModePlayback::openFile()
{
    OpenPanelRequest request;
    request.message = tr("Open Media File");
    request.allowedFileTypes = imageFileTypes() + movieFileTypes();
    // Only the first panel starts in the save folder; later ones start where the last ended.
    if (!openPanelShown_)
        request.directory = settingObject(QStringLiteral("saveLocation")).toString();
    openPanelShown_ = true;
    const QStringList chosen = dialogService().runOpenPanel(roles_.pictures.window(), request);
    if (chosen.isEmpty())
        return;
    openMediaFile(QUrl::fromLocalFile(chosen.first()));
}

void OVNModePlayback::openMediaFile(const QUrl& url)
{
    // Next and previous then walk the folder of the file opened.
    mediaBrowser_->loadFolder(url);
    openFileURL(url);
}

void OVNModePlayback::nextFileAction()
{
    // Goes to openFileURL and not openMediaFile, so the folder is not listed again. At the last
    // entry the index stays and the same file is opened once more.
    mediaBrowser_->nextMedia();
    openFileURL(mediaBrowser_->selectedURL());
}

void OVNModePlayback::prevFileAction()
{
    mediaBrowser_->prevMedia();
    openFileURL(mediaBrowser_->selectedURL());
}

void OVNModePlayback::openImageFileURL()
{
    if (fileURL_.isEmpty())
        return;
    // Opening a second picture while the first still loads raises the number from 1 to 2, say; the
    // first answer holds 1 and is dropped.
    const int generation = ++openGeneration_;
    const QString path = fileURL_.toLocalFile();
    PictureLoader::loadAsynchronously(path, this, [this, generation, path](const PictureLoader::Result& result) {
        if (generation != openGeneration_)
            return;
        qCInfo(lcApp, "openImage: %s, %dx%d", qPrintable(path), result.picture.width(), result.picture.height());
        // Both layers go off before the result is checked, so a failed read leaves no earlier
        // picture or movie on screen. Turning the movie layer off also pauses the player.
        activeImageLayer(false);
        activeMovieLayer(false);
        if (result.picture.isNull()) {
            statusMessage(kOpenFileImage, tr("Cannot read the picture"), QFileInfo(path).fileName());
            return;
        }
        playerView_->imageLayer()->setPicture(result.picture);
        activeImageLayer(true);
        roles_.canvas.adjustCanvasSize(QSizeF(result.picture.size()));
    });
}

void OVNModePlayback::activeImageLayer(bool active)
{
    imageLayerShown_ = active;
    if (!playerView_)
        return;
    playerView_->imageLayer()->setVisible(active);
    if (active)
        playerView_->imageLayer()->raise();
}

// A shown movie comes before a shown picture. Its frame is delivered from the player's callback,
// while the picture is delivered within this call; with neither on screen nothing is delivered.
void OVNModePlayback::requestImageGrab()
{
    if (movieLayerShown_ && player_ && player_->hasCurrentItem()) {
        // The player, and with it this call, goes before the mode.
        player_->grabFrame([this](const QImage& frame) {
            if (!frame.isNull())
                roles_.snapshots.imageGrabCompleted(frame);
        });
    } else if (imageLayerShown_ && playerView_ && !playerView_->imageLayer()->picture().isNull()) {
        roles_.snapshots.imageGrabCompleted(playerView_->imageLayer()->picture());
    }
}

void OVNModePlayback::stopLoadingAnimationAndHandleError(const QString& reason)
{
    // The name is taken now, since fileURL_ may name another file by the time the queued call
    // runs.
    const QString name = fileURL_.fileName();
    QMetaObject::invokeMethod(
        this,
        [this, name, reason] {
            ErrorReport error;
            error.domain = QStringLiteral("VistrelPlaybackErrorDomain");
            error.code = 1;
            error.localizedDescription = tr("The file “%1” could not be opened.").arg(name);
            error.recoverySuggestion = reason;
            dialogService().presentError(roles_.pictures.window(), error);
        },
        Qt::QueuedConnection);
}

} // namespace vistrel
