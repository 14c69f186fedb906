#include "DesktopSession.h"

#include "support/WaitUntil.h"

#include <QProcessEnvironment>

namespace vistrel::test {

DesktopSession::DesktopSession(QSize screenSize)
    : screenSize_(screenSize)
{
    if (startServer() && !startWindowManager())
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

bool DesktopSession::startServer()
{
    server_ = std::make_unique<QProcess>();
    server_->setStandardErrorFile(QProcess::nullDevice());
    // The server takes the first free display number itself (its lock file decides, so that two
    // sessions starting at once, here or in another test run, never share one) and writes it to
    // its output once it accepts connections.
    server_->start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("%1x%2x24").arg(screenSize_.width()).arg(screenSize_.height()), QStringLiteral("-nolisten"),
            QStringLiteral("tcp") });
    if (!waitUntil([&] { return server_->canReadLine() || server_->state() == QProcess::NotRunning; }, kProcessWait))
        return false;
    bool isNumber = false;
    const int number = QString::fromLatin1(server_->readLine()).trimmed().toInt(&isNumber);
    if (!isNumber || server_->state() != QProcess::Running)
        return false;
    display_ = QStringLiteral(":%1").arg(number);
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
