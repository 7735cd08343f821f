/*
 * Turns a club's preset lineup rows into new cards, each with its lineup index and position set.
 * The public lookups fetch the club's rows by team group and hand them to GetPlayers, which does
 * the building. These cards are separate objects that are not added to the user's collection.
 */
#include "club/collection/PresetLineupUtility.h"

#include "club/collection/PlayerFactory.h"
#include "tables/content/TeamCreateLineupTBL.h"

namespace Manage {

PlayerBaseList PresetLineupUtility::GetPlayers(const std::vector<const TeamCreateLineupData*>& rows) {
    PlayerBaseList list(static_cast<int>(rows.size()));
    for (const TeamCreateLineupData* row : rows) {
        // Null rows and TIDs of 0 or less are skipped; a TID without a player row yields null,
        // which AddCard refuses, so the list can be shorter than the rows.
        if (!row || row->playerTID <= 0) continue;
        list.AddCard(PlayerFactory::BuildNewCard(row->playerTID, static_cast<PlayerLineupIndexType>(row->lineupIndex),
                                                 row->position));
    }
    return list;
}

PlayerBaseList PresetLineupUtility::GetPlayersByTeamGroupTID(std::uint8_t teamGroupTID) {
    const TeamCreateLineupDataList* club = TeamCreateLineupTBL::GetData(teamGroupTID);
    if (!club) return PlayerBaseList();
    std::vector<const TeamCreateLineupData*> rows;
    // The loop variable must stay a reference, or the stored addresses would point to a dead copy.
    for (const TeamCreateLineupData& row : club->lstLineupData) rows.push_back(&row);
    return GetPlayers(rows);
}

// An unknown club gives nullopt, while a known club without usable pitcher rows gives an empty
// list.
std::optional<PlayerBaseList> PresetLineupUtility::GetPitchersByTeamGroupTID(std::uint8_t teamGroupTID) {
    const TeamCreateLineupDataList* club = TeamCreateLineupTBL::GetData(teamGroupTID);
    if (!club) return std::nullopt;
    return GetPlayers(club->GetPitcherDatas());
}

std::optional<PlayerBaseList> PresetLineupUtility::GetBattersByTeamGroupTID(std::uint8_t teamGroupTID) {
    const TeamCreateLineupDataList* club = TeamCreateLineupTBL::GetData(teamGroupTID);
    if (!club) return std::nullopt;
    return GetPlayers(club->GetBatterDatas());
}

}  // namespace Manage
