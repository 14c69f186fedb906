#pragma once

#include <QDBusConnection>
#include <QPoint>
#include <QString>

#include <optional>

namespace vistrel::test {

// The accessibility tree of one process on the AT-SPI bus, as a screen reader sees it: finds a
// control by its accessible name and tells where it is on the screen.
class AccessibleTree {
public:
    // Null when the session has no accessibility bus.
    static std::optional<AccessibleTree> connect();

    // The screen position of the middle of the process's control of that name; none while there
    // is no such control or it is disabled.
    std::optional<QPoint> centreOf(qint64 pid, const QString& name);
    // Presses the process's button of that name as a screen reader does, wherever it is on the
    // screen; false while there is none or it is disabled.
    bool press(qint64 pid, const QString& name);

private:
    struct Node {
        QString service;
        QString path;
    };

    explicit AccessibleTree(QDBusConnection bus);
    std::optional<Node> enabledControl(qint64 pid, const QString& name);
    std::optional<Node> find(const Node& node, const QString& name, int depth);
    std::vector<Node> children(const Node& node);
    QString nameOf(const Node& node);
    bool isEnabled(const Node& node);

    QDBusConnection bus_;
};

} // namespace vistrel::test
