/*
 * Keeps one row per account in the sessions table and lets a reconnection through only when
 * account, connection token and login token all match it. Resume then goes through Open, which
 * overwrites the stored pair.
 */
#include "devserver/SessionTable.h"

#include "devserver/Store.h"
#include "engine/asset/SecureRandom.h"

#include <array>
#include <cstring>

namespace DevServer {

std::int32_t SessionTable::NewToken() {
    std::array<std::uint8_t, 4> bytes{};
    Engine::SecureRandom::Fill(bytes);
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data(), sizeof(value));
    // Clearing the top bit keeps the result from turning negative, and 0 is replaced by 1:
    // 0xFFFFFFFF gives 2147483647, 0x80000000 gives 1.
    value &= 0x7FFFFFFFu;
    return value == 0 ? 1 : static_cast<std::int32_t>(value);
}

std::int32_t SessionTable::Open(std::int32_t userKey, std::int32_t gameToken) {
    const std::int32_t loginToken = NewToken();
    // The conflict clause makes a second login replace the account's earlier ticket.
    store_.Prepare("INSERT INTO sessions (user_key, game_token, login_token) VALUES (?1, ?2, ?3)"
                   " ON CONFLICT(user_key) DO UPDATE SET game_token = ?2, login_token = ?3")
        .Bind(1, userKey)
        .Bind(2, gameToken)
        .Bind(3, loginToken)
        .Run();
    return loginToken;
}

std::optional<SessionTable::Resumed> SessionTable::Resume(std::int32_t gameToken, std::int32_t userKey,
                                                          std::int32_t loginToken, std::int32_t newGameToken) {
    Statement find = store_.Prepare("SELECT 1 FROM sessions WHERE user_key = ?1 AND game_token = ?2 AND login_token = ?3");
    find.Bind(1, userKey).Bind(2, gameToken).Bind(3, loginToken);
    if (!find.Step()) return std::nullopt;
    return Resumed{userKey, Open(userKey, newGameToken)};
}

}  // namespace DevServer
