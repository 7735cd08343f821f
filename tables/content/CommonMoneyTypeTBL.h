#pragma once

#include "base/KeyedTable.h"
#include "base/MoneyType.h"

#include <string>
#include <string_view>

// One kind of money: its name and its two icons.
struct CommonMoneyTypeData {
    MoneyType type = MoneyType::Max;
    int typeStringID = 0;
    std::string costIconName;   // where a price is shown
    std::string moneyIconName;  // where a holding is shown
};

// "CommonMoneyType" by money type, in file order.
class CommonMoneyTypeTBL : public KeyedTable<CommonMoneyTypeTBL, MoneyType, CommonMoneyTypeData> {
public:
    static constexpr std::string_view fileName = "CommonMoneyType";
    static constexpr std::string_view description = "CommonMoneyTypeTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : moneyType({1}) is not exists!";

    using KeyedTable::GetData;
    static const CommonMoneyTypeData* GetData(int type) { return GetData(static_cast<MoneyType>(type)); }

    CommonMoneyTypeData ReadRow(const TableRow& row) const;
    static MoneyType KeyOf(const CommonMoneyTypeData& data) { return data.type; }

protected:
    CommonMoneyTypeTBL() = default;
};
