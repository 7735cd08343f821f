#include "boot/scenes/MatchRunner.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "match/flow/ActState.h"
#include "match/hub/GameManager.h"
#include "match/hub/IUtility.h"
#include "match/hub/Instance.h"
#include "match/hub/PlayFlowLinks.h"
#include "match/setup/DataManager.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/builder/OffenseFunctions.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DRunnerFacts.h"
#include "mechanism/formation/FormationQueries.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"
#include "tests/match/run/SampleContent.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace SeamCensusTestLocal {

namespace {

namespace M = Vesk::Mechanism;
using Role = M::E_PLAYER_POSITION;

// Every frame of a watched match, each seam is read through the reader its consumers use; a
// seam counts once its reader reached the real part its owner built and that part gave a real
// answer (a runner, a throw, a timer, a landed ball), not an empty or neutral one.
class Census : public Engine::MonoBehaviour {
public:
    void Update() override {
        Match::GameManager* mgr = Match::Instance::gameMgr();
        // Between the scene's load and the match's end only: outside, the readers rightly complain.
        if (!mgr || !M::Instance::DEFENSE_MANAGER() || !mgr->actState()) return;
        ReadMechanism();
        ReadMatch(*mgr);
    }

    // The test's; the census may go with the match's objects.
    std::map<std::string, int>* answers = nullptr;
    Match::DataManager* handed = nullptr;

private:
    void Count(const char* seam, bool real) {
        if (real) ++(*answers)[seam];
    }

    void ReadMechanism() {
        const M::IPlayFunctions* play = M::Instance::PLAY_FUNCTIONS();
        Count("play functions", dynamic_cast<const M::OffenseFunctions*>(play) &&
                                    play->GetRunnerCount(M::RunnerCountType::alive_include_batter) > 0);
        const M::IOffenseManager* offense = M::Instance::OFFENSE_MANAGER();
        const M::RunnerAI* batter = offense ? offense->GetRunnerAI(Role::ePP_BATTER) : nullptr;
        Count("runner functions", dynamic_cast<const M::OffenseFunctions*>(M::Instance::RUNNER_FUNCTIONS()) &&
                                      batter && M::IRunnerAIFunc::RunnerSpeed(batter) > 0.0f);
        const M::IDRunnerFacts& facts = M::Instance::RUNNER_FACTS();
        const auto fact = facts.Batter();
        Count("runner facts", dynamic_cast<const M::HubRunnerFacts*>(&facts) && fact && fact->speed > 0.0f);
        const M::FormationQueries& q = M::FormationQueries::Current();
        Count("formation throw query", q.throwInfo && q.throwInfo().has_value());
        Count("formation throw-catch query", q.throwCatch && q.throwCatch().has_value());
        Count("defence timers", !M::DInvokeManager::InvokeList().empty());
        M::IBallManager* ball = M::Instance::BALL_MANAGER();
        const bool realBall = ball && ball->AsBallManager();
        Count("ball flight time", realBall && ball->BallDistanceTime(10.0f) > 0.0f);
        Count("ball landed", realBall && ball->BallImpacted());
    }

    void ReadMatch(Match::GameManager& mgr) {
        Count("act-state handlers", mgr.actState() == &Match::ActState::Handler());
        Count("utilities' match", Match::IUtility::gameMgr() == &mgr);
        Match::PlayFlowLinks& links = Match::PlayFlowLinks::Current();
        Count("play links", &links == &mgr.playLinks() && links.GetRunner(Role::ePP_RUNNER_1B).has_value());
        // The tap is for a test's diagnostics: the client binds none.
        Count("no event tap", !mgr.eventTap());
        Count("handed match data", handed && Match::Instance::dataMgr() == handed);
    }
};

// One seeded watched match through the real client path: each seam's reader gets a real answer
// from the part its owner built, and no reader ever finds its part missing.
TEST(SeamCensus, EverySeamReachesItsRealPartInAWatchedMatch) {
    MatchTest::SampleContent content;
    ASSERT_TRUE(content.ready);
    Match::MatchOptions options;
    options.seed = 1;
    Engine::Application::Reset();
    Engine::Random::InitState(options.seed);
    Match::DataManager* data = Match::MatchRunner::BuildMatchData(options);
    ASSERT_NE(data, nullptr);
    Engine::GameObject* go = Engine::GameObject::Create("SeamCensus");
    Engine::Object::DontDestroyOnLoad(go);
    std::map<std::string, int> answers;
    Census* census = go->AddComponent<Census>();
    census->answers = &answers;
    census->handed = data;
    std::vector<std::string> missing;
    const Engine::LogListenerToken errors = Engine::Debug::AddListener([&](Engine::LogType type, std::string_view text) {
        // What a reader logs when the part it reads is not there.
        for (const char* mark : {"not initialized", "no match runs", "act-state handler", "no defence manager runs",
                                 "no field formation manager", "has no ball manager"}) {
            if (type == Engine::LogType::Error && text.find(mark) != std::string_view::npos) missing.emplace_back(text);
        }
    });
    Match::MatchRunner runner(options);
    const Match::MatchRecord record = runner.Play(*data);
    Engine::Debug::RemoveListener(errors);
    EXPECT_TRUE(record.ended) << record.stallReport;
    for (const char* seam : {"play functions", "runner functions", "runner facts", "formation throw query",
                             "formation throw-catch query", "defence timers", "ball flight time", "ball landed",
                             "act-state handlers", "utilities' match", "play links", "no event tap",
                             "handed match data"}) {
        EXPECT_GT(answers[seam], 0) << seam;
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

}  // namespace

}  // namespace SeamCensusTestLocal
