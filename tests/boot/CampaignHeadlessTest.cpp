/*
 * Runs the client without a display against a local server in the same process, from login through
 * the lobby, a campaign stage and its match, back to the stage page and the lobby. The fixture
 * prepares content, scenes, managers, server and network in that order and takes them down again.
 * Since networking and scene changes advance only while frames run, the test triggers an action
 * and then steps frames until its result can be seen. Clicks go partly through the handlers and
 * partly through simulated presses.
 */
#include "boot/CampaignScene.h"
#include "boot/CampaignSceneUI.h"
#include "boot/LobbyScene.h"
#include "boot/LobbySceneUI.h"
#include "boot/ScreenScenes.h"
#include "club/account/UserInfo.h"
#include "club/campaign/CampaignManager.h"
#include "core/AppData.h"
#include "core/AppMaster.h"
#include "devserver/LocalServer.h"
#include "engine/object/GameObject.h"
#include "engine/platform/TcpSocket.h"
#include "engine/ui/ScrollRect.h"
#include "match/run/MatchRunner.h"
#include "match/scene/GameData.h"
#include "match/scene/GamePlayScene.h"
#include "match/flow/Instance.h"
#include "net/GProtocol.h"
#include "ui/campaign/CampaignChapterSceneUI.h"
#include "ui/campaign/CampaignStageBoxUI.h"
#include "ui/campaign/CampaignStageToolTipUI.h"
#include "ui/campaign/StageTeamGroupUI.h"
#include "ui/items/ItemReceiveBoxUI.h"
#include "club/items/ItemManager.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "devserver/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIAutomation.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/campaign/CampaignStageIconUI.h"
#include "ui/campaign/CampaignStageSceneUI.h"
#include "ui/campaign/ChapterItemUI.h"
#include "ui/framework/MainUI.h"
#include "ui/scroll/UnitScrollRectUI.h"

#include "ScreenSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Net::GProtocol;
using Net::PROTOCOL_TYPE;
using Type = CampaignSubSceneType;

// Upper bound for the match loop, so that a match that never ends fails the test instead of
// hanging it.
constexpr int MatchFrameLimit = 300000;

// The client headless against the local server: a login done through the login codecs and
// the four bulk loads, then the screens as a user goes through them.
class CampaignHeadless : public ::testing::Test {
protected:
    // Content has to come first, because the manager steps that follow work without the AppTables
    // step and rely on tables already loaded.
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        ASSERT_TRUE(Match::MatchRunner::PrepareContent(std::string(VESK_SOURCE_DIR) + "/data"));
        const auto names = SceneList::Read(VESK_SOURCE_DIR "/data/scenes.json");
        ASSERT_TRUE(names);
        SceneList::Register(*names);
        // Rebuilds the scene singleton, so the test does not depend on scenes an earlier test left
        // behind.
        AppScene::Inst().Destroy();
        AppScene::Inst().Initialize();
        // The managers as a login prepares them; the tables came with the content.
        for (const AppData::Step& step : AppData::InitializeSteps())
            if (std::string_view(step.name) != "AppTables") step.run();

        // The process id keeps runs at the same time apart. Ids get reused, so a folder left by an
        // older run is deleted before the server creates its data there.
        folder_ = std::filesystem::temp_directory_path() / ("vesk-headless-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        DevServer::LocalServerOptions options;
        options.data = folder_;
        options.files = std::filesystem::path(VESK_SOURCE_DIR) / "data" / "server";
        options.content = VESK_BUNDLE_DIR;
        options.versionShort = "100";
        server_ = std::make_unique<DevServer::LocalServer>(std::move(options));

        NetworkManager& network = NetworkManager::Inst();
        // The network gets a pointer to a member of the fixture; TearDown releases the network
        // while that member still exists.
        network.Initialize(&reactions_);
        network.g_Network->bPacingHold = false;
        ScreenSceneServices services;
        services.globalRecv = [this](PROTOCOL_TYPE type, Net::PacketRead&) { passedOn_.push_back(type); };
        LobbyScene::RegisterScene(services);
        CampaignScene::RegisterScene(services);
        RegisterGamePlayScene();
        // Clears hooks left by another test before setting the single one needed here.
        GamePlayScene::hooks = {};
        GamePlayScene::hooks.bootAppData = [] {};  // the content is loaded already
        MainUI::SettingUI();
    }
    void TearDown() override {
        // The client side goes before the server, and the server before its data folder is
        // deleted, since its database file lives there.
        NetworkManager::Inst().Release();
        server_.reset();
        GamePlayScene::hooks = {};
        // Skips AppTables just as SetUp did, so only the steps that were run are undone.
        for (const AppData::Step& step : AppData::DestroySteps())
            if (std::string_view(step.name) != "AppTables") step.run();
        // Drops the match data before the content is released.
        GameData::matchDataMgr(nullptr);
        Match::MatchRunner::ReleaseContent();
        AppScene::Inst().Destroy();
        AppScene::Inst().Initialize();
        Engine::Application::Reset();
        std::error_code ignored;
        // The error_code overload does not throw, so a file that cannot be deleted does not break
        // the rest of the cleanup.
        std::filesystem::remove_all(folder_, ignored);
        Engine::Debug::SetConsoleEnabled(true);
    }

    // Frames until the condition holds, waiting briefly for the network between them.
    static bool StepUntil(const std::function<bool()>& done, int seconds = 10) {
        // A steady clock keeps the limit right when the system time changes. The condition is
        // tested first, so one that already holds returns true without running a frame; the limit
        // is tested only between frames, so a long frame can overrun it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Engine::Application::RunFrame();
            const auto clients = NetworkManager::Inst().Clients();
            // Sleeps on the client sockets rather than spinning, and wakes early when data
            // arrives.
            Engine::TcpSocket::WaitAny(clients, 0.001);
        }
        return true;
    }

    // Connect, log in a new account, create its club and take the four loads.
    void Login() {
        NetworkManager& network = NetworkManager::Inst();
        int loads = 0;
        // This callback drives the whole login: the answer to the login may trigger the create
        // request, and each bulk load is decoded and counted. The packets must go through their
        // codecs, because these fill the managers that the screens read later.
        network.CallBackRecv([&](PROTOCOL_TYPE type, Net::PacketRead& reader) {
            switch (type) {
                case PROTOCOL_TYPE::A_ACCOUNT_LOGIN:
                    // Only a login answer with server() equal to 4 leads to a create request; with
                    // another value nothing is sent here.
                    if (GProtocol::OnRecv_A_ACCOUNT_LOGIN(reader).server() == 4) GProtocol::OnSend_R_ACCOUNT_CREATE(1);
                    break;
                case PROTOCOL_TYPE::A_ACCOUNT_CREATE: GProtocol::OnRecv_A_ACCOUNT_CREATE(reader); break;
                // The comma operator decodes first and counts after, so loads reaches 4 only once
                // the fourth load has been decoded.
                case PROTOCOL_TYPE::E_LOAD_GAMEDATA: GProtocol::OnRecv_E_LOAD_GAMEDATA(reader), ++loads; break;
                case PROTOCOL_TYPE::E_LOAD_ITEMDATA: GProtocol::OnRecv_E_LOAD_ITEMDATA(reader), ++loads; break;
                case PROTOCOL_TYPE::E_LOAD_BUFFDATA: GProtocol::OnRecv_E_LOAD_BUFFDATA(reader), ++loads; break;
                case PROTOCOL_TYPE::E_LOAD_CARDDATA: GProtocol::OnRecv_E_LOAD_CARDDATA(reader), ++loads; break;
                default: break;
            }
        });
        bool connected = false;
        network.UpdateAddress(Net::SERVER_TYPE::GSERVER, "127.0.0.1", static_cast<std::uint16_t>(server_->gamePort()));
        // The result arrives through the callback while frames run. A failed connection leaves the
        // flag false, and the wait below then ends at its time limit.
        network.ConnectToServerEx([&](const NetworkResult& result) { connected = result.bResult; }, Net::SERVER_TYPE::GSERVER);
        ASSERT_TRUE(StepUntil([&] { return connected; }));
        GProtocol::LoginFields login;
        login.userID = "headless-campaign";
        login.version = "1.0.0";
        GProtocol::OnSend_R_ACCOUNT_LOGIN(login);
        ASSERT_TRUE(StepUntil([&] { return loads == 4; }));
    }

    static CampaignScene* Campaign() { return Engine::Object::FindObjectOfType<CampaignScene>(); }
    // Usable as a wait condition at any moment: a missing scene, scene UI or page counts as not
    // shown.
    static bool PageShown(Type type) {
        CampaignScene* scene = Campaign();
        UIBase* page = scene && scene->sceneUI() ? scene->sceneUI()->At(static_cast<int>(type)) : nullptr;
        return page && page->isActive();
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().name(); }
    // Returns the count of the first entry with this id and 0 when the list has none; null entries
    // are skipped.
    static int Held(int itemID) {
        for (const auto& item : ItemManager::Inst().itemList)
            if (item && item->itemID() == itemID) return item->itemCount;
        return 0;
    }
    // Reads the key from the server's own database file. The query has no filter and takes the
    // first row, which suffices because the test creates a single club. Without a row it returns
    // 0.
    std::int64_t UserKey() const {
        DevServer::Store db(folder_ / DevServer::LocalServer::DatabaseName);
        DevServer::Statement club = db.Prepare("SELECT user_key FROM clubs");
        return club.Step() ? club.Int(0) : 0;
    }

    ScreenTest::QuietNetworkAction reactions_;
    std::filesystem::path folder_;
    std::unique_ptr<DevServer::LocalServer> server_;
    std::vector<PROTOCOL_TYPE> passedOn_;
};

TEST_F(CampaignHeadless, LobbyCampaignFirstStageTheWatchedMatchTheStagePageAndBackToTheLobby) {
    // A failed ASSERT inside Login only leaves Login, so the test has to check for it here and
    // stop as well.
    ASSERT_NO_FATAL_FAILURE(Login());
    // Fails only if both are missing; a name or an id alone is enough.
    ASSERT_FALSE(UserInfo::accountName().empty() && UserInfo::accountID() == 0);

    AppScene::Load(SceneType::LobbyScene, true);
    // The scene object can exist before its UI does, so the wait asks for both.
    ASSERT_TRUE(StepUntil([] {
        auto* scene = Engine::Object::FindObjectOfType<LobbyScene>();
        return scene && scene->sceneUI();
    }));
    LobbyScene* lobby = Engine::Object::FindObjectOfType<LobbyScene>();
    ASSERT_NE(lobby->sceneUI(), nullptr);

    lobby->sceneUI()->OnClickCampaign();
    ASSERT_TRUE(StepUntil([] { return PageShown(Type::Chapter); }));
    auto* chapters = Campaign()->sceneUI()->GetUI<CampaignChapterSceneUI>(0);
    ASSERT_NE(chapters, nullptr);
    // The chapter list is a scroll of item cells; this fetches the cell for index 0, whose chapter
    // must be open before it is clicked.
    ChapterItemUI* first = chapters->unitScroll->FindItem<ChapterItemUI>(0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->chapterBase && first->chapterBase->isOpen());
    first->OnClickItem();
    ASSERT_TRUE(StepUntil([] { return PageShown(Type::Stage); }));

    auto* stages = Campaign()->sceneUI()->GetUI<CampaignStageSceneUI>(1);
    ASSERT_FALSE(stages->lstIconUI.empty());
    ASSERT_TRUE(stages->lstIconUI[0] && stages->lstIconUI[0]->isOpenStage);
    stages->lstIconUI[0]->OnClickStage();
    auto* box = MainUI::GetUI<CampaignStageBoxUI>(UI::SatgeBoxUI);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isActive());
    // Stage 1 is a team stage: the user's side offers the club's rosters, each with its tool tip.
    ASSERT_EQ(box->currentPage(), CampaignStageBoxUI::Page::Team);
    StageTeamGroupUI* team = box->teamGroupUI.get();
    ASSERT_NE(team, nullptr);
    // The user can play home or away, so the side is chosen by its flag and not by position.
    StageTeamUnitUI* mine = team->homeTeamUnitUI->isMyTeam ? team->homeTeamUnitUI.get() : team->awayTeamUnitUI.get();
    ASSERT_TRUE(mine->go_BtnGroup->activeInHierarchy());
    const int owned = UserTeamManager::Inst().rosterCount();
    ASSERT_GE(owned, 1);
    // Takes the second roster when the club has one, which gives the change button something to
    // change; with a single roster index 0 remains.
    const int pick = owned > 1 ? 1 : 0;
    Engine::Application::RunFrame();
    ASSERT_TRUE(Engine::UIAutomation::Press(mine->btn_Rosters[pick]->gameObject()));
    ASSERT_TRUE(mine->isToolTipOpen());
    // The cast gives null if the first prefab is some other kind of tool tip, and the next line
    // stops the test then.
    auto* tip = dynamic_cast<CampaignStageToolTipUI*>(mine->uiToolTip->lstUIPrefab[0].get());
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(UserTeamManager::Inst()[pick]);
    const int rosterNo = UserTeamManager::Inst()[pick]->rosterNo;
    EXPECT_EQ(tip->roster, rosterNo);
    // The button appears only for a roster other than the current one. Either way the box must end
    // up on the roster of the tool tip.
    if (rosterNo != box->setInfo.currRoster) {
        tip->btn_Change->GetComponent<Engine::Button>()->onClick.Invoke();
    } else {
        EXPECT_FALSE(tip->btn_Change->activeInHierarchy());
    }
    EXPECT_EQ(box->setInfo.currRoster, rosterNo);
    Engine::Transform* start = box->transform()->Find("Panel/btn_GameStart");
    ASSERT_NE(start, nullptr);
    Engine::Application::RunFrame();
    ASSERT_TRUE(Engine::UIAutomation::Press(start->gameObject()));
    // The start button must hand the box's choice on to the manager, which outlives the box.
    EXPECT_EQ(CampaignManager::Inst().currRoster, rosterNo);

    ASSERT_TRUE(StepUntil([] { return Active() == "GamePlayScene"; }));
    // The watched match plays to its end and hands back to the campaign's stage page.
    Engine::LogCapture matchLog;
    // No server takes part in the match: frames run flat out until it hands back.
    for (int frame = 0; frame < MatchFrameLimit && !(Campaign() && PageShown(Type::Stage)); ++frame)
        Engine::Application::RunFrame();
    // The loop ends either on the stage page or at the frame limit. In the second case the first
    // 25 errors of the match are reported before the assertion below stops the test.
    if (!(Campaign() && PageShown(Type::Stage))) {
        int shown = 0;
        for (const auto& line : matchLog.Messages(Engine::LogType::Error))
            if (shown++ < 25) ADD_FAILURE() << line;
    }
    ASSERT_TRUE(Campaign() && PageShown(Type::Stage))
        << "state " << EnumName(Match::Instance::MatchInfo::gameState()) << " at " << Engine::Time::frameCount() << " time " << Engine::Time::time() << " scale " << Engine::Time::timeScale() << " dt " << Engine::Time::deltaTime();
    EXPECT_EQ(Active(), "CampaignScene");
    EXPECT_EQ(CampaignManager::Inst().currChapter, 1);

    // The server records the chapter's clears (as the game-end report does); the stage list
    // asked again shows stage 6 cleared, and its item reward is claimed into the receipt box.
    for (int stage = 1001; stage <= 1006; ++stage) ASSERT_TRUE(server_->CompleteStage(UserKey(), stage));
    // The clears were written straight into the server, so the client knows nothing of them until
    // it asks for chapter 1 again.
    GProtocol::OnSend_R_CAMPAIGN_STAGE(1);
    // back() is the chapter's last stage, the sixth; its flag changes when the answer has been
    // read.
    ASSERT_TRUE(StepUntil([] { return CampaignManager::Inst().FindChapterBase(1)->lstBase.back()->isComplete; }));
    // Looks the page up afresh, as the scene has changed twice since the earlier pointer was
    // taken.
    auto* stagePage = Campaign()->sceneUI()->GetUI<CampaignStageSceneUI>(1);
    ASSERT_NE(stagePage, nullptr);
    ASSERT_EQ(stagePage->lstIconUI.size(), 6u);
    CampaignStageIconUI* last = stagePage->lstIconUI[5].get();
    ASSERT_TRUE(last && last->sBase && last->sBase->isComplete);
    ASSERT_FALSE(last->sBase->isReward);
    // The claim is checked as a difference, so it does not matter how many the club already holds.
    const int before = Held(401);
    Engine::LogCapture claimLog;
    // The click only sends the claim. isReward turns true in a later frame with the server's
    // answer, and the item count is compared after that.
    last->OnClickItem();
    ASSERT_TRUE(StepUntil([last] { return last->sBase->isReward; }));
    EXPECT_EQ(Held(401), before + 1);
    // The receipt box comes with the item screens' templates; until they ship, its opener names it.
    if (UIManager::LoadOBJ(UIResc("ItemUI", "ItemReceiveBoxUI"))) {
        auto* receipt = MainUI::GetUI<ItemReceiveBoxUI>(UI::ItemReceiveBoxUI);
        ASSERT_NE(receipt, nullptr);
        EXPECT_TRUE(receipt->isActive());
        receipt->SetActive(false);
    } else {
        const auto errors = claimLog.Messages(Engine::LogType::Error);
        // Without the template the claim must still succeed, and the log has to contain exactly
        // this message.
        EXPECT_NE(std::find(errors.begin(), errors.end(),
                            "[ItemReceiveBoxUI] the box ItemUI/ItemReceiveBoxUI could not be opened"),
                  errors.end());
    }

    g_AppManager::backTime = 0.0f;
    // The first step back swaps pages inside the campaign scene and is checked at once; the second
    // leaves the scene, so it has to be waited for.
    AppMaster::OnBack();
    EXPECT_TRUE(PageShown(Type::Chapter));
    Engine::Application::RunFrames(30);
    AppMaster::OnBack();
    ASSERT_TRUE(StepUntil([] { return Active() == "LobbyScene"; }));
}

}  // namespace
