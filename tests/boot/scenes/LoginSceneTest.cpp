/*
 * Runs the login scene against a local server and checks where each configuration, file fault or
 * answer in a box leads it. The fixture builds a temporary folder, starts the server on it, points
 * `Config::svrName` there and registers services that record what the scene asks for. A case
 * usually configures the server, calls `StartLogin` and then `RunLogin`, and looks at the step,
 * box, active scene or request list the login stopped with. The tests at the end call
 * `ConfigFiles` directly, for its addresses and its parsing.
 */
#include "base/settings/Config.h"
#include "base/settings/GameSetting.h"
#include "boot/login/ConfigFiles.h"
#include "boot/scenes/LoginScene.h"
#include "boot/scenes/LoginSceneUI.h"
#include "boot/service/AuthKit.h"
#include "boot/service/ServiceKit.h"
#include "core/app/AppMaster.h"
#include "core/app/Utility.h"
#include "core/flow/AppBreak.h"
#include "devserver/LocalServer.h"
#include "devserver/SampleAccount.h"
#include "engine/loop/Time.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/connection/g_NetManager.h"
#include "ui/message/MessageBoxUI.h"
#include "ui/toolkit/UILabel.h"

#include "tests/core/AppShellFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace LoginSceneTestLocal {

namespace {

using DevServer::ConfigFile;
using DevServer::FileFault;

// Letter case matters: `ServiceDecisions` puts the lower-case form of these digits on the
// whitelist and expects no admission.
constexpr const char* Uid = "0123456789ABCDEF0123456789ABCDEF";
constexpr const char* OtherStore = "https://store.example.invalid/other/vesk";

// The step text label, swapped in once the scene runs: every text with the frame it was set in.
class RecordingLabel : public Vesk::UI::UILabel {
public:
    // Calls the engine's text class directly, so the label still shows the value and `StepText`
    // keeps working. The frame count stored beside the text lets a test prove that several steps
    // ran within one frame.
    void SetText(std::string_view value) override {
        Engine::Text::SetText(value);
        texts.emplace_back(std::string(value), Engine::Time::frameCount());
    }
    std::vector<std::pair<std::string, int>> texts;
};

class LoginSceneTest : public AppShellTest {
protected:
    // The order counts: the folders and files are made before the options name them, the server
    // must exist before its base address can be read, and `Config::svrName` must be set before a
    // login starts to fetch.
    void SetUp() override {
        AppShellTest::SetUp();
        // Process id and test name together keep tests apart, in one process or in several running
        // side by side: process 4242 running `ServiceDecisions` uses
        // `vesk-login-4242-ServiceDecisions`.
        folder_ = std::filesystem::temp_directory_path() / ("vesk-login-" + std::to_string(::getpid()) + "-" +
                                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was stopped before its TearDown may have left a folder of the same name,
        // since process ids come round again.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "content");
        std::ofstream(folder_ / "content" / "patch.json") << R"({"patchData":[]})";
        // The data path and the server address are global settings that outlive the fixture, so
        // their old values are kept and put back in TearDown.
        previousPersistent_ = Engine::Paths::persistentDataPath();
        Engine::Paths::SetPersistentDataPath((folder_ / "persistent").string());
        DevServer::LocalServerOptions options;
        options.data = folder_ / "db";
        options.content = folder_ / "content";
        // The shipped files, and a market file whose address for this machine is no web address.
        std::filesystem::copy(std::filesystem::path(VESK_SOURCE_DIR) / "data/server", folder_ / "files");
        // Written into the copy, which leaves the source folder as it is. A case reaches this file
        // by setting `marketJsonName` to `market_script`.
        std::ofstream(folder_ / "files" / "market_script.json")
            << R"json({"marketList":[{"market":9,"uri":"javascript:alert(1)"},{"market":1,"uri":"https://a.example/x"}]})json";
        options.files = folder_ / "files";
        options.versionShort = "100";
        server = std::make_unique<DevServer::LocalServer>(std::move(options));
        previousServer_ = Config::svrName;
        Config::svrName = server->baseAddress();

        LoginSceneServices services;
        // Notes the step at the moment the scene asks for the service kit. One entry is added per
        // login, so the list shows both the step and how many logins began.
        services.serviceKitInit = [this] {
            ServiceKit::Init();
            LoginScene* scene = Scene();
            initStates.push_back(scene ? scene->currentState() : LoginSequence::none);
        };
        // Reads the member at the time of the call, so a test can change `accountId` between two
        // logins without registering the scene again.
        services.accountId = [this] { return accountId; };
        services.pushLog = [this](const std::string& line) { pushed.push_back(line); };
        services.globalRecv = [](Net::PROTOCOL_TYPE, Net::PacketRead&) {};
        LoginScene::RegisterScene(std::move(services));
        // Called while the login scene can still be found, which is why the step it leaves from
        // can be stored beside the target, as in `BreakScene` with `MAINTANCE`. Without a login
        // scene the step is `none`.
        AppScene::OnChangeScene([this](SceneType type, int) {
            LoginScene* scene = Scene();
            loads.emplace_back(type, scene ? scene->currentState() : LoginSequence::none);
        });
    }
    // The server is released before the folder that holds its data is deleted. The `error_code`
    // form of `remove_all` keeps a failed deletion from throwing out of the TearDown.
    void TearDown() override {
        AppShellTest::TearDown();
        server.reset();
        Config::svrName = previousServer_;
        Config::commonConfig.reset();
        Config::OnLocalConfig(false);
        Engine::Paths::SetPersistentDataPath(previousPersistent_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    static LoginScene* Scene() { return Engine::Object::FindObjectOfType<LoginScene>(); }
    static bool BoxOpen() { return MessageBoxUI::main && MessageBoxUI::main->isActive(); }
    static std::string BoxText() { return BoxOpen() ? MessageBoxUI::main->txtMessage->text() : std::string("<no box>"); }
    static std::string StepText() {
        LoginScene* scene = Scene();
        LoginSceneUI* ui = scene ? scene->sceneUI() : nullptr;
        return ui && ui->label_Text ? ui->label_Text->text() : std::string("<no screen>");
    }
    static std::string String(int id) { return Manage::Utility::GetString(id); }

    // The login until it stops: at PATCH_ANALISYS, in a box, on the break scene or on the store page.
    static void RunLogin() {
        // The condition looks at the present state, so a box left open or an address opened in an
        // earlier pass would end the wait before the new login gets anywhere. Loops therefore
        // close the box or reset the platform between passes. Nothing is returned either: the
        // caller has to check which of the stops was reached.
        Engine::Application::RunUntil(
            [] {
                LoginScene* scene = Scene();
                return (scene && scene->currentState() == LoginSequence::PATCH_ANALISYS) || BoxOpen() ||
                       ActiveScene() == "BreakScene" || !Engine::Platform::openedURLs().empty();
            },
            5000000);
    }
    // Loads the login and runs its first frame: INIT has passed and CONFIG waits for its file.
    LoginScene* StartLogin() {
        AppScene::Load(SceneType::LoginScene, true);
        Engine::Application::RunFrames(1);
        LoginScene* scene = Scene();
        // An ASSERT cannot be used in a function that returns a value, so the caller has to test
        // the pointer before using it.
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    // Swaps the screen's step text for one that records.
    RecordingLabel* RecordStepText(LoginScene* scene) {
        // Texts set before the swap are not recorded. After `StartLogin` the text of CONFIG is
        // already on the old label, so the recording begins with PLATFORM.
        Engine::GameObject* go = Engine::GameObject::Create("label_Text");
        go->transform()->SetParent(scene->sceneUI()->transform(), false);
        auto* label = go->AddComponent<RecordingLabel>();
        scene->sceneUI()->label_Text = label;
        return label;
    }
    std::vector<std::string> Requests() const { return server->requests(); }

    std::unique_ptr<DevServer::LocalServer> server;
    std::string accountId = Uid;
    std::vector<LoginSequence> initStates;
    std::vector<std::string> pushed;
    std::vector<std::pair<SceneType, LoginSequence>> loads;

private:
    std::filesystem::path folder_;
    std::string previousPersistent_;
    std::string previousServer_;
};

// Walks the plain case from start to end: no maintenance, no update, no fault. The other tests
// change one of these conditions.
TEST_F(LoginSceneTest, InServiceTheLoginRunsToPatchAnalysisAndTheBackKeyNeverLeavesIt) {
    LoginScene* scene = StartLogin();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(initStates, std::vector<LoginSequence>{LoginSequence::INIT});
    EXPECT_EQ(scene->currentState(), LoginSequence::CONFIG);
    EXPECT_EQ(StepText(), String(999001));
    EXPECT_EQ(AppScene::scene(), scene);
    ASSERT_NE(scene->sceneUI(), nullptr);
    EXPECT_EQ(scene->sceneUI()->label_Version->text(), "version 1.0.0");
    EXPECT_FALSE(scene->sceneUI()->goProgress->activeSelf());
    EXPECT_FALSE(scene->sceneUI()->goGameStart->activeSelf());

    // A move to the current step is refused: no second fetch, no second Enter.
    server->ClearRequests();
    // The answer is true although nothing moves, so the return value proves nothing. The proof is
    // the request list below: it was emptied while the fetch of CONFIG was still on its way, and a
    // second Enter would add another `config.json` to it.
    EXPECT_TRUE(scene->OnMove(LoginSequence::CONFIG));
    RecordingLabel* label = RecordStepText(scene);
    RunLogin();
    EXPECT_EQ(Requests(), std::vector<std::string>{"/zorb/100/Other/config.json"});
    EXPECT_EQ(scene->currentState(), LoginSequence::PATCH_ANALISYS);
    EXPECT_FALSE(BoxOpen());
    ASSERT_TRUE(Config::commonConfig.has_value());
    EXPECT_TRUE(Config::isPatchMode());

    // PLATFORM, SERVICE and the entry into PATCH_ANALISYS within the frame of the answer.
    ASSERT_EQ(label->texts.size(), 3u);
    EXPECT_EQ(label->texts[0].first, String(999003));
    EXPECT_EQ(label->texts[1].first, String(999004));
    EXPECT_EQ(label->texts[2].first, String(999005));
    // Frame counts never go back, so equal first and last entries cover the middle one too. The
    // next check ties them to the current frame: the wait ended in the very frame in which the
    // steps ran.
    EXPECT_EQ(label->texts[0].second, label->texts[2].second);
    EXPECT_EQ(label->texts[2].second, Engine::Time::frameCount());

    // The frames after each press give a scene change that was merely queued the time to happen
    // before the scene is compared.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(AppMaster::OnBack());
        Engine::Application::RunFrames(5);
    }
    EXPECT_EQ(Scene(), scene);
    EXPECT_EQ(ActiveScene(), "LoginScene");
    EXPECT_TRUE(scene->OnBack());
}

TEST_F(LoginSceneTest, TheProgressShowsOneDecimalAndTheGameStartPanelHidesTheRest) {
    LoginScene* scene = StartLogin();
    ASSERT_NE(scene, nullptr);
    LoginSceneUI* ui = scene->sceneUI();
    // The label shows the fraction times 100 with one decimal, so 0.123 becomes `12.3%`, while the
    // slider takes the fraction itself.
    const std::pair<float, std::string> cases[] = {{0.123f, "12.3%"}, {1.0f, "100.0%"}, {0.5f, "50.0%"}, {0.0f, "0.0%"}};
    for (const auto& [f, text] : cases) {
        // Hidden before each update, so that the visible panel checked below is the work of
        // `UpdateProgress` and not left over from the previous value.
        scene->ProgressActive(false);
        scene->UpdateProgress(f);
        EXPECT_EQ(ui->label_Precent->text(), text);
        EXPECT_FLOAT_EQ(ui->slider_Gauge->value(), f);
        EXPECT_TRUE(ui->goProgress->activeSelf());
    }
    int teamCreate = 0;
    // A counter takes the place of the button's action, so the click can be checked without
    // starting what would follow it.
    ui->onTeamCreate = [&] { ++teamCreate; };
    scene->OnTeamCreate();
    EXPECT_TRUE(ui->goGameStart->activeSelf());
    EXPECT_FALSE(ui->goProgress->activeSelf());
    EXPECT_FALSE(ui->label_Text->gameObject()->activeSelf());
    ui->OnClickTeamCreate();
    EXPECT_EQ(teamCreate, 1);
}

TEST_F(LoginSceneTest, TheErrorBoxNamesTheStepAndItsOkStartsAFreshLoginAtInit) {
    DevServer::SiteConfig run;
    run.faults[ConfigFile::Common] = FileFault::NotFound;
    server->Configure(run);
    LoginScene* first = StartLogin();
    ASSERT_NE(first, nullptr);
    // The id is kept because `first` points to a scene that is gone after the restart; from then
    // on the pointer must not be followed.
    const int firstId = first->GetInstanceID();
    RunLogin();
    ASSERT_TRUE(BoxOpen());
    // `rfind` with position 0 can match at the very start or not at all, which makes this a test
    // for the prefix. The rest of the text comes from the loader and is checked for the status
    // code alone.
    EXPECT_EQ(BoxText().rfind("[state:CONFIG]\n", 0), 0u) << BoxText();
    EXPECT_NE(BoxText().find("404"), std::string::npos) << BoxText();
    EXPECT_EQ(MessageBoxUI::main->frameUI->text_Title->text(), String(900957));
    EXPECT_EQ(first->currentState(), LoginSequence::CONFIG);

    // The fault is taken away before OK is pressed; otherwise the second login would stop in the
    // same box.
    server->Configure({});
    MessageBoxUI::main->OnOk();
    Engine::Application::RunFrames(1);
    LoginScene* second = Scene();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetInstanceID(), firstId);
    // The last screen went with its scene: the registry holds the new one only.
    EXPECT_EQ(Engine::Object::FindObjectsOfType<LoginSceneUI>().size(), 1u);
    EXPECT_EQ(MainUI::GetUI<LoginSceneUI>(UI::LoginScene), second->sceneUI());
    RunLogin();
    EXPECT_EQ(second->currentState(), LoginSequence::PATCH_ANALISYS);
    // Two INIT entries show that OK begins a whole new login and does not resume at the step that
    // failed.
    EXPECT_EQ(initStates, (std::vector<LoginSequence>{LoginSequence::INIT, LoginSequence::INIT}));
}

TEST_F(LoginSceneTest, EachFailingFileGivesTheLoaderTextOrAFormatErrorWithItsName) {
    struct Case {
        std::string name;
        ConfigFile file;
        DevServer::SiteConfig base;
        bool acceptUpdate;
        std::string state;
        std::string formatName;
    };
    // These settings bring the login to the file under test: the whitelist is fetched under
    // maintenance, and the market file once a recommended update (service 2) is accepted. The
    // common file needs no preparation.
    DevServer::SiteConfig maintenance;
    maintenance.maintance = true;
    DevServer::SiteConfig recommend;
    recommend.service = 2;
    const Case cases[] = {
        {"config", ConfigFile::Common, {}, false, "CONFIG", "config"},
        {"whitelist", ConfigFile::WhiteList, maintenance, false, "SERVICE", "whitelist_dev"},
        {"market", ConfigFile::Market, recommend, true, "SERVICE", "market_dev"},
    };
    for (const Case& c : cases) {
        for (const FileFault fault : {FileFault::NotFound, FileFault::EmptyBody, FileFault::BadJson}) {
            SCOPED_TRACE(c.name + " fault " + std::to_string(static_cast<int>(fault)));
            // A fresh copy for each fault, so that a fault set in one pass does not reach the
            // next.
            DevServer::SiteConfig run = c.base;
            run.faults[c.file] = fault;
            server->Configure(run);
            StartLogin();
            RunLogin();
            // For the market row the first stop is the update box, not the error. OK closes it and
            // starts the market fetch, and the second run waits for the box that reports the
            // fault.
            if (c.acceptUpdate) {
                ASSERT_TRUE(BoxOpen());
                EXPECT_EQ(BoxText(), "RECOMMENDUPDATE");
                MessageBoxUI::main->OnOk();
                RunLogin();
            }
            ASSERT_TRUE(BoxOpen());
            const std::string head = "[state:" + c.state + "]\n";
            EXPECT_EQ(BoxText().rfind(head, 0), 0u) << BoxText();
            // Three faults give two kinds of text. A missing file brings the loader's message with
            // its 404, while an empty body and broken JSON both end as a format error: for the
            // whitelist row, `format error : whitelist_dev` below the SERVICE line.
            if (fault == FileFault::NotFound) {
                EXPECT_NE(BoxText().find("404"), std::string::npos) << BoxText();
            } else {
                EXPECT_EQ(BoxText(), head + "format error : " + c.formatName);
            }
            // An open box would stop the next `RunLogin` at once and its old text would be
            // compared.
            MessageBoxUI::Close(true);
        }
    }
}

TEST_F(LoginSceneTest, TheLocalConfigurationReadsBuiltInResourcesAndNamesAMissingOne) {
    // Set after SetUp has started the server, so the empty request list below means that the login
    // had a server at hand and did not ask it.
    Config::OnLocalConfig(true);
    server->ClearRequests();
    StartLogin();
    RunLogin();
    Config::OnLocalConfig(false);
    EXPECT_EQ(BoxText(), "[state:CONFIG]\nconfig not exists asset");
    EXPECT_TRUE(Requests().empty());
}

TEST_F(LoginSceneTest, AnUnsafeFileNameShowsAFormatErrorAndFetchesNothing) {
    // The names cover a parent folder, an absolute path, a backslash and a bare `..`. The name
    // itself is read from the common file, so the error blames `config`, and `config.json` stays
    // the one file requested.
    for (const std::string name : {"../whitelist_dev", "/etc/passwd", "a\\b", ".."}) {
        SCOPED_TRACE(name);
        DevServer::SiteConfig run;
        run.maintance = true;
        run.whitelistJsonName = name;
        server->Configure(run);
        server->ClearRequests();
        StartLogin();
        RunLogin();
        EXPECT_EQ(BoxText(), "[state:SERVICE]\nformat error : config");
        EXPECT_EQ(Requests(), std::vector<std::string>{"/zorb/100/Other/config.json"});
        MessageBoxUI::Close(true);
    }
}

TEST_F(LoginSceneTest, ServiceDecisions) {
    enum class Outcome { Patch, Maintenance, VersionUpdate, Store, FormatError };
    struct Case {
        const char* name;
        int service;
        bool maintance;
        std::vector<std::string> whiteList;
        // Empty means that no box is expected, false presses Cancel and true presses OK.
        std::optional<bool> acceptUpdate;  // the answer to the recommended-update box
        Outcome outcome;
    };
    const std::string lower = "0123456789abcdef0123456789abcdef";
    // The rows fix the order of the decisions. A forced update (1) wins over maintenance, even for
    // a whitelisted account. A recommended one (2) asks first, and declining leads on to the
    // maintenance check: with `X` alone on the list the login ends on the break scene, with `Uid`
    // on it at PATCH_ANALISYS. A service value outside 0 to 2, such as 7, is a format error.
    const Case cases[] = {
        {"in service", 0, false, {}, {}, Outcome::Patch},
        {"maintenance, whitelisted", 0, true, {"X", Uid}, {}, Outcome::Patch},
        {"maintenance, not whitelisted", 0, true, {"X"}, {}, Outcome::Maintenance},
        {"maintenance, whitelisted in lower case", 0, true, {lower}, {}, Outcome::Maintenance},
        {"forced update", 1, false, {}, {}, Outcome::VersionUpdate},
        {"forced update under maintenance", 1, true, {Uid}, {}, Outcome::VersionUpdate},
        {"recommended, declined", 2, false, {}, false, Outcome::Patch},
        {"recommended, declined under maintenance", 2, true, {"X"}, false, Outcome::Maintenance},
        {"recommended, declined under maintenance, whitelisted", 2, true, {Uid}, false, Outcome::Patch},
        {"recommended, accepted", 2, true, {}, true, Outcome::Store},
        {"unknown service value", 7, false, {}, {}, Outcome::FormatError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DevServer::SiteConfig run;
        run.service = c.service;
        run.maintance = c.maintance;
        run.whiteList = c.whiteList;
        server->Configure(run);
        server->ClearRequests();
        loads.clear();
        // Forgets the addresses opened so far; one left from the store row would end the next
        // `RunLogin` immediately.
        Engine::Platform::Reset();
        AppScene::Load(SceneType::LobbyScene, true);  // the break scene must come from the login
        StartLogin();
        RunLogin();
        if (c.acceptUpdate) {
            ASSERT_TRUE(BoxOpen());
            EXPECT_EQ(BoxText(), "RECOMMENDUPDATE");
            if (*c.acceptUpdate) {
                MessageBoxUI::main->OnOk();
            } else {
                MessageBoxUI::main->OnCancel();
            }
            RunLogin();
        }
        // The whitelist is fetched once if the maintenance check is reached, else not at all.
        // Declined under maintenance gives true, not service 1, and `!(true && false)`, so one
        // request; accepted gives `!(true && true)`, so none, because the login has gone to the
        // store.
        const bool whitelistAsked = c.maintance && c.service != 1 && !(c.acceptUpdate && *c.acceptUpdate);
        // `Requests` returns a copy, so one is kept: begin and end taken from two calls would
        // belong to different vectors.
        const auto requests = Requests();
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "/zorb/whitelist/whitelist_dev.json"), whitelistAsked ? 1 : 0);
        switch (c.outcome) {
            case Outcome::Patch:
                ASSERT_NE(Scene(), nullptr);
                EXPECT_EQ(Scene()->currentState(), LoginSequence::PATCH_ANALISYS);
                break;
            case Outcome::Maintenance:
                EXPECT_EQ(ActiveScene(), "BreakScene");
                EXPECT_EQ(AppBreak::bt(), BreakType::Break_Maintaince);
                // `back()` on an empty vector is undefined, so the check has to stop the test
                // here.
                ASSERT_FALSE(loads.empty());
                EXPECT_EQ(loads.back(), std::make_pair(SceneType::BreakScene, LoginSequence::MAINTANCE));
                break;
            case Outcome::VersionUpdate:
                EXPECT_EQ(ActiveScene(), "BreakScene");
                EXPECT_EQ(AppBreak::bt(), BreakType::Break_VersionUpdate);
                ASSERT_FALSE(loads.empty());
                // The forced update leaves straight from SERVICE, while maintenance passes through
                // a step of its own before the break scene.
                EXPECT_EQ(loads.back(), std::make_pair(SceneType::BreakScene, LoginSequence::SERVICE));
                break;
            case Outcome::Store:
                EXPECT_EQ(Engine::Platform::openedURLs(), std::vector<std::string>{OtherStore});
                // More frames after the store page has opened show that the login stays in SERVICE
                // and does not slip on to the next step.
                Engine::Application::RunFrames(5);
                ASSERT_NE(Scene(), nullptr);
                EXPECT_EQ(Scene()->currentState(), LoginSequence::SERVICE);
                EXPECT_EQ(StepText(), String(999004));
                break;
            case Outcome::FormatError:
                EXPECT_EQ(BoxText(), "[state:SERVICE]\nformat error : config");
                MessageBoxUI::Close(true);
                break;
        }
    }
}

// The shipped whitelist admits the sample account, whose identifier is made as a device makes its
// own; another identifier of that form is not admitted.
TEST_F(LoginSceneTest, UnderMaintenanceTheShippedWhitelistAdmitsTheSampleAccount) {
    DevServer::SiteConfig run;
    // `whiteList` is left unset here, unlike in `ServiceDecisions`, so the list in the shipped
    // file decides.
    run.maintance = true;
    server->Configure(run);
    struct Case {
        std::string identifier;
        bool admitted;
    };
    const Case cases[] = {{std::string(DevServer::SampleAccount::Identifier), true}, {service::AuthKit::NewIdentifier(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        // Both identifiers must have the same form, 32 upper-case hexadecimal digits. A refusal of
        // the second then comes from the list and not from a malformed value.
        ASSERT_EQ(c.identifier.size(), 32u);
        EXPECT_EQ(c.identifier.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        accountId = c.identifier;
        AppScene::Load(SceneType::LobbyScene, true);
        StartLogin();
        RunLogin();
        if (c.admitted) {
            ASSERT_NE(Scene(), nullptr);
            EXPECT_EQ(Scene()->currentState(), LoginSequence::PATCH_ANALISYS);
        } else {
            EXPECT_EQ(AppBreak::bt(), BreakType::Break_Maintaince);
        }
    }
}

TEST_F(LoginSceneTest, AStoreAddressThatIsNoWebOrStoreAddressIsNotOpened) {
    DevServer::SiteConfig run;
    run.service = 2;
    // Points the login at the file written in SetUp, and service 2 brings up the box whose OK
    // leads there.
    run.marketJsonName = "market_script";
    server->Configure(run);
    StartLogin();
    RunLogin();
    ASSERT_TRUE(BoxOpen());
    Engine::LogCapture log;
    MessageBoxUI::main->OnOk();
    // `RunLogin` would not stop here: the step stays at SERVICE, no box opens, the scene does not
    // change and no address is opened. The error in the log is the one sign that the market file
    // has been handled.
    Engine::Application::RunUntil([&] { return log.Contains(Engine::LogType::Error, "javascript:alert(1)"); }, 5000000);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "is not a web or store address"));
    EXPECT_TRUE(Engine::Platform::openedURLs().empty());
    EXPECT_EQ(Scene()->currentState(), LoginSequence::SERVICE);
    EXPECT_FALSE(BoxOpen());
}

TEST_F(LoginSceneTest, MaintenanceSetsNoStepTextOfItsOwn) {
    DevServer::SiteConfig run;
    run.maintance = true;
    run.whiteList = std::vector<std::string>{};
    server->Configure(run);
    std::string textAtBreak;
    // The text has to be taken at the moment of the change; once the break scene is active the
    // login screen is gone and `StepText` gives `<no screen>`.
    AppScene::OnChangeScene([&](SceneType type, int) {
        if (type == SceneType::BreakScene) textAtBreak = StepText();
    });
    StartLogin();
    RunLogin();
    EXPECT_EQ(ActiveScene(), "BreakScene");
    // This is the text of SERVICE, the step before, so the maintenance step left the label
    // untouched.
    EXPECT_EQ(textAtBreak, String(999004));
}

TEST_F(LoginSceneTest, FirstStartIsClearedAtEveryPassThroughPlatform) {
    // The setting is raised again in each pass; the second one shows that clearing it is not
    // limited to the first login of the process.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        GameSetting::UpdateSetting(SettingType::FirstStart, true);
        StartLogin();
        RunLogin();
        EXPECT_EQ(Scene()->currentState(), LoginSequence::PATCH_ANALISYS);
        EXPECT_FALSE(GameSetting::GetSetting_Bool(SettingType::FirstStart));
    }
}

TEST_F(LoginSceneTest, TheLoginProtocolLogsWhatItReceivesAndPassesTheRestOn) {
    LoginScene* scene = StartLogin();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->sceneProtocol(), nullptr);
    EXPECT_EQ(scene->sceneProtocol()->scene(), scene);
    // The event is handed to the network object by hand, so the protocol can be checked without a
    // connection or a real packet.
    NetworkAction action;
    action.eAction = NETWORK_ACTION::eNET_RECV_TCP;
    action.packetType = static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::A_ACCOUNT_LOGIN);
    action.ServerType = Net::SERVER_TYPE::GSERVER;
    NetworkManager::Inst().g_Network->OnRecvEvent(action);
    EXPECT_EQ(pushed, std::vector<std::string>{"[ Login ] RECV Packet >> A_ACCOUNT_LOGIN !!"});
}

TEST(ConfigFilesTest, RemotePathsFollowTheVersionAndTheMarket) {
    ServiceKit::Init();
    // No fixture restores the address here, so the test saves it and puts it back on its last
    // line.
    const std::string saved = Config::svrName;
    Config::svrName = "https://cfg.example/zorb";
    Engine::Platform::SetVersion("1.2.3");
    Engine::Platform::SetPlatform(Engine::RuntimePlatform::Android);
    // The version goes into the path without its dots, 1.2.3 as `123`. The common and the
    // maintenance file lie below it, and the common one below the platform name as well; the
    // server list, whitelist and market addresses further down carry neither.
    EXPECT_EQ(ConfigFiles::CommonUri(), "https://cfg.example/zorb/123/Android/config.json");
    EXPECT_EQ(ConfigFiles::MaintanceUri("mt"), "https://cfg.example/zorb/123/mt.json");
    Engine::Platform::Reset();
    EXPECT_EQ(ConfigFiles::CommonUri(), "https://cfg.example/zorb/100/Other/config.json");
    EXPECT_EQ(ConfigFiles::ServerListUri("svr_dev"), "https://cfg.example/zorb/server/svr_dev.json");
    EXPECT_EQ(ConfigFiles::WhiteListUri("wl"), "https://cfg.example/zorb/whitelist/wl.json");
    // A blank in a name is escaped for the address, so `m k` is fetched as `m%20k.json`.
    EXPECT_EQ(ConfigFiles::MarketUri("m k"), "https://cfg.example/zorb/market/m%20k.json");
    // Refused are the empty name, the parent folder, both kinds of slash and a colon.
    for (const char* unsafe : {"", "..", "a/b", "a\\b", "/abs", "c:x"}) EXPECT_FALSE(ConfigFiles::IsSafeName(unsafe)) << unsafe;
    EXPECT_TRUE(ConfigFiles::IsSafeName("whitelist_dev"));
    Config::svrName = saved;
}

TEST(ConfigFilesTest, TheCommonConfigurationReadsMissingKeysAsEmpty) {
    Engine::Debug::SetConsoleEnabled(false);
    // An unknown key such as `extra` is ignored, and an absent one reads as false or as empty
    // text.
    const auto bare = ConfigFiles::ParseCommon(R"({"service": 2, "extra": [1]})");
    ASSERT_TRUE(bare.has_value());
    EXPECT_FALSE(bare->patchMode);
    EXPECT_FALSE(bare->maintance);
    EXPECT_EQ(bare->service, CFG::CommonData::Service::RECOMMENDUPDATE);
    EXPECT_EQ(bare->whitelistJsonName, "");
    // A missing key is accepted but a wrong shape is not: empty text, an array at the top, a
    // number given as a string and an object that breaks off each give no configuration at all.
    for (const char* bad : {"", "[]", "{\"service\": \"0\"}", "{\"service\": 0,"}) EXPECT_FALSE(ConfigFiles::ParseCommon(bad)) << bad;
    Engine::Debug::SetConsoleEnabled(true);
}

// The connect time-out in whole seconds, 5 without the key; a value past 1 to 60 is the default,
// with a warning.
TEST(ConfigFilesTest, TheCommonConfigurationGivesTheConnectTimeOut) {
    Engine::Debug::SetConsoleEnabled(false);
    struct Case {
        const char* json;
        int seconds;
        bool warned;
    };
    // The upper bound 60 still counts as valid. 0 and 3600 lie outside, so they give 5 and one
    // warning, whereas the absent key gives 5 silently.
    const Case cases[] = {{R"({})", 5, false},
                          {R"({"connectTimeout": 3})", 3, false},
                          {R"({"connectTimeout": 60})", 60, false},
                          {R"({"connectTimeout": 0})", 5, true},
                          {R"({"connectTimeout": 3600})", 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Created anew for each row, so the count covers the warnings of that one parse.
        Engine::LogCapture log;
        const auto common = ConfigFiles::ParseCommon(c.json);
        ASSERT_TRUE(common.has_value());
        EXPECT_EQ(common->connectTimeout, c.seconds);
        EXPECT_EQ(log.Count(Engine::LogType::Warning), c.warned ? 1u : 0u);
    }
    // The fallback to the default is for numbers out of range; a value of the wrong type refuses
    // the whole configuration.
    EXPECT_FALSE(ConfigFiles::ParseCommon(R"({"connectTimeout": "5"})"));
    Engine::Debug::SetConsoleEnabled(true);
}

}  // namespace

}  // namespace LoginSceneTestLocal
