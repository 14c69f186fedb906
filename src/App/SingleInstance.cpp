#include "App/SingleInstance.h"
#include "Platform/Foundation/LogCategories.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDebug>

namespace vistrel {

SingleInstance::SingleInstance(QObject* parent)
    : QObject(parent)
{
}

SingleInstance::Claim SingleInstance::claim()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Claim::First;
    // The object first, so that a later instance finds it as soon as the name is ours.
    bus.registerObject(kObjectPath, this, QDBusConnection::ExportScriptableSlots);
    if (bus.registerService(kServiceName))
        return Claim::First;
    bus.unregisterObject(kObjectPath);
    const QDBusMessage call = QDBusMessage::createMethodCall(
        kServiceName, kObjectPath, QStringLiteral("io.github.vistrel.Vistrel"), QStringLiteral("raise"));
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // The owner does not answer (hung, or going away): run rather than show nothing.
        qWarning("The running Vistrel did not answer: %s", qPrintable(reply.errorMessage()));
        return Claim::First;
    }
    qInfo("Vistrel already runs: its window was raised");
    return Claim::RaisedTheRunningOne;
}

void SingleInstance::raise()
{
    qCInfo(lcApp, "raise requested by a new instance");
    emit raiseRequested();
}

} // namespace vistrel
