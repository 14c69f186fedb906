#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace vistrel {

enum class AlertStyle { Informational, Warning, Critical };

struct AlertRequest {
    AlertStyle style = AlertStyle::Warning;
    QString messageText;
    QString informativeText;
    // The first is the default button.
    QStringList buttons;
};

// A user-facing error: what failed and what the user can do about it.
struct ErrorReport {
    QString domain;
    int code = 0;
    QString localizedDescription;
    QString recoverySuggestion;
};

struct SavePanelRequest {
    QString message;
    QString directory;
    QString proposedName;
    // Extensions without the dot ("jpg"); the first is appended when the user types none.
    QStringList allowedFileTypes;
    bool canCreateDirectories = true;
    // The label of the button that confirms; the platform's own when empty.
    QString prompt;
};

struct OpenPanelRequest {
    QString message;
    QString directory;
    QStringList allowedFileTypes;
    bool allowsMultipleSelection = false;
    // Folders only (creating new ones allowed) instead of files.
    bool chooseDirectories = false;
};

// The open save panel as its accessory view sees it. GUI thread.
class SavePanelControl {
public:
    virtual ~SavePanelControl() = default;
    // Extensions without the dot; the name being typed takes the first one's extension.
    virtual void setAllowedFileTypes(const QStringList& types) = 0;
};

// A view of the caller's shown inside a save panel, with a say in the panel's file types.
class SavePanelAccessory {
public:
    virtual ~SavePanelAccessory() = default;
    // Shown in the panel while it runs and given back to its owner (unparented) afterwards.
    virtual QWidget* accessoryView() = 0;
    // The control is valid until savePanelDidClose.
    virtual void savePanelDidOpen(SavePanelControl& panel) = 0;
    virtual void savePanelDidClose() = 0;
};

struct AccessorySavePanelRequest {
    SavePanelRequest panel;
    SavePanelAccessory* accessory = nullptr;
};

// Alerts, error reports and file panels, shown window-modal over a parent window (the
// desktop's "sheets"). Each call returns when the user has answered; the GUI thread's events
// keep running meanwhile. Tests install a scripted implementation with setDialogService().
class DialogService {
public:
    virtual ~DialogService() = default;

    // The index of the button the user pressed, 0 for the first.
    virtual int runAlert(QWidget* parent, const AlertRequest& request) = 0;
    virtual void presentError(QWidget* parent, const ErrorReport& error) = 0;
    // The chosen file path, or nothing when cancelled.
    virtual std::optional<QString> runSavePanel(QWidget* parent, const SavePanelRequest& request) = 0;
    // The chosen file paths; empty when cancelled.
    virtual QStringList runOpenPanel(QWidget* parent, const OpenPanelRequest& request) = 0;
    // A save panel with the request's accessory view in it; the chosen path or nothing. A service
    // that cannot show views runs the plain panel and tells the accessory it opened.
    virtual std::optional<QString> runSavePanelWithAccessory(QWidget* parent, const AccessorySavePanelRequest& request);
};

// The process-wide service: the Qt one unless another was set. GUI thread only.
DialogService& dialogService();
// Installs a service the caller keeps alive; null restores the Qt one.
void setDialogService(DialogService* service);

} // namespace vistrel
