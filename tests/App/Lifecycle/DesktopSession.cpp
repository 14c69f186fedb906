#include "DesktopSession.h"

#include "support/WaitUntil.h"

#include <QFile>
#include <QProcessEnvironment>

#include <unistd.h>

namespace vistrel::test {

namespace {
constexpr int kFirstDisplay = 140;
constexpr int kDisplays = 200;
} // namespace

DesktopSession::DesktopSession(QSize screenSize)
    : screenSize_(screenSize)
{
    const int offset = int(getpid() % kDisplays);
    for (int i = 0; i < kDisplays && display_.isEmpty(); ++i) {
        const int number = kFirstDisplay + (offset + i) % kDisplays;
        const bool taken = QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
            || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number));
        if (!taken && startServer(number))
            display_ = QStringLiteral(":%1").arg(number);
    }
    if (!display_.isEmpty() && !startWindowManager())
        display_.clear();
}

DesktopSession::~DesktopSession()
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
    server_->setStandardOutputFile(QProcess::nullDevice());
    server_->setStandardErrorFile(QProcess::nullDevice());
    server_->start(QStringLiteral("Xvfb"),
        { QStringLiteral(":%1").arg(number), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("%1x%2x24").arg(screenSize_.width()).arg(screenSize_.height()), QStringLiteral("-nolisten"),
            QStringLiteral("tcp") });
    // Ready once it answers; another server that took the number first makes this one end.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(number));
    return waitUntil(
               [&] {
                   if (server_->state() == QProcess::NotRunning)
                       return true;
                   QProcess probe;
                   probe.setProcessEnvironment(environment);
                   probe.start(QStringLiteral("xprop"),
                       { QStringLiteral("-root"), QStringLiteral("-len"), QStringLiteral("0") });
                   return probe.waitForFinished(5000) && probe.exitCode() == 0;
               },
               kProcessWait)
        && server_->state() == QProcess::Running;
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
    return waitUntil(
        [&] {
            QProcess probe;
            probe.setProcessEnvironment(environment);
            probe.start(
                QStringLiteral("xprop"), { QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK") });
            probe.waitForFinished(5000);
            return probe.readAllStandardOutput().contains("window id");
        },
        kProcessWait);
}

QString DesktopSession::xdotool(const QStringList& arguments) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QStringList DesktopSession::windowsOf(qint64 pid) const
{
    return xdotool(
        { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid) })
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace vistrel::test
