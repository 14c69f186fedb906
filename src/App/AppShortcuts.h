#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

#include <functional>

class QAbstractButton;

namespace vistrel {

class AppDelegate;
class OVNCameraController;

// The main window's keys, for a lesson given from the keyboard or a presenter remote. Each key
// does what its toolbar button does and is named in that button's tooltip. They work while the
// main window is active, and not while a text box of the canvas takes the keys. GUI thread only.
class AppShortcuts final : public QObject {
    Q_OBJECT
public:
    // Undo, redo, full screen, hiding the toolbars and panning with the arrow keys.
    explicit AppShortcuts(AppDelegate& app);

    // Snapshot, record, freeze, zoom and reset of the live camera.
    void addCameraShortcuts(OVNCameraController& camera);

private:
    void addKeys(const QList<QKeySequence>& keys, std::function<void()> action);
    // The key clicks the button while it is offered in the window: not while its toolbar is out
    // of the window or the button is hidden or disabled; hidden toolbar frames do not count.
    void addButtonKeys(QAbstractButton* button, const QList<QKeySequence>& keys);

    AppDelegate& app_;
};

} // namespace vistrel
