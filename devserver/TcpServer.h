#pragma once

#include "devserver/HandlerRegistry.h"
#include "base/net/SERVER_TYPE.h"

#include <functional>
#include <memory>
#include <string>

namespace asio {
class io_context;
}

namespace DevServer {

class Store;

// What a game- or match-server listener serves with: its kind, its handlers and the store.
struct TcpServerParts {
    Net::SERVER_TYPE server = Net::SERVER_TYPE::GSERVER;
    const HandlerRegistry& handlers;
    Store& store;
};

// One server's TCP listener and its connections, run by the io_context's thread: per
// connection the frame codec, the handshake, heartbeats, reconnection and the resume check;
// every other message goes to the handler registry. A malformed frame or body closes only its
// own connection.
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

    class Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace DevServer
