/*
 * Decides whether a team uniform's bonus applies to a card and writes it to the card's uniform
 * badge statistics. The ApplyUniform overloads resolve ids to rows and rosters, then narrow from
 * roster to lineup to single card, where the bonus is set or reset. ApplyTeamBadge sends the
 * selected roster down the same path after a badge change, and GetBadgeImage loads a badge texture
 * by name.
 */
#include "club/uniform/TeamUniformUtility.h"

#include "base/Format.h"
#include "base/assets/AssetSource.h"
#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/uniform/UniformPlayerInfo.h"
#include "engine/asset/Texture2D.h"
#include "engine/log/Debug.h"
#include "tables/progression/UniformListTBL.h"

namespace TeamUniform {

const UniformListData* Utility::FindTeamUniform(int uTID) {
    // An id of 0 is replaced by the user team's uniform id. If the result is still below 1, no row
    // is looked up and the callers receive null.
    if (uTID == 0) uTID = UserTeamManager::Inst().teamUniformID();
    return uTID < 1 ? nullptr : UniformListTBL::GetData(uTID);
}

bool Utility::IsUniformBadgeSet(int badgeID, int uniformID) { return IsUniformBadgeSet(badgeID, FindTeamUniform(uniformID)); }

bool Utility::IsUniformBadgeSet(int badgeID, const UniformListData* uniData) {
    return uniData && uniData->IsUniformBadgeSet(badgeID);
}

bool Utility::IsEnableAtPlayer(int uniformID, const PlayerBase* player) {
    return IsEnableAtPlayer(FindTeamUniform(uniformID), player);
}

bool Utility::IsEnableAtPlayer(const UniformListData* uniData, const PlayerBase* player) {
    if (!uniData || !player) return false;
    // This compares the account's badge, while the roster overload compares the roster's; a bonus
    // given through a roster has to pass both.
    if (UserInfo::accountBadgeID() != uniData->badgeID) return false;
    return IsSatisfy(uniData->terms, PlayerInfo(player));
}

bool Utility::ApplyUniform(int uniformID, int rosterNo) { return ApplyUniform(FindTeamUniform(uniformID), rosterNo); }

bool Utility::ApplyUniform(const UniformListData* uniData, int rosterNo) {
    const std::shared_ptr<Roster> roster = UserTeamManager::Inst().FindRoster(rosterNo);
    return ApplyUniform(uniData, roster.get());
}

bool Utility::ApplyUniform(int uniformID, Roster* roster) { return ApplyUniform(FindTeamUniform(uniformID), roster); }

bool Utility::ApplyUniform(const UniformListData* uniData, Roster* roster) {
    if (!roster) return false;
    // The overload called next works from roster->uniData, so the row has to be handed to the
    // roster first.
    roster->SetTeamUniform(uniData);
    return ApplyUniform(roster);
}

bool Utility::ApplyUniform(Roster* roster) {
    if (!roster) return false;
    const UniformListData* uniData = roster->uniData;
    const CardList lineup = roster->GetLineupPlayers();
    // With a matching badge the whole lineup goes through the check for each card, which may still
    // refuse some of them by the uniform's terms.
    if (uniData && uniData->badgeID == roster->badgeID()) return ApplyUniform(uniData, lineup);
    // Reached without a uniform or with one of another badge. The category is cleared on the
    // lineup's cards so that no bonus from an earlier uniform remains.
    for (const auto& card : lineup)
        if (card) card->ClearPlayerAddStat(PlayerBase::StatusCategory::UniformBadgeSet);
    return true;
}

bool Utility::ApplyUniform(int uniformID, const CardList& players) { return ApplyUniform(FindTeamUniform(uniformID), players); }

bool Utility::ApplyUniform(const UniformListData* uniData, const CardList& players) {
    // The result for each card is ignored: an empty lineup entry gives false and the loop simply
    // moves on.
    for (const auto& card : players) ApplyUniform(uniData, card.get());
    return true;
}

bool Utility::ApplyUniform(const UniformListData* uniData, PlayerBase* player) {
    return ApplyUniform(uniData, player, player ? player->uniformBadgeStatus() : nullptr);
}

// False means there was no stat unit to write to. A card that does not qualify still gives true,
// with its unit reset.
bool Utility::ApplyUniform(const UniformListData* uniData, PlayerBase* player, StatUnit* statUnit) {
    if (!statUnit) return false;
    if (IsEnableAtPlayer(uniData, player)) {
        // The row cannot be null here, because IsEnableAtPlayer refuses a null one.
        uniData->addStat.SetStatUnit(statUnit);
    } else {
        statUnit->Reset();
    }
    return true;
}

bool Utility::ApplyTeamBadge(int badgeID) {
    UserTeamManager::Inst().SetBadgeID(badgeID);
    const int rosterNo = UserInfo::selectRosterNo();
    const std::shared_ptr<Roster> roster = UserTeamManager::Inst().FindRoster(rosterNo);
    // The roster is given the uniform it already has, which runs the badge and terms checks again.
    // With no roster found nothing is applied, and the function still returns true.
    ApplyUniform(roster ? roster->uniData : nullptr, rosterNo);
    return true;
}

std::shared_ptr<Engine::Texture2D> Utility::GetBadgeImage(std::string_view name) {
    // An empty name gives no image and no log entry, unlike a refused one. The check below turns
    // away separators and double dots anywhere in the name: badge_1 passes, a/b and a..b do not.
    if (name.empty()) return nullptr;
    // The name comes from downloaded table data: it may name a file of the badge folder only.
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
        name.find("..") != std::string_view::npos) {
        Engine::Debug::LogError(Text::Format("[TeamBadge] texture name ({0}) is not valid", name));
        return nullptr;
    }
    return Assets::LoadAsset<Engine::Texture2D>("Texture/TeamBadge", name);
}

}  // namespace TeamUniform
