#include "devserver/ClubLoads.h"

#include "devserver/Store.h"
#include "base/net/PacketWriter.h"

#include <functional>
#include <string_view>

namespace DevServer {

namespace {

constexpr int MaxList = 255;

// The seconds left of a timer: from its stored wall-clock end, or the stored seconds where it
// has none (for ever, or written before ends were kept).
constexpr std::string_view RemainingSeconds =
    "CASE WHEN ends_at > 0 THEN MAX(0, ends_at - CAST(strftime('%s', 'now') AS INTEGER)) ELSE seconds END";

std::vector<std::uint8_t> Bytes(const Net::PacketWriter& writer) { return {writer.Body().begin(), writer.Body().end()}; }

std::int32_t I32(const Statement& row, int column) { return static_cast<std::int32_t>(row.Int(column)); }
std::uint8_t U8(const Statement& row, int column) { return static_cast<std::uint8_t>(row.Int(column)); }

// A count byte, then one entry per row of the query (bound to the user key as ?1), at most 255.
// The entries are written first so that one pass over the rows gives the count.
void WriteRows(Net::PacketWriter& writer, const Store& store, std::string_view sql, std::int64_t userKey,
               const std::function<void(Net::PacketWriter&, const Statement&)>& entry) {
    Net::PacketWriter entries(0);
    Statement query = store.Prepare(std::string(sql) + " LIMIT 255");
    query.Bind(1, userKey);
    int rows = 0;
    while (query.Step()) {
        entry(entries, query);
        ++rows;
    }
    writer.Serialize(static_cast<std::uint8_t>(rows));
    for (std::uint8_t byte : entries.Body()) writer.Serialize(byte);
}

}  // namespace

std::vector<std::uint8_t> ClubLoads::WriteGameData(const Store& store, std::int64_t userKey) {
    Net::PacketWriter writer(GameData);
    Statement club = store.Prepare(
        "SELECT team_name, rating, exp, badge_id, team_group, select_roster, name_changes, gold, cash, created"
        " FROM clubs WHERE user_key = ?1");
    club.Bind(1, userKey);
    const bool found = club.Step();
    writer.Serialize(static_cast<std::int32_t>(userKey));
    writer.Serialize(std::string_view(found ? club.Text(0) : std::string()));
    for (int column : {1, 2, 3, 4}) writer.Serialize(found ? I32(club, column) : 0);
    writer.Serialize(found ? U8(club, 5) : std::uint8_t{1});
    for (int column : {6, 7, 8}) writer.Serialize(found ? I32(club, column) : 0);
    writer.Serialize(found ? club.Real(9) : 0.0);
    WriteRows(writer, store, "SELECT uniform_id, unlimit, " + std::string(RemainingSeconds) + " FROM uniforms WHERE user_key = ?1 ORDER BY uniform_id",
              userKey, [](Net::PacketWriter& w, const Statement& row) {
                  w.Serialize(I32(row, 0));
                  w.Serialize(U8(row, 1));
                  w.Serialize(I32(row, 2));
              });
    return Bytes(writer);
}

std::vector<std::uint8_t> ClubLoads::WriteItemData(const Store& store, std::int64_t userKey) {
    Net::PacketWriter writer(ItemData);
    WriteRows(writer, store, "SELECT item_id, count FROM items WHERE user_key = ?1 AND count > 0 ORDER BY item_id", userKey,
              [](Net::PacketWriter& w, const Statement& row) {
                  w.Serialize(I32(row, 0));
                  w.Serialize(I32(row, 1));
              });
    WriteRows(writer, store, "SELECT uid, stuff_id, owner, stats FROM stuff WHERE user_key = ?1 ORDER BY uid", userKey,
              [](Net::PacketWriter& w, const Statement& row) {
                  w.Serialize(I32(row, 0));
                  w.Serialize(I32(row, 1));
                  w.Serialize(I32(row, 2));
                  // The stats are stored as their wire form: (type, value) byte pairs.
                  const std::string stats = row.Text(3);
                  const std::size_t pairs = std::min<std::size_t>(stats.size() / 2, MaxList);
                  w.Serialize(static_cast<std::uint8_t>(pairs));
                  for (std::size_t i = 0; i < pairs * 2; ++i) w.Serialize(static_cast<std::uint8_t>(stats[i]));
              });
    return Bytes(writer);
}

std::vector<std::uint8_t> ClubLoads::WriteBuffData(const Store& store, std::int64_t userKey) {
    Net::PacketWriter writer(BuffData);
    WriteRows(writer, store, "SELECT deck_id FROM team_decks WHERE user_key = ?1 ORDER BY deck_id", userKey,
              [](Net::PacketWriter& w, const Statement& row) { w.Serialize(I32(row, 0)); });
    const auto stateRow = [](Net::PacketWriter& w, const Statement& row) {
        w.Serialize(I32(row, 0));
        w.Serialize(U8(row, 1));
        w.Serialize(I32(row, 2));
    };
    WriteRows(writer, store, "SELECT rune_id, state, " + std::string(RemainingSeconds) + " FROM team_upgrades WHERE user_key = ?1 ORDER BY rune_id", userKey,
              stateRow);
    WriteRows(writer, store, "SELECT buff_id, state, " + std::string(RemainingSeconds) + " FROM team_buffs WHERE user_key = ?1 ORDER BY buff_id", userKey,
              stateRow);
    return Bytes(writer);
}

std::vector<std::uint8_t> ClubLoads::WriteCardData(const Store& store, std::int64_t userKey) {
    Net::PacketWriter writer(CardData);
    WriteRows(writer, store,
              "SELECT player_id, count, enchant, exp, is_new, acquired, locked, skill0, skill1, skill2, skill3, skill4"
              " FROM club_cards WHERE user_key = ?1 ORDER BY player_id",
              userKey, [](Net::PacketWriter& w, const Statement& row) {
                  for (int column : {0, 1, 2, 3}) w.Serialize(I32(row, column));
                  w.Serialize(std::int32_t{0});  // a value the client reads and does not use
                  w.Serialize(U8(row, 4));
                  w.Serialize(row.Real(5));
                  w.Serialize(U8(row, 6));
                  for (int column = 7; column <= 11; ++column) w.Serialize(U8(row, column));
              });
    WriteRows(writer, store, "SELECT player_id, node, points FROM card_tendency WHERE user_key = ?1 ORDER BY player_id, node",
              userKey, [](Net::PacketWriter& w, const Statement& row) {
                  w.Serialize(I32(row, 0));
                  w.Serialize(I32(row, 1));
                  w.Serialize(U8(row, 2));
              });
    WriteRows(writer, store,
              "SELECT roster_no, uniform_id, buff0, buff1, buff2, buff3 FROM club_rosters WHERE user_key = ?1 ORDER BY roster_no",
              userKey, [](Net::PacketWriter& w, const Statement& row) {
                  w.Serialize(U8(row, 0));
                  for (int column = 1; column <= 5; ++column) w.Serialize(I32(row, column));
              });
    WriteRows(writer, store,
              "SELECT roster_no, position, idx, card_id FROM lineups WHERE user_key = ?1 ORDER BY roster_no, idx", userKey,
              [](Net::PacketWriter& w, const Statement& row) {
                  w.Serialize(U8(row, 0));
                  w.Serialize(U8(row, 1));
                  w.Serialize(U8(row, 2));
                  w.Serialize(I32(row, 3));
              });
    return Bytes(writer);
}

}  // namespace DevServer
