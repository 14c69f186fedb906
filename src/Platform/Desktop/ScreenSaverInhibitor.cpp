/*
 * Holds off the screen saver through blocking D-Bus calls: inhibit() obtains a cookie from the
 * service, and uninhibit() must later be given that cookie to end the inhibition.
 */
#include "Platform/Desktop/ScreenSaverInhibitor.h"

#include <QDBusMessage>
#include <QDBusReply>

namespace vistrel {

namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");
} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QDBusConnection connection, int timeout_ms)
    : connection_(std::move(connection))
    , timeout_ms_(timeout_ms)
{
}

std::uint32_t ScreenSaverInhibitor::inhibit(const QString& applicationName, const QString& reason)
{
    if (!connection_.isConnected())
        return 0;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    call << applicationName << reason;
    const QDBusReply<uint> reply = connection_.call(call, QDBus::Block, timeout_ms_);
    // An error reply, a timeout or a reply of another type makes this invalid, and all become 0.
    return reply.isValid() ? reply.value() : 0;
}

void ScreenSaverInhibitor::uninhibit(std::uint32_t cookie)
{
    // Accepts the 0 of a failed inhibit(), so callers can pass back whatever they got.
    if (cookie == 0 || !connection_.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("UnInhibit"));
    call << static_cast<uint>(cookie);
    connection_.call(call, QDBus::Block, timeout_ms_);
}

} // namespace vistrel
