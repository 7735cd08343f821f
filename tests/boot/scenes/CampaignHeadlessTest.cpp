/*
 * Drives the client from login to the lobby, the campaign pages, a watched match and back, in one
 * long test against a local server. The fixture registers the scenes and offers small probes for
 * the campaign scene, the active scene, the items held and the user's key. The test polls those
 * probes while frames run, so a step that waits for the server or a scene load goes on as soon as
 * its result is visible. Each stage builds on the state left by the one before, which is why most
 * checks are fatal.
 */
#include "boot/scenes/CampaignScene.h"
#include "boot/scenes/CampaignSceneUI.h"
#include "boot/scenes/GameData.h"
#include "boot/scenes/GamePlayScene.h"
#include "boot/scenes/LobbyScene.h"
#include "boot/scenes/LobbySceneUI.h"
#include "boot/scenes/MatchRunner.h"
#include "boot/scenes/ScreenScenes.h"
#include "club/account/UserInfo.h"
#include "club/campaign/CampaignManager.h"
#include "club/items/ItemManager.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "core/app/AppData.h"
#include "core/app/AppMaster.h"
#include "devserver/LocalServer.h"
#include "devserver/Store.h"
#include "engine/object/GameObject.h"
#include "engine/platform/TcpSocket.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIAutomation.h"
#include "match/hub/Instance.h"
#include "net/requests/GProtocol.h"
#include "ui/campaign/CampaignChapterSceneUI.h"
#include "ui/campaign/CampaignStageBoxUI.h"
#include "ui/campaign/CampaignStageIconUI.h"
#include "ui/campaign/CampaignStageSceneUI.h"
#include "ui/campaign/CampaignStageToolTipUI.h"
#include "ui/campaign/ChapterItemUI.h"
#include "ui/campaign/StageTeamGroupUI.h"
#include "ui/framework/MainUI.h"
#include "ui/items/ItemReceiveBoxUI.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/toolkit/UIButton.h"

#include "tests/boot/scenes/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace CampaignHeadlessTestLocal {

namespace {

using Net::GProtocol;
using Net::PROTOCOL_TYPE;
using Type = CampaignSubSceneType;

// Upper bound on the frames given to the match, so a match that does not end fails the test
// instead of hanging it.
constexpr int MatchFrameLimit = 300000;

// The client headless against the local server: a login done through the login codecs and
// the four bulk loads, then the screens as a user goes through them.
class CampaignHeadless : public ScreenTest::HeadlessFixture {
protected:
    CampaignHeadless() : HeadlessFixture("headless-campaign", "vesk-headless-") {}

    void RegisterScenes() override {
        ScreenSceneServices services;
        // Messages handed to this fallback are recorded by type only; the body is left unread.
        services.globalRecv = [this](PROTOCOL_TYPE type, Net::PacketRead&) { passedOn_.push_back(type); };
        LobbyScene::RegisterScene(services);
        CampaignScene::RegisterScene(services);
        GamePlayScene::Outside outside = ClientGamePlayOutside();
        outside.bootAppData = [] {};  // the content is loaded already
        RegisterGamePlayScene(std::move(outside));
    }

    static CampaignScene* Campaign() { return Engine::Object::FindObjectOfType<CampaignScene>(); }
    // Tests the scene, its UI and the page in turn and gives false when one is missing, so it can
    // be polled while the scene is still loading. The enum value doubles as the page's index in
    // the scene UI.
    static bool PageShown(Type type) {
        CampaignScene* scene = Campaign();
        UIBase* page = scene && scene->sceneUI() ? scene->sceneUI()->At(static_cast<int>(type)) : nullptr;
        return page && page->isActive();
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().name(); }
    // Gives the count of the first entry with this ID and 0 when there is none, so a before/after
    // comparison also works for an item the user did not own yet.
    static int Held(int itemID) {
        for (const auto& item : ItemManager::Inst().itemList)
            if (item && item->itemID() == itemID) return item->itemCount;
        return 0;
    }
    // Reads the key straight from the server's database file. The query has no filter and takes
    // the first row, so it relies on the login having made the one club there; with no row it
    // gives 0.
    std::int64_t UserKey() const {
        DevServer::Store db(folder_ / DevServer::LocalServer::DatabaseName);
        DevServer::Statement club = db.Prepare("SELECT user_key FROM clubs");
        return club.Step() ? club.Int(0) : 0;
    }

    std::vector<PROTOCOL_TYPE> passedOn_;
};

TEST_F(CampaignHeadless, LobbyCampaignFirstStageTheWatchedMatchTheStagePageAndBackToTheLobby) {
    // A fatal failure inside a helper ends just that helper, so the macro is needed to stop the
    // test here when the login fails.
    ASSERT_NO_FATAL_FAILURE(Login());
    // Fails only when the name is empty and the ID is 0 together; either one alone is enough to go
    // on.
    ASSERT_FALSE(UserInfo::accountName().empty() && UserInfo::accountID() == 0);

    AppScene::Load(SceneType::LobbyScene, true);
    // The scene object can exist before its UI does, so the wait covers both.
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
    ChapterItemUI* first = chapters->unitScroll->FindItem<ChapterItemUI>(0);
    ASSERT_NE(first, nullptr);
    // The page is entered through a click on the item, so the chapter must be open before the
    // click is tried.
    ASSERT_TRUE(first->chapterBase && first->chapterBase->isOpen());
    first->OnClickItem();
    ASSERT_TRUE(StepUntil([] { return PageShown(Type::Stage); }));

    auto* stages = Campaign()->sceneUI()->GetUI<CampaignStageSceneUI>(1);
    ASSERT_FALSE(stages->lstIconUI.empty());
    ASSERT_TRUE(stages->lstIconUI[0] && stages->lstIconUI[0]->isOpenStage);
    stages->lstIconUI[0]->OnClickStage();
    // The box is looked up with no frame in between: the click opens it synchronously.
    auto* box = MainUI::GetUI<CampaignStageBoxUI>(UI::SatgeBoxUI);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isActive());
    // Stage 1 is a team stage: the user's side offers the club's rosters, each with its tool tip.
    ASSERT_EQ(box->currentPage(), CampaignStageBoxUI::Page::Team);
    StageTeamGroupUI* team = box->teamGroupUI.get();
    ASSERT_NE(team, nullptr);
    // The user can be on either side of the stage. The home unit's flag decides, and if it is not
    // set the away unit is taken as the user's.
    StageTeamUnitUI* mine = team->homeTeamUnitUI->isMyTeam ? team->homeTeamUnitUI.get() : team->awayTeamUnitUI.get();
    ASSERT_TRUE(mine->go_BtnGroup->activeInHierarchy());
    const int owned = UserTeamManager::Inst().rosterCount();
    ASSERT_GE(owned, 1);
    // Keeps the index inside the list: with three rosters the second is pressed (pick 1), with a
    // single one the first (pick 0).
    const int pick = owned > 1 ? 1 : 0;
    Engine::Application::RunFrame();
    ASSERT_TRUE(Engine::UIAutomation::Press(mine->btn_Rosters[pick]->gameObject()));
    ASSERT_TRUE(mine->isToolTipOpen());
    auto* tip = dynamic_cast<CampaignStageToolTipUI*>(mine->uiToolTip->lstUIPrefab[0].get());
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(UserTeamManager::Inst()[pick]);
    const int rosterNo = UserTeamManager::Inst()[pick]->rosterNo;
    EXPECT_EQ(tip->roster, rosterNo);
    // A roster that is not the current one is chosen through the change button; for the current
    // one that button must be hidden. Both ways end with the pressed roster as the box's choice.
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
    // The start hands the box's roster to the campaign manager at once, before the scene changes.
    EXPECT_EQ(CampaignManager::Inst().currRoster, rosterNo);

    ASSERT_TRUE(StepUntil([] { return Active() == "GamePlayScene"; }));
    // The watched match plays to its end and hands back to the campaign's stage page.
    Engine::LogCapture matchLog;
    // No server takes part in the match: frames run flat out until it hands back.
    for (int frame = 0; frame < MatchFrameLimit && !(Campaign() && PageShown(Type::Stage)); ++frame)
        Engine::Application::RunFrame();
    // Puts up to 25 of the match's error lines into the test output before the fatal check below
    // ends the test. ADD_FAILURE does not return, so the loop can go through them.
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
    // The clears were written on the server's side, so the client learns of them through this
    // request. The wait looks at the chapter's last stage, 1006, which was also the last one
    // recorded.
    GProtocol::OnSend_R_CAMPAIGN_STAGE(1);
    ASSERT_TRUE(StepUntil([] { return CampaignManager::Inst().FindChapterBase(1)->lstBase.back()->isComplete; }));
    auto* stagePage = Campaign()->sceneUI()->GetUI<CampaignStageSceneUI>(1);
    ASSERT_NE(stagePage, nullptr);
    // The size check guards the fixed index 5 on the next line.
    ASSERT_EQ(stagePage->lstIconUI.size(), 6u);
    CampaignStageIconUI* last = stagePage->lstIconUI[5].get();
    ASSERT_TRUE(last && last->sBase && last->sBase->isComplete);
    ASSERT_FALSE(last->sBase->isReward);
    // Taken before the claim, because the check further down compares with this count and not with
    // an absolute number.
    const int before = Held(401);
    Engine::LogCapture claimLog;
    last->OnClickItem();
    // The reward flag turns with the server's answer, so the item count is compared after this
    // wait.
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
        EXPECT_NE(std::find(errors.begin(), errors.end(),
                            "[ItemReceiveBoxUI] the box ItemUI/ItemReceiveBoxUI could not be opened"),
                  errors.end());
    }

    // The first back moves from the stage page to the chapter page inside the scene and shows at
    // once. The second leaves the scene, so its result has to be waited for.
    g_AppManager::backTime = 0.0f;
    AppMaster::OnBack();
    EXPECT_TRUE(PageShown(Type::Chapter));
    Engine::Application::RunFrames(30);
    AppMaster::OnBack();
    ASSERT_TRUE(StepUntil([] { return Active() == "LobbyScene"; }));
}

}  // namespace

}  // namespace CampaignHeadlessTestLocal
