#include "boot/scenes/GameData.h"
#include "boot/scenes/GamePlayScene.h"
#include "boot/scenes/MatchRunner.h"
#include "core/flow/AppScene.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "match/acts/GameForceSystem.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "tests/match/run/SampleContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace HeadlessMatchTestLocal {

namespace {

using S = Match::GameStateType;

// The sample content and a prepared match on a fresh scene stack (a match played before leaves
// the stack at the campaign, which refuses a second move there); everything released again, also
// when a check stops the test half-way.
class HeadlessMatch : public MatchTest::SampleContentTest {
protected:
    void SetUp() override {
        MatchTest::SampleContentTest::SetUp();
        AppScene::Inst().Destroy();
        AppScene::Inst().Initialize();
    }

    void TearDown() override {
        if (object) Engine::Object::DestroyImmediate(object.get());
        AppScene::OnChangeScene(nullptr);
        AppScene::Inst().Destroy();
        AppScene::Inst().Initialize();
        MatchTest::SampleContentTest::TearDown();
    }

    Engine::Ref<Engine::GameObject> object;
};

// A one-inning campaign match of the sample clubs, started through the game-play scene, whose
// batters never hit: every pitch ends as a ball or a strike.
TEST_F(HeadlessMatch, ScriptedPitchesRunFromTheStadiumIntroToTheGameExit) {
    Match::MatchOptions options;
    options.innings = 1;
    // The built match is the campaign mode's prepared match, which the scene plays.
    ASSERT_NE(Match::MatchRunner::BuildMatchData(options), nullptr);
    ASSERT_NE(GameData::matchDataMgr(), nullptr);
    Match::MatchRunner::PrepareScene();
    std::vector<std::string> sceneLoads;
    AppScene::OnChangeScene([&](SceneType type, int) { sceneLoads.push_back(EnumName(type)); });

    object = Engine::GameObject::Create("GamePlayScene");
    auto* scene = object->AddComponent<GamePlayScene>();
    scene->outside = Match::MatchRunner::HeadlessOutside();
    int frames = 0;
    while (scene->loadScene() || frames == 0) {
        Engine::Application::RunFrame();
        ASSERT_LT(++frames, 2000) << "the load did not finish";
    }
    Match::GameManager* mgr = Match::Instance::gameMgr();
    ASSERT_NE(mgr, nullptr);
    std::vector<S> states;
    bool exited = false;
    for (int frame = 0; frame < 400000 && !exited; ++frame) {
        if (Match::GameForceSystem* force = mgr->gameForce(); force && !force->isActive) {
            force->Start();
            force->hitForce.isHitMiss = true;
        }
        Engine::Application::RunFrame();
        const S state = mgr->GetGameState();
        if (states.empty() || states.back() != state) states.push_back(state);
        exited = state == S::GameExit;
    }
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front(), S::StadiumIntro);
    std::string walked;
    for (S s : states) walked += EnumName(s) + " ";
    EXPECT_TRUE(exited) << "states: " << walked;
    EXPECT_EQ(std::count(states.begin(), states.end(), S::Hit), 0);
    EXPECT_EQ(sceneLoads, (std::vector<std::string>{"CampaignScene"}));
}

}  // namespace

}  // namespace HeadlessMatchTestLocal
