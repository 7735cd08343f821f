#pragma once

#include "base/KeyedTable.h"
#include "tables/progression/ItemUnit.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One team level. The level spans the experience from the previous row's totalExp up to,
// not including, its own.
struct TeamLevelData {
    int level = 0;
    std::int64_t needExp = 0;
    int rating = 0;
    std::vector<ItemUnit> lstRewards;  // only valid pairs
    std::int64_t totalExp = 0;         // needExp summed over this row and every row before it in the file
};

// "TeamLevel": the account's level curve. The file lists the levels in ascending order; the
// running sums and the experience walk both follow file order.
class TeamLevelTBL : public KeyedTable<TeamLevelTBL, int, TeamLevelData> {
public:
    static constexpr std::string_view fileName = "TeamLevel";
    static constexpr std::string_view description = "TeamLevelTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : level({1}) is not exists!";

    bool Initialize() override;

    // Null, and the miss logged.
    static const TeamLevelData* GetDataByLevel(int level) { return GetData(level); }
    // The top level's row at or above maxExp, else the first row whose totalExp exceeds the total.
    static const TeamLevelData* GetDataByExp(std::int64_t exp);
    // 1 when GetDataByExp finds nothing.
    static int GetLevelByExp(std::int64_t exp);

    static int maxLevel() { return Inst().maxLevel_; }
    static std::int64_t maxExp() { return Inst().maxExp_; }

    const RowMap& dicData() const { return rows_; }

    TeamLevelData ReadRow(const TableRow& row);
    static int KeyOf(const TeamLevelData& data) { return data.level; }

protected:
    TeamLevelTBL() = default;

private:
    // Reset at every load; Destroy leaves them as they are.
    int maxLevel_ = 0;
    std::int64_t maxExp_ = 0;
    std::int64_t runningExp_ = 0;  // needExp summed over the rows read so far
};
