/*
 * Loads the sample files into their tables and then follows the ids from one table to another. All
 * loads come first because the later checks cross tables: groups to colours and teams, teams to
 * resources and uniforms, lineup slots to players. One log capture spans the whole test, so a
 * lookup that logs an error fails the final count even where its result is not checked.
 */
#include "tests/tables/content/ContentTableFixture.h"

#include "tables/card/PlayerTBL.h"
#include "tables/progression/UniformListTBL.h"

#include <string>
#include <vector>

namespace ContentSampleTestLocal {

namespace {

using ContentSampleTest = ContentTableFixture;

// Every committed sample file loads, and the pieces that point at each other fit.
TEST_F(ContentSampleTest, TheSampleFilesLoadAndAgree) {
    struct File {
        ITable* table;
        std::string_view name;
    };
    // The file name is given separately because it can differ from the class name:
    // TeamCreateLineupTBL reads "TeamCreateLineUp", with a capital U.
    const File files[] = {
        {&ContentsColorTBL::Inst(), "ContentsColor"},     {&ContentsGradientTBL::Inst(), "ContentsGradient"},
        {&ContentsOutLineTBL::Inst(), "ContentsOutLine"}, {&ContentsShadowTBL::Inst(), "ContentsShadow"},
        {&InGameColorTBL::Inst(), "InGameColor"},         {&CommonMoneyTypeTBL::Inst(), "CommonMoneyType"},
        {&CommonSlangTBL::Inst(), "CommonSlang"},         {&GameCommonTBL::Inst(), "GameCommon"},
        {&ItemTBL::Inst(), "Item"},                       {&MailBoxTBL::Inst(), "MailBox"},
        {&TeamGroupTBL::Inst(), "TeamGroup"},             {&TeamResourceTBL::Inst(), "TeamResource"},
        {&TeamColorTBL::Inst(), "TeamColor"},             {&TeamDivisionTBL::Inst(), "TeamDivision"},
        {&TeamListTBL::Inst(), "TeamList"},               {&TeamCreateListTBL::Inst(), "TeamCreateList"},
        {&TeamCreateLineupTBL::Inst(), "TeamCreateLineUp"}, {&PatchListTBL::Inst(), "PatchList"},
        {&PlayerTBL::Inst(), "Player"},                   {&UniformListTBL::Inst(), "UniformList"},
    };
    Engine::LogCapture log;
    for (const File& file : files) {
        SCOPED_TRACE(file.name);
        // A failed load does not stop the loop, so one run reports every file that fails.
        EXPECT_TRUE(Load(*file.table, file.name, SampleText(file.name)));
    }
    for (MoneyType type : {MoneyType::Gold, MoneyType::Cash, MoneyType::Charge}) {
        EXPECT_NE(CommonMoneyTypeTBL::GetData(type), nullptr) << EnumName(type);
    }
    // An id of 0 means that no item of that kind has been found.
    EXPECT_NE(ItemTBL::goldTID(), 0);
    EXPECT_NE(ItemTBL::cashTID(), 0);
    EXPECT_NE(ItemTBL::expTID(), 0);
    // Colours the grade tables and the mail list refer to.
    for (int id : {6, 99, 301, 306, 310, 314, 320, 324}) EXPECT_NE(ContentsColorTBL::GetData(id), nullptr) << id;
    for (const auto& [id, group] : TeamGroupTBL::GetData()) {
        SCOPED_TRACE(id);
        EXPECT_NE(TeamColorTBL::GetData(id), nullptr);
        // Integer division drops the two group digits, so 202301 / 100 is 2023. The row that
        // answers for a group is its newest season, which must be 2023 in the samples.
        EXPECT_EQ(TeamListTBL::GetDataByTeamGroupTID(id)->teamTID / 100, 2023);
    }
    for (const auto& [id, team] : TeamListTBL::GetDicData(false)) {
        // The last two digits of a team id repeat its group: 202302 % 100 is 2.
        EXPECT_EQ(team->teamTID % 100, team->teamGroupTID) << id;
        EXPECT_NE(TeamResourceTBL::GetData(id), nullptr) << id;
        EXPECT_NE(UniformListTBL::GetData(team->teamUniform), nullptr) << id;
    }
    // Each new club's lineup fills the 26 slots with its own players.
    for (int group : {1, 2}) {
        SCOPED_TRACE(group);
        ASSERT_NE(TeamCreateListTBL::GetData(group), nullptr);
        const TeamCreateLineupDataList* lineup = TeamCreateLineupTBL::GetData(group);
        ASSERT_NE(lineup, nullptr);
        ASSERT_EQ(lineup->Count(), 26);
        for (int i = 0; i < lineup->Count(); ++i) {
            const PlayerData* player = PlayerTBL::GetData((*lineup)[i]->playerTID);
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(player->teamGroupTID, group);
            // The list keeps file order, so a club's rows must be written in slot order from 0 to
            // 25.
            EXPECT_EQ((*lineup)[i]->lineupIndex, i);
        }
        EXPECT_EQ(lineup->GetPitcherDatas().size(), 12u);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    // DestroyContentTables does not cover the uniform table, so the test empties it itself.
    UniformListTBL::Inst().Destroy();
}

}  // namespace

}  // namespace ContentSampleTestLocal
