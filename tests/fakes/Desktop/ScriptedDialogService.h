#pragma once

#include "Platform/Desktop/DialogService.h"

#include <deque>
#include <functional>
#include <vector>

namespace vistrel::test {

// A dialog service that answers from a script instead of asking anyone, and records what it
// was asked. Installs itself as the process-wide service for its lifetime.
class ScriptedDialogService final : public DialogService {
public:
    ScriptedDialogService();
    ~ScriptedDialogService() override;

    // Answers, used in order; when they run out, alerts answer the last button and panels
    // are cancelled.
    std::deque<int> alertAnswers;
    std::deque<std::optional<QString>> savePanelAnswers;
    std::deque<QStringList> openPanelAnswers;
    // Runs while a dialog is "open", as the user's nested event loop would.
    std::function<void()> whileOpen;

    std::vector<AlertRequest> alerts;
    std::vector<ErrorReport> errors;
    std::vector<SavePanelRequest> savePanels;
    std::vector<OpenPanelRequest> openPanels;
    std::vector<QWidget*> parents;
    std::vector<AccessorySavePanelRequest> accessoryPanels;
    // Every list of file types the accessory set while its panel was open, in order.
    std::vector<QStringList> accessoryFileTypes;

    int runAlert(QWidget* parent, const AlertRequest& request) override;
    void presentError(QWidget* parent, const ErrorReport& error) override;
    std::optional<QString> runSavePanel(QWidget* parent, const SavePanelRequest& request) override;
    QStringList runOpenPanel(QWidget* parent, const OpenPanelRequest& request) override;
    // Opens the accessory with a control that records its file types, then answers from
    // savePanelAnswers.
    std::optional<QString> runSavePanelWithAccessory(
        QWidget* parent, const AccessorySavePanelRequest& request) override;

private:
    void opened(QWidget* parent);
};

} // namespace vistrel::test
