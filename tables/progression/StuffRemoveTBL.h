#pragma once

#include "base/KeyedTable.h"
#include "base/MoneyType.h"
#include "tables/progression/StuffTypes.h"

#include <string>
#include <string_view>
#include <vector>

// The price of taking apart a piece of one grade and kind.
struct StuffRemoveData {
    StuffGrade grade = StuffGrade::None;
    StuffKind kind = StuffKind::None;
    MoneyType moneyType = MoneyType::Max;  // Max until read
    int moneyValue = 0;
};

// "StuffRemove" in file order.
class StuffRemoveTBL : public ListTable<StuffRemoveTBL, StuffRemoveData> {
public:
    static constexpr std::string_view fileName = "StuffRemove";
    static constexpr std::string_view description = "StuffRemoveTBL({0})";

    // The first row of both the grade and the kind; null without a log.
    static const StuffRemoveData* GetData(StuffGrade grade, StuffKind kind) {
        return FindFirst([&](const StuffRemoveData& row) { return row.grade == grade && row.kind == kind; });
    }
    const std::vector<StuffRemoveData>& lstRemove() const { return lstData; }

    static StuffRemoveData ReadRow(const TableRow& row);

protected:
    StuffRemoveTBL() = default;
};
