/*
 * Answers the account requests (login, club creation, renaming and developer commands) and holds
 * the session and club checks that handlers call first. Login finds or creates the account row,
 * opens a session and writes the user key into the connection; later requests read that key
 * through SessionUser or ClubUser, which report the failure themselves and return 0. Create needs
 * a signed-in account without a club, while renaming and commands need one with a club. What lasts
 * between requests is kept in the database and the connection.
 */
#include "devserver/GameService.h"

#include "base/Format.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PacketRead.h"
#include "base/net/body/AccountBodies.h"
#include "base/text/StringUtil.h"
#include "base/text/Utf16.h"
#include "devserver/ClubLoads.h"
#include "devserver/ClubStore.h"
#include "devserver/SessionTable.h"
#include "devserver/Store.h"
#include "devserver/TeamBuffSample.h"
#include "engine/log/Debug.h"

#include <chrono>
#include <optional>
#include <sstream>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;

constexpr int MaxNameUnits = 16;


// Characters other than digits and dots are skipped, so v1.2 gives 1, 2 and 1.2b3 gives 1, 23. A
// dot closes a part even when nothing follows it: "1." gives 1, 0. A text with neither digit nor
// dot gives an empty list.
std::vector<int> VersionParts(std::string_view version) {
    std::vector<int> parts;
    int value = 0;
    bool any = false;
    for (char c : version) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            any = true;
        } else if (c == '.') {
            parts.push_back(value);
            value = 0;
        }
    }
    if (any || !parts.empty()) parts.push_back(value);
    return parts;
}

// Compares number by number, so 1.10 is above 1.9, which a comparison of the texts would get
// wrong.
bool VersionAtLeast(std::string_view version, std::string_view minimum) {
    if (minimum.empty()) return true;
    std::vector<int> have = VersionParts(version);
    std::vector<int> need = VersionParts(minimum);
    // The shorter list is filled with zeros; otherwise 1.2 would rank below 1.2.0. An empty client
    // version becomes all zeros and fails a minimum that has a number above 0.
    const std::size_t size = std::max(have.size(), need.size());
    have.resize(size);
    need.resize(size);
    return have >= need;
}

// Login and Create both send these after their own answer, and only once the club row exists.
void SendLoads(HandlerCall& call, std::int64_t userKey) {
    call.Send(ClubLoads::GameData(call.store, userKey));
    call.Send(ClubLoads::ItemData(call.store, userKey));
    call.Send(ClubLoads::BuffData(call.store, userKey));
    call.Send(ClubLoads::CardData(call.store, userKey));
}

// The row in clubs is what tells a club owner from an account that has logged in but not yet
// created a club.
bool HasClub(const Store& store, std::int64_t userKey) {
    Statement query = store.Prepare("SELECT 1 FROM clubs WHERE user_key = ?1");
    query.Bind(1, userKey);
    return query.Step();
}

struct AccountRow {
    std::int64_t userKey = 0;
    bool blocked = false;
    bool whitelisted = false;
};

std::optional<AccountRow> FindAccount(const Store& store, const std::string& key) {
    Statement account = store.Prepare("SELECT user_key, blocked, whitelisted FROM accounts WHERE account_key = ?1");
    account.Bind(1, key);
    if (!account.Step()) return std::nullopt;
    return AccountRow{account.Int(0), account.Int(1) != 0, account.Int(2) != 0};
}

void Login(HandlerCall& call, const GameServiceParts& parts) {
    // The identifier is hashed at once and goes nowhere else.
    const auto request = call.Read<Net::Body::R_ACCOUNT_LOGIN>();
    const std::string key = Store::AccountKey(request.userID);
    // Tested before the account lookup, so a client that is too old leaves no account row behind.
    if (!VersionAtLeast(request.version, parts.rules.minimumVersion)) return call.Fail(static_cast<int>(LoginCode::OldVersion));

    std::optional<AccountRow> account = FindAccount(call.store, key);
    if (!account) {
        // Only a new account writes here: a known one logs in without touching the game data.
        call.store.Prepare("INSERT INTO accounts (account_key, created_at) VALUES (?1, ?2)")
            .Bind(1, key)
            .Bind(2, static_cast<std::int64_t>(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())))
            .Run();
        // Read back because the insert doesn't know the user key, and the two flags come from the
        // column defaults.
        account = FindAccount(call.store, key);
        if (!account) throw std::runtime_error("account row missing after insert");
    }
    const std::int64_t userKey = account->userKey;
    // Maintenance is tested before the block, so a blocked account that isn't whitelisted gets the
    // maintenance code.
    if (parts.rules.maintenance && !account->whitelisted) return call.Fail(static_cast<int>(LoginCode::Maintenance));
    if (account->blocked) return call.Fail(static_cast<int>(LoginCode::Blocked));

    const bool known = HasClub(call.store, userKey);
    const std::int32_t loginToken = SessionTable(call.store).Open(static_cast<std::int32_t>(userKey), call.connection.token);
    // From here the connection counts as signed in. This comes after every refusal above, so a
    // refused login leaves the connection's key as it was.
    call.connection.userKey = static_cast<std::int32_t>(userKey);
    call.Send(Net::Body::A_ACCOUNT_LOGIN{
        .code = static_cast<std::uint8_t>(known ? LoginCode::Known : LoginCode::NewAccount),
        .userKey = static_cast<std::int32_t>(userKey),
        .address = parts.address ? parts.address() : std::string(),
        .port = static_cast<std::uint16_t>(parts.port ? parts.port() : 0),
        .loginToken = loginToken,
    });
    if (known) SendLoads(call, userKey);
}

void Create(HandlerCall& call, const GameServiceParts& parts) {
    const std::int32_t teamGroupTID = call.Read<Net::Body::R_ACCOUNT_CREATE>().teamGroupTID;
    const std::int64_t userKey = SessionUser(call);
    if (!userKey) return;
    // Refused before anything is written, since CreateClub inserts the club row without allowing
    // for an existing one.
    if (HasClub(call.store, userKey)) return call.Fail(static_cast<int>(GameFailure::NoClub));
    const ServerTables::TeamCreate* create = parts.tables.FindTeamCreate(teamGroupTID);
    if (!create) return call.Fail(1);
    // The club's rows go in first, because the hook and the mail below are for a club that already
    // exists.
    GameService::CreateClub(call.store, userKey, teamGroupTID, *create);
    if (parts.clubCreated)
        parts.clubCreated(call.store, userKey);
    else
        Engine::Debug::LogError("GameService: no clubCreated link; the new club's campaign stays closed");
    // A mail kind without a known lifetime gets -1, which means it is kept for ever.
    if (const auto& welcome = parts.tables.welcomeMail())
        GameService::SendMail(call.store, userKey, *welcome, parts.tables.MailSeconds(welcome->mailTID).value_or(-1));
    call.Send(Net::Body::A_ACCOUNT_CREATE{});
    SendLoads(call, userKey);
}

// A new club name: free for the first changes, then paid; a name another club has is refused.
void UserName(HandlerCall& call, const ServerTables& tables) {
    // Trimmed and counted as the client does: any white space, UTF-16 units.
    const std::string name = Text::Trim(call.Read<Net::Body::R_USER_NAME>().name);
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    // The limit counts UTF-16 units, not bytes or characters: most emoji take two units, so nine
    // of them are already too long.
    if (name.empty() || Text::Utf16Length(name) > MaxNameUnits) return call.Fail(static_cast<int>(GameFailure::Invalid));
    // The club's own row is left out, so sending the present name again isn't refused as taken. It
    // still counts as a change.
    Statement taken = call.store.Prepare("SELECT 1 FROM clubs WHERE team_name = ?1 AND user_key <> ?2");
    taken.Bind(1, name).Bind(2, userKey);
    if (taken.Step()) return call.Fail(static_cast<int>(GameFailure::NameTaken));
    Statement changes = call.store.Prepare("SELECT name_changes FROM clubs WHERE user_key = ?1");
    changes.Bind(1, userKey);
    // With a free count of 1, a club at 0 changes pays nothing and a club at 1 pays.
    const bool free = changes.Step() && changes.Int(0) < tables.nameChange().freeCount;
    // Pay takes the price as soon as it succeeds, so it stands after the checks that can refuse
    // the name.
    if (!free && !ClubStore(call.store, userKey).Pay(tables.nameChange().price)) return call.Fail(NoMoney());
    call.store.Prepare("UPDATE clubs SET team_name = ?1, name_changes = name_changes + 1 WHERE user_key = ?2")
        .Bind(1, name)
        .Bind(2, userKey)
        .Run();
    // Read again so that the answer carries the money left after the payment and the raised count.
    Statement club = call.store.Prepare("SELECT team_name, cash, gold, name_changes FROM clubs WHERE user_key = ?1");
    club.Bind(1, userKey);
    club.Step();
    call.Send(Net::Body::A_USER_NAME{.name = club.Text(0),
                                     .cash = static_cast<std::int32_t>(club.Int(1)),
                                     .gold = static_cast<std::int32_t>(club.Int(2)),
                                     .nameChangeCount = static_cast<std::int32_t>(club.Int(3))});
}

// "/gold N", "/cash N", "/item ID COUNT", "/card ID", "/teambuff": the reply names the new state.
std::optional<std::string> RunCheat(Store& store, const ServerTables& tables, std::int64_t userKey, const std::string& line) {
    // Matched before the parse below, which needs a number after the command and would refuse this
    // one.
    if (line == "/teambuff") {
        SeedTeamBuffSample(store, userKey);
        return std::string("teambuff sample");
    }
    std::istringstream in(line);
    std::string command;
    long long a = 0;
    long long b = 1;
    in >> command >> a;
    if (in.fail()) return std::nullopt;
    if (command == "/gold" || command == "/cash") {
        // A column name can't be a bound parameter, so it is joined into the SQL text. The test
        // above limits it to gold or cash, and that limit must stay if commands are added to this
        // branch.
        const std::string column = command.substr(1);
        // The total is held between 0 and the largest 32-bit value: "/gold -500" with 200 held
        // leaves 0.
        store.Prepare("UPDATE clubs SET " + column + " = MAX(0, MIN(2147483647, " + column + " + ?1)) WHERE user_key = ?2")
            .Bind(1, a)
            .Bind(2, userKey)
            .Run();
        Statement total = store.Prepare("SELECT " + column + " FROM clubs WHERE user_key = ?1");
        total.Bind(1, userKey);
        return total.Step() ? Text::Format("{0} {1}", column, total.Int(0)) : std::optional<std::string>();
    }
    if (command == "/item") {
        in >> b;
        // The count has to be given, as a failed read is refused, and has to be at least 1, so
        // this command can't take items away.
        if (in.fail() || b < 1 || !tables.IsItem(static_cast<int>(a))) return std::nullopt;
        store.Prepare("INSERT INTO items (user_key, item_id, count) VALUES (?1, ?2, ?3)"
                      " ON CONFLICT (user_key, item_id) DO UPDATE SET count = MIN(2147483647, count + ?3)")
            .Bind(1, userKey)
            .Bind(2, a)
            .Bind(3, b)
            .Run();
        return Text::Format("item {0} +{1}", a, b);
    }
    if (command == "/card") {
        if (!tables.IsPlayer(static_cast<int>(a))) return std::nullopt;
        // The first copy makes the row; a repeat raises its count and keeps the first acquired
        // date.
        store.Prepare("INSERT INTO club_cards (user_key, player_id, acquired) VALUES (?1, ?2, ?3)"
                      " ON CONFLICT (user_key, player_id) DO UPDATE SET count = count + 1")
            .Bind(1, userKey)
            .Bind(2, a)
            .BindReal(3, ClubStore::OADateNow())
            .Run();
        return Text::Format("card {0}", a);
    }
    return std::nullopt;
}

void Cheat(HandlerCall& call, const GameServiceParts& parts) {
    const std::string line = call.Read<Net::Body::R_CHEAT>().command;
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    // The flag is read from the account row for each command, so a change made by SetDeveloper
    // holds from the next command on, without a new login.
    Statement account = call.store.Prepare("SELECT developer FROM accounts WHERE user_key = ?1");
    account.Bind(1, userKey);
    if (!account.Step() || account.Int(0) == 0) return call.Fail(static_cast<int>(GameFailure::NotDeveloper));
    const std::optional<std::string> reply = RunCheat(call.store, parts.tables, userKey, line);
    if (!reply) return call.Fail(static_cast<int>(GameFailure::Invalid));
    call.Send(Net::Body::A_CHEAT{.reply = *reply});
}

}  // namespace

// A key of 0 stands for not signed in. The failure has been reported by the time 0 comes back, so
// a caller only has to return.
std::int64_t SessionUser(HandlerCall& call) {
    if (call.connection.userKey == 0) call.Fail(static_cast<int>(GameFailure::NoSession));
    return call.connection.userKey;
}

// The two stages answer with their own codes: no login gives NoSession, a login without a club
// gives NoClub.
std::int64_t ClubUser(HandlerCall& call) {
    const std::int64_t userKey = SessionUser(call);
    if (!userKey) return 0;
    if (!HasClub(call.store, userKey)) {
        call.Fail(static_cast<int>(GameFailure::NoClub));
        return 0;
    }
    return userKey;
}

// Takes the call as const, so it can't report a failure; the caller has to handle 0 itself.
std::int64_t ClubUserOrNone(const HandlerCall& call) {
    const std::int64_t userKey = call.connection.userKey;
    return userKey != 0 && HasClub(call.store, userKey) ? userKey : 0;
}

bool HeldCard(const Store& store, std::int64_t userKey, std::int64_t cardID) {
    Statement query = store.Prepare("SELECT 1 FROM club_cards WHERE user_key = ?1 AND player_id = ?2");
    query.Bind(1, userKey).Bind(2, cardID);
    return query.Step();
}

void GameService::Register(HandlerRegistry& registry, const GameServiceParts& parts) {
    RegisterAccount(registry, parts);
    RegisterCards(registry, parts);
    RegisterRosters(registry);
    RegisterTeam(registry, parts);
    RegisterShop(registry, parts);
    RegisterItems(registry, parts);
    RegisterMail(registry, parts);
    RegisterStuff(registry, parts);
}

void GameService::RegisterAccount(HandlerRegistry& registry, const GameServiceParts& parts) {
    // The lambdas hold copies of parts, but its tables and rules are references, so the objects
    // behind them must outlive the registry.
    registry.Add(Number(PROTOCOL_TYPE::R_ACCOUNT_LOGIN), [parts](HandlerCall& call) { Login(call, parts); });
    registry.Add(Number(PROTOCOL_TYPE::R_ACCOUNT_CREATE), [parts](HandlerCall& call) { Create(call, parts); });
    registry.Add(Number(PROTOCOL_TYPE::R_USER_NAME), [parts](HandlerCall& call) { UserName(call, parts.tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_CHEAT), [parts](HandlerCall& call) { Cheat(call, parts); });
}

void GameService::CreateClub(Store& store, std::int64_t userKey, int teamGroupTID, const ServerTables::TeamCreate& create) {
    constexpr int GoldItem = 1;
    constexpr int CashItem = 2;
    // Start money goes into the club row instead of the items table: item 1 with a count of 5000
    // gives gold 5000, cash 0 and no item row. Another positive id with a positive count becomes
    // an item row below.
    const std::int64_t gold = create.itemID == GoldItem ? create.itemCount : 0;
    const std::int64_t cash = create.itemID == CashItem ? create.itemCount : 0;
    // Read once, so the club and its first cards carry the same date.
    const double now = ClubStore::OADateNow();
    store.Prepare("INSERT INTO clubs (user_key, team_name, team_group, badge_id, gold, cash, created) VALUES (?1, '', ?2, 1, ?3, ?4, ?5)")
        .Bind(1, userKey)
        .Bind(2, teamGroupTID)
        .Bind(3, gold)
        .Bind(4, cash)
        .BindReal(5, now)
        .Run();
    if (create.itemID != GoldItem && create.itemID != CashItem && create.itemID > 0 && create.itemCount > 0) {
        store.Prepare("INSERT INTO items (user_key, item_id, count) VALUES (?1, ?2, ?3)")
            .Bind(1, userKey)
            .Bind(2, create.itemID)
            .Bind(3, create.itemCount)
            .Run();
    }
    store.Prepare("INSERT INTO club_rosters (user_key, roster_no) VALUES (?1, 1)").Bind(1, userKey).Run();
    for (const ServerTables::StartLineup& slot : create.lineup) {
        const bool card = slot.playerTID > 0;
        if (card) {
            // A player named in two slots still gives one card row, as the second insert is
            // ignored.
            store.Prepare("INSERT OR IGNORE INTO club_cards (user_key, player_id, acquired) VALUES (?1, ?2, ?3)")
                .Bind(1, userKey)
                .Bind(2, slot.playerTID)
                .BindReal(3, now)
                .Run();
        }
        // A slot without a player is stored with card 0, so its index and position are kept. Where
        // two entries conflict, the later one replaces the earlier.
        store.Prepare("INSERT OR REPLACE INTO lineups (user_key, roster_no, idx, position, card_id) VALUES (?1, 1, ?2, ?3, ?4)")
            .Bind(1, userKey)
            .Bind(2, slot.lineupIndex)
            .Bind(3, slot.position)
            .Bind(4, card ? slot.playerTID : 0)
            .Run();
    }
}

void GameService::SetDeveloper(Store& store, std::string_view identifier, bool developer) {
    const std::string key = Store::AccountKey(identifier);
    // Makes the row when the identifier has never logged in, so the mark can be set ahead of the
    // first login, which then finds the account by the same key. An existing row is left as it is,
    // and only the update below changes it.
    store.Prepare("INSERT OR IGNORE INTO accounts (account_key) VALUES (?1)").Bind(1, key).Run();
    store.Prepare("UPDATE accounts SET developer = ?1 WHERE account_key = ?2").Bind(1, developer ? 1 : 0).Bind(2, key).Run();
}

}  // namespace DevServer
