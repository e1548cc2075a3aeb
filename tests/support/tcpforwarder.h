#pragma once
// A TCP forwarder on loopback between a client under test and a server (by default the
// Firebird test server that scripts/test started), so a test can take the network away and give it
// back, or stand in for a host that accepts connections and never answers.
//
//   zbtest::TcpForwarder net;                  // forwards 127.0.0.1:net.port() to the test server
//   conexao.setConfiguracao("R", "0", net.server(), zbtest::databasePath(), ...);
//   net.drop();       // every open connection cut, new ones refused
//   net.restore();    // listening again on the same port, forwarding
//   net.setSilent(true);   // new connections are accepted and never answered
//   net.setDelay(100);     // every piece of traffic held 100 ms: a slow network
//   net.freezeAtNextRequest(); // the open connections go silent at the client's next request
//
// Its own thread moves the bytes; the calls above return once the change is in effect.

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace zbtest {

class TcpForwarder {
public:
    // Forwards to 127.0.0.1:targetPort (0: the test server's port), listening on the loopback
    // address and port given (0: a free one). Throws when it cannot listen there.
    explicit TcpForwarder(std::uint16_t targetPort = 0, const char* listenAddress = "127.0.0.1",
                          std::uint16_t listenPort = 0);
    ~TcpForwarder();
    TcpForwarder(const TcpForwarder&) = delete;
    TcpForwarder& operator=(const TcpForwarder&) = delete;

    std::uint16_t port() const { return port_; }
    // "<address>/<port>": a Firebird server name that goes through the forwarder.
    QString server() const;
    // Connections accepted from now on are held open and never answered nor forwarded.
    void setSilent(bool silent);
    // Each piece of traffic, either way, is passed on `ms` milliseconds after it came (0: at
    // once), so every round trip to the server costs at least twice that.
    void setDelay(int ms);
    // Cuts every connection and stops listening: a connect is refused until restore().
    void drop();
    void restore();
    // The next piece of traffic a client sends on a connection open now is swallowed, and from
    // then on every open connection is held open and never answered: a server that froze
    // in the middle of a session. frozen() tells once it has happened.
    void freezeAtNextRequest();
    bool frozen() const;
    // How many connections were accepted so far.
    int accepted() const;

private:
    void run();
    void command(std::function<void()> fn);

    std::uint16_t target_;
    std::uint32_t address_ = 0; // network order
    std::uint16_t port_ = 0;
    int wake_[2] = {-1, -1};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable done_;
    std::function<void()> pending_;
    bool stop_ = false;
    // Owned by the thread.
    struct State;
    State* state_ = nullptr;
};

} // namespace zbtest
