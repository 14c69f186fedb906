#pragma once

#include "Platform/Desktop/DialogService.h"

namespace vistrel {

// Window-modal QMessageBox and QFileDialog windows.
class QtDialogService final : public DialogService {
public:
    int runAlert(QWidget* parent, const AlertRequest& request) override;
    void presentError(QWidget* parent, const ErrorReport& error) override;
    std::optional<QString> runSavePanel(QWidget* parent, const SavePanelRequest& request) override;
    QStringList runOpenPanel(QWidget* parent, const OpenPanelRequest& request) override;
    // Qt's own (not the desktop's native) file dialog, with the accessory view below its chooser.
    std::optional<QString> runSavePanelWithAccessory(
        QWidget* parent, const AccessorySavePanelRequest& request) override;
};

} // namespace vistrel
