/*
 * Routes Qt messages to a process-wide handler that files them in static lists under one mutex, so
 * a test can read back what other threads logged.
 */
#include "LogCapture.h"

#include <mutex>

namespace vistrel::test {

namespace {

std::mutex linesLock;
QStringList capturedLines; // guarded by linesLock
QStringList capturedWarnings; // guarded by linesLock

void capture(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    std::lock_guard lock(linesLock);
    capturedLines.append(message);
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        capturedWarnings.append(message);
}

} // namespace

LogCapture::LogCapture()
{
    {
        // Emptied before the handler goes in, so lines of an earlier capture do not count in this
        // one.
        std::lock_guard lock(linesLock);
        capturedLines.clear();
        capturedWarnings.clear();
    }
    previous_ = qInstallMessageHandler(capture);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous_);
}

QStringList LogCapture::lines() const
{
    std::lock_guard lock(linesLock);
    return capturedLines;
}

QStringList LogCapture::warnings() const
{
    std::lock_guard lock(linesLock);
    return capturedWarnings;
}

} // namespace vistrel::test
