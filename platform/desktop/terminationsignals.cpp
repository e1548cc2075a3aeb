#include "platform/desktop/terminationsignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace desktop {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's write end while an object lives; -1 otherwise. The handler reads nothing else.
std::atomic<int> gWriteFd{-1};

extern "C" void onTerminationSignal(int sig)
{
    const int saved = errno;
    const int fd = gWriteFd.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(sig);
        // Non-blocking: with the pipe full the program is ending already.
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    }
    errno = saved;
}

void installOne(int sig)
{
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Calls the signal interrupts go on, so no read or wait elsewhere fails with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(sig, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(Handler onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal))
{
    if (gWriteFd.load() >= 0)
        throw std::logic_error("TerminationSignals: only one object per process");
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("TerminationSignals: no pipe");
    readFd_ = fds[0];
    gWriteFd.store(fds[1]);
    notifier_ = new QSocketNotifier(qintptr(readFd_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { drain(); });
    for (int sig : kSignals)
        installOne(sig);
}

TerminationSignals::~TerminationSignals()
{
    for (int sig : kSignals)
        ::signal(sig, SIG_DFL);
    const int writeFd = gWriteFd.exchange(-1);
    delete notifier_;
    ::close(writeFd);
    ::close(readFd_);
}

void TerminationSignals::reinstall()
{
    if (gWriteFd.load() < 0)
        return;
    for (int sig : kSignals) {
        struct sigaction current {};
        if (::sigaction(sig, nullptr, &current) == 0 && current.sa_handler != onTerminationSignal)
            installOne(sig);
    }
}

void TerminationSignals::drain()
{
    unsigned char bytes[64];
    for (;;) {
        const ssize_t n = ::read(readFd_, bytes, sizeof bytes);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        for (ssize_t i = 0; i < n; ++i) {
            if (received_ == 0)
                received_ = bytes[i];
            if (onSignal_)
                onSignal_(bytes[i]);
        }
    }
}

} // namespace desktop
