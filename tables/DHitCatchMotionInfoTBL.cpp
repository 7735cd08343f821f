/*
 * Loads the catch motions into a map keyed by ParameterValue, through which GetData finds a motion
 * from its number. Loading goes through the shared row reader, and lookups go to the singleton's
 * map.
 */
#include "tables/DHitCatchMotionInfoTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"

std::string DHitCatchMotionInfoTBL::ToString() const {
    return Text::Format("DHitCatchMotionInfoTBL({0})", lstData.size());
}

bool DHitCatchMotionInfoTBL::Initialize() { return LoadData("TBL", "DHitCatchMotionInfo"); }

bool DHitCatchMotionInfoTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [&](const TableRow& row) {
        // Cells are read by position, 0 to 18, so a column inserted in the file shifts each field
        // after it.
        DHitCatchMotionInfo data;
        data.ParameterValue = row.Int(0);
        data.MotionName = row.Text(1);
        data.MotionTime = row.Float(2);
        data.DelayTime = row.Float(3);
        data.CommonEndMotionTime = row.Float(4);
        data.HasEndMotion = row.Int(5);
        data.MoveType = row.Int(6);
        data.RunMotion = row.Int(7);
        data.RotateType = row.Int(8);
        data.CatchEndType = row.Int(9);
        data.ActStartPosAdjustX = row.Float(10);
        data.ActStartPosAdjustZ = row.Float(11);
        data.CatchPosAdjustX = row.Float(12);
        data.CatchPosAdjustZ = row.Float(13);
        data.ActStartAdjustDist = row.Float(14);
        data.DelayRotateType = row.Int(15);
        data.SecondMoveTime = row.Float(16);
        data.IsHandCatch = row.Flag(17);
        data.IsDivingCatch = row.Flag(18);
        // The key is copied out before the row, with its string, is handed over by the move.
        const int number = data.ParameterValue;
        // A number may occur once; a repeat fails the load.
        AddUniqueRow(lstData, number, std::move(data), row);
    });
}

// A miss gives null and logs nothing, so the caller must test the result. A found pointer leads
// into the map and ends with its row, at the latest when the table is cleared.
const DHitCatchMotionInfo* DHitCatchMotionInfoTBL::GetData(int parameterValue) {
    const auto& rows = Inst().lstData;
    const auto it = rows.find(parameterValue);
    return it == rows.end() ? nullptr : &it->second;
}
