/*
 * Fills a list with rows from the AIRunnerCondition file and answers lookups by scanning it from
 * the front. Where several rows fit the same keys, the earliest in the file wins, so row order
 * matters. Returned pointers lead into the list and hold only until it next changes.
 */
#include "tables/AIRunnerConditionTBL.h"

#include "core/Format.h"
#include "core/TableReader.h"

std::string AIRunnerConditionTBL::ToString() const {
    return Text::Format("AIRunnerConditionTBL({0})", lstData.size());
}

bool AIRunnerConditionTBL::Initialize() { return LoadData("TBL", "AIRunnerCondition"); }

// Returns false when the file can't be opened; an opened file without rows gives true and adds
// nothing.
bool AIRunnerConditionTBL::LoadData(std::string_view path, std::string_view file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    while (auto row = reader.NextRow()) {
        AIRunnerConditionData data;
        data.runnerBase = row->Int(0);
        data.runnerSpeedMin = row->Int(1);
        data.runnerSpeedMax = row->Int(2);
        data.stealChance = row->Int(3);
        data.stealTryMin = row->Float(4);
        data.stealTryMax = row->Float(5);
        data.situationID = row->Int(6);
        lstData.push_back(data);
    }
    return true;
}

// Ignores situationID: of two rows (1, 0, 5) and (1, 0, 7) it gives the first, and the second
// needs the three-key overload.
const AIRunnerConditionData* AIRunnerConditionTBL::GetData(int runnerBase, int stealChance) const {
    for (const AIRunnerConditionData& row : lstData) {
        if (row.runnerBase == runnerBase && row.stealChance == stealChance) return &row;
    }
    return nullptr;
}

const AIRunnerConditionData* AIRunnerConditionTBL::GetData(int runnerBase, int stealChance, int situationID) const {
    for (const AIRunnerConditionData& row : lstData) {
        if (row.runnerBase == runnerBase && row.stealChance == stealChance && row.situationID == situationID)
            return &row;
    }
    return nullptr;
}
