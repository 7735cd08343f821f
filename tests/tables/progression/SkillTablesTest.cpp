/*
 * Feeds short comma-separated rows to the skill list, condition and effect tables and checks how
 * they group rows by id, what lookups return and which errors they log. The skill list keeps one
 * row per skill and level, while the other two keep repeated rows. Each test loads its own text,
 * since the fixture empties the shared tables around it. Error texts are compared in full,
 * including the table name and the count at that moment.
 */
#include "tables/progression/SkillConditionTBL.h"
#include "tables/progression/SkillEffectTBL.h"
#include "tables/progression/SkillListTBL.h"

#include "tests/tables/progression/ProgressionTableFixture.h"

#include <string>
#include <vector>

namespace SkillTablesTestLocal {

namespace {

using SkillTablesTest = ProgressionTableFixture;

// Varies only what the repeat test needs; the remaining columns are fixed so their parsing can be
// checked once. SkillRow(5, 1, 10) gives "5,1,6001,6002,71,81,3,2,icon,bg,edge,10", where 71 is
// the condition id, 81 the effect id, and 3 and 2 the action type and value.
std::string SkillRow(int skill, int level, int rating) {
    return std::to_string(skill) + "," + std::to_string(level) + ",6001,6002,71,81,3,2,icon,bg,edge," +
           std::to_string(rating) + "\n";
}

TEST_F(SkillTablesTest, ARepeatedLevelIsDroppedAndMaxLevelFollowsTheKeptRows) {
    Engine::LogCapture log;
    // The load still succeeds when a row is dropped. The error says SkillList(1) because only
    // skill 5 is stored when its repeat is met; skill 6 follows and brings the final count to 2.
    ASSERT_TRUE(Load(SkillListTBL::Inst(), "SkillList",
                     SkillRow(5, 1, 10) + SkillRow(5, 3, 30) + SkillRow(5, 2, 20) + SkillRow(5, 2, 99) +
                         SkillRow(6, 1, 5)));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] SkillList(1) : skillID(5), skillLevel(2) is Overlap datas!"});
    EXPECT_EQ(SkillListTBL::Inst().ToString(), "SkillList(2)");
    log.Clear();

    const SkillDataList& skill = *SkillListTBL::GetDataList(5);
    // The top level is the highest one kept, not the last one read: the levels arrive as 1, 3, 2
    // and give 3.
    EXPECT_EQ(skill.maxLevel, 3);
    EXPECT_EQ(skill.lstData.size(), 3u);
    // Rows stay in file order, so level 2 sits at index 2, behind level 3. Its rating of 20 shows
    // that the first row wins over the later one with 99.
    EXPECT_EQ(SkillListTBL::GetData(5, 2), &skill.lstData[2]);
    EXPECT_EQ(SkillListTBL::GetData(5, 2)->GetRating(), 20);
    const SkillData& row = *SkillListTBL::GetData(5, 1);
    EXPECT_EQ((std::vector<int>{row.skillNameStringID, row.skillDescStringID, row.conditionID, row.effectID,
                                row.actionValue}),
              (std::vector<int>{6001, 6002, 71, 81, 2}));
    EXPECT_EQ(row.actionType, Skill::ActionType::BallCount);
    EXPECT_EQ((std::vector<std::string>{row.skillIcon, row.skillBG, row.skillEdge}),
              (std::vector<std::string>{"icon", "bg", "edge"}));

    // An unknown level of a known skill is a silent null, whereas an unknown skill also logs an
    // error.
    EXPECT_EQ(SkillListTBL::GetData(5, 4), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(SkillListTBL::GetData(7, 1), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] SkillList(2) : skillID(7) is not exists!"});
}

TEST_F(SkillTablesTest, ConditionAndEffectListsKeepEveryRowInFileOrder) {
    // The rows of 71 are split by one of 72 and two of them are identical. All three must end up
    // under 71, so the count is 2 ids, not 4 rows.
    ASSERT_TRUE(Load(SkillConditionTBL::Inst(), "SkillCondition", "71,1,7,2\n72,15,2,1\n71,62,1,1\n71,62,1,1\n"));
    ASSERT_TRUE(Load(SkillEffectTBL::Inst(), "SkillEffect", "81,1,0,5\n81,7,8,-3\n"));
    EXPECT_EQ(SkillConditionTBL::Inst().ToString(), "SkillConditionTBL(2)");
    EXPECT_EQ(SkillEffectTBL::Inst().ToString(), "SkillEffectTBL(1)");

    std::vector<Skill::SituationType> situations;
    for (const SkillConditionData& row : SkillConditionTBL::GetDataList(71)->lstData) situations.push_back(row.situationType);
    EXPECT_EQ(situations, (std::vector<Skill::SituationType>{Skill::SituationType::eSituation_Inning,
                                                             Skill::SituationType::eSituation_MyIsRightBatter,
                                                             Skill::SituationType::eSituation_MyIsRightBatter}));
    EXPECT_EQ(SkillConditionTBL::GetDataList(72)->lstData[0].situationType, Skill::SituationType::eSituation_OutCount);
    EXPECT_EQ(SkillConditionTBL::GetDataList(71)->lstData[0].situationSymbolType, Skill::SituationSymbolType::Over);

    const std::vector<SkillEffectData>& effects = SkillEffectTBL::GetDataList(81)->lstData;
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[1].targetType, Skill::TargetType::OtherTeamPitchers);
    EXPECT_EQ(effects[1].kindType, Skill::EffectKindType::P_Mental);
    // Effect values are signed, so a skill can lower a stat of its targets.
    EXPECT_EQ(effects[1].kindValue, -3);

    Engine::LogCapture log;
    EXPECT_EQ(SkillConditionTBL::GetDataList(73), nullptr);
    EXPECT_EQ(SkillEffectTBL::GetDataList(82), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] SkillConditionTBL(2) : conditionID(73) is not exists!",
                                        "[TBL] SkillEffectTBL(1) : effectID(82) is not exists!"}));
}

TEST_F(SkillTablesTest, AMissingFileLeavesEveryLookupMissing) {
    // No text was provided, so Initialize reports failure and leaves the table empty. The lookup
    // below still works on it, returning null and logging a count of 0.
    EXPECT_FALSE(SkillListTBL::Inst().Initialize());
    Engine::LogCapture log;
    EXPECT_EQ(SkillListTBL::GetData(1001, 1), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[TBL] SkillList(0) : skillID(1001) is not exists!"));
}

}  // namespace

}  // namespace SkillTablesTestLocal
