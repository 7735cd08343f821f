/*
 * Reads the reach motions, reporting undeclared motions and check types through row.Fail, and
 * looks them up by motion. GetMotionActValue goes through GetData, so None and a motion without a
 * row end alike.
 */
#include "tables/motion/RunnerReachMotionTBL.h"

using Vesk::Mechanism::REACH_ACT_CHECK_TYPE;
using Vesk::Mechanism::RReachMotion;
using Vesk::Mechanism::RReachMotionData;

RReachMotionData RunnerReachMotionTBL::ReadRow(const TableRow& row) const {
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
    return data;
}

const RReachMotionData* RunnerReachMotionTBL::GetData(RReachMotion motionName) {
    if (motionName == RReachMotion::None) return nullptr;
    return Find(motionName);
}

// The number carries no unit: it may be seconds or metres, so a caller that needs to know must
// read actCheckType from GetData's row.
float RunnerReachMotionTBL::GetMotionActValue(RReachMotion motionName) {
    const RReachMotionData* row = GetData(motionName);
    return row ? row->actValue : -1.0f;
}
