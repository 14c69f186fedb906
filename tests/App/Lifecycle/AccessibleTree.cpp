/*
 * Finds a control of another process by its accessible name, over blocking D-Bus calls, and either
 * works out where its middle is or triggers its action. connect() comes first, as it alone hands
 * out an object with an open bus. Both lookups then go through enabledControl(), which picks the
 * application by process id and searches down its tree. Nothing is remembered between calls: each
 * lookup starts again at the registry's root, so it sees the tree as it is then. A failed D-Bus
 * call ends as "not found", not as an error.
 */
#include "AccessibleTree.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

namespace vistrel::test {

namespace {
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
// The application's node is depth 0; a node at depth 30 is still compared by name, but its
// children are not asked for. This ends the recursion even if the tree loops back on itself.
constexpr int kMaxDepth = 30;
} // namespace

std::optional<AccessibleTree> AccessibleTree::connect()
{
    // The accessibility bus is separate from the session bus, which only tells its address.
    const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
        QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(call);
    if (!address.isValid())
        return std::nullopt;
    QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("vistrel-test-a11y"));
    if (!bus.isConnected())
        return std::nullopt;
    return AccessibleTree(bus);
}

AccessibleTree::AccessibleTree(QDBusConnection bus)
    : bus_(std::move(bus))
{
}

std::optional<AccessibleTree::Node> AccessibleTree::enabledControl(qint64 pid, const QString& name)
{
    const Node root { QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root") };
    for (const Node& application : children(root)) {
        // The bus itself says which process owns the service; an application that has gone
        // meanwhile gives an invalid reply and is passed over.
        const QDBusReply<uint> owner = bus_.interface()->servicePid(application.service);
        if (!owner.isValid() || qint64(owner.value()) != pid)
            continue;
        const std::optional<Node> control = find(application, name, 0);
        // The first application with this pid decides: no later one is tried when the control is
        // absent or disabled.
        if (!control || !isEnabled(*control))
            return std::nullopt;
        return control;
    }
    return std::nullopt;
}

std::optional<QPoint> AccessibleTree::centreOf(qint64 pid, const QString& name)
{
    const std::optional<Node> control = enabledControl(pid, name);
    if (!control)
        return std::nullopt;
    // Screen coordinates, asked after the state: the layout that came with a change of state
    // is done by then.
    const QDBusMessage call = QDBusMessage::createMethodCall(control->service, control->path,
                                  QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GetExtents"))
        << uint(0);
    const QDBusMessage reply = bus_.call(call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    int x = 0, y = 0, width = 0, height = 0;
    // Const, so that beginStructure() and endStructure() are the reading overloads.
    const QDBusArgument extents = reply.arguments().front().value<QDBusArgument>();
    extents.beginStructure();
    extents >> x >> y >> width >> height;
    extents.endStructure();
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // Whole-number halves: x 100, y 40, 81 wide and 24 high give (140, 52).
    return QPoint(x + width / 2, y + height / 2);
}

bool AccessibleTree::press(qint64 pid, const QString& name)
{
    const std::optional<Node> control = enabledControl(pid, name);
    if (!control)
        return false;
    // A button's first action is its press.
    const QDBusReply<bool> done = bus_.call(QDBusMessage::createMethodCall(control->service, control->path,
                                                QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"))
        << 0);
    // True needs both a valid reply and the control's own yes.
    return done.isValid() && done.value();
}

// Depth first, a node before its children, so the first of several equal names wins, even if it is
// disabled.
std::optional<AccessibleTree::Node> AccessibleTree::find(const Node& node, const QString& name, int depth)
{
    if (nameOf(node) == name)
        return node;
    if (depth >= kMaxDepth)
        return std::nullopt;
    for (const Node& child : children(node)) {
        if (std::optional<Node> found = find(child, name, depth + 1))
            return found;
    }
    return std::nullopt;
}

// Children come as (service, path) pairs; a failed call gives an empty list, which makes the node
// a leaf for find().
std::vector<AccessibleTree::Node> AccessibleTree::children(const Node& node)
{
    const QDBusMessage reply = bus_.call(
        QDBusMessage::createMethodCall(node.service, node.path, kAccessible, QStringLiteral("GetChildren")));
    std::vector<Node> nodes;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return nodes;
    const QDBusArgument list = reply.arguments().front().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        Node child;
        QDBusObjectPath path;
        list.beginStructure();
        list >> child.service >> path;
        list.endStructure();
        child.path = path.path();
        nodes.push_back(child);
    }
    list.endArray();
    return nodes;
}

// States arrive as bits in 32-bit words. State 8 is in the first word under the mask 1 << 8 = 256;
// no reply or no words counts as disabled.
bool AccessibleTree::isEnabled(const Node& node)
{
    constexpr uint kStateEnabled = 8;
    const QDBusMessage reply
        = bus_.call(QDBusMessage::createMethodCall(node.service, node.path, kAccessible, QStringLiteral("GetState")));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    QList<uint> words;
    reply.arguments().front().value<QDBusArgument>() >> words;
    return !words.isEmpty() && (words.front() & (1u << kStateEnabled)) != 0;
}

// The name is a property, so it is read through the Properties interface and unwrapped from a
// variant. A failed read gives an empty string, and the search goes on below that node.
QString AccessibleTree::nameOf(const Node& node)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        node.service, node.path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << kAccessible << QStringLiteral("Name");
    const QDBusReply<QDBusVariant> reply = bus_.call(call);
    return reply.isValid() ? reply.value().variant().toString() : QString();
}

} // namespace vistrel::test
