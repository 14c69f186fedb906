/*
 * Runs the scanning mode as three screens: capture, corner correction and page enhancement. A
 * still from the camera or a file becomes perspectImage_; straightening it by the editor's corners
 * gives correctedImage_ at full size and pagePreview_ for the screen, and turning and enhancement
 * are applied when either is shown or rendered. changeUIMode runs the old screen's exit step
 * before the new one's enter step. Page searches and full-size renders run on a background queue
 * and return to the main queue, where generation counters discard results that a newer picture or
 * a change of screen has overtaken.
 */
#include "Scanner/OVNModeScanner.h"
#include "Platform/Foundation/LogCategories.h"

#include "Canvas/OVNCanvasView.h"
#include "Core/CameraControl.h"
#include "Core/CanvasHost.h"
#include "Core/NotificationCenter.h"
#include "Core/PictureHost.h"
#include "Core/Settings.h"
#include "Core/StatusSink.h"
#include "Core/Timer.h"
#include "Core/ToolbarHosting.h"
#include "Core/ToolbarSlots.h"
#include "Export/ImageExportRunner.h"
#include "Export/ImageScaling.h"
#include "Export/OVNImageExportController.h"
#include "OCR/OVNOcrOptionsController.h"
#include "Platform/Desktop/DialogService.h"
#include "Platform/Dispatch/GlobalQueue.h"
#include "Platform/Dispatch/MainQueue.h"
#include "Platform/Image/PageDetector.h"
#include "Scanner/FilterImageConvert.h"
#include "Scanner/OVNImageEnhanceVC.h"
#include "Scanner/OVNPerspect.h"
#include "Scanner/OVNPerspectView.h"
#include "Scanner/ScanPageRenderer.h"
#include "Scanner/ScanSessionController.h"
#include "Scanner/ScanSessionStrip.h"
#include "Scanner/ScannerLiveOutline.h"
#include "Scanner/ScannerOutlineOverlay.h"
#include "Scanner/ScannerPages.h"
#include "Scanner/ScannerPictureFile.h"
#include "Scanner/ScannerToolbars.h"

#include <QDebug>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace vistrel {

namespace {
const QString kHiddenCaptureActions[] = { QStringLiteral("changeRecord"), QStringLiteral("showSelfTimer") };
} // namespace

OVNModeScanner::OVNModeScanner(const ModeRoles& roles, QObject* parent)
    : OVNModeScanner(roles, qtTimerFactory(), parent)
{
}

OVNModeScanner::OVNModeScanner(const ModeRoles& roles, TimerFactory& timers, QObject* parent)
    : OVNModeSwitch(roles, parent)
    , timers_(timers)
    , enhanceVC_(std::make_unique<OVNImageEnhanceVC>())
    , prepareTimer_(timers.createTimer())
    , exportRunner_(std::make_unique<ImageExportRunner>())
    , liveOutline_(std::make_unique<ScannerLiveOutline>())
    , outlineOverlay_(new ScannerOutlineOverlay())
{
    outlineOverlay_->hide();
    connect(liveOutline_.get(), &ScannerLiveOutline::outlineChanged, this, [this] {
        // The canvas keeps the effect rectangle of the frames shown.
        if (outlineOverlay_)
            outlineOverlay_->setOutline(
                liveOutline_->outline(), liveOutline_->frameSize(), canvasView_ ? canvasView_->effectRect() : QRectF());
    });
    prepareTimer_->setCallback([this] {
        const QImage still = std::exchange(pendingStill_, QImage());
        preparePerspectImage(still);
    });
}

OVNModeScanner::~OVNModeScanner()
{
    // The panel uses the runner, which goes with the mode.
    delete exportController_.data();
    scanSession_.reset();
    // The editor and the outline may sit in the main view, which may be gone already.
    delete perspectView_.data();
    delete outlineOverlay_.data();
    QObject::disconnect(perspectiveObservation_);
    QObject::disconnect(paramObservation_);
}

// The toolbars are built by the first openController; until then this and the four accessors below
// return null.
QWidget* OVNModeScanner::enhancePopover() const
{
    return toolbars_ ? toolbars_->enhancePopover() : nullptr;
}

QWidget* OVNModeScanner::scanner_capture_toolbar() const
{
    return toolbars_ ? toolbars_->scanner_capture_toolbar() : nullptr;
}

QWidget* OVNModeScanner::scanner_perspective_toolbar() const
{
    return toolbars_ ? toolbars_->scanner_perspective_toolbar() : nullptr;
}

QWidget* OVNModeScanner::scanner_enhance_toolbar() const
{
    return toolbars_ ? toolbars_->scanner_enhance_toolbar() : nullptr;
}

QWidget* OVNModeScanner::scanner_enhance_toolbar2() const
{
    return toolbars_ ? toolbars_->scanner_enhance_toolbar2() : nullptr;
}

// Every open builds a new editor, a timer and a pair of observations, and closeController takes
// them down again, so the two calls must alternate. The toolbars are built once and kept.
void OVNModeScanner::openController()
{
    OVNModeSwitch::openController();
    qCInfo(lcScanner, "%s", "-[OVNModeScanner openController]");
    PictureHost* pictures = roles().pictures;
    if (!toolbars_)
        toolbars_ = std::make_unique<ScannerToolbars>(*this, pictures ? pictures->window() : nullptr);
    if (pictures) {
        pictures->clearPicture();
        pictures->showPictureView();
        pictures->setPictureBackgroundColor(QColor::fromRgbF(0, 0, 0, 1));
    }
    if (canvasView_)
        canvasView_->hide();
    if (pictures) {
        pictures->setForceFitMode(true);
        pictures->updateScaleWithAnchor(0.85, QPointF(0.5, 0.5));
    }
    delete perspectView_.data();
    perspectView_ = new OVNPerspectView();
    perspectView_->hide();
    if (pictures && pictures->pictureView())
        perspectView_->setGeometry(pictures->pictureView()->geometry());
    // Starting from no screen makes the changeUIMode call at the end enter the capture screen
    // instead of returning early.
    currentMode_ = kUIModeNone;
    effectRotate_ = 0;
    enhanceTimer_ = timers_.createTimer();
    enhanceTimer_->setCallback([this] { makeImageEnhance(); });
    perspectiveObservation_ = connect(&NotificationCenter::defaultCenter(), &NotificationCenter::posted, this,
        [this](const QString& name, QObject* poster) {
            if (name == QLatin1String(OVNPerspectView::kPerspectiveChangedNotification))
                perspectiveChanged(poster);
        });
    // Choosing a preset can emit paramChanged up to six times in a row; the delay gathers them
    // into one redraw.
    paramObservation_ = connect(enhanceVC_.get(), &OVNImageEnhanceVC::paramChanged, this, [this] {
        if (enhanceTimer_)
            enhanceTimer_->start(kEnhanceDelay, TimerRepeat::Once);
    });
    toolbars_->setShortcutsWatched(true);
    changeUIMode(kUIModeCapture);
}

void OVNModeScanner::closeController()
{
    // Leaving the screen comes first, while the toolbars and the editor that the exit steps use
    // are still there.
    changeUIMode(kUIModeNone);
    QObject::disconnect(perspectiveObservation_);
    QObject::disconnect(paramObservation_);
    // A still waiting for its delay is dropped, otherwise it would open the editor after the mode
    // has closed.
    prepareTimer_->stop();
    pendingStill_ = QImage();
    if (toolbars_) {
        toolbars_->setShortcutsWatched(false);
        toolbars_->enhancePopover()->hide();
    }
    OVNModeSwitch::closeController();
    enhanceTimer_.reset();
    delete perspectView_.data();
    qCInfo(lcScanner, "%s", "-[OVNModeScanner closeController]");
}

void OVNModeScanner::requestImageGrab()
{
    requestCameraSnapshot();
}

// Keeps the still and returns a null picture; the editor opens from prepareTimer_, so the camera
// is not closed inside this call. A second still within the delay replaces the first.
QImage OVNModeScanner::postImageGrab(const QImage& picture)
{
    pendingStill_ = picture;
    prepareTimer_->start(kPrepareDelay, TimerRepeat::Once);
    return QImage();
}

void OVNModeScanner::takePhotoFromCamera(QObject*)
{
    requestImageGrab();
}

void OVNModeScanner::takePhotoFromFile(QObject*)
{
    PictureHost* pictures = roles().pictures;
    OpenPanelRequest request;
    request.message = tr("Import image file");
    request.directory = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    request.allowedFileTypes = { QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("tif"), QStringLiteral("tiff") };
    const QStringList chosen = dialogService().runOpenPanel(pictures ? pictures->window() : nullptr, request);
    if (chosen.isEmpty())
        return;
    const QString& path = chosen.front();
    qCInfo(lcScanner) << "URL=" << path;
    const ScannerPictureFile::Result file = ScannerPictureFile::read(path);
    if (file.picture.isNull()) {
        presentUnreadableFile(path, file.reason);
        return;
    }
    preparePerspectImage(file.picture);
}

void OVNModeScanner::presentUnreadableFile(const QString& path, const QString& reason)
{
    ErrorReport error;
    error.domain = QStringLiteral("OVNModeScanner");
    error.localizedDescription = tr("The picture \"%1\" could not be opened.").arg(QFileInfo(path).fileName());
    error.recoverySuggestion = reason;
    PictureHost* pictures = roles().pictures;
    dialogService().presentError(pictures ? pictures->window() : nullptr, error);
}

void OVNModeScanner::gotoMode(QObject* sender)
{
    if (sender)
        changeUIMode(sender->property("tag").toLongLong());
}

void OVNModeScanner::gotoModeCapture(QObject*)
{
    changeUIMode(kUIModeCapture);
}

// The old screen's exit runs before the new screen's enter, because both work on the same panels
// and picture view. Asking for the screen already shown does nothing, so it neither sets up the
// camera again nor discards a running render.
void OVNModeScanner::changeUIMode(std::int64_t n)
{
    if (n == currentMode_)
        return;
    // Full-size renders compare this number when they finish, so leaving a screen discards their
    // results even if the user has come back by then.
    ++screenGeneration_;
    switch (currentMode_) {
    case kUIModeCapture:
        exitUIModeCapture();
        break;
    case kUIModePerspectiveCorr:
        exitUIModePerspectiveCorr();
        break;
    case kUIModeImageEnhance:
        exitUIModeImageEnhance();
        break;
    default:
        break;
    }
    currentMode_ = kUIModeNone;
    switch (n) {
    case kUIModeCapture:
        enterUIModeCapture();
        break;
    case kUIModePerspectiveCorr:
        enterUIModePerspectiveCorr();
        break;
    case kUIModeImageEnhance:
        enterUIModeImageEnhance();
        break;
    default:
        break;
    }
    currentMode_ = n;
    // Runs after currentMode_ is set, because adding a page is allowed only when it is
    // kUIModeImageEnhance.
    updateActions();
}

void OVNModeScanner::enterUIModeCapture()
{
    const ToolbarSlots* panels = roles().toolbars;
    if (panels) {
        insertToolbars({ { panels->left_pannel1(), scanner_capture_toolbar() },
            { panels->bottom_pannel1(), panels->capture_bottom_toolbar() },
            { panels->bottom_pannel2(), scanSession().strip() } });
        // No recording and no interval shooting here: the snapshot button takes a photo to scan.
        for (const QString& action : kHiddenCaptureActions)
            showControlWithAction(panels->capture_bottom_toolbar(), false, action);
    }
    setupCamera();
    if (CameraControl* live = camera())
        // The camera may outlive the mode when the application ends on this screen.
        live->setPreviewImageCallback([self = QPointer<OVNModeScanner>(this)](const FilterImage& image) {
            return self ? self->processPreviewImage(image) : image;
        });
    if (perspectView_ && canvasView_) {
        // The editor and the outline take over the canvas's zoom and position. An anchor 0.3 from
        // the top becomes 0.7 from the bottom.
        perspectView_->setRelScale(canvasView_->relScale());
        // The canvas counts y downwards, the editor upwards.
        const QPointF anchor(canvasView_->anchor().x(), 1 - canvasView_->anchor().y());
        perspectView_->setAnchor(anchor);
        if (outlineOverlay_)
            outlineOverlay_->setPlacement(canvasView_->relScale(), anchor);
    }
    if (PictureHost* pictures = roles().pictures) {
        pictures->showPictureView();
        pictures->reshapePictureView();
        if (outlineOverlay_) {
            outlineOverlay_->setOutline(std::nullopt, QSizeF());
            pictures->insertModeLayer(outlineOverlay_);
        }
    }
    liveOutline_->start();
    if (CanvasHost* canvas = roles().canvas)
        canvas->resetCanvasImage(QImage());
}

void OVNModeScanner::exitUIModeCapture()
{
    const ToolbarSlots* panels = roles().toolbars;
    closeCameraAndToolbars();
    // The callback is removed before the outline stops, so no further frame is offered to it.
    if (CameraControl* live = camera())
        live->setPreviewImageCallback({});
    liveOutline_->stop();
    if (PictureHost* pictures = roles().pictures)
        pictures->removeModeLayer(outlineOverlay_);
    if (panels) {
        for (const QString& action : kHiddenCaptureActions)
            showControlWithAction(panels->capture_bottom_toolbar(), true, action);
    }
    if (PictureHost* pictures = roles().pictures)
        pictures->hidePictureView();
}

void OVNModeScanner::enterUIModePerspectiveCorr()
{
    PictureHost* pictures = roles().pictures;
    if (const ToolbarSlots* panels = roles().toolbars)
        insertToolbars({ { panels->left_pannel1(), scanner_perspective_toolbar() } });
    if (perspectView_ && pictures && pictures->mainView()) {
        // The main view lays its layers over its whole area as it resizes.
        perspectView_->setParent(pictures->mainView());
        perspectView_->setGeometry(pictures->mainView()->rect());
        if (canvasView_ && canvasView_->parentWidget() == pictures->mainView()) {
            // The two calls together put the editor directly above the canvas, at the canvas's
            // level: the first slips the editor under the canvas, the second moves the canvas
            // under the editor. Widgets stacked higher stay on top.
            perspectView_->stackUnder(canvasView_);
            canvasView_->stackUnder(perspectView_.data());
        } else {
            perspectView_->raise();
        }
        perspectView_->show();
    }
    if (pictures) {
        pictures->clearPicture();
        pictures->showPictureView();
        pictures->setPictureEffectRect(QRectF());
    }
    updatePerspectImage();
    if (perspectView_ && perspectView_->isVisible())
        perspectView_->setFocus();
}

void OVNModeScanner::exitUIModePerspectiveCorr()
{
    removeInsertedToolbars();
    if (perspectView_) {
        perspectView_->hide();
        // Off screen the editor has no parent, so it is not deleted with the main view. It keeps
        // its corners for a return to this screen.
        perspectView_->setParent(nullptr);
    }
    if (PictureHost* pictures = roles().pictures)
        pictures->hidePictureView();
}

void OVNModeScanner::enterUIModeImageEnhance()
{
    if (const ToolbarSlots* panels = roles().toolbars) {
        insertToolbars({
            { panels->left_pannel1(), scanner_enhance_toolbar() },
            { panels->left_pannel2(), scanner_enhance_toolbar2() },
            { panels->right_pannel1(), panels->common_drawing_toolbar() },
            { panels->bottom_pannel2(), panels->common_style_toolbar() },
            { panels->bottom_pannel1(), scanSession().strip() },
        });
    }
    if (PictureHost* pictures = roles().pictures)
        pictures->showPictureView();
    if (CanvasHost* canvas = roles().canvas)
        canvas->showCanvas();
    // currentMode_ is still kUIModeNone here, so this call can enable the page actions but leaves
    // adding a page off until changeUIMode updates again.
    updateActions();
}

void OVNModeScanner::exitUIModeImageEnhance()
{
    removeInsertedToolbars();
    // Hiding the popover hides the panel in it, and that is when the panel stores its values.
    if (toolbars_)
        toolbars_->enhancePopover()->hide();
    if (PictureHost* pictures = roles().pictures)
        pictures->hidePictureView();
    if (canvasView_)
        canvasView_->hide();
}

void OVNModeScanner::preparePerspectImage(const QImage& picture)
{
    const FilterImage image = asCIImage(picture);
    if (image.isNull() || image.extent().isEmpty())
        return;
    perspectImage_ = image;
    // The preview belongs to the old picture and must go, because updatePerspectImage rebuilds it
    // only when it is null or the scale changes, and two pictures of one size have the same scale.
    perspectPreview_ = FilterImage();
    // A page search still running for the old picture finds a different number on its return and
    // gives up.
    ++pictureGeneration_;
    pageSearchPending_ = false;
    changeUIMode(kUIModePerspectiveCorr);
    const QRectF extent = perspectImage_.extent();
    proposedQuad_ = ScannerPages::initialQuad(extent);
    if (perspectView_)
        perspectView_->setCanvasSize(extent.size());
    // The first proposal is shown at once; a search may replace it later, and resetCorners returns
    // to whichever proposal is the latest.
    setCorners(proposedQuad_);
    if (findPageEdges())
        findPageEdgesOf(picture);
}

void OVNModeScanner::findPageEdgesOf(const QImage& picture)
{
    pageSearchPending_ = true;
    const std::uint64_t generation = pictureGeneration_;
    QPointer<OVNModeScanner> self(this);
    // The search holds its own reference to the picture and touches the mode only back on the main
    // queue, where self is checked first.
    GlobalQueue::async(QueuePriority::Utility, [picture, generation, self] {
        const PageDetection found = PageDetector::detectPage(picture);
        MainQueue::shared().async([self, generation, found] {
            // A search for an older picture must leave pageSearchPending_ alone, because the flag
            // then speaks for the newer one.
            if (!self || generation != self->pictureGeneration_)
                return;
            self->pageSearchPending_ = false;
            if (self->currentMode_ != kUIModePerspectiveCorr)
                return;
            if (found.isConfident())
                self->pageEdgesFound(found.corners);
            else
                self->pageEdgesNotFound();
        });
    });
}

void OVNModeScanner::pageEdgesFound(const FilterQuad& corners)
{
    // Corners the user has already moved are theirs.
    const bool untouched = perspectView_ && perspectView_->currentPerspect()->quad() == proposedQuad_;
    // untouched has to be worked out before this line, which overwrites the corners it compares
    // with. Moved corners stay where they are, and resetCorners then goes to the found ones.
    proposedQuad_ = corners;
    if (untouched)
        setCorners(corners);
    if (status_)
        status_->showStatusImageTitleInfo(QStringLiteral("button_scan_findedges.png"), tr("Page edges found"),
            untouched ? tr("Adjust the corners if needed, then straighten.")
                      : tr("Reset Corners puts the corners on them."));
}

void OVNModeScanner::pageEdgesNotFound()
{
    if (status_)
        status_->showStatusImageTitleInfo(QStringLiteral("button_scan_findedges.png"), tr("No page edges found"),
            tr("The corners are set one eighth in from the edges."));
}

void OVNModeScanner::setCorners(const FilterQuad& quad)
{
    if (!perspectView_ || perspectImage_.isNull())
        return;
    OVNPerspect* perspect = perspectView_->currentPerspect();
    perspect->setTopLeft(quad.topLeft);
    perspect->setTopRight(quad.topRight);
    perspect->setBottomLeft(quad.bottomLeft);
    perspect->setBottomRight(quad.bottomRight);
    perspectView_->viewport()->update();
    updatePerspectImage();
}

// proposedQuad_ is not changed, so resetCorners still leads back from the whole picture to the
// proposal.
void OVNModeScanner::makeCropAll(QObject*)
{
    if (!perspectImage_.isNull())
        setCorners(ScannerPages::wholeQuad(perspectImage_.extent()));
}

void OVNModeScanner::resetCorners(QObject*)
{
    if (!perspectImage_.isNull())
        setCorners(proposedQuad_);
}

bool OVNModeScanner::findPageEdges()
{
    return settingBool(QString::fromLatin1(kFindPageEdgesSetting));
}

void OVNModeScanner::setFindPageEdges(bool on)
{
    setSettingObject(QString::fromLatin1(kFindPageEdgesSetting), on);
}

// The main view's size in device pixels: 800 by 600 points at a ratio of 2 give 1600 by 1200.
// Without a main view the size is invalid, not zero.
QSizeF OVNModeScanner::viewPixelSize() const
{
    const PictureHost* pictures = roles().pictures;
    const QWidget* view = pictures ? pictures->mainView() : nullptr;
    if (!view)
        return {};
    return QSizeF(view->size()) * view->devicePixelRatioF();
}

void OVNModeScanner::updatePerspectImage()
{
    PictureHost* pictures = roles().pictures;
    if (!pictures || !perspectView_ || perspectImage_.isNull())
        return;
    // The picture is scaled to the view once; each move of a corner only shades it again.
    const double scale = ScanPageRenderer::previewScale(perspectImage_.extent().size(), viewPixelSize());
    // A resized view or a screen with another pixel ratio can give a new scale, and the preview is
    // then made again from the full picture.
    if (perspectPreview_.isNull() || scale != perspectPreviewScale_) {
        perspectPreviewScale_ = scale;
        perspectPreview_ = ScanPageRenderer::previewPicture(perspectImage_, scale);
    }
    // The corners are in the pixels of the full picture, so the scale goes along to match them to
    // the preview.
    const FilterImage masked
        = ScanPageRenderer::maskedPreview(perspectPreview_, perspectView_->currentPerspect()->quad(), scale);
    pictures->setPicture(masked.toQImage());
}

void OVNModeScanner::perspectiveChanged(QObject* poster)
{
    // The notification centre is shared, so a change in another editor is ignored. A notification
    // without a poster is taken as this editor's.
    if (poster && poster != perspectView_.data())
        return;
    updatePerspectImage();
}

void OVNModeScanner::makePerpectiveCorrect(QObject*)
{
    if (!perspectView_ || perspectImage_.isNull() || currentMode_ != kUIModePerspectiveCorr)
        return;
    // Inside the quadrilateral the shown picture is the taken one, so the page comes from the
    // taken picture at full size, described now and rendered only when it is needed.
    const FilterQuad quad = perspectView_->currentPerspect()->quad();
    correctedImage_ = ScanPageRenderer::straightenedPage(perspectImage_, quad);
    // The page for the screen, large enough for either way up, kept while it is turned and enhanced.
    const QSizeF full = correctedImage_.extent().size();
    // A page of 2000 by 3000 pixels fits a view of 3000 by 2000 at two thirds upright but at full
    // size on its side; with the larger scale a turn needs no new preview.
    pagePreviewScale_ = std::max(ScanPageRenderer::previewScale(full, viewPixelSize()),
        ScanPageRenderer::previewScale(full.transposed(), viewPixelSize()));
    pagePreview_ = ScanPageRenderer::straightenedPage(perspectImage_, quad, pagePreviewScale_).renderedImage();
    changeUIMode(kUIModeImageEnhance);
    showDisplayedPage();
    // The canvas gets the size of the full page rather than the preview's, since renderFullPage
    // lays the whole canvas over the full-size page.
    if (CanvasHost* canvas = roles().canvas)
        canvas->adjustCanvasSize(ScannerPages::displayedPageSize(correctedImage_, effectRotate_));
    updateActions();
}

// Preview and full page go through the same turning and enhancement, so that the screen matches
// the rendered page. The scale goes along for the sharpening radius, which depends on the
// picture's size.
FilterImage OVNModeScanner::filteredImageByApplyEffectOnImage(const FilterImage& image, double scale) const
{
    return ScannerPages::displayedPage(image, effectRotate_, enhanceVC_->parameters(), scale);
}

void OVNModeScanner::showDisplayedPage()
{
    PictureHost* pictures = roles().pictures;
    if (!pictures)
        return;
    if (pagePreview_.isNull()) {
        pictures->clearPicture();
        return;
    }
    pictures->setPicture(filteredImageByApplyEffectOnImage(pagePreview_, pagePreviewScale_).toQImage());
}

void OVNModeScanner::changeRotateAction(QObject* sender)
{
    if (!sender)
        return;
    const int tag = sender->property("tag").toInt();
    // effectRotate_ adds up signed quarter turns. A tag of 1 turns the canvas by −90 degrees
    // below, a tag of −1 by 90.
    effectRotate_ += tag;
    showDisplayedPage();
    // The page turns clockwise for a positive tag; the canvas's picture turns counter-clockwise
    // for positive degrees, so it gets the opposite sign to stay on the page.
    if (CanvasHost* canvas = roles().canvas)
        canvas->rotateCanvasImage(-tag * 90.0);
}

// The timer may fire after the user has left the enhancement screen; the picture view then serves
// another screen and is left alone.
void OVNModeScanner::makeImageEnhance()
{
    if (currentMode_ == kUIModeImageEnhance)
        showDisplayedPage();
}

// The frame is only offered to the page outline and goes back unchanged, so the outline is drawn
// by the overlay and not into the picture.
FilterImage OVNModeScanner::processPreviewImage(const FilterImage& image)
{
    liveOutline_->offerFrame(image);
    return image;
}

void OVNModeScanner::showImageEnhancePopoverAction(QWidget* sender)
{
    // The first call of view() loads the saved preset. If that changes a value, paramChanged
    // starts the enhancement timer and the page is drawn again, even before the user touches a
    // control.
    if (toolbars_)
        toolbars_->showPopover(enhanceVC_->view(), sender);
}

// Renders the page at full size on a background queue and calls done on the main queue. It returns
// false, and done is not called, when there is no page or a render is still running. done is also
// skipped when the user has left the screen meanwhile, and it receives a null picture if none
// could be rendered.
bool OVNModeScanner::renderFullPage(bool withAnnotations, std::function<void(const QImage&)> done)
{
    if (correctedImage_.isNull() || renderingFullPage())
        return false;
    const FilterImage page = filteredImageByApplyEffectOnImage(correctedImage_);
    // Widgets may be used only on the GUI thread, so the drawing is copied into a picture before
    // the work is queued.
    QImage annotations;
    if (withAnnotations && canvasView_)
        annotations = canvasView_->createImageWithCanvasRect(QRectF(QPointF(0, 0), canvasView_->canvasSize()));
    const std::uint64_t generation = screenGeneration_;
    QPointer<OVNModeScanner> self(this);
    ++fullRenders_;
    updateActions();
    GlobalQueue::async(QueuePriority::Utility, [page, annotations, generation, self, done = std::move(done)] {
        QImage rendered = asNSImage(page);
        if (!rendered.isNull() && !annotations.isNull()) {
            qCInfo(lcScanner) << "background=" << rendered.size() << ", canvas=" << annotations.size();
            rendered = ScannerPages::pageWithAnnotations(rendered, annotations);
        }
        MainQueue::shared().async([self, generation, rendered = std::move(rendered), done] {
            // The callers' done functions hold the mode's plain pointer, so they must not run once
            // the mode is gone.
            if (!self)
                return;
            // The count goes down before the result is judged, so the page actions come back even
            // when the page is discarded.
            --self->fullRenders_;
            self->updateActions();
            if (generation == self->screenGeneration_ && self->currentMode_ == kUIModeImageEnhance)
                done(rendered);
        });
    });
    return true;
}

void OVNModeScanner::updateActions()
{
    const bool pageReady = !correctedImage_.isNull() && fullRenders_ == 0;
    if (toolbars_)
        toolbars_->setPageActionsEnabled(pageReady);
    // scanSession() is not used here, because it would create the session and it calls this method
    // itself.
    if (scanSession_)
        scanSession_->strip()->setCanAddPage(pageReady && currentMode_ == kUIModeImageEnhance);
}

ScanSessionController& OVNModeScanner::scanSession()
{
    if (!scanSession_) {
        PictureHost* pictures = roles().pictures;
        scanSession_ = std::make_unique<ScanSessionController>(
            ScanSession::defaultFolder(), pictures ? pictures->window() : nullptr);
        ScanSessionStrip* strip = scanSession_->strip();
        connect(strip, &ScanSessionStrip::addPageRequested, this, [this, strip] { addPageAction(strip); });
        connect(
            strip, &ScanSessionStrip::exportDocumentRequested, this, [this, strip] { exportDocumentAction(strip); });
        updateActions();
    }
    return *scanSession_;
}

bool OVNModeScanner::offerSessionRestore()
{
    return scanSession().offerRestore();
}

void OVNModeScanner::addPageAction(QObject*)
{
    if (scanSession().isBusy() || currentMode_ != kUIModeImageEnhance)
        return;
    renderFullPage(true, [this](const QImage& page) { keepPage(page); });
}

void OVNModeScanner::keepPage(const QImage& page)
{
    const std::uint64_t generation = screenGeneration_;
    scanSession().addPage(page, [this, generation](bool kept) {
        // A page that could not be kept stays on screen to be added again.
        if (!kept)
            return;
        // If the user has gone to another screen while the page was being kept, that screen stays.
        if (generation == screenGeneration_)
            changeUIMode(kUIModeCapture);
        // The capture screen's camera announces its start on the next turn of the event loop;
        // the confirmation of what the user did follows it, so that it stays to be read.
        const int pages = scanSession_->session().pageCount();
        QMetaObject::invokeMethod(
            this,
            [this, pages] {
                if (status_)
                    status_->showStatusImageTitleInfo(QStringLiteral("button_scan_addpage.png"), tr("Page added"),
                        tr("Pages in the document: %1").arg(pages));
            },
            Qt::QueuedConnection);
    });
}

void OVNModeScanner::exportDocumentAction(QObject*)
{
    const std::shared_ptr<const ExportDocument> document = scanSession().document();
    if (!document)
        return;
    PictureHost* pictures = roles().pictures;
    QWidget* window = pictures ? pictures->window() : nullptr;
    auto* controller = new OVNImageExportController(this, this, *exportRunner_, window);
    exportController_ = controller;
    scanSession_->exportStarted();
    // Connected before the sheet begins, so that even an export ending at once reports back and is
    // matched with exportStarted.
    connect(controller, &OVNImageExportController::exportFinished, this, [this, controller](bool done) {
        scanSession_->exportEnded(done);
        controller->deleteLater();
    });
    controller->beginSheetForWindowWithDocument(window, scanSession_->firstPage(), document);
}

void OVNModeScanner::teseractAction(QObject*)
{
    // Recognition gets the page without the canvas's drawings, which could be read as text.
    renderFullPage(false, [this](const QImage& page) { runRecognition(page); });
}

void OVNModeScanner::runRecognition(const QImage& page)
{
    if (page.isNull())
        return;
    PictureHost* pictures = roles().pictures;
    OVNOcrOptionsController window(page, pictures ? pictures->window() : nullptr);
    window.setObjectName(QStringLiteral("OVNOcrOptionsController"));
    // Queued, because runModal blocks until the window closes: the signal goes out from its event
    // loop, while the window is open. The guarded pointer covers a window that is gone before
    // that.
    QMetaObject::invokeMethod(
        this,
        [this, w = QPointer<QWidget>(&window)] {
            if (w)
                emit recognitionWindowOpened(w);
        },
        Qt::QueuedConnection);
    const int response = window.runModal();
    window.hide();
    qCInfo(lcScanner, "exit code=%ld", long(response));
}

void OVNModeScanner::exportAction(QObject*)
{
    renderFullPage(true, [this](const QImage& page) { runExport(page); });
}

void OVNModeScanner::runExport(const QImage& page)
{
    if (page.isNull())
        return;
    PictureHost* pictures = roles().pictures;
    QWidget* window = pictures ? pictures->window() : nullptr;
    auto* controller = new OVNImageExportController(this, this, *exportRunner_, window);
    exportController_ = controller;
    connect(controller, &OVNImageExportController::exportFinished, controller, &QObject::deleteLater);
    controller->beginSheetForWindowWithImageOptions(window, page);
}

void OVNModeScanner::exportProgressBegan(const QString& title)
{
    if (status_)
        status_->showStatusImageTitleInfo(QStringLiteral("button_scan_export.png"), title, QString());
}

// Nothing is undone here, because exportProgressBegan only hands a title to the status display.
void OVNModeScanner::exportProgressEnded()
{
}

void OVNModeScanner::showExportMessage(const QString& title, const QString& info)
{
    if (status_)
        status_->showStatusImageTitleInfo(QStringLiteral("button_scan_export.png"), title, info);
}

} // namespace vistrel
