#include "devserver/TcpServer.h"

#include "base/EnumNames.h"
#include "devserver/SessionTable.h"
#include "devserver/Store.h"
#include "engine/log/Debug.h"
#include "engine/log/Exception.h"
#include "net/AESCipher.h"
#include "net/FrameCodec.h"
#include "net/NetConnect.h"
#include "net/NetworkConstants.h"
#include "base/net/PROTOCOL_SYSTEM.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"

#include <asio.hpp>

#include <array>
#include <chrono>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

namespace DevServer {

namespace {

using Net::PACKET_ENCRYPT_TYPE;

// The result of a request that has no handler yet.
constexpr int UnservedResult = 255;

// Heartbeats are due every 10 seconds; the figure sent back is how much later one came.
constexpr double HeartBeatInterval = 10.0;

double SecondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string_view ServerName(Net::SERVER_TYPE server) {
    return server == Net::SERVER_TYPE::GSERVER ? "game server" : "match server";
}

// Whether a message number is a request of this server's catalogue, which always gets an answer.
bool IsRequest(Net::SERVER_TYPE server, std::uint16_t packetType) {
    const std::optional<std::string_view> name =
        server == Net::SERVER_TYPE::GSERVER ? EnumTryName(static_cast<Net::PROTOCOL_TYPE>(packetType))
                                            : EnumTryName(static_cast<Net::PROTOCOL_TYPE_AX>(packetType));
    return name && name->starts_with("R_");
}

bool IsCatalogued(Net::SERVER_TYPE server, std::uint16_t packetType) {
    return server == Net::SERVER_TYPE::GSERVER ? EnumTryName(static_cast<Net::PROTOCOL_TYPE>(packetType)).has_value()
                                               : EnumTryName(static_cast<Net::PROTOCOL_TYPE_AX>(packetType)).has_value();
}

// A client broke the protocol; the message names it and the connection is dropped.
class ProtocolError : public Engine::Exception {
public:
    [[gnu::always_inline]] explicit ProtocolError(std::string message,
                                                  std::source_location where = std::source_location::current())
        : Engine::Exception(std::move(message), where) {}
};

class Connection;

// The logout event's type for a login of the same account elsewhere.
constexpr std::uint8_t LoginOverlap = 0;

}  // namespace

std::vector<std::uint8_t> FailedAnswer(int code) {
    if (code < 1 || code > UnservedResult) {
        Engine::Debug::LogError("[DevServer] result code " + std::to_string(code) +
                                " cannot travel in an answer's result byte; sent as 255");
        code = UnservedResult;
    }
    return {static_cast<std::uint8_t>(code)};
}

class TcpServer::Impl : public std::enable_shared_from_this<Impl> {
public:
    Impl(asio::io_context& io, TcpServerParts parts) : io(io), parts(parts), sessions(parts.store), acceptor(io) {}

    void Accept();
    void Stop();
    // The close watchers of a connection that has closed.
    void Closed(int id);

    asio::io_context& io;
    TcpServerParts parts;
    SessionTable sessions;
    asio::ip::tcp::acceptor acceptor;
    std::map<int, std::weak_ptr<Connection>> live;
    std::multimap<int, std::function<void()>> closeWatch;
    int nextId = 0;
    bool stopped = false;
};

namespace {

class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::ip::tcp::socket socket, std::shared_ptr<TcpServer::Impl> server, int id)
        : socket_(std::move(socket)), server_(std::move(server)) {
        info_.id = id;
        info_.server = server_->parts.server;
    }

    void Start() { Read(); }

    void Close() {
        if (closed_) return;
        closed_ = true;
        asio::error_code ignored;
        socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
        server_->live.erase(info_.id);
        server_->Closed(info_.id);
    }

    // A message the server sends by itself; refused once the connection is closing.
    bool Push(const OutMessage& message) {
        if (closed_ || closeAfterWrite_) return false;
        try {
            Queue(message.packetType, message.encryption, message.body);
        } catch (const std::exception& e) {
            Drop(e.what(), message.packetType);
            return false;
        }
        return true;
    }

private:
    void Read() {
        socket_.async_read_some(asio::buffer(buffer_), [self = shared_from_this()](asio::error_code error, size_t count) {
            if (error) {
                self->Close();
                return;
            }
            self->OnBytes(count);
            if (!self->closed_ && !self->closeAfterWrite_) self->Read();
        });
    }

    void OnBytes(size_t count) {
        codec_.Feed(std::span<const std::uint8_t>(buffer_.data(), count));
        while (!closed_ && !closeAfterWrite_) {
            Net::FrameResult result = codec_.Next();
            if (result.status == Net::FrameResult::Status::Incomplete) return;
            ++frames_;
            if (result.status == Net::FrameResult::Status::Rejected) {
                Drop("frame rejected: " + EnumName(result.error), result.frame.packetType);
                return;
            }
            try {
                Handle(result.frame);
            } catch (const std::exception& e) {
                Drop(e.what(), result.frame.packetType);
                return;
            }
        }
    }

    void Handle(Net::Frame& frame) {
        Net::PacketRead body(info_.server, frame.packetType, std::move(frame.body));
        if (frame.packetType < Net::NetworkConstants::MAX_SYSTEM_PROTOCOL) {
            HandleSystem(frame.packetType, body);
        } else {
            if (!handshaken_) throw ProtocolError("message before the connect handshake");
            HandleUser(frame.packetType, body);
        }
    }

    void HandleSystem(std::uint16_t packetType, Net::PacketRead& body) {
        const auto type = static_cast<PROTOCOL_SYSTEM>(packetType);
        if (type == PROTOCOL_SYSTEM::NET_CONNECT) return OnConnect(body);
        if (!handshaken_) throw ProtocolError("message before the connect handshake");
        switch (type) {
            case PROTOCOL_SYSTEM::HEART_BEAT:
                return OnHeartBeat(body);
            case PROTOCOL_SYSTEM::NET_USER_RECONNECT:
                return OnReconnect(body);
            case PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION:
                body.ReadByte();
                return QueueSystem(Net::PacketWriter(static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION_RESULT)));
            default:
                throw ProtocolError("not a system message a client sends");
        }
    }

    void OnConnect(Net::PacketRead& body) {
        if (handshaken_) throw ProtocolError("a second connect handshake");
        const Net::NetConnect hello = Net::NetConnect::Read(body);
        Net::NetConnectResult answer;
        answer.accepted = hello.IsThisBuild();
        if (answer.accepted) {
            codec_.SetCipher(com::sorel::crypt::AESCipher(hello.key));
            answer.token = info_.token = SessionTable::NewToken();
            handshaken_ = true;
        } else {
            Engine::Debug::LogWarning(std::string("[DevServer] ") + std::string(ServerName(info_.server)) + " connection " +
                                      std::to_string(info_.id) + ": unknown connect identifier, refused");
        }
        Net::PacketWriter writer(static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NETCONNECT_RESULT));
        answer.Write(writer);
        QueueSystem(writer);
        if (!answer.accepted) closeAfterWrite_ = true;
    }

    void OnHeartBeat(Net::PacketRead& body) {
        body.ReadInt32();  // the client's own latency figure
        const double now = SecondsNow();
        std::int32_t late = 0;
        if (lastHeartBeat_ > 0) late = static_cast<std::int32_t>(std::max(0.0, (now - lastHeartBeat_ - HeartBeatInterval) * 1000.0));
        lastHeartBeat_ = now;
        Net::PacketWriter writer(static_cast<std::uint16_t>(PROTOCOL_SYSTEM::HEART_BEAT));
        writer.Serialize(late);
        QueueSystem(writer);
    }

    void OnReconnect(Net::PacketRead& body) {
        const std::int32_t gameToken = body.ReadInt32();
        const std::int32_t tokenKey = body.ReadInt32();
        const std::int32_t loginToken = body.ReadInt32();
        body.ReadDouble();  // the device's local time, not checked
        std::optional<SessionTable::Resumed> resumed;
        if (info_.server == Net::SERVER_TYPE::GSERVER) {
            server_->parts.store.InTransaction(
                [&] { resumed = server_->sessions.Resume(gameToken, tokenKey, loginToken, info_.token); });
        }
        Net::PacketWriter writer(static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NET_USER_RECONNECT_RESULT));
        writer.Serialize(static_cast<std::uint8_t>(resumed ? 0 : 1));
        if (resumed) {
            info_.userKey = resumed->userKey;
            writer.Serialize(std::int32_t{0});
            writer.Serialize(resumed->userKey);
            writer.Serialize(resumed->loginToken);
        }
        QueueSystem(writer);
    }

    void HandleUser(std::uint16_t packetType, Net::PacketRead& body) {
        const Handler* handler = server_->parts.handlers.Find(packetType);
        if (!handler) {
            if (IsRequest(info_.server, packetType)) {
                // A request nobody serves yet still gets its answer, with the failure result.
                Queue(static_cast<std::uint16_t>(packetType + 1), PACKET_ENCRYPT_TYPE::pET_AES, FailedAnswer(UnservedResult));
                return;
            }
            if (!IsCatalogued(info_.server, packetType)) throw ProtocolError("unknown message number");
            Engine::Debug::LogWarning(std::string("[DevServer] ") + std::string(ServerName(info_.server)) +
                                      " has no handler for message " + std::to_string(packetType) + ", ignored");
            return;
        }
        const std::int32_t signedIn = info_.userKey;
        HandlerCall call(packetType, body, server_->parts.store, info_);
        server_->parts.store.InTransaction([&] { (*handler)(call); });
        if (call.afterCommit) call.afterCommit();
        // Committed: only now do the answers leave.
        for (const OutMessage& message : call.outgoing) {
            if (message.connection == 0 || message.connection == info_.id) {
                Queue(message.packetType, message.encryption, message.body);
            } else if (const auto it = server_->live.find(message.connection); it != server_->live.end()) {
                if (const auto other = it->second.lock(); other && !other->closed_)
                    other->Queue(message.packetType, message.encryption, message.body);
            }
        }
        if (info_.userKey != 0 && info_.userKey != signedIn) LogOutOthers();
        if (call.closeConnection) {
            closeAfterWrite_ = true;
            if (Idle()) Close();
        }
    }

    // An account signed in here is signed out wherever else it still was: the older client is
    // told so with E_ACCOUNT_LOGOUT type 0 (another login) and its connection closes.
    void LogOutOthers() {
        if (info_.server != Net::SERVER_TYPE::GSERVER) return;
        const auto connections = server_->live;
        for (const auto& [id, weak] : connections) {
            const auto other = weak.lock();
            if (!other || other.get() == this || other->info_.userKey != info_.userKey) continue;
            other->info_.userKey = 0;
            other->Queue(static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::E_ACCOUNT_LOGOUT), PACKET_ENCRYPT_TYPE::pET_AES,
                         std::vector<std::uint8_t>{LoginOverlap});
            other->closeAfterWrite_ = true;
        }
    }

    void QueueSystem(const Net::PacketWriter& writer) { Queue(writer._pType(), writer._pEnc(), writer.Body()); }

    void Queue(std::uint16_t packetType, PACKET_ENCRYPT_TYPE encryption, std::span<const std::uint8_t> body) {
        std::vector<std::uint8_t> frame;
        if (!codec_.PacketEncrpt(packetType, encryption, body, frame)) throw ProtocolError("answer cannot be framed");
        pending_.push_back(std::move(frame));
        // The frames one request answers with leave in one write, after its handler has run.
        if (writeScheduled_ || !writing_.empty()) return;
        writeScheduled_ = true;
        asio::post(socket_.get_executor(), [self = shared_from_this()] {
            self->writeScheduled_ = false;
            self->Write();
        });
    }

    bool Idle() const { return pending_.empty() && writing_.empty() && !writeScheduled_; }

    void Write() {
        if (pending_.empty() || closed_) return;
        writing_.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
        pending_.clear();
        std::vector<asio::const_buffer> buffers;
        buffers.reserve(writing_.size());
        for (const auto& frame : writing_) buffers.push_back(asio::buffer(frame));
        asio::async_write(socket_, buffers, [self = shared_from_this()](asio::error_code error, size_t) {
            self->writing_.clear();
            if (error) {
                self->Close();
                return;
            }
            if (!self->pending_.empty()) {
                self->Write();
            } else if (self->closeAfterWrite_) {
                self->Close();
            }
        });
    }

    void Drop(const std::string& reason, std::uint16_t packetType) {
        Engine::Debug::LogError(std::string("[DevServer] ") + std::string(ServerName(info_.server)) + " connection " +
                                std::to_string(info_.id) + ", frame " + std::to_string(frames_) + ", message " +
                                std::to_string(packetType) + ": " + reason + "; connection closed");
        Close();
    }

    asio::ip::tcp::socket socket_;
    std::shared_ptr<TcpServer::Impl> server_;
    Net::FrameCodec codec_;
    ConnectionInfo info_;
    std::array<std::uint8_t, 16384> buffer_{};
    std::deque<std::vector<std::uint8_t>> pending_;
    std::vector<std::vector<std::uint8_t>> writing_;  // the buffers of the write under way
    bool writeScheduled_ = false;
    long long frames_ = 0;
    double lastHeartBeat_ = 0;
    bool handshaken_ = false;
    bool closeAfterWrite_ = false;
    bool closed_ = false;
};

}  // namespace

void TcpServer::Impl::Accept() {
    acceptor.async_accept([self = shared_from_this()](asio::error_code error, asio::ip::tcp::socket socket) {
        if (self->stopped) return;
        if (!error) {
            asio::error_code ignored;
            socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            const int id = ++self->nextId;
            auto connection = std::make_shared<Connection>(std::move(socket), self, id);
            self->live[id] = connection;
            connection->Start();
        }
        self->Accept();
    });
}

void TcpServer::Impl::Stop() {
    stopped = true;
    asio::error_code ignored;
    acceptor.close(ignored);
    const auto connections = live;
    for (const auto& [id, weak] : connections) {
        if (const auto connection = weak.lock()) connection->Close();
    }
    live.clear();
}

void TcpServer::Impl::Closed(int id) {
    const auto [first, last] = closeWatch.equal_range(id);
    std::vector<std::function<void()>> watchers;
    for (auto it = first; it != last; ++it) watchers.push_back(std::move(it->second));
    closeWatch.erase(first, last);
    for (const auto& closed : watchers) closed();
}

TcpServer::TcpServer(asio::io_context& io, TcpServerParts parts, const std::string& listen, int port)
    : impl_(std::make_shared<Impl>(io, parts)) {
    asio::error_code error;
    const asio::ip::address address = asio::ip::make_address(listen, error);
    if (!error) {
        const asio::ip::tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
        impl_->acceptor.open(endpoint.protocol(), error);
        if (!error) impl_->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), error);
        if (!error) impl_->acceptor.bind(endpoint, error);
        if (!error) impl_->acceptor.listen(asio::socket_base::max_listen_connections, error);
    }
    if (error) {
        throw Engine::Exception("[DevServer] cannot listen for the " + std::string(ServerName(parts.server)) + " on " + listen +
                                ":" + std::to_string(port) + ": " + error.message());
    }
    impl_->Accept();
}

TcpServer::~TcpServer() = default;

int TcpServer::port() const { return impl_->acceptor.is_open() ? impl_->acceptor.local_endpoint().port() : 0; }

void TcpServer::Stop() { impl_->Stop(); }

asio::io_context& TcpServer::io() const { return impl_->io; }

bool TcpServer::Push(int connection, const OutMessage& message) {
    const auto it = impl_->live.find(connection);
    const auto target = it == impl_->live.end() ? nullptr : it->second.lock();
    return target && target->Push(message);
}

void TcpServer::WhenClosed(int connection, std::function<void()> closed) {
    const auto it = impl_->live.find(connection);
    if (it == impl_->live.end() || it->second.expired()) return closed();
    impl_->closeWatch.emplace(connection, std::move(closed));
}

}  // namespace DevServer
