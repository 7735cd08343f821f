/*
 * Loads the tag motions into a map by number and looks them up through the singleton. The order of
 * the cells, 0 to 5, must match the file's columns.
 */
#include "tables/DTagCastMotionInfoTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"

std::string DTagCastMotionInfoTBL::ToString() const {
    return Text::Format("DTagCastMotionInfoTBL({0})", lstData.size());
}

bool DTagCastMotionInfoTBL::Initialize() { return LoadData("TBL", "DTagCastMotionInfo"); }

bool DTagCastMotionInfoTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [&](const TableRow& row) {
        DTagCastMotionInfo data;
        data.ParameterValue = row.Int(0);
        data.MotionName = row.Text(1);
        data.MotionTime = row.Float(2);
        data.DelayTime = row.Float(3);
        data.MotionEndTime = row.Float(4);
        data.IncludeActionMotion = row.Flag(5);
        // A separate copy of the key, since data is given up in the next call.
        const int number = data.ParameterValue;
        AddUniqueRow(lstData, number, std::move(data), row);
    });
}

// The pointer leads into the map, so it must not be kept across Destroy, which clears the rows.
const DTagCastMotionInfo* DTagCastMotionInfoTBL::GetData(int parameterValue) {
    const auto& rows = Inst().lstData;
    const auto it = rows.find(parameterValue);
    return it == rows.end() ? nullptr : &it->second;
}
