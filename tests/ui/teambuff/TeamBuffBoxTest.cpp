/*
 * Tests the team buff screen as a whole: the tree of card kinds, the panel with a chain's levels,
 * the strip of clubs and the boxes for developing and speeding up. Owned buffs are put into the
 * shared manager, and the screen builds its own list of levels from it on opening, on a refresh or
 * on a server answer. Clicks lead from a group to the panel, from there to a box, and end in a
 * request kept as text. The tests then update the manager and deliver the matching answer, so the
 * order of these two steps matters throughout.
 */
#include "tests/ui/teambuff/TeamBuffUIFixture.h"

#include "club/items/ItemManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"
#include "tables/Utility.h"
#include "ui/accel/AccelProgressBoxUI.h"
#include "ui/anim/UIZoomInOut.h"
#include "ui/message/MessageUI.h"
#include "ui/teambuff/TeamBuffBoxUI.h"
#include "ui/teambuff/TeamBuffCardKindUI.h"
#include "ui/teambuff/TeamBuffDeckSelectUI.h"
#include "ui/teambuff/TeamBuffDevelopBoxUI.h"
#include "ui/teambuff/TeamBuffGroupUI.h"
#include "ui/teambuff/TeamBuffItemUI.h"
#include "ui/teambuff/TeamBuffProgressBoxUI.h"
#include "ui/teambuff/TeamBuffSelectGroupUI.h"
#include "ui/teambuff/TeamBuffTreeUI.h"
#include "ui/toolkit/UILabel.h"

namespace TeamBuffBoxTestLocal {

namespace {

using TeamBuff::BuffState;
using TeamBuff::GroupState;

constexpr int ClubA = 1;
constexpr int ClubB = 2;
// The last two digits number the level within its chain, so 111103 is the third level of this one.
constexpr int Pitcher1 = 111101;  // club A, Normal pitchers, 5 levels: gold 1,000 or cash 10 at once
constexpr int Batter1 = 111201;   // club A, Normal batters, 3 levels
constexpr int Star1 = 112101;     // club A, Star pitchers

class TeamBuffBoxTest : public UITest::TeamBuffUIFixture {
protected:
    // Two of the three clubs are bought, which leaves club 3 as the locked one. The records are
    // built after the decks have been added, because they reflect which decks are owned.
    void SetUp() override {
        TeamBuffUIFixture::SetUp();
        TeamBuffManager::Inst().AddDeck(ClubA);
        TeamBuffManager::Inst().AddDeck(ClubB);
        TeamBuffManager::Inst().SetDeckInfoList();
    }
    // No frame is run here, so tests that press something right after opening run one themselves
    // or go through PressGroup.
    TeamBuffBoxUI* OpenBox(int club = ClubA) {
        TeamBuffBoxUI* box = TeamBuffBoxUI::Open(club, FakeLinks());
        EXPECT_NE(box, nullptr);
        return box;
    }
    static std::vector<int> Kinds(const TeamBuffBoxUI& box) {
        std::vector<int> out;
        for (const auto& row : box.uiTree->lstCardKind) out.push_back(row->cardKind);
        return out;
    }
    // The card kind is needed as well as the group id, since ids repeat between kinds: group 1
    // exists in kind 1 and in kind 2. Unfilled slots are skipped, and null means that the group is
    // not in the tree.
    static TeamBuffGroupUI* Group(const TeamBuffBoxUI& box, int cardKind, int groupID) {
        for (const auto& row : box.uiTree->lstCardKind) {
            if (row->cardKind != cardKind) continue;
            for (const auto& group : row->uiGroups)
                if (group && group->isFilled() && group->groupID() == groupID) return group.get();
        }
        return nullptr;
    }
    // Reads the box's own list, not the manager, so it shows whether the box has taken over a
    // change.
    static TeamBuff::TeamBuffInfo* Level(const TeamBuffBoxUI& box, int buffTID) { return box.infoList->GetInfo(buffTID); }
    // Ids of the visible levels only; items that were built but are hidden drop out, which keeps
    // the result apart from the length of lstItem.
    static std::vector<int> ShownItems(const TeamBuffSelectGroupUI& panel) {
        std::vector<int> out;
        for (const auto& item : panel.lstItem)
            if (item && item->isActive()) out.push_back(item->buffTID());
        return out;
    }
    // Runs a frame before pressing. The pointer is tested again in the return because EXPECT_NE
    // goes on after a failure.
    bool PressGroup(const TeamBuffBoxUI& box, int cardKind, int groupID) {
        TeamBuffGroupUI* group = Group(box, cardKind, groupID);
        EXPECT_NE(group, nullptr);
        Engine::Application::RunFrame();
        return group && Engine::UIAutomation::Press(group->gameObject());
    }
    // Gives an empty text when no message box exists or is showing, so a caller can compare
    // without checking first.
    static std::string MessageText() {
        return MessageUI::main && MessageUI::main->isActive() && MessageUI::main->label_Message ? MessageUI::main->label_Message->text()
                                                                                                : std::string();
    }
};

TEST_F(TeamBuffBoxTest, TheTreeListsTheCardKindsInOrderWithConnectorsAndLockedKindsInGrey) {
    TeamBuffBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Read(box->label_Title.get()), Manage::Utility::GetTeamName(ClubA, UnitEnum::Length::Full) + " 팀 버프");
    EXPECT_EQ(Kinds(*box), (std::vector<int>{1, 2, 3, 4}));
    const auto& rows = box->uiTree->lstCardKind;
    // The first kind depends on nothing, so its connector is hidden. The second shows the lock
    // with its condition: three complete Normal buffs.
    EXPECT_FALSE(Shown(rows[0]->uiConnect->goRoot.get()));
    EXPECT_TRUE(Shown(rows[1]->uiConnect->LockGroup.get()));
    EXPECT_FALSE(Shown(rows[1]->uiConnect->openGroup.get()));
    EXPECT_EQ(Read(rows[1]->uiConnect->label_LockDesc.get()),
              Manage::Utility::GetTeamName(ClubA, UnitEnum::Length::Full) + "의 노멀 팀 버프를 3개 완료하면 열립니다.");
    // The Normal row: its four chains, open and not yet started.
    std::vector<std::pair<int, bool>> groups;
    // Each pair holds a group id and whether it is visible. The year groups use the year itself as
    // their id, and the label shows it.
    for (const auto& group : rows[0]->uiGroups) groups.emplace_back(group->groupID(), Shown(group.get()));
    EXPECT_EQ(groups, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {2023, true}, {2019, true}}));
    EXPECT_EQ(Read(rows[0]->uiGroups[0]->label_Name.get()), "투수");
    EXPECT_EQ(Read(rows[0]->uiGroups[2]->label_Name.get()), "2023");
    // The first level of an open kind can be started at once, while the first level of a closed
    // kind stays at None until the kind opens.
    EXPECT_EQ(Level(*box, Pitcher1)->state(), BuffState::Possible);
    EXPECT_EQ(Level(*box, Star1)->state(), BuffState::None);
    TeamBuffGroupUI* star = Group(*box, 2, 1);
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->greyEffects[0]->enabled());
    EXPECT_FALSE(Group(*box, 1, 1)->greyEffects[0]->enabled());

    // A click on a closed kind's group does nothing.
    ASSERT_TRUE(PressGroup(*box, 2, 1));
    EXPECT_FALSE(box->uiTree->uiSelectGroup->isActive());
}

TEST_F(TeamBuffBoxTest, ThreeNormalLevelsOpenTheStarKind) {
    // One entry is enough: the third level of a chain counts the two below it as complete too,
    // which makes the three that the Star kind asks for.
    TeamBuffManager::Inst().AddBuff(111103, BuffState::Complete, 0);
    TeamBuffBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Level(*box, Star1)->state(), BuffState::Possible);
    EXPECT_TRUE(Shown(box->uiTree->lstCardKind[1]->uiConnect->openGroup.get()));
    TeamBuffGroupUI* pitchers = Group(*box, 1, 1);
    // One complete level makes a group active. The batters have none and stay at None, although
    // their kind is open.
    EXPECT_EQ(pitchers->state, GroupState::Active);
    EXPECT_FALSE(Shown(pitchers->inactiveGroup.get()));
    EXPECT_EQ(Group(*box, 1, 2)->state, GroupState::None);
}

TEST_F(TeamBuffBoxTest, ThePanelLaysOutTheChainByItsLengthAndReplacesTheLastOne) {
    // With the first batter level complete the second becomes possible and the third remains
    // closed, so the panel has one level in each state.
    TeamBuffManager::Inst().AddBuff(Batter1, BuffState::Complete, 0);
    TeamBuffBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    TeamBuffSelectGroupUI* panel = box->uiTree->uiSelectGroup.get();
    ASSERT_TRUE(PressGroup(*box, 1, 2));
    ASSERT_TRUE(panel->isActive());
    // The zoom is off while the panel is open and has to come back when it closes, as checked at
    // the end.
    EXPECT_FALSE(box->uiTree->uiZoom->enabled());
    ASSERT_EQ(panel->lstItem.size(), 3u);
    EXPECT_EQ(ShownItems(*panel), (std::vector<int>{111201, 111202}));  // the last level is still None
    EXPECT_TRUE(Shown(panel->lstItem[0]->activeGroup.get()));
    EXPECT_TRUE(Shown(panel->lstItem[1]->possibleGroup.get()));
    EXPECT_FALSE(Shown(panel->lstItem[1]->activeGroup.get()));
    // Held to find out whether the old layout is really removed when another chain replaces it.
    const Engine::Ref<Engine::GameObject> first = panel->lstObj.at(0);

    // The panel covers the tree: the next chain comes as the tree's group click.
    TeamBuffGroupUI* pitchers = Group(*box, 1, 1);
    box->uiTree->OnClickGroup(pitchers->transform()->position(), *pitchers->sInfo);
    EXPECT_EQ(panel->lstItem.size(), 5u);
    // The old layout is gone after this frame, and a reference to a destroyed object then tests as
    // false.
    Engine::Application::RunFrame();
    EXPECT_FALSE(first);

    struct Case { std::size_t levels; std::string name; };
    // A layout is named after the number of levels. Lengths of 1 and 6 have no layout and give an
    // empty name.
    const Case cases[] = {{1, ""}, {2, "TeamBuffItemGroup_02"}, {5, "TeamBuffItemGroup_05"}, {6, ""}};
    for (const Case& c : cases) EXPECT_EQ(TeamBuffSelectGroupUI::ItemGroupName(c.levels), c.name) << c.levels;

    // Closing the panel lets the zoom work again.
    ASSERT_TRUE(Engine::UIAutomation::Press(panel->uiGroup->gameObject()));
    EXPECT_FALSE(panel->isActive());
    EXPECT_TRUE(box->uiTree->uiZoom->enabled());
}

TEST_F(TeamBuffBoxTest, StartingADevelopmentChecksTheOneAtATimeRuleAndTheMoney) {
    TeamBuffBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    TeamBuff::TeamBuffInfo* level = Level(*box, Pitcher1);
    struct Case { const char* name; int gold; int cash; bool otherRunning; bool atOnce; std::string toast; std::vector<std::string> sent; };
    // Starting costs 1,000 gold or 10 cash at once, and each price is tried with the exact amount
    // and with one less. The last number in a request is 1 for at once and 0 otherwise. In the
    // last case the money would suffice, but a development in club B blocks one in club A. That
    // case has to stay last, because nothing removes the running buff it adds.
    const Case cases[] = {
        {"no gold", 999, 0, false, false, "재화가 부족합니다.", {}},
        {"gold", 1000, 0, false, false, "", {"new 111101 0"}},
        {"cash at once", 0, 10, false, true, "", {"new 111101 1"}},
        {"no cash at once", 1000, 9, false, true, "재화가 부족합니다.", {}},
        {"club B develops", 1000, 10, true, false, "이미 개발 중인 팀 버프가 있습니다.", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A toast stays for its time: the last one's text is wiped instead.
        if (ToastUI::main) ToastUI::main->SetActive(false);
        UserInfo::SetMoneyWithoutSave(MoneyType::Gold, c.gold);
        UserInfo::SetMoneyWithoutSave(MoneyType::Cash, c.cash);
        if (c.otherRunning) TeamBuffManager::Inst().AddBuff(121101, BuffState::Progress, 600);
        TeamBuffDevelopBoxUI* develop = TeamBuffDevelopBoxUI::Open(ChainOf(*box->infoList, Pitcher1), level);
        // The develop box by itself only hands its level to callbacks. Going through the screen
        // brings in the checks for money and for a development already running.
        box->OnOpenDevelopBoxUI(develop->lstInfo, level);
        Engine::Application::RunFrame();
        ASSERT_TRUE(Press(develop, c.atOnce ? "Frame/ButtonGroup/btn_Complete" : "Frame/ButtonGroup/btn_Develop"));
        // Collecting the requests also empties the list, so each case starts without those of the
        // one before.
        EXPECT_EQ(TakeSent(), c.sent);
        EXPECT_EQ(ToastText(), c.toast);
    }
}

TEST_F(TeamBuffBoxTest, ALevelBoughtAtOnceIsTakenAtOnce) {
    TeamBuffBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    TeamBuffDevelopBoxUI::Open(ChainOf(*box->infoList, Pitcher1), Level(*box, Pitcher1));
    // The server bought the level with no time left.
    TeamBuffManager::Inst().AddBuff(Pitcher1, BuffState::Progress, 0);
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_TEAM_BUFF_NEW, Owned(Pitcher1)), 1);
    EXPECT_FALSE(MainUI::GetUI<TeamBuffDevelopBoxUI>(UI::TeamBuffDevelopBoxUI)->isActive());
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"update 111101"});
    // The level becomes complete only with the second answer. That also opens the next level of
    // the chain, which the last check here reads.
    TeamBuffManager::Inst().SetComplete(Pitcher1);
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_TEAM_BUFF_UPDATE), 1);
    EXPECT_EQ(MessageText(), "팀 버프 개발을 완료했습니다.");
    EXPECT_EQ(Level(*box, Pitcher1)->state(), BuffState::Complete);
    EXPECT_EQ(Level(*box, 111102)->state(), BuffState::Possible);

    // A development that runs: the message of its start and the running mark.
    TeamBuffManager::Inst().AddBuff(111102, BuffState::Progress, 600);
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_TEAM_BUFF_NEW, Owned(111102)), 1);
    // With 600 seconds left there is nothing to take yet, so in contrast to the purchase above no
    // further request follows.
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(MessageText(), "팀 버프 개발을 시작했습니다.");
    EXPECT_EQ(Group(*box, 1, 1)->state, GroupState::Progress);
    EXPECT_TRUE(Shown(Group(*box, 1, 1)->progressGroup.get()));
}

TEST_F(TeamBuffBoxTest, ARunningDevelopmentFinishesOnScreenAndAGroupClickTakesIt) {
    TeamBuffManager::Inst().AddBuff(Pitcher1, BuffState::Progress, 3);
    TeamBuffBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    TeamBuffGroupUI* group = Group(*box, 1, 1);
    EXPECT_TRUE(group->isUpdate);
    EXPECT_TRUE(Shown(group->progressGroup.get()));
    Engine::Application::RunFor(4.0);
    // Looked up again after the time has run, because the group found earlier may no longer be the
    // one on display.
    group = Group(*box, 1, 1);
    EXPECT_FALSE(Shown(group->progressGroup.get()));
    EXPECT_TRUE(Shown(group->completeGroup.get()));
    // Running out only changes the display from progress to complete; the request waits for the
    // user's click.
    EXPECT_TRUE(TakeSent().empty());
    ASSERT_TRUE(PressGroup(*box, 1, 1));
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"update 111101"});
    // A click on a finished group takes the level instead of opening the panel.
    EXPECT_FALSE(box->uiTree->uiSelectGroup->isActive());
}

TEST_F(TeamBuffBoxTest, TheProgressBoxFinishesAtOnceOrRoutesToTheSpeedUpBox) {
    TeamBuffManager::Inst().AddBuff(Pitcher1, BuffState::Progress, 1800);
    // Two speed-up items are in stock, fewer than the three used further down, so the missing one
    // has to be paid for.
    ItemManager::Inst().SetCount(301, 2);
    TeamBuffBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(PressGroup(*box, 1, 1));
    TeamBuffSelectGroupUI* panel = box->uiTree->uiSelectGroup.get();
    ASSERT_TRUE(Engine::UIAutomation::Press(panel->lstItem[0]->gameObject()));
    auto* progress = MainUI::GetUI<TeamBuffProgressBoxUI>(UI::TeamBuffProgressBoxUI);
    ASSERT_TRUE(progress && progress->isActive());
    ASSERT_TRUE(Press(progress, "Frame/btn_Complete"));
    // The two numbers after the level are the item count and the item id, both 0 when no item is
    // used.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"fast 111101 0 0"});
    // Finished at once: the answer hides the progress box and takes the level.
    TeamBuffManager::Inst().AddBuff(Pitcher1, BuffState::Progress, 0);
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_TEAM_BUFF_FAST_PRODUCT, Owned(Pitcher1)), 1);
    EXPECT_FALSE(progress->isActive());
    // The level was paid for in the progress box, so the screen takes it at once, as it does after
    // a purchase in the develop box.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"update 111101"});

    TeamBuffManager::Inst().AddBuff(Pitcher1, BuffState::Progress, 1900);
    // The manager was changed without an answer, so the box must refresh before the level is
    // looked up; otherwise it would still have the finished time.
    box->Refresh();
    box->OnOpenProgressBoxUI(Level(*box, Pitcher1));
    Engine::Application::RunFrame();
    ASSERT_TRUE(Press(progress, "Frame/btn_Accel"));
    EXPECT_FALSE(progress->isActive());
    auto* accel = MainUI::GetUI<AccelProgressBoxUI>(UI::AccelProgressBoxUI);
    ASSERT_TRUE(accel && accel->isActive());
    // The slider reaches 4 although only two items are owned, so it can be set beyond the stock.
    EXPECT_FLOAT_EQ(accel->slider->maxValue(), 4.0f);
    accel->slider->SetValue(3.0f);  // one item short: priced in cash
    ASSERT_GT(accel->result, 0);
    accel->OnClickAccel();
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(ToastText(), "캐시가 부족합니다.");
    // Exactly the cash asked for is enough. The first attempt, without it, sent nothing and only
    // showed a toast.
    UserInfo::SetMoneyWithoutSave(MoneyType::Cash, accel->result);
    accel->OnClickAccel();
    // The count is the full 3, including the item that was not in stock and is paid for in cash.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"fast 111101 3 301"});
    TeamBuffManager::Inst().AddBuff(Pitcher1, BuffState::Progress, 0);
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_TEAM_BUFF_FAST_PRODUCT, Owned(Pitcher1)), 1);
    EXPECT_FALSE(accel->isActive());
    EXPECT_EQ(MessageText(), "가속을 사용했습니다.");
    // Finishing by speed-up does not take the level by itself, unlike finishing in the progress
    // box. The group shows it as complete and waits for a click.
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(Shown(Group(*box, 1, 1)->completeGroup.get()));
}

TEST_F(TeamBuffBoxTest, TheStripSwitchesBetweenBoughtClubsOnly) {
    // Gives club B its running mark on the strip while the screen is open on club A.
    TeamBuffManager::Inst().AddBuff(121101, BuffState::Progress, 600);
    TeamBuffBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    TeamBuffDeckSelectUI* strip = box->uiDeckSelect.get();
    ASSERT_EQ(strip->lstItem.size(), 3u);
    std::vector<std::vector<bool>> marks;
    // Each entry lists chosen, locked and running in this order, one entry per club.
    for (const auto& item : strip->lstItem)
        marks.push_back({Shown(item->selectGroup.get()), Shown(item->lockGroup.get()), Shown(item->progressGroup.get())});
    EXPECT_EQ(marks, (std::vector<std::vector<bool>>{{true, false, false}, {false, false, true}, {false, true, false}}));

    Engine::Application::RunFrame();
    // GetItem takes a club id, not a position. Club 3 is not bought, so the press is accepted but
    // the screen stays on club A.
    ASSERT_TRUE(Engine::UIAutomation::Press(strip->GetItem(3)->gameObject()));
    EXPECT_EQ(box->teamID, ClubA);
    ASSERT_TRUE(Engine::UIAutomation::Press(strip->GetItem(ClubB)->gameObject()));
    EXPECT_EQ(box->teamID, ClubB);
    // Screen, tree, title and strip each hold or show the club, so all of them are checked after
    // the switch.
    EXPECT_EQ(box->uiTree->teamID(), ClubB);
    EXPECT_EQ(Read(box->label_Title.get()), Manage::Utility::GetTeamName(ClubB, UnitEnum::Length::Full) + " 팀 버프");
    EXPECT_TRUE(Shown(strip->GetItem(ClubB)->selectGroup.get()));
    EXPECT_FALSE(Shown(strip->GetItem(ClubA)->selectGroup.get()));
}

}  // namespace

namespace {

TEST_F(TeamBuffBoxTest, OpenedWithoutDeckRecordsTheStripBuildsThem) {
    // Undoes only the records that SetUp built. The bought decks stay in the manager, so the strip
    // has what it needs to build them again.
    TeamBuffManager::Inst().lstDeckInfo.clear();
    TeamBuffBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->uiDeckSelect->lstItem.size(), 3u);
    EXPECT_TRUE(Shown(box->uiDeckSelect->GetItem(ClubA)->selectGroup.get()));
}

}  // namespace

namespace {

TEST_F(TeamBuffBoxTest, AnOpenTypeCountsTheCompleteLevelsOfTheKindsItNames) {
    TeamBuffManager::Inst().AddBuff(111102, BuffState::Complete, 0);  // two Normal levels
    TeamBuffManager::Inst().AddBuff(112101, BuffState::Complete, 0);  // one Star level
    TeamBuffManager::Inst().AddBuff(121101, BuffState::Complete, 0);  // another club's
    struct Case { int openType; int count; };
    // Type 1 gives the 2 Normal levels, types 2 and 3 give 2 + 1 = 3 with the Star level added,
    // and types 4 and 5 give the Star level alone. Types 6 and 7 find nothing complete, and 0
    // counts nothing. The buff of club B must not appear in any of the sums.
    const Case cases[] = {{0, 0}, {1, 2}, {2, 3}, {3, 3}, {4, 1}, {5, 1}, {6, 0}, {7, 0}};
    for (const Case& c : cases) EXPECT_EQ(TeamBuffBoxUI::CountOpenType(ClubA, c.openType), c.count) << c.openType;
}

}  // namespace

}  // namespace TeamBuffBoxTestLocal
