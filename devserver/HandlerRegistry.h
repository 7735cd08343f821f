#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PACKET_ENCRYPT_TYPE.h"
#include "base/net/PacketWriter.h"
#include "base/net/SERVER_TYPE.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Net {
class PacketRead;
}

namespace DevServer {

class Store;

// The connection a request came on. userKey is 0 until a login handler sets it.
struct ConnectionInfo {
    int id = 0;
    Net::SERVER_TYPE server = Net::SERVER_TYPE::GSERVER;
    std::int32_t token = 0;
    std::int32_t userKey = 0;
};

// One message queued by a handler.
struct OutMessage {
    std::uint16_t packetType = 0;
    Net::PACKET_ENCRYPT_TYPE encryption = Net::PACKET_ENCRYPT_TYPE::pET_AES;
    std::vector<std::uint8_t> body;
    int connection = 0;  // another connection of the same server; 0: the caller's
};

// The body of a failed answer: the result byte alone. A code outside 1 to 255 cannot travel in
// that byte (the server's larger result codes included); it is logged and sent as 255.
std::vector<std::uint8_t> FailedAnswer(int code);

// What a handler gets for one request. Everything it queues leaves only after the request's
// transaction has committed, so an answered change is on the disk.
class HandlerCall {
public:
    HandlerCall(std::uint16_t packetType, Net::PacketRead& body, Store& store, ConnectionInfo& connection)
        : packetType(packetType), body(body), store(store), connection(connection) {}

    // The request's body, read whole before anything is changed.
    template <Net::MessageBody B>
    B Read() {
        return Net::ReadBody<B>(body);
    }
    // A message written by its body type: its own number, the result byte 0 where it has one,
    // then its fields.
    template <Net::MessageBody B>
    void Send(const B& message, Net::PACKET_ENCRYPT_TYPE encryption = Net::PACKET_ENCRYPT_TYPE::pET_AES) {
        outgoing.push_back({Net::NumberOf<B>(), encryption, Net::MessageBytes(message)});
    }
    // The same to another connection of this server; dropped when that connection has gone.
    template <Net::MessageBody B>
    void SendTo(int connectionId, const B& message,
                Net::PACKET_ENCRYPT_TYPE encryption = Net::PACKET_ENCRYPT_TYPE::pET_NONE) {
        outgoing.push_back({Net::NumberOf<B>(), encryption, Net::MessageBytes(message), connectionId});
    }

    // The answer, numbered request + 1.
    void Reply(std::vector<std::uint8_t> answer, Net::PACKET_ENCRYPT_TYPE encryption = Net::PACKET_ENCRYPT_TYPE::pET_AES) {
        outgoing.push_back({static_cast<std::uint16_t>(packetType + 1), encryption, std::move(answer)});
    }
    // The success answer, numbered request + 1: result byte 0, then what `fields` writes.
    void Answer(const std::function<void(Net::PacketWriter&)>& fields = {},
                Net::PACKET_ENCRYPT_TYPE encryption = Net::PACKET_ENCRYPT_TYPE::pET_AES) {
        Net::PacketWriter writer(static_cast<std::uint16_t>(packetType + 1), encryption);
        writer.Serialize(std::uint8_t{0});
        if (fields) fields(writer);
        Send(writer);
    }
    // A failed answer, numbered request + 1, carrying only its result byte.
    void Fail(int code, Net::PACKET_ENCRYPT_TYPE encryption = Net::PACKET_ENCRYPT_TYPE::pET_AES) {
        Reply(FailedAnswer(code), encryption);
    }
    // A body written by a PacketWriter: its number, encryption and bytes as they stand.
    void Send(const Net::PacketWriter& writer) {
        outgoing.push_back({writer._pType(), writer._pEnc(), {writer.Body().begin(), writer.Body().end()}});
    }
    // Any other message to the same client (events, notices).
    void Send(std::uint16_t type, std::vector<std::uint8_t> message,
              Net::PACKET_ENCRYPT_TYPE encryption = Net::PACKET_ENCRYPT_TYPE::pET_AES) {
        outgoing.push_back({type, encryption, std::move(message)});
    }

    // A message to another connection of the same server (the other user of a versus room);
    // dropped when that connection has gone.
    void SendTo(int connectionId, std::uint16_t type, std::vector<std::uint8_t> message,
                Net::PACKET_ENCRYPT_TYPE encryption = Net::PACKET_ENCRYPT_TYPE::pET_NONE) {
        outgoing.push_back({type, encryption, std::move(message), connectionId});
    }

    const std::uint16_t packetType;
    Net::PacketRead& body;
    Store& store;
    ConnectionInfo& connection;
    std::vector<OutMessage> outgoing;
    // Set by a handler that ends the session: the connection closes once the answers are out.
    bool closeConnection = false;
    // Runs once the transaction has committed, before the answers leave (the server's faults).
    std::function<void()> afterCommit;
};

// Runs inside the request's transaction; a throw (a short body, a store failure) rolls it back
// and closes the connection.
using Handler = std::function<void(HandlerCall&)>;

// The handlers of one server by request number. Filled before the server starts and only read
// afterwards.
class HandlerRegistry {
public:
    void Add(std::uint16_t requestNumber, Handler handler) { handlers_[requestNumber] = std::move(handler); }
    // The other registry's handlers replace these of the same number.
    void Override(const HandlerRegistry& other) {
        for (const auto& [number, handler] : other.handlers_) handlers_[number] = handler;
    }
    const Handler* Find(std::uint16_t requestNumber) const {
        const auto it = handlers_.find(requestNumber);
        return it == handlers_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::uint16_t, Handler> handlers_;
};

}  // namespace DevServer
