/*
 * Passes addresses to the desktop through QDesktopServices and returns its verdict, using one
 * shared stateless opener.
 */
#include "Platform/Desktop/DesktopUrlOpener.h"

#include <QDesktopServices>

namespace vistrel {

bool DesktopUrlOpener::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

DesktopUrlOpener& DesktopUrlOpener::shared()
{
    static DesktopUrlOpener opener;
    return opener;
}

} // namespace vistrel
