/*
 * Builds the four login messages of a club by reading its rows from the store and turning them
 * into wire entries. Nearly every list goes through Rows, which binds the user key, limits the row
 * count and calls a small function to make each entry. Those functions read columns by position,
 * so the order in a SELECT and the order in its function must change together. Nothing here writes
 * to the store.
 */
#include "devserver/ClubLoads.h"

#include "base/net/MessageBody.h"
#include "devserver/Store.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace DevServer {

namespace {

namespace Body = Net::Body;

// The seconds left of a timer: from its stored wall-clock end, or the stored seconds where it
// has none (for ever, or written before ends were kept).
constexpr std::string_view RemainingSeconds =
    "CASE WHEN ends_at > 0 THEN MAX(0, ends_at - CAST(strftime('%s', 'now') AS INTEGER)) ELSE seconds END";

// Both helpers narrow the store's wide integers without a check, so a column must hold values that
// fit its wire field.
std::int32_t I32(const Statement& row, int column) { return static_cast<std::int32_t>(row.Int(column)); }
std::uint8_t U8(const Statement& row, int column) { return static_cast<std::uint8_t>(row.Int(column)); }

// One entry per row of the query (bound to the user key as ?1), at most as many as a count byte
// carries.
template <class Entry, class Make>
std::vector<Entry> Rows(const Store& store, std::string_view sql, std::int64_t userKey, Make&& make) {
    // The limit goes on the end of the text, so a query passed in must carry no LIMIT of its own.
    // The ORDER BY decides which rows are cut: with 300 items, those with the highest IDs are left
    // out.
    Statement query = store.Prepare(std::string(sql) + " LIMIT " + std::to_string(Net::MaxListCount));
    query.Bind(1, userKey);
    std::vector<Entry> entries;
    while (query.Step()) entries.push_back(make(query));
    // No rows gives an empty list, not an error.
    return entries;
}

// Expects ID, state and seconds in that order; both timer queries in BuffData select them so.
Body::LoadTimer Timer(const Statement& row) { return {I32(row, 0), U8(row, 1), I32(row, 2)}; }

// The stats are stored as their wire form: (type, value) byte pairs.
std::vector<Body::StatEntry> Stats(const std::string& stored) {
    // Halving the length drops an odd last byte: 5 stored bytes give 2 pairs. The casts keep
    // values above 127 positive where char is signed.
    std::vector<Body::StatEntry> stats;
    const std::size_t pairs = std::min(stored.size() / 2, Net::MaxListCount);
    for (std::size_t i = 0; i < pairs; ++i)
        stats.push_back({static_cast<std::uint8_t>(stored[2 * i]), static_cast<std::uint8_t>(stored[2 * i + 1])});
    return stats;
}

}  // namespace

Body::E_LOAD_GAMEDATA ClubLoads::GameData(const Store& store, std::int64_t userKey) {
    Body::E_LOAD_GAMEDATA load;
    // The account ID on the wire is 32 bits wide, so just the low half of the user key is sent.
    load.accountID = static_cast<std::int32_t>(userKey);
    // Set before the query so that an account without a club row still gets roster 1; its other
    // club fields keep their defaults.
    load.selectRosterNo = 1;
    Statement club = store.Prepare(
        "SELECT team_name, rating, exp, badge_id, team_group, select_roster, name_changes, gold, cash, created"
        " FROM clubs WHERE user_key = ?1");
    club.Bind(1, userKey);
    if (club.Step()) {
        load.accountName = club.Text(0);
        load.accountRating = I32(club, 1);
        load.accountExp = I32(club, 2);
        load.badgeID = I32(club, 3);
        load.teamGroupTID = I32(club, 4);
        load.selectRosterNo = U8(club, 5);
        load.nameChangeCount = I32(club, 6);
        load.money = {.gold = I32(club, 7), .cash = I32(club, 8)};
        load.createDate = club.Real(9);
    }
    // A uniform whose end has passed is still listed, with 0 seconds. One that ends 90 seconds
    // from now is sent as 90, and one with no end sends its stored seconds.
    load.uniforms = Rows<Body::LoadUniform>(
        store, "SELECT uniform_id, unlimit, " + std::string(RemainingSeconds) + " FROM uniforms WHERE user_key = ?1 ORDER BY uniform_id",
        userKey, [](const Statement& row) { return Body::LoadUniform{I32(row, 0), U8(row, 1), I32(row, 2)}; });
    return load;
}

Body::E_LOAD_ITEMDATA ClubLoads::ItemData(const Store& store, std::int64_t userKey) {
    Body::E_LOAD_ITEMDATA load;
    // Spending an item leaves its row behind at 0, so the count filter keeps used-up items out of
    // the list.
    load.items = Rows<Body::ItemEntry>(store, "SELECT item_id, count FROM items WHERE user_key = ?1 AND count > 0 ORDER BY item_id",
                                 userKey, [](const Statement& row) { return Body::ItemEntry{I32(row, 0), I32(row, 1)}; });
    // The owner is the ID of the card wearing the piece, or 0 when none does.
    load.stuff = Rows<Body::LoadStuff>(store, "SELECT uid, stuff_id, owner, stats FROM stuff WHERE user_key = ?1 ORDER BY uid", userKey,
                                 [](const Statement& row) {
                                     return Body::LoadStuff{I32(row, 0), I32(row, 1), I32(row, 2), Stats(row.Text(3))};
                                 });
    return load;
}

Body::E_LOAD_BUFFDATA ClubLoads::BuffData(const Store& store, std::int64_t userKey) {
    Body::E_LOAD_BUFFDATA load;
    load.decks = Rows<std::int32_t>(store, "SELECT deck_id FROM team_decks WHERE user_key = ?1 ORDER BY deck_id", userKey,
                                    [](const Statement& row) { return I32(row, 0); });
    // Upgrades and buffs have the same three-column shape, which lets them share Timer.
    load.upgrades = Rows<Body::LoadTimer>(
        store, "SELECT rune_id, state, " + std::string(RemainingSeconds) + " FROM team_upgrades WHERE user_key = ?1 ORDER BY rune_id",
        userKey, Timer);
    load.buffs = Rows<Body::LoadTimer>(
        store, "SELECT buff_id, state, " + std::string(RemainingSeconds) + " FROM team_buffs WHERE user_key = ?1 ORDER BY buff_id",
        userKey, Timer);
    return load;
}

Body::E_LOAD_CARDDATA ClubLoads::CardData(const Store& store, std::int64_t userKey) {
    Body::E_LOAD_CARDDATA load;
    // Cards with no copies left are listed too, since a card stays held after its copies are
    // spent.
    load.cards = Rows<Body::LoadCard>(
        store,
        "SELECT player_id, count, enchant, exp, is_new, acquired, locked, skill0, skill1, skill2, skill3, skill4"
        " FROM club_cards WHERE user_key = ?1 ORDER BY player_id",
        userKey, [](const Statement& row) {
            Body::LoadCard card;
            card.cardID = I32(row, 0);
            card.count = I32(row, 1);
            card.enchant = I32(row, 2);
            card.exp = I32(row, 3);
            card.isNew = U8(row, 4);
            card.acquired = row.Real(5);
            card.locked = U8(row, 6);
            // The skills start at column 7, after the seven fields above, so the SELECT must name
            // as many skill columns as the array has places.
            for (std::size_t i = 0; i < card.skills.size(); ++i) card.skills[i] = U8(row, 7 + static_cast<int>(i));
            return card;
        });
    // One flat list covers all cards, so the limit counts nodes across the whole club and not per
    // card. Those of the highest card IDs are cut first.
    load.tendencies = Rows<Body::LoadTendency>(
        store, "SELECT player_id, node, points FROM card_tendency WHERE user_key = ?1 ORDER BY player_id, node", userKey,
        [](const Statement& row) { return Body::LoadTendency{I32(row, 0), I32(row, 1), U8(row, 2)}; });
    load.rosters = Rows<Body::LoadRoster>(
        store, "SELECT roster_no, uniform_id, buff0, buff1, buff2, buff3 FROM club_rosters WHERE user_key = ?1 ORDER BY roster_no",
        userKey, [](const Statement& row) {
            return Body::LoadRoster{U8(row, 0), I32(row, 1), {I32(row, 2), I32(row, 3), I32(row, 4), I32(row, 5)}};
        });
    // Ordered by roster and then by index, so the slots of one roster arrive together and in
    // sequence.
    load.lineups = Rows<Body::LoadLineup>(
        store, "SELECT roster_no, position, idx, card_id FROM lineups WHERE user_key = ?1 ORDER BY roster_no, idx", userKey,
        [](const Statement& row) { return Body::LoadLineup{U8(row, 0), U8(row, 1), U8(row, 2), I32(row, 3)}; });
    return load;
}

}  // namespace DevServer
