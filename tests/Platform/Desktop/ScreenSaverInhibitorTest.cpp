/*
 * Tests ScreenSaverInhibitor against a real D-Bus daemon and a small ScreenSaver service that
 * hands out cookies. PrivateBus starts the daemon, ServiceThread registers the service from a
 * second thread, and the inhibitor calls it over a separate connection. The service needs its own
 * thread because the test's thread is blocked while it waits for a reply. The bus has to be
 * created first and outlive everything connected to it.
 */
#include "Platform/Desktop/ScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>

using namespace vistrel;

namespace {

// A ScreenSaver service of our own on the session bus, served from its own thread and
// connection so that the inhibitor's blocking calls really travel through the bus daemon.
class TestScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    // The slots run on the service's thread while the tests read the fields from their own.
    std::mutex lock;
    std::set<uint> held; // guarded by lock
    QString lastApplication; // guarded by lock
    QString lastReason; // guarded by lock

public slots:
    // Exported under its exact C++ name, so the spelling is part of the D-Bus interface. Cookies
    // count up from 41, which lets a test expect the first value and tell it from the 0 that
    // stands for failure.
    uint Inhibit(const QString& application, const QString& reason)
    {
        std::lock_guard guard(lock);
        lastApplication = application;
        lastReason = reason;
        held.insert(next_);
        return next_++;
    }
    void UnInhibit(uint cookie)
    {
        std::lock_guard guard(lock);
        held.erase(cookie);
    }

private:
    uint next_ = 41;
};

// A session bus daemon of this test's own, so that tests running side by side never compete
// for the ScreenSaver name.
class PrivateBus {
public:
    // The daemon prints its address as a line on standard output, which is read here. --nofork
    // keeps it a direct child, so that the destructor can end it. If it does not start or print in
    // time, the address stays empty, and the tests check for that first.
    PrivateBus()
    {
        daemon_.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1") });
        if (daemon_.waitForStarted(5000) && daemon_.waitForReadyRead(5000))
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }
    const QString& address() const { return address_; }
    // Connection names are per process; the address keeps them apart between buses.
    QDBusConnection connect(const QString& name) const
    {
        return QDBusConnection::connectToBus(address_, name + address_);
    }

private:
    QProcess daemon_;
    QString address_;
};

class ServiceThread {
public:
    explicit ServiceThread(const PrivateBus& bus)
        : bus_(bus)
    {
        // Moved before the thread starts, so that calls queued to the service run there and not on
        // the test's thread.
        service.moveToThread(&thread);
        thread.start();
    }
    ~ServiceThread()
    {
        // Must come before quit(): stop() waits for a call on the service's thread, which needs
        // its event loop still running.
        stop();
        thread.quit();
        thread.wait();
    }
    bool start()
    {
        bool ok = false;
        // Blocks until the lambda has run, so capturing ok by reference is sound. Called from the
        // service's own thread it would deadlock.
        QMetaObject::invokeMethod(
            &service,
            [this, &ok] {
                QDBusConnection bus = bus_.connect("test-screensaver");
                // The object is registered before the name, so a client that sees the name will
                // also find the object.
                ok = bus.registerObject("/org/freedesktop/ScreenSaver", &service, QDBusConnection::ExportAllSlots)
                    && bus.registerService("org.freedesktop.ScreenSaver");
            },
            Qt::BlockingQueuedConnection);
        return ok;
    }
    void stop()
    {
        // The name must be put together just as PrivateBus::connect does it, with the address
        // appended, or the connection would not be found.
        QMetaObject::invokeMethod(
            &service,
            [this] { QDBusConnection::disconnectFromBus(QStringLiteral("test-screensaver") + bus_.address()); },
            Qt::BlockingQueuedConnection);
    }

    const PrivateBus& bus_;
    TestScreenSaver service;
    QThread thread;
};

} // namespace

TEST(ScreenSaverInhibitor, InhibitsAndReleasesThroughTheSessionBus)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    ServiceThread screenSaver(bus);
    ASSERT_TRUE(screenSaver.start());

    ScreenSaverInhibitor inhibitor(bus.connect("client"));
    const std::uint32_t cookie = inhibitor.inhibit("Vistrel", "Camera is Running");
    EXPECT_EQ(cookie, 41u);
    {
        // Held only for this block: UnInhibit takes the same lock, so keeping it during
        // uninhibit() would block the service.
        std::lock_guard guard(screenSaver.service.lock);
        EXPECT_EQ(screenSaver.service.held, std::set<uint> { 41 });
        EXPECT_EQ(screenSaver.service.lastApplication, "Vistrel");
        EXPECT_EQ(screenSaver.service.lastReason, "Camera is Running");
    }
    inhibitor.uninhibit(cookie);
    std::lock_guard guard(screenSaver.service.lock);
    // Holds only if the release has already reached the service when uninhibit() returns.
    EXPECT_TRUE(screenSaver.service.held.empty());
}

TEST(ScreenSaverInhibitor, WithoutTheServiceGivesZeroAndALaterCallTriesAgain)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    ScreenSaverInhibitor inhibitor(bus.connect("client"));
    EXPECT_EQ(inhibitor.inhibit("Vistrel", "Camera is Running"), 0u);

    ServiceThread screenSaver(bus);
    ASSERT_TRUE(screenSaver.start());
    // The same inhibitor as before, so the earlier failure must not have been remembered.
    EXPECT_NE(inhibitor.inhibit("Vistrel", "Camera is Running"), 0u);
}

TEST(ScreenSaverInhibitor, WithoutABusGivesZero)
{
    ScreenSaverInhibitor inhibitor(QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "no-bus"));
    EXPECT_EQ(inhibitor.inhibit("Vistrel", "Camera is Running"), 0u);
    // No assertion: the call only has to return without a connection.
    inhibitor.uninhibit(5);
}

#include "ScreenSaverInhibitorTest.moc"
