#include "engine/log/Debug.h"
#include "match/presentation/CommentaryFunc.h"
#include "match/presentation/CommentaryManager.h"
#include "tables/presentation/CommentatorListTBL.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace CommentaryFuncTestLocal {

namespace {

using Match::BaseType;
using Match::CommentaryFunc;
using Match::CommentaryManager;
using Match::CommentaryMatchView;
using Match::HitResult;
using Match::PitchRelease;
using Match::TurnResult;
using F = CommentatorFuncType;
using S = CommentarySituation;
using Edit = std::function<void(CommentaryMatchView&)>;

struct Case {
    F func;
    int param;
    Edit edit;
    bool holds;
    S situation = S::Strike;
};

// A default view edited by the case, read through the manager's condition map so that the
// type-to-condition wiring is checked too.
class CommentaryConditions : public ::testing::Test {
protected:
    void Check(const std::vector<Case>& cases) {
        CommentaryMatchView view;
        CommentaryManager mgr({}, {}, [&view] { return &view; });
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(testing::Message() << "case " << i << ": " << EnumName(c.func) << " " << c.param);
            view = CommentaryMatchView{};
            if (c.edit) c.edit(view);
            const CommentatorListData row{"file", c.situation, c.func, c.param};
            EXPECT_EQ(mgr.CommentatorConditionCheck(row), c.holds);
        }
    }
};

Edit Count(int balls, int strikes, int outs = 0) {
    return [=](CommentaryMatchView& v) {
        v.balls = balls;
        v.strikes = strikes;
        v.outs = outs;
    };
}

Edit Batted(float lr, float lh = 20.0f, float distance = 80.0f, float force = 350.0f) {
    return [=](CommentaryMatchView& v) {
        v.ballType = 2;
        v.LRValue = lr;
        v.LHValue = lh;
        v.impactDistance = distance;
        v.hitForce = force;
    };
}

Edit Result(HitResult r, bool swing = false) {
    return [=](CommentaryMatchView& v) {
        v.hitResult = r;
        v.swing = swing;
    };
}

Edit Turn(TurnResult r) {
    return [=](CommentaryMatchView& v) { v.turnResult = r; };
}

TEST_F(CommentaryConditions, MatchScoreAndInning) {
    const auto score = [](bool homeMine, int home, int away) {
        return [=](CommentaryMatchView& v) {
            v.homeIsMyTeam = homeMine;
            v.homeRuns = home;
            v.awayRuns = away;
        };
    };
    const auto half = [](bool top, int runs, int inning = 5) {
        return [=](CommentaryMatchView& v) {
            v.homeIsMyTeam = true;
            v.isTop = top;
            v.inningScore = runs;
            v.inning = inning;
        };
    };
    Check({
        {F::Random, 0, {}, true},
        {F::Random, 42, {}, true},
        {F::MatchType, 0, {}, true},
        {F::MatchType, 1, [](CommentaryMatchView& v) { v.stadiumTID = 1; }, false},
        {F::MatchType, 7, [](CommentaryMatchView& v) { v.stadiumTID = 7; }, true},
        {F::MatchType, 7, [](CommentaryMatchView& v) { v.stadiumTID = 3; }, false},
        {F::PreInningScored, 2, half(false, 2), true},  // the user's home team bats
        {F::PreInningScored, 3, half(false, 2), false},
        {F::PreInningScored, 3, half(true, 2), true},  // the opponent scored
        {F::PreInningScored, 1, half(true, 0), true},
        {F::PreInningScored, 4, half(true, 0), false},
        {F::OverTime, 0, half(true, 0, 10), true},
        {F::OverTime, 5, half(false, 0, 10), false},
        {F::OverTime, 0, half(true, 0, 9), false},
        {F::GameResult, 0, score(true, 3, 1), true},
        {F::GameResult, 1, score(true, 3, 1), false},
        {F::GameResult, 1, score(false, 3, 1), true},
        {F::GameResult, 2, score(false, 2, 2), true},
        {F::GameResult, 3, score(false, 2, 2), false},
    });
}

TEST_F(CommentaryConditions, CountsOutsAndBases) {
    const auto bases = [](bool b1, bool b2, bool b3) {
        return [=](CommentaryMatchView& v) { v.runnerOn = {b1, b2, b3}; };
    };
    Check({
        {F::BallCount, 9, Count(2, 2), true},
        {F::OutCount, 0, Count(2, 2), true},
        {F::FirstBall, 0, Count(2, 2), true},
        {F::FirstBall, 1, Count(2, 2), false},
        {F::FirstBall, 2, Count(2, 2), false},
        {F::FirstBall, 3, Count(2, 2), false},
        {F::FirstBall, 1, Count(0, 0), true},
        {F::FirstBall, 3, Count(1, 1), true},
        {F::BallCount, 0, Count(1, 0), true},
        {F::BallCount, 10, Count(3, 2), true},
        {F::BallCount, 0, Count(0, 0), false},
        {F::BallCount, 11, Count(3, 2), false},
        {F::OutCount, 2, Count(0, 0, 2), true},
        {F::OutCount, 3, Count(0, 0, 3), false},
        {F::Runner, 5, bases(true, false, true), true},
        {F::Runner, 4, bases(true, false, true), false},
        {F::Runner, 1, bases(true, true, false), false},
        {F::Runner, 7, bases(true, true, true), true},
        {F::Runner, 0, bases(false, false, false), false},
        {F::HoldBase, 0, {}, true},
        {F::HoldBase, 2, [](CommentaryMatchView& v) { v.holdBase = BaseType::Base_2; }, true},
        {F::HoldBase, 1, [](CommentaryMatchView& v) { v.holdBase = BaseType::Base_2; }, false},
        {F::Homerun, 1, {}, true},
        {F::Homerun, 4, [](CommentaryMatchView& v) { v.normalRunners = 3; }, true},
        {F::Homerun, 2, [](CommentaryMatchView& v) { v.normalRunners = 3; }, false},
    });
}

TEST_F(CommentaryConditions, BatterAndRecord) {
    const auto batter = [](int no, int ab = 0, int hits = 0) {
        return [=](CommentaryMatchView& v) {
            v.hasBatter = true;
            v.batterPlayerNO = no;
            v.batterAtBats = ab;
            v.batterHits = hits;
        };
    };
    const auto dead = [](int n) { return [=](CommentaryMatchView& v) { v.deadRunners = n; }; };
    Check({
        {F::BatterAdmission, 0, {}, true},
        {F::BatterAdmission, 27, batter(27), true},
        {F::BatterAdmission, 26, batter(27), false},
        {F::BatterAdmission, 27, {}, false},  // no batter
        {F::ThreeBA_OrMore, 10, batter(1, 2, 1), true},
        {F::ThreeBA_OrMore, 0, batter(1, 3, 0), true},
        {F::ThreeBA_OrMore, 4, batter(1, 4, 0), true},
        {F::ThreeBA_OrMore, 8, batter(1, 4, 4), true},
        {F::ThreeBA_OrMore, 17, batter(1, 5, 5), true},
        {F::ThreeBA_OrMore, 12, batter(1, 5, 0), true},
        {F::ThreeBA_OrMore, 0, batter(1, 1, 0), false},
        {F::ThreeBA_OrMore, 9, batter(1, 6, 0), false},
        {F::RunnerExist, 1, dead(1), true},
        {F::RunnerExist, 1, dead(0), false},
        {F::RunnerExist, 0, dead(0), true},
        {F::RunnerExist, 0, dead(2), false},
        {F::RunnerExist, -1, dead(2), true, S::Hit},
        {F::RunnerExist, -1, batter(5), false, S::BatterChange},
        {F::RunnerExist, 5, batter(5), true, S::BatterChange},
        {F::RunnerExist, 5, batter(5), false, S::Hit},
    });
}

TEST_F(CommentaryConditions, PitchJudgements) {
    Check({
        {F::HomerunBefore, 0, Result(HitResult::Homerun), true},
        {F::HomerunBefore, 1, Result(HitResult::Homerun), false},
        {F::HomerunBefore, 0, Result(HitResult::FlyOut), false},
        {F::BallJudge, 0, Result(HitResult::Ball), true},
        {F::BallJudge, 1, Result(HitResult::Balls), true},
        {F::BallJudge, 2, Result(HitResult::HitByPitch), true},
        {F::BallJudge, 3, Result(HitResult::Strike), true},
        {F::BallJudge, 4, Result(HitResult::Strike, true), true},
        {F::BallJudge, 4, Result(HitResult::Strike, false), false},
        {F::BallJudge, 5, Result(HitResult::StrikeOut, true), true},
        {F::BallJudge, 6, Result(HitResult::StrikeOut, true), false},
        {F::BallJudge, 6, Result(HitResult::StrikeOut, false), true},
        {F::BallJudge, 7, [](CommentaryMatchView& v) { v.pitchRelease = PitchRelease::Bad; }, true},
        {F::BallJudge, 7, {}, false},
        {F::BallJudge, 8, Result(HitResult::Ball), false},
    });
}

TEST_F(CommentaryConditions, DirectionsAtTheirBoundaries) {
    Check({
        {F::FoulDirection, 0, Batted(-40), true},
        {F::FoulDirection, 0, Batted(-100), false},
        {F::FoulDirection, 2, Batted(-100), true},
        {F::FoulDirection, 1, Batted(40), true},
        {F::FoulDirection, 1, Batted(100), false},
        {F::FoulDirection, 2, Batted(100), true},
        {F::FoulDirection, 0, Batted(0), false},
        {F::BuntDirection, 1, Batted(22.5f), true},
        {F::BuntDirection, 2, Batted(22.5f), false},
        {F::BuntDirection, 1, Batted(50), false},
        {F::BuntDirection, 3, Batted(-22.5f), true},
        {F::BuntDirection, 2, Batted(-22.5f), false},
        {F::BuntDirection, 2, Batted(0), true},
        {F::FoulCall, 0, {}, true},
        {F::FoulCall, 1, Result(HitResult::FlyOut), true},
        {F::FoulCall, 2, Batted(-50), true},
        {F::FoulCall, 3, Batted(50), true},
        {F::FoulCall, 4, Batted(120), true},
        {F::FoulCall, 4, Batted(50), false},
    });
}

TEST_F(CommentaryConditions, InfieldAndOutfieldHits) {
    Check({
        {F::InFieldHitDirection, 0, Batted(0, 5, 61), false},
        {F::InFieldHitDirection, 0, Batted(0, 5, 60), true},
        {F::InFieldHitDirection, 1, Batted(45, 5, 40, 300), true},
        {F::InFieldHitDirection, 1, Batted(45, 5, 40, 299), false},
        {F::InFieldHitDirection, 1, Batted(45, 11, 40, 300), false},
        {F::InFieldHitDirection, 4, Batted(-50, 10, 60, 500), true},
        {F::InFieldHitDirection, 1, [](CommentaryMatchView& v) { Batted(45, 5, 40, 300)(v), v.ballType = 1; }, false},
        {F::InFieldHitDirection, 5, Batted(0, 3, 51), false},
        {F::InFieldHitDirection, 5, Batted(0, 3, 50), true},
        {F::InFieldHitDirection, 6, Batted(30, 7, 40, 400), true},
        {F::InFieldHitDirection, 7, Batted(-30, 7, 40, 401), false},
        {F::InFieldHitDirection, 8, Batted(0, 45, 30, 101), true},
        {F::InFieldHitDirection, 8, Batted(0, 45, 30, 100), false},
        {F::OutFieldHitDirection, 0, {}, true},
        {F::OutFieldHitDirection, 6, Batted(0, 20, 91), true},
        {F::OutFieldHitDirection, 2, Batted(0, 20, 91), false},
        {F::OutFieldHitDirection, 6, Batted(0, 20, 90), false},
        {F::OutFieldHitDirection, 2, Batted(0, 20, 90), true},
        {F::OutFieldHitDirection, 4, Batted(-23), true},
        {F::OutFieldHitDirection, 1, Batted(-23), false},
        {F::OutFieldHitDirection, 3, Batted(23), true},
        {F::OutFieldHitDirection, 5, Batted(9), true},
        {F::OutFieldHitDirection, 2, Batted(9), false},
        {F::OutFieldHitDirection, 2, [](CommentaryMatchView& v) { v.ballType = 1; }, false},
    });
}

TEST_F(CommentaryConditions, HitZones) {
    const auto fence = [](CommentaryMatchView& v) {
        Batted(0)(v);
        v.firstBounceAtFence = true;
    };
    Check({
        {F::Hit, 0, {}, true},
        {F::Hit, 18, fence, true},
        {F::Hit, 10, fence, false},
        {F::Hit, 4, Batted(0, 10, 70), true},  // low and inside the outfield distance
        {F::Hit, 10, Batted(0, 10, 70), false},
        {F::Hit, 2, Batted(30, 10, 70), true},
        {F::Hit, 1, Batted(30.5f, 10, 70), true},
        {F::Hit, 7, Batted(-30, 10, 70), true},
        {F::Hit, 10, Batted(0, 20, 80), true},
        {F::Hit, 11, Batted(0, 20, 80), false},
        {F::Hit, 11, Batted(0, 20, 90), true},
        {F::Hit, 16, Batted(-50, 20, 80), true},
        {F::Hit, 8, Batted(-50, 20, 80), true},
        {F::Hit, 14, Batted(-23, 20, 95), true},
        {F::Hit, 17, Batted(41, 10, 71), true},
        {F::Hit, 4, [](CommentaryMatchView& v) { v.ballType = 1; }, false},
    });
}

TEST_F(CommentaryConditions, ThrowsStealsAndFixedAnswers) {
    const auto steal = [](int base, bool out) {
        return [=](CommentaryMatchView& v) {
            v.steal[static_cast<std::size_t>(base)] = true;
            v.stealRunnerOut[static_cast<std::size_t>(base)] = out;
        };
    };
    Check({
        {F::DefenderCatch, 0, {}, false},
        {F::StealFail, 0, {}, false},
        {F::Error, 1, Batted(0), true},
        {F::Error, 2, Batted(0), false},
        {F::Error, 2, [](CommentaryMatchView& v) { v.ballType = 1; }, true},
        {F::HustlePlay, 0, {}, true},
        {F::HustlePlay, 1, {}, false},
        {F::DefenderThrow, 0, {}, true},
        {F::DefenderThrow, 1, {}, false},
        {F::DefenderThrowResult, 1, Turn(TurnResult::Out), true},
        {F::DefenderThrowResult, 2, Turn(TurnResult::Out), false},
        {F::DefenderThrowResult, 2, Turn(TurnResult::Safe), true},
        {F::HoldJudge, 1, Turn(TurnResult::Out), true},
        {F::HoldJudge, 0, Turn(TurnResult::Out), false},
        {F::HoldJudge, 0, Turn(TurnResult::Safe), true},
        {F::HoldJudge, 1, Turn(TurnResult::Safe), false},
        {F::Steal, 1, steal(1, false), true},
        {F::Steal, 0, steal(1, false), false},
        {F::StealSuccess, 0, {}, true},
        {F::StealSuccess, 1, steal(0, false), true},
        {F::StealSuccess, 1, steal(0, true), false},
        {F::StealSuccess, 1, {}, false},
    });
}

TEST_F(CommentaryConditions, EveryConditionIsFalseWithoutAMatch) {
    Engine::LogCapture log;
    CommentaryManager unlinked({}, {}, {});
    for (int f = 0; f < static_cast<int>(F::Max); ++f) {
        SCOPED_TRACE(f);
        EXPECT_FALSE(unlinked.CommentatorConditionCheck({"file", S::Strike, static_cast<F>(f), 0}));
    }
    // The missing view is named once, not at every check.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[SOUND] the commentary has no view of the match: no condition holds"}));
    CommentaryManager between({}, {}, []() -> const CommentaryMatchView* { return nullptr; });
    EXPECT_FALSE(between.CommentatorConditionCheck({"file", S::Strike, F::Random, 0}));
    EXPECT_FALSE(between.CommentatorConditionCheck({"file", S::Strike, F::Max, 0}));
}

}  // namespace

}  // namespace CommentaryFuncTestLocal
