#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace vistrel {

enum class AlertStyle { Informational,
    Warning,
    Critical };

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
};

// The process-wide service: the Qt one unless another was set. GUI thread only.
DialogService& dialogService();
// Installs a service the caller keeps alive; null restores the Qt one.
void setDialogService(DialogService* service);

} // namespace vistrel
