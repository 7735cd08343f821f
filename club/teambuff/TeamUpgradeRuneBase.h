#pragma once

#include "base/EnumNames.h"
#include "tables/ExpireTimer.h"
#include "tables/card/IRating.h"

struct TeamUpgradeData;

namespace TeamUpgrade {

// DevelopComplete: the timer ran out and the result waits to be taken. Complete: in force.
VESK_ENUM(State, int, (NoneDevelop, 0), (Developing, 1), (DevelopComplete, 2), (Complete, 3), (Max, 4))

}  // namespace TeamUpgrade

// One node of the team-upgrade tree, one per TeamUpgradeTBL row for the whole login. The row
// belongs to the table.
class TeamUpgradeRuneBase : public IRating {
public:
    explicit TeamUpgradeRuneBase(const TeamUpgradeData* row);

    // A server state below 1 starts the timer and reads Developing, or DevelopComplete when the
    // time is already over; 1 or more reads Complete.
    void SetState(int severState, int time);
    bool isComplete() const { return state == TeamUpgrade::State::Complete; }

    // The development time (rounded down) and the immediate price (rounded up) after the
    // manager's reduction, never below 0.
    int GetUpgradeRemainTime() const;
    int GetCompleteCostValue() const;
    int upgradeRemainTime() const { return GetUpgradeRemainTime(); }
    int completeCostValue() const { return GetCompleteCostValue(); }

    // The row's rating while complete.
    int GetRating() const override;

    int tID = 0;
    TeamUpgrade::State state = TeamUpgrade::State::NoneDevelop;
    ExpireTimer time;  // unset: the earliest moment, so expired
    const TeamUpgradeData* data = nullptr;
};
