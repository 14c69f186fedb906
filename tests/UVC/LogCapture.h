#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vistrel::test {

// Collects the Qt log lines of every thread while it lives, with their kind.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const;
    bool contains(const QString& line) const { return lines().contains(line); }
    int count(const QString& line) const { return static_cast<int>(lines().count(line)); }
    // The lines logged as warnings (or worse), which reach the terminal without debugging.
    QStringList warnings() const;
    int warningCount(const QString& line) const { return static_cast<int>(warnings().count(line)); }

private:
    QtMessageHandler previous_;
};

} // namespace vistrel::test
