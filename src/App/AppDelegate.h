#pragma once

#include "App/IdleMouseMonitor.h"
#include "App/MainWindow.h"
#include "Core/AppController.h"
#include "Core/ModeRoles.h"
#include "Core/ViewMapping.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <memory>

class QLabel;
class QToolButton;

namespace vistrel {

class AppShortcuts;
class DisplaySleepInhibitor;
class MainView;
class OVNAboutPanel;
class OVNCameraController;
class OVNCanvasView;
class OVNColorSetting;
class OVNModeCapture;
class OVNModeDrawing;
class OVNModePlayback;
class OVNModeScanner;
class OVNModeSwitch;
class OVNOpenGLView;
class SnapThumb;
class StatusView;
class Timer;
class TimerFactory;
class ToolbarBox;

// The application's controller and the controller of its one main window: builds the view
// stack, holds the four modes and the open one, shows status messages, shows and hides the
// toolbars, hides the toolbar toggle while the mouse rests, keeps the display awake while the
// camera runs and decides whether the application may quit. Everything runs on the GUI thread.
class AppDelegate final : public QObject, public AppController, public MainWindowDelegate {
    Q_OBJECT
    Q_PROPERTY(bool hideToolbar READ hideToolbar WRITE setHideToolbar)
public:
    static constexpr std::chrono::milliseconds kStatusDuration { 3000 };
    static constexpr std::chrono::milliseconds kMouseTick { 200 };

    // Makes the window and the modes, as the window layout would.
    AppDelegate();
    AppDelegate(TimerFactory& timers, std::unique_ptr<DisplaySleepInhibitor> inhibitor);
    ~AppDelegate() override;

    // Startup, in this order.
    void awakeFromNib();
    void applicationDidFinishLaunching();
    // The answer to a quit request: true lets the application end.
    bool applicationShouldTerminate();
    // Ends the application without a question (a termination signal, the session's end): a
    // recording is finished first, a mode that would refuse to close is closed all the same.
    void terminateWithoutAsking();

    // MainWindowDelegate: the window's close button and quit go through windowShouldClose().
    bool windowShouldClose() override;
    void windowWillClose() override;
    void windowDidResize() override;
    void windowDidChangeBackingProperties() override;

    // PictureHost.
    QWidget* window() const override;
    QWidget* mainView() const override;
    QWidget* pictureView() const override;
    void showPictureView() override;
    void hidePictureView() override;
    void clearPicture() override;
    void setPicture(const QImage& picture) override;
    QImage previewPicture() const override;
    void setPictureBackgroundColor(const QColor& color) override;
    void setPictureEffectRect(QRectF effectRect) override;
    void reshapePictureView() override;
    void updateScaleWithAnchor(double scale, QPointF anchor) override;
    void updateEfffectRect(QRectF effectRect) override;
    void insertModeLayer(QWidget* layer) override;
    void removeModeLayer(QWidget* layer) override;
    bool forceFitMode() const override { return forceFitMode_; }
    void setForceFitMode(bool forceFit) override { forceFitMode_ = forceFit; }
    bool isFillMode() const override;

    // CanvasHost.
    void showCanvas() override;
    void adjustCanvasSize(QSizeF pictureSize) override;
    void rotateCanvasImage(double degrees) override;
    void resetCanvasImage(const QImage& picture) override;
    QImage canvasImage() const override;

    // ToolbarSlots.
    QWidget* left_pannel1() const override { return window_->left_pannel1(); }
    QWidget* left_pannel2() const override { return window_->left_pannel2(); }
    QWidget* right_pannel1() const override { return window_->right_pannel1(); }
    QWidget* bottom_pannel1() const override { return window_->bottom_pannel1(); }
    QWidget* bottom_pannel2() const override { return window_->bottom_pannel2(); }
    QWidget* common_undo_toolbar() const override { return window_->common_undo_toolbar(); }
    QWidget* common_drawing_toolbar() const override { return window_->common_drawing_toolbar(); }
    QWidget* common_style_toolbar() const override { return window_->common_style_toolbar(); }
    QWidget* capture_bottom_toolbar() const override { return window_->capture_bottom_toolbar(); }
    QWidget* capture_left_toolbar() const override { return window_->capture_left_toolbar(); }

    // StatusSink.
    void showStatusImageTitleInfo(const QString& imageName, const QString& title, const QString& info) override;
    bool enableDebug() const override { return enableDebug_; }
    void showDebugInfo(const QString& text) override;
    void showSelfTimerBadge(const QString& text) override;

    // SnapshotSink.
    void makeStillSnap(QObject* sender) override;
    void selfTimerTriggered(QObject* sender) override;
    void imageGrabCompleted(const QImage& picture) override;

    // DisplaySleepControl.
    void disableDisplaySleep() override;
    void enableDisplaySleep() override;

    // CameraAccess.
    CameraControl* cameraControl() const override { return cameraControl_; }

    // The wheel events the canvas and the main view hand over.
    void processEvent(QEvent* event) override;
    // Moves the picture as if it was dragged by `viewDelta` (points, y down): first the anchor
    // that the picture view and the canvas share, as far as the picture overflows the view, then
    // what is left into the live camera's digital zoom.
    void panPicture(QPointF viewDelta);
    // Brings a panned anchor back within the picture's edges after the view changed its size.
    void keepPictureInView();

    OVNCanvasView* canvasView() const { return canvasView_; }
    OVNOpenGLView* openGLView() const { return openGLView_; }
    OVNCameraController* cameraController() const { return cameraController_; }
    OVNModeSwitch* currentMode() const { return currentMode_; }

    // Snapshots: the picture with the canvas region drawn over it at the picture's resolution
    // (null for no picture or an empty region), saving it as JPEG, and the fading thumbnail of
    // the file saved, which opens that file in the playback mode when clicked.
    QImage compositeImageWithCanvasRect(const QImage& picture, QRectF canvasRect) const;
    void saveImageToURL(const QImage& picture, const QUrl& url);
    void showSnapThumb(const QImage& picture, const QUrl& file);
    // Switches to the playback mode (when the open mode lets go) and shows the file there.
    void showSavedPicture(const QUrl& file);
    // "name.jpg in ~/Pictures/Vistrel": where a file went, for the status line.
    static QString fileInFolderText(const QString& path);
    SnapThumb* snapThumb() const { return snapThumb_; }

    // The live camera; the camera controller installs itself here. Not owned.
    void setCameraControl(CameraControl* camera) { cameraControl_ = camera; }
    // The camera controller of the window, with its controls in the capture toolbars; it is
    // also the live camera of the modes. Not owned; it must outlive the window's modes.
    void installCameraController(OVNCameraController* controller);

    // Modes.
    OVNModeSwitch* modeByID(int modeID) const;
    void switchModeByID(int modeID);
    OVNModeCapture* modeCapture() const { return modeCapture_; }
    OVNModePlayback* modePlayback() const { return modePlayback_; }
    OVNModeDrawing* modeDrawing() const { return modeDrawing_; }
    OVNModeScanner* modeScanner() const { return modeScanner_; }

    // Status display.
    void delayHideStatus(std::chrono::milliseconds delay);
    void hideStatus();

    // Toolbars.
    bool hideToolbar() const { return hideToolbar_; }
    void setHideToolbar(bool hide);
    double toolbarAlpha() const { return toolbarAlpha_; }
    void setToolbarAlpha(double alpha);
    QColor toolbarColor() const { return toolbarColor_; }
    void setToolbarColor(const QColor& color);

    // The identifier of the held display-sleep inhibition, 0 when none is held.
    std::uint32_t displaySleepAssertionID() const { return displaySleepAssertionID_; }

    MainWindow* mainWindow() const { return window_.get(); }
    MainView* mainViewWidget() const { return mainView_; }
    StatusView* statusView() const { return window_->statusView(); }
    QToolButton* hideToolbarButton() const { return window_->hideToolbarButton(); }
    // False while the toggle is faded out by the idle check.
    bool hideToolbarButtonShown() const { return !hideToolbarButtonFaded_; }
    QLabel* debugInfo() const { return window_->debugInfo(); }
    // The auxiliary windows, null until first shown.
    OVNAboutPanel* aboutPanel() const { return aboutPanel_; }
    OVNColorSetting* colorSettingPanel() const { return colorSettingPanel_; }

public slots:
    void changeMode(QObject* sender);
    void toggleToolbarAction();
    // With Control held the colour settings window, otherwise the About window.
    void showAboutPanel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateModeButtons();
    void onStatusTimer();
    void onCheckMouseTimer();
    void setHideToolbarButtonFaded(bool faded);
    void recordInputEvent(QObject* receiver, QEvent* event);
    void createViewStack();
    ModeRoles modeRoles();
    // The fit or fill choice as the picture view and the canvas ask for it.
    ViewFitModeSource fitModeSource() const;

    TimerFactory& timers_;
    std::unique_ptr<DisplaySleepInhibitor> inhibitor_;
    std::unique_ptr<MainWindow> window_;
    MainView* mainView_ = nullptr;
    OVNOpenGLView* openGLView_ = nullptr;
    OVNCanvasView* canvasView_ = nullptr;
    SnapThumb* snapThumb_ = nullptr;
    CameraControl* cameraControl_ = nullptr;
    OVNCameraController* cameraController_ = nullptr;

    OVNModeCapture* modeCapture_;
    OVNModePlayback* modePlayback_;
    OVNModeDrawing* modeDrawing_;
    OVNModeScanner* modeScanner_;
    OVNModeSwitch* currentMode_ = nullptr;
    OVNAboutPanel* aboutPanel_ = nullptr;
    OVNColorSetting* colorSettingPanel_ = nullptr;

    std::unique_ptr<Timer> statusTimer_;
    std::unique_ptr<Timer> mouseTimer_;
    std::unique_ptr<AppShortcuts> shortcuts_;
    IdleMouseMonitor idleMouse_;
    LastInputEvent lastInputEvent_;
    bool hideToolbarButtonFaded_ = false;

    bool enableDebug_ = false;
    bool hideToolbar_ = false;
    bool forceFitMode_ = false;
    // Found while waking (an unusable save folder, a camera file that does not open); shown in
    // the status line once launching has finished.
    QStringList startupProblems_;
    double toolbarAlpha_ = 1.0;
    QColor toolbarColor_;
    bool needPromptSaveFileName_ = false;
    bool snapFullImage_ = false;
    std::uint32_t displaySleepAssertionID_ = 0;
};

} // namespace vistrel
