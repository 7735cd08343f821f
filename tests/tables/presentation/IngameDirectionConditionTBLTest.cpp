/*
 * Loads direction rows from provided texts and checks that they are filed under their type and
 * then under their link number. The table is a singleton, so the fixture destroys it after each
 * test. Broken names throw during the load, while a missing file only makes Initialize return
 * false.
 */
#include "tests/tables/MatchTableFixture.h"

#include "base/TableLoadError.h"
#include "tables/presentation/IngameDirectionConditionTBL.h"

#include <string>
#include <vector>

namespace IngameDirectionConditionTBLTestLocal {

namespace {

class IngameDirectionConditionTable : public MatchTableFixture {
protected:
    void TearDown() override {
        IngameDirectionConditionTBL::Inst().Destroy();
        MatchTableFixture::TearDown();
    }
};

TEST_F(IngameDirectionConditionTable, RowsFileUnderTypeAndLinkInFileOrder) {
    // Lines one and three share type and link and end up in one group, although the line with link
    // -1 separates them. The empty line ends the reading, so Homerun_R is never stored.
    Provide("IngameDirectionCondition",
            "Homerun_L,2,0,HomeRun_L,13,2.5,1,13,GameEnd,hr_01,Base1,4,1,100,3,-20,0,0,HomeRun_Score1,30\n"
            "Homerun_L,-1,3,-,99,1,2,0,Default,,Mound,0,0,0,0,0,0,0,-,100\n"
            "Homerun_L,2,0,,0,4,0,0,Default,,Default,0,0,0,0,0,0,0,,0\n"
            "GameEnd,1,0,5,0,1,0,0,Default,,Default,0,0,0,0,0,0,0,,100\n"
            "\n"
            "Homerun_R,1,0,,0,1,0,0,Default,,Default,0,0,0,0,0,0,0,,100\n");
    ASSERT_TRUE(IngameDirectionConditionTBL::Inst().Initialize());
    // Counts types, here Homerun_L and GameEnd, not the four rows read.
    EXPECT_EQ(IngameDirectionConditionTBL::Inst().ToString(), "IngameDirectionConditionTBL(2)");
    EXPECT_EQ(IngameDirectionConditionTBL::GetData(IngameDirectionType::Homerun_R), nullptr);  // after the empty line

    const auto* groups = IngameDirectionConditionTBL::GetData(IngameDirectionType::Homerun_L);
    ASSERT_NE(groups, nullptr);
    std::vector<int> links;
    for (const auto& [link, rows] : *groups) links.push_back(link);
    // Links keep the order of first appearance; sorting would put -1 ahead of 2.
    EXPECT_EQ(links, (std::vector<int>{2, -1}));
    const auto& group = groups->at(2);
    ASSERT_EQ(group.size(), 2u);
    const IngameDirectionConditionData& row = group[0];
    EXPECT_EQ(row.camType, "HomeRun_L");
    EXPECT_EQ(row.camTarget, 13);
    EXPECT_FLOAT_EQ(row.directionTime, 2.5f);
    EXPECT_TRUE(row.SetAllDeactive);
    EXPECT_EQ(row.motionPlayer, 13);
    EXPECT_EQ(row.partsType, DirectionPlayerPartsType::GameEnd);
    EXPECT_EQ(row.motion, "hr_01");
    EXPECT_EQ(row.SetPositionType, DirectionSetPositionType::Base1);
    EXPECT_EQ(row.situationID, 4);
    // Conditions and their values alternate in the file: 1,100,3,-20,0,0 splits into conditions 1,
    // 3, 0 and values 100, -20, 0.
    EXPECT_EQ(row.condition, (std::array<int, 3>{1, 3, 0}));
    EXPECT_EQ(row.conditionValue, (std::array<int, 3>{100, -20, 0}));
    EXPECT_EQ(row.nextDirection, IngameDirectionType::HomeRun_Score1);
    EXPECT_EQ(row.probability, 30);
    EXPECT_FLOAT_EQ(group[1].directionTime, 4.0f);

    const IngameDirectionConditionData& common = groups->at(-1)[0];
    EXPECT_FALSE(common.SetAllDeactive);  // only 1 clears the field
    // A dash in the next direction cell reads as None instead of failing like an unknown name.
    EXPECT_EQ(common.nextDirection, IngameDirectionType::None);
    EXPECT_EQ(common.SetPositionType, DirectionSetPositionType::Mound);
    // A number names the member with that value.
    EXPECT_EQ(IngameDirectionConditionTBL::GetData(IngameDirectionType::GameEnd)->at(1)[0].camType, "5");
}

TEST_F(IngameDirectionConditionTable, BadNamesEndTheLoadAndMissingFileIsFalse) {
    // Homerun_X breaks the type cell at the start of the line; the second text has a valid type
    // but breaks the next direction cell with Later.
    Provide("IngameDirectionCondition", "Homerun_X,2,0,,0,1,0,0,Default,,Default,0,0,0,0,0,0,0,,30\n");
    EXPECT_THROW(IngameDirectionConditionTBL::Inst().Initialize(), TableLoadError);
    Provide("IngameDirectionCondition", "Homerun_L,2,0,,0,1,0,0,Default,,Default,0,0,0,0,0,0,0,Later,30\n");
    EXPECT_THROW(IngameDirectionConditionTBL::Inst().Initialize(), TableLoadError);
    AssetLoader::Destroy();
    EXPECT_FALSE(IngameDirectionConditionTBL::Inst().Initialize());
}

}  // namespace

}  // namespace IngameDirectionConditionTBLTestLocal
