/*
 * Checks the lobby's top bar: which of its groups is shown, how experience and money become text,
 * which server answers redraw it and where its buttons lead. The tests write account data into the
 * static UserInfo, then call Active, Refresh or RefreshMoney and read the labels. UserInfo and
 * MainTopUI::instance outlive a single test, so the fixture resets both around each one. The last
 * test sets both bars against a lobby screen and checks which object a press would reach.
 */
#include "tests/ui/roster/RosterUIFixture.h"
#include "tests/ui/RecordingAnswers.h"

#include "base/MoneyType.h"
#include "boot/scenes/LobbySceneUI.h"
#include "club/account/UserInfo.h"
#include "core/dev/CheatTargets.h"
#include "engine/log/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "tables/progression/TeamLevelTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/lobby/MainBottomUI.h"
#include "ui/lobby/MainTopUI.h"

#include <string>
#include <utility>
#include <vector>

namespace MainTopUITestLocal {

namespace {

class MainTopUITest : public RosterTest::RosterUIFixture {
protected:
    // UserInfo is static, so it is emptied before it is initialized, or the money and name of an
    // earlier test would show up in this one.
    void SetUp() override {
        RosterUIFixture::SetUp();
        UserInfo::Clear();
        UserInfo::Initialize();
    }
    void TearDown() override {
        // The bar is let go before the user data it draws is destroyed. A pointer left here would
        // also break the test that expects no instance before the first Active.
        MainTopUI::instance = nullptr;
        UserInfo::Destroy();
        RosterUIFixture::TearDown();
    }

    MainTopUI::Links Links() {
        MainTopUI::Links links;
        links.openShop = [this] { opened.push_back("shop"); };
        // The flag is read at the moment of the call, so a test changes the scene by setting
        // inCampaign, without handing over new links.
        links.inCampaign = [this] { return inCampaign; };
        // Ties the recorder to this bar's page, so that a test can list the registered answers and
        // play one through server.
        links.answers = UITest::Bound(server, UI::MainTopUI);
        return links;
    }
    MainTopUI* Open() {
        MainTopUI::Active(true, Links());
        EXPECT_TRUE(MainTopUI::instance);
        return MainTopUI::instance.get();
    }
    // No level is passed: the bar works it out from the experience, so LevelStart(2) + 27 shows as
    // Lv.2.
    static void SetAccount(std::int64_t exp, std::string_view name = "Seoul Owls") {
        UserInfo::SetAccountInfo(7, name, 0, 0, exp);
    }
    // The cumulative experience at the start of a level.
    static std::int64_t LevelStart(int level) {
        if (level <= 1) return 0;
        const TeamLevelData* before = TeamLevelTBL::GetDataByLevel(level - 1);
        return before ? before->totalExp : 0;
    }

    bool inCampaign = false;
    std::vector<std::string> opened;
    std::shared_ptr<UITest::RecordingAnswers> server = std::make_shared<UITest::RecordingAnswers>();
};

// None of the three static calls may create the bar as a side effect, so both the instance and
// MainUI's own lookup must stay empty.
TEST_F(MainTopUITest, RefreshBeforeTheFirstActiveDoesNothing) {
    Engine::LogCapture log;
    MainTopUI::Refresh();
    MainTopUI::RefreshMoney();
    MainTopUI::Hide();
    EXPECT_FALSE(MainTopUI::instance);
    EXPECT_EQ(MainUI::GetUI<MainTopUI>(UI::MainTopUI), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(MainTopUITest, TheSceneChoosesTheGroupAndAnotherActiveSwitchesIt) {
    SetAccount(LevelStart(2) + 27);
    MainTopUI* bar = Open();
    ASSERT_NE(bar, nullptr);
    // One static bar in slot 1, on the camera root.
    EXPECT_EQ(MainUI::GetUI<MainTopUI>(UI::MainTopUI), bar);
    EXPECT_TRUE(bar->isStatic);
    EXPECT_TRUE(Shown(bar->goTeamInfo.get()));
    EXPECT_FALSE(Shown(bar->goContentGroup.get()));
    EXPECT_EQ(Read(bar->label_TeamLevel.get()), "Lv.2");
    EXPECT_EQ(Read(bar->label_TeamName.get()), "Seoul Owls");

    inCampaign = true;
    // No links are passed this time, so the group can change only if the bar still asks the
    // inCampaign callback it got from Open.
    MainTopUI::Active(true);
    EXPECT_EQ(MainTopUI::instance.get(), bar);
    EXPECT_TRUE(bar->isContentinfo);
    EXPECT_FALSE(Shown(bar->goTeamInfo.get()));
    EXPECT_TRUE(Shown(bar->goContentGroup.get()));
    EXPECT_EQ(Read(bar->content_TeamLevel.get()), "Lv.2");
    EXPECT_EQ(Read(bar->label_ContentName.get()), "캠페인");
    // 27 of the 160 that level 2 needs: 16.875, cut to 16.8, not rounded.
    EXPECT_EQ(Read(bar->label_TeamExpPercent.get()), "16.8%");

    // The break scene hides it; the lobby shows its own group again.
    MainTopUI::Active(false);
    EXPECT_FALSE(bar->isActive());
    inCampaign = false;
    MainTopUI::Active(true);
    EXPECT_TRUE(bar->isActive());
    EXPECT_TRUE(Shown(bar->goTeamInfo.get()));
    EXPECT_FALSE(Shown(bar->goContentGroup.get()));
}

TEST_F(MainTopUITest, TheExperienceBarRunsBetweenTheLevelsCumulativeExperience) {
    // The field into counts from the start of the level. The percent text carries no sign here,
    // and a whole number has no decimal: 50 of the 100 that level 1 needs gives "50", while 73 of
    // 220 in level 3 is 33.18 and gives "33.1".
    struct Case { const char* name; int level; std::int64_t into; const char* percent; };
    const Case cases[] = {
        {"level 1 from 0", 1, 50, "50"},
        {"start of level 2", 2, 0, "0"},
        {"cut, not rounded", 2, 27, "16.8"},
        {"a third of level 3", 3, 73, "33.1"},
    };
    MainTopUI* bar = Open();
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetAccount(LevelStart(c.level) + c.into);
        MainTopUI::Refresh();
        const TeamLevelData* row = TeamLevelTBL::GetDataByLevel(c.level);
        ASSERT_NE(row, nullptr);
        // The slider's ends are cumulative totals, not 0 and the level's own need, so the same
        // account value can be set on it without subtracting the start.
        EXPECT_EQ(bar->slider_TeamExp->minValue(), static_cast<float>(LevelStart(c.level)));
        EXPECT_EQ(bar->slider_TeamExp->maxValue(), static_cast<float>(row->totalExp));
        EXPECT_EQ(bar->slider_TeamExp->value(), static_cast<float>(LevelStart(c.level) + c.into));
        EXPECT_EQ(MainTopUI::GetExpPercentText(MainTopUI::GetExpRange()), c.percent);
    }
    // At the highest level with experience beyond the table the bar is full and the percentage
    // passes 100.
    SetAccount(TeamLevelTBL::maxExp() * 2);
    MainTopUI::Refresh();
    EXPECT_EQ(bar->slider_TeamExp->value(), bar->slider_TeamExp->maxValue());
    EXPECT_GT(std::stod(MainTopUI::GetExpPercentText(MainTopUI::GetExpRange())), 100.0);
}

TEST_F(MainTopUITest, ALevelThatNeedsNoExperienceShowsZeroPercent) {
    // The numbers read as start, end, current experience and the need of the level. With 100, 400,
    // 150 and 300 the result is 50 / 300 = 16.66, cut to 16.6. In the first case the need is 0,
    // which must give "0" and not a division by zero.
    struct Case { MainTopUI::ExpRange range; const char* text; };
    const Case cases[] = {
        {{100, 100, 150, 0}, "0"},
        {{100, 400, 150, 300}, "16.6"},
        {{100, 400, 200, 300}, "33.3"},
        {{100, 400, 100, 300}, "0"},
        {{100, 400, 400, 300}, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MainTopUI::GetExpPercentText(c.range), c.text);
    }
}

TEST_F(MainTopUITest, MoneyIsGroupedAndTheNameShownAsTyped) {
    // The doubled backslash puts two characters into the name, a backslash and the letter n, and
    // both must reach the label.
    SetAccount(0, "Owls\\nRed</colorid>");
    UserInfo::SetMoney(MoneyType::Gold, 1234567);
    UserInfo::SetMoney(MoneyType::Cash, 0);
    MainTopUI* bar = Open();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Read(bar->label_GoldValue.get()), "1,234,567");
    EXPECT_EQ(Read(bar->label_CashValue.get()), "0");
    // A name is the user's own text: no line break made of "\n", no markup read into it.
    EXPECT_EQ(Read(bar->label_TeamName.get()), "Owls\\nRed</colorid>");

    UserInfo::SetMoney(MoneyType::Cash, 25000);
    // Money has its own redraw, so a changed amount shows without a full Refresh.
    MainTopUI::RefreshMoney();
    EXPECT_EQ(Read(bar->label_CashValue.get()), "25,000");
    // The developer console's money command redraws the bar through the client's targets.
    CheatTargets::Club().AddMoney(MoneyType::Gold, 1000);
    CheatTargets::Club().RefreshMoney();
    EXPECT_EQ(Read(bar->label_GoldValue.get()), "1,235,567");
}

TEST_F(MainTopUITest, TheBarRegistersItsAnswersAndEachRedrawsIt) {
    MainTopUI* bar = Open();
    ASSERT_NE(bar, nullptr);
    std::vector<int> numbers;
    for (const Net::PROTOCOL_TYPE answer : server->Of(UI::MainTopUI)) numbers.push_back(static_cast<int>(answer));
    // Vectors are compared item by item, so the order of registration counts as well as the set of
    // numbers.
    EXPECT_EQ(numbers, (std::vector<int>{7013, 7119, 7121, 7113, 7111, 7209, 7203, 7205, 7207, 7413, 7211, 7405, 7213,
                                         7215, 7217, 7219, 7415, 7421}));
    // Gold is changed without a redraw call, then an answer about the user's name is played. The
    // new amount on the label shows that this answer redraws more than the name.
    UserInfo::SetMoney(MoneyType::Gold, 900);
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_USER_NAME), 1);
    EXPECT_EQ(Read(bar->label_GoldValue.get()), "900");

    // New links drop the pages of the old ones first.
    MainTopUI::Active(true, Links());
    // One entry means that the first Active cleared nothing and the second cleared once. The
    // unchanged count below shows that the answers were registered anew and not doubled.
    EXPECT_EQ(server->cleared, std::vector<UI>{UI::MainTopUI});
    EXPECT_EQ(server->Of(UI::MainTopUI).size(), numbers.size());
}

TEST_F(MainTopUITest, TheShopButtonOpensTheShopAndAnUnboundHubLogsItsName) {
    MainTopUI* bar = Open();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(PressAt(bar->gameObject(), "Money/btn_Shop"));
    EXPECT_EQ(opened, std::vector<std::string>{"shop"});
    // Links() leaves openTeamManagement unset, so this press must end in an error that names it.
    Engine::LogCapture log;
    ASSERT_TRUE(PressAt(bar->gameObject(), "goTeamInfo/btn_Account"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "openTeamManagement"));
}

TEST_F(MainTopUITest, TheTemplateFitsTheScreen) {
    MainTopUI* bar = Open();
    ASSERT_NE(bar, nullptr);
    Engine::Application::RunFrame();
    auto* rect = bar->rectTransform();
    ASSERT_NE(rect, nullptr);
    const Engine::Rect r = rect->rect();
    EXPECT_EQ(r.height, 80.0f);
    EXPECT_LE(r.width, 1280.0f);
    for (const char* path : {"goTeamInfo", "goContentGroup", "Money"}) {
        SCOPED_TRACE(path);
        auto* child = dynamic_cast<Engine::RectTransform*>(bar->transform()->Find(path));
        ASSERT_NE(child, nullptr);
        // The far edge of a group is its distance from the middle plus half its width, and 640 is
        // half of the 1280 wide screen. A group 400 wide at x = -440 would just fit.
        const float half = child->sizeDelta().x / 2.0f;
        EXPECT_LE(std::abs(child->anchoredPosition().x) + half, 640.0f);
    }
}

}  // namespace

namespace {

// Each scene makes its screen anew and shows the bars it finds: they come in front of that
// screen, so a press on their buttons reaches them and not the screen's background.
TEST_F(MainTopUITest, TheBarsShownAgainComeInFrontOfTheNextScenesScreen) {
    // The size is fixed first, because the hit checks below depend on where the buttons lie on the
    // screen.
    Engine::Screen::SetSize(1280, 720);
    // Both bars are made before the lobby screen, so the screen is the newer object. Only the
    // second pair of Active calls, after it, can bring them back to the front.
    MainTopUI::Active(true, Links());
    MainBottomUI::Active(true);
    auto* screen = MainUI::ActiveUI<LobbySceneUI>(eUIRootType::Camera, UI::LobbyScene, UIResc("Lobby", "LobbySceneUI"), 9000,
                                                  true, false);
    ASSERT_NE(screen, nullptr);
    MainTopUI::Active(true, Links());
    MainBottomUI::Active(true);
    Engine::Application::RunFrame();
    for (const char* path : {"MainTopUI(Clone)/Money/btn_Shop", "MainBottomUI(Clone)/btn_MenuOpen"}) {
        SCOPED_TRACE(path);
        // This asks what lies on top at the button's place without pressing it. If something
        // covers the button, the failure text names that object through onTop.
        const auto hit = Engine::UIAutomation::HitAt(Engine::UIAutomation::Find(path));
        ASSERT_TRUE(hit);
        EXPECT_TRUE(hit->landed) << hit->onTop;
    }
}

}  // namespace

}  // namespace MainTopUITestLocal
