#pragma once

#include "base/KeyedTable.h"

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
    static constexpr std::string_view description = "AIRunnerConditionTBL({0})";
    static constexpr std::string_view fileName = "AIRunnerCondition";
    static AIRunnerConditionData ReadRow(const TableRow& row);

    using ListTable::GetData;
    static const AIRunnerConditionData* GetData(int runnerBase, int stealChance);
    static const AIRunnerConditionData* GetData(int runnerBase, int stealChance, int situationID);

protected:
    AIRunnerConditionTBL() = default;
};
