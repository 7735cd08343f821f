/*
 * Drives the skip logic of Match::GameJumper, partly through the engine's loop and partly by
 * calling its target functions directly. The loop tests start a match, force a state, let time
 * pass and then tap the mouse, so a jump has to get through the lock-out before the game state
 * changes. The table tests ask for the target state of each skip kind, the messages a network skip
 * sends, and the lock-out of each state. The protocol factory set up for every test makes those
 * messages readable as recorded lines.
 */
#include "match/flow/GameJumper.h"

#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/platform/Input.h"
#include "tests/match/flow/FlowFixture.h"

#include <string>
#include <vector>

namespace GameJumperTestLocal {

namespace {

using namespace FlowTest;

class GameJumperTest : public FlowFixture {
protected:
    // The skip delay is stubbed to 0, so a lock-out seen with this setup does not come from a
    // direction row. TeamIntro still reports 3 seconds.
    void SetUp() override {
        FlowFixture::SetUp();
        parts.directionPlayTime = [](Match::IngameDirectionInfo) { return 5.0f; };
        parts.directionSkipDelay = [](Match::IngameDirectionInfo) { return 0.0f; };
        Match::Instance::SetProtocolFactory([](Match::GameManager*) { return std::make_unique<RecProtocol>(); });
    }
    // The factory is held statically by Match::Instance and would stay set for later tests, so it
    // is cleared here.
    void TearDown() override {
        Match::Instance::SetProtocolFactory(nullptr);
        FlowFixture::TearDown();
    }

    // The match runs from the engine's loop from here on.
    Match::GameManager& Run(PlayModuleType type, GameStateType state) {
        Match::GameManager& mgr = Start(type);
        Engine::GameObject::Create("Driver")->AddComponent<Driver>();
        mgr.SetGameState(state, true);
        return mgr;
    }
    // Press and release fall in different frames, so the loop sees the button down for one whole
    // frame.
    static void Tap() {
        Engine::Input::PressMouse(0);
        Engine::Application::RunFrame();
        Engine::Input::ReleaseMouse(0);
        Engine::Application::RunFor(0.1);  // the queued jump lands at a fixed step
    }
};

TEST_F(GameJumperTest, TeamIntroTakesTapsOnlyAfterThreeSecondsOfGameTime) {
    Match::GameManager& mgr = Run(PlayModuleType::SinglePlay, GameStateType::TeamIntro);
    EXPECT_FLOAT_EQ(mgr.gameJumper()->delayTime, 3.0f);
    Engine::Time::SetTimeScale(0.5f);  // the lock-out counts game time, not real time
    // At half speed 5.5 real seconds are 2.75 game seconds, and the tap adds only about 0.05 more,
    // so the lock-out of 3 still holds. The further 0.6 real seconds add 0.3, which passes it.
    Engine::Application::RunFor(5.5);
    Tap();
    EXPECT_EQ(mgr.GetGameState(), GameStateType::TeamIntro);
    Engine::Application::RunFor(0.6);
    Tap();
    EXPECT_EQ(mgr.GetGameState(), GameStateType::PitcherAdmission);
    EXPECT_FALSE(mgr.gameJumper()->isSkip);  // the state change clears it
}

// The tap is still noted in isSkip, but the state stays. The stubbed delay of 0 rules out the
// lock-out as the reason.
TEST_F(GameJumperTest, CampaignWatchModeNeverJumps) {
    Match::GameManager& mgr = Run(PlayModuleType::CampaignSingleView, GameStateType::StadiumIntro);
    Engine::Application::RunFor(0.1);
    Tap();
    EXPECT_TRUE(mgr.gameJumper()->isSkip);
    EXPECT_EQ(mgr.GetGameState(), GameStateType::StadiumIntro);
}

TEST_F(GameJumperTest, TargetsBySkipKind) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    const Match::GameJumper& jumper = *mgr.gameJumper();
    struct Case {
        GameStateType state;
        GameStateType single;
        GameStateType network;
        GameStateType basic;
        std::vector<std::string> sent;
    };
    // Max as a target means that this kind of skip does not jump.
    const GameStateType none = GameStateType::Max;
    const Case cases[] = {
        {GameStateType::StadiumIntro, GameStateType::PitcherAdmission, GameStateType::PitcherAdmission,
         GameStateType::PitcherAdmission, {}},
        {GameStateType::PitcherAdmission, GameStateType::BatterAdmission, GameStateType::BatterAdmission,
         GameStateType::BatterAdmission, {"Send:IntroComplete"}},
        {GameStateType::BatterAdmission, GameStateType::PlayerCompare, GameStateType::PlayerCompare,
         GameStateType::PlayerCompare, {}},
        {GameStateType::PlayerCompare, none, none, none, {"Send:BatterAdmissionComplete"}},
        {GameStateType::HomeRun, GameStateType::Score, none, GameStateType::Score, {"Send:InPlayEnd"}},
        {GameStateType::ChangeInning, GameStateType::ChangeInningEnd, GameStateType::ChangeInningEnd, none, {}},
        {GameStateType::ChangePlayer, GameStateType::PlayerCompare, none, GameStateType::PlayerCompare,
         {"Send:ChangePlayerComplete"}},
        {GameStateType::Control, none, none, none, {}},
    };
    // The record is emptied after the single and basic calls, so the sent lines belong to the
    // network skip alone. PlayerCompare shows that a network skip can send its message and yet
    // have no target.
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.state));
        EXPECT_EQ(jumper.OnSingleSkip(c.state), c.single);
        EXPECT_EQ(jumper.OnBasicSkip(c.state), c.basic);
        Take();
        EXPECT_EQ(jumper.OnNetworkSkip(c.state), c.network);
        EXPECT_EQ(Take(), c.sent);
    }
}

TEST_F(GameJumperTest, LockOutPerState) {
    // Each row returns its own number as its delay, so the expected value tells which row a state
    // reads: 5 for HomeRun means row 5. PlayerCompare and Control expect 0.
    parts.directionSkipDelay = [](Match::IngameDirectionInfo row) { return static_cast<float>(row); };
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    struct Case {
        GameStateType state;
        float delay;
    };
    const Case cases[] = {{GameStateType::StadiumIntro, 1}, {GameStateType::TeamIntro, 3},
                          {GameStateType::PitcherAdmission, 3}, {GameStateType::BatterAdmission, 4},
                          {GameStateType::PlayerCompare, 0}, {GameStateType::HomeRun, 5},
                          {GameStateType::Score, 6}, {GameStateType::ChangeInning, 7},
                          {GameStateType::ChangePlayer, 8}, {GameStateType::Pause, 9},
                          {GameStateType::GameEnd, 10}, {GameStateType::GameExit, 11},
                          {GameStateType::Control, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.state));
        mgr.SetGameState(c.state, true);
        EXPECT_FLOAT_EQ(mgr.gameJumper()->GetDelayTime(), c.delay);
    }
}

}  // namespace

}  // namespace GameJumperTestLocal
