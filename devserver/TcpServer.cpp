/*
 * Accepts TCP peers for one of the two servers and carries their frames from the socket to a
 * handler and the answers back. A Connection feeds what it reads to its codec; system messages are
 * answered here, the others run through the handler registry inside a store transaction, and their
 * answers are queued after the commit. Impl holds what connections share: the live map, the counts
 * per address, the close watchers and the timers. Pending socket operations keep a connection
 * alive, while the live map refers to it weakly. Nothing here takes a lock, so all of it must run
 * on one I/O thread.
 */
#include "devserver/TcpServer.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/net/PROTOCOL_SYSTEM.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"
#include "base/net/body/AccountBodies.h"
#include "base/net/body/SystemBodies.h"
#include "devserver/SessionTable.h"
#include "devserver/Store.h"
#include "engine/log/Debug.h"
#include "engine/log/Exception.h"
#include "net/connection/AESCipher.h"
#include "net/connection/FrameCodec.h"
#include "net/connection/NetConnect.h"
#include "net/connection/NetworkConstants.h"

#include <asio.hpp>

#include <array>
#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace DevServer {

namespace {

using Net::PACKET_ENCRYPT_TYPE;

// The result of a request that has no handler yet.
constexpr int UnservedResult = 255;

// Heartbeats are due every 10 seconds; the figure sent back is how much later one came.
constexpr double HeartBeatInterval = 10.0;

// How often the deadlines are checked, and the accept's retry delays after a failure.
constexpr auto SweepInterval = std::chrono::milliseconds(250);
constexpr auto FirstAcceptRetry = std::chrono::milliseconds(10);
constexpr auto LastAcceptRetry = std::chrono::milliseconds(1000);

// A queue past this many times the cap closes its connection at once: reading stops at the cap,
// so only the server's own messages and one request's answers can pass it.
constexpr std::size_t HardCapFactor = 4;

// The steady clock does not jump when the wall clock is set, so differences between two readings
// hold; a single reading has no meaning of its own.
class SteadyClock : public ServerClock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

std::string_view ServerName(Net::SERVER_TYPE server) {
    return server == Net::SERVER_TYPE::GSERVER ? "game server" : "match server";
}

// Whether a message number is a request of this server's catalogue, which always gets an answer.
bool IsRequest(Net::SERVER_TYPE server, std::uint16_t packetType) {
    // Each server has its own enum, so the same number can be a request on one and unknown on the
    // other. A number without a name gives no value and counts as no request.
    const std::optional<std::string_view> name =
        server == Net::SERVER_TYPE::GSERVER ? EnumTryName(static_cast<Net::PROTOCOL_TYPE>(packetType))
                                            : EnumTryName(static_cast<Net::PROTOCOL_TYPE_AX>(packetType));
    return name && name->starts_with("R_");
}

// Wider than IsRequest: it accepts a name with any prefix. HandleUser uses the difference to
// ignore a known message but drop the connection on an unknown number.
bool IsCatalogued(Net::SERVER_TYPE server, std::uint16_t packetType) {
    return server == Net::SERVER_TYPE::GSERVER ? EnumTryName(static_cast<Net::PROTOCOL_TYPE>(packetType)).has_value()
                                               : EnumTryName(static_cast<Net::PROTOCOL_TYPE_AX>(packetType)).has_value();
}

// A client broke the protocol; the message names it and the connection is dropped.
class ProtocolError : public Engine::Exception {
public:
    // The default argument is evaluated where the exception is constructed, so it records the
    // place of the throw and not this constructor.
    [[gnu::always_inline]] explicit ProtocolError(std::string message,
                                                  std::source_location where = std::source_location::current())
        : Engine::Exception(std::move(message), where) {}
};

// Declared early because Impl's live map holds weak pointers to it, while its own body needs the
// complete Impl.
class Connection;

}  // namespace

// A failed answer's body is the result byte alone. 0 means success, and a larger code would wrap
// in the cast (256 would become 0), so a code outside 1 to 255 is logged and replaced.
std::vector<std::uint8_t> FailedAnswer(int code) {
    if (code < 1 || code > UnservedResult) {
        Engine::Debug::LogError(
            Text::Format("[DevServer] result code {0} cannot travel in an answer's result byte; sent as 255", code));
        code = UnservedResult;
    }
    return {static_cast<std::uint8_t>(code)};
}

// Connections and the accept callbacks share ownership of this object, so it can outlive the
// TcpServer that made it. The sweep timer holds only a weak pointer.
class TcpServer::Impl : public std::enable_shared_from_this<Impl> {
public:
    Impl(asio::io_context& io, TcpServerParts parts)
        : io(io), parts(parts), sessions(parts.store), acceptor(io), acceptRetry(io), sweepTimer(io) {}

    void Accept();
    void Stop();
    // The close watchers of a connection that has closed, and its place in the counts.
    void Closed(int id, const asio::ip::address& address);
    void Sweep();
    void ScheduleSweep();

    asio::io_context& io;
    TcpServerParts parts;
    SessionTable sessions;
    asio::ip::tcp::acceptor acceptor;
    // Connections by id. Close removes the entry, so an id that is not found here belongs to a
    // connection that has ended or never existed.
    std::map<int, std::weak_ptr<Connection>> live;
    // One connection may have several watchers; Closed takes them out of the map before it runs
    // them.
    std::multimap<int, std::function<void()>> closeWatch;
    // Open connections per address. An entry goes when its count reaches 0, so the map does not
    // grow with every address ever seen.
    std::map<asio::ip::address, int> perAddress;
    // Incremented before use, so ids start at 1; 0 is free to mean "the asking connection" in an
    // OutMessage.
    int nextId = 0;
    bool stopped = false;

private:
    void AcceptFailed(const asio::error_code& error);
    // False, and the socket closed, when a cap is reached; each cap's first refusal is logged.
    bool Admit(asio::ip::tcp::socket& socket, asio::ip::address& address);
    std::string Name() const { return std::string(ServerName(parts.server)); }

    asio::steady_timer acceptRetry;
    asio::steady_timer sweepTimer;
    // 0 while accepting works; any other value marks a run of failures and is the delay now in
    // use.
    std::chrono::milliseconds retryDelay{0};
    bool fullLogged = false;
    std::set<asio::ip::address> addressLogged;
};

namespace {

// One client's socket, codec and answer queue. It ends in one of two ways: Close drops it at once
// with whatever is still queued, while closeAfterWrite_ stops the handling of frames and lets the
// queue leave first.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::ip::tcp::socket socket, std::shared_ptr<TcpServer::Impl> server, int id, asio::ip::address address)
        : socket_(std::move(socket)), server_(std::move(server)), address_(std::move(address)) {
        info_.id = id;
        // The server parameter has been moved from by now, so the member must be used.
        info_.server = server_->parts.server;
        // Both deadlines run from the opening, so a peer that never sends a byte is caught too.
        openedAt_ = lastFrameAt_ = Now();
    }

    // Kept apart from the constructor because Read calls shared_from_this, which works only once a
    // shared_ptr owns the object.
    void Start() { Read(); }

    // May be called repeatedly: closing the socket ends a pending read or write with an error, and
    // its callback calls Close again. The flag is set first, so that call and any from a close
    // watcher return at once.
    void Close() {
        if (closed_) return;
        closed_ = true;
        asio::error_code ignored;
        socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
        // The entry goes before Closed runs, because Closed compares live.size() with the cap and
        // its watchers may look this id up.
        server_->live.erase(info_.id);
        server_->Closed(info_.id, address_);
    }

    // A message the server sends by itself; refused once the connection is closing.
    bool Push(const OutMessage& message) {
        // Unlike Deliver, this also refuses while the last frames are on their way out.
        if (closed_ || closeAfterWrite_) return false;
        return Deliver(message.packetType, message.encryption, message.body);
    }

    // A message for this connection from another one's request: a fault closes this one only.
    bool Deliver(std::uint16_t packetType, PACKET_ENCRYPT_TYPE encryption, std::span<const std::uint8_t> body) {
        if (closed_) return false;
        try {
            Queue(packetType, encryption, body);
        } catch (const std::exception& e) {
            // Queue throws when a frame cannot be built or the queue passes its hard cap. Left
            // uncaught, that would reach the HandleFrames of the connection whose request is
            // running and drop the wrong peer.
            Drop(e.what(), packetType);
            return false;
        }
        // True means queued; the write comes later and can still fail.
        return true;
    }

    // Why the connection is past a deadline at this time, or nothing.
    enum class Overdue { None, Handshake, Idle, Stalled };
    // Stalled is tested first, since a paused connection handles no frames and would in time look
    // idle as well. With stallSeconds at 30, say, and the cap reached at 100, the stall test
    // passes at 129 and trips at 130.
    Overdue CheckDeadline(double now) const {
        if (closed_) return Overdue::None;
        const ConnectionLimits& limits = server_->parts.limits;
        if (overCapSince_ >= 0 && now - overCapSince_ >= limits.stallSeconds) return Overdue::Stalled;
        if (!handshaken_ && now - openedAt_ >= limits.handshakeSeconds) return Overdue::Handshake;
        if (now - lastFrameAt_ >= limits.idleSeconds) return Overdue::Idle;
        return Overdue::None;
    }

    // Meant for a connection CheckDeadline has just found Stalled: overCapSince_ must be 0 or
    // more, or the seconds in the log line mean nothing.
    void CloseStalled(double now) {
        Engine::Debug::LogError(Text::Format("{0}: {1} bytes of answers not taken for {2} s; connection closed", Label(), queued_,
                                             static_cast<long long>(now - overCapSince_)));
        Close();
    }

    std::size_t queued() const { return queued_; }

private:
    double Now() const { return server_->parts.clock.Now(); }
    std::size_t Cap() const { return server_->parts.limits.maxQueuedBytes; }
    std::string Label() const {
        return Text::Format("[DevServer] {0} connection {1}", ServerName(info_.server), info_.id);
    }

    void Read() {
        reading_ = true;
        // One read at a time, since buffer_ is shared by all of them. The captured pointer keeps
        // the connection alive until the callback has run.
        socket_.async_read_some(asio::buffer(buffer_), [self = shared_from_this()](asio::error_code error, size_t count) {
            self->reading_ = false;
            if (error) {
                self->Close();
                return;
            }
            // A read may end in the middle of a frame or hold several; the codec keeps the
            // remainder until later bytes complete it.
            self->codec_.Feed(std::span<const std::uint8_t>(self->buffer_.data(), count));
            self->HandleFrames();
            self->ReadOn();
        });
    }

    // Reads again unless the peer leaves its answers queued (back-pressure) or the connection ends.
    void ReadOn() {
        // HandleFrames may have closed, paused or begun ending the connection, so each of these is
        // checked before reading again. The reading_ test prevents a second read into the same
        // buffer.
        if (!closed_ && !closeAfterWrite_ && !paused_ && !reading_) Read();
    }

    void HandleFrames() {
        while (!closed_ && !closeAfterWrite_) {
            // Tested before each frame and not during one, so the answers of a single request can
            // still carry the queue past the cap.
            if (queued_ >= Cap()) {
                // The frames read so far wait in the codec until the peer takes its answers.
                paused_ = true;
                return;
            }
            Net::FrameResult result = codec_.Next();
            if (result.status == Net::FrameResult::Status::Incomplete) return;
            ++frames_;
            // Only a whole or rejected frame counts as a sign of life; a peer that trickles bytes
            // without finishing a frame still runs into the idle limit.
            lastFrameAt_ = Now();
            if (result.status == Net::FrameResult::Status::Rejected) {
                Drop("frame rejected: " + EnumName(result.error), result.frame.packetType);
                return;
            }
            try {
                // Any exception from a handler, the store or the queue ends this connection, not
                // just a ProtocolError. A throw inside the transaction has already rolled it back
                // by then.
                Handle(result.frame);
            } catch (const std::exception& e) {
                Drop(e.what(), result.frame.packetType);
                return;
            }
        }
    }

    void Handle(Net::Frame& frame) {
        // Only the body is moved out; packetType stays readable, and HandleFrames still needs it
        // for its log line after a throw.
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
        // The one message allowed before the handshake, so it is picked out ahead of the check
        // below.
        if (type == PROTOCOL_SYSTEM::NET_CONNECT) return OnConnect(body);
        if (!handshaken_) throw ProtocolError("message before the connect handshake");
        switch (type) {
            case PROTOCOL_SYSTEM::HEART_BEAT:
                return OnHeartBeat(body);
            case PROTOCOL_SYSTEM::NET_USER_RECONNECT:
                return OnReconnect(body);
            case PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION:
                Net::ReadBody<Net::BodySys::NET_RESUME_CHECK_CONNECTION>(body);
                return QueueSystem(Net::BodySys::NET_RESUME_CHECK_CONNECTION_RESULT{});
            default:
                throw ProtocolError("not a system message a client sends");
        }
    }

    void OnConnect(Net::PacketRead& body) {
        // A second one would replace the cipher and the token in the middle of the session.
        if (handshaken_) throw ProtocolError("a second connect handshake");
        const auto hello = Net::ReadBody<Net::BodySys::NET_CONNECT>(body);
        Net::BodySys::NETCONNECT_RESULT answer;
        answer.accepted = Net::NetConnect::IsThisBuild(hello);
        if (answer.accepted) {
            // The cipher is in place before the answer is framed, so whatever the codec encrypts
            // from here on uses the client's key.
            codec_.SetCipher(com::sorel::crypt::AESCipher(hello.key));
            // Kept in info_ as well as sent, because OnReconnect later hands this token to the
            // session being resumed.
            answer.token = info_.token = SessionTable::NewToken();
            handshaken_ = true;
        } else {
            Engine::Debug::LogWarning(Text::Format("{0}: unknown connect identifier, refused", Label()));
        }
        QueueSystem(answer);
        // The refusal is already queued and its write posted; the completed write then closes the
        // connection. Until then HandleFrames takes no further frame.
        if (!answer.accepted) closeAfterWrite_ = true;
    }

    void OnHeartBeat(Net::PacketRead& body) {
        Net::ReadBody<Net::BodySys::HEART_BEAT>(body);  // the client's own latency figure, not used
        const double now = Now();
        std::int32_t late = 0;
        // With the previous beat at 100.0 s, one at 110.25 s gives 250 ms; one at 109 s would give
        // -1000 and is sent as 0. The first beat has nothing to compare with and also gives 0.
        if (lastHeartBeat_ > 0) late = static_cast<std::int32_t>(std::max(0.0, (now - lastHeartBeat_ - HeartBeatInterval) * 1000.0));
        lastHeartBeat_ = now;
        QueueSystem(Net::BodySys::HEART_BEAT{.latency = late});
    }

    void OnReconnect(Net::PacketRead& body) {
        // The device's local time is not checked.
        const auto ticket = Net::ReadBody<Net::BodySys::NET_USER_RECONNECT>(body);
        std::optional<SessionTable::Resumed> resumed;
        if (info_.server == Net::SERVER_TYPE::GSERVER) {
            // The answer is queued only after the transaction has returned, so a client is never
            // sent a login token from a resume that was rolled back. On the match server resumed
            // stays empty and the answer is result 1.
            server_->parts.store.InTransaction([&] {
                resumed = server_->sessions.Resume(ticket.GameToken, ticket.TokenKey, ticket.LoginToken, info_.token);
            });
        }
        Net::BodySys::NET_USER_RECONNECT_RESULT answer;
        if (resumed) {
            info_.userKey = resumed->userKey;
            answer.UserKey = resumed->userKey;
            answer.LoginToken = resumed->loginToken;
        }
        QueueSystem(answer, resumed ? 0 : 1);
    }

    void HandleUser(std::uint16_t packetType, Net::PacketRead& body) {
        const Handler* handler = server_->parts.handlers.Find(packetType);
        // Three cases without a handler: a request is answered under its own number plus one,
        // another catalogued message is logged and ignored, and an unknown number drops the
        // connection.
        if (!handler) {
            if (IsRequest(info_.server, packetType)) {
                // A request nobody serves yet still gets its answer, with the failure result.
                Queue(static_cast<std::uint16_t>(packetType + 1), PACKET_ENCRYPT_TYPE::pET_AES, FailedAnswer(UnservedResult));
                return;
            }
            if (!IsCatalogued(info_.server, packetType)) throw ProtocolError("unknown message number");
            Engine::Debug::LogWarning(
                Text::Format("[DevServer] {0} has no handler for message {1}, ignored", ServerName(info_.server), packetType));
            return;
        }
        // Remembered before the handler runs, to tell afterwards whether it signed an account in.
        const std::int32_t signedIn = info_.userKey;
        HandlerCall call(packetType, body, server_->parts.store, info_);
        // A throw leaves this method here, so neither afterCommit nor any collected answer goes
        // out for work that was rolled back.
        server_->parts.store.InTransaction([&] { (*handler)(call); });
        if (call.afterCommit) call.afterCommit();
        // Committed: only now do the answers leave.
        for (const OutMessage& message : call.outgoing) {
            // Connection 0 and this connection's own id both mean the sender. Messages to others
            // go through Deliver, which keeps their faults apart; one for an id no longer live is
            // skipped silently.
            if (message.connection == 0 || message.connection == info_.id) {
                Queue(message.packetType, message.encryption, message.body);
            } else if (const auto it = server_->live.find(message.connection); it != server_->live.end()) {
                if (const auto other = it->second.lock()) other->Deliver(message.packetType, message.encryption, message.body);
            }
        }
        // True for a change from 0 to 7 or from 5 to 7, but not when 7 stays 7 or the handler
        // signs out to 0.
        if (info_.userKey != 0 && info_.userKey != signedIn) LogOutOthers();
        if (call.closeConnection) {
            closeAfterWrite_ = true;
            // With nothing queued, no write would complete to act on closeAfterWrite_, so the
            // connection is closed here.
            if (Idle()) Close();
        }
    }

    // An account signed in here is signed out wherever else it still was: the older client is
    // told so with E_ACCOUNT_LOGOUT type 0 (another login) and its connection closes.
    void LogOutOthers() {
        if (info_.server != Net::SERVER_TYPE::GSERVER) return;
        // A copy, because a failed Deliver closes the other connection, which erases it from live
        // during the loop.
        const auto connections = server_->live;
        for (const auto& [id, weak] : connections) {
            const auto other = weak.lock();
            if (!other || other.get() == this || other->info_.userKey != info_.userKey) continue;
            // Cleared before the notice goes out, so the older connection no longer counts as this
            // account's even if the delivery fails.
            other->info_.userKey = 0;
            const Net::Body::E_ACCOUNT_LOGOUT logout{.logoutType = Net::Body::E_ACCOUNT_LOGOUT::LoginElsewhere};
            if (!other->Deliver(Net::NumberOf<Net::Body::E_ACCOUNT_LOGOUT>(), PACKET_ENCRYPT_TYPE::pET_AES,
                                Net::MessageBytes(logout)))
                continue;
            // It closes when its queue has been written, so the notice leaves first.
            other->closeAfterWrite_ = true;
        }
    }

    // A system message by its body type; a result byte (where it has one) other than 0 goes alone.
    template <Net::MessageBody B>
    void QueueSystem(const B& message, std::uint8_t result = 0) {
        Queue(Net::NumberOf<B>(), Net::EncryptionOf<B>(), Net::MessageBytes(message, result));
    }

    // Frames a message and adds it to the queue. When the hard cap is passed the frame is already
    // in pending_, so a caller that catches the throw must drop the connection, as HandleFrames
    // and Deliver do.
    void Queue(std::uint16_t packetType, PACKET_ENCRYPT_TYPE encryption, std::span<const std::uint8_t> body) {
        std::vector<std::uint8_t> frame;
        if (!codec_.PacketEncrpt(packetType, encryption, body, frame)) throw ProtocolError("answer cannot be framed");
        queued_ += frame.size();
        pending_.push_back(std::move(frame));
        // Only the first crossing sets the time; later frames do not restart the stall limit.
        if (queued_ >= Cap() && overCapSince_ < 0) overCapSince_ = Now();
        // With a cap of 1000 bytes, a queue of 4000 still passes and 4001 throws.
        if (queued_ > Cap() * HardCapFactor)
            throw ProtocolError(
                Text::Format("{0} bytes of answers not taken, past the limit of {1}", queued_, Cap() * HardCapFactor));
        // The frames one request answers with leave in one write, after its handler has run.
        if (writeScheduled_ || !writing_.empty()) return;
        writeScheduled_ = true;
        // Posted, not written directly, so that the frames added by the rest of the current
        // callback join the same write.
        asio::post(socket_.get_executor(), [self = shared_from_this()] {
            self->writeScheduled_ = false;
            self->Write();
        });
    }

    bool Idle() const { return pending_.empty() && writing_.empty() && !writeScheduled_; }

    void Write() {
        // One write at a time: a write posted meanwhile leaves the queue to the one under way.
        if (pending_.empty() || closed_ || !writing_.empty()) return;
        // The buffers below point into these frames, so writing_ must stay untouched until the
        // write completes; new frames gather in pending_ meanwhile.
        writing_.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
        pending_.clear();
        std::vector<asio::const_buffer> buffers;
        buffers.reserve(writing_.size());
        for (const auto& frame : writing_) buffers.push_back(asio::buffer(frame));
        asio::async_write(socket_, buffers, [self = shared_from_this()](asio::error_code error, size_t) {
            // The bytes come off only when the whole batch is written, so a peer that takes part
            // of a large batch still counts as holding all of it.
            for (const auto& frame : self->writing_) self->queued_ -= frame.size();
            self->writing_.clear();
            if (error) {
                self->Close();
                return;
            }
            if (self->queued_ < self->Cap()) self->Drained();
            // Drained may have handled waiting frames, and one of them can have closed the
            // connection.
            if (self->closed_) return;
            if (!self->pending_.empty()) {
                // Frames queued by Drained have also posted a write; that one finds writing_ in
                // use or the queue empty and does nothing.
                self->Write();
            } else if (self->closeAfterWrite_) {
                self->Close();
            }
        });
    }

    // The peer took enough of its answers: the frames it sent meanwhile are handled and reading goes on.
    void Drained() {
        // Back under the cap, so the stall time starts afresh at the next crossing.
        overCapSince_ = -1;
        if (!paused_) return;
        // Cleared before HandleFrames, which sets it again if the waiting frames fill the queue
        // once more; ReadOn then does not read.
        paused_ = false;
        HandleFrames();
        ReadOn();
    }

    // The connection closes at once, so answers still queued are lost.
    void Drop(const std::string& reason, std::uint16_t packetType) {
        Engine::Debug::LogError(
            Text::Format("{0}, frame {1}, message {2}: {3}; connection closed", Label(), frames_, packetType, reason));
        Close();
    }

    asio::ip::tcp::socket socket_;
    std::shared_ptr<TcpServer::Impl> server_;
    asio::ip::address address_;
    Net::FrameCodec codec_;
    ConnectionInfo info_;
    std::array<std::uint8_t, 16384> buffer_{};
    // Frames waiting for the next write; the write under way has its own in writing_.
    std::deque<std::vector<std::uint8_t>> pending_;
    std::vector<std::vector<std::uint8_t>> writing_;  // the buffers of the write under way
    bool writeScheduled_ = false;
    std::size_t queued_ = 0;     // bytes of pending_ and writing_
    double overCapSince_ = -1;   // when queued_ reached the cap; below 0 while under it
    bool paused_ = false;        // reading stopped until the queue drains under the cap
    bool reading_ = false;
    double openedAt_ = 0;
    double lastFrameAt_ = 0;
    long long frames_ = 0;
    double lastHeartBeat_ = 0;
    bool handshaken_ = false;
    bool closeAfterWrite_ = false;
    bool closed_ = false;
};

}  // namespace

void TcpServer::Impl::Accept() {
    // One accept is pending at a time, and each callback starts the next. A failure leaves that to
    // AcceptFailed, which waits first.
    acceptor.async_accept([self = shared_from_this()](asio::error_code error, asio::ip::tcp::socket socket) {
        if (self->stopped) return;
        if (error) return self->AcceptFailed(error);
        if (self->retryDelay.count() > 0) {
            Engine::Debug::LogWarning("[DevServer] " + self->Name() + " accepts connections again");
            self->retryDelay = std::chrono::milliseconds(0);
        }
        asio::ip::address address;
        if (self->Admit(socket, address)) {
            asio::error_code ignored;
            socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            const int id = ++self->nextId;
            // The connection is registered and counted before it starts, so that a Close finds
            // both entries to undo.
            auto connection = std::make_shared<Connection>(std::move(socket), self, id, address);
            self->live[id] = connection;
            ++self->perAddress[address];
            connection->Start();
        }
        self->Accept();
    });
}

void TcpServer::Impl::AcceptFailed(const asio::error_code& error) {
    // The acceptor was closed, so there is nothing to retry.
    if (error == asio::error::operation_aborted) return;
    // Out of descriptors the accept fails at once for as long as the backlog holds a peer: the
    // listener waits, longer each time, and says so once.
    if (retryDelay.count() == 0) {
        Engine::Debug::LogError(
            Text::Format("[DevServer] {0} cannot accept connections ({1}); retrying after a growing delay of up to {2} ms", Name(),
                         error.message(), LastAcceptRetry.count()));
        retryDelay = FirstAcceptRetry;
    } else {
        // Successive failures wait 10, 20, 40 and so on up to 640 ms, then 1000, since 1280 is
        // over the limit.
        retryDelay = std::min(retryDelay * 2, LastAcceptRetry);
    }
    acceptRetry.expires_after(retryDelay);
    acceptRetry.async_wait([self = shared_from_this()](asio::error_code waited) {
        if (!waited && !self->stopped) self->Accept();
    });
}

bool TcpServer::Impl::Admit(asio::ip::tcp::socket& socket, asio::ip::address& address) {
    asio::error_code error;
    const asio::ip::tcp::endpoint peer = socket.remote_endpoint(error);
    if (error) {
        socket.close(error);
        return false;
    }
    address = peer.address();
    const ConnectionLimits& limits = parts.limits;
    // Looked up with count first, because operator[] alone would add an entry for an address that
    // may be refused.
    const int fromPeer = perAddress.count(address) ? perAddress[address] : 0;
    const bool full = static_cast<int>(live.size()) >= limits.maxConnections;
    // With maxPerAddress at 8, a peer holding 7 is let in as the eighth and one holding 8 is
    // refused.
    if (!full && fromPeer < limits.maxPerAddress) return true;
    if (full && !fullLogged) {
        fullLogged = true;
        Engine::Debug::LogWarning(Text::Format(
            "[DevServer] {0}: {1} connections open, the most it takes; new connections are closed", Name(), live.size()));
    } else if (!full && addressLogged.insert(address).second) {
        Engine::Debug::LogWarning(
            Text::Format("[DevServer] {0}: {1} holds {2} connections, the most one address may; its new connections are closed",
                         Name(), address.to_string(), fromPeer));
    }
    asio::error_code ignored;
    socket.close(ignored);
    return false;
}

void TcpServer::Impl::Stop() {
    // Set first, so that callbacks already due neither accept nor sweep again.
    stopped = true;
    asio::error_code ignored;
    acceptor.close(ignored);
    acceptRetry.cancel();
    sweepTimer.cancel();
    // Close erases from live, so the loop runs over a copy.
    const auto connections = live;
    for (const auto& [id, weak] : connections) {
        if (const auto connection = weak.lock()) connection->Close();
    }
    live.clear();
}

void TcpServer::Impl::Closed(int id, const asio::ip::address& address) {
    // The count is lowered inside the condition, and the entry is erased when it reaches 0.
    if (const auto it = perAddress.find(address); it != perAddress.end() && --it->second <= 0) perAddress.erase(it);
    // A cap that frees up logs again at its next refusal.
    if (static_cast<int>(live.size()) < parts.limits.maxConnections) fullLogged = false;
    if (const auto it = perAddress.find(address); it == perAddress.end() || it->second < parts.limits.maxPerAddress)
        addressLogged.erase(address);
    const auto [first, last] = closeWatch.equal_range(id);
    // The watchers are moved out and their entries erased before any runs, since a watcher may
    // register another or close a connection and so change closeWatch.
    std::vector<std::function<void()>> watchers;
    for (auto it = first; it != last; ++it) watchers.push_back(std::move(it->second));
    closeWatch.erase(first, last);
    for (const auto& closed : watchers) closed();
}

void TcpServer::Impl::ScheduleSweep() {
    sweepTimer.expires_after(SweepInterval);
    // Held weakly, so the repeating timer does not keep the server alive. Stop cancels the wait,
    // which arrives here as an error.
    sweepTimer.async_wait([weak = weak_from_this()](asio::error_code error) {
        const auto self = weak.lock();
        if (error || !self || self->stopped) return;
        self->Sweep();
        self->ScheduleSweep();
    });
}

void TcpServer::Impl::Sweep() {
    // One reading serves the whole check, so every connection is measured against the same moment.
    const double now = parts.clock.Now();
    std::vector<std::shared_ptr<Connection>> handshake;
    std::vector<std::shared_ptr<Connection>> idle;
    // Copied because CloseStalled erases from live inside the loop.
    const auto connections = live;
    for (const auto& [id, weak] : connections) {
        const auto connection = weak.lock();
        if (!connection) continue;
        switch (connection->CheckDeadline(now)) {
            // Stalled connections are closed and logged one by one, with the bytes each left
            // waiting; the other two kinds are gathered for a shared line.
            case Connection::Overdue::Stalled: connection->CloseStalled(now); break;
            case Connection::Overdue::Handshake: handshake.push_back(connection); break;
            case Connection::Overdue::Idle: idle.push_back(connection); break;
            case Connection::Overdue::None: break;
        }
    }
    // A crowd of silent peers is told in one line per check, not one per connection.
    auto closeAll = [&](const std::vector<std::shared_ptr<Connection>>& overdue, const std::string& why) {
        if (overdue.empty()) return;
        for (const auto& connection : overdue) connection->Close();
        Engine::Debug::LogWarning(Text::Format("[DevServer] {0}: {1} connection{2} closed, {3}", Name(), overdue.size(),
                                               overdue.size() == 1 ? "" : "s", why));
    };
    closeAll(handshake, Text::Format("no connect handshake within {0} s", static_cast<long long>(parts.limits.handshakeSeconds)));
    closeAll(idle, Text::Format("no frame for {0} s", static_cast<long long>(parts.limits.idleSeconds)));
}

// Each step runs only if the one before succeeded, and the first error is thrown with its address
// and port. Nothing is accepting or timed until the socket listens.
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
        throw Engine::Exception(Text::Format("[DevServer] cannot listen for the {0} on {1}:{2}: {3}", ServerName(parts.server),
                                             listen, port, error.message()));
    }
    impl_->Accept();
    impl_->ScheduleSweep();
}

TcpServer::~TcpServer() = default;

// With port 0 requested the system picks one, and this reports the one picked; after Stop it is 0.
int TcpServer::port() const { return impl_->acceptor.is_open() ? impl_->acceptor.local_endpoint().port() : 0; }

void TcpServer::Stop() { impl_->Stop(); }

asio::io_context& TcpServer::io() const { return impl_->io; }

// False when the id is unknown, the connection is closing, or queueing the message made it close.
bool TcpServer::Push(int connection, const OutMessage& message) {
    const auto it = impl_->live.find(connection);
    const auto target = it == impl_->live.end() ? nullptr : it->second.lock();
    return target && target->Push(message);
}

void TcpServer::Sweep() { impl_->Sweep(); }

ConnectionCounts TcpServer::counts() const {
    ConnectionCounts counts;
    for (const auto& [id, weak] : impl_->live) {
        if (const auto connection = weak.lock()) {
            ++counts.open;
            // Counts the bytes of the write under way as well as those still waiting.
            counts.queuedBytes += connection->queued();
        }
    }
    return counts;
}

void TcpServer::WhenClosed(int connection, std::function<void()> closed) {
    const auto it = impl_->live.find(connection);
    // A connection already gone will not reach Closed again, so the callback runs at once, before
    // this returns.
    if (it == impl_->live.end() || it->second.expired()) return closed();
    impl_->closeWatch.emplace(connection, std::move(closed));
}

std::shared_ptr<const ServerClock> ServerClock::Steady() {
    // Created on the first call and shared by all callers afterwards.
    static const auto clock = std::make_shared<const SteadyClock>();
    return clock;
}

}  // namespace DevServer
