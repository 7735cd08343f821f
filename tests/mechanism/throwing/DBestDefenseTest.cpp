/*
 * Checks which base play SelectBestDefense_Situation picks when defence times are weighed against
 * runner times. Tests place runners and write records by hand, then compare the returned pointer
 * with the address of a record, so a pick must be the very record stored under that base, and
 * nullptr means no play is taken. Records, runners, ball holder and double play state are shared
 * through the fixture, so they must be in place before the choice.
 */
#include "mechanism/throwing/DTimeExpectManager.h"

#include "mechanism/actors/Utility.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/throwing/DThrowFunc.h"
#include "tests/mechanism/defense/TimeExpectFixture.h"

#include <cmath>

namespace TimeExpectTest {

namespace DBestDefenseTestLocal {

namespace {

using B = MBaseType;

// Records written by hand on a clock at 0: the defence is at base b `reach` seconds from now
// (plus the tag ready time where a tag is still to be made). Runners run at 1 m/s, so their
// remaining time is their distance to the base.
class BestPlay : public TimeExpectFixture {
protected:
    void SetUp() override {
        TimeExpectFixture::SetUp();
        // Matches the default holder in Set, which writes only the record. A test that needs
        // another ball holder sets him here too, as the relay test does with the right fielder.
        dm->SetBallHavePlayer(Role::ePP_SS);
    }
    DBaseDefenseTimeInfo& Set(B base, S type, float reach, Role holder = Role::ePP_SS, Role target = Role::ePP_NONE) {
        DBaseDefenseTimeInfo& r = R(base);
        // Cases in a loop reuse the same record, so Init comes first to keep old values from
        // carrying over. The reference returned is the live record: a flag changed on it later is
        // seen by the next Choose.
        r.Init();
        r.Type = type;
        r.Base = base;
        r.ReachTime = reach;
        r.Player = &F(holder);
        r.Target = target == Role::ePP_NONE ? nullptr : &F(target);
        return r;
    }
    // Along the base line toward the previous base, `remain` metres out (1 m/s).
    void RunnerTo(B base, float remain, bool force, RunDirection state = RunDirection::None, float speed = 1.0f) {
        // The distance grows with the speed so that the remaining time stays `remain`: 3 s at 5
        // m/s puts the runner 15 m out.
        const Vector3 b = Utility::GetBasePos(base);
        // Assignment replaces the runner heading for this base, so a second call moves him instead
        // of adding another.
        runners.ahead[base] = Runner(b + Vector3{0, 0, -remain * speed}, speed, force, state);
    }
    DBaseDefenseTimeInfo* Choose(bool checkforError = false) {
        return expect->SelectBestDefense_Situation(false, B::None, checkforError);
    }
};

TEST_F(BestPlay, ABangBangTagAtHomeIsTakenEvenAfterTheThirdOut) {
    // This test places no runner. The same record is refused and then taken, with only the flag
    // changed in between.
    info->SetOutCount(3);
    DBaseDefenseTimeInfo& home = Set(B::BaseH, S::Tag, 0.45f, Role::ePP_C);
    EXPECT_EQ(Choose(), nullptr);
    home.HomeTagBangBangPlay = true;
    EXPECT_EQ(Choose(), &home);
}

TEST_F(BestPlay, ATightPlayIsOnlyAFallbackAndNoneWhenJudgingAnError) {
    struct Case {
        float defense;  // seconds until the defence is ready, tag included
        bool errorCheck;
        bool chosen;
    };
    // The runner to second needs 2 s.
    const Case cases[] = {{1.9f, false, true}, {2.1f, false, true}, {2.1f, true, false}, {2.4f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.defense) + (c.errorCheck ? " error check" : ""));
        RunnerTo(B::Base2, 2.0f, false);
        // Without a force the tag time is added to the reach time, so it is taken off here to make
        // the total come to c.defense.
        DBaseDefenseTimeInfo& second = Set(B::Base2, S::Throw, c.defense - DDefine::Default_Tag_Ready_Time);
        DBaseDefenseTimeInfo* chosen = Choose(c.errorCheck);
        EXPECT_EQ(chosen, c.chosen ? &second : nullptr);
        // Nothing is reset between cases, so None after a chosen case also shows that an earlier
        // BestDefense does not linger.
        EXPECT_EQ(expect->BestDefense, c.chosen ? B::Base2 : B::None);
        EXPECT_FLOAT_EQ(expect->tightTargetMargin, c.errorCheck ? 0.0f : DDefine::Defense_Tight_Margin);
    }
}

// Both throws beat their runners: 1.0 s against 3 s at first, 0.5 s against 1 s at second. With
// two outs a single out is enough and first has more time to spare. With one out second is taken
// first, and the Target of that record becomes the next thrower.
TEST_F(BestPlay, WithTwoOutsTheForceAtFirstComesBeforeADoublePlay) {
    struct Case {
        int outs;
        B chosen;
        bool doubleSetUp;
    };
    const Case cases[] = {{2, B::Base1, false}, {1, B::Base2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outs);
        info->SetOutCount(c.outs);
        // Double play state outlives a choice, so it is cleared before each case.
        expect->Reset();
        RunnerTo(B::Base1, 3.0f, true, RunDirection::RunTo1B);
        RunnerTo(B::Base2, 1.0f, true, RunDirection::RunTo2B);
        Set(B::Base1, S::Throw, 1.0f);
        Set(B::Base2, S::Throw, 0.5f, Role::ePP_SS, Role::ePP_2B);
        EXPECT_EQ(Choose(), &R(c.chosen));
        EXPECT_EQ(expect->SetupDouble(), c.doubleSetUp);
        EXPECT_EQ(expect->b21Double(), c.doubleSetUp);
        EXPECT_EQ(expect->SetupDoubleThrower(), c.doubleSetUp ? &F(Role::ePP_2B) : nullptr);
    }
}

TEST_F(BestPlay, TheSecondThrowOfADoublePlayGoesToFirst) {
    RunnerTo(B::Base1, 3.0f, true, RunDirection::RunTo1B);
    Set(B::Base1, S::Throw, 1.0f, Role::ePP_2B);
    // The state in the middle of a double play, with the second baseman due to throw on. Choosing
    // first uses it up: if it stayed set, the next play would still look like a second throw.
    expect->SetSetupDouble(true);
    expect->SetSetupDoubleThrower(&F(Role::ePP_2B));
    EXPECT_EQ(Choose(), &R(B::Base1));
    EXPECT_FALSE(expect->SetupDouble());
    EXPECT_EQ(expect->SetupDoubleThrower(), nullptr);
}

TEST_F(BestPlay, WithNoOutsEqualDoublePlaysTakeSecondThenFirst) {
    // Ten seconds to first leave time for either relay, so what separates the two plays is when
    // the ball gets there.
    RunnerTo(B::Base1, 10.0f, true, RunDirection::RunTo1B);
    RunnerTo(B::Base2, 2.0f, true, RunDirection::RunTo2B);
    RunnerTo(B::BaseH, 2.0f, true, RunDirection::RunToH);
    const Vector3 first = Utility::GetBasePos(B::Base1);
    float f21 = 0.0f;
    float f41 = 0.0f;
    ASSERT_TRUE(DThrowFunc::CalcThrowTime(&F(Role::ePP_2B), Utility::GetBasePos(B::Base2), first, B::Base1, f21, true));
    ASSERT_TRUE(DThrowFunc::CalcThrowTime(&F(Role::ePP_C), Utility::GetBasePos(B::BaseH), first, B::Base1, f41, true));
    // Time until the ball reaches first by way of another base. One lambda serves both routes
    // because float sums depend on the order of the additions.
    auto total = [](float d, float flight) { return d + 0.25f + DDefine::General_Throw_Time + flight; };
    const float d2 = 0.5f;
    // Solves d4 + f41 = d2 + f21: with flights of 0.9 s from second and 0.8 s from home, 0.5 s at
    // second would match 0.6 s at home. Rounding can leave the totals slightly apart, so the loops
    // step d4 one float at a time, and the assertion stops the test if no exact tie is found.
    float d4 = d2 + f21 - f41;
    while (total(d4, f41) > total(d2, f21)) d4 = std::nextafter(d4, 0.0f);
    while (total(d4, f41) < total(d2, f21)) d4 = std::nextafter(d4, 10.0f);
    ASSERT_EQ(total(d4, f41), total(d2, f21));
    struct Case {
        float homeReach;
        B chosen;
        Role thrower;
    };
    // On the tie second wins, and 0.1 s less at home turns the choice. Both double play flags are
    // true either way, so it is the thrower that tells which play was taken.
    const Case cases[] = {{d4, B::Base2, Role::ePP_2B}, {d4 - 0.1f, B::BaseH, Role::ePP_C}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.homeReach);
        expect->Reset();
        Set(B::Base2, S::Throw, d2, Role::ePP_SS, Role::ePP_2B);
        Set(B::BaseH, S::Throw, c.homeReach, Role::ePP_SS, Role::ePP_C);
        EXPECT_EQ(Choose(), &R(c.chosen));
        EXPECT_TRUE(expect->b21Double());
        EXPECT_TRUE(expect->b41Double());
        EXPECT_EQ(expect->SetupDoubleThrower(), &F(c.thrower));
    }
}

// From 15 m the runner needs 3 s and is beaten by about 2 s, so the holder waits, although the
// play at first is in time too. From 8 m he needs 1.6 s and the throw goes home at once, as it
// does during a steal.
TEST_F(BestPlay, ADecoyRunnerToHomeMakesTheHolderWaitExceptInASteal) {
    struct Case {
        const char* name;
        float homeRunnerDist;
        bool steal;
        bool waits;
    };
    // The runner to home runs 5 m/s; the defence is at home in 0.95 s.
    const Case cases[] = {{"far and easy to beat", 15.0f, false, true},
                          {"within 10 m", 8.0f, false, false},
                          {"during a steal", 15.0f, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info->SetStealOrHoldOrWildPitch(c.steal);
        RunnerTo(B::BaseH, c.homeRunnerDist / 5.0f, false, RunDirection::RunToH, 5.0f);
        RunnerTo(B::Base1, 2.0f, false, RunDirection::RunTo1B);
        Set(B::BaseH, S::Throw, 0.5f);
        Set(B::Base1, S::Throw, 0.5f);
        DBaseDefenseTimeInfo* chosen = Choose();
        if (c.waits) {
            EXPECT_EQ(chosen, nullptr);
        } else {
            EXPECT_EQ(chosen, &R(B::BaseH));
        }
    }
}

TEST_F(BestPlay, TheUsersTagBaseOverridesAWait) {
    RunnerTo(B::BaseH, 3.0f, false, RunDirection::RunToH, 5.0f);
    RunnerTo(B::Base1, 2.0f, false, RunDirection::RunTo1B);
    Set(B::BaseH, S::Tag, 0.45f, Role::ePP_C);
    Set(B::Base1, S::Throw, 0.5f);
    dm->SetBallHavePlayer(Role::ePP_C);
    // Naming a base is not enough: with false as the first argument the far runner still causes a
    // wait.
    EXPECT_EQ(expect->SelectBestDefense_Situation(false, B::BaseH, false), nullptr);
    EXPECT_EQ(expect->SelectBestDefense_Situation(true, B::BaseH, false), &R(B::BaseH));
}

TEST_F(BestPlay, AnOutfielderWithNobodyOnThrowsToTheRelayMan) {
    Set(B::Relay, S::Throw, 1.0f, Role::ePP_RF, Role::ePP_2B);
    dm->SetBallHavePlayer(Role::ePP_RF);
    EXPECT_EQ(Choose(), &R(B::Relay));
    EXPECT_EQ(expect->BestDefense, B::Relay);
    // The record is unchanged, so this flag alone stops the relay throw.
    hit->toEndMotion = true;
    EXPECT_EQ(Choose(), nullptr);
}

TEST_F(BestPlay, ALoneRunnerIsTaggedByTheBaseManWhoCaughtTheThrow) {
    // Written directly because RunnerTo does not set isBaseReach. This runner counts as having
    // reached the base and is still to be tagged.
    runners.ahead[B::Base3] = Runner({-10, 0, 12}, 1.0f, false, RunDirection::RunTo3B);
    runners.ahead[B::Base3].isBaseReach = true;
    F(Role::ePP_3B).State = S::ThrowCatch;
    Set(B::Base3, S::Tag, 0.45f, Role::ePP_3B);
    dm->SetBallHavePlayer(Role::ePP_3B);
    EXPECT_EQ(Choose(), &R(B::Base3));
    // A second runner still in play: the general rule decides, and nothing beats him.
    RunnerTo(B::Base2, 0.5f, false, RunDirection::RunTo2B);
    EXPECT_EQ(Choose(), nullptr);
}

TEST_F(BestPlay, AnEmptyRecordNeverLooksReady) {
    RunnerTo(B::Base2, 2.0f, false);
    // If an initialised record read as ready at 0 s, it would beat this 2 s runner and be chosen.
    R(B::Base2).Init();
    EXPECT_EQ(Choose(), nullptr);
    EXPECT_EQ(expect->BestDefense, B::None);
}

}  // namespace

}  // namespace DBestDefenseTestLocal

}  // namespace TimeExpectTest
