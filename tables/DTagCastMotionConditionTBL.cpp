#include "tables/DTagCastMotionConditionTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "tables/ConditionPairs.h"

std::string DTagCastMotionConditionTBL::ToString() const {
    return Text::Format("DTagCastMotionConditionTBL({0})", lstData.size());
}

bool DTagCastMotionConditionTBL::Initialize() { return LoadData("TBL", "DTagCastMotionCondition"); }

bool DTagCastMotionConditionTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [&](const TableRow& row) {
        DTagCastMotionCondition data;
        data.Index = row.Int(0);
        data.Result = row.Int(1);
        data.Count = row.Int(2);
        ReadConditionPairs(row, 3, data.Count, data.ConditionType, data.ConditionParam);
        lstData.push_back(std::move(data));
    });
}
