/*
 * Carries signals from handler context to the event loop through a process-wide socket pair. The
 * constructor sets up the sockets and notifier before installing handlers, and the destructor
 * undoes this in reverse.
 */
#include "Platform/Desktop/TerminationSignals.h"

#include "Platform/Foundation/Exception.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vistrel {

namespace {

constexpr std::array kSignals { SIGTERM, SIGINT, SIGHUP };

// [0] is read by the notifier, [1] written by the handler; -1 while no object exists.
int signalSockets[2] = { -1, -1 };

void onSignal(int signalNumber)
{
    // The interrupted code may be about to read errno, which write() can change.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // Non-blocking: when the socket is full, the signals already in it do the job.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
    if (signalSockets[0] >= 0)
        throw InternalInconsistencyException("Termination signals are already handled");
    // Non-blocking at both ends: the handler cannot stall, and the loop in readSignals() stops
    // once the socket is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0)
        throw InternalInconsistencyException("Cannot make the termination signals' socket pair");
    notifier_ = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);
    struct sigaction action { };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Lets many interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : kSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    // Default handling returns first, so no later signal writes to a closed descriptor.
    for (const int signalNumber : kSignals)
        ::signal(signalNumber, SIG_DFL);
    // The notifier must go before the descriptor it watches is closed.
    delete notifier_;
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

void TerminationSignals::readSignals()
{
    unsigned char byte = 0;
    while (::read(signalSockets[0], &byte, 1) == 1)
        emit terminationRequested(byte);
}

} // namespace vistrel
