/*
 * Loads the four CSV tables from the source tree and walks each skill level to its condition rows,
 * effect rows and name. SetUp feeds the texts to the AssetLoader and then initializes the table
 * singletons, which the test reads through their static lookups. While walking, it gathers the
 * action types and situations in use, and it compares those sets with the required ones at the
 * end.
 */
#include "base/EnumNames.h"
#include "base/settings/GameSetting.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "tables/progression/SkillConditionTBL.h"
#include "tables/progression/SkillEffectTBL.h"
#include "tables/progression/SkillListTBL.h"
#include "tables/texts/StringTBL.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace SkillSampleContentTestLocal {

namespace {

// The shipped skill rows: every skill level reaches conditions and effects the match can
// evaluate, every duration unit is used, and every skill has a name.
class SkillSampleContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        // Clears assets left by earlier tests before the four texts are added.
        AssetLoader::Destroy();
        for (const char* file : {"SkillList", "SkillCondition", "SkillEffect", "String"}) {
            // Binary mode keeps the bytes, line endings included, as they are in the file.
            std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/" + file + ".csv", std::ios::binary);
            // A fatal failure here ends SetUp, and the test body is then not run.
            ASSERT_TRUE(in) << file;
            // The extra parentheses around the first iterator keep this from being parsed as a
            // function declaration.
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            AssetLoader::resc().AddResc(std::string("TBL/") + file, std::make_shared<Engine::TextAsset>(file, text));
        }
        for (ITable* table : tables_) {
            // The tables are singletons, so rows left by another test are dropped before loading.
            // The texts must already be in the AssetLoader by now.
            table->Destroy();
            ASSERT_TRUE(table->Initialize()) << table->ToString();
        }
    }
    void TearDown() override {
        for (ITable* table : tables_) table->Destroy();
        AssetLoader::Destroy();
    }

private:
    std::vector<ITable*> tables_ = {&SkillListTBL::Inst(), &SkillConditionTBL::Inst(), &SkillEffectTBL::Inst(),
                                    &StringTBL::Inst()};
};

TEST_F(SkillSampleContentTest, EverySkillCanBeEvaluatedTimedAndNamed) {
    // Capture starts after SetUp, so the error count at the end covers the lookups below and not
    // the loading.
    Engine::LogCapture log;
    std::set<Skill::ActionType> units;
    std::set<Skill::SituationType> situations;
    for (const auto& [skillID, skill] : SkillListTBL::Inst().dicData()) {
        for (const SkillData& level : skill.lstData) {
            SCOPED_TRACE(std::to_string(skillID) + " level " + std::to_string(level.skillLevel));
            units.insert(level.actionType);
            EXPECT_FALSE(StringTBL::GetString(level.skillNameStringID, GameSetting::LANGUAGE::KOR).empty());
            const SkillConditionListData* conditions = SkillConditionTBL::GetDataList(level.conditionID);
            // Fatal rather than EXPECT, because the loop below dereferences the pointer.
            ASSERT_NE(conditions, nullptr);
            for (const SkillConditionData& row : conditions->lstData) {
                EXPECT_TRUE(EnumIsDefined(row.situationType)) << static_cast<int>(row.situationType);
                EXPECT_TRUE(EnumIsDefined(row.situationSymbolType));
                situations.insert(row.situationType);
            }
            const SkillEffectListData* effects = SkillEffectTBL::GetDataList(level.effectID);
            ASSERT_NE(effects, nullptr);
            for (const SkillEffectData& row : effects->lstData) {
                // None is a named enumerator, so being defined is not enough and it is ruled out
                // separately.
                EXPECT_TRUE(EnumIsDefined(row.targetType) && row.targetType != Skill::TargetType::None);
                EXPECT_TRUE(EnumIsDefined(row.kindType) && row.kindType != Skill::EffectKindType::None);
            }
        }
    }
    const auto& all = EnumValues<Skill::ActionType>();
    // Set equality works both ways: an action type that no skill uses fails, and so does a row
    // value outside the enum.
    EXPECT_EQ(units, std::set<Skill::ActionType>(all.begin(), all.end()));
    // Only these five situations must appear in the rows. Others may go unused without failing.
    for (Skill::SituationType type : {Skill::SituationType::eSituation_Base, Skill::SituationType::eSituation_IsCurrBatter,
                                      Skill::SituationType::eSituation_IsCurrPitcher,
                                      Skill::SituationType::eSituation_MyIsLeftPitcher,
                                      Skill::SituationType::eSituation_ScoreCount}) {
        EXPECT_TRUE(situations.count(type)) << EnumName(type);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

}  // namespace

}  // namespace SkillSampleContentTestLocal
