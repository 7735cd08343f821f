#pragma once

#include <cstdint>
#include <optional>

namespace DevServer {

class Store;

// The game server's reconnection tickets: per account the token of the connection it last
// logged in or reconnected on, and its login token. Calls run inside a request's transaction.
class SessionTable {
public:
    struct Resumed {
        std::int32_t userKey = 0;
        std::int32_t loginToken = 0;
    };

    explicit SessionTable(Store& store) : store_(store) {}

    // A login on the connection with this token: the account's new login token.
    std::int32_t Open(std::int32_t userKey, std::int32_t gameToken);
    // A reconnection with the client's ticket: when it matches, the session moves to the new
    // connection and gets a new login token; nothing when it does not.
    std::optional<Resumed> Resume(std::int32_t gameToken, std::int32_t userKey, std::int32_t loginToken,
                                  std::int32_t newGameToken);

    // A positive random token (connection tokens and login tokens).
    static std::int32_t NewToken();

private:
    Store& store_;
};

}  // namespace DevServer
