/*
 * Checks the fielder animation-state behaviours without playing an animation. A test places a
 * fielder through the fixture, binds a behaviour to that fielder's actor with Initialize, then
 * calls the state hooks by hand or sets the behaviour's fields, and reads back the yaw, position
 * or height modifier. Parameters and root pose are written to the fielder's animator, which is the
 * channel between test and behaviour. Initialize has to come before the hooks, and the actor must
 * be the one belonging to the fielder whose animator is passed in. Actors are stored in the order
 * the fielders are placed, so an index or back() picks the matching one.
 */
#include "mechanism/defense/PlayerDefenderStates.h"
#include "tests/mechanism/defense/FielderFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>

namespace FielderTest {

namespace PlayerDefenderStatesTestLocal {

namespace {

using P = E_PLAYER_POSITION;

class DefenderStatesTest : public FielderFixture {
protected:
    // Fills both hashes from one bare name: "catch" gives the full path "DEFENDER.DEFENSE.catch"
    // and the short name "catch". A behaviour may look at either, so they have to agree.
    static Engine::AnimatorStateInfo State(const char* name, float normalizedTime = 0.0f) {
        Engine::AnimatorStateInfo info;
        info.fullPathHash = Engine::Animator::StringToHash(std::string("DEFENDER.DEFENSE.") + name);
        info.shortNameHash = Engine::Animator::StringToHash(name);
        info.normalizedTime = normalizedTime;
        return info;
    }
    // Heading in degrees from the model's forward vector, between -180 and 180: 0 along +z and 90
    // along +x. The factor turns radians into degrees.
    static float Yaw(Engine::Animator& a) {
        const Vector3 f = a.transform()->forward();
        return std::atan2(f.x, f.z) * 57.29578f;
    }
};

// The twist is zero up to StartTime, grows until EndTime and is clamped after that. At 0.45 the
// state is (0.45 - 0.2) / (0.7 - 0.2) = half way, which gives 20 of the 40 degrees.
TEST_F(DefenderStatesTest, BodyCalibrationReachesItsAngleAtTheEndTimeAndHolds) {
    Fielder(P::ePP_SS);
    PlayerDefenderBodyCalibrate b;
    b.Initialize(actors[0].get());
    b.CalibrationAngle = 40.0f;
    b.StartTime = 0.2f;
    b.EndTime = 0.7f;
    b.OnStateEnter(*fielders[0]->animator(), State("catch"), 0);
    // Entry also leaves the state's short-name hash on the actor, not the full-path hash.
    EXPECT_EQ(actors[0]->IKStateMachineHash, State("catch").shortNameHash);
    const float expected[][2] = {{0.1f, 0.0f}, {0.2f, 0.0f}, {0.45f, 20.0f}, {0.7f, 40.0f}, {0.95f, 40.0f}};
    for (const auto& e : expected) EXPECT_NEAR(b.TwistAt(e[0]), e[1], 1e-4f) << e[0];
    // A left-hander twists the other way.
    Fielder(P::ePP_2B, true, true);
    // StartTime and EndTime keep their defaults here, so the sample at 1.0 relies on the default
    // window being over by then.
    PlayerDefenderBodyCalibrate l;
    l.Initialize(actors[1].get());
    l.CalibrationAngle = 40.0f;
    l.OnStateEnter(*fielders[1]->animator(), State("catch"), 0);
    EXPECT_NEAR(l.TwistAt(1.0f), -40.0f, 1e-4f);
}

// With checkShouldRotate set, the animator's ShouldRotate_OnExit flag decides whether entry acts.
// A refused entry has to leave both the heading and the stored root position alone.
TEST_F(DefenderStatesTest, RotateOnEntryOnlyWhenAllowed) {
    DPlayer& p = Fielder(P::ePP_SS);
    Engine::Animator& a = *p.animator();
    PlayerDefenderStateRotate b;
    b.Initialize(actors[0].get());
    b.Angle = 90.0f;
    b.checkShouldRotate = true;
    // A position that the fielder's root does not hold, so any write by OnStateEnter shows up as a
    // difference.
    const Vector3 untouched{7, 7, 7};
    b.RootPosition_before = untouched;
    b.OnStateEnter(a, State("turn"), 0);
    EXPECT_NEAR(Yaw(a), 0.0f, 1e-3f);
    EXPECT_EQ(b.RootPosition_before, untouched);
    a.SetBool("ShouldRotate_OnExit", true);
    b.OnStateEnter(a, State("turn"), 0);
    // Just the size of the turn is compared; its direction is left open.
    EXPECT_NEAR(std::fabs(Yaw(a)), 90.0f, 1e-2f);
    EXPECT_NE(b.RootPosition_before, untouched);
}

// The flag counts when it is raised between entry and exit. Entry wipes a leftover one, so a
// request from an earlier state cannot turn the fielder here.
TEST_F(DefenderStatesTest, RotateOnExitOnlyWhenFlaggedDuringTheStateOrForced) {
    DPlayer& p = Fielder(P::ePP_SS);
    Engine::Animator& a = *p.animator();
    PlayerDefenderStateRotateOnExit b;
    b.Initialize(actors[0].get());
    b.Angle = 90.0f;
    a.SetBool("ShouldRotate_OnExit", true);
    b.OnStateEnter(a, State("run"), 0);  // clears the flag set before the state
    b.OnStateExit(a, State("run"), 0);
    EXPECT_NEAR(Yaw(a), 0.0f, 1e-3f);
    b.OnStateEnter(a, State("run"), 0);
    // The act starts at time 0 so that the single Update below reaches it. That Update has to run
    // before OnStateExit, which reads the flag.
    p.AddActAnimation(0.0f, "BaseStep");  // the fielder flags it while the state plays
    p.Update(0.02f, nullptr);
    b.OnStateExit(a, State("run"), 0);
    EXPECT_NEAR(std::fabs(Yaw(a)), 90.0f, 1e-2f);
}

// Two filters stand before the rounding type is set. A hitCatchParam of -1 accepts any
// HitCatchType, while another value must equal it: 2001 against 2002 is refused. isOnlyOutfielder
// then turns away the shortstop and lets the centre fielder through.
TEST_F(DefenderStatesTest, RoundingStartFilters) {
    struct Case {
        P role;
        int hitCatchParam;
        int hitCatchType;
        bool onlyOutfielder;
        bool set;
    };
    const Case cases[] = {{P::ePP_SS, -1, 2002, false, true},
                          {P::ePP_SS, 2001, 2002, false, false},
                          {P::ePP_SS, 2002, 2002, false, true},
                          {P::ePP_SS, -1, 0, true, false},
                          {P::ePP_CF, -1, 0, true, true}};
    // Each round adds a fielder, even for a role already placed, so the behaviour is bound to
    // actors.back() rather than to a fixed index.
    for (const Case& c : cases) {
        DPlayer& p = Fielder(c.role);
        p.SetParameter("HitCatchType", c.hitCatchType);
        PlayerDefenderRoundingStartTime b;
        b.Initialize(actors.back().get());
        b.Time = 0.5f;
        b.ForceRoundingType = 2;
        b.hitCatchParam = c.hitCatchParam;
        b.isOnlyOutfielder = c.onlyOutfielder;
        b.OnStateEnter(*p.animator(), State("rounding"), 0);
        // ForceRoundingType 2 arrives as Base1_Leg_hard. The refused cases also depend on a new
        // fielder not starting with that type.
        EXPECT_EQ(p.RoundingType() == ROUNDING_TYPE::Base1_Leg_hard, c.set) << c.hitCatchParam;
    }
}

// The behaviour's length stays at its default, so half way through the state there is no distance
// to add and the fielder stays at (5, 30), while the root's 90 degree turn still reaches the
// model.
TEST_F(DefenderStatesTest, MoveZWithNoLengthKeepsThePlaceAndTakesTheRootRotation) {
    DPlayer& p = Fielder(P::ePP_SS);
    Engine::Animator& a = *p.animator();
    p.SetPosition({5, 0, 30});
    PlayerDefenderStateMoveZ b;
    b.Initialize(actors[0].get());
    b.OnStateEnter(a, State("step"), 0);
    a.SetRootRotation(Engine::Quaternion::Euler(0, 90, 0));
    b.OnStateMove(a, State("step", 0.5f), 0);
    EXPECT_NEAR(p.GetPlayerPosNoY().x, 5.0f, 1e-5f);
    EXPECT_NEAR(p.GetPlayerPosNoY().z, 30.0f, 1e-5f);
    EXPECT_NEAR(Yaw(a), 90.0f, 1e-2f);
}

// Each root-motion class takes the parts of the root pose its name says; the one that takes
// neither says so to the animator, which then takes its move without calling it.
TEST_F(DefenderStatesTest, RootMotionClassesTakeTheirPartsAndOnlyTheOneThatTakesNoneHoldsStill) {
    // make is a plain function pointer, which is why the lambdas in the table capture nothing.
    // position and rotation say which parts of the root pose OnStateMove should hand on.
    struct Case {
        const char* name;
        std::unique_ptr<PlayerDefenderRootMotion> (*make)();
        bool position;
        bool rotation;
        bool holdsStill;
    };
    const Case cases[] = {
        {"RotationAndMove", [] { return std::unique_ptr<PlayerDefenderRootMotion>(new PlayerDefenderStateRotationAndMove); },
         true, true, Engine::StateMachineBehaviour::HoldsStill<PlayerDefenderStateRotationAndMove>()},
        {"LockRotation_Move", [] { return std::unique_ptr<PlayerDefenderRootMotion>(new PlayerDefenderStateLockRotation_Move); },
         true, false, Engine::StateMachineBehaviour::HoldsStill<PlayerDefenderStateLockRotation_Move>()},
        {"LockMove_Rotation", [] { return std::unique_ptr<PlayerDefenderRootMotion>(new PlayerDefenderStateLockMove_Rotation); },
         false, true, Engine::StateMachineBehaviour::HoldsStill<PlayerDefenderStateLockMove_Rotation>()},
        {"LockRotation", [] { return std::unique_ptr<PlayerDefenderRootMotion>(new PlayerDefenderStateLockRotation); },
         false, false, Engine::StateMachineBehaviour::HoldsStill<PlayerDefenderStateLockRotation>()},
    };
    const P roles[] = {P::ePP_SS, P::ePP_2B, P::ePP_3B, P::ePP_1B};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        DPlayer& p = Fielder(roles[i]);
        Engine::Animator& a = *p.animator();
        // The starting place (5, 30) and the root position (8, 20) differ on both axes, so a kept
        // position cannot pass for a taken one.
        p.SetPosition({5, 0, 30});
        const auto b = c.make();
        b->Initialize(actors[i].get());
        a.SetRootPosition({8, 0, 20});
        a.SetRootRotation(Engine::Quaternion::Euler(0, 90, 0));
        b->OnStateMove(a, State("idle"), 0);
        EXPECT_NEAR(p.GetPlayerPosNoY().x, c.position ? 8.0f : 5.0f, 1e-5f);
        EXPECT_NEAR(p.GetPlayerPosNoY().z, c.position ? 20.0f : 30.0f, 1e-5f);
        EXPECT_NEAR(Yaw(a), c.rotation ? 90.0f : 0.0f, 1e-2f);
        // A class that takes any part must not report holding still, or the animator would skip
        // its OnStateMove and lose that part.
        EXPECT_EQ(c.holdsStill, !c.position && !c.rotation);
    }
}

// Entry copies the fielder's height modifier into yDiff and leaves the modifier in place in both
// cases. PRewind decides the exception: it stays on during a rewind and is switched off otherwise.
TEST_F(DefenderStatesTest, FeetCalibrationOnARewindKeepsTheModifier) {
    struct Case {
        bool rewind;
        bool exceptionAfter;
    };
    for (Case c : {Case{true, true}, Case{false, false}}) {
        DPlayer& p = Fielder(P::ePP_P);
        p.SetMoundCheckException(true);
        p.SetMoundCheckHeightModify(0.3f);
        p.animator()->SetBool("PRewind", c.rewind);
        PlayerDefenderFeetCalibrate b;
        b.Initialize(actors.back().get());
        b.OnStateEnter(*p.animator(), State("throw"), 0);
        EXPECT_FLOAT_EQ(b.yDiff, 0.3f);
        EXPECT_FLOAT_EQ(p.MoundCheckYModify(), 0.3f);
        EXPECT_EQ(p.MoundCheckException(), c.exceptionAfter) << c.rewind;
    }
}

TEST_F(DefenderStatesTest, FeetCalibrationEasesInThenBouncesBack) {
    DPlayer& p = Fielder(P::ePP_P);
    PlayerDefenderFeetCalibrate b;
    b.Initialize(actors[0].get());
    // yDiff is set by hand and OnStateEnter is left out, because entry would load it from the
    // fielder's own modifier.
    b.yDiff = 0.2f;
    b.DurationTime = 0.2f;
    b.bounceBackOption = true;
    b.bounceBackStartTime = 0.5f;
    b.bounceBackTime = 0.5f;
    // The offset reaches 0.2 at DurationTime, holds until 0.5, then falls back over 0.5 seconds.
    // At 0.75 half of that has passed, leaving 0.1, and from 1.0 on it stays at zero.
    const float expected[][2] = {{0.0f, 0.0f}, {0.2f, 0.2f}, {0.4f, 0.2f}, {0.75f, 0.1f}, {1.2f, 0.0f}};
    for (const auto& e : expected) {
        b.fTime = e[0];
        EXPECT_NEAR(b.Offset(), e[1], 1e-5f) << e[0];
    }
    // Reading Offset must not write to the fielder.
    EXPECT_EQ(p.MoundCheckYModify(), 0.0f);
}

}  // namespace

}  // namespace PlayerDefenderStatesTestLocal

}  // namespace FielderTest
