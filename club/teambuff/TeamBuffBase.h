#pragma once

#include "club/teambuff/ITeamBuff.h"
#include "tables/ExpireTimer.h"

// One owned buff as the server reports it. Its row belongs to TeamBuffTBL; the manager that
// holds it is cleared at every login, before the tables are refilled.
class TeamBuffBase : public TeamBuff::ITeamBuff {
public:
    TeamBuffBase(int buffTID, const TeamBuffData* row) : buffTID_(buffTID), row_(row) {}

    const TeamBuffData* buffData() const override { return row_; }
    int buffTID() const override { return buffTID_; }
    TeamBuff::BuffState state() const override { return state_; }
    void SetState(TeamBuff::BuffState state) override { state_ = state; }

    int prevBuffTID() const;
    // The row's nominal development time, unreduced.
    int totalRemainSeconds() const;
    // 0 once the timer has expired.
    double reaminSeconds() const;
    bool isComplete() const { return state_ == TeamBuff::BuffState::Complete; }
    const ExpireTimer& timer() const { return timer_; }
    // 0 or less gives a timer that has already expired.
    void SetTimer(int seconds) { timer_.Active(seconds); }

private:
    int buffTID_ = 0;
    const TeamBuffData* row_ = nullptr;
    TeamBuff::BuffState state_ = TeamBuff::BuffState::None;
    ExpireTimer timer_;
};
