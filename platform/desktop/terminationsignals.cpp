#include "platform/desktop/terminationsignals.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

namespace desktop {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's write end from installEarly() or an object's creation until the object ends;
// -1 otherwise. The handler reads nothing else.
std::atomic<int> gWriteFd{-1};
// The pipe's read end that installEarly() made, until an object takes it over.
int gEarlyReadFd = -1;
// How many EndAtOnce guards live; a signal that finds one ends the process.
std::atomic<int> gEndAtOnce{0};
// How many WriteInProgress guards live, and whether an end waits for the last of them.
std::atomic<int> gWrites{0};
std::atomic<bool> gEndAfterWrites{false};
// A signal has been received since the handlers went in.
std::atomic<bool> gSignalled{false};
// When the first of them came (CLOCK_MONOTONIC, ns; 0: none yet).
std::atomic<std::int64_t> gSignalledAt{0};

std::int64_t monotonicNs()
{
    struct timespec ts {};
    ::clock_gettime(CLOCK_MONOTONIC, &ts); // async-signal-safe
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Ends the process now, or, with a write under way, when the last of them is done. The flag
// goes up before the count is read and the count down before the flag is, so one of the two
// sides always sees the other.
void endAtOnceOrAfterWrites()
{
    gEndAfterWrites.store(true);
    if (gWrites.load() == 0)
        ::_exit(0);
}

extern "C" void onTerminationSignal(int sig)
{
    if (gEndAtOnce.load() > 0)
        endAtOnceOrAfterWrites();
    std::int64_t none = 0;
    gSignalledAt.compare_exchange_strong(none, monotonicNs());
    gSignalled.store(true);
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

// Makes the pipe and puts the handlers in; false when there is no pipe to be had.
bool openPipeAndInstall(int* readFd)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    *readFd = fds[0];
    gWriteFd.store(fds[1]);
    for (int sig : kSignals)
        installOne(sig);
    return true;
}

} // namespace

void TerminationSignals::installEarly()
{
    // A write past the file-size limit (ulimit -f) then fails with EFBIG, which every writer
    // tells as it tells a full disk, instead of the signal killing the program.
    ::signal(SIGXFSZ, SIG_IGN);
    if (gWriteFd.load() >= 0)
        return;
    // Without a pipe the signals keep their default action: the program still ends on them.
    openPipeAndInstall(&gEarlyReadFd);
    // For the tests of a signal in the first moments of a start: the program stops itself
    // here, its handlers in and nothing else made yet, until a SIGCONT lets it go on; a signal
    // sent meanwhile waits, and comes to the handlers, when it does.
    if (qEnvironmentVariableIsSet("ZB_TEST_STOP_AFTER_HANDLERS"))
        ::raise(SIGSTOP);
}

TerminationSignals::TerminationSignals(Handler onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal))
{
    if (gEarlyReadFd >= 0) {
        readFd_ = gEarlyReadFd;
        gEarlyReadFd = -1;
        for (int sig : kSignals)
            installOne(sig);
    } else if (gWriteFd.load() >= 0) {
        throw std::logic_error("TerminationSignals: only one object per process");
    } else if (!openPipeAndInstall(&readFd_)) {
        throw std::runtime_error("TerminationSignals: no pipe");
    }
    notifier_ = new QSocketNotifier(qintptr(readFd_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { drain(); });
    // Signals that came before the object are known at once (received()) and reach the
    // handler once the event loop runs, as later ones do.
    unsigned char bytes[64];
    ssize_t n;
    while ((n = ::read(readFd_, bytes, sizeof bytes)) > 0 || (n < 0 && errno == EINTR)) {
        for (ssize_t i = 0; i < n; ++i) {
            const int sig = bytes[i];
            if (received_ == 0)
                received_ = sig;
            QMetaObject::invokeMethod(
                this, [this, sig] { if (onSignal_) onSignal_(sig); }, Qt::QueuedConnection);
        }
    }
}

TerminationSignals::~TerminationSignals()
{
    for (int sig : kSignals)
        ::signal(sig, SIG_DFL);
    const int writeFd = gWriteFd.exchange(-1);
    gSignalled.store(false);
    gSignalledAt.store(0);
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

int TerminationSignals::msLeftOf(int ms)
{
    const std::int64_t at = gSignalledAt.load();
    if (at == 0)
        return ms;
    const std::int64_t left = std::int64_t(ms) - (monotonicNs() - at) / 1000000;
    return int(std::clamp<std::int64_t>(left, 0, ms));
}

TerminationSignals::EndAtOnce::EndAtOnce()
{
    gEndAtOnce.fetch_add(1);
    // The handlers may have been replaced (the database client's own) before this wait.
    reinstall();
    if (gSignalled.load())
        endAtOnceOrAfterWrites();
}

TerminationSignals::EndAtOnce::~EndAtOnce() { gEndAtOnce.fetch_sub(1); }

TerminationSignals::WriteInProgress::WriteInProgress() { gWrites.fetch_add(1); }

TerminationSignals::WriteInProgress::~WriteInProgress()
{
    if (gWrites.fetch_sub(1) == 1 && gEndAfterWrites.load())
        ::_exit(0);
}

void TerminationSignals::holdForTest(const char* variable)
{
    const QByteArray file = qgetenv(variable);
    if (file.isEmpty())
        return;
    const int fd = ::open(file.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    while (::fcntl(fd, F_SETLKW, &lock) != 0 && errno == EINTR) {
    }
    ::close(fd);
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
