#pragma once

#include <QObject>

class QSocketNotifier;

namespace vistrel {

// Turns SIGTERM, SIGINT and SIGHUP into terminationRequested() on the thread that made this
// object (the GUI thread). The signal handler only writes the signal's number into a socket
// pair, which is safe in a handler; a socket notifier reads it from the event loop. One at a
// time per process; the destructor puts the default handlers back.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignals();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace vistrel
