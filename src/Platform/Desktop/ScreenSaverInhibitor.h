#pragma once

#include "Platform/Desktop/DisplaySleepInhibitor.h"

#include <QDBusConnection>

namespace vistrel {

// org.freedesktop.ScreenSaver Inhibit/UnInhibit on a D-Bus connection (the session bus by
// default). Calls block the GUI thread for at most the call timeout; a missing bus or service
// gives cookie 0.
class ScreenSaverInhibitor final : public DisplaySleepInhibitor {
public:
    explicit ScreenSaverInhibitor(QDBusConnection connection = QDBusConnection::sessionBus(), int timeout_ms = 2000);

    std::uint32_t inhibit(const QString& applicationName, const QString& reason) override;
    void uninhibit(std::uint32_t cookie) override;

private:
    QDBusConnection connection_;
    int timeout_ms_;
};

} // namespace vistrel
