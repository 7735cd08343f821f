/*
 * Checks how the match scene prepares, loads, ends and leaves a match, with everything outside the
 * match replaced by recording functions. The fixture hands those functions to the scene, and they
 * append their names to one list, so a test can compare both what was reached and in which order.
 * Some tests use the game data or the load state alone; others open the scene object and run
 * frames. The match instance, prepared match data and settings are global, so the fixture and
 * several tests reset them.
 */
#include "boot/scenes/GamePlayScene.h"

#include "base/MsgID.h"
#include "base/settings/Config.h"
#include "base/settings/GameSetting.h"
#include "boot/scenes/GameData.h"
#include "boot/scenes/GameLoadScene.h"
#include "boot/scenes/MatchRunner.h"
#include "boot/scenes/ScreenScenes.h"
#include "club/campaign/CampaignManager.h"
#include "club/roster/TeamFactory.h"
#include "club/roster/TeamInfo.h"
#include "core/app/AppData.h"
#include "core/flow/AppScene.h"
#include "engine/asset/Material.h"
#include "engine/asset/Shader.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/scene/SceneManager.h"
#include "match/flow/GameModule.h"
#include "match/flow/SinglePlayModule.h"
#include "match/hub/ChangeData.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/presentation/stadium/Graphics.h"
#include "match/presentation/stadium/Graphics_EnvSetting.h"
#include "match/presentation/stadium/Graphics_ShadowSetter.h"
#include "match/presentation/stadium/ShadowObject.h"
#include "match/setup/DataManager.h"
#include "match/setup/RescLoader.h"
#include "ui/lobby/MainTopUI.h"

#include "tests/match/setup/SampleTablesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace GamePlaySceneTestLocal {

namespace {

using Match::GameMode;
using Match::GameSubMode;
using Match::PlayModuleType;

// The sample tables, no prepared match, and the world outside the match recorded.
class GamePlaySceneTest : public SampleTablesFixture {
protected:
    // Removes a prepared match, so that a scene opened by a test falls back to the editor's test
    // match, and fills the recording functions before a scene is made.
    void SetUp() override {
        // A login test before this one in the program leaves the app data up.
        if (AppData::isValid()) AppData::Destroy();
        SampleTablesFixture::SetUp();
        GameData::matchDataMgr(nullptr);
        recording.bootAppData = [this] { reached.push_back("BootAppData"); };
        recording.sendIngameQuit = [this] { reached.push_back("Quit"); };
        recording.disconnectMatchServer = [this] { reached.push_back("Disconnect"); };
        // Keeps the answer function instead of calling it, so the test decides when the user
        // replies and whether with Ok or Cancel.
        recording.confirmExit = [this](std::function<void(int)> answer) {
            reached.push_back("Confirm");
            pendingAnswer = std::move(answer);
        };
        // Records the call and gives a null protocol; the scene has to start and load with that.
        recording.makeProtocol = [this] {
            reached.push_back("Protocol");
            return std::unique_ptr<IGamePlaySceneProtocol>();
        };
        // Notes each scene change with its sub index, such as "Load:CampaignScene,1" for a return
        // to the campaign's stage page.
        AppScene::OnChangeScene([this](SceneType type, int sub) {
            reached.push_back("Load:" + EnumName(type) + "," + std::to_string(sub));
        });
    }
    // The scene object goes first, while the match instance it works with still exists. The
    // scene-change hook captures this fixture, so it must be cleared before the fixture is gone.
    void TearDown() override {
        if (sceneObject) Engine::Object::DestroyImmediate(sceneObject);
        Match::Instance::Destroy();
        GameData::matchDataMgr(nullptr);
        AppScene::OnChangeScene(nullptr);
        // A game end moves the scene stack to the campaign; the next test starts from none.
        AppScene::Inst().Destroy();
        AppScene::Inst().Initialize();
        GameSetting::quality = GameSetting::QUALITY::LOW;
        SampleTablesFixture::TearDown();
    }

    // The scene object, handed the recording outside before it starts.
    GamePlayScene* Open() {
        // The outside is assigned after the component is made and before a frame runs, since the
        // scene's start already uses it. Tests that change a part of the scene do so between this
        // call and their first frame.
        sceneObject = Engine::GameObject::Create("GamePlayScene");
        auto* scene = sceneObject->AddComponent<GamePlayScene>();
        scene->outside = recording;
        return scene;
    }
    // Frames until the load state is gone, at most `limit`.
    int RunUntilLoaded(GamePlayScene* scene, int limit = 400) {
        // Gives the number of the frame on which loading ended, counted from 1, or -1 at the
        // limit, so callers check for more than 0. The load state is looked at after the frame,
        // because the first frame is the one that runs the scene's start.
        for (int frame = 1; frame <= limit; ++frame) {
            Engine::Application::RunFrame();
            if (!scene->loadScene()) return frame;
        }
        return -1;
    }

    // TearDown destroys this object if it is set. A test that destroys it earlier must set it to
    // null, or it would be destroyed twice.
    Engine::GameObject* sceneObject = nullptr;
    GamePlayScene::Outside recording;
    // The calls to the outside in the order they happened, shared by all the recording functions.
    std::vector<std::string> reached;
    // Empty until the scene asks for confirmation, which also tells a test whether the question
    // was asked.
    std::function<void(int)> pendingAnswer;
};

TEST_F(GamePlaySceneTest, EditorTestMatchWhenNothingWasPrepared) {
    Engine::LogCapture capture;
    std::shared_ptr<Match::DataManager> data;
    // Fills the pointer passed in and also sets the global match mode, which the last two checks
    // read.
    GameLoadScene::BuildTestMatchData(data);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogType::Warning, "### test setting @@@"));
    EXPECT_EQ(data->gameMode(), GameMode::Editor);
    EXPECT_EQ(data->setInfo().stadiumTID(), 220001);
    EXPECT_EQ(data->moduleType(), PlayModuleType::SinglePlay);
    EXPECT_EQ(GameData::matchMode(), GameMode::Editor);
    EXPECT_EQ(GameData::matchSubMode(), GameSubMode::None);
}

// The campaign mode prepares the stage match the campaign handed over, once; other modes keep
// what is prepared, the editor forgets it.
TEST_F(GamePlaySceneTest, MatchModeTakesOrDropsThePreparedMatch) {
    Engine::LogCapture capture;
    const auto away = TeamFactory::Make_Team_ByAiTeamID(9002, Match::FieldType::Away, false);
    const auto home = TeamFactory::Make_Team_ByAiTeamID(9001, Match::FieldType::Home, false);
    ASSERT_TRUE(away && home);
    Campaign::GameDataLink& link = CampaignManager::Inst().gameDataLink;
    // Hands the match over as away team, home team and stadium, the same order in which the
    // prepared match lists its teams.
    ASSERT_TRUE(link.SetMatchData({away, home, 220001}));
    GameData::OnMatchMode(GameMode::Campaign);
    const auto prepared = GameData::matchDataMgr();
    ASSERT_NE(prepared, nullptr);
    EXPECT_EQ(prepared->teamMgr().gameTeams(), (std::vector<std::shared_ptr<Match::TeamInfo>>{away, home}));
    EXPECT_EQ(GameData::matchMode(), GameMode::Campaign);
    // Taking the match empties the hand-over, so a second change to campaign mode finds nothing,
    // drops the prepared match and logs an error.
    EXPECT_EQ(link.handedMatch(), nullptr);
    GameData::OnMatchMode(GameMode::Season);  // other modes keep what is there
    EXPECT_EQ(GameData::matchDataMgr(), prepared);
    GameData::OnMatchMode(GameMode::Campaign);  // nothing handed over this time
    EXPECT_EQ(GameData::matchDataMgr(), nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "[GAME MODE] Match.DataManager(Editor) is null pointer."));
    // The step before left no match, so the earlier one is put back; otherwise the editor mode
    // would have nothing to forget.
    GameData::matchDataMgr(prepared);
    GameData::OnMatchMode(GameMode::Editor);
    EXPECT_EQ(GameData::matchDataMgr(), nullptr);
    EXPECT_TRUE(capture.Contains("[GAME MODE] Match.GameMode change! (Campaign > Editor)"));
}

// A stage's match is watched in the campaign's single mode; its stadium holds only for a listed
// home team (a computer club's uniform team is listed, a bare team is not).
TEST_F(GamePlaySceneTest, AStageMatchIsAWatchedCampaignGameInTheStageStadiumOfAListedHome) {
    const auto away = TeamFactory::Make_Team_ByAiTeamID(9002, Match::FieldType::Away, false);
    const auto listed = TeamFactory::Make_Team_ByAiTeamID(9001, Match::FieldType::Home, false);
    // A team with just a side and a user code, not made by the team factory, serves as the home
    // team that is not listed.
    auto unlisted = std::make_shared<Match::TeamInfo>();
    unlisted->fieldType = Match::FieldType::Home;
    unlisted->userCode = 4242;
    ASSERT_TRUE(away && listed);
    struct Case { std::shared_ptr<Match::TeamInfo> home; int stadium; };
    // Both cases ask for stadium 220001. The listed home team gets it, while the bare team ends
    // with 0 and the rest of the match data is set as usual.
    for (const Case& c : {Case{listed, 220001}, Case{unlisted, 0}}) {
        SCOPED_TRACE(c.stadium);
        const auto data = GameData::MakeStageMatchData({away, c.home, 220001});
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->gameMode(), GameMode::Campaign);
        EXPECT_EQ(data->gameSubMode(), GameSubMode::Single);
        EXPECT_EQ(data->playType(), Match::PlayType::View);
        EXPECT_EQ(data->moduleType(), PlayModuleType::CampaignSingleView);
        EXPECT_EQ(data->teamMgr().awayTeam(), away);
        EXPECT_EQ(data->teamMgr().homeTeam(), c.home);
        EXPECT_EQ(data->setInfo().stadiumTID(), c.stadium);
        EXPECT_EQ(data->setInfo().endInning, 9);
    }
    Engine::LogCapture capture;
    // With one team missing there is no match data at all: the result is null and the error names
    // the reason.
    EXPECT_EQ(GameData::MakeStageMatchData({away, nullptr, 220001}), nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "[GAME MODE] a stage match needs both teams"));
}

TEST_F(GamePlaySceneTest, QualitySettingPicksShaderAndEnvironmentLevels) {
    auto shader = std::make_shared<Engine::Shader>("Vesk Shader/Test");
    // Registered before the load state is entered, because entering applies the shader level that
    // is read back for this shader.
    Engine::ShaderRegistry::Register(shader);
    struct Case {
        GameSetting::QUALITY quality;
        int shaderLevel;
        int environment;
    };
    // The two scales run in opposite directions: from LOW to HIGH the shader level rises from 100
    // to 250, while the environment number falls from 2 to 0.
    const Case cases[] = {{GameSetting::QUALITY::LOW, 100, 2},
                          {GameSetting::QUALITY::MEDIUM, 200, 1},
                          {GameSetting::QUALITY::HIGH, 250, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.quality));
        GameSetting::quality = c.quality;
        // The load state runs without a scene here. Entering it sets the shader level and the
        // first match step sets the environment, so each value is checked after its own step.
        GameLoadScene load(nullptr);
        load.Enter();
        EXPECT_EQ(Engine::ShaderRegistry::GetMaximumLOD(shader), c.shaderLevel);
        load.LoadMatch01();
        EXPECT_EQ(Vesk::Models::Graphics::quality(), c.environment);
        // Breaks off the load and drops the match instance, so the next quality starts from a
        // fresh one.
        load.Break();
        Match::Instance::Destroy();
    }
    Engine::ShaderRegistry::Clear();
}

TEST_F(GamePlaySceneTest, VolumeEffectsFollowTheSettingsWhereTheProfileHasThem) {
    Engine::GameObject* full = Engine::GameObject::Create("FullVolume");
    auto* all = full->AddComponent<Engine::PostProcessVolume>();
    all->profile.AddBloom();
    Engine::AddColorGrading(*all);
    Engine::AddDepthOfField(*all);
    // The second volume has bloom and nothing else. The load must switch the effects that exist
    // and must not add the missing ones, so their getters still give null afterwards.
    Engine::GameObject* bare = Engine::GameObject::Create("BloomOnly");
    auto* bloomOnly = bare->AddComponent<Engine::PostProcessVolume>();
    bloomOnly->profile.AddBloom();
    // One flag is on and two are off, so a step that switched the effects all alike would fail.
    GameSetting::isBLOOM = false;
    GameSetting::isLUT = true;
    GameSetting::isDOF = false;
    GameLoadScene load(nullptr);
    load.LoadMatch01();
    EXPECT_FALSE(all->profile.GetBloom()->active);
    EXPECT_TRUE(Engine::GetColorGrading(*all)->active);
    EXPECT_FALSE(Engine::GetDepthOfField(*all)->active);
    EXPECT_FALSE(bloomOnly->profile.GetBloom()->active);
    EXPECT_EQ(Engine::GetColorGrading(*bloomOnly), nullptr);
    EXPECT_EQ(Engine::GetDepthOfField(*bloomOnly), nullptr);
    // The one flag this test turned on is switched off again, since the settings outlive the test.
    GameSetting::isLUT = false;
}

TEST_F(GamePlaySceneTest, GameEndReturnsToTheCampaignInEveryMode) {
    GamePlayScene* scene = Open();
    Engine::LogCapture capture;
    // Three values in the order mode, sub mode and module are a full set of parameters. Even the
    // editor's mode then leads back to the campaign.
    scene->OnGameEnd({GameMode::Editor, GameSubMode::Single, PlayModuleType::SinglePlay});
    EXPECT_TRUE(capture.Contains("[ GAME END ] GameMode(Editor), PlayModule(SinglePlay)"));
    // Without the module the set is incomplete: the scene logs an error and loads nothing.
    scene->OnGameEnd({GameMode::Campaign, GameSubMode::Single});
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "[ GAME END ] NOT Parameter !!"));
    // The player change makes the same check on its parameters, so an empty list brings the error
    // count to two, while the list of loads still holds just the first one.
    scene->OnPlayerChange({});
    const auto errors = capture.Messages(Engine::LogType::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "[ GAME END ] NOT Parameter !!"), 2);
    EXPECT_EQ(reached, (std::vector<std::string>{"Load:CampaignScene,1"}));
}

TEST_F(GamePlaySceneTest, ExitAsksFirstAndCancelChangesNothing) {
    GamePlayScene* scene = Open();
    // The exit does no more than ask at this point; the rest waits in the stored answer.
    scene->OnGameExit({});
    // Fatal, because calling an empty std::function throws.
    ASSERT_TRUE(pendingAnswer);
    pendingAnswer(static_cast<int>(MsgID::Cancel));
    EXPECT_EQ(reached, (std::vector<std::string>{"Confirm"}));
    // Confirmed with no match (the editor's mode): the quit notice and the disconnect, no scene.
    scene->OnGameExit({});
    // The list was not cleared after the cancelled exit, so it now holds two questions followed by
    // the quit and the disconnect.
    pendingAnswer(static_cast<int>(MsgID::Ok));
    EXPECT_EQ(reached, (std::vector<std::string>{"Confirm", "Confirm", "Quit", "Disconnect"}));
}

// A part the scene's maker left empty is named in one error where the scene needs it; the
// scene goes on without that step.
TEST_F(GamePlaySceneTest, AnEmptyOutsidePartIsNamedOnceWhereItIsNeeded) {
    using Outside = GamePlayScene::Outside;
    // The part's name is used both as the trace and inside the expected error text. The function
    // empties that part, and the list names the calls that must still be made, in order.
    struct Case {
        const char* part;
        void (*clear)(Outside&);
        std::vector<std::string> reached;
    };
    const Case cases[] = {
        {"bootAppData", [](Outside& o) { o.bootAppData = nullptr; }, {"Protocol", "Confirm", "Quit", "Disconnect"}},
        {"makeProtocol", [](Outside& o) { o.makeProtocol = nullptr; }, {"BootAppData", "Confirm", "Quit", "Disconnect"}},
        {"confirmExit", [](Outside& o) { o.confirmExit = nullptr; }, {"BootAppData", "Protocol"}},
        {"sendIngameQuit", [](Outside& o) { o.sendIngameQuit = nullptr; }, {"BootAppData", "Protocol", "Confirm", "Disconnect"}},
        {"disconnectMatchServer", [](Outside& o) { o.disconnectMatchServer = nullptr; },
         {"BootAppData", "Protocol", "Confirm", "Quit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        // Both records belong to the fixture and not to the round, so they are emptied before the
        // next scene is opened.
        reached.clear();
        pendingAnswer = nullptr;
        GamePlayScene* scene = Open();
        // Emptied on the scene's own copy, before the first frame; the fixture's recording stays
        // complete for the next round.
        c.clear(scene->outside);
        Engine::LogCapture capture;
        Engine::Application::RunFrame();  // the start
        scene->OnGameExit({});
        // When the confirm part is the empty one, no question is asked and there is no answer to
        // give, so the quit and disconnect are not reached either.
        if (pendingAnswer) pendingAnswer(static_cast<int>(MsgID::Ok));
        EXPECT_EQ(reached, c.reached);
        std::vector<std::string> named;
        // Keeps just the errors about the outside, since the start may log others. The comparison
        // below then demands exactly one, with the right name.
        for (const std::string& e : capture.Messages(Engine::LogType::Error))
            if (e.find("outside.") != std::string::npos) named.push_back(e);
        EXPECT_EQ(named, (std::vector<std::string>{"[GamePlayScene] outside." + std::string(c.part) + " is not set"}));
        // A new scene is opened in each round, so this one and its match instance are removed here
        // and not left to TearDown.
        Engine::Object::DestroyImmediate(sceneObject);
        sceneObject = nullptr;
        Match::Instance::Destroy();
    }
}

// The registry's builder hands every scene object it makes the outside it was given.
TEST_F(GamePlaySceneTest, TheRegisteredSceneIsHandedItsOutside) {
    // The scene is made by the registered builder this time and not by Open, so the recording can
    // reach it only through the registration.
    RegisterGamePlayScene(recording);
    Engine::SceneManager::LoadScene("GamePlayScene", Engine::LoadSceneMode::Additive);
    GamePlayScene* scene = Engine::Object::FindObjectOfType<GamePlayScene>();
    ASSERT_NE(scene, nullptr);
    // Handing the object to the fixture lets TearDown destroy it like one made by Open.
    sceneObject = scene->gameObject();
    Engine::Application::RunFrame();
    scene->OnGameExit({});
    EXPECT_EQ(reached, (std::vector<std::string>{"BootAppData", "Protocol", "Confirm"}));
    // The protocol factory is static and would last into the next test, so it is emptied here.
    Match::Instance::SetProtocolFactory({});
}

// The lobby's top bar is the shell's: the scene's start puts it away itself.
TEST_F(GamePlaySceneTest, TheStartHidesTheLobbyTopBar) {
    Engine::GameObject* bar = Engine::GameObject::Create("MainTopUI");
    // The shared instance is set by hand, as no shell has made the bar in this test.
    MainTopUI::instance = Engine::Ref<MainTopUI>(bar->AddComponent<MainTopUI>());
    Open();
    Engine::Application::RunFrame();
    EXPECT_FALSE(bar->activeSelf());
    // Cleared before the bar is destroyed, so the static reference does not outlive its object.
    MainTopUI::instance = nullptr;
    Engine::Object::DestroyImmediate(bar);
}

TEST_F(GamePlaySceneTest, LoadsTheEditorMatchAndRunsItsFirstUpdateOnTheFinishingFrame) {
    GamePlayScene* scene = Open();
    // Stops on the very frame on which the load state disappears. No further frame is run, so the
    // manager and its module must already be in place then.
    ASSERT_GT(RunUntilLoaded(scene), 0);
    Match::GameManager* mgr = Match::Instance::gameMgr();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(Match::Instance::dataMgr()->gameMode(), GameMode::Editor);
    EXPECT_EQ(mgr->curModuleType(), PlayModuleType::SinglePlay);
    EXPECT_TRUE(Match::Instance::rescLoader()->isDone());
    EXPECT_EQ(reached.front(), "BootAppData");
}

TEST_F(GamePlaySceneTest, AStartWithoutTheLoginSetsTheEditionBeforeTheAppData) {
    // The three settings start at values other than the expected ones, so the checks show that the
    // scene's start has set them: the maximum inning, for one, goes from 9 to 12.
    Config::OnProjectType(Config::ProjectType::NON);
    Config::OnWithoutDH(true);
    Config::OnGameMaxInning(9);
    GamePlaySceneTest::Open();
    Engine::Application::RunFrame();
    EXPECT_EQ(Config::project(), Config::ProjectType::Zorb);
    EXPECT_FALSE(Config::isWithoutDH());
    EXPECT_EQ(Config::gameMaxInning(), 12);
    EXPECT_EQ(reached.front(), "BootAppData");
}

TEST_F(GamePlaySceneTest, StadiumActivatesOnlyAtTheEasedEnd) {
    // An empty builder is enough to put the stadium in the scene list; the test is about when it
    // is activated and not about what it holds.
    Engine::SceneManager::RegisterScene("VS_Stadium01", [](Engine::Scene) {});
    GamePlayScene* scene = Open();
    bool active = false;
    bool reportedEarly = false;
    bool eagerActivation = false;
    float last = 0.0f;
    bool monotone = true;
    // Ends on the first frame with an active stadium, or after 600 frames. The flags gather what
    // was seen on the way and are checked once after the loop, not on each frame.
    for (int frame = 0; frame < 600 && !active; ++frame) {
        Engine::Application::RunFrame();
        const auto& loader = Match::Instance::rescLoader();
        ASSERT_NE(loader, nullptr);
        const bool loaded = Engine::SceneManager::GetSceneByName("VS_Stadium01").isLoaded();
        active = GamePlayScene::IsStadiumSceneActive();
        // The scene may count as loaded only once the eased amount has reached exactly 1.
        if (loaded && scene->stadiumAmount() != 1.0f) eagerActivation = true;
        // The loader must not report the stadium as finished while it is still inactive; steps
        // that wait for that value would otherwise run too early.
        if (!active && loader->loadStaidum >= 1.0f) reportedEarly = true;
        // The eased amount may stand still from one frame to the next but must not fall.
        if (scene->stadiumAmount() < last) monotone = false;
        last = scene->stadiumAmount();
    }
    EXPECT_TRUE(active);
    EXPECT_FALSE(eagerActivation);
    EXPECT_FALSE(reportedEarly);
    EXPECT_TRUE(monotone);
    EXPECT_FLOAT_EQ(Match::Instance::rescLoader()->loadStaidum, 1.0f);
}

TEST_F(GamePlaySceneTest, StadiumOutsideTheSceneListIsNotLoaded) {
    Engine::LogCapture capture;
    GamePlayScene* scene = Open();
    // No builder is registered for the stadium here, so even after 30 frames the amount must
    // remain 0 and the error must name the scene.
    for (int frame = 0; frame < 30; ++frame) Engine::Application::RunFrame();
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "[LOAD] stadium scene 'VS_Stadium01' is not in the scene list."));
    EXPECT_FALSE(GamePlayScene::IsStadiumSceneActive());
    EXPECT_FLOAT_EQ(scene->stadiumAmount(), 0.0f);
}

TEST_F(GamePlaySceneTest, DestroyWhileLoadingBreaksTheLoaderFirst) {
    GamePlayScene* scene = Open();
    // One frame is enough to start the load and not enough to finish it, which the next check
    // confirms.
    Engine::Application::RunFrame();
    ASSERT_NE(scene->loadScene(), nullptr);
    // A copy of the shared pointer keeps the loader alive after the scene is gone, so its state
    // can still be read.
    const std::shared_ptr<Match::RescLoader> loader = Match::Instance::rescLoader();
    ASSERT_NE(loader, nullptr);
    // There must be entries before the destroy, or the count of 0 afterwards would prove nothing.
    ASSERT_GT(loader->rescCount(), 0);
    Engine::Object::DestroyImmediate(sceneObject);
    sceneObject = nullptr;
    EXPECT_EQ(loader->rescCount(), 0);
    EXPECT_FALSE(loader->isDone());
    EXPECT_EQ(Match::Instance::gameMgr(), nullptr);
}

// The match binds its parts' shadow fades into the stadium as it loads: the client's own match
// keeps the shadow setter's fades, the headless runner's leaves them out. A shadow asked off
// with a change time goes off only through those fades.
TEST_F(GamePlaySceneTest, ShadowFadesRunInAWatchedMatchAndNotInAHeadlessOne) {
    namespace G = Vesk::Models::Graphics;
    // The match parts decide whether the fades are bound; the flag says whether the shadow is
    // expected to go off.
    struct Case {
        const char* name;
        Match::MatchParts parts;
        bool fades;
    };
    const Case cases[] = {{"watched", {}, true}, {"headless", Match::MatchRunner::HeadlessParts({}), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds the little of a stadium the match needs here: an environment with one time step,
        // the shadow setter and one mesh with a shadow.
        Engine::GameObject* stadium = Engine::GameObject::Create("Environment");
        stadium->AddComponent<Graphics_EnvSetting>()->setting.timeSteps = {{0.0f, 1.0f, 0}};
        stadium->AddComponent<Graphics_ShadowSetter>();
        Engine::GameObject* mesh = Engine::GameObject::Create("Blob");
        mesh->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Engine::Material>("Blob_Mat", "Vesk Shader/Shadow"));
        auto shadow = std::make_shared<G::ShadowObject>(mesh, false);
        // Registered before the scene is opened, because the match binds the fades while it loads.
        Graphics_ShadowSetter::Register(shadow);

        GamePlayScene* scene = Open();
        // Set between opening the scene and its first frame, so that the load already uses these
        // parts.
        scene->matchParts = c.parts;
        ASSERT_GT(RunUntilLoaded(scene), 0);
        // The shadow must have come through the load still visible; otherwise its being off later
        // would say nothing about the fade.
        ASSERT_TRUE(mesh->activeSelf());
        // Asks for the shadow to go off over half a second. The loop then runs two seconds of game
        // time, four times as long.
        shadow->SetActive(false, 0.5f);
        const double until = Engine::Time::timeAsDouble() + 2.0;
        for (int frame = 0; frame < 2000 && Engine::Time::timeAsDouble() < until; ++frame) {
            Engine::Application::RunFrame();
        }
        // Makes sure the loop ended by time and not by its 2000 frames. Without this, a headless
        // shadow that is still on could just mean that too little time had passed.
        EXPECT_GE(Engine::Time::timeAsDouble(), until);
        // In the watched match the fade has switched the mesh off; in the headless one nothing
        // carries out the request, so it is still on.
        EXPECT_EQ(mesh->activeSelf(), !c.fades);

        // The scene and its match go before the stadium and the mesh they were bound to, and the
        // next case builds all of them anew.
        Engine::Object::DestroyImmediate(sceneObject);
        sceneObject = nullptr;
        Match::Instance::Destroy();
        Engine::Object::DestroyImmediate(stadium);
        Engine::Object::DestroyImmediate(mesh);
    }
}

}  // namespace

}  // namespace GamePlaySceneTestLocal
