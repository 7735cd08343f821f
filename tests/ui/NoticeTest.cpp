/*
 * Checks the notices a player sees when the session breaks, a new version is needed or maintenance
 * is on, and where each of them leads. A test writes or serves the market and maintenance files
 * named in the configuration, opens a notice, calls its handlers and lets the application run so
 * that loading can finish. It then reads the labels, the toast, the addresses handed to the
 * platform and the current scene type. Configuration, language, scene, platform and notice
 * pointers are static state shared by all these tests, so the fixture sets them up before each
 * test and puts them back after it.
 */
#include "boot/login/MaintenanceUI.h"
#include "boot/login/NewVersionUI.h"
#include "boot/login/NotAvailableUI.h"
#include "boot/scenes/BreakSceneUI.h"
#include "net/connection/NetworkFailUI.h"

#include "../boot/LocalServerSite.h"
#include "UIFixture.h"
#include "base/settings/Config.h"
#include "base/settings/GameSetting.h"
#include "core/flow/AppScene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "ui/overlay/ToastUI.h"
#include "ui/toolkit/UILabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NoticeTestLocal {

namespace {

using UITest::UIFixture;

class NoticeTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // The maintenance file below has a Korean text only; a test before may have left
        // another language set.
        GameSetting::Language = GameSetting::LANGUAGE::KOR;
        // The temporary resource folder has to be in place before the shipped prefabs are copied
        // and before a test writes its own market or maintenance file.
        UseTempResources();
        for (const char* file : {"UI/Common/MainUI.prefab.json", "UI/Common/DepthUnit.prefab.json",
                                 "UI/Common/BoxUI/ToastUI.prefab.json", "UI/Common/Network/NewVersionUI.prefab.json",
                                 "UI/Common/Network/NotAvailableUI.prefab.json",
                                 "UI/Common/Network/MaintenanceUI.prefab.json",
                                 "UI/Common/Network/NetworkFailUI.prefab.json"}) {
            CopyShippedResource(file);
        }
        // Failed loads are reported through this one toast, so it is created here, hidden, before
        // any notice opens.
        ToastUI::main = UIBase::MakeUI<ToastUI>(MakeUIObject("Overlay"), UIResc("Common/BoxUI", "ToastUI"), false);
        ASSERT_TRUE(ToastUI::main);
        CFG::CommonData common;
        // These names become the resources market/m1.json and maintance/mt1.json that the tests
        // write.
        common.marketJsonName = "m1";
        common.maintanceJsonName = "mt1";
        Config::commonConfig = common;
        Config::OnLocalConfig(true);
        // Rebuilding the scene object brings its type back to None, which lets a test tell "stayed
        // where it was" from "went to login".
        AppScene::Inst().Destroy();
        AppScene::Inst().Initialize();
    }
    // The static pointers would otherwise still refer to this test's screens when the next test
    // starts. The server name is restored because one test points it at a local server that ends
    // with that test.
    void TearDown() override {
        Config::commonConfig.reset();
        Config::OnLocalConfig(false);
        Config::svrName = savedServer_;
        ToastUI::main = nullptr;
        NewVersionUI::newUI = nullptr;
        MaintenanceUI::maintenanceUI = nullptr;
        NotAvailableUI::notUI = nullptr;
        NetworkFailUI::networFailkUI = nullptr;
        UIFixture::TearDown();
        AppScene::Inst().Destroy();
        AppScene::Inst().Initialize();
        Engine::Platform::Reset();
        GameSetting::Language = GameSetting::LANGUAGE::KOR;
    }
    static std::string Text(const Engine::Ref<Vesk::UI::UILabel>& label) { return label ? label->text() : "<none>"; }
    // A hidden toast counts as empty, even if its label still holds an earlier message.
    std::string Toast() const { return ToastUI::main->isActive() ? ToastUI::main->label_Message->text() : ""; }
    // The condition never holds, so the run goes on to its limit of 10. This suits loads from
    // local resources.
    static void Settle() { Engine::Application::RunUntil([] { return false; }, 10); }
    // Stops as soon as done holds; the large limit merely bounds the wait when an answer does not
    // arrive. A run that hits the limit reports nothing here, so callers check the result again
    // afterwards.
    static void RunRemote(const std::function<bool()>& done) { Engine::Application::RunUntil(done, 5000000); }

    // Read while the fixture is constructed, before SetUp or a test body can change the server
    // name.
    std::string savedServer_ = Config::svrName;
};

TEST_F(NoticeTest, NotAvailableTextsByBreakType) {
    struct Case {
        BreakType type;
        std::string title;
        std::string desc;
    };
    // Overlapping login, network delay and a blocked user have texts of their own; the other five
    // types share one pair.
    const Case cases[] = {
        {BreakType::Break_LoginOverlap, "900974", "999014"},  {BreakType::Break_NetworkDelay, "900976", "999016"},
        {BreakType::Break_BlockUser, "900975", "999015"},     {BreakType::Break_None, "900957", "999017"},
        {BreakType::Break_NetworkConnectError, "900957", "999017"}, {BreakType::Break_Maintaince, "900957", "999017"},
        {BreakType::Break_VersionUpdate, "900957", "999017"}, {BreakType::Break_AppError, "900957", "999017"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The notice from the previous row is still open, so Open has to refill the labels for the
        // new type.
        NotAvailableUI* notice = NotAvailableUI::Open(c.type);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(MainUI::GetUI<NotAvailableUI>(UI::NotAvailableUI), notice);
        EXPECT_FALSE(notice->isStatic);
        EXPECT_EQ(Text(notice->label_Title), c.title);
        EXPECT_EQ(Text(notice->label_Desc), c.desc);
    }
    NotAvailableUI::Quit();
    EXPECT_FALSE(NotAvailableUI::notUI->isActive());
    // Quit hides the notice but leaves notUI set, so the touch handler can still be called on it.
    // It leads to the login scene.
    NotAvailableUI::notUI->OnClickTouch();
    EXPECT_EQ(AppScene::sceneType(), SceneType::LoginScene);
}

TEST_F(NoticeTest, UpdateOpensTheStorePageOfTheDevicesMarketAndReturnsToLogin) {
    // Both entries are valid addresses. The expected one belongs to market 9, so the choice goes
    // by the device's market and not by position in the list.
    WriteResource("market/m1.json",
                  R"({"marketList":[{"market":1,"uri":"market://details?id=x"},{"market":9,"uri":"https://store.example/x"}]})");
    NewVersionUI* notice = NewVersionUI::Open();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Text(notice->label_Title), "900978");
    EXPECT_EQ(Text(notice->label_Desc), "999019");
    EXPECT_EQ(Text(notice->label_Update), "900979");

    notice->OnClickUpdate();
    // The click starts a load, and the address is opened once that has finished.
    Settle();
    EXPECT_EQ(Engine::Platform::openedURLs(), (std::vector<std::string>{"https://store.example/x"}));
    EXPECT_EQ(AppScene::sceneType(), SceneType::LoginScene);
    ASSERT_TRUE(notice->cfg);
    EXPECT_EQ(notice->cfg->marketJsonName, "m1");
}

TEST_F(NoticeTest, OnlyWebAndStoreAddressesOpenButLoginLoadsAnyway) {
    struct Case {
        const char* uri;
        bool opens;
    };
    const Case cases[] = {
        {"https://a.example/x", true}, {"HTTP://a.example", true}, {"market://details?id=x", true},
        {"itms-apps://apps.example/1", true}, {"", false}, {"javascript:alert(1)", false},
        {"file:///etc/passwd", false}, {"https://", false}, {"https://a b", false}, {"relative/path", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        EXPECT_EQ(NewVersionUI::IsOpenableAddress(c.uri), c.opens);
    }
    // Market 1 has an address that would open, but the device's entry is the file address. The
    // result must be no page at all, not a fall back to the other entry.
    WriteResource("market/m1.json", R"({"marketList":[{"market":1,"uri":"https://x"},{"market":9,"uri":"file:///etc/passwd"}]})");
    NewVersionUI* notice = NewVersionUI::Open();
    ASSERT_NE(notice, nullptr);
    // The capture has to exist before the click, since it is there to catch the error logged while
    // the address is handled.
    Engine::LogCapture log;
    notice->OnClickUpdate();
    Settle();
    EXPECT_TRUE(Engine::Platform::openedURLs().empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "store address \"file:///etc/passwd\" is not opened"));
    EXPECT_EQ(AppScene::sceneType(), SceneType::LoginScene);
}

TEST_F(NoticeTest, MarketFailuresShowToastsAndLeaveTheNotice) {
    NewVersionUI* notice = NewVersionUI::Open();
    ASSERT_NE(notice, nullptr);
    // No market file has been written yet, so this first click meets a missing resource.
    notice->OnClickUpdate();
    Settle();
    EXPECT_EQ(Toast(), "market/m1 not exists asset");

    WriteResource("market/m1.json", "not json");
    // Hiding the toast makes sure the next message read comes from the next click and not from the
    // one before.
    ToastUI::main->SetActive(false);
    notice->OnClickUpdate();
    Settle();
    EXPECT_EQ(Toast(), "format error : m1");

    ToastUI::main->SetActive(false);
    // A name with a path in it gets the same format error as a file that cannot be parsed.
    Config::commonConfig->marketJsonName = "../m1";
    notice->OnClickUpdate();
    Settle();
    EXPECT_EQ(Toast(), "format error : ../m1");
    EXPECT_TRUE(Engine::Platform::openedURLs().empty());
    // After three failures no scene was loaded and the notice is still up, so the player can press
    // update again.
    EXPECT_EQ(AppScene::sceneType(), SceneType::None);
    EXPECT_TRUE(notice->isActive());
}

TEST_F(NoticeTest, RemoteMarketAndMaintenanceFilesComeFromTheirAddresses) {
    // A name with a space reaches the server only in an escaped request path, so the store
    // address below also shows that the client escaped it.
    LocalServerSite server({{"marketJsonName", {"m 1", R"({"marketList":[{"market":9,"uri":"https://store.example/y"}]})"}},
                            {"maintanceJsonName",
                             {"mt1", R"({"utc_time":"20270101000000","maintanceList":[{"language":0,"text":"점검"}]})"}}},
                           "123");
    // With local configuration off, the files are fetched from svrName. Both have to be set before
    // the click that starts the request.
    Config::OnLocalConfig(false);
    Config::svrName = server.base();
    Config::commonConfig->marketJsonName = "m 1";
    Engine::Platform::SetVersion("1.2.3");

    NewVersionUI* notice = NewVersionUI::Open();
    ASSERT_NE(notice, nullptr);
    notice->OnClickUpdate();
    RunRemote([] { return !Engine::Platform::openedURLs().empty(); });
    EXPECT_EQ(Engine::Platform::openedURLs(), (std::vector<std::string>{"https://store.example/y"}));

    MaintenanceUI* maintenance = MaintenanceUI::Open();
    // Open starts loading the maintenance file by itself; no refresh is needed before the text
    // arrives.
    ASSERT_NE(maintenance, nullptr);
    RunRemote([&] { return Text(maintenance->label_Desc) == "점검"; });
    EXPECT_EQ(Text(maintenance->label_Desc), "점검");

    // The server has no file of this name, so the refresh ends in a toast that contains the 404
    // status.
    Config::commonConfig->maintanceJsonName = "gone";
    maintenance->OnRefresh();
    RunRemote([&] { return ToastUI::main->isActive(); });
    EXPECT_NE(Toast().find("404"), std::string::npos) << Toast();
}

TEST_F(NoticeTest, MaintenanceShowsTheTextOfTheGamesLanguage) {
    // Two entries have the same language number; the first one, "cn", is the text shown.
    WriteResource("maintance/mt1.json",
                  R"({"utc_time":"20270101000000","maintanceList":[{"language":1,"text":"cn"},{"language":1,"text":"cn2"}]})");
    GameSetting::Language = GameSetting::LANGUAGE::CHI;
    MaintenanceUI* notice = MaintenanceUI::Open();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Text(notice->label_Title), "900961");
    EXPECT_EQ(Text(notice->label_SubTitle), "900962");
    EXPECT_EQ(Text(notice->label_Time), "900973");
    Settle();
    EXPECT_EQ(Text(notice->label_Desc), "cn");
    ASSERT_TRUE(notice->remainSeconds);

    // The file has no entry for this language. The description must become empty instead of
    // keeping the "cn" from the load before.
    GameSetting::Language = GameSetting::LANGUAGE::KOR;
    notice->OnRefresh();
    Settle();
    EXPECT_EQ(Text(notice->label_Desc), "");
    EXPECT_EQ(AppScene::sceneType(), SceneType::None);

    WriteResource("maintance/mt1.json", "{");
    notice->OnRefresh();
    Settle();
    EXPECT_EQ(Toast(), "format error : mt1");

    // Until now a refresh reloaded the file and stayed on the notice. After OnEnd the next refresh
    // goes to the login scene, without a run in between.
    notice->OnEnd();
    notice->OnRefresh();
    EXPECT_EQ(AppScene::sceneType(), SceneType::LoginScene);
}

TEST_F(NoticeTest, TheBreakSceneOpensOneNoticePerBreakType) {
    WriteResource("maintance/mt1.json", R"({"maintanceList":[]})");
    WriteResource("market/m1.json", R"({"marketList":[]})");
    struct Case {
        BreakType type;
        UI slot;
    };
    // The notice does not follow from the name of the type: maintenance opens the network failure
    // notice, and a version update opens the not available one.
    const Case cases[] = {
        {BreakType::Break_NetworkConnectError, UI::NetworkFailUI}, {BreakType::Break_Maintaince, UI::NetworkFailUI},
        {BreakType::Break_VersionUpdate, UI::NotAvailableUI},       {BreakType::Break_LoginOverlap, UI::NotAvailableUI},
        {BreakType::Break_AppError, UI::NotAvailableUI},            {BreakType::Break_None, UI::NotAvailableUI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Takes down the notice of the previous row; left open, it would be counted for this one
        // as well.
        MainUI::CleanUIs();
        Settle();
        BreakSceneUI::Apply(c.type);
        std::vector<UI> open;
        // Looking at all four slots and comparing the whole list also catches a second notice
        // opened beside the expected one.
        for (UI slot : {UI::NetworkFailUI, UI::NotAvailableUI, UI::NewVersionUI, UI::MaintenanceUI}) {
            if (MainUI::IsActiveUI(slot)) open.push_back(slot);
        }
        EXPECT_EQ(open, (std::vector<UI>{c.slot}));
    }
    BreakSceneUI::Apply(BreakType::Break_NetworkConnectError);
    ASSERT_TRUE(NetworkFailUI::networFailkUI);
    EXPECT_EQ(Text(NetworkFailUI::networFailkUI->label_Disconnect), "900960");
    EXPECT_EQ(Text(NetworkFailUI::networFailkUI->label_Desc), "999013");
    NetworkFailUI::networFailkUI->OnClickTouch();
    EXPECT_EQ(AppScene::sceneType(), SceneType::LoginScene);
}

}  // namespace

}  // namespace NoticeTestLocal
