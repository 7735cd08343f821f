/*
 * Steps fielders by hand through their queue of timed acts and checks what each step fires, ends,
 * adds or leaves alone. Many tests queue acts with a start time, call Update with the current time
 * and read the outcome from ActList, the parameters or the recorded sounds; the others call the
 * speed, fence, ready, statistics, reset and rewind methods directly. A fielder made through the
 * fixture gets an actor appended to its list, so actors[0] belongs to the first one in a test.
 * Times passed to Update grow within a test, because acts are judged against them.
 */
#include "engine/animation/HeadLookController.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/defense/DActFunc.h"
#include "mechanism/hub/DDefine.h"
#include "tests/mechanism/defense/FielderFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace FielderTest {

namespace DPlayerTestLocal {

namespace {

using P = E_PLAYER_POSITION;

class DPlayerTest : public FielderFixture {};

// Which animation acts have fired, in list order.
std::vector<bool> Fired(const DPlayer& p) {
    // Acts of other kinds are skipped, so an index here counts animations only and differs from
    // the index in ActList once a move or turn is queued before one.
    std::vector<bool> out;
    for (const auto& a : p.ActList()) {
        if (a->type == D_ACT_TYPE::Animation) out.push_back(a->Start());
    }
    return out;
}

// One flag for each act of whatever kind, so a position here is the position in ActList: the order
// of adding, as long as nothing was erased.
std::vector<bool> Ended(const DPlayer& p) {
    std::vector<bool> out;
    for (const auto& a : p.ActList()) out.push_back(a->End);
    return out;
}

TEST_F(DPlayerTest, OneAnimationTriggerPerStep) {
    DPlayer& p = Fielder(P::ePP_SS);
    p.AddActAnimation(0.0f, "A");
    p.AddActAnimation(0.0f, "B");
    // Both acts are due at 0, yet the step at 0.02 fires just the first in the list; B stays
    // queued and fires at 0.04.
    p.Update(0.02f, nullptr);
    EXPECT_EQ(Fired(p), (std::vector<bool>{true, false}));
    p.Update(0.04f, nullptr);
    EXPECT_EQ(Fired(p), (std::vector<bool>{true, true}));
}

TEST_F(DPlayerTest, ClearNotStartActByKindAndTime) {
    DPlayer& p = Fielder(P::ePP_SS);
    p.AddActAnimation(1.0f, "A");       // 0: start equals the clear time: ended
    p.AddActAnimation(0.5f, "B");       // 1: earlier: stays
    p.AddActMove(0.0f, 2.0f, {}, {1, 0, 0}, false);  // 2: moves stay
    p.AddActRotation(0.0f, 0.5f, {}, {1, 0, 0});     // 3: finishes by 1.0: stays
    p.AddActRotation(0.8f, 0.5f, {}, {1, 0, 0});     // 4: not finished by 1.0: ended
    p.AddActRotationToBall(0.5f, 1.0f);              // 5: stays
    p.AddActStandAndTurn(true, 0.0f);                // 6: ended
    p.AddActParameter(2.0f, "Blend", 1.0f, false);   // 7: ended
    // None picks out no single kind, so one call judges the whole list, each act by the rule of
    // its kind. For the two rotations the finish counts: 0.0 + 0.5 is within 1.0, while 0.8 + 0.5
    // = 1.3 is not.
    p.ClearNotStartAct(D_ACT_TYPE::None, 1.0f);
    EXPECT_EQ(Ended(p), (std::vector<bool>{true, false, false, false, true, false, true, true}));

    DPlayer& q = Fielder(P::ePP_2B);
    q.AddActAnimation(0.0f, "A");
    q.AddActAnimation(5.0f, "B");
    q.AddActMove(0.0f, 2.0f, {}, {1, 0, 0}, false);
    q.Update(0.02f, nullptr);
    // Both start times, 0 and 5, lie after -1, so the time rule alone would end both animations.
    // Having fired is what keeps the first one.
    q.ClearNotStartAct(D_ACT_TYPE::None, -1.0f);
    // The fired animation stays (it started), the later one ends, the move runs on.
    EXPECT_EQ(Ended(q), (std::vector<bool>{false, true, false}));
}

TEST_F(DPlayerTest, TriggerFollowUps) {
    struct Case {
        const char* trigger;
        const char* intName;
        int value;
        bool rotateOnExit;
        std::vector<int> sounds;
    };
    // For RunStop the rows sit on both edges of a range: 1101 and 1108 switch the exit rotation
    // off, their neighbours 1100 and 1109 leave it on. For HitCatch, 2002 and 2003 play sound 5
    // and the values on either side play none.
    const Case cases[] = {
        {"RunStop", "RunStopType", 1100, true, {}},  {"RunStop", "RunStopType", 1101, false, {}},
        {"RunStop", "RunStopType", 1108, false, {}}, {"RunStop", "RunStopType", 1109, true, {}},
        {"HitCatch", "HitCatchType", 2001, true, {}}, {"HitCatch", "HitCatchType", 2002, true, {5}},
        {"HitCatch", "HitCatchType", 2003, true, {5}}, {"HitCatch", "HitCatchType", 2004, true, {}},
        {"BaseStep", "P1", 0, true, {}},             {"Idle", "P1", 0, false, {}},
    };
    for (const Case& c : cases) {
        // The recorder belongs to the fixture and outlives the case, so sounds of the row before
        // would otherwise be counted again.
        sound.sounds.clear();
        DPlayer& p = Fielder(P::ePP_SS);
        // The type has to be in place before the step, since the follow-up is decided in the same
        // step that fires the trigger.
        p.SetParameter(c.intName, c.value);
        p.AddActAnimation(0.0f, c.trigger);
        p.Update(0.02f, nullptr);
        EXPECT_EQ(Bool(p, "ShouldRotate_OnExit"), c.rotateOnExit) << c.trigger << " " << c.value;
        EXPECT_EQ(sound.sounds, c.sounds) << c.trigger << " " << c.value;
    }
}

TEST_F(DPlayerTest, QueueCleanUpTriggers) {
    DPlayer& p = Fielder(P::ePP_SS);
    p.AddActAnimation(0.0f, "Throw");
    p.AddActAnimation(3.0f, "A");
    p.AddActAnimation(4.0f, "CatchEnd");
    // Throw ends the animations still waiting behind it, whatever their names, but not itself.
    p.Update(0.02f, nullptr);
    EXPECT_EQ(Ended(p), (std::vector<bool>{false, true, true}));

    DPlayer& q = Fielder(P::ePP_SS);
    q.AddActAnimation(0.0f, "Run");
    q.AddActAnimation(3.0f, "CatchEnd");
    q.AddActAnimation(3.0f, "A");
    // Run is narrower than Throw: it ends the waiting CatchEnd and leaves the waiting A, though
    // both are due at the same time.
    q.Update(0.02f, nullptr);
    EXPECT_EQ(Ended(q), (std::vector<bool>{false, true, false}));

    DPlayer& r = Fielder(P::ePP_SS);
    r.AddActMove(0.0f, 5.0f, {}, {5, 0, 0}, false);
    r.AddActAnimation(0.0f, "RoundingReady");
    r.AddActAnimation(3.0f, "A");
    // RoundingReady also stops a move that would have run on to 5.0, besides the animation still
    // waiting.
    r.Update(0.02f, nullptr);
    EXPECT_EQ(Ended(r), (std::vector<bool>{true, false, true}));
}

TEST_F(DPlayerTest, HitCatchGuardsTheFieldUntilGoDugOut) {
    DPlayer& p = Fielder(P::ePP_CF);
    p.AddActAnimation(0.0f, "HitCatch");
    p.Update(0.02f, nullptr);
    EXPECT_TRUE(p.CheckOutSide());
    // Queued only now, after HitCatch has fired. The guard lasts between steps and is dropped by
    // the step that fires this trigger.
    p.AddActAnimation(0.0f, "GoDugOut");
    p.Update(0.04f, nullptr);
    EXPECT_FALSE(p.CheckOutSide());
}

TEST_F(DPlayerTest, ToughAndDynamicZoneBoundary) {
    DPlayer& p = Fielder(P::ePP_CF);
    const Vector3 a{0, 0, 60}, b{0, 0, 80};
    // Both speeds are looked up for 20 m, the distance from a to b, so 20 / tough is the time that
    // demands exactly the tough speed.
    const float tough = p.Tough_Speed_By_Dist(20.0f);
    const float safe = p.Safe_Speed_By_Dist(20.0f);
    // Exactly the tough speed is still the tough zone.
    EXPECT_TRUE(p.IsToughZone(a, b, 20.0f / tough));
    EXPECT_FALSE(p.IsDynamicZone(a, b, 20.0f / tough));
    // One percent less time asks for about one percent more speed, which is already past the tough
    // limit and falls into the dynamic zone.
    EXPECT_TRUE(p.IsDynamicZone(a, b, 20.0f / tough * 0.99f));
    // With time enough to arrive at the safe speed the catch is no longer tough.
    EXPECT_FALSE(p.IsToughZone(a, b, 20.0f / safe));
    // The pitcher's delay comes off the time he has.
    DPlayer& pitcher = Fielder(P::ePP_P);
    // 20 m in 2.15 s comes out as 10 m/s because 0.15 s is taken off first: 20 / 2.0. The fielder
    // below gets the same speed from 2.0 s with nothing taken off.
    EXPECT_FLOAT_EQ(pitcher.GetAverageSpeed(a, b, 2.15f), 10.0f);
    EXPECT_FLOAT_EQ(p.GetAverageSpeed(a, b, 2.0f), 10.0f);
}

TEST_F(DPlayerTest, FencePlayAtForceOneAndFour) {
    DPlayer& p = Fielder(P::ePP_CF);
    p.SetPosition({0, 0, 100});
    const Vector3 fence{0, 0, 120};
    const Vector3 target{0, 0, 0};
    Vector3 pos;
    float stop = 0.0f, delay = 0.0f;
    struct Case {
        float force, offset, delay;
    };
    // Forces 0.5 and 1 both place him 3 m in front of the fence, at z 117, with no delay. Force 4
    // places him 10 m in front, at z 110, and costs a second.
    for (Case c : {Case{1.0f, 3.0f, 0.0f}, Case{0.5f, 3.0f, 0.0f}, Case{4.0f, 10.0f, 1.0f}}) {
        const float t = p.FencePlay_Reach_Time(9.0f, c.force, fence, target, pos, stop, delay);
        EXPECT_NEAR(pos.z, 120.0f - c.offset, 1e-4f) << c.force;
        EXPECT_EQ(pos.x, 0.0f);
        EXPECT_FLOAT_EQ(delay, c.delay);
        // The target is the origin and the spot lies on the z axis, so its z serves as the
        // distance between them. The time is that distance at the tough speed, plus the delay,
        // plus the 9 s handed in.
        const float d2 = pos.z;
        EXPECT_NEAR(t, d2 / p.Tough_Speed_By_Dist(d2) + c.delay + 9.0f, 1e-4f);
    }
}

TEST_F(DPlayerTest, MoundTickResamplesOncePerStep) {
    DPlayer& p = Fielder(P::ePP_P);
    p.SetPosition({0, 0, 18.8f});
    p.Update(0.0f, nullptr);  // the foot on the mound switches the check on
    ASSERT_TRUE(p.ActivateMoundCheck());
    EXPECT_EQ(p.MoundCheckTimerTick(), 0.0f);
    // The step length lives in Engine::Time, apart from the time handed to Update, so the two are
    // kept in agreement: 0.05 for this step, then 0.02 to get from 0.05 to 0.07.
    Engine::Time::SetFixedDeltaTime(0.05f);
    p.Update(0.05f, nullptr);
    // Of the 0.05 only 0.016 is used up, which is one resample. Taking off as many as fit would
    // leave 0.002 instead of 0.034.
    EXPECT_NEAR(p.MoundCheckTimerTick(), 0.034f, 1e-6f);
    Engine::Time::SetFixedDeltaTime(0.02f);
    // Off the mound the check ends and the fielder stands on the ground.
    p.SetPosition({0, 0, 10.0f});
    p.Update(0.07f, nullptr);
    EXPECT_FALSE(p.ActivateMoundCheck());
    EXPECT_EQ(p.FootStepPosY().y, 0.0001f);
}

TEST_F(DPlayerTest, RenewPlayKeyAlwaysChanges) {
    DPlayer& p = Fielder(P::ePP_SS);
    int last = p.playKey();
    for (int i = 0; i < 50; ++i) {
        // Each key is compared with the one just before it; an older key may come back without
        // failing here.
        p.RenewPlayKey();
        EXPECT_NE(p.playKey(), last);
        last = p.playKey();
    }
}

TEST_F(DPlayerTest, PitcherNeverGetsADynamicCatch) {
    DPlayer& pitcher = Fielder(P::ePP_P);
    DPlayer& short_ = Fielder(P::ePP_SS);
    actors[0]->actorAttrib.SetPositionStat(ActorAttributeType::Dynamic_Zone_Chance, 1000.0f);
    actors[1]->actorAttrib.SetPositionStat(ActorAttributeType::Dynamic_Zone_Chance, 1000.0f);
    // A changed table does not reach the fielder by itself, so the speeds and chances are set up
    // again before the catch is drawn.
    pitcher.SetupDefenseSpeed();
    short_.SetupDefenseSpeed();
    // Has to exist before the chances are drawn, as the checks at the end read the lines logged by
    // those two calls.
    Engine::LogCapture logs;
    pitcher.SetToughDynamicCatchChance();
    short_.SetToughDynamicCatchChance();
    // A chance of 1000% cannot lose a draw, so the refusal comes from the pitcher's role and not
    // from luck; the shortstop with the same value gets his catch.
    EXPECT_FALSE(pitcher.DynamicCatch());
    EXPECT_TRUE(short_.DynamicCatch());
    // The chances are percents already.
    EXPECT_TRUE(logs.Contains("ePP_P 선수의 이번 타구 터프 캐치(확률50%)"));
    // The full 1000% stands beside False, so the refusal does not lower the logged chance.
    EXPECT_TRUE(logs.Contains("다이나믹 캐치(확률1000%) : False"));
}

TEST_F(DPlayerTest, SetReadyWithAForcedTypeFive) {
    DPlayer& p = Fielder(P::ePP_SS);
    p.AddActAnimation(0.0f, "HitCatch");
    p.Update(0.02f, nullptr);
    ASSERT_TRUE(p.CheckOutSide());
    Engine::Animator* animator = p.animator();
    const int before = animator->GetCurrentAnimatorStateInfo(0).fullPathHash;
    // A forced type of 0 or more would be pointless if the role still decided; 5 is stored as
    // given, while the -1 passed in ReadyTypeByRole leaves the choice to the role. The call also
    // ends the guarding begun by HitCatch.
    p.SetReady(0, 0, 5, true);
    EXPECT_EQ(p.GetParameter("DefenseReadyType"), 5);
    EXPECT_FALSE(p.CheckOutSide());
    // Read with no step in between: the call itself must not switch the animator to another state.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, before);
}

TEST_F(DPlayerTest, ReadyTypeByRole) {
    struct Case {
        P role;
        int type;
    };
    for (Case c : {Case{P::ePP_LF, 23}, Case{P::ePP_C, 11}, Case{P::ePP_3B, 22}, Case{P::ePP_1B, 21}}) {
        DPlayer& p = Fielder(c.role);
        p.SetReady(0, 0, -1, false);
        EXPECT_EQ(p.GetParameter("DefenseReadyType"), c.type) << EnumName(c.role);
    }
}

TEST_F(DPlayerTest, StatisticsRefreshOnlyWhenFlagged) {
    DPlayer& p = Fielder(P::ePP_SS);
    actors[0]->actorAttrib.SetPositionStat(ActorAttributeType::Throw_Wide_Probability, 42.0f);
    // Setting a value does not flag the table, so this check has to leave the fielder's copy
    // alone. Once flagged, the same call reads the table and clears the flag, which keeps later
    // checks from reading it again.
    p.CheckStatRefresh();
    EXPECT_NE(p.Throw_Wide_Probability(), 42.0f);
    actors[0]->actorAttrib.SetIsDefenseRefresh(true);
    p.CheckStatRefresh();
    EXPECT_EQ(p.Throw_Wide_Probability(), 42.0f);
    EXPECT_FALSE(actors[0]->actorAttrib.IsDefenseRefresh());
}

TEST_F(DPlayerTest, RebaseShiftsOnlyTimedKinds) {
    DPlayer& p = Fielder(P::ePP_SS);
    p.AddActAnimation(3.0f, "A");
    p.AddActMove(3.0f, 4.0f, {}, {1, 0, 0}, false);
    p.AddActRotation(3.0f, 1.0f, {}, {1, 0, 0});
    p.AddActParameter(3.0f, "Blend", 1.0f, false);
    p.AddActRotationToBall(3.0f, 1.0f);
    // Start times move back by the 2.0 given, from 3.0 to 1.0. The turn to the ball is the
    // exception and keeps 3.0. The casts below rely on the order of adding.
    p.ReCalcCurTime(2.0f);
    const auto& l = p.ActList();
    EXPECT_EQ(static_cast<DActAnimation*>(l[0].get())->StartTime, 1.0f);
    EXPECT_EQ(static_cast<DActMove*>(l[1].get())->m_StartTime, 1.0f);
    EXPECT_EQ(static_cast<DActRotation*>(l[2].get())->StartTime, 1.0f);
    EXPECT_EQ(static_cast<DActParameter*>(l[3].get())->StartTime, 1.0f);
    EXPECT_EQ(static_cast<DActRotationToBall*>(l[4].get())->fStartTime, 3.0f);
}

TEST_F(DPlayerTest, StandAndTurnFacesWhereTheBallIsWhenItLooksAgain) {
    DPlayer& p = Fielder(P::ePP_SS);
    const Vector3 foot = p.GetFootStepPos();
    const Vector3 ahead = p.forwadVector() * 10.0f;
    const Vector3 side = Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f) * ahead;
    Vector3 ball = foot + ahead;
    // Captures the variable and not its value, so assigning ball in the loop changes what the
    // fielder sees at his next look.
    p.SetBallOrBallCatcherPosDelegate([&] { return ball; });
    p.AddActStandAndTurn(true, 0.0f);
    // Each step the ball stands elsewhere; only the steps a recheck is due may turn him.
    struct Step {
        float time;
        Vector3 ball;
        size_t acts;
    };
    // The second step comes 0.04 after the first look and is too early, the third comes 0.12 after
    // it and is due. The ball changes sides between them, so a turn based on the position at 0.06
    // would show as the wrong end point.
    const Step steps[] = {
        {0.02f, foot + ahead, 1},  // looked: ahead, no turn
        {0.06f, foot + side, 1},   // not due
        {0.14f, foot - side, 2},   // due: turns toward where the ball is now
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.time);
        ball = s.ball;
        p.Update(s.time, nullptr);
        EXPECT_EQ(p.ActList().size(), s.acts);
    }
    ASSERT_EQ(p.ActList().size(), 2u);
    ASSERT_EQ(p.ActList()[1]->type, D_ACT_TYPE::Rotation);
    const Vector3 turnedTo = foot - side;
    // The end point is the ball's position with its height flattened to 0, so he turns on the spot
    // without tilting.
    EXPECT_EQ(static_cast<const DActRotation&>(*p.ActList()[1]).vEnd, (Vector3{turnedTo.x, 0.0f, turnedTo.z}));
}

TEST_F(DPlayerTest, StandAndTurnIsKeptSingleAndReArmed) {
    DPlayer& p = Fielder(P::ePP_SS);
    p.SetBallOrBallCatcherPosDelegate([] { return Vector3{-50, 0, 0}; });
    p.AddActStandAndTurn(true, 0.0f);
    p.Update(0.02f, nullptr);
    EXPECT_TRUE(p.IsStandTurnOnPlay());
    // The turn it asked for was queued behind it.
    ASSERT_EQ(p.ActList().size(), 2u);
    EXPECT_EQ(p.ActList()[1]->type, D_ACT_TYPE::Rotation);
    // A second call re-arms the act already in the list: it counts as not started again, now due
    // at 1.0, and the size stays at the stand turn plus its queued rotation.
    p.AddActStandAndTurn(true, 1.0f);
    EXPECT_FALSE(p.IsStandTurnOnPlay());
    EXPECT_EQ(p.ActList().size(), 2u);
    p.AddActMove(1.0f, 2.0f, {}, {1, 0, 0}, false);
    p.Update(1.02f, nullptr);
    // At 1.02 the move that starts at 1.0 is under way, and the stand turn gives way to it.
    EXPECT_TRUE(p.ActList()[0]->End);
}

// A step visits only the acts not spent; whatever arms a spent act again, or moves the list
// under it, must reach the next step (or the rest of the pass that made it).
TEST_F(DPlayerTest, ASpentActArmedAgainIsSteppedAgain) {
    struct Case {
        const char* name;
        // The second argument is a slot the case may fill with a change to be made from inside the
        // last step; left empty, the change happens between steps.
        std::function<void(DPlayer&, std::function<void()>&)> arrange;  // acts, steps, the change
        size_t act;                                                       // must have started after
        float lastStep;
    };
    const Vector3 far{0, 0, 60};
    const Case cases[] = {
        {"a stand turn set up again",
         [](DPlayer& p, std::function<void()>&) {
             // The step at 0.04 comes after the removal, so the act has been passed over as spent
             // before it is armed again. The next two cases follow the same pattern.
             p.AddActStandAndTurn(true, 0.0f);
             p.Update(0.02f, nullptr);
             p.RemoveStandAndTurn();
             p.Update(0.04f, nullptr);
             p.AddActStandAndTurn(true, 0.05f);
         },
         0, 0.06f},
        {"a catch walk set up again",
         [&](DPlayer& p, std::function<void()>&) {
             p.AddActCatchWalk(true, far, 0.0f, 5.0f);
             p.Update(0.02f, nullptr);
             p.ClearNotStartAct(D_ACT_TYPE::CatchWalk, 0.0f);
             p.Update(0.04f, nullptr);
             p.AddActCatchWalk(true, far, 0.05f, 5.0f);
         },
         0, 0.06f},
        {"a head look set up again",
         [](DPlayer& p, std::function<void()>&) {
             p.AddHeadLook(0.0f, 0.03f, 1.0f);
             p.Update(0.02f, nullptr);
             p.StopHeadLookAt();
             p.Update(0.04f, nullptr);
             p.AddHeadLook(0.05f, 1.0f, 1.0f);
         },
         0, 0.06f},
        {"an ended catch walk erased from before a waiting animation",
         [&](DPlayer& p, std::function<void()>&) {
             // The walk ends first and is then erased by the call with false, which moves the
             // animation from index 1 to 0. The parameter was due at once, so the animation is the
             // act still waiting, and 1.02 is just past its start.
             p.AddActCatchWalk(true, far, 0.0f, 5.0f);
             p.AddActAnimation(1.0f, "A");
             p.AddActParameter(0.0f, "Blend", 1.0f, false);
             p.ClearNotStartAct(D_ACT_TYPE::CatchWalk, 0.0f);
             p.Update(0.02f, nullptr);
             p.AddActCatchWalk(false, far, 0.0f, 0.0f);
         },
         0, 1.02f},
        {"a catch walk further down set up again during the pass",
         [&](DPlayer& p, std::function<void()>& duringPass) {
             // The stand turn comes first in the list, and its look at the ball runs the change.
             // At 0.2, well after the look at 0.02, a recheck is due, so the walk at index 1 is
             // armed while the pass has yet to reach it.
             p.AddActStandAndTurn(true, 0.0f);
             p.AddActCatchWalk(true, far, 0.0f, 5.0f);
             p.ClearNotStartAct(D_ACT_TYPE::CatchWalk, 0.0f);
             p.Update(0.02f, nullptr);
             duringPass = [&p, far] { p.AddActCatchWalk(true, far, 0.0f, 5.0f); };
         },
         1, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A figure that can look: the head look is set up only on one.
        Engine::GameObject* model = FielderModel();
        model->AddComponent<Engine::HeadLookController>();
        DPlayer& p = DefenseTest::AddFielder({actors, fielders}, P::ePP_SS, model, false, {});
        BallPhysics* ball = Engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        std::function<void()> duringPass;
        // Straight ahead: the stand turn looks but never turns, so nothing else is queued.
        const Vector3 ahead = p.GetFootStepPos() + p.forwadVector() * 10.0f;
        // Refers to locals of this iteration, so the fielder may be stepped only inside it.
        p.SetBallOrBallCatcherPosDelegate([&] {
            // The slot is emptied before the change runs, so a further look at the ball cannot
            // repeat it.
            if (duringPass) std::exchange(duringPass, nullptr)();
            return ahead;
        });
        c.arrange(p, duringPass);
        ASSERT_LT(c.act, p.ActList().size());
        // Not started before the last step, so a start seen afterwards can only come from that
        // step.
        EXPECT_FALSE(p.ActList()[c.act]->Start());
        p.Update(c.lastStep, ball);
        EXPECT_TRUE(p.ActList()[c.act]->Start());
        // An empty slot proves that the look took place and the change really ran during the pass.
        EXPECT_FALSE(duringPass);
    }
}

TEST_F(DPlayerTest, ResetKeepsErrorsAndFullResetClearsPlayData) {
    DPlayer& p = Fielder(P::ePP_SS);
    p.AddErrorCount();
    p.SetFumbled(true);
    p.SetupGoDugoutType(3, 1.0f);
    p.AddActAnimation(1.0f, "A");
    // The plain reset empties the queue but keeps what happened in the play, such as the fumble.
    // The full one clears that too and sets the dugout type back to -1, yet the error count
    // survives both.
    p.Reset(false);
    EXPECT_TRUE(p.ActList().empty());
    EXPECT_TRUE(p.Fumbled());
    p.Reset(true);
    EXPECT_FALSE(p.Fumbled());
    EXPECT_EQ(p.goDugoutType(), -1);
    EXPECT_EQ(p.ErrorCount(), 1);
    EXPECT_EQ(actors[0]->IKStateMachineHash, -1);
}

TEST_F(DPlayerTest, RewindRecords) {
    DPlayer& p = Fielder(P::ePP_SS);
    EXPECT_EQ(p.GetRecordPosition(DEFENSE_REWIND_TIMING::Timing_Ball_Hit), Vector3::zero);
    EXPECT_TRUE(p.GetRecordRotation(DEFENSE_REWIND_TIMING::Timing_Ball_Hit).Equals(Engine::Quaternion::identity));
    p.SetPosition({3, 0, 40});
    p.RecordPosition(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
    // Moved on after recording, so reading 3 and not 9 shows that the record is a snapshot.
    p.SetPosition({9, 0, 40});
    EXPECT_EQ(p.GetRecordPosition(DEFENSE_REWIND_TIMING::Timing_Ball_Hit).x, 3.0f);

    // Without a model the foot position falls back to the fielder's own, but recording stores
    // nothing and the reading stays zero.
    DPlayer& noModel = Fielder(P::ePP_2B, false);
    noModel.SetPosition({1, 2, 3});
    EXPECT_EQ(noModel.FootStepPosY(), Vector3(1, 2, 3));
    noModel.RecordPosition(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
    EXPECT_EQ(noModel.GetRecordPosition(DEFENSE_REWIND_TIMING::Timing_Ball_Hit), Vector3::zero);
}

TEST_F(DPlayerTest, WithoutAnActorNothingSteps) {
    // Built directly and never given an actor. The animation is due at 0 and the step is at 1.0,
    // so only the missing actor holds it back.
    auto p = std::make_shared<DPlayer>();
    p->AddActAnimation(0.0f, "A");
    p->Update(1.0f, nullptr);
    EXPECT_EQ(Fired(*p), (std::vector<bool>{false}));
    EXPECT_EQ(p->DefenseRole(), P::ePP_NONE);
    EXPECT_FALSE(p->isLeftHand());
}

}  // namespace

}  // namespace DPlayerTestLocal

}  // namespace FielderTest
