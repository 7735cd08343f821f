/*
 * Checks the short message that closes itself: its decoration, its timers, the early period in
 * which it cannot be skipped, and its callback. The last test covers MovePopup, which asks the
 * open screens of the UI manager to close. The message lives in the static MessageUI::main, which
 * Active and Break act on. The tests step time to just before and just after each expected change,
 * so the margins around those moments matter when a duration is altered.
 */
#include "ui/message/MessageUI.h"
#include "ui/message/MovePopup.h"

#include "engine/loop/Time.h"
#include "tests/ui/UIFixture.h"
#include "ui/toolkit/UILabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace MessageUITestLocal {

namespace {

using UITest::UIFixture;

class MessageUITest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        UseTempResources();
        CopyShippedResource("UI/Common/BoxUI/MessageUI.prefab.json");
        MessageUI::main = UIBase::MakeUI<MessageUI>(MakeUIObject("Overlay"), UIResc("Common/BoxUI", "MessageUI"), false);
        ASSERT_TRUE(MessageUI::main);
        overlay = MessageUI::main.get();
        ASSERT_TRUE(overlay->label_Message && overlay->go_Warning && overlay->go_Check && overlay->go_Finish);
    }
    void TearDown() override {
        MessageUI::main = nullptr;
        // The time scale is global and one test stops it; restoring it here also works when that
        // test fails.
        Engine::Time::SetTimeScale(1.0f);
        UIFixture::TearDown();
    }
    std::vector<bool> Decoration() const {
        // The order is warning, check, finish, as in the shown lists below.
        return {overlay->go_Warning->activeSelf(), overlay->go_Check->activeSelf(), overlay->go_Finish->activeSelf()};
    }

    MessageUI* overlay = nullptr;
};

TEST_F(MessageUITest, DecorationByType) {
    struct Case {
        MessageUI::Type type;
        std::vector<bool> shown;
    };
    // The order of the cases matters: None and the unknown value 9 leave the decoration alone, so
    // they expect what Finish set just before them.
    const Case cases[] = {
        {MessageUI::Type::Warning, {true, false, false}},
        {MessageUI::Type::Check, {false, true, false}},
        {MessageUI::Type::Finish, {false, true, true}},
        {MessageUI::Type::None, {false, true, true}},  // unchanged from the last
        {static_cast<MessageUI::Type>(9), {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        MessageUI::Active(424242, c.type);
        EXPECT_EQ(overlay->label_Message->text(), "424242");
        EXPECT_EQ(Decoration(), c.shown);
    }
}

TEST_F(MessageUITest, ClosesItselfAfterItsTimeAndCallsBackOnce) {
    int calls = 0;
    // A time of 0 stands for the default, about two seconds: the message is still open at 1.9 s
    // and closed at 2.1 s.
    MessageUI::Active("hi\\nthere", MessageUI::Type::Check, 0.0f, [&] { ++calls; });
    EXPECT_EQ(overlay->label_Message->text(), "hi\nthere");
    Engine::Application::RunFor(1.9);
    EXPECT_TRUE(overlay->isActive());
    Engine::Application::RunFor(0.2);
    EXPECT_FALSE(overlay->isActive());
    // Breaking a message that is already closed must not call back a second time.
    MessageUI::Break();
    EXPECT_EQ(calls, 1);
}

TEST_F(MessageUITest, TheSkipWindowHoldsBreakAndTouch) {
    int calls = 0;
    MessageUI::Active("x", MessageUI::Type::Warning, 5.0f, [&] { ++calls; });
    Engine::Application::RunFor(0.5);
    // At 0.5 s the message cannot be skipped yet, so both Break and Close are ignored.
    MessageUI::Break();
    overlay->Close();
    EXPECT_TRUE(overlay->isActive());
    // The request counts as handled, although the message stays open.
    EXPECT_TRUE(overlay->Shuts());
    EXPECT_TRUE(overlay->isActive());
    Engine::Application::RunFor(0.3);
    // At 0.8 s the window is over, and Break closes the message long before its 5 s are up.
    MessageUI::Break();
    EXPECT_FALSE(overlay->isActive());
    EXPECT_EQ(calls, 1);
}

TEST_F(MessageUITest, ANewMessageStopsThePreviousTimers) {
    std::vector<int> closed;
    MessageUI::Active("a", MessageUI::Type::Warning, 2.0f, [&] { closed.push_back(1); });
    Engine::Application::RunFor(1.5);
    MessageUI::Active("b", MessageUI::Type::Warning, 2.0f, [&] { closed.push_back(2); });
    // The first message was due at 2.0 s and the second, shown at 1.5 s, is due at 3.5 s. The
    // checks fall at 2.1 s and 3.6 s.
    Engine::Application::RunFor(0.6);  // the first close timer would have fired here
    EXPECT_TRUE(overlay->isActive());
    EXPECT_TRUE(closed.empty());
    Engine::Application::RunFor(1.5);
    EXPECT_FALSE(overlay->isActive());
    // The callback of the replaced message is dropped, not called late.
    EXPECT_EQ(closed, (std::vector<int>{2}));
}

TEST_F(MessageUITest, AShortTimeStillWaitsForTheSkipWindow) {
    int calls = 0;
    MessageUI::Active("x", MessageUI::Type::Warning, 0.3f, [&] { ++calls; });
    // The 0.3 s have passed, but the skip window keeps the message open until some point before
    // 0.8 s.
    Engine::Application::RunFor(0.5);
    EXPECT_TRUE(overlay->isActive());
    Engine::Application::RunFor(0.3);
    EXPECT_FALSE(overlay->isActive());
    EXPECT_EQ(calls, 1);
}

TEST_F(MessageUITest, StoppedGameTimeHoldsTheMessage) {
    Engine::Time::SetTimeScale(0.0f);
    MessageUI::Active("x");
    // The timers follow scaled game time, so at scale 0 even ten seconds do not close it.
    Engine::Application::RunFor(10.0);
    EXPECT_TRUE(overlay->isActive());
}

TEST_F(MessageUITest, MovePopupAsksEveryOpenScreenToClose) {
    MovePopup move(UI::MailBoxUI, 2);
    EXPECT_EQ(move.uiType, UI::MailBoxUI);
    move.Action();  // without a registry: nothing to ask
    Engine::GameObject* go = MakeObject("MainUI");
    auto* manager = go->AddComponent<UIManager>();
    // The slots have to exist before the screens are added at 3 and 50.
    manager->NewBases(static_cast<int>(UI::Max));
    UIManager::SetUiMainMgr(manager);
    auto* a = manager->Add<UITest::ProbeUI>(3, MakeUIObject("A", go), nullptr, true);
    auto* b = manager->Add<UITest::ProbeUI>(50, MakeUIObject("B", go), nullptr, true);
    ASSERT_TRUE(a && b);
    // Empties the journal of what adding the two screens wrote.
    UITest::TakeJournal();
    MovePopup(UI::CampaignScene, 0).Action();
    const std::vector<std::string> journal = UITest::TakeJournal();
    // Counting single lines instead of comparing the whole journal leaves the order of the two
    // screens open.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Shuts"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.Shuts"), 1);
}

}  // namespace

}  // namespace MessageUITestLocal
