#include "Platform/Desktop/ScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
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
    std::mutex lock;
    std::set<uint> held; // guarded by lock
    QString lastApplication; // guarded by lock
    QString lastReason; // guarded by lock

public slots:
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

class ServiceThread {
public:
    ServiceThread()
    {
        service.moveToThread(&thread);
        thread.start();
    }
    ~ServiceThread()
    {
        stop();
        thread.quit();
        thread.wait();
    }
    bool start()
    {
        bool ok = false;
        QMetaObject::invokeMethod(
            &service, [this, &ok] {
                QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "test-screensaver");
                ok = bus.registerObject("/org/freedesktop/ScreenSaver", &service, QDBusConnection::ExportAllSlots)
                    && bus.registerService("org.freedesktop.ScreenSaver");
            },
            Qt::BlockingQueuedConnection);
        return ok;
    }
    void stop()
    {
        QMetaObject::invokeMethod(
            &service, [] {
                QDBusConnection::disconnectFromBus("test-screensaver");
            },
            Qt::BlockingQueuedConnection);
    }

    TestScreenSaver service;
    QThread thread;
};

} // namespace

TEST(ScreenSaverInhibitor, InhibitsAndReleasesThroughTheSessionBus)
{
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "test.sh provides a session bus";
    ServiceThread screenSaver;
    ASSERT_TRUE(screenSaver.start());

    ScreenSaverInhibitor inhibitor;
    const std::uint32_t cookie = inhibitor.inhibit("Vistrel", "Camera is Running");
    EXPECT_EQ(cookie, 41u);
    {
        std::lock_guard guard(screenSaver.service.lock);
        EXPECT_EQ(screenSaver.service.held, std::set<uint> { 41 });
        EXPECT_EQ(screenSaver.service.lastApplication, "Vistrel");
        EXPECT_EQ(screenSaver.service.lastReason, "Camera is Running");
    }
    inhibitor.uninhibit(cookie);
    std::lock_guard guard(screenSaver.service.lock);
    EXPECT_TRUE(screenSaver.service.held.empty());
}

TEST(ScreenSaverInhibitor, WithoutTheServiceGivesZeroAndALaterCallTriesAgain)
{
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
    ScreenSaverInhibitor inhibitor;
    EXPECT_EQ(inhibitor.inhibit("Vistrel", "Camera is Running"), 0u);

    ServiceThread screenSaver;
    ASSERT_TRUE(screenSaver.start());
    EXPECT_NE(inhibitor.inhibit("Vistrel", "Camera is Running"), 0u);
}

TEST(ScreenSaverInhibitor, WithoutABusGivesZero)
{
    ScreenSaverInhibitor inhibitor(QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "no-bus"));
    EXPECT_EQ(inhibitor.inhibit("Vistrel", "Camera is Running"), 0u);
    inhibitor.uninhibit(5);
}

#include "ScreenSaverInhibitorTest.moc"
