#pragma once

#include "tables/ListTable.h"

// A steal-try rate for a runner's start base, a race class and a game situation.
struct AIRunnerConditionData {
    int runnerBase = 0;
    int runnerSpeedMin = 0;  // the speed window and the lower rate are kept; no rule reads them
    int runnerSpeedMax = 0;
    // 1 the runner wins the race clearly, 0 a close race, 2 the throw wins clearly, -1 a full
    // count with two outs.
    int stealChance = 0;
    float stealTryMin = 0.0f;
    float stealTryMax = 0.0f;  // 0 to 1
    int situationID = 0;
};

class AIRunnerConditionTBL : public ListTable<AIRunnerConditionTBL, AIRunnerConditionData> {
public:
    static constexpr const char* tableName = "AIRunnerConditionTBL";
    static constexpr const char* fileName = "AIRunnerCondition";
    static AIRunnerConditionData Parse(const TableRow& row);

    using ListTable::GetData;
    const AIRunnerConditionData* GetData(int runnerBase, int stealChance) const;
    const AIRunnerConditionData* GetData(int runnerBase, int stealChance, int situationID) const;

protected:
    AIRunnerConditionTBL() = default;
};
