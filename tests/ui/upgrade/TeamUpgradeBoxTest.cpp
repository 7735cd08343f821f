/*
 * Drives the team upgrade tree, with its develop, speed-up and preview boxes, by pressing buttons
 * and running frames. Requests go to recording callbacks that turn them into short strings, so a
 * test compares what was sent. Server answers are played by hand in a fixed order: the node's new
 * data is stored in the shared manager first, and then the answer is delivered, upon which the
 * boxes redraw from that data. The manager is a singleton, so it is filled before each test and
 * emptied after it.
 */
#include "tests/ui/teambuff/TeamBuffUIFixture.h"

#include "club/teambuff/TeamUpgradeManager.h"
#include "club/teambuff/TeamUpgradeRuneBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"
#include "tables/content/GameCommonTBL.h"
#include "ui/accel/AccelProgressBoxUI.h"
#include "ui/anim/UIZoomInOut.h"
#include "ui/framework/MainUI.h"
#include "ui/toolkit/ColorRegister.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/upgrade/TeamUpgradeBoxUI.h"
#include "ui/upgrade/TeamUpgradeDevelopBoxUI.h"
#include "ui/upgrade/TeamUpgradeDevelopGroupUI.h"
#include "ui/upgrade/TeamUpgradeGroupUI.h"
#include "ui/upgrade/TeamUpgradeItemUI.h"
#include "ui/upgrade/TeamUpgradeNodeUI.h"
#include "ui/upgrade/TeamUpgradePreviewBoxUI.h"

#include <map>
#include <memory>

namespace TeamUpgradeBoxTestLocal {

namespace {

using TeamUpgrade::State;

// Node 101 (2,000 gold, 30 min, or 20 cash at once) comes first; 102 follows it.
constexpr int First = 101;
// This node is locked as long as 101 has not been completed.
constexpr int Second = 102;
// This node can be developed without 101, so the tests use it as the rival for the one development
// slot.
constexpr int Other = 201;

class TeamUpgradeBoxTest : public UITest::TeamBuffUIFixture {
protected:
    // The base set-up has to run before the manager is initialised, and the tear-down goes the
    // other way round, so the manager never outlives what the base provides.
    void SetUp() override {
        TeamBuffUIFixture::SetUp();
        TeamUpgradeManager::Inst().Initialize();
    }
    void TearDown() override {
        TeamUpgradeManager::Inst().Destroy();
        TeamBuffUIFixture::TearDown();
    }
    // The callbacks write into this fixture's list and report success, as if the request had gone
    // out. They capture the fixture, so the links must not be called after the test has ended.
    TeamUpgradeLinks Links() {
        TeamUpgradeLinks links;
        links.sendUpgradeNew = [this](int rune, int money) {
            sent.push_back("new " + std::to_string(rune) + " " + std::to_string(money));
            return true;
        };
        links.sendFastProduct = [this](int rune, int count, int item) {
            sent.push_back("fast " + std::to_string(rune) + " " + std::to_string(count) + " " + std::to_string(item));
            return true;
        };
        links.sendUpgradeUpdate = [this](int rune) { sent.push_back("update " + std::to_string(rune)); return true; };
        // Binding the answers to this box's id lets AnswerRune reach the open box through the
        // server object.
        links.answers = UITest::Bound(server, UI::TeamUpgradeBoxUI);
        return links;
    }
    // One frame is run after opening, so the box has been through an update before a test reads or
    // presses it.
    TeamUpgradeBoxUI* OpenBox() {
        TeamUpgradeBoxUI* box = TeamUpgradeBoxUI::Open(Links());
        EXPECT_NE(box, nullptr);
        Engine::Application::RunFrame();
        return box;
    }
    static TeamUpgradeRuneBase* Node(int id) { return TeamUpgradeManager::Inst().GetRuneBase(id); }
    static TeamUpgradeItemUI* Item(TeamUpgradeBoxUI& box, int id) { return box.groupUI->FindItem(id); }
    // An id without an item in the tree gives null instead of a crash; PressNode turns that into a
    // reported failure.
    static TeamUpgradeNodeUI* Widget(TeamUpgradeBoxUI& box, int id) {
        TeamUpgradeItemUI* item = Item(box, id);
        return item ? item->nodeUI.get() : nullptr;
    }
    static bool PressNode(TeamUpgradeBoxUI& box, int id) {
        TeamUpgradeNodeUI* widget = Widget(box, id);
        EXPECT_NE(widget, nullptr) << id;
        return widget && Engine::UIAutomation::Press(widget->gameObject());
    }
    // The box object can still be found after it was closed, so being active is checked as well. A
    // null therefore means that no develop box is open.
    static TeamUpgradeDevelopBoxUI* DevelopBox() {
        auto* box = MainUI::GetUI<TeamUpgradeDevelopBoxUI>(UI::TeamUpgradeDevelopBoxUI);
        return box && box->isActive() ? box : nullptr;
    }
    // Presses the node in the open tree: the develop box it opens, or null after a failure.
    static TeamUpgradeDevelopBoxUI* OpenDevelop(TeamUpgradeBoxUI* box, int id) {
        if (!box || !PressNode(*box, id)) return nullptr;
        TeamUpgradeDevelopBoxUI* develop = DevelopBox();
        EXPECT_NE(develop, nullptr) << "no develop box for node " << id;
        return develop;
    }
    // Answers as the dispatch does, with the node the codec stored.
    void AnswerRune(int answer, int id) {
        TeamUpgradeRuneBase* node = Node(id);
        // The manager owns the node, while the answer expects a shared pointer. The empty deleter
        // lets the pointer be dropped without destroying the manager's node.
        EXPECT_EQ(server->Answer(static_cast<Net::PROTOCOL_TYPE>(answer),
                                 std::shared_ptr<TeamUpgradeRuneBase>(node, [](TeamUpgradeRuneBase*) {})),
                  1)
            << answer;
    }

    std::shared_ptr<UITest::RecordingAnswers> server = std::make_shared<UITest::RecordingAnswers>();
};

TEST_F(TeamUpgradeBoxTest, TheTreeMarksEachNodeByItsState) {
    TeamUpgradeManager& manager = TeamUpgradeManager::Inst();
    // The arguments after the id are the completed flag and the seconds left. A node with neither,
    // set like 301 below, counts as finished and waiting to be taken, which differs from a node
    // whose data was never set.
    manager.SetNodeData(First, 1, 0);       // complete
    manager.SetNodeData(Other, 0, 600);     // developing
    manager.SetNodeData(301, 0, 0);         // finished, not yet taken
    TeamUpgradeBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Read(box->label_Title.get()), "팀 업그레이드");
    struct Case { int id; bool complete; bool developing; bool grey; };
    // The complete mark belongs to a finished node waiting to be taken, not to one already
    // completed. That is why 301 has it and 101 shows no mark at all. Node 102 follows the
    // completed 101 but has not been developed, so it is grey.
    const Case cases[] = {
        {First, false, false, false}, {Other, false, true, false}, {301, true, false, false}, {Second, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TeamUpgradeNodeUI* widget = Widget(*box, c.id);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(Shown(widget->go_Complete.get()), c.complete);
        EXPECT_EQ(Shown(widget->go_Developing.get()), c.developing);
        EXPECT_EQ(widget->grayScale->enabled(), c.grey);
        EXPECT_FALSE(Shown(widget->img_Select.get()));
        EXPECT_FALSE(widget->img_Icon->spriteName().empty());
    }
    EXPECT_EQ(Read(Widget(*box, Other)->label_Developing.get()), "개발중");
    EXPECT_EQ(Read(Widget(*box, 301)->label_Complete.get()), "개발 완료");
    EXPECT_EQ(Read(Widget(*box, First)->label_Title.get()), "타격 훈련");
    EXPECT_EQ(Read(Widget(*box, First)->label_Value.get()), "+1");
    // 102 follows a complete node, 202 one that is not.
    EXPECT_TRUE(Shown(Item(*box, Second)->img_ableLine.get()));
    EXPECT_FALSE(Shown(Item(*box, Second)->img_UnableLine.get()));
    EXPECT_FALSE(Shown(Item(*box, 202)->img_ableLine.get()));
    EXPECT_TRUE(Shown(Item(*box, 202)->img_UnableLine.get()));
}

TEST_F(TeamUpgradeBoxTest, ALockedNodeIgnoresClicksAndAFinishedOneIsTaken) {
    TeamUpgradeManager::Inst().SetNodeData(301, 0, 0);
    TeamUpgradeBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    // The press itself succeeds, as the widget does receive it. The checks after it show that the
    // box opens nothing, selects nothing and sends nothing.
    ASSERT_TRUE(PressNode(*box, Second));
    EXPECT_EQ(DevelopBox(), nullptr);
    EXPECT_EQ(box->selectBase, nullptr);
    EXPECT_TRUE(TakeSent().empty());

    ASSERT_TRUE(PressNode(*box, 301));
    // A finished node skips the develop box: the press sends the request to take the result
    // straight away.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"update 301"});
    EXPECT_TRUE(Shown(Widget(*box, 301)->img_Select.get()));
    EXPECT_EQ(DevelopBox(), nullptr);

    // The answer completes it and the tree is drawn again.
    TeamUpgradeManager::Inst().SetNodeData(301, 1, 0);
    AnswerRune(7113, 301);
    EXPECT_FALSE(Shown(Widget(*box, 301)->go_Complete.get()));
    EXPECT_TRUE(Shown(Item(*box, 302)->img_ableLine.get()));
}

TEST_F(TeamUpgradeBoxTest, OneTimedDevelopmentAtATime) {
    TeamUpgradeBoxUI* box = OpenBox();
    TeamUpgradeDevelopBoxUI* develop = OpenDevelop(box, First);
    ASSERT_NE(develop, nullptr);
    // The tree's zoom is off while the develop box is open and comes back when that box closes, as
    // checked after the answer.
    EXPECT_FALSE(box->uiZoom->isZoom());
    Engine::Application::RunFrame();
    ASSERT_TRUE(Press(develop, "Frame/DevelopGroup/btn_Develop"));
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"new 101 0"});  // no money check for a timed one

    // The server started it: the box closes, a toast names the node, the tree redraws it.
    TeamUpgradeManager::Inst().SetNodeData(First, 0, 1800);
    // Answer 7105 belongs to the "new" request. With 1800 seconds left on the node it means that a
    // timed development has started.
    AnswerRune(7105, First);
    EXPECT_EQ(DevelopBox(), nullptr);
    EXPECT_TRUE(box->uiZoom->isZoom());
    EXPECT_EQ(ToastText(), "타격 훈련 개발을 시작했습니다.");
    EXPECT_TRUE(Shown(Widget(*box, First)->go_Developing.get()));
    Engine::Application::RunFor(3.0);

    // A second timed development is refused while the first runs.
    develop = OpenDevelop(box, Other);
    // Opening the box for a second node is still allowed while the first runs; the refusal comes
    // on pressing its button.
    ASSERT_NE(develop, nullptr);
    Engine::Application::RunFrame();
    ASSERT_TRUE(Press(develop, "Frame/DevelopGroup/btn_Develop"));
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(ToastText(), "이미 개발중인 업그레이드가 있습니다.");

    // A finished one does not block it.
    TeamUpgradeManager::Inst().SetNodeData(First, 0, 0);
    Engine::Application::RunFor(3.0);
    // This is the same box as before: the refusal left it open, so the button can be pressed again
    // once the first development has run out.
    ASSERT_TRUE(Press(develop, "Frame/DevelopGroup/btn_Develop"));
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"new 201 0"});
}

TEST_F(TeamUpgradeBoxTest, TheImmediatePurchaseChecksTheMoneyAndLeadsToTheUpdate) {
    TeamUpgradeManager::Inst().SetNodeData(Other, 0, 600);  // another runs: the purchase is still offered
    TeamUpgradeBoxUI* box = OpenBox();
    TeamUpgradeDevelopBoxUI* develop = OpenDevelop(box, First);
    ASSERT_NE(develop, nullptr);
    Engine::Application::RunFrame();
    EXPECT_EQ(Read(develop->developGroupUI->label_ImmediateValue.get()), "20");
    // Colour 6 marks a price the user cannot pay and colour 98 one that is covered. The button can
    // be pressed either way, and the money is checked on the press.
    EXPECT_EQ(develop->developGroupUI->label_ImmediateValue->color(), ColorRegister::GetColor(6));
    ASSERT_TRUE(Press(develop, "Frame/DevelopGroup/btn_Immediate"));
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(ToastText(), "캐시가 부족합니다.");
    Engine::Application::RunFor(3.0);

    // The balance is set to exactly the price, so this also pins that an equal amount is enough.
    // The box is refreshed by hand to redraw the price in its new colour.
    UserInfo::SetMoneyWithoutSave(MoneyType::Cash, 20);
    develop->Refresh(Node(First));
    EXPECT_EQ(develop->developGroupUI->label_ImmediateValue->color(), ColorRegister::GetColor(98));
    ASSERT_TRUE(Press(develop, "Frame/DevelopGroup/btn_Immediate"));
    // The last number tells the two purchases apart: 1 pays to finish at once, 0 in the other
    // tests starts a timed development.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"new 101 1"});

    // Bought at once: the answer reports no time left, and the result is taken straight away.
    TeamUpgradeManager::Inst().SetNodeData(First, 0, 0);
    AnswerRune(7105, First);
    EXPECT_EQ(DevelopBox(), nullptr);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"update 101"});
}

TEST_F(TeamUpgradeBoxTest, FinishingARunningDevelopmentWithMoneyFollowsTheTimeLeft) {
    ASSERT_EQ(GameCommonTBL::GetData(GameCommonType::BasicAccelProgressValue), 10);
    // The price is 10 for each minute begun: 301 seconds are six minutes and cost 60, 300 are
    // exactly five and cost 50. No time left costs nothing.
    EXPECT_EQ(TeamUpgradeDevelopGroupUI::ImmediatePrice(301), 60);
    EXPECT_EQ(TeamUpgradeDevelopGroupUI::ImmediatePrice(300), 50);
    EXPECT_EQ(TeamUpgradeDevelopGroupUI::ImmediatePrice(0), 0);

    // Whole seconds count, the fraction dropped: a few frames in, 301 and some remain.
    TeamUpgradeManager::Inst().SetNodeData(First, 0, 302);
    // 55 lies between the two prices, so the same balance is too little at 60 and enough at 50.
    // The change of colour below then comes from the clock alone.
    UserInfo::SetMoneyWithoutSave(MoneyType::Cash, 55);
    TeamUpgradeBoxUI* box = OpenBox();
    TeamUpgradeDevelopBoxUI* develop = OpenDevelop(box, First);
    ASSERT_NE(develop, nullptr);
    TeamUpgradeDevelopGroupUI* page = develop->developGroupUI.get();
    Engine::Application::RunFrame();
    EXPECT_EQ(Read(page->label_ImmediateValue.get()), "60");
    EXPECT_EQ(page->label_ImmediateValue->color(), ColorRegister::GetColor(6));
    // For a running development the speed-up label takes the place of the label with the
    // development cost.
    EXPECT_TRUE(Shown(page->label_Fast.get()));
    EXPECT_FALSE(Shown(page->label_DevelopValue.get()));
    Engine::Application::RunFor(1.05);  // 300 and some: 5 minutes
    EXPECT_EQ(Read(page->label_ImmediateValue.get()), "50");
    EXPECT_EQ(page->label_ImmediateValue->color(), ColorRegister::GetColor(98));
    EXPECT_EQ(page->developImmediateValue, 50);

    ASSERT_TRUE(Press(develop, "Frame/DevelopGroup/btn_Immediate"));
    // The two zeros are the item count and the item id: this speed-up is paid with money and uses
    // no items.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"fast 101 0 0"});
    TeamUpgradeManager::Inst().SetNodeData(First, 0, 0);
    // Answer 7109 belongs to the "fast" request. With no time left on the node, the box closes and
    // the result is taken without another press.
    AnswerRune(7109, First);
    EXPECT_EQ(DevelopBox(), nullptr);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"update 101"});
}

TEST_F(TeamUpgradeBoxTest, ADevelopmentThatEndsWhileItsBoxIsOpenClosesTheBox) {
    TeamUpgradeManager::Inst().SetNodeData(First, 0, 2);
    TeamUpgradeBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(PressNode(*box, First));
    ASSERT_NE(DevelopBox(), nullptr);
    // The 2 seconds run out within these 2.5, and no answer is delivered. The change of state and
    // the closing of the box come from the running clock alone.
    Engine::Application::RunFor(2.5);
    EXPECT_EQ(Node(First)->state, State::DevelopComplete);
    EXPECT_TRUE(Shown(Widget(*box, First)->go_Complete.get()));
    EXPECT_EQ(DevelopBox(), nullptr);
    EXPECT_TRUE(box->uiZoom->isZoom());
    // Nothing was sent when the time ran out. Taking the result still needs this press on the
    // node.
    ASSERT_TRUE(PressNode(*box, First));
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"update 101"});
}

TEST_F(TeamUpgradeBoxTest, TheSpeedUpBoxOpensForARunningNodeAndItsItemsAreSent) {
    TeamUpgradeManager::Inst().SetNodeData(First, 0, 1800);
    TeamUpgradeBoxUI* box = OpenBox();
    TeamUpgradeDevelopBoxUI* develop = OpenDevelop(box, First);
    ASSERT_NE(develop, nullptr);
    Engine::Application::RunFrame();
    // The button that starts a development on an idle node leads to the speed-up box on a running
    // one. Opening that box sends no request yet.
    ASSERT_TRUE(Press(develop, "Frame/DevelopGroup/btn_Develop"));
    EXPECT_EQ(DevelopBox(), nullptr);
    EXPECT_TRUE(MainUI::IsActiveUI(UI::AccelProgressBoxUI));
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(TeamUpgradeBoxTest, ThePreviewSumsTheCompletedEffects) {
    TeamUpgradeBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Press(box, "Frame/btn_Preview"));
    auto* preview = MainUI::GetUI<TeamUpgradePreviewBoxUI>(UI::TeamUpgradePreviewBoxUI);
    ASSERT_TRUE(preview && preview->isActive());
    EXPECT_FALSE(box->uiZoom->isZoom());
    EXPECT_TRUE(Shown(preview->label_NonUpgrade.get()));
    EXPECT_EQ(Read(preview->label_NonUpgrade.get()), "완료한 업그레이드가 없습니다.");
    EXPECT_FALSE(Shown(preview->goLine.get()));
    // With nothing completed the list has no rows and the notice stands in for it, with the
    // dividing line hidden too.
    EXPECT_EQ(preview->goRoot->transform()->childCount(), 0);
    ASSERT_TRUE(Press(preview, "Frame/btn_OK"));
    EXPECT_TRUE(box->uiZoom->isZoom());

    // Node 101 is never set in this test, yet its +1 is part of the expected sum: completing 102
    // counts the node before it as completed.
    TeamUpgradeManager::Inst().SetNodeData(Second, 1, 0);  // 101 and 102 of type 1: +1, +2
    TeamUpgradeManager::Inst().SetNodeData(Other, 1, 0);   // type 2: 10%
    ASSERT_TRUE(Press(box, "Frame/btn_Preview"));
    std::vector<std::string> rows;
    for (int i = 0; i < preview->goRoot->transform()->childCount(); ++i) {
        // Rows that are switched off are skipped, so the comparison covers what the user sees and
        // not what the list keeps in reserve.
        const Engine::GameObject* row = preview->goRoot->transform()->GetChild(i)->gameObject();
        if (row->activeSelf()) rows.push_back(Engine::UIAutomation::ReadText(row));
    }
    // Effects of one type are added into a single row: 1 + 2 = 3 for the first. The second type is
    // a percentage and keeps its own row and sign.
    EXPECT_EQ(rows, (std::vector<std::string>{"타격 훈련 +3", "투구 훈련 +10%"}));
    EXPECT_FALSE(Shown(preview->label_NonUpgrade.get()));
    EXPECT_TRUE(Shown(preview->goLine.get()));
}

}  // namespace

}  // namespace TeamUpgradeBoxTestLocal
