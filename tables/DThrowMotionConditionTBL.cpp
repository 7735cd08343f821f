#include "tables/DThrowMotionConditionTBL.h"

#include "tables/ConditionPairs.h"

DThrowCondition DThrowMotionConditionTBL::ReadRow(const TableRow& row) const {
    DThrowCondition data;
    data.Index = row.Int(0);
    data.Result = row.Int(1);
    data.DoubleStepID = row.Int(2);
    data.Count = row.Int(3);
    ReadConditionPairs(row, 4, data.Count, data.ConditionType, data.ConditionParam);
    return data;
}
