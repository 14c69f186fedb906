#pragma once

#include <QUrl>

namespace vistrel {

// Hands an address to the desktop, which opens it with the user's default application (a web
// link in the browser). GUI thread only.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // False when the desktop could not open it.
    virtual bool openUrl(const QUrl& url) = 0;
};

} // namespace vistrel
