/*
 * Ties the main window to its capture, playback, drawing and scanner modes, and serves those modes
 * as the object behind the roles they are given. The constructor builds the window and modes;
 * awakeFromNib then applies the settings and creates the preview and canvas views, and
 * applicationDidFinishLaunching enters capture mode and starts the event filter and mouse timer.
 * Closing runs the other way: windowShouldClose empties currentMode_ if the open mode lets go, and
 * windowWillClose writes the drawing settings back. Toolbar look, fit mode and save folder are
 * read from the stored settings, so the modes and panels share them without passing values around.
 */
#include "App/AppDelegate.h"
#include "Platform/Foundation/LogCategories.h"

#include "App/AppShortcuts.h"
#include "App/MainView.h"
#include "App/OVNModeCapture.h"
#include "App/StatusView.h"
#include "App/ToolbarBox.h"
#include "Canvas/OVNCanvasDrawingToolbar.h"
#include "Canvas/OVNCanvasStyleToolbar.h"
#include "Canvas/OVNCanvasUndoToolbar.h"
#include "Canvas/OVNCanvasView.h"
#include "Canvas/OVNFontManager.h"
#include "Canvas/OVNModeDrawing.h"
#include "Capture/UI/CaptureBottomToolbar.h"
#include "Capture/UI/CaptureLeftToolbar.h"
#include "Capture/UI/OVNCameraController.h"
#include "Core/FileNaming.h"
#include "Core/NotificationCenter.h"
#include "Core/Settings.h"
#include "Core/SettingsDefaults.h"
#include "Core/Timer.h"
#include "Platform/Capture/Virtual/VirtualBackend.h"
#include "Platform/Desktop/DesktopUrlOpener.h"
#include "Platform/Desktop/Resources.h"
#include "Platform/Desktop/ScreenSaverInhibitor.h"
#include "Playback/OVNModePlayback.h"
#include "Preview/OVNOpenGLView.h"
#include "Scanner/OVNModeScanner.h"
#include "UVC/LibuvcLibrary.h"
#include "Widgets/OVNAboutPanel.h"
#include "Widgets/OVNColorSetting.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

namespace vistrel {

namespace {
// Only the exact value "1" counts for the variable. The modifiers are queried directly because at
// startup no key event may have arrived yet to tell Qt that Alt is down.
bool debugRequested()
{
    return (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier)
        || qEnvironmentVariable("VISTREL_DEBUG") == QLatin1String("1");
}
} // namespace

AppDelegate::AppDelegate()
    : AppDelegate(qtTimerFactory(), std::make_unique<ScreenSaverInhibitor>())
{
}

// The modes receive this object while it is still being constructed, and mainView_, openGLView_
// and canvasView_ do not exist before awakeFromNib. A mode's constructor must therefore not reach
// for the views through its roles.
AppDelegate::AppDelegate(TimerFactory& timers, std::unique_ptr<DisplaySleepInhibitor> inhibitor)
    : timers_(timers)
    , inhibitor_(std::move(inhibitor))
    , window_(std::make_unique<MainWindow>(this))
    , modeCapture_(new OVNModeCapture(modeRoles(), this))
    , modePlayback_(new OVNModePlayback({ *this, *this, *this, *this, *this, *this }, this))
    , modeDrawing_(new OVNModeDrawing(modeRoles(), this))
    , modeScanner_(new OVNModeScanner(modeRoles(), timers, this))
    , statusTimer_(timers.createTimer())
    , mouseTimer_(timers.createTimer())
{
    // Each lambda copies its own button pointer, so changeMode learns which button was clicked
    // after the loop variable has moved on.
    for (QToolButton* button :
        { window_->btnModeCapture(), window_->btnModePlayback(), window_->btnModeDrawing(), window_->btnModeScanner() })
        connect(button, &QToolButton::clicked, this, [this, button] { changeMode(button); });
    connect(window_->hideToolbarButton(), &QToolButton::clicked, this, &AppDelegate::toggleToolbarAction);
    connect(window_->btnAbout(), &QToolButton::clicked, this, &AppDelegate::showAboutPanel);

    auto* quit = new QAction(tr("Quit Vistrel"), window_.get());
    quit->setShortcut(QKeySequence::Quit);
    // Quitting closes the window instead of ending the application directly, so the window's own
    // close handling still gets its turn.
    connect(quit, &QAction::triggered, window_.get(), &QWidget::close);
    window_->addAction(quit);

    modeScanner_->setStatusSink(this);
    statusTimer_->setCallback([this] { onStatusTimer(); });
    mouseTimer_->setCallback([this] { onCheckMouseTimer(); });
}

// The event filter and both timers call into this object, so they are detached before any member
// goes. The global pointer is cleared only if it still names this instance; another delegate
// registered since then stays in place.
AppDelegate::~AppDelegate()
{
    qApp->removeEventFilter(this);
    mouseTimer_->stop();
    statusTimer_->stop();
    if (appController() == this)
        setAppController(nullptr);
}

void AppDelegate::awakeFromNib()
{
    setAppController(this);
    enableDebug_ = debugRequested();
    if (enableDebug_)
        enableDiagnosticLogging();
    // Zero means that no inhibition is held; disableDisplaySleep and enableDisplaySleep both test
    // for it.
    displaySleepAssertionID_ = 0;
    if (const std::optional<QColor> background = settingColor(QStringLiteral("backgroundColor"))) {
        QPalette palette = window_->palette();
        palette.setColor(QPalette::Window, *background);
        window_->setPalette(palette);
    }
    createViewStack();
    // The setting is read after the reset, so the message names the replacement folder. The
    // rejected path is cut to 80 characters to keep the message short, and both values go into one
    // arg call so that a "%2" inside the path is not taken for a placeholder.
    if (const std::optional<QString> rejected = resetUnusableSaveLocation())
        startupProblems_ << tr("The save folder “%1” cannot be used; saving to %2.")
                                .arg(rejected->left(80), settingObject(QStringLiteral("saveLocation")).toString());
    if (const std::optional<std::string> problem = VirtualBackend::Configuration::fromEnvironment().cameraFileProblem())
        startupProblems_ << tr("The camera file cannot be used: %1.").arg(QString::fromStdString(*problem));
    // Follows the check above, so the folder created is the one the setting finally names. An
    // existing folder is left as it is.
    QDir().mkpath(settingObject(QStringLiteral("saveLocation")).toString());
    if (enableDebug_) {
        window_->debugInfo()->show();
        showDebugInfo(QString());
    }
    setToolbarAlpha(settingFloat(QStringLiteral("appToolbarAlpha")));
    if (const std::optional<QColor> color = settingColor(QStringLiteral("appToolbarColor")))
        setToolbarColor(*color);
    // Runs the show path once: frames visible, notification posted.
    hideToolbar_ = true;
    // setHideToolbar returns at once when the state does not change, which is why the flag is
    // first set to the opposite value.
    setHideToolbar(false);
}

// Stacks the views from bottom to top: the preview is lowered, the canvas lies above it and the
// thumbnail layer is raised over both. It has to run before anything that uses the canvas, such as
// windowWillClose, which reads its colours without a null check.
void AppDelegate::createViewStack()
{
    mainView_ = new MainView([this](QWheelEvent* wheel) { processEvent(wheel); });
    window_->insertMainView(mainView_);

    openGLView_ = new OVNOpenGLView(mainView_);
    openGLView_->setObjectName(QStringLiteral("openGLView"));
    openGLView_->setFitModeSource(fitModeSource());
    openGLView_->clearImage();
    openGLView_->hide();
    openGLView_->lower();

    canvasView_ = new OVNCanvasView(mainView_);
    canvasView_->setObjectName(QStringLiteral("canvasView"));
    // The canvas follows the same fit rule as the preview, so a change of the setting reaches
    // both.
    canvasView_->setFitModeSource(fitModeSource());
    modeScanner_->setCanvasView(canvasView_);
    mainView_->thumbLayer()->raise();

    // A colour that does not read keeps the canvas's own.
    if (const std::optional<QColor> fill = settingColor(QStringLiteral("fillColor")))
        canvasView_->setFillColor(*fill);
    if (const std::optional<QColor> stroke = settingColor(QStringLiteral("strokeColor")))
        canvasView_->setStrokeColor(*stroke);
    canvasView_->setStrokeWidth(settingFloat(QStringLiteral("strokeWidth")));

    // The shared toolbars every mode puts into its slots act on the canvas.
    window_->common_drawing_toolbar()->layout()->addWidget(new OVNCanvasDrawingToolbar(canvasView_, Qt::Vertical));
    window_->common_undo_toolbar()->layout()->addWidget(new OVNCanvasUndoToolbar(canvasView_, Qt::Vertical));
    window_->common_style_toolbar()->layout()->addWidget(new OVNCanvasStyleToolbar(canvasView_, Qt::Horizontal));
    connect(canvasView_, &OVNCanvasView::pictureDoubleClicked, window_.get(), &MainWindow::toggleFullScreen);
    connect(canvasView_, &OVNCanvasView::pictureDragged, this, &AppDelegate::panPicture);
    shortcuts_ = std::make_unique<AppShortcuts>(*this);
}

// One object fills all five roles, so every mode built from this talks to the same delegate.
ModeRoles AppDelegate::modeRoles()
{
    return ModeRoles { this, this, this, this, this };
}

// The toolbars are handed over before the controller becomes the camera control, so it is complete
// by the time others can reach it that way.
void AppDelegate::installCameraController(OVNCameraController* controller)
{
    cameraController_ = controller;
    controller->setToolbars(new CaptureBottomToolbar(window_->capture_bottom_toolbar()),
        new CaptureLeftToolbar(window_->capture_left_toolbar()));
    setCameraControl(controller);
    // The shortcuts exist only after createViewStack; a controller installed earlier gets none
    // from here.
    if (shortcuts_)
        shortcuts_->addCameraShortcuts(*controller);
}

void AppDelegate::applicationDidFinishLaunching()
{
    if (const std::optional<QFont> font = settingFont(QStringLiteral("textFont")))
        OVNFontManager::shared().setSelectedFont(*font);
    window_->setMinimumSize(664, 566);
    qCInfo(lcApp) << "window frame =" << window_->frameGeometry();
    switchModeByID(kModeCapture);
    // Said where it is seen, not only in the log.
    if (!startupProblems_.isEmpty())
        showStatusImageTitleInfo(
            QStringLiteral("button_device.png"), tr("Device Settings"), startupProblems_.join(QLatin1Char(' ')));
    // Installed on the application, the filter sees events for all its widgets, not just the
    // window's. The destructor removes it.
    qApp->installEventFilter(this);
    mouseTimer_->start(kMouseTick, TimerRepeat::Repeating);
    // Asked once the window is up, so that the question sits on it.
    QTimer::singleShot(0, this, [this] {
        // Runs from the event loop, after capture mode has been entered. If the offer returns
        // false, capture simply stays open.
        if (modeScanner_->offerSessionRestore())
            switchModeByID(kModeScanner);
    });
}

// Quitting the application obeys the same condition as closing the window: no mode may remain
// open.
bool AppDelegate::applicationShouldTerminate()
{
    return windowShouldClose();
}

void AppDelegate::terminateWithoutAsking()
{
    qCInfo(lcApp, "%s", "-[AppDelegate terminateWithoutAsking]");
    // Stopping the camera finishes the movie before it returns; the open mode closes without
    // asking (its question would come before the camera's stop report has arrived).
    if (cameraControl_)
        cameraControl_->stopPreview();
    // The mode is closed directly instead of through switchModeByID. Clearing currentMode_ also
    // means that a later windowShouldClose finds no open mode that could hold the window back.
    if (currentMode_) {
        currentMode_->closeController();
        currentMode_ = nullptr;
        updateModeButtons();
    }
    // close() returns false when the window refuses; the application is then told to quit
    // regardless.
    if (!window_->close())
        QCoreApplication::quit();
}

// The answer is read from currentMode_ after the switch: a mode that does not close is still
// there, and the result is false.
bool AppDelegate::windowShouldClose()
{
    qCInfo(lcApp, "%s", "-[AppDelegate windowShouldClose:]");
    switchModeByID(kModeNone);
    return currentMode_ == nullptr;
}

void AppDelegate::windowWillClose()
{
    mouseTimer_->stop();
    // The modes have closed: no camera holds a libuvc device any more.
    LibuvcLibrary::shared().exitContext();
    // These four values are read back at the next start, the font in applicationDidFinishLaunching
    // and the others in createViewStack.
    setSettingFont(QStringLiteral("textFont"), OVNFontManager::shared().selectedFont());
    setSettingColor(QStringLiteral("fillColor"), canvasView_->fillColor());
    setSettingColor(QStringLiteral("strokeColor"), canvasView_->strokeColor());
    setSettingDouble(QStringLiteral("strokeWidth"), canvasView_->strokeWidth());
}

void AppDelegate::windowDidResize()
{
    qCInfo(lcApp) << "windowDidResize" << window_->frameGeometry();
}

void AppDelegate::windowDidChangeBackingProperties()
{
    qCInfo(lcApp, "%s", "-[AppDelegate windowDidChangeBackingProperties:]");
    // The window can report a change before createViewStack has made the preview.
    if (openGLView_)
        openGLView_->setNeedReshape(true);
}

QWidget* AppDelegate::window() const
{
    return window_.get();
}

QWidget* AppDelegate::mainView() const
{
    return mainView_;
}

void AppDelegate::showDebugInfo(const QString& text)
{
    if (enableDebug_)
        window_->debugInfo()->setText(text);
}

// An empty text hides the badge.
void AppDelegate::showSelfTimerBadge(const QString& text)
{
    QLabel* badge = window_->selfTimerBadge();
    badge->setText(text);
    badge->setVisible(!text.isEmpty());
    badge->raise();
}

// The returned function evaluates the mode at each call, so views holding it follow the setting
// and forceFitMode_ without being told. It captures this delegate and must not be called after its
// destruction.
ViewFitModeSource AppDelegate::fitModeSource() const
{
    return [this] { return isFillMode() ? ViewFitMode::Fill : ViewFitMode::Fit; };
}

bool AppDelegate::isFillMode() const
{
    // A forced fit wins over the user's setting, which itself is left untouched.
    if (forceFitMode_)
        return false;
    return settingBool(QStringLiteral("cameraFillScreen"));
}

void AppDelegate::showStatusImageTitleInfo(const QString& imageName, const QString& title, const QString& info)
{
    StatusView* status = window_->statusView();
    const qreal ratio = window_->devicePixelRatioF();
    // The icon is loaded in device pixels and then tagged with the ratio: at a ratio of 2 it has
    // 80 × 80 pixels but still takes up 40 × 40 in the layout.
    QImage image = Resources::image(imageName, QSize(40, 40) * ratio);
    image.setDevicePixelRatio(ratio);
    status->setStatusIcon(image);
    status->statusTitle()->setText(title);
    status->statusInfo()->setText(info);
    status->show();
    status->raise();
    delayHideStatus(kStatusDuration);
}

void AppDelegate::delayHideStatus(std::chrono::milliseconds delay)
{
    // Restarting gives a new message its full time instead of what was left of the previous one's.
    statusTimer_->stop();
    statusTimer_->start(delay, TimerRepeat::Once);
}

void AppDelegate::onStatusTimer()
{
    // The hide waits until a modal window has gone, as a timer of the default run-loop mode would.
    if (QApplication::activeModalWidget()) {
        // Checks again every tick, so the status goes at the first tick after the last modal
        // window has closed.
        statusTimer_->start(kMouseTick, TimerRepeat::Once);
        return;
    }
    hideStatus();
}

void AppDelegate::hideStatus()
{
    window_->statusView()->hide();
}

void AppDelegate::setHideToolbar(bool hide)
{
    if (hide == hideToolbar_)
        return;
    hideToolbar_ = hide;
    if (!hide) {
        // Colour and opacity are read again before the frames reappear, in case the settings
        // changed while they were hidden.
        if (const std::optional<QColor> color = settingColor(QStringLiteral("appToolbarColor")))
            setToolbarColor(*color);
        setToolbarAlpha(settingFloat(QStringLiteral("appToolbarAlpha")));
    }
    for (ToolbarBox* box : window_->boxes())
        box->setVisible(!hide);
    // The snapshot thumbnail stays where the frames leave the picture uncovered.
    if (mainView_)
        mainView_->setCoveredEdges(
            hide ? 0 : window_->boxRight()->minimumWidth(), hide ? 0 : window_->boxBottom()->minimumHeight());
    // Raised above the frames so that it can still be clicked in either state.
    window_->hideToolbarButton()->raise();
    NotificationCenter::defaultCenter().post(QStringLiteral("kAppToolbarChangeNotificaion"), this);
}

void AppDelegate::toggleToolbarAction()
{
    setHideToolbar(!hideToolbar_);
}

void AppDelegate::setToolbarColor(const QColor& color)
{
    if (color == toolbarColor_)
        return;
    toolbarColor_ = color;
    for (ToolbarBox* box : window_->boxes())
        box->setFillColor(color);
}

void AppDelegate::setToolbarAlpha(double alpha)
{
    if (alpha == toolbarAlpha_)
        return;
    toolbarAlpha_ = alpha;
    for (ToolbarBox* box : window_->boxes())
        box->setOpacity(alpha);
}

// Repeated calls hold a single inhibition. If inhibit returns 0, nothing counts as held and the
// next call tries again.
void AppDelegate::disableDisplaySleep()
{
    if (displaySleepAssertionID_ != 0)
        return;
    displaySleepAssertionID_ = inhibitor_->inhibit(bundleName(), QStringLiteral("Camera is Running"));
    qCInfo(lcApp, "displaySleepAssertionID=%u", displaySleepAssertionID_);
}

void AppDelegate::enableDisplaySleep()
{
    if (displaySleepAssertionID_ == 0)
        return;
    inhibitor_->uninhibit(displaySleepAssertionID_);
    // Resetting the number keeps a second call from releasing the same inhibition twice.
    displaySleepAssertionID_ = 0;
    qCInfo(lcApp, "displaySleepAssertionID=%u", displaySleepAssertionID_);
}

void AppDelegate::showAboutPanel()
{
    QDialog* panel = nullptr;
    // The modifiers the click came with.
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) {
        // Both panels are created on first use and then kept, so the colour signal is connected
        // only once.
        if (!colorSettingPanel_) {
            colorSettingPanel_ = new OVNColorSetting(window_.get(), window_.get());
            // The toolbar frames take the edited colour and opacity with their next paint.
            connect(colorSettingPanel_, &OVNColorSetting::colorChanged, this, [this] {
                if (const std::optional<QColor> color = settingColor(QStringLiteral("appToolbarColor")))
                    setToolbarColor(*color);
                setToolbarAlpha(settingFloat(QStringLiteral("appToolbarAlpha")));
            });
        }
        panel = colorSettingPanel_;
    } else {
        if (!aboutPanel_)
            aboutPanel_ = new OVNAboutPanel(DesktopUrlOpener::shared(), window_.get());
        panel = aboutPanel_;
    }
    // All three calls are needed for a panel that is already open but lies behind another window.
    panel->show();
    panel->raise();
    panel->activateWindow();
}

} // namespace vistrel
