#include "tables/progression/TendencyResetTBL.h"

#include "tables/TableUtil.h"

bool TendencyResetTBL::Initialize() { return LoadData("TBL", "TendencyReset"); }

bool TendencyResetTBL::LoadData(std::string_view path, std::string_view file) {
    constexpr TablePolicy policy{.firstRowOnly = true};
    return ReadTableRows(
        path, file, policy,
        [&](const TableRow& row) {
            resetData_.costType = static_cast<MoneyType>(row.Int(0));
            resetData_.costValue = row.Int(1);
            resetData_.itemUnit = ItemUnit(row.Int(2), row.Int(3));
        },
        [] {});
}
