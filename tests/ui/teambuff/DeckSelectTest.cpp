/*
 * Checks the box in which a user picks, buys or opens the team deck of a club. Level, money and
 * bought decks are set in the shared managers, the box is opened, and the row of a club is then
 * read or pressed. Rows take their state from deck records that the manager holds and that opening
 * the box builds. For a purchase the tests add the deck to the manager and then deliver the
 * server's answer, which makes the open box redraw its rows.
 */
#include "tests/ui/teambuff/TeamBuffUIFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"
#include "tables/Utility.h"
#include "ui/teambuff/TeamBuffBoxUI.h"
#include "ui/teambuff/TeamDeckSelectBoxUI.h"
#include "ui/teambuff/TeamDeckSelectItemUI.h"
#include "ui/toolkit/ColorRegister.h"

namespace DeckSelectTestLocal {

namespace {

using TeamBuff::BuffState;

constexpr int FreeClub = 1;   // open from level 1, costs nothing
constexpr int LevelClub = 2;  // open from level 10 for 5,000 gold
constexpr int CountClub = 3;  // open once two decks are bought, 100 cash

class DeckSelectTest : public UITest::TeamBuffUIFixture {
protected:
    // Runs no frame after opening: reading a row works at once, but a test that wants to press
    // something runs a frame first.
    TeamDeckSelectBoxUI* OpenBox() {
        TeamDeckSelectBoxUI* box = TeamDeckSelectBoxUI::Open(FakeLinks());
        EXPECT_NE(box, nullptr);
        return box;
    }
    // Finds a row by club id and returns null when there is none. Tests look a row up again after
    // a server answer instead of keeping the old pointer.
    static TeamDeckSelectItemUI* Row(TeamDeckSelectBoxUI& box, int club) {
        for (const auto& item : box.lstItem)
            if (item && item->teamGroupTID() == club) return item.get();
        return nullptr;
    }
    // True only if the row has grey effects and all of them are on. An empty list counts as not
    // grey, so a row without effects cannot pass as locked. A false result still allows some of
    // the effects to be on.
    static bool Grey(const TeamDeckSelectItemUI& row) {
        bool all = !row.greyEffects.empty();
        for (const auto& effect : row.greyEffects) all = all && effect && effect->enabled();
        return all;
    }
};

TEST_F(DeckSelectTest, ALevelDeckIsLockedBelowItsLevelAndForSaleFromIt) {
    struct Case { int level; int gold; bool locked; bool buyable; int costColor; };
    // The price is 5,000 gold. At level 9 the row is locked and colour 96 is used however much
    // gold there is; at level 10 with 4,999 gold, one short, the button stays usable and only the
    // colour changes.
    const Case cases[] = {
        {9, 100000, true, false, 96},
        {10, 100000, false, true, 98},
        {10, 4999, false, true, 6},  // for sale, but the price shows the shortfall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", gold " << c.gold);
        SetLevel(c.level);
        UserInfo::SetMoneyWithoutSave(MoneyType::Gold, c.gold);
        // Level and gold are set before the box is opened again, so that each case is drawn from
        // its own values.
        TeamDeckSelectBoxUI* box = OpenBox();
        ASSERT_NE(box, nullptr);
        TeamDeckSelectItemUI* row = Row(*box, LevelClub);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Shown(row->lockGroup.get()), c.locked);
        EXPECT_EQ(Grey(*row), c.locked);
        EXPECT_TRUE(Shown(row->costGroup.get()));
        EXPECT_FALSE(Shown(row->achieveGroup.get()));
        EXPECT_EQ(row->button_Cost->interactable(), c.buyable);
        EXPECT_EQ(row->label_Cost->color(), ColorRegister::GetColor(c.costColor));
        EXPECT_EQ(Read(row->label_Cost.get()), "5,000");
        // The lock text is filled in even when the lock group is hidden, so it is compared in
        // every case.
        EXPECT_EQ(Read(row->label_LockDesc.get()), "레벨 10에 열립니다.");
        EXPECT_EQ(Read(row->label_TeamName.get()), Manage::Utility::GetTeamName(LevelClub, UnitEnum::Length::Full));
    }
}

TEST_F(DeckSelectTest, ABoughtDeckShowsTheShareOfItsBuffsComplete) {
    // The deck must be in the manager before the box opens, since the records are built then.
    TeamBuffManager::Inst().AddDeck(FreeClub);
    const TeamBuffListData* rows = TeamBuffTBL::GetDataListByTeamID(FreeClub);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->count(), 40u);
    // Ten levels complete: the last of the chain reports the ones below it complete too.
    TeamBuffManager::Inst().AddBuff(111105, BuffState::Complete, 0);  // five pitcher levels
    TeamBuffManager::Inst().AddBuff(111203, BuffState::Complete, 0);  // three batter levels
    TeamBuffManager::Inst().AddBuff(111302, BuffState::Complete, 0);  // two year levels
    TeamDeckSelectBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    TeamDeckSelectItemUI* row = Row(*box, FreeClub);
    ASSERT_NE(row, nullptr);
    // The three chains give 5 + 3 + 2 = 10 complete levels, and the club has 40 rows, so the
    // slider stands at 10 of 40 and the label reads 25%.
    EXPECT_EQ(row->deckInfo->completeCount, 10);
    EXPECT_TRUE(Shown(row->achieveGroup.get()));
    EXPECT_FALSE(Shown(row->costGroup.get()));
    EXPECT_FALSE(Shown(row->lockGroup.get()));
    EXPECT_FLOAT_EQ(row->uiSlider_Achieve->maxValue(), 40.0f);
    EXPECT_FLOAT_EQ(row->uiSlider_Achieve->value(), 10.0f);
    EXPECT_EQ(Read(row->label_AchievePer.get()), "25%");
}

TEST_F(DeckSelectTest, ABoughtDeckWithoutBuffRowsShowsNoShare) {
    TeamDeckInfo record(TeamDeckTBL::GetData(LevelClub));
    // Possible is the state of a deck that has been bought; one that can still be bought is Open.
    record.SetState(TeamBuff::DeckState::Possible);
    // Three complete levels make sure that the 0% below comes from the missing rows and not from
    // an empty count.
    record.SetCompleteCount(3);
    TeamDeckSelectBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    TeamDeckSelectItemUI* row = Row(*box, LevelClub);
    ASSERT_NE(row, nullptr);
    // A club whose rows are gone from the design table.
    TeamBuffTBL::Inst().Destroy();
    // Applying the record now finds no rows to divide by: 3 of 0 must give 0%, not a failed
    // division.
    row->Apply(record);
    EXPECT_FLOAT_EQ(row->uiSlider_Achieve->maxValue(), 0.0f);
    EXPECT_EQ(Read(row->label_AchievePer.get()), "0%");
}

TEST_F(DeckSelectTest, BuyingChecksTheMoneyAndTheAnswerRedrawsTheRows) {
    SetLevel(10);
    TeamDeckSelectBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    Engine::Application::RunFrame();
    // No gold has been set up yet, so the click is refused on the client: a toast appears and no
    // request is sent. The button itself is usable, because level 10 has opened the deck.
    ASSERT_TRUE(Press(Row(*box, LevelClub), "CostGroup/button_Cost"));
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(ToastText(), "재화가 부족합니다.");

    // Exactly the price, which shows that the money check accepts an equal amount.
    UserInfo::SetMoneyWithoutSave(MoneyType::Gold, 5000);
    ASSERT_TRUE(Press(Row(*box, LevelClub), "CostGroup/button_Cost"));
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"deck 2"});

    // The server bought the deck: the row shows its share and the count deck may open.
    TeamBuffManager::Inst().AddDeck(FreeClub);
    TeamBuffManager::Inst().AddDeck(LevelClub);
    // The result is the number of boxes that took the answer: 1 while this box is registered, 0
    // once it has been cleared.
    ASSERT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_TEAM_DECK_OPEN), 1);
    EXPECT_TRUE(Shown(Row(*box, LevelClub)->achieveGroup.get()));
    EXPECT_FALSE(Shown(Row(*box, LevelClub)->costGroup.get()));
    EXPECT_EQ(Row(*box, CountClub)->deckInfo->state, TeamBuff::DeckState::Open);
    EXPECT_TRUE(Row(*box, CountClub)->button_Cost->interactable());
}

TEST_F(DeckSelectTest, LockSelectAndTheRowItself) {
    TeamDeckSelectBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    Engine::Application::RunFrame();
    ASSERT_TRUE(Press(Row(*box, LevelClub), "LockGroup/button_Lock"));
    EXPECT_EQ(ToastText(), "레벨 10에 열립니다.");

    // Selecting is separate from buying: the count deck can be marked although no deck has been
    // bought yet. The marks follow the row order, clubs 1, 2 and 3, and just one may be set.
    ASSERT_TRUE(Press(Row(*box, CountClub), "button_Select"));
    std::vector<bool> marks;
    for (const auto& item : box->lstItem) marks.push_back(Shown(item->selectGroup.get()));
    EXPECT_EQ(marks, (std::vector<bool>{false, false, true}));

    TeamBuffManager::Inst().AddDeck(FreeClub);
    // No server answer is played here, so the box has to be told to redraw before the row counts
    // as bought and a click on it opens the tree.
    box->Apply();
    Engine::Application::RunFrame();
    ASSERT_TRUE(Press(Row(*box, FreeClub), "TeamBG"));
    EXPECT_FALSE(box->isActive());
    auto* tree = MainUI::GetUI<TeamBuffBoxUI>(UI::TeamBuffBoxUI);
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->isActive());
    EXPECT_EQ(tree->teamID, FreeClub);
}

TEST_F(DeckSelectTest, ClearingTheBoxEmptiesTheRecordsAndTheNextOpeningRebuildsThem) {
    TeamDeckSelectBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TeamBuffManager::Inst().lstDeckInfo.size(), 3u);
    // Clearing reaches beyond the box: it empties the records in the shared manager and drops the
    // registration for the deck answer. Opening again has to restore both, or the box would have
    // no rows and miss its answers.
    box->Clear();
    EXPECT_TRUE(TeamBuffManager::Inst().lstDeckInfo.empty());
    EXPECT_FALSE(server->Has(UI::TeamDeckSelectBoxUI, Net::PROTOCOL_TYPE::A_TEAM_DECK_OPEN));
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_TEAM_DECK_OPEN), 0);
    box = OpenBox();
    EXPECT_EQ(box->lstItem.size(), 3u);
    EXPECT_TRUE(server->Has(UI::TeamDeckSelectBoxUI, Net::PROTOCOL_TYPE::A_TEAM_DECK_OPEN));
}

}  // namespace

}  // namespace DeckSelectTestLocal
