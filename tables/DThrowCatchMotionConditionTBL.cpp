#include "tables/DThrowCatchMotionConditionTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "tables/ConditionPairs.h"

std::string DThrowCatchMotionConditionTBL::ToString() const {
    return Text::Format("DThrowCatchMotionConditionTBL({0})", lstData.size());
}

bool DThrowCatchMotionConditionTBL::Initialize() { return LoadData("TBL", "DThrowCatchMotionCondition"); }

bool DThrowCatchMotionConditionTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [&](const TableRow& row) {
        DThrowCatchMotionCondition data;
        data.Index = row.Int(0);
        data.Result = row.Int(1);
        data.Priority = row.Int(2);
        data.Count = row.Int(3);
        ReadConditionPairs(row, 4, data.Count, data.ConditionType, data.ConditionParam);
        lstData.push_back(std::move(data));
    });
}
