#pragma once

#include "devserver/HandlerRegistry.h"
#include "devserver/LocalServer.h"
#include "devserver/SessionTable.h"
#include "devserver/Store.h"
#include "net/NetworkManager.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace NetTest {

// The local server's options for the client tests, with the server controls they share:
// R_ACCOUNT_LOGIN opens a session (the login's ticket), R_ACCOUNT_CREATE fails, which drops
// the connection.
inline DevServer::LocalServerOptions SessionServerOptions(const std::filesystem::path& data) {
    DevServer::LocalServerOptions options;
    options.data = data;
    options.files = std::filesystem::path(VESK_SOURCE_DIR) / "data" / "server";
    options.content = VESK_BUNDLE_DIR;
    options.versionShort = "100";
    options.gameHandlers.Add(static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::R_ACCOUNT_LOGIN), [](DevServer::HandlerCall& call) {
        const std::int32_t userKey = call.body.ReadInt32();
        call.store.Prepare("INSERT OR IGNORE INTO accounts (user_key, account_key) VALUES (?1, ?2)")
            .Bind(1, userKey)
            .Bind(2, std::string("test-account"))
            .Run();
        const std::int32_t loginToken = DevServer::SessionTable(call.store).Open(userKey, call.connection.token);
        call.connection.userKey = userKey;
        call.Answer([&](Net::PacketWriter& answer) {
            answer.Serialize(userKey);
            answer.Serialize(loginToken);
        });
    });
    options.gameHandlers.Add(static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::R_ACCOUNT_CREATE),
                             [](DevServer::HandlerCall&) { throw std::runtime_error("dropped by the test"); });
    return options;
}

// The game server's login answer updates the ticket, as the login scene does.
inline void TakeLoginTicket(NetworkManager& manager, Net::PROTOCOL_TYPE type, Net::PacketRead& reader) {
    if (type != Net::PROTOCOL_TYPE::A_ACCOUNT_LOGIN || reader.ReadByte() != 0) return;
    const std::int32_t userKey = reader.ReadInt32();
    manager.UpdateTicket(Net::SERVER_TYPE::GSERVER, userKey, reader.ReadInt32());
}

}  // namespace NetTest
