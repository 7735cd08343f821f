#pragma once

#include "club/teambuff/ITeamBuff.h"
#include "tables/ExpireTimer.h"
#include "tables/progression/DevelopmentPrice.h"
#include "engine/platform/DateTime.h"

namespace TeamBuff {

// The development timer of one row of a club's tree.
struct TeamBuffProgressInfo {
    void SetTimer(Engine::DateTime endTime) { timer.Active(endTime); }

    ExpireTimer timer;  // never set: expired
    int totalRemainSeconds = 0;
};

// One design row of a club as the buff tree shows it; its state is derived by TeamBuffInfoList.
class TeamBuffInfo : public ITeamBuff {
public:
    explicit TeamBuffInfo(const TeamBuffData* row);

    const TeamBuffData* buffData() const override { return row_; }
    int buffTID() const override;
    BuffState state() const override { return state_; }
    void SetState(BuffState state) override { state_ = state; }

    int year() const;
    int conditionType() const;
    int conditionValue() const;
    int teamID() const;
    int cardKind() const;
    int groupType() const;

    // The development time and the immediate price after the team-upgrade reduction, never
    // below 0; the development price is never reduced.
    int GetUpgradeRemainTime() const;
    int GetCompleteCostValue() const;
    int upgradeRemainTime() const { return GetUpgradeRemainTime(); }
    int completeCostValue() const { return GetCompleteCostValue(); }

    Engine::DateTime progressTimer() const { return progressInfo.timer.expireTime(); }
    bool isExpire() const { return progressInfo.timer.isExpire(); }
    void SetProgress(Engine::DateTime endTime) { progressInfo.SetTimer(endTime); }

    TeamBuffProgressInfo progressInfo;

private:
    const TeamBuffData* row_ = nullptr;
    BuffState state_ = BuffState::None;
};

}  // namespace TeamBuff
