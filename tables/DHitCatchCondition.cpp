#include "tables/DHitCatchCondition.h"

#include "base/TableReader.h"
#include "tables/ConditionPairs.h"

bool LoadHitCatchConditions(std::string_view path, std::string_view file, std::vector<DHitCatchCondition>& rows) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    while (auto row = reader.NextRow()) {
        DHitCatchCondition data;
        data.Index = row->Int(0);
        data.Result = row->Int(1);
        data.Count = row->Int(2);
        ReadConditionPairs(*row, 3, data.Count, data.ConditionType, data.ConditionParam);
        rows.push_back(std::move(data));
    }
    reader.Close();
    return true;
}
