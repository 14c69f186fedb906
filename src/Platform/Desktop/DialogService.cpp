#include "Platform/Desktop/DialogService.h"

#include "Platform/Desktop/QtDialogService.h"

namespace vistrel {

namespace {
DialogService* installed = nullptr;
}

DialogService& dialogService()
{
    static QtDialogService qtService;
    return installed ? *installed : qtService;
}

void setDialogService(DialogService* service)
{
    installed = service;
}

} // namespace vistrel
