#include "tables/DTagCastMotionConditionTBL.h"

#include "base/Format.h"
#include "base/TableReader.h"
#include "tables/ConditionPairs.h"

std::string DTagCastMotionConditionTBL::ToString() const {
    return Text::Format("DTagCastMotionConditionTBL({0})", lstData.size());
}

bool DTagCastMotionConditionTBL::Initialize() { return LoadData("TBL", "DTagCastMotionCondition"); }

bool DTagCastMotionConditionTBL::LoadData(std::string_view path, std::string_view file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    while (auto row = reader.NextRow()) {
        DTagCastMotionCondition data;
        data.Index = row->Int(0);
        data.Result = row->Int(1);
        data.Count = row->Int(2);
        ReadConditionPairs(*row, 3, data.Count, data.ConditionType, data.ConditionParam);
        lstData.push_back(std::move(data));
    }
    reader.Close();
    return true;
}
