#pragma once

#include <QObject>
#include <QString>

namespace vistrel {

// One Vistrel per session: the first instance owns a name on the D-Bus session bus, a later
// one asks it to raise its window instead of opening the camera and the save folder a second
// time. Without a session bus every instance runs on its own. GUI thread only.
class SingleInstance final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.vistrel.Vistrel")
public:
    static inline const QString kServiceName = QStringLiteral("io.github.vistrel.Vistrel");
    static inline const QString kObjectPath = QStringLiteral("/io/github/vistrel/Vistrel");

    explicit SingleInstance(QObject* parent = nullptr);

    enum class Claim {
        // This process owns the name (or there is no bus): it runs.
        First,
        // Another process owns it and was asked to raise its window: this one ends.
        RaisedTheRunningOne,
    };
    Claim claim();

public slots:
    // Called over the bus by a later instance.
    Q_SCRIPTABLE void raise();

signals:
    void raiseRequested();
};

} // namespace vistrel
