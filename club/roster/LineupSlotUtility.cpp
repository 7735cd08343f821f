/*
 * Maps a roster slot number to its default position and to the name shown for it. Positions come
 * from a fixed array in slot order, names from the lineup position table through its string ids,
 * and the nine starting slots take the name of the position being played instead.
 */
#include "club/roster/LineupSlotUtility.h"

#include "tables/Utility.h"
#include "tables/define/PlayerDefineLineupPositionTBL.h"

#include <array>

namespace Manage {

namespace {

// The index is the slot number: 0 to 8 the starters, 9 to 13 bench, 14 to 18 SP, 19 to 24 RP, 25
// CP. IsPitcher's range of 14 to 25 relies on this order.
constexpr std::array<PlayerPosition, 26> DefaultPositions = {
    PlayerPosition::C,     PlayerPosition::FB,    PlayerPosition::SB,    PlayerPosition::TB,    PlayerPosition::SS,
    PlayerPosition::LF,    PlayerPosition::CF,    PlayerPosition::RF,    PlayerPosition::DH,    PlayerPosition::BENCH,
    PlayerPosition::BENCH, PlayerPosition::BENCH, PlayerPosition::BENCH, PlayerPosition::BENCH, PlayerPosition::SP,
    PlayerPosition::SP,    PlayerPosition::SP,    PlayerPosition::SP,    PlayerPosition::SP,    PlayerPosition::RP,
    PlayerPosition::RP,    PlayerPosition::RP,    PlayerPosition::RP,    PlayerPosition::RP,    PlayerPosition::RP,
    PlayerPosition::CP};

}  // namespace

PlayerPosition LineupSlotUtility::GetPlayerPosition(int lineupIndex) {
    if (lineupIndex < 0 || lineupIndex >= static_cast<int>(DefaultPositions.size())) return PlayerPosition::None;
    return DefaultPositions[static_cast<std::size_t>(lineupIndex)];
}

std::string LineupSlotUtility::GetLineupIndexName(int index, bool isShort) {
    const PlayerDefineLineupPositionData* row = PlayerDefineLineupPositionTBL::GetData(static_cast<PlayerLineupIndexType>(index));
    if (!row) return "-";
    return Utility::GetString(isShort ? row->shortStrTID : row->fullStrTID);
}

std::string LineupSlotUtility::GetLineupPositionName(PlayerPosition position, int lineupIndex, bool isShort) {
    // A position without a name gives an empty string here, not the "-" of an unnamed slot.
    if (lineupIndex >= 0 && lineupIndex <= 8) return Utility::GetPositionName(position).value_or(std::string());
    return GetLineupIndexName(lineupIndex, isShort);
}

}  // namespace Manage
