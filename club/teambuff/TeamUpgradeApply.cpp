/*
 * Turns team-upgrade nodes into changes on the managers that hold the affected counts. The bulk
 * calls narrow down from all types to one type to single nodes, and GetList hands them complete
 * nodes only. The overload taking a node does the work, switching on the row's type. Roster
 * effects are skipped until OnLogin has set the login flag; the other effects don't depend on it.
 */
#include "club/teambuff/TeamUpgradeApply.h"

#include "club/collection/CardManager.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "tables/progression/TeamUpgradeTBL.h"

namespace Manage {

namespace {

// Numbers without a roster are skipped, so gaps in the numbering do no harm.
template <class F>
void ForEachRoster(F&& apply) {
    for (int number = 0; number < Roster::maxRosterCount; ++number)
        if (const auto roster = UserTeamManager::Inst().FindRoster(number)) apply(*roster);
}

}  // namespace

TeamUpgradeManager& TeamUpgradeApply::teamUpgradeMgr() { return TeamUpgradeManager::Inst(); }

void TeamUpgradeApply::ApplyTeamUpgradeAll() {
    for (int type = 1; type <= 18; ++type) ApplyTeamUpgrade(static_cast<TeamUpgradeType>(type));
}

void TeamUpgradeApply::ApplyTeamUpgrade(TeamUpgradeType type) {
    for (const TeamUpgradeRuneBase* node : teamUpgradeMgr().GetList(type)) ApplyTeamUpgrade(node);
}

// GetRuneBase logs an unknown id and returns null, which the node overload then ignores.
void TeamUpgradeApply::ApplyTeamUpgrade(int teamUpgradeID) { ApplyTeamUpgrade(teamUpgradeMgr().GetRuneBase(teamUpgradeID)); }

void TeamUpgradeApply::ApplyTeamUpgrade(const TeamUpgradeRuneBase* tuBase) {
    if (!tuBase || !tuBase->data) return;
    const int value = tuBase->data->value;
    switch (tuBase->data->type) {
        case TeamUpgradeType::SubBatterSlotCount:
            // The flag picks the side of the lineup: false for batters here, true for pitchers in
            // the next case.
            if (isLogin()) ForEachRoster([value](Roster& roster) { roster.SetLineupOpen(false, value); });
            break;
        case TeamUpgradeType::SubPitcherSlotCount:
            if (isLogin()) ForEachRoster([value](Roster& roster) { roster.SetLineupOpen(true, value); });
            break;
        case TeamUpgradeType::PlayerInvenSlotCount:
            // The call by id can arrive with a node that is not complete yet, so completion is
            // tested here as well.
            if (tuBase->isComplete()) CardManager::Inst().AddPlayerInvenCount(value);
            break;
        case TeamUpgradeType::TeamBuffTimeReduction: TeamBuffManager::Inst().AddTimeReducePer(static_cast<float>(value)); break;
        case TeamUpgradeType::TeamBuffSlotCount:
            if (isLogin()) ForEachRoster([value](Roster& roster) { roster.SetTeamBuffOpen(value); });
            break;
        // The reduction accumulates: nodes worth 5 and 10 leave 15 in timeReducePer, and applying
        // the same node twice counts it twice. The nodes' reduced times and prices read that sum.
        case TeamUpgradeType::TeamEffectTimeReduction: teamUpgradeMgr().AddTimeReducePer(static_cast<float>(value)); break;
        case TeamUpgradeType::StuffInvenCount: StuffManager::Inst().AddStuffInvenCount(value); break;
        default: break;
    }
}

}  // namespace Manage
