/*
 * Holds one node's state and timer and derives its reduced time, price and rating from the table
 * row. The reductions read the manager's timeReducePer on each call, so a changed reduction shows
 * at once.
 */
#include "club/teambuff/TeamUpgradeRuneBase.h"

#include "club/teambuff/TeamBuffInfo.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "tables/progression/TeamUpgradeTBL.h"

TeamUpgradeRuneBase::TeamUpgradeRuneBase(const TeamUpgradeData* row) : tID(row ? row->tID : 0), data(row) {}

void TeamUpgradeRuneBase::SetState(int severState, int seconds) {
    if (severState >= 1) {
        state = TeamUpgrade::State::Complete;
        return;
    }
    // The timer has to be set first, because the next line reads it to choose between Developing
    // and DevelopComplete.
    time.Active(seconds);
    state = time.isExpire() ? TeamUpgrade::State::DevelopComplete : TeamUpgrade::State::Developing;
}

// Works from the row's full upgradeTime, not from the running timer in `time`.
int TeamUpgradeRuneBase::GetUpgradeRemainTime() const {
    return data ? TeamBuff::ReduceFloor(data->upgradeTime, TeamUpgradeManager::Inst().timeReducePer) : 0;
}

int TeamUpgradeRuneBase::GetCompleteCostValue() const {
    return data ? TeamBuff::ReduceCeil(data->ImmediateCostValue, TeamUpgradeManager::Inst().timeReducePer) : 0;
}

int TeamUpgradeRuneBase::GetRating() const { return data && isComplete() ? data->rating : 0; }
