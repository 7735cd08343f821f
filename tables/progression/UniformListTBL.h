#pragma once

#include "base/TableRow.h"
#include "base/ITable.h"
#include "base/MoneyType.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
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
class UniformListTBL : public Singleton<UniformListTBL>, public ITable {
public:
    std::string ToString() const override { return "UniformListTBL"; }
    bool Initialize() override;
    // One line's cells by position, as every reader of the file takes them (the local server too).
    static UniformListData ReadRow(const TableRow& row);
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged.
    static const UniformListData* GetData(int tID);
    // Nothing for an empty table, else a new list in file order.
    static std::optional<std::vector<const UniformListData*>> GetDataList();
    // The first uniform worn with the outfit at home or away; null without a log.
    static const UniformListData* GetData_TeamPartsTID(int partsTID);
    static const OrderedMap<int, UniformListData>& GetDicData() { return Inst().dicData_; }

protected:
    UniformListTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, UniformListData> dicData_;
};
