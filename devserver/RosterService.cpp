/*
 * Handles the requests that select, copy and edit a club's rosters. A club_rosters row says that
 * the account holds a roster, and lineups has one row per slot, found by account, roster number
 * and slot index. Each handler reads its request, resolves the account, checks everything and only
 * then writes and answers. Placing a card goes through Place, which keeps a card out of two slots
 * of one roster, while the swaps exchange values between two stored slots and write both back
 * directly.
 */
#include "devserver/GameService.h"

#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/body/RosterBodies.h"
#include "base/play/PlayerPosition.h"
#include "devserver/Store.h"

#include <optional>
#include <vector>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;
namespace Body = Net::Body;

// Copies may go to roster numbers 1 to 3.
constexpr int MaxRosters = 3;
// Slot indexes run from 0 to 25.
constexpr int SlotCount = 26;


// A lineups row without its account and roster number. A cardID of 0 or less is an empty slot.
struct Slot {
    std::int32_t cardID = 0;
    std::uint8_t index = 0;
    std::uint8_t position = 0;
};

// Needed before placing or copying, where a roster that is not held would otherwise go unnoticed.
// The swaps do without it, because a slot they cannot find already refuses the request.
bool HeldRoster(const Store& store, std::int64_t userKey, int rosterNo) {
    Statement query = store.Prepare("SELECT 1 FROM club_rosters WHERE user_key = ?1 AND roster_no = ?2");
    query.Bind(1, userKey).Bind(2, rosterNo);
    return query.Step();
}

// Nothing is returned only when no row is stored. An emptied slot still has its row with card 0,
// so it can take part in a swap by index.
std::optional<Slot> SlotAt(const Store& store, std::int64_t userKey, int rosterNo, int index) {
    Statement query = store.Prepare("SELECT card_id, position FROM lineups WHERE user_key = ?1 AND roster_no = ?2 AND idx = ?3");
    query.Bind(1, userKey).Bind(2, rosterNo).Bind(3, index);
    if (!query.Step()) return std::nullopt;
    return Slot{static_cast<std::int32_t>(query.Int(0)), static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(query.Int(1))};
}

std::optional<Slot> SlotOf(const Store& store, std::int64_t userKey, int rosterNo, std::int32_t cardID) {
    Statement query = store.Prepare("SELECT idx FROM lineups WHERE user_key = ?1 AND roster_no = ?2 AND card_id = ?3");
    query.Bind(1, userKey).Bind(2, rosterNo).Bind(3, cardID);
    // Emptied slots all hold card 0, so a search for 0 would hit an arbitrary one of them; ids
    // below 1 therefore find nothing.
    if (cardID < 1 || !query.Step()) return std::nullopt;
    return SlotAt(store, userKey, rosterNo, static_cast<int>(query.Int(0)));
}

// Writes the row whole, position included, so the caller must have filled every field of the slot.
void Write(Store& store, std::int64_t userKey, int rosterNo, const Slot& slot) {
    store.Prepare("INSERT OR REPLACE INTO lineups (user_key, roster_no, idx, position, card_id) VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, userKey)
        .Bind(2, rosterNo)
        .Bind(3, slot.index)
        .Bind(4, slot.position)
        .Bind(5, slot.cardID)
        .Run();
}

// A card sits in one slot of a roster: placing it empties the slot it held.
void Place(Store& store, std::int64_t userKey, int rosterNo, const Slot& slot) {
    // Moving card 70 from index 3 to index 8 sets the card at index 3 to 0 but leaves its
    // position, then writes 70 at index 8. The card that was at 8 drops out of the lineup.
    // Emptying a slot has no old place to clear.
    if (slot.cardID >= 1) {
        store.Prepare("UPDATE lineups SET card_id = 0 WHERE user_key = ?1 AND roster_no = ?2 AND card_id = ?3 AND idx <> ?4")
            .Bind(1, userKey)
            .Bind(2, rosterNo)
            .Bind(3, slot.cardID)
            .Bind(4, slot.index)
            .Run();
    }
    Write(store, userKey, rosterNo, slot);
}

Body::LineupEntry Entry(const Slot& slot) { return {.cardID = slot.cardID, .index = slot.index, .position = slot.position}; }

// A slot of the lineup at a position a lineup holds, with no card or one the club holds.
bool ValidSlot(const Store& store, std::int64_t userKey, const Slot& slot) {
    // Both fields are unsigned, so only the upper bounds need a test: index 25 passes, 26 does
    // not. Card ownership is looked up only for a slot that names a card.
    return slot.index < SlotCount && slot.position < static_cast<int>(PlayerPosition::Max) &&
           (slot.cardID <= 0 || HeldCard(store, userKey, slot.cardID));
}

// Only the selection on the club row changes; the lineups stay untouched.
void Change(HandlerCall& call) {
    const std::uint8_t rosterNo = call.Read<Body::R_ROSTER_CHANGE>().rosterNo;
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    if (!HeldRoster(call.store, userKey, rosterNo)) return call.Fail(Invalid());
    call.store.Prepare("UPDATE clubs SET select_roster = ?1 WHERE user_key = ?2").Bind(1, rosterNo).Bind(2, userKey).Run();
    call.Send(Body::A_ROSTER_CHANGE{.rosterNo = rosterNo});
}

void Copy(HandlerCall& call) {
    const auto [source, dest] = call.Read<Body::R_ROSTER_COPY>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    // Source and destination must differ, because the destination's rows are deleted before the
    // source is read: copying a roster onto itself would wipe it.
    if (!HeldRoster(call.store, userKey, source) || dest < 1 || dest > MaxRosters || dest == source)
        return call.Fail(Invalid());
    // The destination need not exist yet. Clearing both tables first leaves no old slot behind
    // where the source has none. The table name is joined into the text because SQL parameters
    // cannot stand for one.
    for (const char* table : {"club_rosters", "lineups"}) {
        call.store.Prepare(std::string("DELETE FROM ") + table + " WHERE user_key = ?1 AND roster_no = ?2")
            .Bind(1, userKey)
            .Bind(2, dest)
            .Run();
    }
    // The selected rows keep all their values except the roster number, which ?3 replaces with the
    // destination.
    call.store.Prepare("INSERT INTO club_rosters (user_key, roster_no, uniform_id, buff0, buff1, buff2, buff3)"
                       " SELECT user_key, ?3, uniform_id, buff0, buff1, buff2, buff3 FROM club_rosters"
                       " WHERE user_key = ?1 AND roster_no = ?2")
        .Bind(1, userKey)
        .Bind(2, source)
        .Bind(3, dest)
        .Run();
    call.store.Prepare("INSERT INTO lineups (user_key, roster_no, idx, position, card_id)"
                       " SELECT user_key, ?3, idx, position, card_id FROM lineups WHERE user_key = ?1 AND roster_no = ?2")
        .Bind(1, userKey)
        .Bind(2, source)
        .Bind(3, dest)
        .Run();
    call.Send(Body::A_ROSTER_COPY{.sourceNo = source, .destNo = dest});
}

void ChangePlayer(HandlerCall& call) {
    const auto request = call.Read<Body::R_LINEUP_CHANGE_PLAYER>();
    const std::uint8_t rosterNo = request.rosterNo;
    const Slot slot{.cardID = request.cardID, .index = request.index, .position = request.position};
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    // Roster, slot and card are all checked before Place, which writes without checks of its own.
    if (!HeldRoster(call.store, userKey, rosterNo) || !ValidSlot(call.store, userKey, slot)) return call.Fail(Invalid());
    Place(call.store, userKey, rosterNo, slot);
    call.Send(Body::A_LINEUP_CHANGE_PLAYER{
        .unused = 0, .cardID = slot.cardID, .rosterNo = rosterNo, .index = slot.index, .position = slot.position});
}

// The two slots named by index or by card; the answer gives both as they are after the swap, in
// the layout the three swaps share.
template <class Answer>
void SwapSlots(HandlerCall& call, std::uint8_t rosterNo, std::optional<Slot> first, std::optional<Slot> second,
               bool positions) {
    // Callers have already passed ClubUser, so the key on the connection is the one they looked
    // the slots up with.
    const std::int64_t userKey = call.connection.userKey;
    // The emptiness tests must come first, as the index comparison reads through both optionals. A
    // slot swapped with itself is refused.
    if (!first || !second || first->index == second->index) return call.Fail(Invalid());
    // Take slot 2 with card 11 at position 4 and slot 9 with card 30 at position 7. Swapping
    // positions gives slot 2 card 11 at 7 and slot 9 card 30 at 4; swapping cards gives slot 2
    // card 30 at 4 and slot 9 card 11 at 7. The indexes never move.
    if (positions) {
        std::swap(first->position, second->position);
    } else {
        std::swap(first->cardID, second->cardID);
    }
    // Plain writes are enough: the two rows trade values, so no card ends up in both.
    Write(call.store, userKey, rosterNo, *first);
    Write(call.store, userKey, rosterNo, *second);
    call.Send(Answer{.rosterNo = rosterNo, .first = Entry(*first), .second = Entry(*second)});
}

// Names slots by index, so either may be empty as long as its row is stored.
void SwapIndex(HandlerCall& call) {
    const auto [rosterNo, a, b] = call.Read<Body::R_LINEUP_SWAP_LINEINDEX>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    SwapSlots<Body::A_LINEUP_SWAP_LINEINDEX>(call, rosterNo, SlotAt(call.store, userKey, rosterNo, a),
                                             SlotAt(call.store, userKey, rosterNo, b), false);
}

// Serves both swaps that name cards, whose request bodies unpack into the same three fields. Both
// cards must already sit in this roster, otherwise SlotOf finds nothing and the swap is refused.
template <class Request, class Answer>
void SwapCards(HandlerCall& call, bool positions) {
    const auto [rosterNo, a, b] = call.Read<Request>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    SwapSlots<Answer>(call, rosterNo, SlotOf(call.store, userKey, rosterNo, a), SlotOf(call.store, userKey, rosterNo, b),
                      positions);
}

void Optimize(HandlerCall& call) {
    const auto request = call.Read<Body::R_LINEUP_OPTIMIZE>();
    const std::uint8_t rosterNo = request.rosterNo;
    std::vector<Slot> slots;
    for (const Body::LineupSlot& slot : request.slots)
        slots.push_back({.cardID = slot.cardID, .index = slot.index, .position = slot.position});
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    if (!HeldRoster(call.store, userKey, rosterNo)) return call.Fail(Invalid());
    // Checked in a pass of its own, so that one bad slot refuses the request before any slot has
    // changed.
    for (const Slot& slot : slots)
        if (!ValidSlot(call.store, userKey, slot)) return call.Fail(Invalid());
    // Placed in request order, so a card named for index 1 and then index 5 ends at 5 and leaves 1
    // empty. Slots the request does not name keep their card unless it was placed elsewhere.
    for (const Slot& slot : slots) Place(call.store, userKey, rosterNo, slot);
    call.Send(Body::A_LINEUP_OPTIMIZE{.rosterNo = rosterNo, .slots = request.slots});
}

}  // namespace

// The swaps by card share one template; the flag passed here chooses whether cards (false) or
// positions (true) change places.
void GameService::RegisterRosters(HandlerRegistry& registry) {
    registry.Add(Number(PROTOCOL_TYPE::R_ROSTER_CHANGE), Change);
    registry.Add(Number(PROTOCOL_TYPE::R_ROSTER_COPY), Copy);
    registry.Add(Number(PROTOCOL_TYPE::R_LINEUP_CHANGE_PLAYER), ChangePlayer);
    registry.Add(Number(PROTOCOL_TYPE::R_LINEUP_SWAP_LINEINDEX), SwapIndex);
    registry.Add(Number(PROTOCOL_TYPE::R_LINEUP_SWAP_PLAYER),
                 [](HandlerCall& call) { SwapCards<Body::R_LINEUP_SWAP_PLAYER, Body::A_LINEUP_SWAP_PLAYER>(call, false); });
    registry.Add(Number(PROTOCOL_TYPE::R_LINEUP_SWAP_POSITION),
                 [](HandlerCall& call) { SwapCards<Body::R_LINEUP_SWAP_POSITION, Body::A_LINEUP_SWAP_POSITION>(call, true); });
    registry.Add(Number(PROTOCOL_TYPE::R_LINEUP_OPTIMIZE), Optimize);
}

}  // namespace DevServer
