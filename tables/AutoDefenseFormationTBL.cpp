/*
 * Loads formation rules into a list in file order and finds them by their own id or by their
 * group's id. Both searches run from the front and stop at the first match, so the order in the
 * file decides between rows with equal ids. Finding by id comes in three forms over one scan:
 * Find, TryGetData with a bool result, and the static GetFormationData, which also logs a miss.
 */
#include "tables/AutoDefenseFormationTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "engine/log/Debug.h"

std::string AutoDefenseFormationTBL::ToString() const {
    return Text::Format("AutoDefenseFormationTBL({0})", lstData.size());
}

bool AutoDefenseFormationTBL::Initialize() { return LoadData("TBL", "AutoDefenseFormation"); }

bool AutoDefenseFormationTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [&](const TableRow& row) {
        AutoFormationData data;
        data.TID = row.Int(0);
        data.formationGroupTID = row.Int(1);
        // The order of these 29 pointers is the column layout: adding, removing or swapping one
        // shifts the cells read by those after it.
        int* const ranges[] = {
            &data.scoreMin,         &data.scoreMax,         &data.inningMin,        &data.inningMax,
            &data.outCountMin,      &data.outCountMax,      &data.strikeCountMin,   &data.strikeCountMax,
            &data.ballCountMin,     &data.ballCountMax,     &data.runnerEmpty,      &data.runner1B,
            &data.runner2B,         &data.runner3B,         &data.runner1B2B,       &data.runner1B3B,
            &data.runner2B3B,       &data.runnerFull,       &data.runner1BSpeedMin, &data.runner1BSpeedMax,
            &data.runner2BSpeedMin, &data.runner2BSpeedMax, &data.runner3BSpeedMin, &data.runner3BSpeedMax,
            &data.HitType,          &data.hitterSpeedMin,   &data.hitterSpeedMax,   &data.hitterPowerMin,
            &data.hitterPowerMax,
        };
        // Cells 2 to 30 in this order.
        size_t cell = 2;
        // scoreMin takes cell 2, HitType cell 26 and hitterPowerMax cell 30, which leaves cell 31
        // for isAutoIcon.
        for (int* field : ranges) *field = row.Int(cell++);
        data.isAutoIcon = row.Int(31) != 0;
        lstData.push_back(data);
    });
}

const AutoFormationData* AutoDefenseFormationTBL::Find(int TID) const {
    for (const AutoFormationData& rule : lstData) {
        if (rule.TID == TID) return &rule;
    }
    return nullptr;
}

// On a miss data is overwritten with null; it doesn't keep the caller's earlier pointer.
bool AutoDefenseFormationTBL::TryGetData(int TID, const AutoFormationData*& data) const {
    data = Find(TID);
    return data != nullptr;
}

const AutoFormationData* AutoDefenseFormationTBL::GetFormationData(int TID) {
    const auto& self = Inst();
    const AutoFormationData* rule = self.Find(TID);
    if (!rule) Engine::Debug::LogError(Text::Format("[TBL] {0} : Formation({1}) is not exists!", self.ToString(), TID));
    return rule;
}

// Gives the group's first rule in file order, and null without a log entry when the group has
// none.
const AutoFormationData* AutoDefenseFormationTBL::GetDataFromGroupTID(int formGroupTID) {
    for (const AutoFormationData& rule : Inst().lstData) {
        if (rule.formationGroupTID == formGroupTID) return &rule;
    }
    return nullptr;
}
