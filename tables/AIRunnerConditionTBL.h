#pragma once

#include "core/ITable.h"
#include "core/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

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

class AIRunnerConditionTBL : public Singleton<AIRunnerConditionTBL>, public ITable {
public:
    std::string ToString() const override;  // "AIRunnerConditionTBL(9)"
    bool Initialize() override;
    void Destroy() override { lstData.clear(); }

    bool LoadData(std::string_view path, std::string_view file);

    const AIRunnerConditionData* GetData(int runnerBase, int stealChance) const;
    const AIRunnerConditionData* GetData(int runnerBase, int stealChance, int situationID) const;
    const std::vector<AIRunnerConditionData>& rows() const { return lstData; }

protected:
    AIRunnerConditionTBL() = default;

private:
    std::vector<AIRunnerConditionData> lstData;
};
