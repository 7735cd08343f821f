#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "match/CarelessPitchType.h"
#include "match/flow/GameStateType.h"
#include "match/flow/Instance.h"
#include "match/game/GameManager.h"
#include "match/run/MatchRunner.h"
#include "match/setup/DataManager.h"
#include "match/state/GameInfo.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace M = Vesk::Mechanism;
using Match::GameStateType;

// What the watched matches show of the mechanism, read every frame: each batted-ball class the
// defence decides, and each pitch in the dirt the catcher blocks.
struct Seen {
    int classed = 0;
    int homeRunClass = 0;
    int caughtInTheAirAsHomeRun = 0;
    int blocks = 0;
    int wildPitches = 0;
};

class Watcher : public Engine::MonoBehaviour {
public:
    void Update() override {
        ReadBattedBall();
        ReadPitch();
    }

    Seen* seen = nullptr;

private:
    // A batted ball is classed once the defence has planned its catch; the class stays until the
    // defence resets for the next pitch.
    void ReadBattedBall() {
        const M::InfoContainer* board = M::Instance::INFO_CONTAINER();
        if (!board) return;
        const M::HITBALL_CATCH_TYPE type = board->hitBallCatchType;
        const bool classed = type != M::HITBALL_CATCH_TYPE::None && type != M::HITBALL_CATCH_TYPE::WildPitch;
        if (classed && last_ == M::HITBALL_CATCH_TYPE::None) {
            ++seen->classed;
            if (type == M::HITBALL_CATCH_TYPE::HomeRun) {
                ++seen->homeRunClass;
                const M::DefenseManager* dm = M::DefenseManager::Current();
                const M::IDHitCatchManager* hit = dm ? dm->HIT_CATCH_MANAGER() : nullptr;
                if (hit && hit->SetupDone && hit->IsFly() && !hit->IsCatchFail()) ++seen->caughtInTheAirAsHomeRun;
            }
        }
        last_ = type;
    }
    // Read as the pitch leaves the Throw state, once its wild-pitch check has run.
    void ReadPitch() {
        const GameStateType state = Match::Instance::MatchInfo::gameState();
        Match::GameManager* mgr = Match::Instance::gameMgr();
        const Match::GameInfo* game = mgr ? mgr->gameInfo() : nullptr;
        if (game && state_ == GameStateType::Throw && state != GameStateType::Throw &&
            game->carelessPitch() == CarelessPitchType::WildPitch) {
            if (game->isWildPitch()) {
                ++seen->wildPitches;
            } else if (game->ballCount() < 3 || game->isSwing()) {
                ++seen->blocks;
            }
        }
        state_ = state;
    }

    M::HITBALL_CATCH_TYPE last_ = M::HITBALL_CATCH_TYPE::None;
    GameStateType state_ = GameStateType::None;
};

Seen Watch(int seed) {
    Seen seen;
    Match::MatchOptions options;
    options.seed = seed;
    Engine::Application::Reset();
    Engine::Random::InitState(seed);
    Match::DataManager* data = Match::MatchRunner::BuildMatchData(options);
    EXPECT_NE(data, nullptr);
    if (!data) return seen;
    Engine::GameObject* go = Engine::GameObject::Create("MechanismWatcher");
    Engine::Object::DontDestroyOnLoad(go);
    go->AddComponent<Watcher>()->seen = &seen;
    Match::MatchRunner runner(options);
    const Match::MatchRecord record = runner.Play(*data);
    EXPECT_TRUE(record.ended) << seed << " " << record.stallReport;
    return seen;
}

// Seeded watched matches through the real mechanism: the defence classes every batted ball by
// the fielder who plays it, so only a ball nobody can play is a home-run ball and one caught in
// the air never is; and the catcher blocks some of the pitches in the dirt.
TEST(MechanismWiring, BattedBallsAreClassedByTheirCatchAndTheCatcherBlocks) {
    Engine::Debug::SetConsoleEnabled(false);
    ASSERT_TRUE(Match::MatchRunner::PrepareContent(std::string(VESK_SOURCE_DIR) + "/data"));
    Seen all;
    for (int seed = 1; seed <= 3; ++seed) {
        const Seen s = Watch(seed);
        all.classed += s.classed;
        all.homeRunClass += s.homeRunClass;
        all.caughtInTheAirAsHomeRun += s.caughtInTheAirAsHomeRun;
        all.blocks += s.blocks;
        all.wildPitches += s.wildPitches;
    }
    EXPECT_GT(all.classed, 60);
    EXPECT_LT(all.homeRunClass * 10, all.classed) << all.homeRunClass << " of " << all.classed;
    EXPECT_EQ(all.caughtInTheAirAsHomeRun, 0);
    EXPECT_GT(all.blocks, 0) << all.wildPitches << " wild pitches";
    Engine::Debug::SetConsoleEnabled(true);
}

}  // namespace
