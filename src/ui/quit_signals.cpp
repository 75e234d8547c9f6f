/*
 * Turns SIGTERM, SIGINT and SIGHUP into the Received signal. The constructor makes a non-blocking
 * socket pair, installs one handler for all three, and watches the pair's other end with a socket
 * notifier. The handler writes each signal's number as one byte, and ReadSignal emits those
 * numbers in the event loop. The two ends live in a file-level array that every instance shares.
 */
#include "ui/quit_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace quendle {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// [0] is written by the handler, [1] read by the notifier.
int pipeEnds[2] = {-1, -1};

extern "C" void WriteSignalNumber(int signal) {
    // Saved and restored because write may change errno, which the interrupted code may be about
    // to read.
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    // Non-blocking: when the pair is full, a signal is waiting already.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &number, 1);
    errno = savedErrno;
}

}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    // On failure no notifier exists and no handler is installed; Problem() tells why.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
        problem_ = QString("Cannot watch for signals: %1").arg(std::strerror(errno));
        return;
    }
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::ReadSignal);
    struct sigaction action {};
    action.sa_handler = WriteSignalNumber;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets a system call that the signal interrupts resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals) {
        // A failing signal does not stop the others from being installed; problem_ keeps the last
        // failure.
        if (::sigaction(signal, &action, nullptr) != 0)
            problem_ = QString("Cannot catch signal %1: %2").arg(signal).arg(std::strerror(errno));
    }
}

QuitSignals::~QuitSignals() {
    // Handlers go back to the default before the ends close, so a late signal never writes to a
    // closed descriptor.
    for (const int signal : kSignals) std::signal(signal, SIG_DFL);
    delete notifier_;
    for (int& end : pipeEnds) {
        if (end >= 0) ::close(end);
        end = -1;
    }
}

// The read end is non-blocking, so the loop drains every queued number and stops when none is
// left.
void QuitSignals::ReadSignal() {
    unsigned char number = 0;
    while (::read(pipeEnds[1], &number, 1) == 1) emit Received(number);
}

}  // namespace quendle
