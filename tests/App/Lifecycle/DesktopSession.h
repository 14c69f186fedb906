#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

namespace vistrel::test {

// The bound of a wait on another process (the X server, the window manager, the application):
// each takes its time on a loaded machine, and the wait only ends a test that would hang.
inline constexpr std::chrono::seconds kProcessWait { 30 };

// An X server of its own with a window manager (openbox) on it, so that windows get frames,
// a close button and the window manager's keys, as on a desktop.
class DesktopSession {
public:
    explicit DesktopSession(QSize screenSize);
    ~DesktopSession();

    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Empty when the server or the window manager did not start.
    QString display() const { return display_; }
    // Why it did not start: the program that failed and what it said.
    QString failure() const { return failure_; }
    QSize screenSize() const { return screenSize_; }

    // Runs xdotool on this display; its output, trimmed.
    QString xdotool(const QStringList& arguments) const;
    // Asks the window manager to close the window, with the request its close button makes.
    void closeWindow(const QString& window) const;
    // The visible top-level windows of the process.
    QStringList windowsOf(qint64 pid) const;

private:
    QString run(const QString& program, const QStringList& arguments) const;
    bool startServer(int number);
    void stop();
    bool startWindowManager();

    QSize screenSize_;
    QString display_;
    QString failure_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> windowManager_;
};

} // namespace vistrel::test
