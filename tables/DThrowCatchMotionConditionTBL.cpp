#include "tables/DThrowCatchMotionConditionTBL.h"

#include "tables/ConditionPairs.h"

DThrowCatchMotionCondition DThrowCatchMotionConditionTBL::ReadRow(const TableRow& row) const {
    DThrowCatchMotionCondition data;
    data.Index = row.Int(0);
    data.Result = row.Int(1);
    data.Priority = row.Int(2);
    data.Count = row.Int(3);
    ReadConditionPairs(row, 4, data.Count, data.ConditionType, data.ConditionParam);
    return data;
}
