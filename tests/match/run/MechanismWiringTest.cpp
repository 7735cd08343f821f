#include "boot/scenes/MatchRunner.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "match/hub/GameStateType.h"
#include "match/hub/Instance.h"
#include "match/setup/DataManager.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/AIFunc.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "tests/match/run/SampleContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MechanismWiringTestLocal {

namespace {

namespace M = Vesk::Mechanism;
using Match::GameStateType;

// What the watched matches show of the mechanism, read every frame: each batted-ball class the
// defence decides, and whether the catcher would block each pitch in the dirt.
struct Seen {
    int classed = 0;
    int homeRunClass = 0;
    int caughtInTheAirAsHomeRun = 0;
    int asked = 0;
    int blocks = 0;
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
    // Pitches in the dirt are rare in the sample clubs (a 1% chance below 0.3 m), so every pitch
    // asks the catcher as the pitch's wild-pitch check would, with the random state put back so
    // the match plays on as it would have.
    void ReadPitch() {
        const GameStateType state = Match::Instance::MatchInfo::gameState();
        const bool pitched = state == GameStateType::Throw && state_ != GameStateType::Throw;
        if (pitched && M::Instance::GetDPlayer(M::E_PLAYER_POSITION::ePP_C)) {
            const Engine::Random::State before = Engine::Random::state();
            ++seen->asked;
            if (M::AIFunc::CalcWildPitchCatcherBlock()) ++seen->blocks;
            Engine::Random::SetState(before);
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
// the air never is; and the match's catcher blocks some pitches in the dirt, not all.
TEST(MechanismWiring, BattedBallsAreClassedByTheirCatchAndTheCatcherBlocks) {
    const MatchTest::SampleContent content;
    ASSERT_TRUE(content.ready);
    Seen all;
    for (int seed = 1; seed <= 3; ++seed) {
        const Seen s = Watch(seed);
        all.classed += s.classed;
        all.homeRunClass += s.homeRunClass;
        all.caughtInTheAirAsHomeRun += s.caughtInTheAirAsHomeRun;
        all.asked += s.asked;
        all.blocks += s.blocks;
    }
    EXPECT_GT(all.classed, 60);
    EXPECT_LT(all.homeRunClass * 10, all.classed) << all.homeRunClass << " of " << all.classed;
    EXPECT_EQ(all.caughtInTheAirAsHomeRun, 0);
    EXPECT_GT(all.asked, 300);
    EXPECT_GT(all.blocks, 0);
    EXPECT_LT(all.blocks, all.asked);
}

}  // namespace

}  // namespace MechanismWiringTestLocal
