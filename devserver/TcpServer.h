#pragma once

#include "base/net/SERVER_TYPE.h"
#include "devserver/HandlerRegistry.h"
#include "devserver/ServerClock.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace asio {
class io_context;
}

namespace DevServer {

class Store;

// What one listener holds for its peers at most. Times are seconds on the server's clock.
struct ConnectionLimits {
    double handshakeSeconds = 10;  // from the accept to an accepted connect handshake
    double idleSeconds = 300;      // without a whole frame; a client's heartbeat comes every 10 s
    // A connection with this much output queued is read no further until its peer takes some;
    // it is closed when that lasts stallSeconds, or at once when its queue passes four times it.
    std::size_t maxQueuedBytes = 256 * 1024;
    double stallSeconds = 30;
    int maxConnections = 2048;  // open at once on the listener
    int maxPerAddress = 256;    // open at once from one peer address
};

// What a game- or match-server listener serves with: its kind, its handlers, the store, its
// limits and the clock they are measured on.
struct TcpServerParts {
    Net::SERVER_TYPE server = Net::SERVER_TYPE::GSERVER;
    const HandlerRegistry& handlers;
    Store& store;
    ConnectionLimits limits;
    const ServerClock& clock;
};

// The connections of a listener and the output they hold, for the test API.
struct ConnectionCounts {
    int open = 0;
    std::size_t queuedBytes = 0;
};

// One server's TCP listener and its connections, run by the io_context's thread: per
// connection the frame codec, the handshake, heartbeats, reconnection and the resume check;
// every other message goes to the handler registry. A malformed frame or body closes only its
// own connection. The limits are kept here: a peer that takes no answers is read no further,
// connections past their deadlines are closed by a check four times a second, connections
// past the caps are closed as they come, and a failing accept waits a growing delay.
class TcpServer {
public:
    // port 0 takes a free one. Throws Engine::Exception when the address cannot be bound.
    TcpServer(asio::io_context& io, TcpServerParts parts, const std::string& listen, int port);
    ~TcpServer();
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    int port() const;
    // Closes the listener and every connection; call on the io thread or before it runs.
    void Stop();

    // For what a server sends by itself, outside any request (a timer's stream), on the io
    // thread: the loop the server runs on; a message queued for one of its connections, false
    // when that connection has closed or is closing; `closed` run once when it has closed, at
    // once when it is not open.
    asio::io_context& io() const;
    bool Push(int connection, const OutMessage& message);
    void WhenClosed(int connection, std::function<void()> closed);

    // On the io thread: closes the connections past their deadlines now (the periodic check
    // does the same), and what is open and queued.
    void Sweep();
    ConnectionCounts counts() const;

    class Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace DevServer
