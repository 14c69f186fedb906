#include "DesktopSession.h"

#include "support/WaitUntil.h"

#include <QFile>
#include <QProcessEnvironment>

#include <unistd.h>

namespace vistrel::test {

namespace {
constexpr int kFirstDisplay = 140;
constexpr int kDisplays = 200;
// Free numbers tried before giving up, for a server or window manager that fails every time.
constexpr int kAttempts = 5;
} // namespace

DesktopSession::DesktopSession(QSize screenSize)
    : screenSize_(screenSize)
{
    // Other test runs on this machine, some in other process namespaces, hold displays of
    // their own, seen only by their lock files and sockets in /tmp: a number that has neither
    // is free. Another run may take the same number at the same moment; the server that loses
    // it (or the window manager on it) ends, and the search goes on with the next number.
    const int offset = int(getpid() % kDisplays);
    for (int i = 0, attempts = 0; i < kDisplays && attempts < kAttempts && display_.isEmpty(); ++i) {
        const int number = kFirstDisplay + (offset + i) % kDisplays;
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
            || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            continue;
        ++attempts;
        display_ = QStringLiteral(":%1").arg(number);
        if (!startServer(number)) {
            failure_
                = QStringLiteral("Xvfb %1: %2").arg(display_, QString::fromLocal8Bit(server_->readAllStandardError()));
        } else if (!startWindowManager()) {
            failure_ = QStringLiteral("openbox on %1: %2\nXvfb: %3")
                           .arg(display_, QString::fromLocal8Bit(windowManager_->readAll()),
                               QString::fromLocal8Bit(server_->readAllStandardError()));
        } else {
            failure_.clear();
            return;
        }
        stop();
        display_.clear();
    }
    if (failure_.isEmpty())
        failure_ = QStringLiteral("no free display number");
}

DesktopSession::~DesktopSession()
{
    stop();
}

void DesktopSession::stop()
{
    for (QProcess* process : { windowManager_.get(), server_.get() }) {
        if (process && process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(5000);
        }
    }
}

bool DesktopSession::startServer(int number)
{
    server_ = std::make_unique<QProcess>();
    // The server itself says when it accepts connections, by writing its number: asking the
    // display instead could be answered by another run's server that took the number first
    // (this one then ends at once). Without -noreset a server whose last client leaves resets
    // and drops the connections that come in meanwhile.
    server_->start(QStringLiteral("Xvfb"),
        { QStringLiteral(":%1").arg(number), QStringLiteral("-displayfd"), QStringLiteral("1"),
            QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("%1x%2x24").arg(screenSize_.width()).arg(screenSize_.height()), QStringLiteral("-nolisten"),
            QStringLiteral("tcp"), QStringLiteral("-noreset") });
    return waitUntil([&] { return server_->canReadLine() || server_->state() == QProcess::NotRunning; }, kProcessWait)
        && server_->state() == QProcess::Running && server_->readLine().trimmed() == QByteArray::number(number);
}

bool DesktopSession::startWindowManager()
{
    windowManager_ = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    windowManager_->setProcessEnvironment(environment);
    windowManager_->setProcessChannelMode(QProcess::MergedChannels);
    windowManager_->start(QStringLiteral("openbox"), {});
    // The manager says it runs by naming its check window on the root window.
    return waitUntil(
               [&] {
                   if (windowManager_->state() == QProcess::NotRunning)
                       return true;
                   QProcess probe;
                   probe.setProcessEnvironment(environment);
                   probe.start(QStringLiteral("xprop"),
                       { QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK") });
                   probe.waitForFinished(5000);
                   return probe.readAllStandardOutput().contains("window id");
               },
               kProcessWait)
        && windowManager_->state() == QProcess::Running;
}

QString DesktopSession::xdotool(const QStringList& arguments) const
{
    return run(QStringLiteral("xdotool"), arguments);
}

void DesktopSession::closeWindow(const QString& window) const
{
    // A _NET_CLOSE_WINDOW message to the root window; the manager sends the window its
    // WM_DELETE_WINDOW, as for a click on the close button or its close key.
    run(QStringLiteral("wmctrl"), { QStringLiteral("-i"), QStringLiteral("-c"), window });
}

QString DesktopSession::run(const QString& program, const QStringList& arguments) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(10000);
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
