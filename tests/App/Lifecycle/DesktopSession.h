#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

namespace vistrel::test {

// An X server of its own with a window manager (openbox) on it, so that windows get frames,
// a close button and the window manager's keys, as on a desktop.
class DesktopSession {
public:
    explicit DesktopSession(QSize screenSize);
    ~DesktopSession();

    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Turns the event loop until the condition holds; false when the time is up first.
    static bool waitUntil(
        const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(30));

    // Empty when the server or the window manager did not start.
    QString display() const { return display_; }
    QSize screenSize() const { return screenSize_; }

    // Runs xdotool on this display; its output, trimmed.
    QString xdotool(const QStringList& arguments) const;
    // The visible top-level windows of the process.
    QStringList windowsOf(qint64 pid) const;

private:
    bool startServer();
    bool startWindowManager();

    QSize screenSize_;
    QString display_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> windowManager_;
};

} // namespace vistrel::test
