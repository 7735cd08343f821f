/*
 * Answers a club's team requests: opening decks, developing buffs and upgrades, filling buff
 * slots, and choosing badges and uniforms. A handler reads its request, takes the club's key and
 * leaves when that is 0, checks the request against the design tables or the club's rows, pays
 * where there is a price, and only then writes and answers. Buffs and runes share the same
 * functions, told apart by a TimerTable. A development starts in state 0, may be shortened, and is
 * complete only once its run-out timer has been collected; completed runes in turn lower later
 * times and prices.
 */
#include "devserver/GameService.h"

#include "base/net/body/TeamBodies.h"
#include "devserver/ClubStore.h"
#include "devserver/Store.h"
#include "tables/progression/DevelopmentPrice.h"
#include "tables/progression/TeamUpgradeTBL.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;
namespace Body = Net::Body;

// The only item type FastProduct takes as a speed-up.
constexpr int AccelItemType = 4;
// Slots run from 0 to 3, one column each in club_rosters: buff0 to buff3.
constexpr int BuffSlots = 4;
// A slot column holds -1 while closed, 0 when open and empty, otherwise the ID of the buff in it.
constexpr int ClosedSlot = -1;

// One timed development: a buff or a rune, in its own table.
struct DevelopmentTimer {
    // 0 from the start until the club collects it, even when the time has already run out.
    int state = 0;
    std::int64_t endsAt = 0;
    std::int32_t remaining() const { return ClubStore::Remaining(endsAt); }
    // The whole seconds left now, the running second's fraction dropped as a quote drops it: a
    // charge is never above the price quoted a moment before.
    std::int64_t wholeSecondsLeft() const {
        // The clock is read with its fraction: with the end at 1000 and the clock at 939.4, 60.6
        // seconds are left and 60 count.
        const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
        return TeamBuff::WholeSeconds(static_cast<double>(endsAt) - now.count());
    }
};

// A kind of development: its table, the design rows, the state a taken one has, and the
// upgrade that shortens it and its prices (buffs round their times up, runes down).
struct TimerTable {
    // Both names are pasted into the SQL text, since a table or column cannot be bound as a
    // parameter; they must stay constants and not come from a request.
    const char* table;
    const char* key;
    bool isBuff;
    int completeState;
    TeamUpgradeType reduction;
};
constexpr TimerTable Buffs{"team_buffs", "buff_id", true, ClubStore::Completed, TeamUpgradeType::TeamBuffTimeReduction};
constexpr TimerTable Runes{"team_upgrades", "rune_id", false, ClubStore::Completed, TeamUpgradeType::TeamEffectTimeReduction};

// Null when the tables have no row for the ID; callers must test for it before reading prices or
// times.
const ServerTables::Development* FindRow(const ServerTables& tables, const TimerTable& t, int id) {
    return t.isBuff ? tables.FindBuff(id) : tables.FindRune(id);
}

std::optional<DevelopmentTimer> FindTimer(const Store& store, const TimerTable& t, std::int64_t userKey, std::int64_t id) {
    // A row whose ends_at is 0 has no fixed end: it is taken as now plus the stored seconds, so
    // 600 seconds stay 600 at each read until SetTimer writes a real end.
    Statement query = store.Prepare(std::string("SELECT state, CASE WHEN ends_at > 0 THEN ends_at ELSE ?3 + seconds END FROM ") +
                                    t.table + " WHERE user_key = ?1 AND " + t.key + " = ?2");
    query.Bind(1, userKey).Bind(2, id).Bind(3, ClubStore::Now());
    if (!query.Step()) return std::nullopt;
    return DevelopmentTimer{static_cast<int>(query.Int(0)), query.Int(1)};
}

// Replaces the whole row, so state, length and end are written together. With 0 seconds the end is
// the present second, which leaves the timer ready for Collect.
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

bool Completed(const Store& store, const TimerTable& t, std::int64_t userKey, int id) {
    // An ID of 0 or less stands for no predecessor, so there is nothing to wait for.
    if (id <= 0) return true;
    const auto timer = FindTimer(store, t, userKey, id);
    return timer && timer->state == t.completeState;
}

// The percentage the club's completed upgrades take off this kind's times and prices, as the
// client sums them at its login.
float ReducePer(const Store& store, const ServerTables& tables, std::int64_t userKey, const TimerTable& t) {
    // Only collected runes count; one that has run out but still has state 0 takes nothing off
    // yet. Values add up: completed runes of 5 and 3 for the same reduction give 8 percent.
    Statement done = store.Prepare("SELECT rune_id FROM team_upgrades WHERE user_key = ?1 AND state = ?2");
    done.Bind(1, userKey).Bind(2, ClubStore::Completed);
    float percent = 0.0f;
    while (done.Step()) {
        const ServerTables::Development* rune = tables.FindRune(static_cast<int>(done.Int(0)));
        if (rune && rune->upgradeType == static_cast<int>(t.reduction)) percent += static_cast<float>(rune->value);
    }
    return percent;
}

// Develop with the development price, or buy at once with the other (reduced as the club's
// upgrades say): the answer's timer is then already run out and the club collects it.
template <class Request, class Answer>
void StartDevelopment(HandlerCall& call, const TimerTable& t, const ServerTables& tables) {
    const auto request = call.Read<Request>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const ServerTables::Development* row = FindRow(tables, t, request.id);
    // A stored timer in any state blocks a new start, so a running or completed development is not
    // charged again. The null test must come first, because the last one reads row->prev.
    if (!row || FindTimer(call.store, t, userKey, request.id) || !Completed(call.store, t, userKey, row->prev))
        return call.Fail(Invalid());
    const int kind = static_cast<int>(request.costType);
    // The money type alone tells the two ways apart; if a row has the same type for both,
    // developing wins.
    const bool develop = kind == row->develop.type;
    if (!develop && kind != row->complete.type) return call.Fail(Invalid());
    const float percent = ReducePer(call.store, tables, userKey, t);
    // Only the buy-at-once price is reduced. The development price is charged as the table has it,
    // since there the upgrades shorten the time instead.
    const ServerTables::Cost price =
        develop ? row->develop : ServerTables::Cost{row->complete.type, TeamBuff::ReduceCeil(row->complete.value, percent)};
    ClubStore club(call.store, userKey);
    if (!club.Pay(price)) return call.Fail(NoMoney());
    // With 10 percent off 605 seconds, 544.5 remain: a buff then takes 545 seconds, a rune 544.
    const std::int32_t seconds =
        !develop ? 0 : t.isBuff ? TeamBuff::ReduceCeil(row->seconds, percent) : TeamBuff::ReduceFloor(row->seconds, percent);
    SetTimer(call.store, t, userKey, request.id, 0, seconds);
    call.Send(Answer{request.id, {request.costType, club.Money(kind)}, seconds});
}

// Finish now at the price of the minutes left, or shorten by speed-up items: the items held are
// used and those missing paid for with the speed-up money.
template <class Request, class Answer>
void FastProduct(HandlerCall& call, const TimerTable& t, const ServerTables& tables) {
    const auto request = call.Read<Request>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const ServerTables::Development* row = FindRow(tables, t, request.id);
    const auto timer = FindTimer(call.store, t, userKey, request.id);
    // A timer that has run out is refused too: nothing is left to shorten, and it is Collect's
    // turn.
    if (!row || !timer || timer->state != 0 || timer->remaining() <= 0) return call.Fail(Invalid());
    const int perMinute = tables.accel().perMinute;
    ClubStore club(call.store, userKey);
    Body::ItemEntry used;
    std::int32_t left = 0;
    int moneyKind = row->complete.type;
    // Without an item the whole rest is bought, in the money of the buy-at-once price, and left
    // stays 0.
    if (request.itemTID <= 0) {
        const int price = TeamBuff::FinishNowPrice(timer->wholeSecondsLeft(), perMinute);
        if (!club.Pay(ServerTables::Cost{moneyKind, price})) return call.Fail(NoMoney());
    } else {
        const ServerTables::ItemEffect* item = tables.FindItem(request.itemTID);
        if (!item || item->type != AccelItemType || request.itemCount < 1) return call.Fail(Invalid());
        // With three 600-second items asked for and two held, two are used and one is paid for,
        // yet all three count: 1800 seconds come off. A timer with 2000 left keeps 200, one with
        // 1500 goes to 0.
        const std::int32_t held = std::min(club.ItemCount(request.itemTID), request.itemCount);
        moneyKind = tables.accel().moneyType;
        const int missing = TeamBuff::MissingItemsPrice(item->value, request.itemCount - held, perMinute);
        // Payment comes before the items are taken, so a club short of money keeps them.
        if (!club.Pay(ServerTables::Cost{moneyKind, missing})) return call.Fail(NoMoney());
        club.UseItem(request.itemTID, held);
        used = {request.itemTID, held};
        // Multiplied in 64 bits, because the request's count has no upper bound here and the
        // product could overflow 32.
        const std::int64_t saved = static_cast<std::int64_t>(item->value) * request.itemCount;
        left = static_cast<std::int32_t>(std::max<std::int64_t>(0, timer->remaining() - saved));
    }
    // The time left is counted afresh from now. Even at 0 the state stays 0, and the club still
    // has to collect.
    SetTimer(call.store, t, userKey, request.id, 0, left);
    call.Send(Answer{request.id, used, {static_cast<MoneyType>(moneyKind), club.Money(moneyKind)}, left});
}

// A development whose time has run out becomes complete.
template <class Request, class Answer>
void Collect(HandlerCall& call, const TimerTable& t) {
    const auto request = call.Read<Request>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const auto timer = FindTimer(call.store, t, userKey, request.id);
    // Completion comes from this request, not from the clock: until it succeeds, successors stay
    // locked, a rune reduces nothing and a buff fits no slot.
    if (!timer || timer->state != 0 || timer->remaining() > 0) return call.Fail(Invalid());
    SetTimer(call.store, t, userKey, request.id, t.completeState, 0);
    call.Send(Answer{request.id, static_cast<std::uint8_t>(t.completeState), 0});
}

void DeckOpen(HandlerCall& call, const ServerTables& tables) {
    const auto request = call.Read<Body::R_TEAM_DECK_OPEN>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const ServerTables::Cost* cost = tables.FindDeck(request.id);
    Statement held = call.store.Prepare("SELECT 1 FROM team_decks WHERE user_key = ?1 AND deck_id = ?2");
    held.Bind(1, userKey).Bind(2, request.id);
    // The deck's row is its ownership, so a second purchase is refused before money is taken, and
    // the plain INSERT below meets no existing row.
    if (!cost || held.Step()) return call.Fail(Invalid());
    ClubStore club(call.store, userKey);
    if (!club.Pay(*cost)) return call.Fail(NoMoney());
    call.store.Prepare("INSERT INTO team_decks (user_key, deck_id) VALUES (?1, ?2)").Bind(1, userKey).Bind(2, request.id).Run();
    // Cost type 1 reports the balance of money 1, every other type that of money 0.
    const int kind = cost->type == 1 ? 1 : 0;
    call.Send(Body::A_TEAM_DECK_OPEN{request.id, {static_cast<MoneyType>(kind), club.Money(kind)}});
}

// An UPDATE for a roster the club lacks would match no row, so UniformEquip asks here before it
// confirms a change.
bool HasRoster(const Store& store, std::int64_t userKey, int rosterNo) {
    Statement query = store.Prepare("SELECT 1 FROM club_rosters WHERE user_key = ?1 AND roster_no = ?2");
    query.Bind(1, userKey).Bind(2, rosterNo);
    return query.Step();
}

// No value means a slot number out of range or no such roster; a closed slot comes back as -1 for
// the caller to refuse. The range is tested first because the number becomes part of a column
// name: slot 2 reads buff2.
std::optional<std::int64_t> Slot(const Store& store, std::int64_t userKey, int rosterNo, int slot) {
    if (slot < 0 || slot >= BuffSlots) return std::nullopt;
    Statement query = store.Prepare("SELECT buff" + std::to_string(slot) + " FROM club_rosters WHERE user_key = ?1 AND roster_no = ?2");
    query.Bind(1, userKey).Bind(2, rosterNo);
    if (!query.Step()) return std::nullopt;
    return query.Int(0);
}

// Tests neither the range nor whether the slot is closed; callers must first have got an open slot
// from Slot.
void SetSlot(Store& store, std::int64_t userKey, int rosterNo, int slot, std::int64_t value) {
    store.Prepare("UPDATE club_rosters SET buff" + std::to_string(slot) + " = ?1 WHERE user_key = ?2 AND roster_no = ?3")
        .Bind(1, value)
        .Bind(2, userKey)
        .Bind(3, rosterNo)
        .Run();
}

// The club's own completed buff into an open slot of its own roster.
void SlotEquip(HandlerCall& call) {
    const auto request = call.Read<Body::R_TEAM_BUFF_SLOT_EQUIP>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const auto buff = FindTimer(call.store, Buffs, userKey, request.buffTID);
    const auto current = Slot(call.store, userKey, request.rosterNo, request.slotIndex);
    // A buff already in the slot is no obstacle: the new one overwrites it.
    if (!buff || buff->state != ClubStore::Completed || !current || *current == ClosedSlot) return call.Fail(Invalid());
    SetSlot(call.store, userKey, request.rosterNo, request.slotIndex, request.buffTID);
    call.Send(Body::A_TEAM_BUFF_SLOT_EQUIP{request.buffTID, request.rosterNo, request.slotIndex});
}

void SlotUnequip(HandlerCall& call) {
    const auto request = call.Read<Body::R_TEAM_BUFF_SLOT_UNEQUIP>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const auto current = Slot(call.store, userKey, request.rosterNo, request.slotIndex);
    if (!current || *current == ClosedSlot) return call.Fail(Invalid());
    // 0 empties the slot but leaves it open for the next buff.
    SetSlot(call.store, userKey, request.rosterNo, request.slotIndex, 0);
    call.Send(Body::A_TEAM_BUFF_SLOT_UNEQUIP{request.rosterNo, request.slotIndex});
}

void BadgeEquip(HandlerCall& call, const ServerTables& tables) {
    const auto request = call.Read<Body::R_BADGE_EQUIP>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const int kind = static_cast<int>(request.costType);
    const ServerTables::Cost* cost = tables.FindBadge(request.id);
    // A free badge is accepted whatever money the request names, a priced one only with its own
    // type.
    if (!cost || (cost->value > 0 && kind != cost->type)) return call.Fail(Invalid());
    ClubStore club(call.store, userKey);
    if (!club.Pay(*cost)) return call.Fail(NoMoney());
    call.store.Prepare("UPDATE clubs SET badge_id = ?1 WHERE user_key = ?2").Bind(1, request.id).Bind(2, userKey).Run();
    // Follows the money the request named, which for a free badge may differ from the cost's type.
    const int shown = kind == 1 ? 1 : 0;
    call.Send(Body::A_BADGE_EQUIP{request.id, {static_cast<MoneyType>(shown), club.Money(shown)}});
}

// A limited purchase adds its days to what is left; an unlimited one makes it for ever.
void UniformBuy(HandlerCall& call, const ServerTables& tables) {
    const auto request = call.Read<Body::R_UNIFORM_BUY>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const ServerTables::UniformOption* option = tables.FindUniformOption(request.uniformTID, request.timeVal);
    Statement held = call.store.Prepare("SELECT unlimit, ends_at FROM uniforms WHERE user_key = ?1 AND uniform_id = ?2");
    held.Bind(1, userKey).Bind(2, request.uniformTID);
    const bool owned = held.Step();
    // The row may be read only when one was found, hence the test of owned first. Refusing a
    // uniform held for ever keeps a limited purchase from cutting it down.
    if (!option || (owned && held.Int(0) == Body::A_UNIFORM_BUY::Unlimited)) return call.Fail(Invalid());
    ClubStore club(call.store, userKey);
    if (!club.Pay(option->cost)) return call.Fail(NoMoney());
    // A negative timeVal marks the unlimited option, stored with an end of 0 and answered with -1
    // seconds.
    const bool forEver = option->timeVal < 0;
    // With 3 days left, a 7-day option ends 10 days from now; a uniform that ran out earlier
    // starts from now, so its lapsed days cost nothing.
    const std::int64_t from = owned ? std::max(held.Int(1), ClubStore::Now()) : ClubStore::Now();
    const std::int64_t endsAt = forEver ? 0 : from + option->timeVal * ClubStore::SecondsPerDay;
    const std::int32_t seconds = forEver ? -1 : ClubStore::Remaining(endsAt);
    const std::uint8_t ownership = forEver ? Body::A_UNIFORM_BUY::Unlimited : Body::A_UNIFORM_BUY::Limited;
    call.store.Prepare("INSERT OR REPLACE INTO uniforms (user_key, uniform_id, unlimit, seconds, ends_at) VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, userKey)
        .Bind(2, request.uniformTID)
        .Bind(3, ownership)
        .Bind(4, seconds)
        .Bind(5, endsAt)
        .Run();
    const int kind = option->cost.type == 1 ? 1 : 0;
    call.Send(Body::A_UNIFORM_BUY{request.uniformTID, ownership, {static_cast<MoneyType>(kind), club.Money(kind)}, seconds});
}

bool Wearable(const Store& store, std::int64_t userKey, int uniformID) {
    Statement query = store.Prepare("SELECT unlimit, ends_at FROM uniforms WHERE user_key = ?1 AND uniform_id = ?2");
    query.Bind(1, userKey).Bind(2, uniformID);
    if (!query.Step()) return false;
    // Holding a row is not enough, as its time may have run out. An end of 0 counts as no end.
    return query.Int(0) == Body::A_UNIFORM_BUY::Unlimited || query.Int(1) == 0 || ClubStore::Remaining(query.Int(1)) > 0;
}

// A uniform the club holds onto a roster of its own.
void UniformEquip(HandlerCall& call) {
    const auto request = call.Read<Body::R_UNIFORM_EQUIP>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    // 0 puts the club's own uniform back on.
    if ((request.uniformTID != 0 && !Wearable(call.store, userKey, request.uniformTID)) ||
        !HasRoster(call.store, userKey, request.rosterNo))
        return call.Fail(Invalid());
    call.store.Prepare("UPDATE club_rosters SET uniform_id = ?1 WHERE user_key = ?2 AND roster_no = ?3")
        .Bind(1, request.uniformTID)
        .Bind(2, userKey)
        .Bind(3, request.rosterNo)
        .Run();
    call.Send(Body::A_UNIFORM_EQUIP{request.uniformTID, request.rosterNo});
}

}  // namespace

void GameService::RegisterTeam(HandlerRegistry& registry, const GameServiceParts& parts) {
    // The handlers keep a reference to the tables, not a copy, so the tables must live as long as
    // the handlers can be called.
    const ServerTables& tables = parts.tables;
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_DECK_OPEN), [&tables](HandlerCall& call) { DeckOpen(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_BUFF_NEW), [&tables](HandlerCall& call) {
        // The body types and the TimerTable must belong to the same kind: with Runes here, a
        // buff's ID would be looked up as a rune's.
        StartDevelopment<Body::R_TEAM_BUFF_NEW, Body::A_TEAM_BUFF_NEW>(call, Buffs, tables);
    });
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_UPGRADE_NEW), [&tables](HandlerCall& call) {
        StartDevelopment<Body::R_TEAM_UPGRADE_NEW, Body::A_TEAM_UPGRADE_NEW>(call, Runes, tables);
    });
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_BUFF_FAST_PRODUCT), [&tables](HandlerCall& call) {
        FastProduct<Body::R_TEAM_BUFF_FAST_PRODUCT, Body::A_TEAM_BUFF_FAST_PRODUCT>(call, Buffs, tables);
    });
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_UPGRADE_FAST_PRODUCT), [&tables](HandlerCall& call) {
        FastProduct<Body::R_TEAM_UPGRADE_FAST_PRODUCT, Body::A_TEAM_UPGRADE_FAST_PRODUCT>(call, Runes, tables);
    });
    // Collecting looks only at the stored timer, so it needs no design tables.
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_BUFF_UPDATE),
                 [](HandlerCall& call) { Collect<Body::R_TEAM_BUFF_UPDATE, Body::A_TEAM_BUFF_UPDATE>(call, Buffs); });
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_UPGRADE_UPDATE),
                 [](HandlerCall& call) { Collect<Body::R_TEAM_UPGRADE_UPDATE, Body::A_TEAM_UPGRADE_UPDATE>(call, Runes); });
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_BUFF_SLOT_EQUIP), [](HandlerCall& call) { SlotEquip(call); });
    registry.Add(Number(PROTOCOL_TYPE::R_TEAM_BUFF_SLOT_UNEQUIP), [](HandlerCall& call) { SlotUnequip(call); });
    registry.Add(Number(PROTOCOL_TYPE::R_BADGE_EQUIP), [&tables](HandlerCall& call) { BadgeEquip(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_UNIFORM_BUY), [&tables](HandlerCall& call) { UniformBuy(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_UNIFORM_EQUIP), [](HandlerCall& call) { UniformEquip(call); });
}

}  // namespace DevServer
