/*
 * Loads the reach motions into a map keyed by the motion itself and looks rows up in it. The value
 * lookup goes through the row lookup, so both treat None and absent motions alike.
 */
#include "tables/RunnerReachMotionTBL.h"

#include "base/TableLoad.h"

using Vesk::Mechanism::REACH_ACT_CHECK_TYPE;
using Vesk::Mechanism::RReachMotion;
using Vesk::Mechanism::RReachMotionData;

bool RunnerReachMotionTBL::Initialize() { return LoadData("TBL", "RReachMotionData"); }

bool RunnerReachMotionTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [&](const TableRow& row) {
        RReachMotionData data;
        data.motionName = row.Enum<RReachMotion>(0);
        if (!EnumIsDefined(data.motionName)) row.Fail(0, "names no reach motion");
        data.index = row.Int(1);
        data.param1 = row.Int(2);
        data.param2 = row.Int(3);
        data.actCheckType = row.Enum<REACH_ACT_CHECK_TYPE>(4);
        if (!EnumIsDefined(data.actCheckType)) row.Fail(4, "names no check type");
        data.actValue = row.Float(5);
        data.motionValue = row.Float(6);
        // Copied before the row is moved from, since the same call needs both the key and the row.
        const RReachMotion motion = data.motionName;
        AddUniqueRow(motionTBL, motion, std::move(data), row);
    });
}

const RReachMotionData* RunnerReachMotionTBL::GetData(RReachMotion motionName) {
    if (motionName == RReachMotion::None) return nullptr;
    const auto& rows = Inst().motionTBL;
    const auto it = rows.find(motionName);
    // Points at the map's own element, so the result must not be kept past Destroy, which clears
    // the map.
    return it == rows.end() ? nullptr : &it->second;
}

float RunnerReachMotionTBL::GetMotionActValue(RReachMotion motionName) {
    const RReachMotionData* row = GetData(motionName);
    // A row whose own cell holds -1 gives the same answer as no row; GetData tells the two apart.
    return row ? row->actValue : -1.0f;
}
