#include "tables/DHitCatchCondition.h"

#include "base/TableLoad.h"
#include "tables/ConditionPairs.h"

bool LoadHitCatchConditions(std::string_view path, std::string_view file, std::vector<DHitCatchCondition>& rows) {
    return ReadTableRows(path, file, [&](const TableRow& row) {
        DHitCatchCondition data;
        data.Index = row.Int(0);
        data.Result = row.Int(1);
        data.Count = row.Int(2);
        ReadConditionPairs(row, 3, data.Count, data.ConditionType, data.ConditionParam);
        rows.push_back(std::move(data));
    });
}
