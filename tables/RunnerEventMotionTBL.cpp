/*
 * Turns each line of the motion file into one entry at the end of a list, so the entries keep line
 * order.
 */
#include "tables/RunnerEventMotionTBL.h"

#include "base/TableLoad.h"

bool RunnerEventMotionTBL::Initialize() { return LoadData("TBL", "REventMotionData"); }

bool RunnerEventMotionTBL::LoadData(std::string_view path, std::string_view file) {
    using Vesk::Mechanism::REventMotion;
    return ReadTableRows(path, file, [&](const TableRow& row) {
        Vesk::Mechanism::REventMotionData data;
        data.index = row.Int(0);
        data.state = row.Enum<REventMotion>(1);
        if (!EnumIsDefined(data.state)) row.Fail(1, "names no runner state");
        data.motionType = row.Int(2);
        data.param1 = row.Int(3);
        data.param2 = row.Int(4);
        data.motionTime = row.Float(5);
        // Appended without a search for an equal index or state, so repeated rows stay as separate
        // entries.
        dataList.push_back(data);
    });
}
