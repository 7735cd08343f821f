#include "tables/progression/StuffRemoveTBL.h"

#include "tables/TableUtil.h"

std::string StuffRemoveTBL::ToString() const { return Text::Format("StuffRemoveTBL({0})", lstRemove_.size()); }

bool StuffRemoveTBL::Initialize() { return LoadData("TBL", "StuffRemove"); }

const StuffRemoveData* StuffRemoveTBL::GetData(StuffGrade grade, StuffKind kind) {
    return FirstRow(std::span<const StuffRemoveData>(Inst().lstRemove_),
                    [&](const StuffRemoveData& row) { return row.grade == grade && row.kind == kind; });
}

bool StuffRemoveTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        StuffRemoveData data;
        data.grade = static_cast<StuffGrade>(row.Int(0));
        data.kind = static_cast<StuffKind>(row.Int(1));
        data.moneyType = static_cast<MoneyType>(row.Int(2));
        data.moneyValue = row.Int(3);
        lstRemove_.push_back(data);
    });
}
