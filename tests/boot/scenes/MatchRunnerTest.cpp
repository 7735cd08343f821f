/*
 * Plays matches with a scripted module in place of real play, to check how the runner tells an
 * ended match from a stalled one and from one that never started. The fixture builds campaign data
 * with two teams, and its Run helper hands the runner a factory for the module. The module then
 * either exits, stays where it is or moves on once, and the tests read the resulting record, its
 * stall report and the exit code.
 */
#include "boot/scenes/MatchRunner.h"

#include "club/roster/TeamInfo.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "match/flow/BasePlayModule.h"
#include "match/hub/GameManager.h"
#include "match/setup/DataManager.h"
#include "match/setup/TeamManager.h"
#include "tests/match/state/BareParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace MatchRunnerTestLocal {

namespace {

using Match::GameStateType;
using Match::PlayModuleType;

// A campaign module that either never leaves its first state, or ends the match at once; one that
// stays may move on once, after some frames, to another state and stay there.
class ScriptedModule : public Match::BasePlayModule {
public:
    explicit ScriptedModule(bool exits, std::optional<GameStateType> moveTo = std::nullopt)
        : exits_(exits), moveTo_(moveTo) {}
    PlayModuleType GetModuleType() const override { return PlayModuleType::CampaignSingleView; }
    void OnEnter(GameStateType) override {}
    void OnUpdate(GameStateType) override {
        // Asks for the exit from the first update on, so such a match ends before any play is
        // recorded.
        if (exits_ && gameMgr) gameMgr->SetGameState(GameStateType::GameExit, true);
        // The counter advances only when a target state was given, and it equals 30 just once, so
        // the move happens on the 30th update and is never repeated.
        if (moveTo_ && ++updates_ == 30 && gameMgr) gameMgr->SetGameState(*moveTo_, true);
        // Logged on the first update only, and only by a module that stays. The stall report is
        // expected to quote this text among its last events.
        if (!exits_ && !complained_) Engine::Debug::LogError("the pitcher has no figure");
        complained_ = true;
    }
    void OnExit(GameStateType) override {}

private:
    bool exits_;
    std::optional<GameStateType> moveTo_;
    int updates_ = 0;
    bool complained_ = false;
};

class MatchRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stalling tests log errors on purpose, so the console stays off until TearDown.
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        data = std::make_unique<Match::DataManager>(Match::GameMode::Campaign, Match::GameSubMode::Single,
                                                    Match::PlayType::View);
        data->Initialize();
        auto away = std::make_shared<Match::TeamInfo>();
        away->fieldType = Match::FieldType::Away;
        auto home = std::make_shared<Match::TeamInfo>();
        home->fieldType = Match::FieldType::Home;
        data->teamMgr().AddTeam(away);
        data->teamMgr().AddTeam(home);
    }
    void TearDown() override {
        Engine::Application::Reset();
        Engine::Debug::SetConsoleEnabled(true);
    }

    Match::MatchRecord Run(bool exits, std::optional<GameStateType> moveTo = std::nullopt) {
        Match::MatchParts parts;
        parts.module = [exits, moveTo](PlayModuleType type, Match::GameManager&) -> std::unique_ptr<Match::Module> {
            // The factory answers for the one module type the script plays and gives null for any
            // other type.
            if (type != PlayModuleType::CampaignSingleView) return nullptr;
            return std::make_unique<ScriptedModule>(exits, moveTo);
        };
        Match::MatchOptions options;
        // A short limit keeps the stalling tests quick; it is also the "3 s" they look for in the
        // report.
        options.stallSeconds = 3.0;
        Match::MatchRunner runner(options, MatchTest::Bare(std::move(parts)));
        return runner.Play(*data);
    }

    std::unique_ptr<Match::DataManager> data;
};

TEST_F(MatchRunnerTest, AMatchThatNeverMovesOnIsReportedAsStalled) {
    const Match::MatchRecord record = Run(false);
    EXPECT_FALSE(record.ended);
    EXPECT_TRUE(record.stalled);
    EXPECT_EQ(Match::MatchRunner::ExitCode(record), 2);
    // This match has no stadium, so the stadium loader's own complaints may join the last events.
    EXPECT_EQ(record.stallReport.rfind("stalled in None for 3 s of game time; moving: none of 0 figures; last events: ", 0),
              0u)
        << record.stallReport;
    EXPECT_NE(record.stallReport.find("error the pitcher has no figure"), std::string::npos) << record.stallReport;
    // Shows that the simulation really advanced before the runner gave up.
    EXPECT_GT(record.fixedSteps, 0);
}

TEST_F(MatchRunnerTest, AStallIsTimedFromTheLastStateTheMatchMovedTo) {
    // Both matches leave their first state after 30 updates. The report must name the new state
    // and still give the full 3 s, so time spent before the move is not counted.
    for (const GameStateType to : {GameStateType::Ready2Hit, GameStateType::Throw}) {
        SCOPED_TRACE(static_cast<int>(to));
        const Match::MatchRecord record = Run(false, to);
        EXPECT_TRUE(record.stalled);
        const std::string name = to == GameStateType::Ready2Hit ? "Ready2Hit" : "Throw";
        EXPECT_EQ(record.stallReport.rfind("stalled in " + name + " for 3 s of game time;", 0), 0u) << record.stallReport;
        EXPECT_NE(record.stallReport.find("state " + name), std::string::npos) << record.stallReport;
    }
}

TEST_F(MatchRunnerTest, AMatchThatExitsEndsNormally) {
    const Match::MatchRecord record = Run(true);
    EXPECT_TRUE(record.ended);
    EXPECT_FALSE(record.stalled);
    // Together the tests fix the exit codes: 0 for a match that ended, 1 for one that could not
    // start and 2 for a stall.
    EXPECT_EQ(Match::MatchRunner::ExitCode(record), 0);
    EXPECT_EQ(record.plays.size(), 0u);
}

TEST_F(MatchRunnerTest, WithoutAnyModuleTheMatchDoesNotStart) {
    // No module factory is passed here. Play still returns a record, and the reason is read from
    // the runner itself.
    Match::MatchRunner runner(Match::MatchOptions{}, MatchTest::Bare());
    const Match::MatchRecord record = runner.Play(*data);
    EXPECT_EQ(runner.startError(), "no play module could be started");
    EXPECT_EQ(Match::MatchRunner::ExitCode(record), 1);
}

}  // namespace

}  // namespace MatchRunnerTestLocal
