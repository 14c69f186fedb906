/*
 * Runs a private Xvfb display with openbox on it and drives its windows through xdotool. The
 * constructor blocks until both programs answer, server first, because the window manager needs
 * the display number the server reports. That number then goes as DISPLAY into the environment of
 * each helper process, so the test's own environment stays unchanged. An empty display string is
 * the only sign of a failed start.
 */
#include "DesktopSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QThread>

namespace vistrel::test {

bool DesktopSession::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so it runs at least once even with a zero timeout,
    // and a slow condition can overrun the limit.
    while (!condition()) {
        if (timer.elapsed() > timeout.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

DesktopSession::DesktopSession(QSize screenSize)
    : screenSize_(screenSize)
{
    // A server without a window manager counts as a failed start; its process keeps running until
    // the destructor.
    if (startServer() && !startWindowManager())
        display_.clear();
}

DesktopSession::~DesktopSession()
{
    // The window manager goes first, as it is a client of the server and would otherwise lose its
    // display while running.
    for (QProcess* process : { windowManager_.get(), server_.get() }) {
        if (process && process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(5000);
        }
    }
}

bool DesktopSession::startServer()
{
    server_ = std::make_unique<QProcess>();
    server_->setStandardErrorFile(QProcess::nullDevice());
    // The server takes the first free display number itself and writes it out once it accepts
    // clients: a number chosen here could be taken by a server of another test in between.
    server_->start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("%1x%2x24").arg(screenSize_.width()).arg(screenSize_.height()), QStringLiteral("-nolisten"),
            QStringLiteral("tcp") });
    QByteArray written;
    const bool answered = waitUntil([&] {
        written += server_->readAllStandardOutput();
        // A server that exits early also ends the wait, so a failed start does not take the full
        // timeout; the check below tells the two cases apart.
        return written.contains('\n') || server_->state() == QProcess::NotRunning;
    });
    if (!answered || !written.contains('\n') || server_->state() != QProcess::Running)
        return false;
    // Output of "99" and a newline becomes ":99".
    display_ = QStringLiteral(":%1").arg(QString::fromLatin1(written).trimmed());
    return true;
}

bool DesktopSession::startWindowManager()
{
    windowManager_ = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    windowManager_->setProcessEnvironment(environment);
    windowManager_->setStandardOutputFile(QProcess::nullDevice());
    windowManager_->setStandardErrorFile(QProcess::nullDevice());
    windowManager_->start(QStringLiteral("openbox"), {});
    // The manager says it runs by naming its check window on the root window.
    return waitUntil([&] {
        // True here only stops the polling; the state check after the wait turns an exited manager
        // into a failure.
        if (windowManager_->state() == QProcess::NotRunning)
            return true;
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral("xprop"), { QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK") });
        probe.waitForFinished(5000);
        return probe.readAllStandardOutput().contains("window id");
    }) && windowManager_->state() == QProcess::Running;
}

QString DesktopSession::xdotool(const QStringList& arguments) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    // The exit code is not looked at: a failed or timed-out run shows only as missing output.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QStringList DesktopSession::windowsOf(qint64 pid) const
{
    // One window id per line; skipping empty parts makes no output an empty list instead of one
    // empty id.
    return xdotool(
        { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid) })
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace vistrel::test
