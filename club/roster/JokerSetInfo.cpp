/*
 * Builds the joker exchange candidates from the player table. GetPlayerList passes each row
 * through AddFilters, then through the terms and the owned-card check, and builds cards for what
 * remains. It then sorts the three filter lists and the cards; the lists stay in the SetInfo
 * between calls, so AddOnce keeps repeats out.
 */
#include "club/roster/JokerSetInfo.h"

#include "club/card/CardListUtility.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/collection/CardManager.h"
#include "club/collection/PlayerFactory.h"
#include "tables/card/PlayerTBL.h"

#include <algorithm>
#include <functional>

namespace Joker {

namespace {

// Gives 1 or 2, never All, so the result can be compared with TermsInfo::position.
int SideOf(const PlayerData& row) {
    return static_cast<int>(row.IsPitcher() ? PositionType::Pitcher : PositionType::Batter);
}

void AddOnce(std::vector<int>& list, int value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

bool AnyOr(int wanted, int value) { return wanted == -1 || wanted == value; }

}  // namespace

bool TermsInfo::IsSatisfy(const PlayerData& row) const {
    return AnyOr(cardKind, row.cardKind) && AnyOr(teamGroupTID, row.teamGroupTID) && AnyOr(year, row.year) &&
           AnyOr(position, SideOf(row));
}

void TermsInfo::Clear() {
    teamGroupTID = -1;
    year = -1;
    position = -1;
}

SetInfo::CardList SetInfo::GetPlayerList(const TermsInfo& terms) {
    CardList cards;
    const CardManager& owned = CardManager::Inst();
    for (const auto& [tid, row] : dicData()) {
        // Runs before any skip, so a club whose cards are all owned can still be chosen as a
        // filter.
        AddFilters(row);
        if (!terms.IsSatisfy(row) || owned.FindCard2CardID(row.playerTID)) continue;
        auto card = PlayerFactory::BuildNewCard(row.playerTID);
        if (!card) continue;
        if (PlayerBase::SkillBase* skills = card->playerSkill()) skills->AddSkill(0, 1);
        cards.push_back(std::move(card));
    }
    SortFilterNames();
    // Stable, so cards the comparison holds equal stay in table order.
    std::stable_sort(cards.begin(), cards.end(), Manage::CardListUtility::Less(&Manage::CardListUtility::CompareByRating));
    return cards;
}

void SetInfo::AddFilters(const PlayerData& row) {
    AddOnce(lstTeamGroupTID, row.teamGroupTID);
    AddOnce(lstYear, row.year);
    AddOnce(lstPosition, SideOf(row));
}

void SetInfo::SortFilterNames() {
    std::sort(lstTeamGroupTID.begin(), lstTeamGroupTID.end());
    // Newest year first; the other two lists ascend.
    std::sort(lstYear.begin(), lstYear.end(), std::greater<>());
    std::sort(lstPosition.begin(), lstPosition.end());
}

const OrderedMap<int, PlayerData>& SetInfo::dicData() { return PlayerTBL::GetPlayerDataList(); }

}  // namespace Joker
