#include "core/app/AppTables.h"
#include "core/app/TableManager.h"
#include "core/app/TableRegister.h"
#include "tests/tables/MatchTableFixture.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace MatchTableRegistrationTestLocal {

namespace {

// The match-rule, setting, formation and motion tables in their load order, with the file each
// reads (none for the default-motion table) and the description it gives after loading the sample.
struct Entry {
    std::string_view name;
    std::string_view file;
    std::string description;
};

const std::vector<Entry> loadOrder = {
    {"DefaultCommonTBL", "DefaultCommon", "DefaultCommonTBL(36)"},
    {"DefaultPitcherTBL", "DefaultPitcher", "DefaultPitcherTBL(93)"},
    {"AddPitcherTBL", "AddPitcher", "AddPitcherTBL(56)"},
    {"DefaultBatterTBL", "DefaultBatter", "DefaultBatterTBL(132)"},
    {"AddBatterTBL", "AddBatter", "AddBatterTBL(84)"},
    {"DefaultDefenderTBL", "DefaultDefender", "DefaultDefenderTBL(37)"},
    {"AddDefenderTBL", "AddDefender", "AddDefenderTBL(54)"},
    {"DefenseFormationTBL", "DefenseFormation", "DefenseFormationTBL(21)"},
    {"AutoDefenseFormationTBL", "AutoDefenseFormation", "AutoDefenseFormationTBL(5)"},
    {"RunnerMotionConstTBL", "RunnerMotionConstTBL", "RunnerMotionConstTBL(14)"},
    {"DefaultRunnerConstTBL", "DefaultRunnerConstTBL", "DefaultRunnerConstTBL(31)"},
    {"AddRunnerConstTBL", "AddRunner", "AddRunner(35)"},
    {"IngameCommonTBL", "IngameCommon", "IngameCommonTBL(17)"},
    {"GlobalConstTBL", "GlobalConst", "GlobalConstTBL(5)"},
    {"GameConfigTBL", "GameConfig", "GameConfigTBL(5)"},
    {"PlayTypeSettingTBL", "PlayTypeSetting", "PlayTypeSettingTBL(4)"},
    {"WeatherSettingTBL", "WeatherSetting", "WeatherSettingTBL(3)"},
    {"TimeSettingTBL", "TimeSetting", "TimeSettingTBL(3)"},
    {"DHitCatchMotion_Easy_GroundTBL", "DHitCatchMotion_Easy_Ground", "DHitCatchMotion_Easy_Ground(6)"},
    {"DHitCatchMotion_Easy_High_FlyTBL", "DHitCatchMotion_Easy_High_Fly", "DHitCatchMotion_Easy_High_Fly(6)"},
    {"DHitCatchMotion_Easy_WaistTBL", "DHitCatchMotion_Easy_Waist", "DHitCatchMotion_Easy_Waist(3)"},
    {"DHitCatchMotion_Easy_HeightTBL", "DHitCatchMotion_Easy_Height", "DHitCatchMotion_Easy_Height(3)"},
    {"DHitCatchMotion_SafeFast_GroundTBL", "DHitCatchMotion_SafeFast_Ground", "DHitCatchMotion_SafeFast_Ground(3)"},
    {"DHitCatchMotion_SafeFast_WaistTBL", "DHitCatchMotion_SafeFast_Waist", "DHitCatchMotion_SafeFast_Waist(2)"},
    {"DHitCatchMotion_SafeFast_HeightTBL", "DHitCatchMotion_SafeFast_Height", "DHitCatchMotion_SafeFast_Height(2)"},
    {"DHitCatchMotion_Tough_GroundTBL", "DHitCatchMotion_Tough_Ground", "DHitCatchMotion_Tough_Ground(3)"},
    {"DHitCatchMotion_Tough_WaistTBL", "DHitCatchMotion_Tough_Waist", "DHitCatchMotion_Tough_Waist(2)"},
    {"DHitCatchMotion_Tough_HeightTBL", "DHitCatchMotion_Tough_Height", "DHitCatchMotion_Tough_Height(3)"},
    {"DHitCatchMotion_Dynamic_GroundTBL", "DHitCatchMotion_Dynamic_Ground", "DHitCatchMotion_Dynamic_Ground(2)"},
    {"DHitCatchMotion_Fence_PlayTBL", "DHitCatchMotion_Fence_Play", "DHitCatchMotion_Fence_Play(4)"},
    {"DHitCatchMotion_Line_DriveTBL", "DHitCatchMotion_Line_Drive", "DHitCatchMotion_Line_Drive(4)"},
    {"DHitCatchMotionInfoTBL", "DHitCatchMotionInfo", "DHitCatchMotionInfoTBL(54)"},
    {"DThrowMotionConditionTBL", "DThrowMotionCondition", "DThrowMotionCondition(11)"},
    {"DThrowMotionInfoTBL", "DThrowMotionInfo", "DThrowMotionInfoTBL(26)"},
    {"DThrowCatchMotionConditionTBL", "DThrowCatchMotionCondition", "DThrowCatchMotionConditionTBL(16)"},
    {"DThrowCatchMotionInfoTBL", "DThrowCatchMotionInfo", "DThrowCatchMotionInfoTBL(20)"},
    {"DTagCastMotionConditionTBL", "DTagCastMotionCondition", "DTagCastMotionConditionTBL(8)"},
    {"DTagCastMotionInfoTBL", "DTagCastMotionInfo", "DTagCastMotionInfoTBL(9)"},
    {"RunPathTBL", "RunPathTBL", "RunPathTBL(3)"},
    {"BatterConstTBL", "BatterConstTBL", "BatterConstTBL"},
    {"OffenseConstTBL", "OffenseConstTBL", "OffenseConstTBL"},
    {"RunnerReachMotionTBL", "RReachMotionData", "RunnerReachMotionTBL"},
    {"RunnerEventMotionTBL", "REventMotionData", "RunnerEventMotionTBL"},
    {"Default_Motion_ReplaceTBL", "", "Default_Motion_ReplaceTBL"},
    {"PlaySettingDefineTBL", "PlaySettingDefine", "PlaySettingDefineTBL(3)"},
    {"PlaySettingTypeTBL", "PlaySettingType", "PlaySettingTypeTBL(3)"},
};

class MatchTableRegistrationTest : public MatchTableFixture {
protected:
    void TearDown() override {
        TableManager::Inst().Destroy();
        MatchTableFixture::TearDown();
    }
};

TEST_F(MatchTableRegistrationTest, TheTablesTakeTheirPositionsAndLoadTheSampleContent) {
    for (const Entry& entry : loadOrder) {
        if (!entry.file.empty()) ProvideSample(entry.file);
    }

    std::vector<std::string_view> registered;
    auto take = [&](std::span<const TableRegister::Slot> slots) {
        for (const TableRegister::Slot& slot : slots) {
            const bool ours = std::any_of(loadOrder.begin(), loadOrder.end(),
                                          [&](const Entry& entry) { return entry.name == slot.name; });
            if (!ours) continue;
            ASSERT_NE(slot.table, nullptr) << slot.name;
            TableManager::Inst().Register(slot.table());
            registered.push_back(slot.name);
        }
    };
    take(TableRegister::MatchSlots());
    take(AppTables::DirectSlots());

    Engine::LogCapture log;
    TableManager::Inst().Initialize();
    std::vector<std::string_view> names;
    std::vector<std::string> lines;
    for (const Entry& entry : loadOrder) {
        names.push_back(entry.name);
        lines.push_back("[TBL] Table initialize success! : " + entry.description);
    }
    EXPECT_EQ(registered, names);
    EXPECT_EQ(log.Messages(Engine::LogType::Info), lines);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
}

}  // namespace

}  // namespace MatchTableRegistrationTestLocal
