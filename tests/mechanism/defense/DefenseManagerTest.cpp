/*
 * Drives the real DefenseManager through steps, events and queries and checks its decisions
 * against the fakes of DefenseFixture. Many tests are tables of cases run in a loop on one
 * fixture, so the loop body must restore whatever state the previous case changed. Expected logs
 * are compared whole, which fixes the order of calls as well as their presence. The aliases
 * DefenseStep, DefenseEvents and DefenseQueries are the same fixture class under different suite
 * names. The last suite adds the sample formation tables.
 */
#include "mechanism/defense/DefenseManager.h"

#include "engine/object/Transform.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/EventManager.h"
#include "tables/ai/AIDefenseConstTBL.h"
#include "tables/motion/DefenseFormationTBL.h"
#include "tests/mechanism/defense/DefenseFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace DefenseTest {

namespace DefenseManagerTestLocal {

namespace {

using Role = E_PLAYER_POSITION;
using Engine::Vector3;
using Lines = std::vector<std::string>;

// The line a step with play on leaves behind even when nothing else is set up. It ends the
// expected logs below because the formation is updated after idle and tag handling.
const std::string FormationStep = "formation.Update(0.020000)";

// Compares per axis with a tolerance, since points may go through transforms and float arithmetic.
void ExpectNear(Vector3 a, Vector3 e) {
    EXPECT_NEAR(a.x, e.x, 1e-4f);
    EXPECT_NEAR(a.y, e.y, 1e-4f);
    EXPECT_NEAR(a.z, e.z, 1e-4f);
}

using DefenseStep = DefenseFixture;

TEST_F(DefenseStep, NothingRunsWhilePlayIsOff) {
    bool fired = false;
    bool firedBeforeFieldersStepped = false;
    // A delay of 0 makes the call due at the first step that really runs, so it must stay queued
    // through the two updates made while play is off.
    DInvokeManager::Invoke("OnCatcherCatch", [&] {
        fired = true;
        // The pitcher's call list is still empty at this moment only if timers run before the
        // fielders are updated.
        firedBeforeFieldersStepped = Fielder(Role::ePP_P).calls.empty();
    }, 0.0f);
    dm->DUpdate(true);
    dm->DUpdate(false);
    EXPECT_FALSE(fired);
    EXPECT_EQ(dm->CurTime(), 0.0f);
    EXPECT_TRUE(TakeLog().empty());
    for (const FakeFielder& f : fielders) EXPECT_TRUE(f.calls.empty());

    dm->SetPlay(true);
    dm->DUpdate(true);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(firedBeforeFieldersStepped);
    EXPECT_FLOAT_EQ(dm->CurTime(), 0.02f);
    // With no throw, catch, tag or idle wait set up, the formation update is the single logged
    // call.
    EXPECT_EQ(TakeLog(), Lines{FormationStep});
    for (const FakeFielder& f : fielders) EXPECT_EQ(f.calls, Lines{"Update(0.020000)"});
}

// A release can come from the stored release time or from the timer, and whichever is first must
// stop the other. In the first case the clock reads 0.02 after step 1, past 0.01, so the release
// happens there although the timer is set for 0.5. In the second both fall due at 0.5, which is
// step 25 at 0.02 a step.
TEST_F(DefenseStep, AThrowReleaseRunsExactlyOnceEvenWhenItsTimerIsLate) {
    struct Case {
        const char* name;
        float releaseTime;
        int expectedStep;
    };
    const Case cases[] = {{"release time passed before the timer", 0.01f, 1}, {"timer on time", 0.5f, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dm->SetCurTime(0.0f);
        dm->SetPlay(true);
        dm->InvokedThrowStartTIme = c.releaseTime;
        DInvokeManager::Invoke("OnThrowBallStart", [this] { dm->OnThrowBallStart(); }, 0.5f);
        std::vector<int> releaseSteps;
        // Fifty steps cover one second, well past the 0.5 timer, so a second release would show
        // up.
        for (int step = 1; step <= 50; ++step) {
            dm->DUpdate(true);
            const Lines log = TakeLog();
            const auto n = std::count(log.begin(), log.end(), "plays.OnThrowBallStart");
            // Adds the step once per logged release, so two releases within one step are also
            // caught.
            for (int i = 0; i < n; ++i) releaseSteps.push_back(step);
        }
        EXPECT_EQ(releaseSteps, std::vector<int>{c.expectedStep});
        // Removes any timer left over, so it cannot fire in the next case.
        DInvokeManager::Reset();
    }
}

// When the idle wait is over, the manager runs BaseDefense again with neutral arguments. It resets
// the wait only if that call set up a play; otherwise the wait stays and the check can be
// repeated.
TEST_F(DefenseStep, CatchIdleResetsOnlyWhenItsRecheckStartedAPlay) {
    struct Case {
        const char* name;
        bool idlePassed;
        bool startsPlay;
        Lines expected;
    };
    const Case cases[] = {
        {"idle time not over", false, true, {"catchIdle.Update", FormationStep}},
        {"re-check starts nothing", true, false,
         {"catchIdle.Update", "plays.BaseDefense(0,0,0,0,0)", FormationStep}},
        {"re-check starts a throw", true, true,
         {"catchIdle.Update", "plays.BaseDefense(0,0,0,0,0)", "catchIdle.Reset", FormationStep}},
    };
    dm->SetPlay(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        throwM->SetupDone = false;
        catchIdle->SetupDone = true;
        catchIdle->idlePassed = c.idlePassed;
        // Plays the part of a handler that starts a throw. It runs inside BaseDefense, so the
        // manager finds the throw set up as soon as the call returns. In the first row it never
        // runs, because the idle time is not over.
        plays->onBaseDefense = [this, &c] { throwM->SetupDone = c.startsPlay; };
        dm->DUpdate(true);
        EXPECT_EQ(TakeLog(), c.expected);
        dm->SetCurTime(0.0f);
    }
}

// Only a tag that is set up and not done is updated. If that update returns false, the tag is
// cancelled and an idle wait is set up for the player holding the ball, here the shortstop with
// role 6.
TEST_F(DefenseStep, AFailingTagIsCancelledAndTheTaggerRecheckedAfterTheTagDelay) {
    struct Case {
        const char* name;
        bool setUp;
        bool done;
        bool canSucceed;
        Lines expected;
    };
    const std::string tagStep = "tag.Update(0.020000)";
    const std::string recheck = "catchIdle.Setup(6," + std::to_string(DDefine::Idle_Check_Time_After_Tag) + ")";
    const Case cases[] = {
        {"tag still possible", true, false, true, {tagStep, FormationStep}},
        {"tag lost", true, false, false, {tagStep, "plays.CancelTag(false)", recheck, FormationStep}},
        {"tag already over", true, true, false, {FormationStep}},
        {"no tag", false, false, false, {FormationStep}},
    };
    // The rows build their text from the constant and would follow a change to it; this line pins
    // the value at 0.8.
    EXPECT_EQ(recheck, "catchIdle.Setup(6,0.800000)");
    dm->SetPlay(true);
    dm->SetBallHavePlayer(Role::ePP_SS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dm->SetCurTime(0.0f);
        // The fake's Setup sets this flag, so without the reset the row after "tag lost" would
        // also log catchIdle.Update.
        catchIdle->SetupDone = false;
        tag->SetupDone = c.setUp;
        tag->PlayDone = c.done;
        tag->canSucceed = c.canSucceed;
        dm->DUpdate(true);
        EXPECT_EQ(TakeLog(), c.expected);
    }
}

// Fills the play state with non-default values first, so that a field the reset skips is visible
// afterwards.
TEST_F(DefenseStep, ResetClearsThePlayButKeepsClockHolderAndFormation) {
    dm->SetPlay(true);
    dm->SetCurTime(3.5f);
    dm->SetBallHavePlayer(Role::ePP_SS);
    dm->CurrentBallAttachPlayer = Role::ePP_SS;
    dm->CurrentFormationID = 10;
    dm->SetAfterRewind(true);
    dm->InvokedThrowStartTIme = 2.0f;
    dm->FirstDefenseAfterCatchDone = true;
    dm->EndSituationOneMoreThrow = true;
    DPlayReserveInfo reserved;
    reserved.role = Role::ePP_2B;
    reserved.type = DEFENSE_PLAY_RESERVE_TYPE::Throw;
    dm->reservePlay.push_back(reserved);
    // A timer that is still waiting; the reset must drop it, or it would fire in the following
    // play.
    DInvokeManager::Invoke("OnHitCatch", [] {}, 1.0f);
    info->SetHitBallCatchType(HITBALL_CATCH_TYPE::HardInfieldGround, HITBALL_CATCH_TYPE::EasyInfieldGround);
    info->SetStealOrHoldOrWildPitch(true);
    info->SetNotOut(true);
    info->RunnerHoldDelay = 0.4f;
    info->HoldBase = MBaseType::Base2;
    info->SetOutCount(2);

    // Sent as an event, so the route from the event manager to the defence is covered too.
    Instance::EVENT_MANAGER()->OnEvent_Defense(DEFENSE_EVENT_TYPE::Reset, 0);

    // The order is part of the check. SetReserveBase(0) clears the reserved base, as 0 is
    // MBaseType::None.
    EXPECT_EQ(TakeLog(), (Lines{"hitCatch.Reset", "throw.Reset", "throwCatch.Reset", "tag.Reset", "runToBase.Reset",
                                "timeExpect.Reset", "userControl.SetReserveBase(0)", "catchIdle.Reset",
                                "formation.Reset(true,true)", "loseBall.Reset", "errorJudge.Reset"}));
    for (const FakeFielder& f : fielders) {
        EXPECT_EQ(f.calls, (Lines{"Reset(true)", "RenewPlayKey", "SetErrorCount(0)"}));
    }
    EXPECT_FALSE(dm->isAfterRewind());
    EXPECT_EQ(dm->InvokedThrowStartTIme, 0.0f);
    EXPECT_FALSE(dm->FirstDefenseAfterCatchDone);
    EXPECT_FALSE(dm->EndSituationOneMoreThrow);
    EXPECT_TRUE(dm->reservePlay.empty());
    EXPECT_TRUE(DInvokeManager::InvokeList().empty());
    EXPECT_EQ(info->hitBallCatchType, HITBALL_CATCH_TYPE::None);
    EXPECT_EQ(info->hitBallCatchType_FirstDecision, HITBALL_CATCH_TYPE::None);
    EXPECT_FALSE(info->StealOrHoldOrWildPitch);
    EXPECT_FALSE(info->NotOutSituation);
    EXPECT_EQ(info->RunnerHoldDelay, 0.0f);
    EXPECT_EQ(info->HoldBase, MBaseType::None);
    // Left alone.
    EXPECT_EQ(info->outCount, 2);
    // Play stays on and the clock stays at 3.5: stopping play or restarting the clock is a
    // separate step for the caller.
    EXPECT_TRUE(dm->Play());
    EXPECT_EQ(dm->CurTime(), 3.5f);
    EXPECT_EQ(dm->BallHavePlayer(), Role::ePP_SS);
    EXPECT_EQ(dm->CurrentBallAttachPlayer, Role::ePP_SS);
    EXPECT_EQ(dm->CurrentFormationID, 10);
}

// Both forms set the clock to 0. With true, the old reading of 2.5 is also handed to the formation
// and the fielders as elapsed time, so they can shift times they hold.
TEST_F(DefenseStep, ClockRestartRebasesWhatWasScheduledOnlyWhenAsked) {
    dm->SetCurTime(1.25f);
    dm->RestartClock(false);
    EXPECT_EQ(dm->CurTime(), 0.0f);
    EXPECT_TRUE(TakeLog().empty());
    dm->SetCurTime(2.5f);
    dm->RestartClock(true);
    EXPECT_EQ(dm->CurTime(), 0.0f);
    EXPECT_EQ(TakeLog(), Lines{"formation.ReCalcCurTime(2.500000)"});
    // The list has one entry, which also proves that the restart with false did not reach this
    // fielder.
    EXPECT_EQ(Fielder(Role::ePP_RF).calls, Lines{"ReCalcCurTime(2.500000)"});
    // A negative clock is lifted to 0 when play starts.
    dm->SetCurTime(-1.0f);
    dm->SetPlay(true);
    EXPECT_EQ(dm->CurTime(), 0.0f);
}

using DefenseEvents = DefenseFixture;

TEST_F(DefenseEvents, BaseButtonTakesOnlyBasesOneToFive) {
    EventManager* events = Instance::EVENT_MANAGER();
    // Covers both sides of the range: -1, 0, 6 and 7 are dropped, while the bounds 1 and 5 go
    // through.
    for (const int param : {-1, 0, 6, 7, 1, 5}) events->OnEvent_Defense(DEFENSE_EVENT_TYPE::DefenseBase, param);
    EXPECT_EQ(TakeLog(), (Lines{"plays.OnBaseButton(1)", "plays.OnBaseButton(5)"}));
}

TEST_F(DefenseEvents, BattedBallSetUpOnAFoulAlsoRewindsInTheSameCall) {
    EventManager* events = Instance::EVENT_MANAGER();
    info->SetFoul(false);
    events->OnEvent_Defense(DEFENSE_EVENT_TYPE::Hit_Defense_Setup, 0);
    EXPECT_EQ(TakeLog(), Lines{"plays.OnHitDefenseSetup"});
    info->SetFoul(true);
    events->OnEvent_Defense(DEFENSE_EVENT_TYPE::Hit_Defense_Setup, 0);
    // The setup handler still runs first on a foul; the rewind follows it with timing value 2.
    EXPECT_EQ(TakeLog(), (Lines{"plays.OnHitDefenseSetup", "plays.OnRewind(2)"}));
}

TEST_F(DefenseEvents, FixedStepEventRunsTheDefenseStepAndPitchEndGlovesTheBall) {
    EventManager* events = Instance::EVENT_MANAGER();
    dm->SetPlay(true);
    events->OnEvent_Defense(DEFENSE_EVENT_TYPE::FixedUpdate, 0);
    EXPECT_EQ(TakeLog(), Lines{FormationStep});
    // The pitch has to be in flight before it can end in the catcher's glove.
    static_cast<BallManager*>(Instance::BALL_MANAGER())->SetBallType(BallType::PitchBall);
    events->OnEvent_Defense(DEFENSE_EVENT_TYPE::PitcherThrowEnd, 0);
    EXPECT_EQ(dm->CurrentBallAttachPlayer, Role::ePP_C);
}

using DefenseQueries = DefenseFixture;

// Checks the order of precedence: mound or plate during a hold or steal, then the receiver of a
// thrown ball, then the fielder going for a batted ball, then the holder, and last the ball
// itself.
TEST_F(DefenseQueries, BallPointFollowsHolderCatcherAndReceiverAndIsTheMoundDuringAHoldOrSteal) {
    RestBallAt({40.0f, 3.0f, 50.0f});
    Fielder(Role::ePP_P).foot = {0.0f, 0.2f, 18.5f};
    Fielder(Role::ePP_SS).foot = {-8.0f, 0.0f, 25.0f};
    Fielder(Role::ePP_CF).foot = {0.0f, 0.0f, 80.0f};
    Fielder(Role::ePP_1B).foot = {19.0f, 0.0f, 19.0f};
    struct Case {
        const char* name;
        int formationEvent;
        Role holder;
        bool hitCatchPending;
        bool throwDone;
        Vector3 expected;
    };
    const Vector3 mound{0.0f, 0.0f, DDefine::Mound_Dist};
    const Case cases[] = {
        {"hold, pitcher has it", IDFieldFormationManager::Pitcher_Hold, Role::ePP_P, true, true, mound},
        {"steal, pitcher has it", IDFieldFormationManager::Runner_Steal, Role::ePP_P, false, false, mound},
        {"steal, catcher has it", IDFieldFormationManager::Runner_Steal, Role::ePP_C, false, false, Vector3::zero},
        {"loose ball", 0, Role::ePP_NONE, false, false, {40.0f, 0.0f, 50.0f}},
        {"holder", 0, Role::ePP_SS, false, false, {-8.0f, 0.0f, 25.0f}},
        {"catch on its way wins over the holder", 0, Role::ePP_SS, true, false, {0.0f, 0.0f, 80.0f}},
        {"thrown ball's receiver wins over both", 0, Role::ePP_SS, true, true, {19.0f, 0.0f, 19.0f}},
    };
    hitCatch->catcher = Role::ePP_CF;
    throwCatch->receiver = Role::ePP_1B;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        formation->curEvent = c.formationEvent;
        dm->SetBallHavePlayer(c.holder);
        hitCatch->SetupDone = c.hitCatchPending;
        // Throw finished but reception only set up: the ball is on its way to the first baseman.
        throwM->SetupDone = throwM->PlayDone = c.throwDone;
        throwCatch->SetupDone = c.throwDone;
        ExpectNear(dm->BallPos(), c.expected);
        // Every fielder was handed the same point.
        for (const FakeFielder& f : fielders) ExpectNear(f.ballPoint(), c.expected);
    }
    // A fielder that outlives its match gets the zero point, not a dangling manager.
    const BallOrBallCatcherPosDelegate kept = Fielder(Role::ePP_SS).ballPoint;
    Instance::Destroy();
    ExpectNear(kept(), Vector3::zero);
}

// The clock is at 0.5, so a batted-ball catch at 2.0 leaves 1.5 and a loose-ball chase ending at
// 3.0 leaves 2.5. When both are pending the batted ball decides. Without a batted-ball record the
// answer is -1, even if a chase is pending.
TEST_F(DefenseQueries, CatchRemainTimeIsZeroForARecordWithNothingPending) {
    struct Case {
        const char* name;
        bool record;
        bool hitPending;
        bool loosePending;
        float expected;
    };
    const Case cases[] = {
        {"no catch record", false, false, true, -1.0f},
        {"batted-ball catch on its way", true, true, true, 1.5f},
        {"loose-ball chase on its way", true, false, true, 2.5f},
        {"record, nothing pending", true, false, false, 0.0f},
    };
    dm->SetCurTime(0.5f);
    hitCatch->catchTime = 2.0f;
    loseBall->catchTime = 3.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hitCatch->hasRecord = c.record;
        hitCatch->SetupDone = true;
        // SetupDone is true in all rows, so this flag alone decides whether the batted-ball catch
        // is pending.
        hitCatch->PlayDone = !c.hitPending;
        loseBall->SetupDone = c.loosePending;
        EXPECT_FLOAT_EQ(dm->GetCatchRemainTime(), c.expected);
    }
}

TEST_F(DefenseQueries, PlayDoneAndTurnEndByWhatIsStillPending) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool playDone;
        // Result when the first argument is true and the user's base is Base2: a pending tag at
        // that same base no longer blocks, while other pending plays still do.
        bool playDoneWithTagException;  // user base 2
        bool turnEnd;
    };
    const Case cases[] = {
        {"nothing pending", [] {}, true, true, true},
        {"throw on its way", [this] { throwM->SetupDone = true; }, false, false, false},
        {"throw on its way after the first play", [this] {
             throwM->SetupDone = true;
             // The same pending throw as in the row above. The flag lets the turn end, but the
             // play itself is still not done.
             dm->FirstDefenseAfterCatchDone = true;
         }, false, false, true},
        {"batted-ball catch on its way", [this] {
             hitCatch->SetupDone = true;
             // The flag does not help here: a batted ball that is yet to be caught keeps the turn
             // open.
             dm->FirstDefenseAfterCatchDone = true;
         }, false, false, false},
        {"juggle", [this] { loseBall->juggle = true; }, false, false, false},
        {"tag at the user's base", [this] {
             tag->SetupDone = true;
             tag->base = MBaseType::Base2;
         }, false, true, false},
        {"tag at another base", [this] {
             tag->SetupDone = true;
             // The user's base is Base2, so a tag at Base3 gets no exception.
             tag->base = MBaseType::Base3;
         }, false, false, false},
        {"tag over", [this] {
             tag->SetupDone = tag->PlayDone = true;
         }, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags live in the common base class, so the six records can be cleared in one loop
        // before a case is arranged.
        const std::initializer_list<DManagerBase*> records{hitCatch, throwM, throwCatch, tag, runToBase, loseBall};
        for (DManagerBase* m : records) {
            m->SetupDone = m->PlayDone = false;
        }
        loseBall->juggle = false;
        dm->FirstDefenseAfterCatchDone = false;
        c.arrange();
        EXPECT_EQ(dm->IsPlayDone(false, false, MBaseType::Base2), c.playDone);
        EXPECT_EQ(dm->IsPlayDone(true, false, MBaseType::Base2), c.playDoneWithTagException);
        // With no user base there is nothing to except, so the result must equal the plain one.
        EXPECT_EQ(dm->IsPlayDone(true, false, MBaseType::None), c.playDone);
        EXPECT_EQ(dm->IsEnableTurnEnd(), c.turnEnd);
    }
}

TEST_F(DefenseQueries, RecordQueriesReadTheSubManagersOnlyWhenSetUp) {
    // Nothing is set up yet: both plans are empty and the speed type falls back to SafeSpeed.
    EXPECT_FALSE(dm->HitCatchPlan());
    EXPECT_FALSE(dm->LoseBallCatchPlan());
    EXPECT_EQ(dm->GetHitCatchSpeedType(), HIT_CATCH_SPEED_TYPE::SafeSpeed);
    hitCatch->hasRecord = true;
    hitCatch->speed = HIT_CATCH_SPEED_TYPE::DynamicSpeed;
    hitCatch->SetupDone = true;
    hitCatch->catchPos = {5.0f, 1.2f, 60.0f};
    hitCatch->catchTime = 2.5f;
    hitCatch->moveEndTime = 2.0f;
    hitCatch->fly = true;
    const auto plan = dm->HitCatchPlan();
    ASSERT_TRUE(plan);
    ExpectNear(plan->pos, hitCatch->catchPos);
    EXPECT_EQ(plan->time, 2.5f);
    EXPECT_EQ(plan->moveEndTime, 2.0f);
    EXPECT_TRUE(plan->isFly);
    EXPECT_EQ(dm->GetHitCatchSpeedType(), HIT_CATCH_SPEED_TYPE::DynamicSpeed);

    dm->SetCurTime(4.0f);
    tag->startTime = 3.25f;
    tag->base = MBaseType::BaseH;
    tag->SetupDone = true;
    // The wait is the time since the tag began: 4.0 minus 3.25.
    EXPECT_FLOAT_EQ(dm->GetTagWaitTime(), 0.75f);
    const IDefenseManager::TagAttempt attempt = dm->GetTagAttempt();
    EXPECT_EQ(attempt.base, MBaseType::BaseH);
    EXPECT_TRUE(attempt.setupDone);
    EXPECT_FALSE(attempt.playDone);
    EXPECT_EQ(dm->GetExpectTimeFromNow(3, false), 3.0f);
}

// Uses no fixture or hub, so the manager has to cope with absent sub-managers. Times answer -1,
// plans are empty, positions are the zero point, and play counts as done.
TEST(DefenseManagerAlone, WithoutSubManagersEveryQueryIsNeutral) {
    // The tag manager is built in unless a factory replaces it; this one makes none.
    DefenseManager::Parts parts;
    parts.tag = [](DefenseManager&) { return std::unique_ptr<IDTagManager>(); };
    DefenseManager dm(std::move(parts));
    EXPECT_EQ(dm.GetCatchRemainTime(), -1.0f);
    EXPECT_EQ(dm.GetTagWaitTime(), -1.0f);
    EXPECT_TRUE(dm.IsPlayDone(false, false, MBaseType::None));
    EXPECT_TRUE(dm.IsEnableTurnEnd());
    EXPECT_FALSE(dm.HitCatchPlan());
    EXPECT_FALSE(dm.FirstBallImpact());
    EXPECT_EQ(dm.GetTagAttempt().base, MBaseType::None);
    ExpectNear(dm.BallPos(), Vector3::zero);
    ExpectNear(dm.GetBallPos_For_Camera(), Vector3::zero);
    dm.SetPlay(true);
    dm.DUpdate(true);
    // The clock still advances by one step although there is nobody to update.
    EXPECT_FLOAT_EQ(dm.CurTime(), 0.02f);
}

// Recording a replay counts as deciding plays, while playing one back does not, nor does server
// control.
TEST_F(DefenseQueries, ControlTypesThatDecidePlays) {
    struct Case {
        MControlType type;
        bool mine;
    };
    const Case cases[] = {{MControlType::None, false},           {MControlType::Player, true},
                          {MControlType::AI, true},              {MControlType::Server, false},
                          {MControlType::Replay_Recording, true}, {MControlType::Replay_Playing, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        info->SetDefenseControlType(c.type);
        EXPECT_EQ(dm->IsMyClientControl(), c.mine);
    }
}

TEST_F(DefenseQueries, AttachedBallGoesIntoTheCarriersHandOrGlove) {
    // Builds the smallest model that works: a root below the model object, with one attach point
    // for the throwing hand and one for the glove. Their names matter because the ball's parent is
    // checked against them.
    Engine::GameObject* model = Engine::GameObject::Create("Shortstop");
    Engine::GameObject* root = Engine::GameObject::Create("Root_Dummy");
    root->transform()->SetParent(model->transform(), false);
    Engine::GameObject* hand = Engine::GameObject::Create("R_Hand_throw");
    hand->transform()->SetParent(root->transform(), false);
    Engine::GameObject* glove = Engine::GameObject::Create("L_Hand_catch");
    glove->transform()->SetParent(root->transform(), false);
    Actor actor;
    actor.model = std::make_unique<ActorObject>();
    actor.model->Setting(model, false);
    Fielder(Role::ePP_SS).actor = &actor;
    auto* balls = static_cast<BallManager*>(Instance::BALL_MANAGER());

    dm->AttachBall(Role::ePP_SS, BallAttachType::Hand);
    EXPECT_EQ(ball->transform()->parent(), hand->transform());
    EXPECT_EQ(balls->GetBallType(), BallType::CatchBall);
    EXPECT_EQ(balls->catchPlayerTransfrom(), model->transform());
    // No role: the current carrier moves it to his glove.
    dm->AttachBall(Role::ePP_NONE, BallAttachType::Glove);
    EXPECT_EQ(ball->transform()->parent(), glove->transform());
    // Any other kind only names the carrier.
    dm->AttachBall(Role::ePP_SS, BallAttachType::None);
    EXPECT_EQ(ball->transform()->parent(), glove->transform());
    // The actor is a local of this test, while the fielder lives on into TearDown.
    Fielder(Role::ePP_SS).actor = nullptr;
}

// Adds one condition at a time. A batted-ball catch counts only once it has motion data, and a
// loose-ball chase only once it has a catcher, after which it beats the batted ball. Planned
// points are returned with height 0: (10, 1.5, 40) becomes (10, 0, 40).
TEST_F(DefenseQueries, CameraBallPointPrefersThePlannedCatchPoints) {
    RestBallAt({1.0f, 2.0f, 3.0f});
    auto* balls = static_cast<BallManager*>(Instance::BALL_MANAGER());
    ExpectNear(dm->GetBallPos_For_Camera(), {1.0f, 2.0f, 3.0f});
    hitCatch->catchPos = {10.0f, 1.5f, 40.0f};
    hitCatch->SetupDone = true;
    // The catch is set up but has no motion data, so the ball's own position is still used, height
    // included.
    ExpectNear(dm->GetBallPos_For_Camera(), {1.0f, 2.0f, 3.0f});
    hitCatch->motionData = true;
    ExpectNear(dm->GetBallPos_For_Camera(), {10.0f, 0.0f, 40.0f});
    loseBall->catchPos = {-6.0f, 0.3f, 12.0f};
    loseBall->SetupDone = true;
    ExpectNear(dm->GetBallPos_For_Camera(), {10.0f, 0.0f, 40.0f});
    loseBall->catcher = Role::ePP_C;
    ExpectNear(dm->GetBallPos_For_Camera(), {-6.0f, 0.0f, 12.0f});
    // Once a loose ball is picked up the camera follows the ball itself.
    loseBall->PlayDone = true;
    balls->SetBallType(BallType::LoseBall);
    RestBallAt({7.0f, 1.0f, 8.0f});
    ExpectNear(dm->GetBallPos_For_Camera(), {7.0f, 0.0f, 8.0f});
}

TEST_F(DefenseQueries, HolderAndAttachedBallBookkeeping) {
    dm->AttachBall(Role::ePP_SS, BallAttachType::Hand);
    EXPECT_EQ(dm->CurrentBallAttachPlayer, Role::ePP_SS);
    // No role: the current carrier keeps it; an unknown role changes nothing.
    dm->AttachBall(Role::ePP_NONE, BallAttachType::Glove);
    EXPECT_EQ(dm->CurrentBallAttachPlayer, Role::ePP_SS);
    dm->AttachBall(Role::ePP_BATTER, BallAttachType::Glove);
    EXPECT_EQ(dm->CurrentBallAttachPlayer, Role::ePP_SS);
    // Naming a new holder does not move the attached ball; only clearing the holder also clears
    // the carrier.
    dm->SetBallHavePlayer(Role::ePP_2B);
    EXPECT_EQ(dm->CurrentBallAttachPlayer, Role::ePP_SS);
    dm->SetBallHavePlayer(Role::ePP_NONE);
    EXPECT_EQ(dm->CurrentBallAttachPlayer, Role::ePP_NONE);
    EXPECT_EQ(dm->GetDPlayer(Role::ePP_RF), &Fielder(Role::ePP_RF));
    EXPECT_EQ(dm->GetDPlayer(Role::ePP_BATTER), nullptr);
    // The integer form takes an index from 0 to 8, so 9 is the first one out of range.
    EXPECT_EQ(dm->GetDPlayer(9), nullptr);
}

// Adds the AIDefenseConst and DefenseFormation sample tables to the fixture and selects stadium 1.
class DefenseFormationShift : public DefenseFixture {
protected:
    void SetUp() override {
        DefenseFixture::SetUp();
        // Clears the loader after the base setup, so the tables are read from the two texts
        // provided next.
        AssetLoader::Destroy();
        ProvideTable("AIDefenseConst", SourceFile("data/bundles/tbl/AIDefenseConst.csv"));
        ProvideTable("DefenseFormation", SourceFile("data/bundles/tbl/DefenseFormation.csv"));
        ASSERT_TRUE(AIDefenseConstTBL::Inst().Initialize());
        ASSERT_TRUE(DefenseFormationTBL::Inst().Initialize());
        info->SetStadiumTID(1);
    }
    void TearDown() override {
        // The tables go before the base TearDown, which destroys the loader and the hub.
        DefenseFormationTBL::Inst().Destroy();
        AIDefenseConstTBL::Inst().Destroy();
        DefenseFixture::TearDown();
    }
};

TEST_F(DefenseFormationShift, SampleStadiumHasTheDefaultAndHomeRunGroups) {
    // The constants table yields a number that has to be cast before it can serve as a group id.
    const int homeRun = static_cast<int>(AIDefenseConstTBL::GetData(AIDefenseConstantsType::HomeRun_Formation_ID));
    info->SetFormationID(static_cast<int>(AIDefenseConstTBL::GetData(AIDefenseConstantsType::Default_Formation_ID)));
    Instance::EVENT_MANAGER()->OnEvent_Defense(DEFENSE_EVENT_TYPE::SetFormation, 0);
    EXPECT_EQ(dm->CurrentFormationID, 1);
    dm->SetFormationShift(homeRun, true);
    EXPECT_EQ(dm->CurrentFormationID, homeRun);
    // A group is turned into the stadium's own formation row: for stadium 1, group 1 gives row 101
    // and the home-run group gives row 110. The formation is reset before each shift.
    EXPECT_EQ(TakeLog(), (Lines{"formation.Reset(false,false)", "formation.OnFormationShift(101,false)",
                                "formation.Reset(false,false)", "formation.OnFormationShift(110,true)"}));
}

TEST_F(DefenseFormationShift, AGroupTheStadiumLacksChangesNothing) {
    dm->CurrentFormationID = 3;
    // Stadium 1 has no group 99, and below stadium 7 has no group 1. The empty log shows that the
    // lookup comes before the formation reset, so a failed shift leaves the current formation
    // running.
    dm->SetFormationShift(99, false);
    info->SetStadiumTID(7);
    dm->SetFormationShift(1, false);
    EXPECT_EQ(dm->CurrentFormationID, 3);
    EXPECT_TRUE(TakeLog().empty());
}

}  // namespace

}  // namespace DefenseManagerTestLocal

}  // namespace DefenseTest
