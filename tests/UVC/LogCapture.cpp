#include "LogCapture.h"

#include <mutex>

namespace vistrel::test {

namespace {

std::mutex linesLock;
QStringList capturedLines; // guarded by linesLock

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    std::lock_guard lock(linesLock);
    capturedLines.append(message);
}

} // namespace

LogCapture::LogCapture()
{
    {
        std::lock_guard lock(linesLock);
        capturedLines.clear();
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

} // namespace vistrel::test
