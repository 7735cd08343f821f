#include "devserver/GameService.h"

#include "devserver/Store.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PacketRead.h"

#include <optional>
#include <vector>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;

constexpr int MaxRosters = 3;
constexpr int SlotCount = 26;


struct Slot {
    std::int32_t cardID = 0;
    std::uint8_t index = 0;
    std::uint8_t position = 0;
};

bool HeldRoster(const Store& store, std::int64_t userKey, int rosterNo) {
    Statement query = store.Prepare("SELECT 1 FROM club_rosters WHERE user_key = ?1 AND roster_no = ?2");
    query.Bind(1, userKey).Bind(2, rosterNo);
    return query.Step();
}

std::optional<Slot> SlotAt(const Store& store, std::int64_t userKey, int rosterNo, int index) {
    Statement query = store.Prepare("SELECT card_id, position FROM lineups WHERE user_key = ?1 AND roster_no = ?2 AND idx = ?3");
    query.Bind(1, userKey).Bind(2, rosterNo).Bind(3, index);
    if (!query.Step()) return std::nullopt;
    return Slot{static_cast<std::int32_t>(query.Int(0)), static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(query.Int(1))};
}

std::optional<Slot> SlotOf(const Store& store, std::int64_t userKey, int rosterNo, std::int32_t cardID) {
    Statement query = store.Prepare("SELECT idx FROM lineups WHERE user_key = ?1 AND roster_no = ?2 AND card_id = ?3");
    query.Bind(1, userKey).Bind(2, rosterNo).Bind(3, cardID);
    if (cardID < 1 || !query.Step()) return std::nullopt;
    return SlotAt(store, userKey, rosterNo, static_cast<int>(query.Int(0)));
}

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

void WriteSlot(Net::PacketWriter& writer, const Slot& slot) {
    writer.Serialize(slot.cardID);
    writer.Serialize(slot.index);
    writer.Serialize(slot.position);
}

bool ValidSlot(const Store& store, std::int64_t userKey, const Slot& slot) {
    return slot.index < SlotCount && (slot.cardID <= 0 || HeldCard(store, userKey, slot.cardID));
}

void Change(HandlerCall& call) {
    const std::uint8_t rosterNo = call.body.ReadByte();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    if (!HeldRoster(call.store, userKey, rosterNo)) return call.Fail(Invalid());
    call.store.Prepare("UPDATE clubs SET select_roster = ?1 WHERE user_key = ?2").Bind(1, rosterNo).Bind(2, userKey).Run();
    call.Answer([&](Net::PacketWriter& writer) { writer.Serialize(rosterNo); });
}

void Copy(HandlerCall& call) {
    const std::uint8_t source = call.body.ReadByte();
    const std::uint8_t dest = call.body.ReadByte();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    if (!HeldRoster(call.store, userKey, source) || dest < 1 || dest > MaxRosters || dest == source)
        return call.Fail(Invalid());
    for (const char* table : {"club_rosters", "lineups"}) {
        call.store.Prepare(std::string("DELETE FROM ") + table + " WHERE user_key = ?1 AND roster_no = ?2")
            .Bind(1, userKey)
            .Bind(2, dest)
            .Run();
    }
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
    call.Answer([&](Net::PacketWriter& writer) {
        writer.Serialize(source);
        writer.Serialize(dest);
    });
}

void ChangePlayer(HandlerCall& call) {
    Slot slot;
    slot.cardID = call.body.ReadInt32();
    const std::uint8_t rosterNo = call.body.ReadByte();
    slot.index = call.body.ReadByte();
    slot.position = call.body.ReadByte();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    if (!HeldRoster(call.store, userKey, rosterNo) || !ValidSlot(call.store, userKey, slot)) return call.Fail(Invalid());
    Place(call.store, userKey, rosterNo, slot);
    call.Answer([&](Net::PacketWriter& writer) {
        writer.Serialize(std::int32_t{0});
        writer.Serialize(slot.cardID);
        writer.Serialize(rosterNo);
        writer.Serialize(slot.index);
        writer.Serialize(slot.position);
    });
}

// The two slots after the change, in the answer layout the three swaps share.
void AnswerPair(HandlerCall& call, std::uint8_t rosterNo, const Slot& first, const Slot& second) {
    call.Answer([&](Net::PacketWriter& writer) {
        writer.Serialize(rosterNo);
        WriteSlot(writer, first);
        WriteSlot(writer, second);
    });
}

enum class Swap { Index, Player, Position };

void SwapSlots(HandlerCall& call, Swap swap) {
    const std::uint8_t rosterNo = call.body.ReadByte();
    std::optional<Slot> first;
    std::optional<Slot> second;
    const std::int64_t userKey = call.connection.userKey;
    if (swap == Swap::Index) {
        const std::uint8_t a = call.body.ReadByte();
        const std::uint8_t b = call.body.ReadByte();
        if (!ClubUser(call)) return;
        first = SlotAt(call.store, userKey, rosterNo, a);
        second = SlotAt(call.store, userKey, rosterNo, b);
    } else {
        const std::int32_t a = call.body.ReadInt32();
        const std::int32_t b = call.body.ReadInt32();
        if (!ClubUser(call)) return;
        first = SlotOf(call.store, userKey, rosterNo, a);
        second = SlotOf(call.store, userKey, rosterNo, b);
    }
    if (!first || !second || first->index == second->index) return call.Fail(Invalid());
    if (swap == Swap::Position) {
        std::swap(first->position, second->position);
    } else {
        std::swap(first->cardID, second->cardID);
    }
    Write(call.store, userKey, rosterNo, *first);
    Write(call.store, userKey, rosterNo, *second);
    AnswerPair(call, rosterNo, *first, *second);
}

void Optimize(HandlerCall& call) {
    const std::uint8_t rosterNo = call.body.ReadByte();
    std::vector<Slot> slots(call.body.ReadByte());
    for (Slot& slot : slots) {
        slot.index = call.body.ReadByte();
        slot.cardID = call.body.ReadInt32();
        slot.position = call.body.ReadByte();
    }
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    if (!HeldRoster(call.store, userKey, rosterNo)) return call.Fail(Invalid());
    for (const Slot& slot : slots)
        if (!ValidSlot(call.store, userKey, slot)) return call.Fail(Invalid());
    for (const Slot& slot : slots) Place(call.store, userKey, rosterNo, slot);
    call.Answer([&](Net::PacketWriter& writer) {
        writer.Serialize(rosterNo);
        writer.Serialize(static_cast<std::uint8_t>(slots.size()));
        for (const Slot& slot : slots) {
            writer.Serialize(slot.index);
            writer.Serialize(slot.cardID);
            writer.Serialize(slot.position);
        }
    });
}

}  // namespace

void GameService::RegisterRosters(HandlerRegistry& registry) {
    registry.Add(Number(PROTOCOL_TYPE::R_ROSTER_CHANGE), Change);
    registry.Add(Number(PROTOCOL_TYPE::R_ROSTER_COPY), Copy);
    registry.Add(Number(PROTOCOL_TYPE::R_LINEUP_CHANGE_PLAYER), ChangePlayer);
    registry.Add(Number(PROTOCOL_TYPE::R_LINEUP_SWAP_LINEINDEX), [](HandlerCall& call) { SwapSlots(call, Swap::Index); });
    registry.Add(Number(PROTOCOL_TYPE::R_LINEUP_SWAP_PLAYER), [](HandlerCall& call) { SwapSlots(call, Swap::Player); });
    registry.Add(Number(PROTOCOL_TYPE::R_LINEUP_SWAP_POSITION), [](HandlerCall& call) { SwapSlots(call, Swap::Position); });
    registry.Add(Number(PROTOCOL_TYPE::R_LINEUP_OPTIMIZE), Optimize);
}

}  // namespace DevServer
