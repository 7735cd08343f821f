/*
 * Exercises three boxes around a single team buff level: the one that starts a development, the
 * one that follows a running development and the one that shows a finished level. Each test builds
 * a tree of levels, puts the levels into the states it needs and opens a box directly on them,
 * without the tree screen behind it. The boxes only display the level and hand it to callbacks
 * when a button is pressed, so the tests set those callbacks themselves and record the calls.
 * Prices depend on the user's money and on the time left, which the tests control.
 */
#include "tests/ui/teambuff/TeamBuffUIFixture.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/content/GameCommonTBL.h"
#include "ui/teambuff/TeamBuffCompleteBoxUI.h"
#include "ui/teambuff/TeamBuffDevelopBoxUI.h"
#include "ui/teambuff/TeamBuffProgressBoxUI.h"
#include "ui/toolkit/ColorRegister.h"

namespace DevelopmentBoxesTestLocal {

namespace {

using TeamBuff::BuffState;
using TeamBuff::TeamBuffInfo;

constexpr int FirstLevel = 111101;  // a five-level chain of club 1

class DevelopmentBoxesTest : public UITest::TeamBuffUIFixture {
protected:
    // The chain's first three levels: complete, possible, not yet open.
    std::vector<TeamBuffInfo*> ThreeLevels() {
        // The tree is stored in the fixture first, because the returned pointers lead into it and
        // the boxes go on using them.
        tree = Tree(1);
        std::vector<TeamBuffInfo*> chain = ChainOf(*tree, FirstLevel);
        EXPECT_GE(chain.size(), 3u);
        // This function returns a value, so it cannot use ASSERT. The empty result makes the
        // caller's size check stop the test.
        if (chain.size() < 3) return {};
        chain.resize(3);
        chain[0]->SetState(BuffState::Complete);
        chain[1]->SetState(BuffState::Possible);
        chain[2]->SetState(BuffState::None);
        return chain;
    }

    // Keeps the levels alive for the whole test. Assigning a new tree makes pointers taken from
    // the previous one unusable.
    std::unique_ptr<TeamBuff::TeamBuffInfoList> tree;
};

// The price of a begun minute is the common rule's, as the server charges it (10 in the sample).
TEST_F(DevelopmentBoxesTest, TheProgressPriceCountsEveryStartedMinute) {
    ASSERT_EQ(GameCommonTBL::GetData(GameCommonType::BasicAccelProgressValue), 10);
    struct Case { double remain; int price; };
    // Started minutes are rounded up and multiplied by 10: 630 seconds are 10.5 minutes, counted
    // as 11, so 110. A full 600 stays at 10 minutes, and 59.5 seconds still cost one. Zero and
    // negative times cost nothing.
    const Case cases[] = {{630, 110}, {600, 100}, {59, 10}, {59.5, 10}, {0, 0}, {-5, 0}};
    for (const Case& c : cases) EXPECT_EQ(TeamBuffProgressBoxUI::FinishPrice(c.remain), c.price) << c.remain;

    tree = Tree(1);
    TeamBuffInfo* level = tree->GetInfo(FirstLevel);
    ASSERT_NE(level, nullptr);
    level->SetState(BuffState::Progress);
    // Enough for 600 seconds exactly and not for 630, so 100 is printed plainly while 110 turns
    // red.
    UserInfo::SetMoneyWithoutSave(MoneyType::Cash, 100);
    // Within this test the name hides the Shown helper that the other tests call.
    struct Shown { double remain; std::string price; };
    const Shown shown[] = {{630, "<color=red>110</color>"}, {600, "100"}, {59, "10"}};
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.remain);
        level->SetProgress(In(s.remain));
        TeamBuffProgressBoxUI* box = TeamBuffProgressBoxUI::Open(level);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isUpdate);
        EXPECT_EQ(Read(box->label_Complete.get()), s.price);
        // No frame runs between opening and reading, so the label and the expected text come from
        // the same moment of the clock.
        EXPECT_EQ(Read(box->label_RemainTime.get()), Manage::Utility::ToExpireTimerString(level->progressInfo.timer));
        EXPECT_EQ(Read(box->label_Rating.get()), Manage::Utility::GetStringFormat(1010014, level->buffData()->TRating,
                                                                                 level->buffData()->PRating));
    }
}

TEST_F(DevelopmentBoxesTest, TheProgressBoxFollowsTheClockAndClosesItselfAtTheEnd) {
    tree = Tree(1);
    TeamBuffInfo* level = tree->GetInfo(FirstLevel);
    ASSERT_NE(level, nullptr);
    level->SetState(BuffState::Progress);
    // 61 seconds is just over one minute, so two are charged at first. Two seconds later 59 remain
    // and the price drops to 10.
    level->SetProgress(In(61));
    TeamBuffProgressBoxUI* box = TeamBuffProgressBoxUI::Open(level);
    ASSERT_NE(box, nullptr);
    int refreshes = 0;
    box->onRefresh = [&] { ++refreshes; };
    EXPECT_EQ(Read(box->label_Complete.get()), "<color=red>20</color>");
    Engine::Application::RunFor(2.0);
    EXPECT_EQ(Read(box->label_Complete.get()), "<color=red>10</color>");
    EXPECT_TRUE(box->isActive());
    // 62 seconds have now passed against the 61 that were set, so the box must have closed without
    // a click.
    Engine::Application::RunFor(60.0);
    EXPECT_FALSE(box->isActive());
    EXPECT_FALSE(box->isUpdate);
    EXPECT_EQ(refreshes, 1);
    // Further frames must not report the end again: the box has stopped updating, and the opener
    // is told once.
    Engine::Application::RunFrames(3);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(DevelopmentBoxesTest, TheProgressButtonsHandTheLevelToTheOpener) {
    tree = Tree(1);
    TeamBuffInfo* level = tree->GetInfo(FirstLevel);
    level->SetState(BuffState::Progress);
    level->SetProgress(In(600));
    TeamBuffProgressBoxUI* box = TeamBuffProgressBoxUI::Open(level);
    ASSERT_NE(box, nullptr);
    std::vector<std::string> calls;
    box->onClickComplete = [&](TeamBuffInfo* l) { calls.push_back("complete " + std::to_string(l->buffTID())); };
    box->onClickAccel = [&](TeamBuffInfo* l) { calls.push_back("accel " + std::to_string(l->buffTID())); };
    Engine::Application::RunFrame();
    // The two buttons differ: completing leaves the box open for the opener to close later, while
    // speeding up closes it at once because another box takes its place.
    ASSERT_TRUE(Press(box, "Frame/btn_Complete"));
    EXPECT_TRUE(box->isActive());
    ASSERT_TRUE(Press(box, "Frame/btn_Accel"));
    EXPECT_FALSE(box->isActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"complete 111101", "accel 111101"}));
}

TEST_F(DevelopmentBoxesTest, TheDevelopmentBoxShowsTheChainAndExplainsWhatCannotBeDeveloped) {
    std::vector<TeamBuffInfo*> chain = ThreeLevels();
    ASSERT_EQ(chain.size(), 3u);
    TeamBuffDevelopBoxUI* box = TeamBuffDevelopBoxUI::Open(chain, chain[1]);
    ASSERT_NE(box, nullptr);
    std::vector<bool> shown;
    std::vector<Engine::Color> colors;
    for (const auto& item : box->uiConditionItems) {
        shown.push_back(Shown(item->goItem.get()));
        // Colours are gathered from visible slots only, which gives three entries for the five
        // slots.
        if (Shown(item->goItem.get())) colors.push_back(item->label_Condition->color());
    }
    // The box has five fixed slots. A chain of three fills the first ones and the remaining two
    // are hidden.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    // Colour 99 marks the level that is possible and chosen; the complete one and the one not yet
    // open share 96.
    EXPECT_EQ(colors, (std::vector<Engine::Color>{ColorRegister::GetColor(96), ColorRegister::GetColor(99), ColorRegister::GetColor(96)}));
    EXPECT_EQ(Read(box->uiConditionItems[1]->label_Condition.get()),
              Manage::Utility::GetStringFormat(1010017, chain[1]->conditionValue()));

    struct Case { int index; bool buttons; bool unable; std::string unableText; bool marked; };
    // The first case presses the level that is already chosen, which must leave it chosen. The
    // other two have no buttons and give the reason instead: already developed, or the previous
    // level is missing.
    const Case cases[] = {
        {1, true, false, "", true},
        {0, false, true, "이미 개발한 팀 버프입니다.", true},
        {2, false, true, "이전 단계를 먼저 개발해야 합니다.", true},
    };
    Engine::Application::RunFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ASSERT_TRUE(Engine::UIAutomation::Press(box->uiConditionItems[static_cast<std::size_t>(c.index)]->gameObject()));
        EXPECT_EQ(box->selectInfo, chain[static_cast<std::size_t>(c.index)]);
        EXPECT_EQ(Shown(box->buttonGroup.get()), c.buttons);
        EXPECT_EQ(Shown(box->label_Unable.get()), c.unable);
        // The text is compared only while its label is visible, because its content does not
        // matter otherwise.
        if (c.unable) {
            EXPECT_EQ(Read(box->label_Unable.get()), c.unableText);
        }
        std::vector<bool> marks;
        for (const auto& item : box->uiConditionItems) marks.push_back(Shown(item->selectGroup.get()));
        // One expected mark across all five slots also proves that the previous choice lost its
        // mark.
        std::vector<bool> expected(5, false);
        expected[static_cast<std::size_t>(c.index)] = true;
        EXPECT_EQ(marks, expected);
    }
}

TEST_F(DevelopmentBoxesTest, TheDevelopmentPricesTellWhetherTheUserCanPayAndTheReductionApplies) {
    std::vector<TeamBuffInfo*> chain = ThreeLevels();
    ASSERT_EQ(chain.size(), 3u);
    const TeamBuffData* row = chain[1]->buffData();
    // The reduction of 25 percent lowers the price of completing at once and the development time,
    // but not the gold price of a normal development.
    TeamBuffManager::Inst().AddTimeReducePer(25.0f);
    const int reduced = TeamBuff::ReduceCeil(row->completeCostValue, 25.0f);
    // Guards the test itself: if rounding up swallowed the reduction, the comparison below would
    // also pass with the reduction ignored.
    ASSERT_LT(reduced, row->completeCostValue);
    UserInfo::SetMoneyWithoutSave(MoneyType::Gold, 1000000);
    UserInfo::SetMoneyWithoutSave(MoneyType::Cash, 1000000);
    TeamBuffDevelopBoxUI* box = TeamBuffDevelopBoxUI::Open(chain, chain[1]);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Read(box->label_Develop.get()), Manage::Utility::GetNumberString(row->upgradeCostValue));
    EXPECT_EQ(Read(box->label_Complete.get()), Manage::Utility::GetNumberString(reduced));
    EXPECT_EQ(Read(box->label_RemainTime.get()), Manage::Utility::ToTimeString(TeamBuff::ReduceCeil(row->upgradeRemainTime, 25.0f)));

    UserInfo::SetMoneyWithoutSave(MoneyType::Gold, 0);
    UserInfo::SetMoneyWithoutSave(MoneyType::Cash, 0);
    // Choosing the same level again redraws the prices, so the box does not have to be reopened
    // after the money changed.
    box->SetSelct(chain[1]);
    EXPECT_EQ(Read(box->label_Develop.get()), "<color=red>" + Manage::Utility::GetNumberString(row->upgradeCostValue) + "</color>");
    EXPECT_EQ(Read(box->label_Complete.get()), "<color=red>" + Manage::Utility::GetNumberString(reduced) + "</color>");

    std::vector<int> develop, complete;
    box->onClickDevelop = [&](TeamBuffInfo* l) { develop.push_back(l->buffTID()); };
    box->onClickComplete = [&](TeamBuffInfo* l) { complete.push_back(l->buffTID()); };
    Engine::Application::RunFrame();
    // Both buttons still pass the level on with no money left. The red price is only a display
    // here, and refusing the purchase is up to the opener.
    ASSERT_TRUE(Press(box, "Frame/ButtonGroup/btn_Develop"));
    ASSERT_TRUE(Press(box, "Frame/ButtonGroup/btn_Complete"));
    EXPECT_EQ(develop, std::vector<int>{chain[1]->buffTID()});
    EXPECT_EQ(complete, std::vector<int>{chain[1]->buffTID()});
    EXPECT_TRUE(box->isActive());
}

TEST_F(DevelopmentBoxesTest, TheCompletionBoxShowsTheLevelsDescription) {
    tree = Tree(1);
    TeamBuffInfo* level = tree->GetInfo(FirstLevel);
    level->SetState(BuffState::Complete);
    TeamBuffCompleteBoxUI* box = TeamBuffCompleteBoxUI::Open(level);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Read(box->label_Desc.get()), Manage::Utility::GetString(level->buffData()->descTID));
    // The comparison above would also hold if both texts were empty, so the description is checked
    // for content too.
    EXPECT_FALSE(Read(box->label_Desc.get()).empty());
}

}  // namespace

}  // namespace DevelopmentBoxesTestLocal
