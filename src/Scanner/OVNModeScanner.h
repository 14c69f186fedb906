#pragma once

#include "Core/OVNModeSwitch.h"
#include "Export/ExportStatusSink.h"
#include "Export/ImageExportOwner.h"
#include "Platform/Image/FilterImage.h"
#include "Scanner/OVNPerspectView.h"
#include "Scanner/ScannerOutlineOverlay.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace vistrel {

class ImageExportRunner;
class OVNCanvasView;
class OVNImageEnhanceVC;
class OVNImageExportController;
class ScanSessionController;
class ScannerLiveOutline;
class ScannerToolbars;
class StatusSink;
class Timer;
class TimerFactory;

// The document scanner. Three screens (UI modes): 1 the live camera, from which a page is taken
// or a picture file opened; 2 the perspective screen, where the page's corners are set on the
// taken picture; 3 the enhancement screen, where the straightened page is turned, enhanced,
// annotated, recognised or exported. The screens show pictures rendered at the view's size; the
// full-size page is rendered on a utility queue only when recognition or export needs it.
// GUI thread only.
class OVNModeScanner : public OVNModeSwitch, public ImageExportOwner, public ExportStatusSink {
    Q_OBJECT
public:
    enum UIMode : std::int64_t {
        kUIModeNone = 0,
        kUIModeCapture = 1,
        kUIModePerspectiveCorr = 2,
        kUIModeImageEnhance = 3,
    };
    static constexpr std::chrono::milliseconds kEnhanceDelay { 200 };
    static constexpr std::chrono::milliseconds kPrepareDelay { 10 };
    // Whether a taken or opened picture gets the page finder's corners; on by default.
    static constexpr const char* kFindPageEdgesSetting = "scannerFindPageEdges";

    explicit OVNModeScanner(const ModeRoles& roles, QObject* parent = nullptr);
    OVNModeScanner(const ModeRoles& roles, TimerFactory& timers, QObject* parent = nullptr);
    ~OVNModeScanner() override;

    // The canvas (annotations, their geometry) and the status area; not owned, may stay null.
    void setCanvasView(OVNCanvasView* canvas) { canvasView_ = canvas; }
    void setStatusSink(StatusSink* status) { status_ = status; }

    void openController() override;
    bool shouldCloseController() override { return true; }
    void closeController() override;
    // A full-resolution still from the camera, for scanning.
    void requestImageGrab() override;
    // Takes the still over: it becomes the picture to scan 0.01 s later, and nothing is saved.
    QImage postImageGrab(const QImage& picture) override;

    // Toolbar actions.
    void takePhotoFromCamera(QObject* sender);
    void takePhotoFromFile(QObject* sender);
    // The UI mode named by the sender's "tag".
    void gotoMode(QObject* sender);
    void gotoModeCapture(QObject* sender) override;
    void makeCropAll(QObject* sender);
    // The corners the picture got when it was taken or opened.
    void resetCorners(QObject* sender);
    // Stores the switch "Find Page Edges"; it applies from the next picture on.
    void setFindPageEdges(bool on);
    static bool findPageEdges();
    void makePerpectiveCorrect(QObject* sender);
    // Adds the sender's "tag" (quarter turns, clockwise positive) to effectRotate.
    void changeRotateAction(QObject* sender);
    void showImageEnhancePopoverAction(QWidget* sender);
    void teseractAction(QObject* sender);
    void exportAction(QObject* sender);
    // The page as the export would write it joins the document, then the capture screen shows.
    void addPageAction(QObject* sender);
    // All the document's pages into one file.
    void exportDocumentAction(QObject* sender);

    // The multi-page document, kept on disk in the user's cache folder.
    ScanSessionController& scanSession();
    // At start: offers to restore a document an earlier run left unfinished; true when restored.
    bool offerSessionRestore();

    // Runs the exit of the shown UI mode and the enter of n; nothing when n is shown already.
    // A value outside 0…3 enters nothing but is kept.
    void changeUIMode(std::int64_t n);
    // The picture becomes the one to scan, on the perspective screen with the corners an eighth
    // in. With Find Page Edges on, the page finder then runs on a utility queue; a confident
    // page replaces those corners unless they were moved meanwhile, and the status says which
    // corners the picture got. A null picture changes nothing.
    void preparePerspectImage(const QImage& picture);
    // Shows the picture darkened outside the quadrilateral, at the view's size.
    void updatePerspectImage();
    void perspectiveChanged(QObject* poster);
    // The enhancement timer: shows the page again on the enhancement screen only.
    void makeImageEnhance();
    // The preview callback of the capture screen: offers the frame to the live page outline and
    // returns it unchanged.
    FilterImage processPreviewImage(const FilterImage& image);

    // The page as shown: turned by effectRotate and enhanced; `scale` against the full page.
    FilterImage filteredImageByApplyEffectOnImage(const FilterImage& image, double scale = 1.0) const;
    // The displayed page at full size with the annotations stretched onto it, or only the page
    // (`withAnnotations` false), rendered on a utility queue. `done` runs on the GUI thread with
    // the picture unless the screen changed meanwhile. False (and no call) before the first
    // straightening and while another render runs.
    bool renderFullPage(bool withAnnotations, std::function<void(const QImage&)> done);

    std::int64_t currentMode() const { return currentMode_; }
    std::int64_t effectRotate() const { return effectRotate_; }
    const FilterImage& perspectImage() const { return perspectImage_; }
    // The corners the shown picture got: the page found, else an eighth in.
    const FilterQuad& proposedQuad() const { return proposedQuad_; }
    // True from taking or opening a picture until its page search has ended.
    bool findingPageEdges() const { return pageSearchPending_; }
    const FilterImage& correctedImage() const { return correctedImage_; }
    OVNPerspectView* perspectView() const { return perspectView_; }
    OVNImageEnhanceVC* enhanceVC() const { return enhanceVC_.get(); }
    // The page found in the live picture and its outline over it, on the capture screen only.
    ScannerLiveOutline* liveOutline() const { return liveOutline_.get(); }
    ScannerOutlineOverlay* outlineOverlay() const { return outlineOverlay_; }
    QWidget* enhancePopover() const;
    QWidget* scanner_capture_toolbar() const;
    QWidget* scanner_perspective_toolbar() const;
    QWidget* scanner_enhance_toolbar() const;
    QWidget* scanner_enhance_toolbar2() const;
    // True while a full-size page is rendered for recognition or export.
    bool renderingFullPage() const { return fullRenders_ > 0; }

    // ExportStatusSink: the main window's status area.
    void exportProgressBegan(const QString& title) override;
    void exportProgressEnded() override;
    void showExportMessage(const QString& title, const QString& info) override;

signals:
    // The recognition window has opened on this page.
    void recognitionWindowOpened(QWidget* window);

private:
    void enterUIModeCapture();
    void exitUIModeCapture();
    void enterUIModePerspectiveCorr();
    void exitUIModePerspectiveCorr();
    void enterUIModeImageEnhance();
    void exitUIModeImageEnhance();
    void showDisplayedPage();
    void setCorners(const FilterQuad& quad);
    void findPageEdgesOf(const QImage& picture);
    void pageEdgesFound(const FilterQuad& corners);
    void pageEdgesNotFound();
    QSizeF viewPixelSize() const;
    void presentUnreadableFile(const QString& path, const QString& reason);
    void runRecognition(const QImage& page);
    void runExport(const QImage& page);
    void keepPage(const QImage& page);
    void updateActions();

    TimerFactory& timers_;
    OVNCanvasView* canvasView_ = nullptr;
    StatusSink* status_ = nullptr;

    std::unique_ptr<ScannerToolbars> toolbars_;
    std::unique_ptr<OVNImageEnhanceVC> enhanceVC_;
    // Owned; a QPointer because it lives in the main view while the perspective screen shows.
    QPointer<OVNPerspectView> perspectView_;
    std::unique_ptr<Timer> enhanceTimer_;
    std::unique_ptr<Timer> prepareTimer_;
    std::unique_ptr<ImageExportRunner> exportRunner_;
    std::unique_ptr<ScanSessionController> scanSession_;
    std::unique_ptr<ScannerLiveOutline> liveOutline_;
    // Owned; a QPointer because it lives in the main view while the capture screen shows.
    QPointer<ScannerOutlineOverlay> outlineOverlay_;
    QPointer<OVNImageExportController> exportController_;
    QMetaObject::Connection perspectiveObservation_;
    QMetaObject::Connection paramObservation_;

    QImage pendingStill_;
    FilterImage perspectImage_;
    FilterImage correctedImage_;
    // The taken picture and the page, rendered at the view's size at these scales.
    FilterImage perspectPreview_;
    double perspectPreviewScale_ = 1.0;
    FilterQuad proposedQuad_;
    // Counts taken and opened pictures, so a page search that ends after the next is dropped.
    std::uint64_t pictureGeneration_ = 0;
    bool pageSearchPending_ = false;
    FilterImage pagePreview_;
    double pagePreviewScale_ = 1.0;
    std::int64_t effectRotate_ = 0;
    std::int64_t currentMode_ = kUIModeNone;
    // Counts screen changes, so a full-size render that ends after one is dropped.
    std::uint64_t screenGeneration_ = 0;
    int fullRenders_ = 0;
};

} // namespace vistrel
