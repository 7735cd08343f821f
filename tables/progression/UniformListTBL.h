#pragma once

#include "base/KeyedTable.h"
#include "base/MoneyType.h"
#include "base/TableRow.h"
#include "tables/progression/AddStatData.h"
#include "tables/progression/UniformSetTerms.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One purchase option of a uniform: the ownership time it adds and its price.
struct UniformBuyData {
    int index = 0;
    int timeVal = 0;  // below 0: unlimited
    MoneyType costType = MoneyType::Gold;
    int costValue = 0;
};

// One uniform, its three purchase options and its badge-set bonus.
struct UniformListData {
    int tID = 0;
    int uniformName = 0;
    int uniformDesc = 0;
    int homeTID = 0;  // outfit appearance ids
    int awayTID = 0;
    std::string icon;  // in "Texture/TeamUniform"
    std::vector<UniformBuyData> lstBuyData;
    int badgeID = 0;  // 0 or less: no badge set
    AddStatData addStat;
    TeamUniform::UniformSetTerms terms;
    int rating = 0;
    int ratingBadgeSet = 0;  // loaded only
    std::string teamEmblemIcon;  // in "Texture/TeamBadge"

    // Null for an index outside the options.
    const UniformBuyData* GetBuyDataByIndex(int index) const;
    // The first option of the time, or null.
    const UniformBuyData* GetBuyDataByTime(int timeVal) const;
    bool IsUniformBadgeSet(int badge) const { return badgeID >= 1 && badgeID == badge; }
};

// "UniformList" by uniform id. Its description is the bare class name.
class UniformListTBL : public KeyedTable<UniformListTBL, int, UniformListData> {
public:
    static constexpr std::string_view fileName = "UniformList";
    static constexpr std::string_view description = "UniformListTBL";
    static constexpr std::string_view missFormat = "[TBL] {0} : TID({1}) is not exists!";

    // One line's cells by position, as every reader of the file takes them (the local server too).
    static UniformListData ReadRow(const TableRow& row);
    static int KeyOf(const UniformListData& row) { return row.tID; }

    // Nothing for an empty table, else a new list in file order.
    static std::optional<std::vector<const UniformListData*>> GetDataList();
    // The first uniform worn with the outfit at home or away; null without a log.
    static const UniformListData* GetData_TeamPartsTID(int partsTID);
    static const RowMap& GetDicData() { return rows(); }

protected:
    UniformListTBL() = default;
};
