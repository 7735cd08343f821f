/*
 * Tests the table of actions looked up by number, and the action that moves to another scene.
 * Actions are added under a key and run by that key until Clear empties the table.
 */
#include "tests/core/AppShellFixture.h"

#include "core/flow/MoveScene.h"
#include "engine/log/Exception.h"

#include <memory>

namespace AppMoveTestLocal {

namespace {

class CountingAction : public IAction {
public:
    void Action() override { ++runs; }
    int runs = 0;
};

}  // namespace

using AppMoveTest = AppShellTest;

TEST_F(AppMoveTest, ActionsRunByKeyAndMissingKeysAreLogged) {
    auto first = std::make_shared<CountingAction>();
    AppMove::Add(3, first);
    // A second action under a taken key throws, and the first stays in place, as its run count
    // shows below.
    EXPECT_THROW(AppMove::Add(3, std::make_shared<CountingAction>()), Engine::ArgumentException);

    Engine::LogCapture log;
    AppMove::Action(3);
    // A key without an action is logged as an error and does not throw.
    AppMove::Action(7);
    EXPECT_EQ(first->runs, 1);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"[MOVE] action(7) isn't exites!"});

    AppMove::Clear();
    AppMove::Action(3);
    EXPECT_EQ(first->runs, 1);
}

TEST_F(AppMoveTest, MoveSceneShutsScreensAndLoadsWithItsSubScene) {
    std::vector<std::string> calls;
    OpenMainUI()->onShuts = [&] { calls.push_back("shuts"); };
    AppScene::OnChangeScene(
        [&](SceneType type, int sub) { calls.push_back(EnumName(type) + " " + std::to_string(sub)); });
    AppMove::Add(10, std::make_shared<MoveScene>(SceneType::CampaignScene, 1, 0));
    AppMove::Add(11, std::make_shared<MoveScene>(SceneType::LobbyScene, 2, 45, 1, 0, 3));

    AppMove::Action(10);
    EXPECT_EQ(ActiveScene(), "CampaignScene");
    AppMove::Action(11);
    EXPECT_EQ(ActiveScene(), "LobbyScene");
    // Each move shuts the screens before the change is announced, and the third constructor
    // argument's neighbour before it arrives as the sub-scene: 1, then 2.
    EXPECT_EQ(calls, (std::vector<std::string>{"shuts", "CampaignScene 1", "shuts", "LobbyScene 2"}));
}

}  // namespace AppMoveTestLocal
