#pragma once

#include "Platform/Desktop/UrlOpener.h"

namespace vistrel {

// Opens addresses through QDesktopServices (xdg-open or the desktop portal).
class DesktopUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;

    // The one the application uses.
    static DesktopUrlOpener& shared();
};

} // namespace vistrel
