#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"
#include "base/net/body/AccountBodies.h"
#include "devserver/HandlerRegistry.h"
#include "devserver/LocalServer.h"
#include "devserver/SessionTable.h"
#include "devserver/Store.h"
#include "net/connection/NetworkManager.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace NetTest {

// The local server's options for the client tests, with the server controls they share:
// A message written by its body type and queued for the game server on the manager's stream.
template <Net::MessageBody B>
bool SendBody(NetworkManager& manager, const B& body) {
    Net::PacketWriter writer = manager.PacketEx(B::Number, Net::EncryptionOf<B>());
    body.Write(writer);
    return writer.SendPacketEx(false);
}

// The session's login request: the test's user key stands as the account identifier.
inline Net::Body::R_ACCOUNT_LOGIN SessionLogin(std::int32_t userKey) {
    Net::Body::R_ACCOUNT_LOGIN login;
    login.userID = std::to_string(userKey);
    login.version = "1.0.0";
    return login;
}

// R_ACCOUNT_LOGIN opens a session (the login's ticket) for the user key its identifier names,
// R_ACCOUNT_CREATE fails, which drops the connection.
inline DevServer::LocalServerOptions SessionServerOptions(const std::filesystem::path& data) {
    DevServer::LocalServerOptions options;
    options.data = data;
    options.files = std::filesystem::path(VESK_SOURCE_DIR) / "data" / "server";
    options.content = VESK_BUNDLE_DIR;
    options.versionShort = "100";
    options.gameHandlers.Add(static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::R_ACCOUNT_LOGIN), [](DevServer::HandlerCall& call) {
        const std::int32_t userKey = std::stoi(call.Read<Net::Body::R_ACCOUNT_LOGIN>().userID);
        call.store.Prepare("INSERT OR IGNORE INTO accounts (user_key, account_key) VALUES (?1, ?2)")
            .Bind(1, userKey)
            .Bind(2, std::string("test-account"))
            .Run();
        const std::int32_t loginToken = DevServer::SessionTable(call.store).Open(userKey, call.connection.token);
        call.connection.userKey = userKey;
        call.Send(Net::Body::A_ACCOUNT_LOGIN{.code = 0, .userKey = userKey, .address = "127.0.0.1", .port = 0, .loginToken = loginToken});
    });
    options.gameHandlers.Add(static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::R_ACCOUNT_CREATE),
                             [](DevServer::HandlerCall&) { throw std::runtime_error("dropped by the test"); });
    return options;
}

// The game server's login answer updates the ticket, as the login scene does.
inline void TakeLoginTicket(NetworkManager& manager, Net::PROTOCOL_TYPE type, Net::PacketRead& reader) {
    if (type != Net::PROTOCOL_TYPE::A_ACCOUNT_LOGIN) return;
    const auto answer = Net::ReadBody<Net::Body::A_ACCOUNT_LOGIN>(reader);
    if (answer.code == 0) manager.UpdateTicket(Net::SERVER_TYPE::GSERVER, answer.userKey, answer.loginToken);
}

}  // namespace NetTest
