/*
 * Tests the team hub, with its account card, logo and menu, and the name change box opened from
 * it. Account data is set directly in UserInfo, and the hub shows it on opening, on Apply or when
 * a registered answer arrives. Outgoing requests go through recording links, so a test reads what
 * was sent and then plays the server by updating UserInfo and sending the answer, in that order.
 * The name rules and the money check are covered separately, the latter by calling the hub without
 * the name box.
 */
#include "tests/ui/team/TeamManageUIFixture.h"

#include "engine/log/Debug.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tables/content/GameCommonTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/message/MessageUI.h"
#include "ui/team/TeamManagementBoxUI.h"
#include "ui/team/TeamNameChangeBoxUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

namespace TeamManagementBoxTestLocal {

namespace {

class TeamManagementBoxTest : public UITest::TeamManageUIFixture {
protected:
    TeamManagementBoxUI* OpenHub() {
        TeamManagementBoxUI* hub = TeamManagementBoxUI::Open(ManageLinks());
        EXPECT_NE(hub, nullptr);
        Engine::Application::RunFrame();
        return hub;
    }
    // Goes through the hub's own button, so the box is connected to the hub as in play. A missing
    // or inactive box is reported here but still returned, so callers assert the pointer before
    // using it.
    TeamNameChangeBoxUI* OpenNameBox(TeamManagementBoxUI& hub) {
        EXPECT_TRUE(Press(&hub, "Frame/Card/btn_NameChange"));
        auto* box = MainUI::GetUI<TeamNameChangeBoxUI>(UI::TeamNameChangeBoxUI);
        EXPECT_TRUE(box && box->isActive());
        Engine::Application::RunFrame();
        return box;
    }
    // Sets the name and the total experience, with the other values fixed. No level is passed: 174
    // experience is expected to show as Lv.2.
    static void Account(std::string_view name, std::int64_t exp) { UserInfo::SetAccountInfo(7, name, 0, 0, exp); }
    // Empty unless a message is open, so a text left over in a closed message does not count.
    static std::string MessageText() {
        return MessageUI::main && MessageUI::main->isActive() && MessageUI::main->label_Message
                   ? MessageUI::main->label_Message->text()
                   : std::string();
    }
};

// 37 of 80 is 46.25% and is cut to 46.2%, where rounding half up would give 46.3%. Whole results
// lose the decimal, 90 of 80 is not capped at 100%, and a need of 0 gives 0% even with 5
// experience.
TEST_F(TeamManagementBoxTest, ThePercentageIsTruncatedToOneDecimalWithoutDividingByZero) {
    struct Case { std::int64_t exp; std::int64_t need; const char* text; };
    const Case cases[] = {
        {37, 80, "46.2%"}, {1, 3, "33.3%"}, {0, 160, "0%"}, {160, 160, "100%"},
        {90, 80, "112.5%"}, {5, 0, "0%"}, {0, 0, "0%"}, {-1, 3, "-33.3%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.exp << " of " << c.need);
        EXPECT_EQ(TeamManagementBoxUI::ExpPercentText(c.exp, c.need), c.text);
    }
}

// The label counts within the level and the slider uses totals: 174 - 100 gives 74, 260 - 100
// gives 160, while the bar runs from 100 to 260 and stands at 174.
TEST_F(TeamManagementBoxTest, TheCardShowsTheAccountAndItsLevel) {
    // Level 2 runs from 100 to 260 total experience; 74 of its 160 is 46.25%.
    Account("[ff0000]Bears\\n", 174);
    // The date is stored as an OLE Automation day number, hence the conversion.
    UserInfo::SetCreateDate(Engine::DateTime(2026, 3, 4).ToOADate());
    TeamManagementBoxUI* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(Read(hub->label_AccountName.get()), "[ff0000]Bears\\n");  // literal, no markup
    EXPECT_EQ(Read(hub->label_TeamLevel.get()), "Lv.2");
    EXPECT_EQ(Read(hub->label_TeamExpValue.get()), "74 / 160");
    EXPECT_EQ(Read(hub->label_TeamExpPercent.get()), "46.2%");
    EXPECT_FLOAT_EQ(hub->slider_TeamExp->minValue(), 100.0f);
    EXPECT_FLOAT_EQ(hub->slider_TeamExp->maxValue(), 260.0f);
    EXPECT_FLOAT_EQ(hub->slider_TeamExp->value(), 174.0f);
    EXPECT_EQ(Read(hub->label_AccountCreate.get()), "창단일 2026.03.04");
    // rfind with position 0 matches only at the start, so the prefix is checked and the rating
    // after it is left open.
    EXPECT_EQ(Read(hub->label_RatingValue.get()).rfind("평점 ", 0), 0u);
    EXPECT_EQ(Read(hub->transform()->Find("Frame/Menu/btn_TeamBuff/Label_TeamBuff")), "팀 버프");
    EXPECT_EQ(Read(hub->transform()->Find("Frame/Menu/btn_TeamRecord/Label_TeamRecord")), "구단 기록");

    // At level 1 the bar starts from zero.
    Account("Bears", 40);
    // Setting the account sends no answer, so the hub has to be redrawn by hand.
    hub->Apply();
    EXPECT_EQ(Read(hub->label_TeamExpPercent.get()), "40%");
    EXPECT_FLOAT_EQ(hub->slider_TeamExp->minValue(), 0.0f);
    EXPECT_FLOAT_EQ(hub->slider_TeamExp->maxValue(), 100.0f);
}

// Effect i lights up for group i + 1, so group 3 lights the third, and 0 and 9 light none. The
// sprite name is built from the number padded to three digits, even for a group without an effect.
TEST_F(TeamManagementBoxTest, TheLogoFollowsTheTeamGroupAndAMissingBadgeKeepsThePicture) {
    struct Case { int group; std::vector<bool> fx; const char* sprite; };
    const Case cases[] = {
        {1, {true, false, false}, "MT_TEAMBG_001"},
        {3, {false, false, true}, "MT_TEAMBG_003"},
        {0, {false, false, false}, "MT_TEAMBG_000"},
        {9, {false, false, false}, "MT_TEAMBG_009"},
    };
    TeamManagementBoxUI* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        UserTeamManager::Inst().teamGroupTID = c.group;
        hub->Apply();
        std::vector<bool> shown;
        for (const auto& fx : hub->arrayTeamLogoFx) shown.push_back(Shown(fx.get()));
        EXPECT_EQ(shown, c.fx);
        EXPECT_EQ(hub->sprite_TeamTopLogo->spriteName(), c.sprite);
    }
    // Taken while badge 1 is equipped, to compare after the switch to 99, which has no row. The
    // redraw then has to log the id and leave this texture in place.
    const auto badge = hub->texture_TeamBadge->texture();
    ASSERT_NE(badge, nullptr);
    Engine::LogCapture log;
    UserInfo::SetTeamBadge(99);
    hub->Apply();
    EXPECT_EQ(hub->texture_TeamBadge->texture(), badge);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "emblemID(99)"));
}

// A count below the free allowance of 1 costs nothing, even with no cash. From 1 on the price is
// 300 and stays there at count 3; 299 cash shows the shortfall.
TEST_F(TeamManagementBoxTest, TheNameBoxTellsAFreeChangeFromAPaidOne) {
    // One free change, then 300 cash each.
    ASSERT_EQ(GameCommonTBL::GetData(GameCommonType::TeamNameChangeCount), 1);
    struct Case { int count; int cash; const char* change; bool first; bool icon; };
    const Case cases[] = {
        {0, 0, "무료 변경", true, false},
        {1, 300, "300 변경", false, true},
        {1, 299, "300 (부족)", false, true},
        {3, 1000, "300 변경", false, true},
    };
    Account("Bears", 0);
    TeamManagementBoxUI* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << ", cash " << c.cash);
        // Both values are set before the box opens, because its texts are read straight after
        // opening.
        UserInfo::SetNameChangeCount(c.count);
        UserInfo::SetMoneyWithoutSave(MoneyType::Cash, c.cash);
        TeamNameChangeBoxUI* box = OpenNameBox(*hub);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Read(box->label_CurrentName.get()), "Bears");
        EXPECT_EQ(Read(box->label_Change.get()), c.change);
        EXPECT_EQ(Shown(box->label_First.get()), c.first);
        EXPECT_EQ(Shown(box->img_ChangeIcon.get()), c.icon);
        EXPECT_EQ(Read(box->label_Cancel.get()), "취소");
        EXPECT_EQ(box->inputField->characterLimit(), TeamNameChangeBoxUI::NameLimit);
        ASSERT_TRUE(Press(box, "Frame/btn_Cancel"));
        EXPECT_FALSE(box->isActive());
    }
}

// The limit counts characters after trimming, not bytes: twelve Hangul syllables pass although
// they take 36 bytes in UTF-8, and thirteen are refused. Blanks alone trim to nothing, and a tab
// inside the name is not trimmed away but refuses it.
TEST_F(TeamManagementBoxTest, ATypedNameIsTrimmedAndCheckedBeforeItIsSent) {
    struct Case { const char* typed; std::vector<std::string> sent; };
    const Case cases[] = {
        {"  곰돌이 베어스  ", {"name 곰돌이 베어스"}},
        {"열두글자까지되는구단이름", {"name 열두글자까지되는구단이름"}},
        {"열세글자는너무긴구단이름다", {}},
        {"   ", {}},
        {"Bad\tName", {}},
    };
    // The fixture leaves the change count at 0, so each change is free and a refusal can only come
    // from the name.
    Account("Bears", 0);
    TeamManagementBoxUI* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TeamNameChangeBoxUI* box = OpenNameBox(*hub);
        ASSERT_NE(box, nullptr);
        // Set past the field, whose own limit a paste or another keyboard may not keep.
        box->teamName = c.typed;
        ASSERT_TRUE(Press(box, "Frame/btn_Change"));
        EXPECT_EQ(TakeSent(), c.sent);
        if (c.sent.empty()) {
            EXPECT_EQ(ToastText(), "12자 이내의 이름을 입력하세요.");
        }
        box->Close();
    }
}

TEST_F(TeamManagementBoxTest, TheNameIsTypedSentAndTheAnswerClosesTheBox) {
    Account("Bears", 0);
    TeamManagementBoxUI* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    TeamNameChangeBoxUI* box = OpenNameBox(*hub);
    ASSERT_NE(box, nullptr);
    // Types into the field itself, which covers the path from the field to teamName that a direct
    // assignment skips.
    ASSERT_TRUE(Engine::UIAutomation::Type(box->inputField->gameObject(), "Tigers"));
    EXPECT_EQ(box->teamName, "Tigers");
    ASSERT_TRUE(Press(box, "Frame/btn_Change"));
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"name Tigers"});

    // The codec stored the answer; the hub closes the box and redraws.
    UserInfo::SetAccountName("Tigers");
    UserInfo::SetNameChangeCount(1);
    // The answer has to close the box, empty teamName so that the next opening does not start with
    // the old entry, and redraw the hub with the stored name.
    Answer(7013);
    EXPECT_FALSE(box->isActive());
    EXPECT_TRUE(box->teamName.empty());
    EXPECT_EQ(Read(hub->label_AccountName.get()), "Tigers");
}

TEST_F(TeamManagementBoxTest, APaidChangeWithoutMoneyIsRefusedWithAToast) {
    struct Case { int count; int cash; std::vector<std::string> sent; };
    const Case cases[] = {
        {0, 0, {"name Lions"}},  // the free change asks for no money
        {1, 299, {}},
        {1, 300, {"name Lions"}},
    };
    Account("Bears", 0);
    TeamManagementBoxUI* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << ", cash " << c.cash);
        UserInfo::SetNameChangeCount(c.count);
        UserInfo::SetMoneyWithoutSave(MoneyType::Cash, c.cash);
        // Called on the hub directly, so the refusal does not depend on the name box and its
        // button.
        hub->SendNameChange("Lions");
        EXPECT_EQ(TakeSent(), c.sent);
        if (c.sent.empty()) {
            EXPECT_EQ(ToastText(), "재화가 부족해 이름을 바꿀 수 없습니다.");
        }
    }
}

// Buff and upgrade go out through links, so they are recorded in press order. The record button
// shows a message and adds nothing to that list.
TEST_F(TeamManagementBoxTest, TheMenuOpensTheDevelopmentScreensThroughItsLinks) {
    TeamManagementBoxUI* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(Press(hub, "Frame/Menu/btn_TeamBuff"));
    ASSERT_TRUE(Press(hub, "Frame/Menu/btn_TeamUpgrade"));
    EXPECT_EQ(TakeSent(), (std::vector<std::string>{"open team buff", "open team upgrade"}));
    ASSERT_TRUE(Press(hub, "Frame/Menu/btn_TeamRecord"));
    EXPECT_EQ(MessageText(), "구단 기록 개발 중");
    Engine::Application::RunFor(3.0);  // the message goes

    // A hub opened without its screen links says which one is missing.
    TeamManageLinks bare = ManageLinks();
    // Calling an empty std::function throws std::bad_function_call, so the hub has to test the
    // link first and log its name.
    bare.openTeamUpgrade = nullptr;
    hub->SetLinks(bare);
    Engine::LogCapture log;
    ASSERT_TRUE(Press(hub, "Frame/Menu/btn_TeamUpgrade"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[TeamManagementBoxUI] openTeamUpgrade is not set"));

    // The hub has to keep working after the logged error, so it is closed through its own button.
    ASSERT_TRUE(Press(hub, "Frame/btn_Close"));
    EXPECT_FALSE(hub->isActive());
}

// Only the answer may cause the redraw: the account moves to 174 experience without Apply, and
// Lv.2 has to appear once the answer is in.
TEST_F(TeamManagementBoxTest, EveryAnswerThatChangesTheCardRedrawsIt) {
    Account("Bears", 0);
    TeamManagementBoxUI* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    for (const int answer : {7119, 7121, 7113, 7111}) {
        SCOPED_TRACE(answer);
        Account("Bears", 174);
        Answer(answer);
        EXPECT_EQ(Read(hub->label_TeamLevel.get()), "Lv.2");
        // Puts the card back to the starting level, so the Lv.2 of this pass cannot satisfy the
        // next answer.
        Account("Bears", 0);
        hub->Apply();
    }
}

}  // namespace

}  // namespace TeamManagementBoxTestLocal
