/*
 * Reads one entry motion from six cells and reports through row.Fail a state value that the enum
 * does not declare.
 */
#include "tables/motion/RunnerEventMotionTBL.h"

Vesk::Mechanism::REventMotionData RunnerEventMotionTBL::ReadRow(const TableRow& row) const {
    using Vesk::Mechanism::REventMotion;
    Vesk::Mechanism::REventMotionData data;
    data.index = row.Int(0);
    data.state = row.Enum<REventMotion>(1);
    if (!EnumIsDefined(data.state)) row.Fail(1, "names no runner state");
    data.motionType = row.Int(2);
    data.param1 = row.Int(3);
    data.param2 = row.Int(4);
    data.motionTime = row.Float(5);
    return data;
}
