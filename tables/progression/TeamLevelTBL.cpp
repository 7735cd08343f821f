#include "tables/progression/TeamLevelTBL.h"

#include <algorithm>

bool TeamLevelTBL::Initialize() {
    // A shorter table after a re-login must not keep the old top: an account at the old top
    // level would find no row and fall to level 1.
    maxLevel_ = 0;
    maxExp_ = 0;
    runningExp_ = 0;
    return LoadData("TBL", fileName);
}

const TeamLevelData* TeamLevelTBL::GetDataByExp(std::int64_t exp) {
    const TeamLevelTBL& self = Inst();
    if (exp >= self.maxExp_) return GetDataByLevel(self.maxLevel_);
    for (const auto& [level, row] : self.rows_) {
        if (row.totalExp > exp) return &row;
    }
    return nullptr;
}

int TeamLevelTBL::GetLevelByExp(std::int64_t exp) {
    const TeamLevelData* row = GetDataByExp(exp);
    return row ? row->level : 1;
}

TeamLevelData TeamLevelTBL::ReadRow(const TableRow& row) {
    TeamLevelData data;
    data.level = row.Int(0);
    data.needExp = row.Int64(1);
    data.rating = row.Int(2);
    for (size_t col = 3; col <= 11; col += 2) {
        const ItemUnit reward(row.Int(col), row.Int(col + 1));
        if (reward.isValid()) data.lstRewards.push_back(reward);
    }
    runningExp_ += data.needExp;
    data.totalExp = runningExp_;
    maxLevel_ = std::max(maxLevel_, data.level);
    maxExp_ = std::max(maxExp_, data.totalExp);
    return data;
}
