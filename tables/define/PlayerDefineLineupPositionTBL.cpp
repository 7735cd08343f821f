/*
 * Chooses which lineup slot's row labels a card, from the card's position and the slot it is
 * placed in. The two-argument GetData makes the choice and hands the slot to the base class lookup
 * by key; GetLineupType reduces the row found to its slot.
 */
#include "tables/define/PlayerDefineLineupPositionTBL.h"

#include "tables/TableUtil.h"

#include <optional>

namespace {

// Both ends count, and the test relies on the slots between first and last being numbered without
// strangers among them.
bool InSlots(int slotIndex, PlayerLineupIndexType first, PlayerLineupIndexType last) {
    return slotIndex >= static_cast<int>(first) && slotIndex <= static_cast<int>(last);
}

// The lineup slot that carries a fielding position's (or the designated hitter's) own name.
std::optional<PlayerLineupIndexType> FieldSlotOf(PlayerPosition position) {
    switch (position) {
        case PlayerPosition::DH: return PlayerLineupIndexType::DH;
        case PlayerPosition::C: return PlayerLineupIndexType::C;
        case PlayerPosition::FB: return PlayerLineupIndexType::FB;
        case PlayerPosition::SB: return PlayerLineupIndexType::SB;
        case PlayerPosition::TB: return PlayerLineupIndexType::TB;
        case PlayerPosition::SS: return PlayerLineupIndexType::SS;
        case PlayerPosition::LF: return PlayerLineupIndexType::LF;
        case PlayerPosition::CF: return PlayerLineupIndexType::CF;
        case PlayerPosition::RF: return PlayerLineupIndexType::RF;
        // Pitching positions end up here, as do None and unknown numbers, so the caller goes on to
        // its next rule.
        default: return std::nullopt;
    }
}

}  // namespace

const PlayerDefineLineupPositionData* PlayerDefineLineupPositionTBL::GetData(PlayerPosition position,
                                                                             int slotIndex) {
    // The order matters: a fielder moved into a pitching slot is labelled by the slot.
    if (InSlots(slotIndex, PlayerLineupIndexType::SP1, PlayerLineupIndexType::CP)) {
        return GetData(static_cast<PlayerLineupIndexType>(slotIndex));
    }
    // This comes before the substitute test, so a shortstop in SUB1 is labelled SS, while a relief
    // pitcher there has no field slot and gets the SUB1 row.
    if (const auto fieldSlot = FieldSlotOf(position)) return GetData(*fieldSlot);
    if (InSlots(slotIndex, PlayerLineupIndexType::SUB1, PlayerLineupIndexType::SUB5)) {
        return GetData(static_cast<PlayerLineupIndexType>(slotIndex));
    }
    return GetData(PlayerLineupIndexType::Max);
}

PlayerLineupIndexType PlayerDefineLineupPositionTBL::GetLineupType(PlayerPosition position, int slotIndex) {
    const PlayerDefineLineupPositionData* row = GetData(position, slotIndex);
    // Max can mean that the Max row was chosen or that the chosen slot has no row; callers cannot
    // tell these apart from the result.
    return row ? row->position : PlayerLineupIndexType::Max;
}

PlayerDefineLineupPositionData PlayerDefineLineupPositionTBL::ReadRow(const TableRow& row) const {
    PlayerDefineLineupPositionData data;
    data.position = static_cast<PlayerLineupIndexType>(row.Int(0));
    data.shortStrTID = row.Int(1);
    data.fullStrTID = row.Int(2);
    return data;
}
