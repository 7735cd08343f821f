#pragma once

#include "tables/progression/TeamLevelTBL.h"

#include <cstdint>

// One change of the account's experience and the team-level rows on both sides of it. The rows
// belong to the table and do not outlive the next login.
class TeamlevelupInfo {
public:
    void SetPrevExp(std::int64_t exp);
    void SetCurrExp(std::int64_t exp);

    std::int64_t prevExp() const { return prevExp_; }
    std::int64_t currExp() const { return currExp_; }
    const TeamLevelData* prevData() const { return prevData_; }
    const TeamLevelData* currData() const { return currData_; }
    int prevLevel() const { return prevData_ ? prevData_->level : 0; }
    int currLevel() const { return currData_ ? currData_->level : 0; }
    // Both rows exist and the level rose.
    bool isLevelup() const { return prevData_ && currData_ && prevData_->level < currData_->level; }
    bool IsLevelup() const { return isLevelup(); }

private:
    std::int64_t prevExp_ = 0;
    const TeamLevelData* prevData_ = nullptr;
    std::int64_t currExp_ = 0;
    const TeamLevelData* currData_ = nullptr;
};
