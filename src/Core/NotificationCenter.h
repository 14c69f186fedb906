#pragma once

#include <QObject>
#include <QString>

namespace vistrel {

// Named notifications ("kAppToolbarChangeNotificaion", "OVNPerspectiveChanged") that any part
// may post and observe without knowing the poster. GUI thread only.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    static NotificationCenter& defaultCenter();

    void post(const QString& name, QObject* object);

signals:
    void posted(const QString& name, QObject* object);
};

} // namespace vistrel
