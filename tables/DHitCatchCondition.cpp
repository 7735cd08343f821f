#include "tables/DHitCatchCondition.h"

#include "tables/ConditionPairs.h"

DHitCatchCondition ReadHitCatchCondition(const TableRow& row) {
    DHitCatchCondition data;
    data.Index = row.Int(0);
    data.Result = row.Int(1);
    data.Count = row.Int(2);
    ReadConditionPairs(row, 3, data.Count, data.ConditionType, data.ConditionParam);
    return data;
}
