#include "tables/DThrowMotionConditionTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "tables/ConditionPairs.h"

std::string DThrowMotionConditionTBL::ToString() const {
    return Text::Format("DThrowMotionCondition({0})", lstData.size());
}

bool DThrowMotionConditionTBL::Initialize() { return LoadData("TBL", "DThrowMotionCondition"); }

bool DThrowMotionConditionTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [&](const TableRow& row) {
        DThrowCondition data;
        data.Index = row.Int(0);
        data.Result = row.Int(1);
        data.DoubleStepID = row.Int(2);
        data.Count = row.Int(3);
        ReadConditionPairs(row, 4, data.Count, data.ConditionType, data.ConditionParam);
        lstData.push_back(std::move(data));
    });
}
