/*
 * Drives the played and the watched match module through single states and checks which state
 * follows, along with time scales, score and batting order. The fixture has the flow fixture build
 * the real modules, but hands them a recording PrePitch and a settable runner counter; a test
 * steers the outcome through those and the match info. Module has to come first, because it starts
 * the match and fills mgr, which info and UpdateIn use. UpdateIn enters a state, sets the timer
 * and runs one update, after which a test reads the requested next state or the state already
 * reached.
 */
#include "match/flow/SinglePlayModule.h"
#include "match/flow/SingleViewModule.h"

#include "engine/log/Debug.h"
#include "match/hub/IPrePitchActs.h"
#include "match/state/Team.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "tests/match/flow/PlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace PlayModulesTestLocal {

namespace {

using Match::ControlType;
using Match::GameStateType;
using Match::PlayModuleType;
using S = GameStateType;

// Runner counts by kind; every other play function is neutral.
using Runners = FlowTest::RunnerCounts;

// Each act adds its name to calls, so a test can compare order as well as number. OnHoldActive is
// a query and leaves no entry; it answers with whatever the test put in holding.
class PrePitch : public Match::IPrePitchActs {
public:
    void OnStealRunner() override { calls.push_back("steal"); }
    void OnOverLeadRunner() override { calls.push_back("overLead"); }
    void OnHoldBase() override { calls.push_back("hold"); }
    bool OnHoldActive() override { return holding; }
    std::vector<std::string> calls;
    bool holding = false;
};

class PlayModules : public FlowTest::FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // The real modules, with recording pre-pitch acts.
        parts.module = [this](PlayModuleType type, Match::GameManager&) -> std::unique_ptr<Match::Module> {
            // Both modules get the address of the fixture's acts, so calls from either one end up
            // in the same list.
            if (type == PlayModuleType::SinglePlay) return std::make_unique<Match::SinglePlayModule>(&acts);
            if (type == PlayModuleType::SingleView) return std::make_unique<Match::SingleViewModule>(&acts);
            return nullptr;
        };
        // A GameSpeed asset that is already loaded is marked destroyed first, so that it does not
        // stand in for the text provided next.
        if (auto earlier = AssetLoader::resc().FindResc("TBL/GameSpeed")) earlier->MarkDestroyed();
        // Nine different values make a wrong pick visible: an expected scale of 1.7 can come from
        // the seventh value alone.
        Provide("GameSpeed", "1.1,1.2,1.3,1.4,1.5,1.6,1.7,1.8,1.9\n");
        ASSERT_TRUE(GameSpeedTBL::Inst().Initialize());
        mechanism.playFunctions = &runners;
    }
    void TearDown() override {
        // The table is one shared instance whose values would outlast the test, so they are zeroed
        // to keep these speeds out of later tests.
        GameSpeedTBL::Inst().data.fill(0.0f);
        FlowFixture::TearDown();
    }

    // Starts a match of the given type and points mgr at its manager; teams fetched before a
    // second call belong to the earlier match. The cast to SinglePlayModule also succeeds for the
    // view module, which lets one helper serve both types.
    Match::SinglePlayModule& Module(PlayModuleType type) {
        mgr = &Start(type);
        auto* module = dynamic_cast<Match::SinglePlayModule*>(mgr->gameModule()->module());
        EXPECT_NE(module, nullptr);
        EXPECT_EQ(module->GetModuleType(), type);
        return *module;
    }
    // Puts the match in `state` with its timer at `seconds`, and runs one module update.
    GameStateType UpdateIn(Match::SinglePlayModule& module, GameStateType state, float seconds = 100.0f) {
        // The timer is written after the state is entered, so the entry cannot overwrite it. The
        // default of 100 seconds is past the waits tested here, while 0 or 0.5 keeps a state
        // waiting.
        mgr->SetGameState(state, true);
        module.playTimer().Active(true);
        module.playTimer().Time(seconds);
        module.OnUpdate(state);
        return mgr->GetNextGameState();
    }
    Match::GameInfo& info() { return *mgr->gameInfo(); }

    // Null until Module has run.
    Match::GameManager* mgr = nullptr;
    Runners runners;
    PrePitch acts;
};

TEST_F(PlayModules, TimeScalesComeFromTheManualOrTheWatchedRows) {
    struct Case {
        GameStateType state;
        float play;
        float view;
    };
    // A played match uses the last three table values and a watched one the three before them.
    // Ready2Hit and ThrowWait take the lowest of their three, Throw the middle one (1.8 against
    // 1.5) and the other states the highest.
    const Case cases[] = {{S::Ready2Hit, 1.7f, 1.4f}, {S::ThrowWait, 1.7f, 1.4f}, {S::ThrowRelease, 1.9f, 1.6f},
                          {S::ThrowStart, 1.9f, 1.6f}, {S::Throw, 1.8f, 1.5f},    {S::Hit, 1.9f, 1.6f},
                          {S::TurnEnd, 1.9f, 1.6f}};
    Match::SinglePlayModule play;
    Match::SingleViewModule view;
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.state));
        EXPECT_FLOAT_EQ(play.CalcTimeScale(c.state), c.play);
        EXPECT_FLOAT_EQ(view.CalcTimeScale(c.state), c.view);
    }
}

TEST_F(PlayModules, InitialisingHandsTheSidesToTheirControllers) {
    Module(PlayModuleType::SinglePlay);
    // Server differs from the expected AI, so finding AI afterwards shows that Initialize wrote
    // it.
    mgr->awayTeam()->controlType = ControlType::Server;
    Match::SinglePlayModule play;
    play.Initialize(mgr);
    // Neither test team is the user's.
    EXPECT_EQ(mgr->awayTeam()->controlType, ControlType::AI);
    Match::SingleViewModule view;
    view.Initialize(mgr);
    EXPECT_EQ(mgr->homeTeam()->controlType, ControlType::AI);
    EXPECT_EQ(mgr->awayTeam()->controlType, ControlType::AI);
}

TEST_F(PlayModules, PlayedReadyToHitWaitsForTheUserPitcherAndWatchedOneMovesOn) {
    auto& play = Module(PlayModuleType::SinglePlay);
    Match::Team* defense = mgr->defenseTeam();
    Match::Team* attack = mgr->attackTeam();
    attack->controlType = ControlType::AI;
    defense->controlType = ControlType::Player;
    // Player control of a side that is not the user's does not stop the computer.
    EXPECT_EQ(UpdateIn(play, S::Ready2Hit), S::ThrowWait);
    attack->controlType = ControlType::Player;
    // The attack's control type is the one change since the update above, and now no next state is
    // requested.
    EXPECT_EQ(UpdateIn(play, S::Ready2Hit), S::None);

    auto& view = Module(PlayModuleType::SingleView);
    EXPECT_EQ(UpdateIn(view, S::Ready2Hit), S::ThrowWait);
}

TEST_F(PlayModules, ComputerFieldedReleaseMovesOnAtOnce) {
    auto& view = Module(PlayModuleType::SingleView);
    UpdateIn(view, S::ThrowRelease);
    // The current state is read here, not the requested one, because the move has already happened
    // when the update returns.
    EXPECT_EQ(mgr->GetGameState(), S::ThrowWait);
}

TEST_F(PlayModules, ThrowWaitStartsThePrePitchActsThenPicksOffOrPitches) {
    auto& view = Module(PlayModuleType::SingleView);
    EXPECT_EQ(UpdateIn(view, S::ThrowWait), S::ThrowStart);
    acts.holding = true;
    UpdateIn(view, S::ThrowWait);
    EXPECT_EQ(mgr->GetGameState(), S::Hold);
    // Two updates give two full rounds in the same order: an active hold changes the outcome but
    // skips none of the acts.
    EXPECT_EQ(acts.calls, (std::vector<std::string>{"steal", "overLead", "hold", "steal", "overLead", "hold"}));

    // A module built without acts goes straight to the pitch, and says so once.
    Match::SingleViewModule bare;
    bare.Initialize(mgr);
    Engine::LogCapture log;
    EXPECT_EQ(UpdateIn(bare, S::ThrowWait), S::ThrowStart);
    EXPECT_EQ(UpdateIn(bare, S::ThrowWait), S::ThrowStart);
    const auto errors = log.Messages(Engine::LogType::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         "[Match] the play module has no pre-pitch acts: no steal, over-lead or pick-off"),
              1);
}

TEST_F(PlayModules, ThrowEndHoldsWhileAStealRunsWithFewerThanThreeOut) {
    auto& view = Module(PlayModuleType::SingleView);
    info().SetStealBase(Match::BaseType::Base_2, true, 0.0f);
    EXPECT_EQ(UpdateIn(view, S::ThrowEnd), S::Control);  // the entry hands the steal to the defense
    // Three outs outrank the running steal: its flag is still set here, yet the turn ends.
    info().SetOutCount(3);
    EXPECT_EQ(UpdateIn(view, S::ThrowEnd), S::TurnEnd);
    info().SetStealBase(Match::BaseType::Base_2, false, 0.0f);
    info().SetOutCount(1);
    EXPECT_EQ(UpdateIn(view, S::ThrowEnd, 0.0f), S::None);  // the state's time has not passed
    runners.scored = 1;
    EXPECT_EQ(UpdateIn(view, S::ThrowEnd), S::Score);
}

TEST_F(PlayModules, TurnEndPicksTheNextStateAndWrapsTheBattingOrder) {
    auto& view = Module(PlayModuleType::SingleView);
    struct Case {
        const char* name;
        int outs;
        Match::HitResult result;
        int order;
        GameStateType next;
        int orderAfter;
    };
    // A finished plate appearance moves the order on by one, while a plain strike leaves it.
    // Orders run from 0 to 8, so the ninth batter's 8 becomes 0. The third out still advances 5 to
    // 6, so this side resumes with the following batter.
    const Case cases[] = {
        {"strike", 1, Match::HitResult::Strike, 3, S::Ready2Hit, 3},
        {"single", 1, Match::HitResult::GroundBall, 3, S::BatterAdmission, 4},
        {"ninth batter", 0, Match::HitResult::Balls, 8, S::BatterAdmission, 0},
        {"third out", 3, Match::HitResult::FlyOut, 5, S::ChangeInning, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info().SetOutCount(c.outs);
        info().SetHitResult(c.result);
        mgr->attackTeam()->SetBattingOrder(c.order);
        EXPECT_EQ(UpdateIn(view, S::TurnEnd), c.next);
        EXPECT_EQ(mgr->attackTeam()->curBattingOrder(), c.orderAfter);
    }
    EXPECT_EQ(UpdateIn(view, S::TurnEnd, 0.5f), S::None);  // before its second is up
}

TEST_F(PlayModules, LastOutOfTheGameEndsIt) {
    auto& view = Module(PlayModuleType::SingleView);
    // The top half of the last inning ends with the bottom side ahead by the run added here, so
    // its own half need not be played.
    info().SetInning(info().endInning());
    info().SetInningType(Match::InningType::Top);
    info().AddScore(1, Match::InningType::Bottom);
    info().SetOutCount(3);
    info().SetHitResult(Match::HitResult::FlyOut);
    EXPECT_EQ(UpdateIn(view, S::TurnEnd), S::GameEnd);
}

TEST_F(PlayModules, ScoreAddsTheRunsOfThePlay) {
    auto& view = Module(PlayModuleType::SingleView);
    runners.scored = 2;
    // The equal number of dead runners shows that they do not affect the score: 2 scored and 2
    // dead still add 2.
    runners.dead = 2;
    const int before = info().awayScore();
    // The score is compared after this entry alone, before UpdateIn enters Score a second time.
    mgr->SetGameState(S::Score, true);
    EXPECT_EQ(info().awayScore(), before + 2);
    EXPECT_EQ(UpdateIn(view, S::Score), S::TurnEnd);
    EXPECT_EQ(UpdateIn(view, S::HomeRun), S::Score);
}

TEST_F(PlayModules, EnteringThrowMarksTheAttackThrowEnd) {
    Module(PlayModuleType::SingleView);
    // Cleared first, so the true found afterwards was written by entering Throw, with no update
    // run.
    info().SetAttackThrowEnd(false);
    mgr->SetGameState(S::Throw, true);
    EXPECT_TRUE(info().isAttackThrowEnd());
}

}  // namespace

}  // namespace PlayModulesTestLocal
