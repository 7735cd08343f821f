#pragma once

#include "devserver/HandlerRegistry.h"
#include "devserver/MessageNumber.h"
#include "devserver/ServerTables.h"
#include "base/net/PROTOCOL_TYPE.h"

#include <cstdint>
#include <functional>
#include <string>

namespace DevServer {

// What the game server admits at login.
struct GameRules {
    std::string minimumVersion;  // dotted numbers; empty admits every version
    bool maintenance = false;    // only whitelisted accounts log in meanwhile
};

// The login answer's codes.
enum class LoginCode : std::uint8_t { Known = 0, OldVersion = 1, Maintenance = 2, Blocked = 3, NewAccount = 4 };

// Failure codes of the other requests.
enum class GameFailure : std::uint8_t {
    NoSession = 5,     // a request before the login
    NoClub = 6,        // a club request of an account without a club, or a second create
    Invalid = 7,       // a value the server refuses (unknown group, card, roster, name)
    NotDeveloper = 8,  // a developer command of an ordinary account
    NoMoney = 9,       // a purchase or claim without the money or items it costs
    NameTaken = 10,    // a club name another club has
};

// A failure as the code an answer carries.
inline int Code(GameFailure failure) { return static_cast<int>(failure); }
inline int Invalid() { return Code(GameFailure::Invalid); }
inline int NoMoney() { return Code(GameFailure::NoMoney); }

struct GameServiceParts {
    const ServerTables& tables;
    const GameRules& rules;
    // The address and port a client reconnects to; read when a login is answered.
    std::function<std::string()> address;
    std::function<int()> port;
    // What the other services open for a club the moment it is made (the campaign's first
    // chapters), in the creation's transaction.
    std::function<void(Store&, std::int64_t userKey)> clubCreated;
};

// The game server's requests: login, create, user name, developer commands, and the card,
// tendency, enchant, equipment, roster and lineup requests. Each runs in its request's
// transaction; texts from the client reach the store only as bound parameters, and the account
// identifier is neither stored nor logged (only its digest is kept).
class GameService {
public:
    static void Register(HandlerRegistry& registry, const GameServiceParts& parts);

    // The club of a new account: the team group's start lineup as cards, rosters and lineups.
    static void CreateClub(Store& store, std::int64_t userKey, int teamGroupTID, const ServerTables::TeamCreate& create);
    // A mail with its attachments, kept for the seconds of its kind (for ever below 0).
    static void SendMail(Store& store, std::int64_t userKey, const ServerTables::Mail& mail, int seconds);
    // Marks the account of the identifier a developer (vesk-devserver and tests).
    static void SetDeveloper(Store& store, std::string_view identifier, bool developer);

private:
    static void RegisterAccount(HandlerRegistry& registry, const GameServiceParts& parts);
    static void RegisterCards(HandlerRegistry& registry, const GameServiceParts& parts);
    static void RegisterRosters(HandlerRegistry& registry);
    static void RegisterTeam(HandlerRegistry& registry, const GameServiceParts& parts);
    static void RegisterShop(HandlerRegistry& registry, const GameServiceParts& parts);
    static void RegisterItems(HandlerRegistry& registry, const GameServiceParts& parts);
    static void RegisterMail(HandlerRegistry& registry, const GameServiceParts& parts);
    static void RegisterStuff(HandlerRegistry& registry, const GameServiceParts& parts);
};

// The signed-in account of the call; Fail(NoSession) and 0 when there is none.
std::int64_t SessionUser(HandlerCall& call);
// The signed-in account with a club; Fail and 0 otherwise.
std::int64_t ClubUser(HandlerCall& call);
// The signed-in account with a club, or 0 without a failure answer: for the answers that carry
// no result byte, which then go out empty.
std::int64_t ClubUserOrNone(const HandlerCall& call);
// The club holds the card of this player table id.
bool HeldCard(const Store& store, std::int64_t userKey, std::int64_t cardID);

}  // namespace DevServer
