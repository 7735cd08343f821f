/*
 * Loads the motions for catching a throw into a map by number, and finds them there through the
 * singleton. A number may stand in the file once, as AddUniqueRow refuses a repeat.
 */
#include "tables/DThrowCatchMotionInfoTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"

std::string DThrowCatchMotionInfoTBL::ToString() const {
    return Text::Format("DThrowCatchMotionInfoTBL({0})", lstData.size());
}

bool DThrowCatchMotionInfoTBL::Initialize() { return LoadData("TBL", "DThrowCatchMotionInfo"); }

bool DThrowCatchMotionInfoTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [&](const TableRow& row) {
        // Cells 0 to 11 are taken by position; a new column belongs at the end, or the numbers
        // below must move with it.
        DThrowCatchMotionInfo data;
        data.ParameterValue = row.Int(0);
        data.MotionName = row.Text(1);
        data.MotionTime = row.Float(2);
        data.DelayTime = row.Float(3);
        data.EndMotionTime = row.Float(4);
        data.AttachToHand = row.Flag(5);
        data.CatchPosAdjust = row.Flag(6);
        data.XAdjust = row.Float(7);
        data.YAdjust = row.Float(8);
        data.ZAdjust = row.Float(9);
        data.AdjustCalcType = row.Int(10);
        data.End_RotationToMound = row.Flag(11);
        const int number = data.ParameterValue;
        AddUniqueRow(lstData, number, std::move(data), row);
    });
}

// An unknown number gives null without a log entry; a found row stays owned by the table.
const DThrowCatchMotionInfo* DThrowCatchMotionInfoTBL::GetData(int parameterValue) {
    const auto& rows = Inst().lstData;
    const auto it = rows.find(parameterValue);
    return it == rows.end() ? nullptr : &it->second;
}
