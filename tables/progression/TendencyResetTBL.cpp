/*
 * Loads the price of a tendency reset from the table's first row and replaces the stored record
 * whole.
 */
#include "tables/progression/TendencyResetTBL.h"

#include "tables/TableUtil.h"

bool TendencyResetTBL::Initialize() { return LoadData("TBL", "TendencyReset"); }

PlayerTendencyResetData TendencyResetTBL::ReadRow(const TableRow& row) {
    // The braces fill the record in field order, so reordering its members would send cells to the
    // wrong fields.
    return {static_cast<MoneyType>(row.Int(0)), row.Int(1), ItemUnit(row.Int(2), row.Int(3))};
}

bool TendencyResetTBL::LoadData(std::string_view path, std::string_view file) {
    constexpr TablePolicy policy{.firstRowOnly = true};
    return ReadTableRows(path, file, policy, [&](const TableRow& row) { resetData_ = ReadRow(row); }, [] {});
}
