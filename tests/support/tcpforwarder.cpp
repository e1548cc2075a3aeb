/*
 * Runs a TCP forwarder whose own thread, started by the constructor, does all socket work. That
 * thread, `run`, polls a self-pipe, the listener, two sockets per forwarded connection and the
 * silent sockets, then copies bytes between each client and its upstream. Calls from the test
 * thread reach it through `command`: the closure is stored in `pending_` under `mutex_`, a byte
 * goes into the pipe, and the caller waits on `done_` until the thread has run and cleared it.
 * Only `accepted` and `frozen` are read from outside, so they are atomic. The destructor sets
 * `stop_`, wakes the thread, joins it and only then closes every descriptor.
 */
#include "tests/support/tcpforwarder.h"

#include "tests/support/testenv.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <stdexcept>
#include <vector>

namespace zbtest {

namespace {

sockaddr_in loopback(std::uint16_t port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Returns a listening socket, or -1 after closing it on any failure. `address` is already in
// network order; port 0 lets the kernel pick one. SO_REUSEADDR lets `restore` bind again the port
// that `drop` just closed while old connections on it may still linger.
int listenOn(std::uint32_t address, std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a = loopback(port);
    a.sin_addr.s_addr = address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Loops until every byte is out, resuming after a short send and retrying on EINTR. Any other
// error, or a zero send, returns false so the caller closes the pair. MSG_NOSIGNAL keeps a peer
// that has closed from raising SIGPIPE in the test process.
bool writeAll(int fd, const char* data, ssize_t size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

// `listenFd` is -1 while dropped. `pairs` are the forwarded connections; `silentFds` are clients
// that are read from and never answered. `accepted` and `frozen` are atomic because the test
// thread reads them without the mutex.
struct TcpForwarder::State {
    int listenFd = -1;
    bool silent = false;
    bool freezeArmed = false;
    std::atomic<bool> frozen{false};
    int delayMs = 0;
    std::atomic<int> accepted{0};
    struct Pair {
        int client, upstream;
    };
    std::vector<Pair> pairs;
    std::vector<int> silentFds;

    // Closes both ends of every pair and every silent socket but leaves the listener alone; `drop`
    // and the destructor close that separately.
    void closeAll()
    {
        for (const Pair& p : pairs) {
            ::close(p.client);
            ::close(p.upstream);
        }
        pairs.clear();
        for (int fd : silentFds)
            ::close(fd);
        silentFds.clear();
    }
};

// A target port of 0 means `serverPort()`. `inet_pton` returns 1 only for dotted IPv4 text and
// leaves `address_` in network order, as `listenOn` takes it.
TcpForwarder::TcpForwarder(std::uint16_t targetPort, const char* listenAddress, std::uint16_t listenPort)
    : target_(targetPort ? targetPort : serverPort()), state_(new State)
{
    if (::inet_pton(AF_INET, listenAddress, &address_) != 1)
        throw std::runtime_error("the forwarder's address is not an IPv4 address");
    state_->listenFd = listenOn(address_, listenPort);
    if (state_->listenFd < 0 || ::pipe2(wake_, O_CLOEXEC) != 0)
        throw std::runtime_error("the forwarder cannot listen on loopback");
    sockaddr_in a{};
    socklen_t len = sizeof a;
    ::getsockname(state_->listenFd, reinterpret_cast<sockaddr*>(&a), &len);
    // Reads back the port the kernel chose when `listenPort` was 0; `port()`, `server()` and
    // `restore` use it. The thread starts last, so `run` sees a finished state.
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { run(); });
}

// `stop_` is set under the lock before the wake byte is written. The thread checks it under that
// lock after reading the byte, so it returns instead of running a pending command. Joining first
// means no descriptor is closed while it is still being polled.
TcpForwarder::~TcpForwarder()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    const char c = 'q';
    (void)!::write(wake_[1], &c, 1);
    thread_.join();
    state_->closeAll();
    if (state_->listenFd >= 0)
        ::close(state_->listenFd);
    ::close(wake_[0]);
    ::close(wake_[1]);
    delete state_;
}

QString TcpForwarder::server() const
{
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address_, text, sizeof text);
    return QStringLiteral("%1/%2").arg(QString::fromLatin1(text)).arg(port_);
}

int TcpForwarder::accepted() const { return state_->accepted.load(); }

// The wait releases the lock so the thread can take it and run the closure. It returns only once
// the thread has cleared `pending_`, so the change is in effect. Calling this from the forwarder's
// own thread would wait forever.
void TcpForwarder::command(std::function<void()> fn)
{
    std::unique_lock<std::mutex> lock(mutex_);
    pending_ = std::move(fn);
    const char c = 'c';
    (void)!::write(wake_[1], &c, 1);
    done_.wait(lock, [this] { return !pending_; });
}

void TcpForwarder::setSilent(bool silent)
{
    command([this, silent] { state_->silent = silent; });
}

void TcpForwarder::setDelay(int ms)
{
    command([this, ms] { state_->delayMs = ms; });
}

// With the listener closed, connects are refused; `closeAll` then cuts every forwarded and silent
// connection.
void TcpForwarder::drop()
{
    command([this] {
        if (state_->listenFd >= 0)
            ::close(state_->listenFd);
        state_->listenFd = -1;
        state_->closeAll();
    });
}

// Binds the same `port_` again. If it is already listening nothing happens; if binding fails,
// `listenFd` stays -1 and connects keep being refused.
void TcpForwarder::restore()
{
    command([this] {
        if (state_->listenFd < 0)
            state_->listenFd = listenOn(address_, port_);
    });
}

void TcpForwarder::freezeAtNextRequest()
{
    command([this] { state_->freezeArmed = true; });
}

bool TcpForwarder::frozen() const { return state_->frozen.load(); }

// The poll set is rebuilt each turn from the current lists. Its layout is: [0] the wake pipe, [1]
// the listener if open, then client and upstream for each pair, then the silent sockets. Each turn
// handles only one kind of event before building the set again, so indexes never outlive the lists
// they came from.
void TcpForwarder::run()
{
    State& s = *state_;
    std::vector<char> buffer(65536);
    for (;;) {
        std::vector<pollfd> fds;
        fds.push_back({wake_[0], POLLIN, 0});
        if (s.listenFd >= 0)
            fds.push_back({s.listenFd, POLLIN, 0});
        const size_t firstPair = fds.size();
        for (const State::Pair& p : s.pairs) {
            fds.push_back({p.client, POLLIN, 0});
            fds.push_back({p.upstream, POLLIN, 0});
        }
        const size_t firstSilent = fds.size();
        for (int fd : s.silentFds)
            fds.push_back({fd, POLLIN, 0});

        // No timeout: only the pipe or traffic ends the wait. Any error other than EINTR ends the
        // thread.
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // One wake byte is read per turn; any byte left over keeps the pipe readable for the next
        // turn.
        if (fds[0].revents) {
            char c;
            (void)!::read(wake_[0], &c, 1);
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_)
                return;
            if (pending_) {
                pending_();
                pending_ = nullptr;
                done_.notify_all();
            }
            continue; // the lists may have changed under the poll set
        }
        // `listenFd` is checked first because without a listener, index 1 is the first pair's
        // client.
        if (s.listenFd >= 0 && fds[1].revents & POLLIN) {
            const int client = ::accept4(s.listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                // Counted even when the upstream connect then fails and the client is closed at
                // once.
                ++s.accepted;
                if (s.silent) {
                    s.silentFds.push_back(client);
                } else {
                    const int up = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                    sockaddr_in a = loopback(target_);
                    if (up >= 0 && ::connect(up, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
                        s.pairs.push_back({client, up});
                    } else {
                        if (up >= 0)
                            ::close(up);
                        ::close(client);
                    }
                }
            }
            continue;
        }
        // Any event on a client side counts as the request, including a hangup. Its bytes are not
        // read here: the client socket moves to `silentFds`, which reads and discards them later.
        // This applies to every pair, not only the one that spoke.
        if (s.freezeArmed) {
            bool request = false;
            for (size_t i = 0; i < s.pairs.size(); ++i)
                request = request || fds[firstPair + 2 * i].revents;
            if (request) {
                // The client's side of each connection stays open and is read from and never
                // answered; the server's side goes.
                for (const State::Pair& p : s.pairs) {
                    s.silentFds.push_back(p.client);
                    ::close(p.upstream);
                }
                s.pairs.clear();
                s.freezeArmed = false;
                s.frozen = true;
                continue;
            }
        }
        // Each pair is served client side first, then upstream, stopping at the first failure. A
        // recv of 0 (peer closed), a recv error or a failed write closes both ends. The delay
        // sleeps the whole thread, so every other connection waits too.
        std::vector<State::Pair> keep;
        for (size_t i = 0; i < s.pairs.size(); ++i) {
            const State::Pair p = s.pairs[i];
            bool open = true;
            for (int side = 0; side < 2 && open; ++side) {
                const pollfd& f = fds[firstPair + 2 * i + size_t(side)];
                if (!f.revents)
                    continue;
                const int from = side == 0 ? p.client : p.upstream;
                const int to = side == 0 ? p.upstream : p.client;
                const ssize_t n = ::recv(from, buffer.data(), buffer.size(), 0);
                if (n > 0 && s.delayMs > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(s.delayMs));
                open = n > 0 && writeAll(to, buffer.data(), n);
            }
            if (open) {
                keep.push_back(p);
            } else {
                ::close(p.client);
                ::close(p.upstream);
            }
        }
        s.pairs = std::move(keep);
        // Readable silent sockets are drained and the data dropped. recv <= 0 means the peer
        // closed or failed, so the socket is closed and left out.
        std::vector<int> silentKeep;
        for (size_t i = 0; i < s.silentFds.size(); ++i) {
            const int fd = s.silentFds[i];
            if (fds[firstSilent + i].revents && ::recv(fd, buffer.data(), buffer.size(), 0) <= 0)
                ::close(fd);
            else
                silentKeep.push_back(fd);
        }
        s.silentFds = std::move(silentKeep);
    }
}

} // namespace zbtest
