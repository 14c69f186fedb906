/*
 * Picks the dialog service in force and supplies a plain save panel for services that cannot show
 * accessory views.
 */
#include "Platform/Desktop/DialogService.h"

#include "Platform/Desktop/QtDialogService.h"

namespace vistrel {

namespace {
DialogService* installed = nullptr;

// Drops type changes from the accessory, so the panel keeps the types in its request.
class IgnoredFileTypes final : public SavePanelControl {
public:
    void setAllowedFileTypes(const QStringList&) override { }
};
} // namespace

std::optional<QString> DialogService::runSavePanelWithAccessory(
    QWidget* parent, const AccessorySavePanelRequest& request)
{
    IgnoredFileTypes control;
    if (request.accessory)
        request.accessory->savePanelDidOpen(control);
    std::optional<QString> chosen = runSavePanel(parent, request.panel);
    if (request.accessory)
        request.accessory->savePanelDidClose();
    return chosen;
}

DialogService& dialogService()
{
    // Constructed on the first call even when another service is installed.
    static QtDialogService qtService;
    return installed ? *installed : qtService;
}

void setDialogService(DialogService* service)
{
    installed = service;
}

} // namespace vistrel
