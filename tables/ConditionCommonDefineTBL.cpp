/*
 * Holds a fixed array of settings that a single line of the file fills, cell by cell, and that
 * GetData reads by slot number. The array never grows: both reading and loading check the slot
 * against its size and log what falls outside.
 */
#include "tables/ConditionCommonDefineTBL.h"

#include "tables/TableUtil.h"

std::string ConditionCommonDefineTBL::ToString() const {
    return Text::Format("ConditionCommonDefineTBL({0})", data_.size());
}

bool ConditionCommonDefineTBL::Initialize() { return LoadData("TBL", "ConditionCommonDefine"); }

int ConditionCommonDefineTBL::GetData(ConditionCommonDefineData type) {
    const ConditionCommonDefineTBL& self = Inst();
    const auto slot = static_cast<int>(type);
    // With one slot only NeedUp, 0, passes; Max, 1, is logged and gives 0, which a caller can't
    // tell from a stored 0.
    if (slot >= 0 && static_cast<size_t>(slot) < self.data_.size()) return self.data_[static_cast<size_t>(slot)];
    Engine::Debug::LogError(Text::Format("[TBL] {0} : rule({1}) find failed!", self.ToString(), type));
    return 0;
}

bool ConditionCommonDefineTBL::LoadData(std::string_view path, std::string_view file) {
    // One line: cell i is slot i.
    constexpr TablePolicy policy{.firstRowOnly = true};
    return ReadTableRows(
        path, file, policy,
        [&](const TableRow& row) {
            for (size_t cell = 0; cell < row.size(); ++cell) {
                // A surplus cell is logged and skipped without ending the loop; a line with fewer
                // cells leaves the remaining slots as they were.
                if (cell < data_.size()) {
                    data_[cell] = row.Int(cell);
                } else {
                    Engine::Debug::LogError(Text::Format("[TBL] {0} : data({1}) add failed!", ToString(),
                                                         static_cast<ConditionCommonDefineData>(cell)));
                }
            }
        },
        [] {});
}
