/*
 * Checks what ActState does when a play reports back: pitch results, outs and safe calls, runners
 * reaching home, batted balls, tie-break runners and the user's hitting pattern. Each test sets
 * the match info, the runner links and the scripted runner counts, calls one ActState function,
 * and compares the calls recorded by the fake parts, picked out by prefix, along with the
 * resulting match state. Many tests run a table of cases on one match, so each case must set again
 * whatever the case before it may have changed.
 */
#include "match/flow/ActState.h"

#include "club/records/UserPlayPattern.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "match/data/GameSituation.h"
#include "match/hub/RecordLinks.h"
#include "match/record/GameRecorder.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/Instance.h"
#include "tests/match/flow/PlayFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <cmath>
#include <string>
#include <vector>

namespace ActStateTestLocal {

namespace {

using FlowTest::PlayFixture;
using Match::ActState;
using Match::BaseType;
using Match::HitResult;
using Match::InningType;
using Vesk::Mechanism::AI_REPORT;
using Vesk::Mechanism::MBaseType;
using Vesk::Mechanism::RunnerCountType;
using Role = Vesk::Mechanism::E_PLAYER_POSITION;
using S = Match::GameStateType;
using Seq = std::vector<std::string>;

using Counts = FlowTest::RunnerCounts;

class ActStateReports : public PlayFixture {
protected:
    // The ball factory and the runner counts are filled in before the base setup runs, and the
    // match info is touched only after it. Hold base Max and swing motion -1 give every test the
    // same start, with no swing made.
    void SetUp() override {
        mechanism.ball = [] {
            return std::unique_ptr<Vesk::Mechanism::IBallManager>(std::make_unique<Vesk::Mechanism::BallManager>());
        };
        mechanism.playFunctions = &counts;
        PlayFixture::SetUp();
        info().SetHoldBase(BaseType::Max);
        info().SetSwingMotion(-1, 0);
    }
    void TearDown() override {
        PlayFixture::TearDown();
    }

    // Makes this client the main one as well as handing the team to the AI, so both conditions
    // hold together.
    void Computer(Match::Team* team) {
        info().SetMainClient(true);
        team->controlType = Match::ControlType::AI;
    }

    // The match's ball, bound to a scene object and made a batted ball at `position`.
    Vesk::Mechanism::BallManager& BattedBall(Engine::Vector3 position) {
        auto* ball = dynamic_cast<Vesk::Mechanism::BallManager*>(Vesk::Mechanism::Instance::BALL_MANAGER());
        // The helper returns a reference, so a gtest ASSERT, which needs a void function, cannot
        // be used. The exception fails the test instead.
        if (!ball) throw std::runtime_error("no ball manager");
        if (!ball->ballObject()) {
            // The scene object has to exist before Initialize, which binds the ball to it. Later
            // calls in the same test find the ball bound and only move it.
            Engine::GameObject::Create("BaseBall");
            ball->Initialize();
        }
        ball->SetBallType(BallType::HitBall);
        ball->ballObject()->transform()->SetPosition(position);
        return *ball;
    }

    void LeftRight(float degrees) {
        // The hit info is copied, changed and written back, so its other fields keep their values.
        Match::HitInfo hit = info().hitInfo();
        hit.LRValue = degrees;
        info().SetHitInfo(hit);
    }

    // A player and a runner at a runner role.
    void Runner(Role role, MBaseType target) {
        // Any player will do for the role, so the current batter of the attacking team is used for
        // every runner.
        players->players[role] = mgr->attackTeam()->curBatter();
        links.Put(role, target);
    }

    // The mechanism holds the address of this object, so a test changes what the match sees just
    // by setting its fields.
    Counts counts;
};

TEST_F(ActStateReports, PitchCallsFollowTheCount) {
    struct Case {
        const char* name;
        HitResult result;
        int balls;
        int strikes;
        bool swung;
        bool wild;
        int onBase;
        Seq calls;
    };
    // Balls and strikes are the counts before the pitch, and the last sound depends on the count
    // after it: two balls lead to sound 3, one strike to sound 14. Three balls and another make a
    // walk, which has its own line.
    const Case cases[] = {
        {"first ball", HitResult::Ball, 0, 0, false, false, 0, {"Say:Ball", "Sound.Play:17", "Sound.Play:1"}},
        {"third ball", HitResult::Ball, 2, 0, false, false, 0, {"Say:Ball", "Sound.Play:17", "Sound.Play:3"}},
        {"ball on a wild pitch", HitResult::Ball, 1, 0, false, true, 0,
         {"Say:WildPitch", "Sound.Play:17", "Sound.Play:2"}},
        {"fourth ball", HitResult::Balls, 3, 0, false, false, 0, {"Sound.Play:17", "Say:BaseOnBalls", "Sound.Play:4"}},
        {"wild strike, bases empty", HitResult::Strike, 0, 0, false, true, 0,
         {"Say:Strike", "Sound.Play:17", "Sound.Play:13"}},
        {"wild strike, runner on", HitResult::Strike, 0, 0, false, true, 1,
         {"Say:WildPitch", "Sound.Play:17", "Sound.Play:13"}},
        {"swinging second strike", HitResult::Strike, 0, 1, true, false, 0,
         {"Say:SwingStrike", "Sound.Play:17", "Sound.Play:14"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info().ballCount(c.balls);
        info().strikeCount(c.strikes);
        info().SetSwingMotion(c.swung ? 1 : -1, 0);
        // The wild pitch is written for every case, active or not, so a wild one does not carry
        // over to the next.
        Match::WildPitchInfo wild;
        wild.active = c.wild;
        info().SetWildPitchInfo(wild);
        // Runners on base matter for a wild strike: with the bases empty it is called as a plain
        // strike, with a runner on as a wild pitch.
        counts.onBase = c.onBase;
        info().SetHitResult(c.result);
        // Calls recorded so far are taken out here, so that the comparison below sees only those
        // made by the function under test.
        FlowTest::Take();
        ActState::OnThrowEnd();
        EXPECT_EQ(Lines({"Say:", "Sound.Play:"}), c.calls);
    }
}

TEST_F(ActStateReports, CountsGrowWithTheCall) {
    info().SetHitResult(HitResult::Ball);
    ActState::OnThrowEnd();
    info().SetHitResult(HitResult::Strike);
    ActState::OnThrowEnd();
    EXPECT_EQ(info().ballCount(), 1);
    EXPECT_EQ(info().strikeCount(), 1);
    // The counts add up over both pitches, but the turn result is that of the last one.
    EXPECT_EQ(info().turnResult(), Match::TurnResult::Strike);
}

TEST_F(ActStateReports, OutCommentaryGoesByTheRunnersOutOnThePlay) {
    struct Case {
        const char* name;
        int dead;
        bool steal;
        HitResult result;
        bool foul;
        Seq said;
        bool doublePlay;
    };
    // The number of runners out on the play is looked at first: two make a double play, and with
    // three nothing is said. With a single out, the steal flag, the hit result and the foul flag
    // decide the line.
    const Case cases[] = {
        {"double play", 2, false, HitResult::GroundBall, false, {"Say:DoublePlay"}, true},
        {"third out of a triple play", 3, false, HitResult::GroundBall, false, {}, false},
        {"caught stealing", 1, true, HitResult::None, false, {"Say:StealFail"}, false},
        {"ground out", 1, false, HitResult::GroundBall, false, {"Say:DefenderThrowResult"}, false},
        {"caught foul fly", 1, false, HitResult::FlyOut, true, {"Say:FoulFlyOut"}, false},
        {"fly out", 1, false, HitResult::FlyOut, false, {}, false},
    };
    info().SetInning(3);
    info().SetInningType(InningType::Bottom);
    // The runner heads for second, the same base the steal in the table is aimed at.
    Runner(Role::ePP_RUNNER_1B, MBaseType::Base2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each call adds a single out even when two or three runners are dead on the play, so
        // starting from 0 the count must end at 1 every time.
        info().outCount(0);
        counts.dead = c.dead;
        info().SetStealBase(BaseType::Base_2, c.steal, 0.0f);
        info().SetHitResult(c.result);
        info().SetFoul(c.foul);
        // A new capture for each case keeps the double play message of the first one from being
        // found again. Its text carries the inning, half and out count set for this test.
        Engine::LogCapture log;
        FlowTest::Take();
        ActState::OnJudgeRunnerOut(Role::ePP_RUNNER_1B, true, false);
        // The out and its sound are reported before any commentary, so the expected line, if there
        // is one, goes at the end.
        Seq expected{"Offense.OnBaseOut(11)", "Sound.Play:9"};
        expected.insert(expected.end(), c.said.begin(), c.said.end());
        EXPECT_EQ(Lines({"Say:", "Offense.OnBaseOut", "Sound.Play:9"}), expected);
        EXPECT_EQ(info().outCount(), 1);
        EXPECT_EQ(log.Contains(Engine::LogType::Warning, "[병살]성공! 3회말 1아웃 병살 성공!"), c.doublePlay);
    }
}

TEST_F(ActStateReports, SafeCallAndStealSuccess) {
    info().SetInningType(InningType::Bottom);
    Runner(Role::ePP_RUNNER_2B, MBaseType::Base3);
    info().SetStealBase(BaseType::Base_3, true, 0.0f);
    // The second argument is the verdict: false means the runner is safe, and with a steal running
    // toward the same base it counts as a success.
    ActState::OnJudgeRunnerOut(Role::ePP_RUNNER_2B, false, false);
    EXPECT_EQ(Lines({"Say:", "Offense.OnBaseSafe", "Judge.BaseJudgement", "Sound.Play:"}),
              (Seq{"Offense.OnBaseSafe(12)", "Judge.BaseJudgement(Base3,0)", "Say:StealSuccess", "Sound.Play:11"}));
    EXPECT_EQ(info().turnResult(), Match::TurnResult::Safe);
    // Without a runner at the role nothing is judged.
    ActState::OnJudgeRunnerOut(Role::ePP_RUNNER_3B, true, false);
    EXPECT_EQ(FlowTest::Take(), Seq{});
    EXPECT_EQ(info().outCount(), 0);
}

TEST_F(ActStateReports, RunnerHomeEndsTheGameOnlyAsAWalkOff) {
    struct Case {
        int inning;
        InningType half;
        bool walkOff;
    };
    const Case cases[] = {{9, InningType::Bottom, true}, {10, InningType::Bottom, true}, {8, InningType::Bottom, false},
                          {9, InningType::Top, false}};
    // Which team bats depends on the half, and the table has both halves, so both teams are made
    // computer teams.
    Computer(mgr->awayTeam());
    Computer(mgr->homeTeam());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inning) + EnumName(c.half));
        // A walk-off leaves the match in the Score state, so each case starts again from Control.
        mgr->SetGameState(S::Control, true);
        info().SetInning(c.inning);
        info().SetInningType(c.half);
        // Away 3, home 2, and two runs in on the play.
        info().gameScore()->SetInningScore(1, InningType::Top, 3);
        info().gameScore()->SetInningScore(1, InningType::Bottom, 2);
        // These runs are not on the scoreboard yet. In a bottom half they make 2 + 2 = 4 for the
        // home side against 3, enough to win, so only the inning decides whether the game ends.
        counts.scored = 2;
        // Runners linked by the case before would otherwise still be on the bases.
        links.runners.clear();
        Runner(Role::ePP_RUNNER_3B, MBaseType::BaseH);
        links.Put(Role::ePP_BATTER, MBaseType::Base1);
        FlowTest::Take();
        ActState::OnJudgeReport(AI_REPORT::eAR_ATTACKER_BASE_REACH, Role::ePP_RUNNER_3B, MBaseType::BaseH);
        EXPECT_EQ(mgr->GetGameState(), c.walkOff ? S::Score : S::Control);
        // When the game ends, the batter still on his way is put on first base at once. Otherwise
        // his current base is left alone.
        EXPECT_EQ(Lines({"Runner.SetCurrentBase"}),
                  c.walkOff ? Seq{"Runner.SetCurrentBase:ePP_BATTER,Base1"} : Seq{});
    }
}

TEST_F(ActStateReports, GroundBallNearTheLineIsCalledFairBeyondThirtyMetres) {
    struct Case {
        float degrees;
        float metres;
        bool fair;
    };
    // Both conditions must hold: 30 degrees is too far from the line even at 35 metres, and 25
    // metres is too short even on the line. The sign only tells the two lines apart.
    const Case cases[] = {{45.0f, 35.0f, true}, {-45.0f, 35.0f, true}, {30.0f, 35.0f, false}, {45.0f, 25.0f, false}};
    info().SetHitResult(HitResult::GroundBall);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.degrees) + "@" + std::to_string(c.metres));
        const float rad = c.degrees * 3.14159265f / 180.0f;
        // The angle is measured from the z axis, so the ball ends up exactly the wanted distance
        // from the origin: 35 metres at 45 degrees gives about 24.7 on both x and z.
        BattedBall({c.metres * std::sin(rad), 0.0f, c.metres * std::cos(rad)});
        // The direction is also kept in the hit info, apart from the ball's position, so both are
        // set to the same angle.
        LeftRight(c.degrees);
        FlowTest::Take();
        ActState::OnBallReport(ObjectReportType::BallImpact);
        EXPECT_EQ(Lines({"Sound.Play:"}), c.fair ? Seq{"Sound.Play:5"} : Seq{});
    }
}

TEST_F(ActStateReports, TieBreakRunnersAreTheTwoBattersBeforeTheCurrentOne) {
    struct Case {
        int inning;
        int order;
        Seq runners;
    };
    // In the tenth the pair is 1100 and 1101 although the order is 6. In the later innings it is
    // the two before the batter, the earlier one on second: order 4 gives 1102 and 1103, while
    // order 1 wraps round to 1108 and 1100.
    const Case cases[] = {
        {10, 6, {"Players.CreateRunner:ePP_RUNNER_2B,1100", "Players.CreateRunner:ePP_RUNNER_1B,1101"}},
        {11, 4, {"Players.CreateRunner:ePP_RUNNER_2B,1102", "Players.CreateRunner:ePP_RUNNER_1B,1103"}},
        {11, 1, {"Players.CreateRunner:ePP_RUNNER_2B,1108", "Players.CreateRunner:ePP_RUNNER_1B,1100"}},
        {12, 0, {"Players.CreateRunner:ePP_RUNNER_2B,1107", "Players.CreateRunner:ePP_RUNNER_1B,1108"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inning) + "/" + std::to_string(c.order));
        info().SetInning(c.inning);
        info().SetInningType(InningType::Bottom);
        mgr->attackTeam()->SetBattingOrder(c.order);
        FlowTest::Take();
        ActState::SetTieBreakingRunner();
        // The bases are cleared before the new runners are created, and the order of these calls
        // is part of the check.
        Seq expected{"Offense.ClearRunner(-1)"};
        expected.insert(expected.end(), c.runners.begin(), c.runners.end());
        EXPECT_EQ(Lines({"Offense.ClearRunner", "Players.CreateRunner"}), expected);
    }
}

TEST_F(ActStateReports, PlayPatternCountsTheDirectionOfTheBattedBall) {
    struct Case {
        float degrees;
        std::array<int, 3> counts;
    };
    // Added up over the cases, in order.
    const Case cases[] = {{-15.5f, {1, 0, 0}}, {-15.0f, {1, 1, 0}}, {14.9f, {1, 2, 0}}, {15.0f, {1, 2, 1}}};
    auto pattern = std::make_shared<UserPlayPattern>();
    // The links are copied, extended and set as a whole, so the ones already in place are kept.
    Match::RecordLinks recordLinks = mgr->gameRecorder()->links();
    recordLinks.userPlayPattern = pattern;
    mgr->gameRecorder()->SetLinks(recordLinks);
    info().SetInningType(InningType::Bottom);
    home->myTeam = true;  // the user bats, in control
    mgr->attackTeam()->controlType = Match::ControlType::Player;
    // The batter is dereferenced right below, so a missing one has to stop the test here.
    ASSERT_NE(mgr->attackTeam()->curBatter(), nullptr);
    // The entry carries the current batter's card and half. The log shares it, so changing its
    // situation at the end of the test changes what the log holds.
    auto entry = std::make_shared<Match::GameSituationInfo>();
    entry->cardTID = mgr->attackTeam()->curBatter()->cardTID();
    entry->inningType = InningType::Bottom;
    entry->situation = Match::GameSituationType::HIT;
    mgr->gameSituation()->Happend(entry);
    BattedBall({0.0f, 0.0f, 40.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        LeftRight(c.degrees);
        ActState::AddPlayPattern();
        EXPECT_EQ(pattern->directionHitBall()[0].direction, c.counts);
    }
    // A sacrifice is not a pattern of the batter.
    entry->situation = Match::GameSituationType::SAC;
    // The angle is still 15.0, which would raise the last slot to 2, so unchanged counts show that
    // the sacrifice was left out.
    ActState::AddPlayPattern();
    EXPECT_EQ(pattern->directionHitBall()[0].direction, (std::array<int, 3>{1, 2, 1}));
}

}  // namespace

}  // namespace ActStateTestLocal
