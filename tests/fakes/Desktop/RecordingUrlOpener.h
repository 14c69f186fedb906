#pragma once

#include "Platform/Desktop/UrlOpener.h"

#include <QList>

namespace vistrel::test {

// Keeps every address it is asked to open instead of starting a browser.
class RecordingUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override
    {
        opened.append(url);
        return true;
    }

    QList<QUrl> opened;
};

} // namespace vistrel::test
