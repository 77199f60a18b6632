/*
 * Carries an ending signal from its handler to the event loop through a socket pair shared by the
 * whole process. The constructor opens the pair, attaches a notifier and installs the handlers;
 * from then on the handler writes a byte, the notifier wakes Drain, and Drain calls the stored
 * callback. On platforms other than Unix the constructor only stores the callback.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <utility>

#ifdef Q_OS_UNIX
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> EndingSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe's two ends: [0] read by the event loop, [1] written by the handler.
int SignalPipe[2] = {-1, -1};
struct sigaction PreviousActions[EndingSignals.size()];

extern "C" void OnEndingSignal(int)
{
    // write may change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    const char byte = 1;
    // Non-blocking: with the pipe full, a request is already waiting.
    [[maybe_unused]] const ssize_t n = ::write(SignalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> requested, QObject *parent)
    : QObject(parent)
    , m_requested(std::move(requested))
{
    // A read end of 0 or more means that another instance owns the pair. This instance then stays
    // uninstalled, and its destructor leaves the pair and the handlers alone.
    if (SignalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, SignalPipe) != 0)
        return;
    m_notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::Drain);
    // The handlers go in last, when the pair they write to is already open.
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < EndingSignals.size(); ++i)
        ::sigaction(EndingSignals[i], &action, &PreviousActions[i]);
    m_installed = true;
}

TerminationSignals::~TerminationSignals()
{
    if (!m_installed)
        return;
    // The old handlers return before the ends close, so a late signal does not write to a closed
    // descriptor.
    for (std::size_t i = 0; i < EndingSignals.size(); ++i)
        ::sigaction(EndingSignals[i], &PreviousActions[i], nullptr);
    delete m_notifier;
    ::close(SignalPipe[0]);
    ::close(SignalPipe[1]);
    SignalPipe[0] = SignalPipe[1] = -1;
}

void TerminationSignals::Drain()
{
    char bytes[64];
    bool any = false;
    // Empties the pair before calling: three signals waiting together give one request.
    while (::read(SignalPipe[0], bytes, sizeof bytes) > 0)
        any = true;
    if (any && m_requested)
        m_requested();
}

#else

TerminationSignals::TerminationSignals(std::function<void()> requested, QObject *parent)
    : QObject(parent)
    , m_requested(std::move(requested))
{
}

TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::Drain() {}

#endif
