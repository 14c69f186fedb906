/*
 * Binds lists of keys to actions of the main window. Each list becomes one QAction added to that
 * window, which either runs a function or clicks a toolbar button, and the key names can be
 * written into a control's tooltip. The window's own keys are bound on construction. The camera's
 * keys need a separate call, made when both of its toolbars exist.
 */
#include "App/AppShortcuts.h"

#include "App/AppDelegate.h"
#include "App/ToolbarBox.h"
#include "Canvas/OVNCanvasUndoToolbar.h"
#include "Capture/UI/CaptureBottomToolbar.h"
#include "Capture/UI/CaptureLeftToolbar.h"
#include "Capture/UI/OVNCameraController.h"
#include "Capture/UI/OVNValueSlider.h"
#include "Preview/OVNOpenGLView.h"
#include "Widgets/OVNHoverOnOffButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QStringList>
#include <QToolButton>

namespace vistrel {

namespace {
// An arrow key moves the view over the picture by this part of the view's size.
constexpr double kArrowStep = 0.1;

QList<QKeySequence> withStandard(QKeySequence::StandardKey standard, const QList<QKeySequence>& more)
{
    // The platform's own bindings come first and a key already among them is not added twice:
    // where Redo already has Ctrl+Y, the list holds it once.
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : more) {
        if (!keys.contains(key))
            keys.append(key);
    }
    return keys;
}

QString keysText(const QList<QKeySequence>& keys)
{
    QStringList names;
    for (const QKeySequence& key : keys)
        names << key.toString(QKeySequence::NativeText);
    return names.join(QStringLiteral(", "));
}

// The tooltip names the keys after the control's own name.
void showKeysInTooltip(QWidget* control, const QList<QKeySequence>& keys)
{
    control->setToolTip(QStringLiteral("%1 (%2)").arg(control->accessibleName(), keysText(keys)));
}

bool isOffered(const QWidget* control)
{
    if (!control->isEnabled())
        return false;
    // Climbs from the control to the window, leaving the window itself out. isHidden() tells
    // whether this very widget was hidden, while isVisible() would also be false under a hidden
    // ToolbarBox, and the keys must go on working there.
    for (const QWidget* widget = control; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (widget->isHidden() && !qobject_cast<const ToolbarBox*>(widget))
            return false;
    }
    return true;
}
} // namespace

AppShortcuts::AppShortcuts(AppDelegate& app)
    : app_(app)
{
    if (auto* undo = app.common_undo_toolbar()->findChild<OVNCanvasUndoToolbar*>()) {
        addButtonKeys(undo->undoButton(), QKeySequence::keyBindings(QKeySequence::Undo));
        addButtonKeys(undo->redoButton(), withStandard(QKeySequence::Redo, { QKeySequence(Qt::CTRL | Qt::Key_Y) }));
    }
    const QList<QKeySequence> fullScreen
        = withStandard(QKeySequence::FullScreen, { QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_F5) });
    addKeys(fullScreen, [this] { app_.mainWindow()->toggleFullScreen(); });
    const QList<QKeySequence> hide = { QKeySequence(Qt::Key_H) };
    addKeys(hide, [this] { app_.toggleToolbarAction(); });
    showKeysInTooltip(app.hideToolbarButton(), hide);

    // An arrow looks further that way, as a scroll bar would: the picture moves the other way.
    const struct {
        Qt::Key key;
        QPointF towards;
    } arrows[] = { { Qt::Key_Left, { -1, 0 } }, { Qt::Key_Right, { 1, 0 } }, { Qt::Key_Up, { 0, -1 } },
        { Qt::Key_Down, { 0, 1 } } };
    for (const auto& arrow : arrows) {
        // The direction is copied into the lambda because the arrows array is gone once the
        // constructor returns.
        addKeys({ QKeySequence(arrow.key) }, [this, towards = arrow.towards] {
            // The size is read at each key press, so the step follows the window. In a view 1000
            // wide the right arrow moves the picture by -1 * 1000 * 0.1 = -100.
            const QSize view = app_.openGLView()->size();
            app_.panPicture(QPointF(-towards.x() * view.width(), -towards.y() * view.height()) * kArrowStep);
        });
    }
}

void AppShortcuts::addCameraShortcuts(OVNCameraController& camera)
{
    CaptureBottomToolbar* bottom = camera.bottomToolbar();
    CaptureLeftToolbar* left = camera.leftToolbar();
    // Keys are bound on both toolbars, so without either of them nothing is bound at all.
    if (!bottom || !left)
        return;
    // A presenter remote's "next" takes a snapshot and its "blank" key freezes.
    addButtonKeys(bottom->btnSnapshot(), { QKeySequence(Qt::Key_S), QKeySequence(Qt::Key_PageDown) });
    addButtonKeys(bottom->btnRecord(), { QKeySequence(Qt::Key_R) });
    addButtonKeys(bottom->btnFreeze(), { QKeySequence(Qt::Key_F), QKeySequence(Qt::Key_B) });

    const QList<QKeySequence> zoomIn
        = withStandard(QKeySequence::ZoomIn, { QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal) });
    const QList<QKeySequence> zoomOut = withStandard(QKeySequence::ZoomOut, { QKeySequence(Qt::Key_Minus) });
    const QList<QKeySequence> reset = { QKeySequence(Qt::Key_0) };
    // These actions hold the camera by reference and stay on the window as long as this object
    // lives, so the camera must outlive it.
    addKeys(zoomIn, [&camera] { camera.setAppZoomStep(OVNCameraController::kZoomIn); });
    addKeys(zoomOut, [&camera] { camera.setAppZoomStep(OVNCameraController::kZoomOut); });
    addKeys(reset, [&camera] { camera.resetZoomAndRotation(); });
    showKeysInTooltip(left->btnZoomIn(), zoomIn);
    showKeysInTooltip(left->btnZoomOut(), zoomOut);
    // One key resets zoom and rotation together, so both sliders name it.
    showKeysInTooltip(left->sliderZoom(), reset);
    showKeysInTooltip(left->sliderRotate(), reset);
}

void AppShortcuts::addKeys(const QList<QKeySequence>& keys, std::function<void()> action)
{
    // This object owns the action. Adding it to the window only makes its keys work there and does
    // not pass on ownership.
    auto* shortcut = new QAction(this);
    shortcut->setShortcuts(keys);
    shortcut->setShortcutContext(Qt::WindowShortcut);
    connect(shortcut, &QAction::triggered, this, std::move(action));
    app_.mainWindow()->addAction(shortcut);
}

void AppShortcuts::addButtonKeys(QAbstractButton* button, const QList<QKeySequence>& keys)
{
    addKeys(keys, [button] {
        // Tested at the key press, not when binding, since toolbars come and go. click() ignores a
        // disabled button by itself but would still work on a hidden one. The button must live as
        // long as its action.
        if (isOffered(button))
            button->click();
    });
    showKeysInTooltip(button, keys);
}

} // namespace vistrel
