/*
 * Drives the login scene against a server inside the test process, from the configuration and the
 * bundle download to team creation or the lobby. The first fixture gives a test its own folder for
 * the server's content and the device's data, and helpers that press the buttons and run frames
 * until the login stops at a state a user would see. The second fixture holds the login at its
 * configuration step and hands answers or single steps to the scene directly. Configuration,
 * tables, bundles and the server name are shared by the whole process, so the teardown resets them
 * for the next test.
 */
#include "base/BreakType.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"
#include "base/net/body/AccountBodies.h"
#include "base/settings/Config.h"
#include "boot/login/ConfigFiles.h"
#include "boot/login/LoginConnect.h"
#include "boot/login/LoginPatchSteps.h"
#include "boot/scenes/LoginScene.h"
#include "boot/scenes/LoginSceneUI.h"
#include "boot/scenes/TeamCreateScene.h"
#include "boot/scenes/TeamCreateSceneUI.h"
#include "boot/service/ServiceKit.h"
#include "core/app/AppTables.h"
#include "core/app/Utility.h"
#include "core/assets/ABUtil.h"
#include "core/assets/AssetLoader.h"
#include "core/flow/AppBreak.h"
#include "devserver/GameService.h"
#include "devserver/LocalServer.h"
#include "devserver/ServerTables.h"
#include "engine/asset/AssetBundle.h"
#include "engine/platform/Paths.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/GServer.h"
#include "net/requests/Packet.h"
#include "net/requests/PacketChecker.h"
#include "tables/content/TeamCreateListTBL.h"
#include "ui/message/MessageBoxUI.h"
#include "ui/overlay/ToastUI.h"
#include "ui/toolkit/UILabel.h"

#include "tests/core/AppShellFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace LoginRoadTestLocal {

namespace {

using Net::PROTOCOL_TYPE;

// The login scene gets this id for each login, so a second login in the same test finds the team
// that the first one created.
constexpr const char* Uid = "FEDCBA9876543210FEDCBA9876543210";

// The login against the local server that publishes the packed sample bundles, from a device
// without bundles. The server's login and create handlers are its own, wrapped so a test can
// count the creations and turn the order of the four bulk loads around.
class LoginRoadTest : public AppShellTest {
protected:
    void SetUp() override {
        AppShellTest::SetUp();
        // The pointer alone is tested, so ROADLOG turns the console on even when it is set to an
        // empty value.
        if (getenv("ROADLOG")) Engine::Debug::SetConsoleEnabled(true);
        // The process id and the test's name keep runs side by side apart; the removal below
        // clears what an earlier process with the same id may have left.
        folder_ = std::filesystem::temp_directory_path() / ("vesk-road-" + std::to_string(::getpid()) + "-" +
                                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The server works on copies, so a test can rewrite config.json without touching the
        // source tree.
        std::filesystem::copy(VESK_BUNDLE_DIR, folder_ / "content", std::filesystem::copy_options::recursive);
        std::filesystem::copy(std::filesystem::path(VESK_SOURCE_DIR) / "data/server", folder_ / "files");
        previousPersistent_ = Engine::Paths::persistentDataPath();
        // The device's data goes into a new place under the test's folder, so the first login
        // finds no bundles and has to download them.
        Engine::Paths::SetPersistentDataPath((folder_ / "persistent").string());
        // The tables must exist before WrappedHandlers runs, which dereferences them.
        tables_ = std::make_unique<DevServer::ServerTables>(std::filesystem::path(VESK_SOURCE_DIR) / "data/bundles/tbl");

        DevServer::LocalServerOptions options;
        options.data = folder_ / "db";
        options.content = folder_ / "content";
        options.files = folder_ / "files";
        options.tables = std::filesystem::path(VESK_SOURCE_DIR) / "data/bundles/tbl";
        options.versionShort = "100";
        options.gameHandlers = WrappedHandlers();
        server = std::make_unique<DevServer::LocalServer>(std::move(options));
        previousServer_ = Config::svrName;
        // The address is known once the server exists, and it has to be in place before a login
        // scene is loaded, since the login builds its requests from it.
        Config::svrName = server->baseAddress();

        LoginSceneServices services;
        services.serviceKitInit = [] { ServiceKit::Init(); };
        services.accountId = [] { return std::string(Uid); };
        services.pushLog = [this](const std::string& line) { pushed.push_back(line); };
        services.globalRecv = [](PROTOCOL_TYPE, Net::PacketRead&) {};
        LoginScene::RegisterScene(std::move(services));
        // The log lines are copied at the moment the lobby is asked for. Lines that come later
        // still go to pushed, so only the copy shows what had arrived before the request.
        AppScene::OnChangeScene([this](SceneType type, int) {
            loads.push_back(type);
            if (type == SceneType::LobbyScene) pushedAtLobby = pushed;
        });
    }
    void TearDown() override {
        // The bundles this run loaded stay registered by their paths, which a repeat of the same
        // test uses again: unload them, so the next run loads its own.
        AssetLoader::Destroy();
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        // The login rebuilt the app's tables from those bundles; a later test loads its own.
        AppTables::Destroy();
        AppShellTest::TearDown();
        // The wrapped handlers use creates and reverseLoads through this fixture. Those members
        // are declared after the server and would be destroyed before it, so the server is ended
        // here, while they still exist.
        server.reset();
        Config::svrName = previousServer_;
        Config::commonConfig.reset();
        Engine::Paths::SetPersistentDataPath(previousPersistent_);
        // With an error code the removal does not throw, so a folder that can't be deleted does
        // not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Lets the game service fill one registry, then puts wrapped copies of its login and create
    // handlers into a second one, which the server receives through its options.
    DevServer::HandlerRegistry WrappedHandlers() {
        DevServer::HandlerRegistry real;
        // The port is asked for through a lambda because server is still null while this runs; it
        // is read when a handler needs it.
        DevServer::GameService::Register(real, {*tables_, rules_, [] { return std::string("127.0.0.1"); },
                                                [this] { return server->gamePort(); }, {}});
        const auto login = static_cast<std::uint16_t>(PROTOCOL_TYPE::R_ACCOUNT_LOGIN);
        const auto create = static_cast<std::uint16_t>(PROTOCOL_TYPE::R_ACCOUNT_CREATE);
        // These are copies, because the registry they come from ends with this method while the
        // lambdas live on in the server.
        DevServer::Handler realLogin = *real.Find(login);
        DevServer::Handler realCreate = *real.Find(create);
        DevServer::HandlerRegistry wrapped;
        wrapped.Add(login, [this, realLogin](DevServer::HandlerCall& call) {
            // Five outgoing messages are the answer and its four loads. Turning them around from
            // the second on makes 1 2 3 4 5 into 1 5 4 3 2, so the answer still comes first. With
            // another count the order is left alone.
            realLogin(call);
            // The answer first, then game, item, buff and card data.
            if (reverseLoads && call.outgoing.size() == 5) std::reverse(call.outgoing.begin() + 1, call.outgoing.end());
        });
        wrapped.Add(create, [this, realCreate](DevServer::HandlerCall& call) {
            // Counted before the real handler runs, so a creation that the handler refuses would
            // count as well.
            ++creates;
            realCreate(call);
        });
        return wrapped;
    }

    // The scenes are looked up anew at each call, because a scene load replaces the object and a
    // kept pointer could be stale.
    static LoginScene* Scene() { return Engine::Object::FindObjectOfType<LoginScene>(); }
    static TeamCreateScene* TeamScene() { return Engine::Object::FindObjectOfType<TeamCreateScene>(); }
    static bool BoxOpen() { return MessageBoxUI::main && MessageBoxUI::main->isActive(); }
    static std::string BoxText() { return BoxOpen() ? MessageBoxUI::main->txtMessage->text() : std::string("<no box>"); }
    // During a load the scene or its UI may not be there yet; that counts as not shown.
    static bool GameStartShown() {
        LoginScene* scene = Scene();
        return scene && scene->sceneUI() && scene->sceneUI()->goGameStart->activeSelf();
    }
    // Goes by the recorded scene changes and not by the active scene, so it holds from the request
    // on, and stays true until loads is cleared.
    bool LobbyRequested() const { return std::count(loads.begin(), loads.end(), SceneType::LobbyScene) > 0; }

    // Runs until the login waits for the user, breaks, reaches team creation or asks for the lobby.
    void RunToStop() {
        // The result of the run is not looked at, so a caller has to check for itself which stop
        // was reached. Team creation counts once its UI exists, because the tests press its
        // buttons next.
        Engine::Application::RunUntil(
            [this] {
                return BoxOpen() || GameStartShown() || ActiveScene() == "BreakScene" || LobbyRequested() ||
                       (TeamScene() && TeamScene()->sceneUI());
            },
            3000000);
    }
    // A login from its start; the size box, when it comes, is answered with OK.
    void Login() {
        // A lobby asked for is let in first: a load under way refuses the next.
        if (LobbyRequested()) Engine::Application::RunUntil([] { return ActiveScene() == "LobbyScene"; }, 100000);
        // Cleared before the load, so that scenes, log lines and requests seen afterwards belong
        // to this login alone.
        loads.clear();
        pushed.clear();
        server->ClearRequests();
        AppScene::Load(SceneType::LoginScene, true);
        // Without a frame in between, RunToStop could end at once on the state of the scene being
        // left, such as the BreakScene of the case before.
        Engine::Application::RunFrames(1);
        RunToStop();
        // An error box starts with "[state:" and the size box does not. An error is left open for
        // the test to read; the size box is kept as text and accepted, and the login runs on to
        // its next stop.
        if (BoxOpen() && BoxText().find("[state:") == std::string::npos) {
            sizeBox = BoxText();
            MessageBoxUI::main->OnOk();
            RunToStop();
        }
    }
    // The file names of the requested bundles, so a path ending in "/sample.g" gives "sample.g".
    // Sorting takes the order of the downloads out of the comparison, but a bundle fetched twice
    // stays in the list twice and is noticed.
    std::vector<std::string> BundleRequests() const {
        std::vector<std::string> out;
        for (const std::string& path : server->requests())
            if (path.size() > 2 && path.compare(path.size() - 2, 2, ".g") == 0) out.push_back(path.substr(path.rfind('/') + 1));
        std::sort(out.begin(), out.end());
        return out;
    }
    // The names in the same form and order as BundleRequests gives them, so a full download
    // compares as equal.
    std::vector<std::string> PackedBundles() const {
        std::vector<std::string> out;
        for (const auto& file : std::filesystem::directory_iterator(folder_ / "content" / "bundles"))
            out.push_back(file.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // The packed bundle with a zip comment: other bytes, still a bundle.
    std::string Changed(const std::string& name) const {
        std::ifstream in(folder_ / "content" / "bundles" / (name + ".g"), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string out = bytes.str();
        // A zip without a comment ends in a two-byte, little-endian comment length of zero.
        // Setting its low byte to 1 and adding one byte gives a comment of length 1, so the
        // archive stays readable while its size and content change. A bundle that already had a
        // comment would not fit this.
        out[out.size() - 2] = 1;
        return out + "x";
    }
    // From a new account to the lobby: the game-start panel, team creation, the create button.
    void CreateTheTeam() {
        // A failed ASSERT leaves this helper but not the test that called it, so callers check
        // afterwards whether the lobby was requested.
        ASSERT_TRUE(GameStartShown()) << BoxText();
        Scene()->sceneUI()->OnClickTeamCreate();
        Engine::Application::RunUntil([] { return TeamScene() && TeamScene()->sceneUI(); }, 100000);
        ASSERT_NE(TeamScene(), nullptr);
        TeamCreateSceneUI* ui = TeamScene()->sceneUI();
        ASSERT_NE(ui, nullptr);
        // No frame runs between the two presses, so the second comes while the first request is
        // still open; creates shows how many reached the server.
        ui->OnClickTeamCreate();
        ui->OnClickTeamCreate();
        Engine::Application::RunUntil([this] { return LobbyRequested() || BoxOpen() || ActiveScene() == "BreakScene"; },
                                      3000000);
    }

    std::unique_ptr<DevServer::LocalServer> server;
    std::vector<SceneType> loads;
    std::vector<std::string> pushed;
    // Login does not clear this copy; it is overwritten at the next request for the lobby.
    std::vector<std::string> pushedAtLobby;
    // Login writes this when a size box comes and leaves it alone otherwise, so a test clears it
    // before a login that should show none.
    std::string sizeBox;
    // The server's handlers use this flag and the counter below while the test sets and reads
    // them, hence the atomics.
    std::atomic<bool> reverseLoads{false};
    std::atomic<int> creates{0};

    // The published config.json of the run, which Configure publishes again.
    std::filesystem::path ConfigFile() const { return folder_ / "files" / "config.json"; }

private:
    std::filesystem::path folder_;
    std::string previousPersistent_;
    std::string previousServer_;
    std::unique_ptr<DevServer::ServerTables> tables_;
    DevServer::GameRules rules_;
};

// Three logins of one account on one device: with nothing stored, with everything stored, and
// after one bundle has changed on the server. The bundles and the team left by the first are what
// the second relies on.
TEST_F(LoginRoadTest, AFirstRunDownloadsEverythingCreatesTheTeamAndLaterRunsFetchOnlyWhatChanged) {
    Login();
    const auto packed = AB::ABUtil::LoadJson(std::filesystem::path(VESK_BUNDLE_DIR) / "patch.json");
    ASSERT_TRUE(packed.has_value());
    // The expected text is worked out from the build's own patch list: the sizes of its entries
    // are summed in 64 bits and formatted the way the box does it.
    std::int64_t total = 0;
    for (const PatchData& entry : *packed->GetList()) total += entry.bytes;
    EXPECT_EQ(sizeBox, Text::Format(Manage::Utility::GetString(999009), AB::ABUtil::GetPatchSize(total))) << sizeBox;
    EXPECT_EQ(BundleRequests(), PackedBundles());
    CreateTheTeam();
    EXPECT_EQ(creates.load(), 1);  // the second press was refused by the request's lock
    ASSERT_TRUE(LobbyRequested()) << BoxText();
    EXPECT_EQ(loads.back(), SceneType::LobbyScene);
    EXPECT_TRUE(Net::GServer::isLogin());
    // The bundles were registered and the tables rebuilt from the "tbl" bundle.
    EXPECT_NE(AssetLoader::FindBundle("tbl/String"), nullptr);

    // An existing account: nothing to fetch, the four loads and the lobby.
    sizeBox.clear();
    Login();
    EXPECT_TRUE(sizeBox.empty()) << sizeBox;
    EXPECT_EQ(BundleRequests(), std::vector<std::string>{});
    ASSERT_TRUE(LobbyRequested()) << BoxText();
    const auto ticket = NetworkManager::Inst().FindTicket(Net::SERVER_TYPE::GSERVER);
    ASSERT_TRUE(ticket.has_value());
    EXPECT_NE(ticket->LoginToken, 0);

    // One bundle gets other bytes, so the next login has to show a size box again and ask for that
    // file alone.
    server->ReplaceBundle("sample", Changed("sample"));
    sizeBox.clear();
    Login();
    EXPECT_FALSE(sizeBox.empty());
    EXPECT_EQ(BundleRequests(), std::vector<std::string>{"sample.g"});
    EXPECT_TRUE(LobbyRequested()) << BoxText();
}

// The connect step gives the game server the configuration's time-out.
TEST_F(LoginRoadTest, TheConnectTakesItsTimeOutFromTheConfiguration) {
    const std::filesystem::path config = ConfigFile();
    nlohmann::json common = nlohmann::json::parse(std::ifstream(config));
    common["connectTimeout"] = 7;
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // Configure publishes it again.
    std::ofstream(config, std::ios::trunc) << common.dump();
    server->Configure({});
    // A value other than 7, so the check below can't pass on a time-out that was there before.
    NetworkManager::Inst().SetConnectTimeout(1.0f);
    Login();
    EXPECT_EQ(NetworkManager::Inst().ConnectTimeout(), 7.0f);
    EXPECT_EQ(Config::commonConfig->connectTimeout, 7);
}

TEST_F(LoginRoadTest, TheLobbyOpensOnTheFourthBulkLoadWhateverTheirOrder) {
    Login();
    // The team has to exist before the order is turned around: an existing account gets its four
    // loads together with the login answer, and that is the batch the wrapped handler reverses.
    CreateTheTeam();
    ASSERT_TRUE(LobbyRequested());
    reverseLoads = true;
    Login();
    ASSERT_TRUE(LobbyRequested()) << BoxText();
    // The copy taken at the lobby request must already hold four loads, with game data, which is
    // normally the first, as the last. A lobby opened on a particular load instead of the fourth
    // would leave a shorter list.
    std::vector<std::string> received;
    for (const std::string& line : pushedAtLobby)
        if (line.find("E_LOAD_") != std::string::npos) received.push_back(line);
    EXPECT_EQ(received, (std::vector<std::string>{"[ Login ] RECV Packet >> E_LOAD_CARDDATA !!",
                                                  "[ Login ] RECV Packet >> E_LOAD_BUFFDATA !!",
                                                  "[ Login ] RECV Packet >> E_LOAD_ITEMDATA !!",
                                                  "[ Login ] RECV Packet >> E_LOAD_GAMEDATA !!"}));
    // Login cleared the scenes, so this counts the second login alone; a repeated request for the
    // lobby would give 2.
    EXPECT_EQ(std::count(loads.begin(), loads.end(), SceneType::LobbyScene), 1);
}

TEST_F(LoginRoadTest, DecliningTheSizeBoxLoadsTheLoginAgainAndAFailedBundleShowsItsError) {
    // The steps of Login are written out here, because Login itself would accept the size box.
    AppScene::Load(SceneType::LoginScene, true);
    Engine::Application::RunFrames(1);
    RunToStop();
    ASSERT_TRUE(BoxOpen());
    // The id is kept and not the pointer, since declining replaces the scene and the old object
    // must not be read afterwards.
    const int first = Scene()->GetInstanceID();
    MessageBoxUI::main->OnCancel();
    Engine::Application::RunFrames(2);
    ASSERT_NE(Scene(), nullptr);
    EXPECT_NE(Scene()->GetInstanceID(), first);
    EXPECT_EQ(loads.back(), SceneType::LoginScene);

    // The failure is set before the size box is accepted, so the download that follows meets it.
    server->FailBundle("tbl", 503);
    RunToStop();
    ASSERT_TRUE(BoxOpen());
    MessageBoxUI::main->OnOk();
    RunToStop();
    ASSERT_TRUE(BoxOpen());
    // A backward search from position 0 can match nowhere but at the start, so a result of 0 means
    // that the text begins with the state and the bundle's name.
    EXPECT_EQ(BoxText().rfind("[state:PATCH_DOWNLOAD]\n[tbl] ", 0), 0u) << BoxText();
    EXPECT_NE(BoxText().find("503"), std::string::npos) << BoxText();
}

TEST_F(LoginRoadTest, EachRefusingLoginCodeBreaksWithItsType) {
    struct Case {
        int code;
        BreakType expected;
    };
    // Codes 0 and 4 are not in this table: they let the login go on, and the answer tests below
    // cover them.
    const Case cases[] = {{1, BreakType::Break_VersionUpdate}, {2, BreakType::Break_Maintaince},
                          {3, BreakType::Break_BlockUser},     {5, BreakType::Break_AppError},
                          {6, BreakType::Break_AppError}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        server->ForceLoginCode(c.code);
        // Codes 5 and 6 expect the same type, so without this reset the second could pass on what
        // the first left behind.
        AppBreak::UpdateBreakType(BreakType::Break_None);
        Login();
        EXPECT_EQ(ActiveScene(), "BreakScene") << BoxText();
        EXPECT_EQ(AppBreak::bt(), c.expected);
        EXPECT_FALSE(LobbyRequested());
    }
    // Zero ends the forcing and is not itself sent as the code: the account has no team yet, so
    // the server's own answer brings up the game-start panel, which an answer of code 0 does not.
    server->ForceLoginCode(0);
    Login();
    EXPECT_TRUE(GameStartShown()) << BoxText();
}

// The answers fed straight to the protocol of a login that waits in its configuration step.
class LoginAnswerTest : public LoginRoadTest {
protected:
    // Publishes the common configuration as not found, so the login stops with a box at CONFIG.
    // Closing that box leaves a live scene whose sequence no longer moves by itself, and a test
    // can feed it by hand. Returns null when there is no scene, so callers check first.
    LoginScene* Waiting() {
        DevServer::SiteConfig run;
        run.faults[DevServer::ConfigFile::Common] = DevServer::FileFault::NotFound;
        server->Configure(run);
        // A box left by an earlier case would end the wait below before the new scene had shown
        // its own.
        if (BoxOpen()) MessageBoxUI::main->OnCancel();
        AppScene::Load(SceneType::LoginScene, true);
        Engine::Application::RunFrames(2);
        Engine::Application::RunUntil([] { return BoxOpen(); }, 3000000);
        // The box closed without its OK: the scene stays, its sequence stopped at CONFIG.
        if (BoxOpen()) MessageBoxUI::main->OnCancel();
        Engine::Application::RunFrames(1);
        return Scene();
    }
    // The shipped common configuration, so CONNECT finds its server list.
    static void UseShippedConfiguration(bool patchMode) {
        // Takes the place of the download that Waiting made fail: the text goes through the
        // login's own parser, then patchMode is set as the test wants it.
        std::ifstream in(std::filesystem::path(VESK_SOURCE_DIR) / "data/server/config.json");
        std::stringstream text;
        text << in.rdbuf();
        Config::commonConfig = ConfigFiles::ParseCommon(text.str());
        // A failure returns from this function, so the line below never writes to an empty
        // optional.
        ASSERT_TRUE(Config::commonConfig.has_value());
        Config::commonConfig->patchMode = patchMode;
    }
    // The answer of a code: codes 0 and 4 carry this ticket, the others their code alone.
    static Net::PacketRead Answer(int code) {
        // The answer is turned into message bytes and read back through a PacketRead, so the
        // protocol decodes it as it would a received one. Address, port and token are values the
        // tests can tell from what they set beforehand.
        const Net::Body::A_ACCOUNT_LOGIN answer{
            .code = static_cast<std::uint8_t>(code), .userKey = 77, .address = "10.1.2.3", .port = 4321, .loginToken = 99};
        return Net::PacketRead(Net::SERVER_TYPE::GSERVER, Net::NumberOf<Net::Body::A_ACCOUNT_LOGIN>(), Net::MessageBytes(answer));
    }
};

TEST_F(LoginAnswerTest, CodesZeroAndFourKeepTheAddressAndTicketOfTheAnswer) {
    struct Case {
        int code;
        bool awaitsLoads;
        bool gameStart;
    };
    const Case cases[] = {{0, true, false}, {4, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        LoginScene* scene = Waiting();
        ASSERT_NE(scene, nullptr);
        // The locks outlast a case. They are cleared so that IsLock below shows what this answer
        // alone has locked.
        PacketChecker::UnlockAll();
        // An address unlike the one in the answer, so a protocol that kept the old one would be
        // noticed.
        NetworkManager::Inst().UpdateAddress(Net::SERVER_TYPE::GSERVER, "127.0.0.1", 1);
        Net::PacketRead reader = Answer(c.code);
        scene->sceneProtocol()->OnRecvMessage(PROTOCOL_TYPE::A_ACCOUNT_LOGIN, reader);
        const auto address = NetworkManager::Inst().FindAddress(Net::SERVER_TYPE::GSERVER);
        ASSERT_TRUE(address.has_value());
        EXPECT_EQ(address->IPAddress, "10.1.2.3");
        EXPECT_EQ(address->Port, 4321);
        const auto ticket = NetworkManager::Inst().FindTicket(Net::SERVER_TYPE::GSERVER);
        ASSERT_TRUE(ticket.has_value());
        EXPECT_EQ(ticket->LoginToken, 99);
        // A locked load is one the login still waits for. Code 0 has to lock the four of them,
        // while code 4 locks none and shows the game-start panel. No load is delivered here, so
        // the lobby must not be requested in either case.
        for (PROTOCOL_TYPE load : {PROTOCOL_TYPE::E_LOAD_GAMEDATA, PROTOCOL_TYPE::E_LOAD_ITEMDATA,
                                   PROTOCOL_TYPE::E_LOAD_BUFFDATA, PROTOCOL_TYPE::E_LOAD_CARDDATA})
            EXPECT_EQ(Packet::IsLock(load), c.awaitsLoads) << EnumName(load);
        EXPECT_EQ(GameStartShown(), c.gameStart);
        EXPECT_FALSE(LobbyRequested());
    }
}

TEST_F(LoginAnswerTest, LoadRescShowsTheMeanProgressAndWithPatchingOffGoesOnWithoutIt) {
    LoginScene* scene = Waiting();
    ASSERT_NE(scene, nullptr);
    UseShippedConfiguration(true);
    Login_LoadResc step(scene->loginStateMgr, *scene);
    step.fTotal = 3.0f;
    // The mean is (0.2 + 0.5 + 1.0) / 3 = 0.5667, shown with one decimal as 56.7%. Enter is not
    // called, so Execute works on these values alone.
    step.fCurrent = {0.2f, 0.5f, 1.0f};
    step.Execute();
    EXPECT_EQ(scene->sceneUI()->label_Precent->text(), "56.7%");

    // Patching off: no progress, half a second, the rebuild, then CONNECT.
    UseShippedConfiguration(false);
    // Hidden beforehand, so the checks below show that the step does not bring the progress back.
    scene->sceneUI()->ProgressActive(false);
    Login_LoadResc off(scene->loginStateMgr, *scene);
    off.Enter();
    off.Execute();
    // Five frames fall short of the half second, so CONNECT must not have been reached yet.
    Engine::Application::RunFrames(5);
    EXPECT_FALSE(scene->sceneUI()->goProgress->activeSelf());
    EXPECT_NE(scene->currentState(), LoginSequence::CONNECT);
    // A raw pointer can't tell that its scene was destroyed. The Ref can, and the condition asks
    // it before it reads the state.
    const Engine::Ref<LoginScene> alive(scene);
    Engine::Application::RunUntil([&] { return !alive || scene->currentState() == LoginSequence::CONNECT; }, 100000);
    ASSERT_TRUE(alive);
    EXPECT_EQ(scene->currentState(), LoginSequence::CONNECT);
    EXPECT_FALSE(scene->sceneUI()->goProgress->activeSelf());
}

TEST_F(LoginAnswerTest, LoadRescLoadsOnlyTheListedBundlesAndNamesAMissingOne) {
    const std::filesystem::path device = std::filesystem::path(Engine::Paths::persistentDataPath()) / "AssetBundles";
    std::filesystem::create_directories(device);
    const std::filesystem::path packed = std::filesystem::path(VESK_BUNDLE_DIR) / "bundles";
    // On the device a bundle is stored without the ".g" ending that the server's files carry.
    for (const char* name : {"sample", "texture_teambadge", "spriteatlas"})
        std::filesystem::copy_file(packed / (std::string(name) + ".g"), device / name);
    struct Case {
        std::vector<std::string> listed;
        std::string error;  // empty: CONNECT follows
    };
    // An empty list has no last completion to start the finish: it finishes at once.
    const Case cases[] = {{{"texture_teambadge", "sample"}, ""}, {{"sample", "missing"}, "missing bundle Load error"}, {{}, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed.size());
        LoginScene* scene = Waiting();
        ASSERT_NE(scene, nullptr);
        const Engine::Ref<LoginScene> alive(scene);
        UseShippedConfiguration(true);
        // Unloaded first, or a bundle registered by the case before would still be found in the
        // checks at the end.
        AssetLoader::Destroy();
        PatchJson list;
        for (const std::string& name : c.listed) list.Add({"bundles", name, "", "", 1});
        // The step takes its bundles from the list stored on the device, so the list must be
        // written before Enter.
        ASSERT_TRUE(AB::ABPatch::WriteLocalList(list));
        Login_LoadResc step(scene->loginStateMgr, *scene);
        step.Enter();
        Engine::Application::RunUntil(
            [&] {
                // Three ways to stop: the scene is gone, the step has finished, or a box names a
                // bundle that failed to load.
                return !alive || scene->currentState() == LoginSequence::CONNECT ||
                       BoxText().find("bundle Load") != std::string::npos;
            },
            100000);
        ASSERT_TRUE(alive);
        if (c.error.empty()) {
            EXPECT_EQ(scene->currentState(), LoginSequence::CONNECT);
            // One count for each finished bundle: 2 for the first case and 0 for the empty list.
            EXPECT_EQ(step.loadCount, static_cast<int>(c.listed.size()));
            // Of the cases that succeed, the first lists sample and the last lists nothing, so the
            // bundle is expected exactly when the list is not empty.
            EXPECT_EQ(AssetLoader::FindBundle("sample/x") != nullptr, !c.listed.empty());
        } else {
            EXPECT_NE(BoxText().find(c.error), std::string::npos) << BoxText();
        }
        // On the device, but not in the list.
        EXPECT_EQ(AssetLoader::FindBundle("spriteatlas/x"), nullptr);
    }
}

TEST_F(LoginAnswerTest, TheCreateButtonWithAnEmptyTableToasts) {
    MainUI::SettingUI();
    AppScene::Load(SceneType::TeamCreateScene, true);
    Engine::Application::RunUntil([] { return TeamScene() && TeamScene()->sceneUI(); }, 20);
    ASSERT_NE(TeamScene(), nullptr);
    TeamCreateSceneUI* ui = TeamScene()->sceneUI();
    ASSERT_NE(ui, nullptr);
    // Emptied after the scene has built its UI, so the press itself meets a table without rows.
    TeamCreateListTBL::Inst().Destroy();
    int sent = 0;
    // Takes the place of the scene's own callback, so a press that got through would be counted
    // here.
    ui->onTeamCreate = [&](std::int32_t) { ++sent; };
    ui->OnClickTeamCreate();
    Engine::Application::RunFrames(1);
    EXPECT_EQ(sent, 0);
    ASSERT_TRUE(ToastUI::main);
    EXPECT_EQ(ToastUI::main->label_Message->text(), "TeamCreate Data is not exists");
    // The back key is the scene stack's.
    EXPECT_FALSE(TeamScene()->OnBack());
}

}  // namespace

}  // namespace LoginRoadTestLocal
