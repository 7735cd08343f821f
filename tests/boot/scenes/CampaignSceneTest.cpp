/*
 * Checks the campaign scene's pages against hand-made server answers, with no server running. The
 * fixture loads the sample tables, registers the lobby and campaign scenes and records what they
 * send. A test enters through the lobby or directly on the stage page, compares the recorded
 * requests, delivers an answer and looks at the page that results. The campaign manager is shared
 * by the scenes and the tests, so some cases set it up before the scene loads.
 */
#include "boot/scenes/CampaignScene.h"
#include "base/net/body/CampaignBodies.h"
#include "boot/scenes/CampaignSceneUI.h"
#include "boot/scenes/GameData.h"
#include "boot/scenes/LobbyScene.h"
#include "club/campaign/CampaignManager.h"
#include "club/campaign/CampaignSetInfo.h"
#include "club/campaign/StageBoxSetInfo.h"
#include "core/app/AppMaster.h"
#include "core/effects/EventActionManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "tables/Utility.h"
#include "ui/campaign/CampaignChapterSceneUI.h"
#include "ui/campaign/CampaignStageIconUI.h"
#include "ui/campaign/CampaignStageSceneUI.h"
#include "ui/campaign/ChapterItemUI.h"
#include "ui/campaign/EffectCampaignUnLockBoxUI.h"
#include "ui/framework/MainUI.h"
#include "ui/message/MessageBoxUI.h"
#include "ui/overlay/ToastUI.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/toolkit/UILabel.h"

#include "tests/boot/scenes/ScreenSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CampaignSceneTestLocal {

namespace {

using Net::PROTOCOL_TYPE;
using Type = CampaignSubSceneType;

// The record of sent messages holds plain 16-bit numbers, so the enum is cast for the comparison.
constexpr std::uint16_t Number(PROTOCOL_TYPE type) { return static_cast<std::uint16_t>(type); }

namespace Body = Net::Body;


// The sample campaign (3 chapters of 6 stages) after a login, the lobby and campaign scenes
// built with the recording fallback.
class CampaignSceneTest : public ScreenTest::ScreenSceneTest {
protected:
    // The base fixture comes first because the registrations use its services, and the tables are
    // loaded before the campaign manager is initialized.
    void SetUp() override {
        ScreenSceneTest::SetUp();
        LoadTables();
        CampaignManager::Inst().Initialize();
        LobbyScene::RegisterScene(services);
        CampaignScene::RegisterScene(services);
    }
    // The toast pointer, campaign manager, tables and assets are global to the program, so they
    // are cleared here for the next test. The base fixture goes last, as it was set up first.
    void TearDown() override {
        ToastUI::main = nullptr;
        CampaignManager::Inst().Destroy();
        AppTables::Destroy();
        AssetLoader::Destroy();
        ScreenSceneTest::TearDown();
    }
    // From the lobby, as its campaign control loads it.
    CampaignScene* EnterFromLobby() {
        AppScene::Load(SceneType::LobbyScene, true);
        Engine::Application::RunFrames(2);
        AppScene::Load(SceneType::CampaignScene, 0, false);
        // Waits until the scene object exists and is also the app's current scene. If the limit
        // runs out first the result can be null, so callers check it.
        Engine::Application::RunUntil([] { return Scene() != nullptr && AppScene::scene() == Scene(); }, 200);
        Engine::Application::RunFrames(1);
        return Scene();
    }
    static CampaignScene* Scene() { return Engine::Object::FindObjectOfType<CampaignScene>(); }
    // A missing scene, UI or page counts as not shown, so the check can be used before the first
    // page exists.
    static bool PageShown(Type type) {
        CampaignScene* scene = Scene();
        UIBase* page = scene && scene->sceneUI() ? scene->sceneUI()->At(static_cast<int>(type)) : nullptr;
        return page && page->isActive();
    }
    // An answer as the server writes it: the result byte where it has one, then the body.
    template <class B>
    static void DeliverBody(const B& body, std::uint8_t result = 0) {
        // The body type names its own message number, so a test cannot pair a body with the wrong
        // message. Result 0 is the default; the failed reward below passes 10.
        Deliver(B::Number, Net::MessageBytes(body, result));
    }
    static void DeliverCampaign() {
        // Chapter 1 cleared to 3 of 6, chapter 2 held open by the server as well.
        DeliverBody(Body::A_CAMPAIGN{{{1, 3, 0}, {2, 0, 0}}});
    }
    // Stage 1003 is left out between 1002 and 1004, which gives the list of open stages a gap to
    // show.
    static void DeliverStages() { DeliverBody(Body::A_CAMPAIGN_STAGE{1, {{1001, 0, 1.0}, {1002, 0, 1.0}, {1004, 0, 1.0}}}); }
    static bool BoxOpen() { return MessageBoxUI::main && MessageBoxUI::main->isActive(); }
    // A closed box gives a marker text, so a failed comparison is readable and no null box is
    // touched.
    static std::string BoxText() { return BoxOpen() ? MessageBoxUI::main->txtMessage->text() : std::string("<no box>"); }
};

TEST_F(CampaignSceneTest, FromTheLobbyNoPageUntilTheAnswerThenTheChapterListOfThreeOnFivePlaces) {
    CampaignScene* scene = EnterFromLobby();
    ASSERT_NE(scene, nullptr);
    // Entering sends exactly one request. Neither page is shown until its answer is delivered.
    EXPECT_EQ(TakeSent(), std::vector<std::uint16_t>{Number(PROTOCOL_TYPE::R_CAMPAIGN)});
    EXPECT_FALSE(PageShown(Type::Chapter));
    EXPECT_FALSE(PageShown(Type::Stage));

    DeliverCampaign();
    ASSERT_TRUE(PageShown(Type::Chapter));
    EXPECT_EQ(scene->sceneMgr()->currentScene(), Type::Chapter);
    auto* page = scene->sceneUI()->GetUI<CampaignChapterSceneUI>(0);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->unitScroll, nullptr);
    // The scroll has five item places and three chapters to fill them, so the last two must be
    // inactive rather than absent.
    std::vector<bool> shown;
    for (int i = 0; i < page->unitScroll->count(); ++i) shown.push_back(page->unitScroll->FindItem(i)->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    // Places count from 0 and chapters from 1, so place 1 holds chapter 2.
    EXPECT_EQ(page->unitScroll->FindItem<ChapterItemUI>(1)->chapterBase->chapterID(), 2);
    // The item template's own parts, cloned with it: chapter 1 open, chapter 3 locked.
    ChapterItemUI* open = page->unitScroll->FindItem<ChapterItemUI>(0);
    ChapterItemUI* locked = page->unitScroll->FindItem<ChapterItemUI>(2);
    ASSERT_TRUE(open->paper_unLock && locked->paper_Lock);
    EXPECT_TRUE(open->paper_unLock->activeSelf());
    EXPECT_FALSE(open->paper_Lock->activeSelf());
    EXPECT_TRUE(locked->paper_Lock->activeSelf());
    // The expected text is built from the table string with 3 cleared of 6 stages, the numbers
    // delivered for chapter 1.
    EXPECT_EQ(open->label_AmountValue->text(), Manage::Utility::GetStringFormat(1061022, 3, 6));
}

TEST_F(CampaignSceneTest, TheNewChapterClaimGoesOutOnEveryEntryUntilTheServerOpenedIt) {
    CampaignScene* scene = EnterFromLobby();
    ASSERT_NE(scene, nullptr);
    // Takes the entry request out of the record, so the next comparison sees the claim alone.
    TakeSent();
    // Chapter 1 complete: chapter 2 opens by the client's terms; the server has not opened it.
    DeliverBody(Body::A_CAMPAIGN{{{1, 6, 0}}});
    EXPECT_EQ(TakeSent(), std::vector<std::uint16_t>{Number(PROTOCOL_TYPE::R_CAMPAIGN_NEW_CHAPTER)});
    // The first claim has had no answer, so the packet locks are released by hand before the page
    // is entered again; the claim must then go out a second time.
    Packet::UnlockAll();
    scene->OnMove(static_cast<int>(Type::Chapter), 0);
    EXPECT_EQ(TakeSent(), std::vector<std::uint16_t>{Number(PROTOCOL_TYPE::R_CAMPAIGN_NEW_CHAPTER)});
    // The answer lists chapter 2 as opened, which ends the repeated claims: the last entry in this
    // test sends nothing.
    DeliverBody(Body::A_CAMPAIGN_NEW_CHAPTER{{2}});
    EXPECT_TRUE(CampaignManager::Inst().FindChapterBase(2)->isOpen());
    // The opening plays its box through the effect queue: a tap on its close button in the
    // first second is ignored, then it closes itself and the queue is free again.
    auto* unlock = MainUI::GetUI<EffectCampaignUnLockBoxUI>(UI::EffectCampaignUnLockBoxUI);
    ASSERT_NE(unlock, nullptr);
    EXPECT_TRUE(unlock->isActive());
    // The box holds its place in the effect queue while it is up; the queue must be empty once it
    // has closed.
    EXPECT_EQ(EventActionManager::Inst().events().size(), 1u);
    // The tap comes at 0.5 seconds, inside the first second. Another 0.6 brings the total to 1.1,
    // by which time the box must have closed without a tap.
    Engine::Application::RunFor(0.5);
    unlock->OnClickClose();
    EXPECT_TRUE(unlock->isActive());
    Engine::Application::RunFor(0.6);
    EXPECT_FALSE(unlock->isActive());
    EXPECT_TRUE(EventActionManager::Inst().events().empty());
    scene->OnMove(static_cast<int>(Type::Chapter), 0);
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(CampaignSceneTest, AChapterLeadsToItsStagesOpenInTurnAndBackGoesToTheChaptersThenTheLobby) {
    CampaignScene* scene = EnterFromLobby();
    ASSERT_NE(scene, nullptr);
    DeliverCampaign();
    // Drops the requests of the entry, so the click below is compared on its own.
    TakeSent();
    auto* chapters = scene->sceneUI()->GetUI<CampaignChapterSceneUI>(0);
    chapters->unitScroll->FindItem<ChapterItemUI>(0)->OnClickItem();
    EXPECT_EQ(TakeSent(), std::vector<std::uint16_t>{Number(PROTOCOL_TYPE::R_CAMPAIGN_STAGE)});
    DeliverStages();
    ASSERT_TRUE(PageShown(Type::Stage));
    EXPECT_FALSE(PageShown(Type::Chapter));
    auto* stages = scene->sceneUI()->GetUI<CampaignStageSceneUI>(1);
    // Fatal, because fixed places in this list are read further down.
    ASSERT_EQ(stages->lstIconUI.size(), 6u);
    std::vector<bool> open;
    // A missing icon counts as a closed stage instead of being dereferenced.
    for (const auto& icon : stages->lstIconUI) open.push_back(icon && icon->isOpenStage);
    // 1001, 1002 and 1004 complete: 1001 always, 1002 and 1003 after them, 1005 after 1004.
    EXPECT_EQ(open, (std::vector<bool>{true, true, true, false, true, false}));
    // Place 2 is stage 1003, open but not complete: it carries the current-stage mark and no clear
    // mark. Place 1 is stage 1002, which is complete and shows the clear mark.
    ASSERT_TRUE(stages->lstIconUI[2]->isClearObj && stages->lstIconUI[2]->currStageIcon);
    EXPECT_FALSE(stages->lstIconUI[2]->isClearObj->activeSelf());
    EXPECT_TRUE(stages->lstIconUI[2]->currStageIcon->activeSelf());
    EXPECT_TRUE(stages->lstIconUI[1]->isClearObj->activeSelf());
    EXPECT_EQ(stages->label_ChapterInfo->text(), Manage::Utility::GetStringFormat(1061027, 3, 6));

    // This back stays inside the campaign scene and shows its page at once; the one after it loads
    // the lobby and needs frames to finish.
    AppMaster::OnBack();
    EXPECT_TRUE(PageShown(Type::Chapter));
    EXPECT_EQ(ActiveScene(), "CampaignScene");
    g_AppManager::backTime = 0.0f;
    Engine::Application::RunFrames(30);
    AppMaster::OnBack();
    Engine::Application::RunUntil([] { return ActiveScene() == "LobbyScene"; }, 200);
    EXPECT_EQ(ActiveScene(), "LobbyScene");
}

TEST_F(CampaignSceneTest, AfterAMatchTheStagePageShowsAtOnceAndAFailedRewardToastsAndKeepsIt) {
    // The stage page is opened directly here, with no click on a chapter, so the chapter has to be
    // set before the load. The 1 passed to the load is the stage page's index.
    CampaignManager::Inst().SetCurrChapter(1);
    AppScene::Load(SceneType::CampaignScene, 1, true);
    Engine::Application::RunFrames(2);
    CampaignScene* scene = Scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(PageShown(Type::Stage));
    // Arriving this way sends no request; the page shows from what the campaign manager already
    // holds.
    EXPECT_TRUE(TakeSent().empty());

    // A non-zero result with an empty body is the refused claim. It must show a toast and leave
    // the page as it is.
    DeliverBody(Body::A_CAMPAIGN_STAGE_REWARD{}, 10);
    ASSERT_TRUE(ToastUI::main);
    EXPECT_TRUE(ToastUI::main->isActive());
    EXPECT_TRUE(PageShown(Type::Stage));
    Engine::Application::RunUntil([] { return !ToastUI::main->isActive(); }, 1000);
    // Compares the absolute clock, not a difference, so it relies on the time being near zero when
    // the toast appears. Values from 1.5 to 2.5 seconds pass.
    EXPECT_NEAR(Engine::Time::unscaledTime(), 2.0f, 0.5f);

    // Back on a stage page reached without the list: to the list, not out of the scene.
    EXPECT_TRUE(scene->OnBack());
    EXPECT_TRUE(PageShown(Type::Chapter));
}

// A match whose end did not reach the game server: back on the stage page the user is told, once.
TEST_F(CampaignSceneTest, AMatchEndTheServerDidNotGetIsToldOnTheStagePageOnce) {
    CampaignManager::Inst().SetCurrChapter(1);
    // Set before the load, because the page must tell it on its first showing. Showing the message
    // resets it to 0, which is what keeps it from coming twice.
    CampaignManager::Inst().unreportedStage = 1001;
    AppScene::Load(SceneType::CampaignScene, 1, true);
    Engine::Application::RunFrames(2);
    CampaignScene* scene = Scene();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(PageShown(Type::Stage));
    EXPECT_EQ(BoxText(), Manage::Utility::GetString(1061042));
    EXPECT_EQ(CampaignManager::Inst().unreportedStage, 0);
    MessageBoxUI::main->OnOk();
    EXPECT_FALSE(BoxOpen());
    // Leaves the stage page and enters it again; with the stage number reset, no second box may
    // open.
    scene->OnMove(static_cast<int>(Type::Chapter), 0);
    scene->OnMove(static_cast<int>(Type::Stage), 0);
    EXPECT_TRUE(PageShown(Type::Stage));
    EXPECT_FALSE(BoxOpen());
}

// A stage whose user side cannot be built (roster 2 does not exist) does not start a match: the
// stage start says so in a box and the campaign stays.
TEST_F(CampaignSceneTest, AStageWhoseMatchCannotBeSetUpShowsTheErrorBoxAndStartsNothing) {
    // Cleared first, so that the null check at the end shows that this start prepared no match.
    GameData::matchDataMgr(nullptr);
    CampaignManager::Inst().SetCurrChapter(1);
    AppScene::Load(SceneType::CampaignScene, 1, true);
    Engine::Application::RunFrames(2);
    ASSERT_NE(Scene(), nullptr);
    const auto stage = CampaignManager::Inst().FindChapterBase(1)->GetStageBase(1002);
    ASSERT_NE(stage, nullptr);
    StageBoxSetInfo box;
    box.SetStageBase(stage);
    box.SetRoster(2);
    auto* stagePage = dynamic_cast<CampaignStageScene*>(Scene()->sceneMgr()->Find(Type::Stage));
    ASSERT_NE(stagePage, nullptr);
    // Calls the page's start directly with a box setting made by hand, which allows a roster
    // number that the user does not own.
    stagePage->OnGameStart(box);
    Engine::Application::RunFrames(2);
    EXPECT_EQ(BoxText(), Manage::Utility::GetString(1061041));
    EXPECT_EQ(ActiveScene(), "CampaignScene");
    // Both places a match could wait in must stay empty: the campaign's hand-over and the prepared
    // match data.
    EXPECT_EQ(CampaignManager::Inst().gameDataLink.handedMatch(), nullptr);
    EXPECT_EQ(GameData::matchDataMgr(), nullptr);
}

}  // namespace

}  // namespace CampaignSceneTestLocal
