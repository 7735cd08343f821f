/*
 * Loads the throw motions into a map by number and finds them through the singleton, with null for
 * an unknown number.
 */
#include "tables/DThrowMotionInfoTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"

std::string DThrowMotionInfoTBL::ToString() const { return Text::Format("DThrowMotionInfoTBL({0})", lstData.size()); }

bool DThrowMotionInfoTBL::Initialize() { return LoadData("TBL", "DThrowMotionInfo"); }

bool DThrowMotionInfoTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [&](const TableRow& row) {
        DThrowMotionInfo data;
        data.ParameterValue = row.Int(0);
        data.MotionName = row.Text(1);
        data.MotionTime = row.Float(2);
        data.DelayTime = row.Float(3);
        data.BeforeDelay = row.Float(4);
        // Kept as the plain number from the cell; it isn't compared with the members of
        // THROW_ROTATE_TYPE here.
        data.RotateType = row.Int(5);
        data.RotateStartDelay = row.Float(6);
        // A negative value is stored unchanged, so whoever uses the row must turn it into the
        // motion time less 0.2 s.
        data.RotateTime = row.Float(7);
        data.IsAttachBall = row.Flag(8);
        data.IsGloveThrow = row.Flag(9);
        const int number = data.ParameterValue;
        AddUniqueRow(lstData, number, std::move(data), row);
    });
}

const DThrowMotionInfo* DThrowMotionInfoTBL::GetData(int parameterValue) {
    const auto& rows = Inst().lstData;
    const auto it = rows.find(parameterValue);
    return it == rows.end() ? nullptr : &it->second;
}
