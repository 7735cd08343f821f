#include "devserver/GameService.h"

#include "devserver/ClubStore.h"
#include "devserver/Store.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PacketRead.h"

#include <string>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;

constexpr int BuffComplete = 1;
constexpr int RuneCompleted = 1;
constexpr int AccelItem = 4;
constexpr int BuffSlots = 4;
constexpr int ClosedSlot = -1;
constexpr int Unlimited = 2;
constexpr int Limited = 1;
constexpr std::int64_t SecondsPerDay = 86400;


// One timed development: a buff or a rune, in its own table.
struct Timer {
    int state = 0;
    std::int64_t endsAt = 0;
    std::int32_t remaining() const { return ClubStore::Remaining(endsAt); }
};

struct TimerTable {
    const char* table;
    const char* key;
};
constexpr TimerTable Buffs{"team_buffs", "buff_id"};
constexpr TimerTable Runes{"team_upgrades", "rune_id"};

std::optional<Timer> FindTimer(const Store& store, const TimerTable& t, std::int64_t userKey, std::int64_t id) {
    Statement query = store.Prepare(std::string("SELECT state, CASE WHEN ends_at > 0 THEN ends_at ELSE ?3 + seconds END FROM ") +
                                    t.table + " WHERE user_key = ?1 AND " + t.key + " = ?2");
    query.Bind(1, userKey).Bind(2, id).Bind(3, ClubStore::Now());
    if (!query.Step()) return std::nullopt;
    return Timer{static_cast<int>(query.Int(0)), query.Int(1)};
}

void SetTimer(Store& store, const TimerTable& t, std::int64_t userKey, std::int64_t id, int state, std::int32_t seconds) {
    store.Prepare(std::string("INSERT OR REPLACE INTO ") + t.table + " (user_key, " + t.key +
                  ", state, seconds, ends_at) VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, userKey)
        .Bind(2, id)
        .Bind(3, state)
        .Bind(4, seconds)
        .Bind(5, ClubStore::Now() + seconds)
        .Run();
}

bool Completed(const Store& store, const TimerTable& t, std::int64_t userKey, int id, int completeState) {
    if (id <= 0) return true;
    const auto timer = FindTimer(store, t, userKey, id);
    return timer && timer->state == completeState;
}

// Develop with the development price, or finish at once with the other: the answer's timer is
// then already run out and the club collects it.
void StartDevelopment(HandlerCall& call, const TimerTable& t, const ServerTables& tables, bool isBuff, int completeState) {
    const std::int32_t id = call.body.ReadInt32();
    const std::uint8_t kind = call.body.ReadByte();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const ServerTables::Development* row = isBuff ? tables.FindBuff(id) : tables.FindRune(id);
    if (!row || FindTimer(call.store, t, userKey, id) || !Completed(call.store, t, userKey, row->prev, completeState))
        return call.Fail(Invalid());
    const bool develop = kind == row->develop.type;
    if (!develop && kind != row->complete.type) return call.Fail(Invalid());
    ClubStore club(call.store, userKey);
    if (!club.Pay(develop ? row->develop : row->complete)) return call.Fail(NoMoney());
    const std::int32_t seconds = develop ? row->seconds : 0;
    SetTimer(call.store, t, userKey, id, 0, seconds);
    call.Answer([&](Net::PacketWriter& w) {
        w.Serialize(id);
        club.WriteMoney(w, kind);
        w.Serialize(seconds);
    });
}

// Finish with the finish-at-once price (no item), or shorten by acceleration items.
void FastProduct(HandlerCall& call, const TimerTable& t, const ServerTables& tables, bool isBuff) {
    const std::int32_t id = call.body.ReadInt32();
    const std::int32_t itemID = call.body.ReadInt32();
    const std::int32_t count = call.body.ReadInt32();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const ServerTables::Development* row = isBuff ? tables.FindBuff(id) : tables.FindRune(id);
    const auto timer = FindTimer(call.store, t, userKey, id);
    if (!row || !timer || timer->state != 0 || timer->remaining() <= 0) return call.Fail(Invalid());
    ClubStore club(call.store, userKey);
    std::int32_t left = 0;
    int moneyKind = row->complete.type;
    if (itemID <= 0) {
        if (!club.Pay(row->complete)) return call.Fail(NoMoney());
    } else {
        const ServerTables::ItemEffect* item = tables.FindItem(itemID);
        if (!item || item->type != AccelItem || count < 1) return call.Fail(Invalid());
        if (!club.UseItem(itemID, count)) return call.Fail(NoMoney());
        left = std::max<std::int32_t>(0, timer->remaining() - item->value * count);
        moneyKind = 0;
    }
    SetTimer(call.store, t, userKey, id, 0, left);
    call.Answer([&](Net::PacketWriter& w) {
        w.Serialize(id);
        w.Serialize(itemID > 0 ? itemID : 0);
        w.Serialize(itemID > 0 ? count : 0);
        club.WriteMoney(w, moneyKind);
        w.Serialize(left);
    });
}

// A development whose time has run out becomes complete.
void Collect(HandlerCall& call, const TimerTable& t, int completeState) {
    const std::int32_t id = call.body.ReadInt32();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const auto timer = FindTimer(call.store, t, userKey, id);
    if (!timer || timer->state != 0 || timer->remaining() > 0) return call.Fail(Invalid());
    SetTimer(call.store, t, userKey, id, completeState, 0);
    call.Answer([&](Net::PacketWriter& w) {
        w.Serialize(id);
        w.Serialize(static_cast<std::uint8_t>(completeState));
        w.Serialize(std::int32_t{0});
    });
}

void DeckOpen(HandlerCall& call, const ServerTables& tables) {
    const std::int32_t deckID = call.body.ReadInt32();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const ServerTables::Cost* cost = tables.FindDeck(deckID);
    Statement held = call.store.Prepare("SELECT 1 FROM team_decks WHERE user_key = ?1 AND deck_id = ?2");
    held.Bind(1, userKey).Bind(2, deckID);
    if (!cost || held.Step()) return call.Fail(Invalid());
    ClubStore club(call.store, userKey);
    if (!club.Pay(*cost)) return call.Fail(NoMoney());
    call.store.Prepare("INSERT INTO team_decks (user_key, deck_id) VALUES (?1, ?2)").Bind(1, userKey).Bind(2, deckID).Run();
    call.Answer([&](Net::PacketWriter& w) {
        w.Serialize(deckID);
        club.WriteMoney(w, cost->type == 1 ? 1 : 0);
    });
}

bool HasRoster(const Store& store, std::int64_t userKey, int rosterNo) {
    Statement query = store.Prepare("SELECT 1 FROM club_rosters WHERE user_key = ?1 AND roster_no = ?2");
    query.Bind(1, userKey).Bind(2, rosterNo);
    return query.Step();
}

std::optional<std::int64_t> Slot(const Store& store, std::int64_t userKey, int rosterNo, int slot) {
    if (slot < 0 || slot >= BuffSlots) return std::nullopt;
    Statement query = store.Prepare("SELECT buff" + std::to_string(slot) + " FROM club_rosters WHERE user_key = ?1 AND roster_no = ?2");
    query.Bind(1, userKey).Bind(2, rosterNo);
    if (!query.Step()) return std::nullopt;
    return query.Int(0);
}

void SetSlot(Store& store, std::int64_t userKey, int rosterNo, int slot, std::int64_t value) {
    store.Prepare("UPDATE club_rosters SET buff" + std::to_string(slot) + " = ?1 WHERE user_key = ?2 AND roster_no = ?3")
        .Bind(1, value)
        .Bind(2, userKey)
        .Bind(3, rosterNo)
        .Run();
}

void SlotEquip(HandlerCall& call) {
    const std::int32_t buffID = call.body.ReadInt32();
    const std::uint8_t rosterNo = call.body.ReadByte();
    const std::uint8_t slot = call.body.ReadByte();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const auto buff = FindTimer(call.store, Buffs, userKey, buffID);
    const auto current = Slot(call.store, userKey, rosterNo, slot);
    if (!buff || buff->state != BuffComplete || !current || *current == ClosedSlot) return call.Fail(Invalid());
    SetSlot(call.store, userKey, rosterNo, slot, buffID);
    call.Answer([&](Net::PacketWriter& w) {
        w.Serialize(buffID);
        w.Serialize(rosterNo);
        w.Serialize(slot);
    });
}

void SlotUnequip(HandlerCall& call) {
    const std::uint8_t rosterNo = call.body.ReadByte();
    const std::uint8_t slot = call.body.ReadByte();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const auto current = Slot(call.store, userKey, rosterNo, slot);
    if (!current || *current == ClosedSlot) return call.Fail(Invalid());
    SetSlot(call.store, userKey, rosterNo, slot, 0);
    call.Answer([&](Net::PacketWriter& w) {
        w.Serialize(rosterNo);
        w.Serialize(slot);
    });
}

void BadgeEquip(HandlerCall& call, const ServerTables& tables) {
    const std::int32_t badgeID = call.body.ReadInt32();
    const std::uint8_t kind = call.body.ReadByte();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const ServerTables::Cost* cost = tables.FindBadge(badgeID);
    if (!cost || (cost->value > 0 && kind != cost->type)) return call.Fail(Invalid());
    ClubStore club(call.store, userKey);
    if (!club.Pay(*cost)) return call.Fail(NoMoney());
    call.store.Prepare("UPDATE clubs SET badge_id = ?1 WHERE user_key = ?2").Bind(1, badgeID).Bind(2, userKey).Run();
    call.Answer([&](Net::PacketWriter& w) {
        w.Serialize(badgeID);
        club.WriteMoney(w, kind == 1 ? 1 : 0);
    });
}

// A limited purchase adds its days to what is left; an unlimited one makes it for ever.
void UniformBuy(HandlerCall& call, const ServerTables& tables) {
    const std::int32_t uniformID = call.body.ReadInt32();
    const std::int32_t timeVal = call.body.ReadInt32();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const ServerTables::UniformOption* option = tables.FindUniformOption(uniformID, timeVal);
    Statement held = call.store.Prepare("SELECT unlimit, ends_at FROM uniforms WHERE user_key = ?1 AND uniform_id = ?2");
    held.Bind(1, userKey).Bind(2, uniformID);
    const bool owned = held.Step();
    if (!option || (owned && held.Int(0) == Unlimited)) return call.Fail(Invalid());
    ClubStore club(call.store, userKey);
    if (!club.Pay(option->cost)) return call.Fail(NoMoney());
    const bool forEver = option->timeVal < 0;
    const std::int64_t from = owned ? std::max(held.Int(1), ClubStore::Now()) : ClubStore::Now();
    const std::int64_t endsAt = forEver ? 0 : from + option->timeVal * SecondsPerDay;
    const std::int32_t seconds = forEver ? -1 : ClubStore::Remaining(endsAt);
    call.store.Prepare("INSERT OR REPLACE INTO uniforms (user_key, uniform_id, unlimit, seconds, ends_at) VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, userKey)
        .Bind(2, uniformID)
        .Bind(3, forEver ? Unlimited : Limited)
        .Bind(4, seconds)
        .Bind(5, endsAt)
        .Run();
    call.Answer([&](Net::PacketWriter& w) {
        w.Serialize(uniformID);
        w.Serialize(static_cast<std::uint8_t>(forEver ? Unlimited : Limited));
        club.WriteMoney(w, option->cost.type == 1 ? 1 : 0);
        w.Serialize(seconds);
    });
}

bool Wearable(const Store& store, std::int64_t userKey, int uniformID) {
    Statement query = store.Prepare("SELECT unlimit, ends_at FROM uniforms WHERE user_key = ?1 AND uniform_id = ?2");
    query.Bind(1, userKey).Bind(2, uniformID);
    if (!query.Step()) return false;
    return query.Int(0) == Unlimited || query.Int(1) == 0 || ClubStore::Remaining(query.Int(1)) > 0;
}

void UniformEquip(HandlerCall& call) {
    const std::int32_t uniformID = call.body.ReadInt32();
    const std::uint8_t rosterNo = call.body.ReadByte();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    // 0 puts the club's own uniform back on.
    if ((uniformID != 0 && !Wearable(call.store, userKey, uniformID)) || !HasRoster(call.store, userKey, rosterNo))
        return call.Fail(Invalid());
    call.store.Prepare("UPDATE club_rosters SET uniform_id = ?1 WHERE user_key = ?2 AND roster_no = ?3")
        .Bind(1, uniformID)
        .Bind(2, userKey)
        .Bind(3, rosterNo)
        .Run();
    call.Answer([&](Net::PacketWriter& w) {
        w.Serialize(uniformID);
        w.Serialize(rosterNo);
    });
}

}  // namespace

void GameService::RegisterTeam(HandlerRegistry& registry, const GameServiceParts& parts) {
    const ServerTables& tables = parts.tables;
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_DECK_OPEN), [&tables](HandlerCall& call) { DeckOpen(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_BUFF_NEW),
                 [&tables](HandlerCall& call) { StartDevelopment(call, Buffs, tables, true, BuffComplete); });
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_UPGRADE_NEW),
                 [&tables](HandlerCall& call) { StartDevelopment(call, Runes, tables, false, RuneCompleted); });
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_BUFF_FAST_PRODUCT), [&tables](HandlerCall& call) { FastProduct(call, Buffs, tables, true); });
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_UPGRADE_FAST_PRODUCT),
                 [&tables](HandlerCall& call) { FastProduct(call, Runes, tables, false); });
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_BUFF_UPDATE), [](HandlerCall& call) { Collect(call, Buffs, BuffComplete); });
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_UPGRADE_UPDATE), [](HandlerCall& call) { Collect(call, Runes, RuneCompleted); });
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_BUFF_SLOT_EQUIP), [](HandlerCall& call) { SlotEquip(call); });
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_BUFF_SLOT_UNEQUIP), [](HandlerCall& call) { SlotUnequip(call); });
    registry.Add(Number(PROTOCOL_TYPE::R_BADGE_EQUIP), [&tables](HandlerCall& call) { BadgeEquip(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_UNIFORM_BUY), [&tables](HandlerCall& call) { UniformBuy(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_UNIFORM_EQUIP), [](HandlerCall& call) { UniformEquip(call); });
}

}  // namespace DevServer
