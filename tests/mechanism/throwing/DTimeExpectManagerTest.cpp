/*
 * Checks the prediction of when the defence can have the ball at a base. Many tests assign base
 * owners with UsualOwners, hand the ball to a fielder through Holder and call ExpectTime_Simple,
 * which fills the records read back through R. Those records belong to the manager and the next
 * call overwrites them. Other tests call the start time function, the record itself or the
 * manager's time queries directly. Expected values are mostly rebuilt from DDefine constants and
 * the game's own flight calculation, so retuning a constant moves both sides together.
 */
#include "mechanism/throwing/DTimeExpectManager.h"

#include "mechanism/actors/Utility.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/throwing/DThrowFunc.h"
#include "mechanism/throwing/DTimeExpectFunc.h"
#include "tests/mechanism/defense/TimeExpectFixture.h"

#include <limits>

namespace TimeExpectTest {

namespace DTimeExpectManagerTestLocal {

namespace {

// The answer for a play that cannot happen. It is a finite sentinel handed back unchanged, so the
// tests compare it exactly and not with a tolerance.
constexpr float Largest = std::numeric_limits<float>::max();

// Flight time alone, without the throwing motion, taken from the game's own calculation so that
// the tests check the planning and not the ballistics. EXPECT is used because a gtest ASSERT
// cannot stand in a function that returns a value; after a failure the caller goes on with t,
// which is 0 unless the call wrote to it.
float Flight(DPlayer& p, Vector3 from, Vector3 to, MBaseType base) {
    float t = 0.0f;
    EXPECT_TRUE(DThrowFunc::CalcThrowTime(&p, from, to, base, t, false));
    return t;
}

class ExpectTimes : public TimeExpectFixture {
protected:
    // Position and state are set on the player, while possession is registered by role on dm. Both
    // sides have to agree before a prediction is asked for.
    DPlayer& Holder(Role role, Vector3 at, S state = S::HaveBall) {
        DPlayer& p = F(role);
        p.SetPosition(at);
        p.State = state;
        dm->SetBallHavePlayer(role);
        return p;
    }
};

// Compares two start times: one that waits out the delay after a catch and one without that delay.
// Neither may lie before curTime, nor before the catch itself when that is still to come.
TEST_F(ExpectTimes, TheHolderStartsWhenHisCatchLetsHim) {
    hit->catchTime = 0.8f;
    loose->catchTime = 1.5f;
    caught->reachTime = 2.0f;
    struct Case {
        S state;
        float catchDelayEnd;
        float curTime;
        float start;
        float startNoDelay;
    };
    // HitCatch at 0.5 starts at 1.2, when the delay ends, or at the hit's catch time 0.8 without
    // it; at 1.0 that catch is past, so the second value becomes 1.0. CatcherCatch keeps 1.3 in
    // both columns, and PitcherHold and Backup ignore delay ends of 5.0 and 9.0. For a catch still
    // ahead, LoseBallCatch adds 0.1 to 1.5 and ThrowCatch adds 0.15 to 2.0.
    const Case cases[] = {{S::PitcherHold, 5.0f, 1.0f, 1.0f, 1.0f},   {S::CatcherCatch, 1.3f, 1.0f, 1.3f, 1.3f},
                          {S::HitCatch, 1.2f, 0.5f, 1.2f, 0.8f},     {S::HitCatch, 1.2f, 1.0f, 1.2f, 1.0f},
                          {S::RunToBase, 1.7f, 1.0f, 1.7f, 1.0f},    {S::HaveBall, 0.2f, 1.0f, 1.0f, 1.0f},
                          {S::LoseBallCatch, 0.0f, 0.2f, 1.6f, 1.5f}, {S::ThrowCatch, 0.0f, 0.2f, 2.15f, 2.0f},
                          {S::ThrowCatch, 0.0f, 3.0f, 3.0f, 3.0f},   {S::Backup, 9.0f, 0.4f, 0.4f, 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.state) + " at " + std::to_string(c.curTime));
        DPlayer& p = F(Role::ePP_SS);
        p.State = c.state;
        p.CatchDelayEndTime = c.catchDelayEnd;
        float start = 0.0f;
        float noDelay = 0.0f;
        DTimeExpectFunc::CalcPlayerDefenseStartTime(p, c.curTime, false, start, noDelay);
        EXPECT_FLOAT_EQ(start, c.start);
        EXPECT_FLOAT_EQ(noDelay, c.startNoDelay);
    }
}

// From 125 m out the play at home goes through the relay man and takes over the start and reach
// times of the relay record, so that record has to be worked out before the one for home.
TEST_F(ExpectTimes, AFarThrowFallsBackOnTheRelayRecordOfTheSameCall) {
    UsualOwners();
    DPlayer& cf = Holder(Role::ePP_CF, {0, 0, 125});
    expect->ExpectTime_Simple(&cf, MBaseType::None);

    const DBaseDefenseTimeInfo& relay = R(MBaseType::Relay);
    ASSERT_EQ(relay.Type, S::Throw);
    EXPECT_EQ(relay.Target, &F(Role::ePP_SS));
    const DBaseDefenseTimeInfo& home = R(MBaseType::BaseH);
    EXPECT_EQ(home.Type, S::ThrowToRelay);
    EXPECT_EQ(home.Base, MBaseType::Relay);
    EXPECT_EQ(home.Target, &F(Role::ePP_SS));
    EXPECT_FLOAT_EQ(home.StartTime, relay.StartTime);
    EXPECT_FLOAT_EQ(home.ReachTime, relay.ReachTime);
    const float relayFlight = Flight(F(Role::ePP_SS), F(Role::ePP_SS).GetFootStepPos(), {0, 0, 0}, MBaseType::BaseH);
    // Adds up the whole chain: the holder's start and reach as far as the shortstop, then the
    // shortstop's catch delay, throwing motion and flight home. ReachTime of the home record ends
    // at the relay man, so it is not the arrival at home.
    EXPECT_NEAR(home.RelayExpectTime,
                DDefine::General_Throw_Time_Infield + relay.StartTime + relay.ReachTime + relayFlight +
                    DDefine::Minimum_Catch_Delay,
                1e-4f);
    // The force flag keeps the tag time out, and for a relayed play the query answers with the
    // relay total instead of StartTime plus ReachTime.
    EXPECT_NEAR(expect->GetExpectTimeFromNow(MBaseType::BaseH, true), home.RelayExpectTime, 1e-4f);

    // No relay man: he runs the ball in himself.
    formation->owners.erase(MBaseType::Relay);
    expect->ExpectTime_Simple(&cf, MBaseType::None);
    // The second call has to empty this record. If the old one survived, home would still be
    // planned through a shortstop who no longer owns the relay.
    EXPECT_EQ(R(MBaseType::Relay).Type, S::None);
    EXPECT_EQ(R(MBaseType::BaseH).Type, S::RunToBase);
    EXPECT_EQ(R(MBaseType::BaseH).Target, &cf);
    EXPECT_FLOAT_EQ(R(MBaseType::BaseH).ReachTime, 125.0f / DDefine::Base_Cover_Speed_Best);
}

// Both records come from the same holder, so subtracting third's start from first's cancels his
// own start time and leaves just the extra wait at first.
TEST_F(ExpectTimes, AnOutfieldersThrowToFirstStartsAQuarterSecondLate) {
    UsualOwners();
    struct Case {
        Role holder;
        Vector3 at;
        bool looseBallSetUp;
        float delay;
    };
    const Case cases[] = {{Role::ePP_RF, {45, 0, 60}, false, 0.25f},
                          {Role::ePP_RF, {45, 0, 60}, true, 0.0f},
                          {Role::ePP_SS, {-12, 0, 30}, false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.holder));
        // Set in each pass, because the true of the second row would otherwise still hold for the
        // shortstop and hide whether his position is what removes the delay.
        loose->Set(c.looseBallSetUp, false);
        DPlayer& p = Holder(c.holder, c.at);
        expect->ExpectTime_Simple(&p, MBaseType::None);
        ASSERT_EQ(R(MBaseType::Base1).Type, S::Throw);
        ASSERT_EQ(R(MBaseType::Base3).Type, S::Throw);
        EXPECT_FLOAT_EQ(R(MBaseType::Base1).StartTime - R(MBaseType::Base3).StartTime, c.delay);
    }
}

// Carrying the ball to second is weighed against throwing it there. The holder runs when he is
// very near, when he beats the owner to the bag or when the base is his own.
TEST_F(ExpectTimes, TheHolderRunsWhenNearTheBaseFasterThanTheOwnerOrOwningIt) {
    struct Case {
        const char* name;
        Role holder;
        Vector3 at;
        S state;
        Vector3 ownerAt;
        S type;
        bool toss;
    };
    // Rows two and three leave the holder at x -7 and move the owner from x 30 to x 1, which turns
    // the run into a toss. In the last row ownerAt repeats the holder's position, because the
    // second baseman is placed once as owner and again as holder.
    const Case cases[] = {
        {"within the shortest throw", Role::ePP_SS, {-3, 0, 36}, S::HaveBall, {9, 0, 38}, S::RunToBase, false},
        {"faster than the owner", Role::ePP_SS, {-7, 0, 36}, S::HaveBall, {30, 0, 38}, S::RunToBase, false},
        {"the owner is ready first: a toss", Role::ePP_SS, {-7, 0, 36}, S::HaveBall, {1, 0, 38}, S::Throw, true},
        {"his own base", Role::ePP_2B, {6, 0, 34}, S::HitCatch, {6, 0, 34}, S::RunToBase, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsualOwners();
        F(Role::ePP_2B).SetPosition(c.ownerAt);
        DPlayer& p = Holder(c.holder, c.at, c.state);
        expect->ExpectTime_Simple(&p, MBaseType::None);
        const DBaseDefenseTimeInfo& r = R(MBaseType::Base2);
        EXPECT_EQ(r.Type, c.type);
        EXPECT_EQ(r.Toss, c.toss);
        if (c.type == S::RunToBase) {
            EXPECT_EQ(r.Target, &p);
            // A run is plain distance over cover speed, with no throwing motion and no base cover
            // delay added.
            EXPECT_FLOAT_EQ(r.ReachTime, DTimeExpectFunc::HorizontalDistance(c.at, Utility::GetBasePos(MBaseType::Base2)) /
                                             DDefine::Base_Cover_Speed_Best);
        } else {
            EXPECT_EQ(r.Target, &F(Role::ePP_2B));
        }
        // Holder leaves its state on whoever had the ball, and the last row changes the holder, so
        // both men are put back before the next pass.
        F(Role::ePP_SS).State = S::None;
        F(Role::ePP_2B).State = S::None;
    }
}

// The catcher has the ball at his own base, so the question is whether he must move first. With an
// unforced runner he walks in from 3 m, which takes 3.0 over the walking speed, while from 0.5 m
// he can tag at once. With a forced runner the 3 m do not matter: the type is Tag with the default
// ready time, although tagNeed is false.
TEST_F(ExpectTimes, AnOwnerWithARunnerToTagWalksToHisBaseOrTagsThere) {
    UsualOwners();
    struct Case {
        Vector3 catcherAt;
        bool runnerForced;
        S type;
        float reach;
    };
    const Case cases[] = {{{0, 0, -3}, false, S::RunToBase, 3.0f / DDefine::Base_Cover_Speed_Walk},
                          {{0, 0, -0.5f}, false, S::Tag, DDefine::Default_Tag_Ready_Time},
                          {{0, 0, -3}, true, S::Tag, DDefine::Default_Tag_Ready_Time}};
    for (const Case& c : cases) {
        // Gives the rows distinct labels: -30, -5 and -29.
        SCOPED_TRACE(c.catcherAt.z * 10 + c.runnerForced);
        runners.ahead = {{MBaseType::BaseH, Runner({-10, 0, 12}, 7.0f, c.runnerForced, RunDirection::RunToH)}};
        DPlayer& catcher = Holder(Role::ePP_C, c.catcherAt, S::CatcherCatch);
        expect->ExpectTime_Simple(&catcher, MBaseType::None);
        const DBaseDefenseTimeInfo& r = R(MBaseType::BaseH);
        EXPECT_EQ(r.Type, c.type);
        EXPECT_FLOAT_EQ(r.ReachTime, c.reach);
        // RunToBase does not tell which speed was used; RunForTag marks the walk made for a tag.
        EXPECT_EQ(r.RunForTag, c.type == S::RunToBase);
        EXPECT_EQ(r.tagNeed, !c.runnerForced);
        EXPECT_TRUE(r.CatcherStealThrow);
        EXPECT_EQ(r.Base, MBaseType::BaseH);
    }
}

// From now means start plus reach minus the current time, 1.0 + 2.0 - 0.5 = 2.5, and for the relay
// total 4.0 - 0.5 = 3.5. The tag ready time goes on top unless the play is forced or the type is
// Tag, whose ReachTime already stands for it and would count it twice.
TEST(ExpectRecord, ATagStillToBeMadeAddsItsReadyTime) {
    struct Case {
        S type;
        bool force;
        float add;
    };
    const Case cases[] = {{S::Throw, false, DDefine::Default_Tag_Ready_Time},
                          {S::RunToBase, false, DDefine::Default_Tag_Ready_Time},
                          {S::Throw, true, 0.0f},
                          {S::Tag, false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type) + (c.force ? " forced" : ""));
        DBaseDefenseTimeInfo r;
        r.Type = c.type;
        r.StartTime = 1.0f;
        r.ReachTime = 2.0f;
        r.RelayExpectTime = 4.0f;
        EXPECT_FLOAT_EQ(r.GetReachTimeFromNow(0.5f, c.force), 2.5f + c.add);
        EXPECT_FLOAT_EQ(r.GetRelayExpectTimeFromNow(0.5f, c.force), 3.5f + c.add);
    }
}

TEST(ExpectRecord, InitKeepsOnlyTheCatchFacts) {
    DBaseDefenseTimeInfo r;
    r.Type = S::Tag;
    r.ReachTime = 3.0f;
    r.CancelDelay = true;
    r.PlayerOnRunningCatch = true;
    r.RunCatchMoveVector = {1, 0, 0};
    r.PlayerOnDivingCatch = true;
    // Init is no full wipe: the running and diving catch flags and the move vector survive it, so
    // code that reuses a record for another play still sees them.
    r.Init();
    EXPECT_EQ(r.Type, S::None);
    EXPECT_EQ(r.ReachTime, 0.0f);
    EXPECT_FALSE(r.CancelDelay);
    EXPECT_TRUE(r.PlayerOnRunningCatch);
    EXPECT_EQ(r.RunCatchMoveVector.x, 1.0f);
    EXPECT_TRUE(r.PlayerOnDivingCatch);
}

// The short stop throws 38 m to first at 60 m/s; the first baseman stands `ownerOffset` metres
// beyond the bag.
TEST_F(ExpectTimes, ALateReceiverMakesTheThrowWaitRunCatchOrTurnIntoAToss) {
    SetThrowSpeed(Role::ePP_SS, 60.0f);
    const Vector3 base1 = Utility::GetBasePos(MBaseType::Base1);
    struct Case {
        const char* name;
        float holderDist;
        float ownerOffset;
        bool toss;
        bool runCatch;
        bool delayed;
    };
    const Case cases[] = {{"more than 2 s late", 38.0f, 14.0f, false, true, true},
                          {"1 to 2 s late", 38.0f, 7.0f, false, true, false},
                          {"under 1 s late, far", 38.0f, 5.5f, false, false, true},
                          {"under 1 s late, near", 12.0f, 3.0f, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsualOwners();
        F(Role::ePP_1B).SetPosition(base1 + Vector3{c.ownerOffset, 0, 0});
        const Vector3 from = base1 - Vector3{c.holderDist, 0, 0};
        DPlayer& ss = Holder(Role::ePP_SS, from);
        expect->ExpectTime_Simple(&ss, MBaseType::None);
        const DBaseDefenseTimeInfo& r = R(MBaseType::Base1);
        // The moment the receiver can be at the bag. The clock stands at 0 here, so it compares
        // directly with StartTime and ReachTime.
        const float ready = c.ownerOffset / DDefine::Base_Cover_Speed_Best + DDefine::Default_Base_Cover_Delay;
        const float motion = DDefine::General_Throw_Time_Infield;
        const float flight = Flight(ss, from, base1, MBaseType::Base1);
        ASSERT_EQ(r.Type, S::Throw);
        EXPECT_EQ(r.Toss, c.toss);
        EXPECT_EQ(r.ThrowTargetRunCatch, c.runCatch);
        EXPECT_NEAR(r.FrontDelay, r.StartTime, 1e-5f);
        if (c.toss) {
            // A toss is not timed to the receiver: it starts at once and its reach is a fixed sum,
            // whatever the distance.
            EXPECT_FLOAT_EQ(r.StartTime, 0.0f);
            EXPECT_FLOAT_EQ(r.ActionStartTime, DDefine::Toss_Motion_Time);
            EXPECT_FLOAT_EQ(r.ReachTime, DDefine::Toss_Motion_Time + DDefine::Toss_ThrowTime_Max);
        } else if (c.runCatch) {
            // The flight is stretched to meet the receiver, but to 2.0 s at most. At 14 m that is
            // not enough, so the remainder is waited before the motion; at 7 m the stretched
            // flight fills the gap and the start stays 0. Either way ball and man meet at ready.
            EXPECT_NEAR(r.StartTime, c.delayed ? ready - (motion + 2.0f) : 0.0f, 1e-5f);
            EXPECT_NEAR(r.StartTime + r.ReachTime, ready, 1e-5f);
        } else {
            // Here the flight keeps its natural length and the holder waits instead, so that the
            // ball arrives one catch motion after the receiver is ready.
            EXPECT_NEAR(r.StartTime, ready + DDefine::Throw_Catch_Motion_Time - (motion + flight), 1e-5f);
            EXPECT_NEAR(r.StartTime + r.ReachTime, ready + DDefine::Throw_Catch_Motion_Time, 1e-5f);
        }
        EXPECT_EQ(r.FrontDelay > 0.0f, c.delayed);
        EXPECT_FLOAT_EQ(r.ActionStartTime, r.StartTime + (c.toss ? DDefine::Toss_Motion_Time : motion));
    }
}

TEST_F(ExpectTimes, AnOffTargetThrowIsExpectedAtTheWideSpot) {
    SetOption(Option::Flag::Disable_ThrowError, false);
    UsualOwners();
    // Nearer the wide spot than the bag: the wide spot decides whether he is late.
    F(Role::ePP_2B).SetPosition({-3, 0, 50});
    struct Case {
        float offTarget;
        bool error;
        bool runCatch;
    };
    // With the same fielders the results are opposite. At 100 the throw goes wide, to where the
    // second baseman can be in time; at 0 it goes to the bag, where he is late and has to catch on
    // the run.
    const Case cases[] = {{100.0f, true, false}, {0.0f, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offTarget);
        actors[static_cast<size_t>(Role::ePP_RF) - 1]->actorAttrib.SetPositionStat(
            ActorAttributeType::Outfielder_Throw_OffTarget_Prob, c.offTarget);
        // Comes after the stat is changed, so that the throw is prepared with this row's value.
        F(Role::ePP_RF).SetupDefenseThrow();
        DPlayer& rf = Holder(Role::ePP_RF, {45, 0, 60});
        expect->ExpectTime_Simple(&rf, MBaseType::None);
        const DBaseDefenseTimeInfo& r = R(MBaseType::Base2);
        ASSERT_EQ(r.Type, S::Throw);
        EXPECT_EQ(r.ThrowError, c.error);
        EXPECT_EQ(r.ThrowTargetRunCatch, c.runCatch);
    }
}

// The record in the Relay slot need not describe a throw to the relay man. Here its Base is Base2
// and its Target the second baseman, so read those fields instead of inferring them from the slot.
TEST_F(ExpectTimes, AnOutfielderNextToTheRelayManMakesTheRelayRecordAPlayAtSecond) {
    UsualOwners();
    DPlayer& lf = Holder(Role::ePP_LF, {-12, 0, 45});
    expect->ExpectTime_Simple(&lf, MBaseType::None);
    const DBaseDefenseTimeInfo& relay = R(MBaseType::Relay);
    EXPECT_EQ(relay.Base, MBaseType::Base2);
    EXPECT_EQ(relay.Type, S::Throw);
    EXPECT_EQ(relay.Target, &F(Role::ePP_2B));
}

// Copying the relay record to home, as for a far throw, would make the left fielder his own relay
// man. Home becomes his own run instead, with Base set to BaseH and not to Relay.
TEST_F(ExpectTimes, AHolderWhoWouldCarryTheRelayBallHimselfIsNotHisOwnRelayMan) {
    UsualOwners();
    // Next to the relay man and on top of second, with an arm too weak to reach home.
    SetThrowSpeed(Role::ePP_LF, 10.0f);
    DPlayer& lf = Holder(Role::ePP_LF, {-3, 0, 42});
    expect->ExpectTime_Simple(&lf, MBaseType::None);
    ASSERT_EQ(R(MBaseType::Relay).Type, S::RunToBase);
    const DBaseDefenseTimeInfo& home = R(MBaseType::BaseH);
    EXPECT_EQ(home.Type, S::RunToBase);
    EXPECT_EQ(home.Base, MBaseType::BaseH);
    EXPECT_EQ(home.Target, &lf);
}

// The base passed as second argument has its record reset and not refilled, while the others are
// worked out as usual. With a null holder the earlier records stay as they were.
TEST_F(ExpectTimes, TheTagBaseIsOnlyClearedAndANullHolderChangesNothing) {
    UsualOwners();
    DPlayer& ss = Holder(Role::ePP_SS, {-9, 0, 38});
    expect->ExpectTime_Simple(&ss, MBaseType::None);
    ASSERT_EQ(R(MBaseType::Base3).Type, S::Throw);
    // Copied as a number, because R refers to the live record, which the later calls may rewrite.
    const float reach1 = R(MBaseType::Base1).ReachTime;
    expect->ExpectTime_Simple(static_cast<DPlayer*>(nullptr), MBaseType::None);
    EXPECT_EQ(R(MBaseType::Base3).Type, S::Throw);
    expect->ExpectTime_Simple(&ss, MBaseType::Base3);
    EXPECT_EQ(R(MBaseType::Base3).Type, S::None);
    EXPECT_EQ(R(MBaseType::Base3).Player, nullptr);
    EXPECT_FLOAT_EQ(R(MBaseType::Base1).ReachTime, reach1);
}

TEST_F(ExpectTimes, ExpectedTimesFromNowGuardTheirEdges) {
    dm->SetCurTime(1.0f);
    // Writing through this reference changes the manager's stored record, so the play at second is
    // set up without any fielders: start 4.0 plus reach 1.0 gives 5.0.
    DBaseDefenseTimeInfo& second = R(MBaseType::Base2);
    second.Type = S::Throw;
    second.StartTime = 4.0f;
    second.ReachTime = 1.0f;
    EXPECT_EQ(expect->GetExpectTimeFromNow(-1, false), Largest);
    EXPECT_EQ(expect->GetExpectTimeFromNow(6, false), Largest);
    // Unlike -1 and 6, index 0 gives a negative time, which would win any search for the earliest
    // base.
    EXPECT_EQ(expect->GetExpectTimeFromNow(0, false), -1.0f);
    EXPECT_EQ(expect->GetExpectTime(MBaseType::None), Largest);
    EXPECT_FLOAT_EQ(expect->GetExpectTime(MBaseType::Base2), 5.0f);
    // Nothing possible at third: no runner may read it as a defence already there.
    EXPECT_EQ(expect->GetExpectTimeFromNow(3, false), Largest);
    // 5.0 less the current 1.0 is 4.0, and the unforced play adds the tag ready time.
    EXPECT_FLOAT_EQ(expect->GetExpectTimeFromNow(2, false), 4.0f + DDefine::Default_Tag_Ready_Time);
    // While a fly ball is in the air the time runs from its catch.
    hit->Set(true, false);
    hit->fly = true;
    hit->catchTime = 3.0f;
    // 5.0 less the catch time 3.0 gives 2.0; once fly is off, the current 1.0 counts again and the
    // result is 4.0.
    EXPECT_FLOAT_EQ(expect->GetExpectTimeFromNow(2, true), 2.0f);
    hit->fly = false;
    EXPECT_FLOAT_EQ(expect->GetExpectTimeFromNow(2, true), 4.0f);
    EXPECT_EQ(dm->GetExpectTimeFromNow(2, true), 4.0f);
}

// The record, the double play, BestDefense and the margin are first moved off their reset values,
// so a reset that skips one of them shows. It is started on dm, which has to pass it on.
TEST_F(ExpectTimes, ResetClearsRecordsAndTheDoublePlay) {
    R(MBaseType::Base1).Type = S::Throw;
    expect->SetSetupDouble(true);
    expect->SetSetupDoubleThrower(&F(Role::ePP_2B));
    expect->BestDefense = MBaseType::Base2;
    expect->tightTargetMargin = 0.0f;
    dm->Reset();
    EXPECT_EQ(R(MBaseType::Base1).Type, S::None);
    EXPECT_FALSE(expect->SetupDouble());
    EXPECT_EQ(expect->SetupDoubleThrower(), nullptr);
    EXPECT_EQ(expect->BestDefense, MBaseType::None);
    // Not every field resets to zero or null: StartTime goes to the sentinel and the margin back
    // to its constant.
    EXPECT_EQ(expect->StartTime, Largest);
    EXPECT_FLOAT_EQ(expect->tightTargetMargin, DDefine::Defense_Tight_Margin);
}

}  // namespace

}  // namespace DTimeExpectManagerTestLocal

}  // namespace TimeExpectTest
