/*
 * Checks how the formation answers a batted ball: who looks, dashes, covers, relays or backs up,
 * and where a fielder can meet the ball. The event tests place the nine with Team, describe the
 * hit with Plan and then raise an event, in that order because the event reads the plan. Other
 * tests call the position helpers in DFieldFormationFunction directly. Those in
 * FormationHustleTest first launch a simulated ball over a ground collider, because their results
 * depend on where it is at a given time.
 */
#include "engine/physics/BoxCollider.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/Attribute.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "mechanism/formation/DFieldFormationFunction.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "tables/ball/BallPhysicsConstantsTBL.h"
#include "tests/mechanism/formation/FormationFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace FormationTest {
namespace {

using Event = FIELD_FORMATION_EVENT;
using Type = HITBALL_CATCH_TYPE;

// Lets the tests ask for a current or reserved behaviour by role, which keeps the long lists of
// expectations short.
class FieldFormationHitEventsTest : public FormationFixture {
protected:
    using FormationFixture::CurrentKind;
    // This overload would hide the inherited one that takes a player, and the inner call would not
    // compile, if the using line above did not bring that one back into view.
    Kind CurrentKind(Role role) const { return CurrentKind(Get(role)); }
    // Null when nothing is reserved for him, so the tests assert on the pointer before they read
    // it.
    const DFieldFormationBehaviour* Reserved(Role role) const {
        return formation->GetReserveFormationBehaviour(&Get(role));
    }
    void Raise(Event e) { formation->OnEvent(static_cast<int>(e)); }
    DPlayer& Get(Role role) const { return *static_cast<DPlayer*>(dm->GetDPlayer(role)); }

    void Team() {
        const std::pair<Role, Vector3> spots[] = {
            {Role::ePP_P, {0, 0, 18.8f}},    {Role::ePP_C, {0, 0, -1}},       {Role::ePP_1B, {20, 0, 24}},
            {Role::ePP_2B, {10, 0, 36}},     {Role::ePP_3B, {-20, 0, 24}},    {Role::ePP_SS, {-10, 0, 36}},
            {Role::ePP_LF, {-45, 0, 75}},    {Role::ePP_CF, {0, 0, 90}},      {Role::ePP_RF, {45, 0, 75}},
        };
        for (const auto& [role, at] : spots) Fielder(role, at);
        // Raised last, when all nine are on the field, so that the hit tests begin with the
        // standard base owners. Anything a test sets by hand must come after Team.
        Raise(Event::PitcherThrow_Ready);
    }
    // A planned catch of a batted ball of `type` by `catcher` at `at`.
    void Plan(Role catcher, Vector3 at, Type type, float lr, float lh = 5.0f) {
        // Both flags are switched on here. A test that wants a ball without a plan clears
        // SetupDone after this call.
        hitCatch->SetupDone = true;
        hitCatch->hasRecord = true;
        hitCatch->catcher = catcher;
        hitCatch->catchPos = at;
        // The catch and the end of the run fall together at 2.0. A test that needs a longer flight
        // overwrites both afterwards.
        hitCatch->catchTime = 2.0f;
        hitCatch->moveEndTime = 2.0f;
        info->hitBallCatchType = type;
        // A positive LR goes with balls to the first-base side and a negative one with balls to
        // the third-base side. LH goes with height: 3 for the liners, 60 for the easy infield fly.
        info->LRValue = lr;
        info->LHValue = lh;
    }
};

TEST_F(FieldFormationHitEventsTest, FoulMakesEveryoneButTheFielderLook) {
    Team();
    Plan(Role::ePP_3B, {-25, 0, 10}, Type::EasyInfieldFly, -40.0f);
    info->SetFoul(true);
    Raise(Event::Batter_Hit);
    for (Role role : {Role::ePP_1B, Role::ePP_2B, Role::ePP_SS, Role::ePP_LF, Role::ePP_CF, Role::ePP_RF}) {
        SCOPED_TRACE(static_cast<int>(role));
        EXPECT_EQ(CurrentKind(role), Kind::Look_Hit_Ball);
    }
    // The third baseman makes the play, so the formation gives him nothing. The pitcher is also
    // left alone by this event, as his answer to a hit has an event of its own.
    for (Role role : {Role::ePP_P, Role::ePP_C, Role::ePP_3B}) {
        SCOPED_TRACE(static_cast<int>(role));
        EXPECT_EQ(CurrentKind(role), Kind::None);
    }
    // A foul ball must not send out a relay man.
    EXPECT_EQ(formation->GetBaseOwner(MBaseType::Relay, false), nullptr);
}

TEST_F(FieldFormationHitEventsTest, TheBallsSideSendsOutTheRelayMan) {
    struct Case {
        float lr;
        Role relay;
        Role second;
    };
    // With an LR of 12 the second baseman goes out and the shortstop takes second; with -12 the
    // two change places.
    for (const Case& c : {Case{12.0f, Role::ePP_2B, Role::ePP_SS}, Case{-12.0f, Role::ePP_SS, Role::ePP_2B}}) {
        SCOPED_TRACE(c.lr);
        TearDown();
        SetUp();
        Team();
        const Role fielder = c.relay;
        // The catch point is 3 in front of the fielder, toward home. The man who fields the ball
        // is also the one entered as relay.
        Plan(fielder, Get(fielder).FootStepPos() + Vector3{0, 0, -3}, Type::EasyInfieldGround, c.lr);
        Raise(Event::Batter_Hit);
        EXPECT_EQ(formation->GetBaseOwner(MBaseType::Relay, false), &Get(c.relay));
        EXPECT_EQ(formation->GetBaseOwner(MBaseType::Base2, false), &Get(c.second));
        // The relay man remains secondary owner of second. For -12 this is the standard order,
        // while for 12 the two men have swapped.
        EXPECT_EQ(formation->GetBaseOwner(MBaseType::Base2, true), &Get(c.relay));
    }
}

TEST_F(FieldFormationHitEventsTest, FarSideInfieldersOnlyLookAtAGrounderToTheRight) {
    Team();
    Plan(Role::ePP_2B, {12, 0, 30}, Type::EasyInfieldGround, 12.0f);
    Raise(Event::Batter_Hit);
    // An LR of 12 makes the shortstop the owner of second in the test above, yet at the moment of
    // the hit he only watches.
    EXPECT_EQ(CurrentKind(Role::ePP_SS), Kind::Look_Hit_Ball);
    EXPECT_EQ(CurrentKind(Role::ePP_3B), Kind::Look_Hit_Ball);
    EXPECT_EQ(CurrentKind(Role::ePP_1B), Kind::Cover_To_Base);
    EXPECT_EQ(CurrentKind(Role::ePP_2B), Kind::None);
}

TEST_F(FieldFormationHitEventsTest, GrounderWithNobodyOnSendsThePitcherHomeAndTheCatcherBehindFirst) {
    Team();
    Plan(Role::ePP_SS, {-12, 0, 30}, Type::EasyInfieldGround, -15.0f);
    Raise(Event::Batter_Hit);
    // The standard order at home is turned round: the pitcher moves up to owner and the catcher,
    // who leaves to back up first, drops to second.
    EXPECT_EQ(formation->GetBaseOwner(MBaseType::BaseH, false), &Get(Role::ePP_P));
    EXPECT_EQ(formation->GetBaseOwner(MBaseType::BaseH, true), &Get(Role::ePP_C));
    const DFieldFormationBehaviour* backup = formation->GetFormationBehaviour(&Get(Role::ePP_C));
    ASSERT_NE(backup, nullptr);
    EXPECT_EQ(backup->actionType, Kind::Base_BackUp_1B);
    EXPECT_EQ(backup->endPos, (Vector3{22, 0, 12}));
    EXPECT_NEAR(backup->startTime, 1.0f, 1e-5f);
    EXPECT_EQ(CurrentKind(Role::ePP_1B), Kind::Cover_To_Base);
    // The right fielder runs toward the ball even though it was hit to the other side.
    EXPECT_EQ(CurrentKind(Role::ePP_RF), Kind::Dash_To_Ball);
}

TEST_F(FieldFormationHitEventsTest, DashStopsAtItsSafeTime) {
    Team();
    // The third baseman stands 3 m from the shortstop's catch point on the left side.
    const Vector3 catchPos{-17, 0, 24};
    // He stands at {-20, 0, 24} and the catch is at {-17, 0, 24}, which gives the distance of 3
    // used for the stop time below.
    Plan(Role::ePP_SS, catchPos, Type::EasyInfieldGround, -15.0f);
    Raise(Event::Batter_Hit);
    DPlayer& third = Get(Role::ePP_3B);
    const DFieldFormationBehaviour* dash = formation->GetFormationBehaviour(&third);
    ASSERT_NE(dash, nullptr);
    EXPECT_EQ(dash->actionType, Kind::Dash_To_Ball);
    EXPECT_NEAR(Vector3::Distance(dash->endPos, catchPos), 0.0f, 1e-4f);
    const DFieldFormationBehaviour* stop = Reserved(Role::ePP_3B);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->actionType, Kind::Stop_Dash_To_Ball);
    // The stop falls when he has covered the distance at his safe speed for it. At a speed of 6,
    // for example, 3 m would give 0.5 s.
    EXPECT_NEAR(stop->startTime, 3.0f / third.Safe_Speed_By_Dist(3.0f), 1e-5f);
}

TEST_F(FieldFormationHitEventsTest, LowBallToTheRightSendsThePitcherToFirst) {
    struct Case {
        const char* name;
        bool foul;
        Role fielder;
        Kind before;
        Kind pitcher;
    };
    // Only a fair ball that someone else fields sends him to first. On a foul he looks, on his own
    // ball the formation leaves him alone, and a cover he has already begun is kept instead of
    // being replaced by a new try.
    const Case cases[] = {
        {"fair", false, Role::ePP_1B, Kind::None, Kind::Pitcher_1B_Cover_Try},
        {"foul", true, Role::ePP_1B, Kind::None, Kind::Look_Hit_Ball_Pitcher},
        {"he fields it", false, Role::ePP_P, Kind::None, Kind::None},
        {"already covering", false, Role::ePP_1B, Kind::Cover_To_Base, Kind::Cover_To_Base},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Team();
        Plan(c.fielder, {15, 0, 20}, Type::HardInfieldGround, 35.0f, 10.0f);
        info->SetFoul(c.foul);
        // Added after Team, whose ready event would wipe it.
        if (c.before != Kind::None) {
            formation->AddFormationBehaviour(&Get(Role::ePP_P), c.before, Utility::GetBasePos(MBaseType::Base1), 0, -1);
        }
        Raise(Event::Batter_Hit_Pitcher_Reaction);
        EXPECT_EQ(CurrentKind(Role::ePP_P), c.pitcher);
    }
}

TEST_F(FieldFormationHitEventsTest, RewindReplaysThePitchersRecordedReaction) {
    Team();
    Plan(Role::ePP_CF, {0, 0, 60}, Type::EasyOutfieldFly_Short, 0.0f, 30.0f);
    Raise(Event::Batter_Hit_Pitcher_Reaction);
    ASSERT_NE(formation->PitcherRecordedAction, nullptr);
    // Taken as a copy before the reset, so the comparison at the end does not depend on the record
    // still being the same object.
    const Vector3 recorded = formation->PitcherRecordedAction->endPos;
    EXPECT_EQ(formation->PitcherRecordedAction->actionType, Kind::Look_Hit_Ball_Pitcher);
    // The recorded action has to survive this reset, because the rewind event takes it up again.
    formation->Reset(false, false);
    // The plan is changed on purpose. A reaction worked out afresh could now end elsewhere, so an
    // unchanged end point speaks for a replay of the record.
    hitCatch->catchPos = {5, 0, 40};
    Raise(Event::Batter_Hit_Rewind);
    const DFieldFormationBehaviour* again = formation->GetFormationBehaviour(&Get(Role::ePP_P));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->actionType, Kind::Look_Hit_Ball_Pitcher);
    EXPECT_EQ(again->endPos, recorded);
}

TEST_F(FieldFormationHitEventsTest, ConvergePointStaysInsideTheFence) {
    struct Case {
        const char* name;
        bool wall;
        Vector3 expected;
    };
    // The ball would come down at z = 120. In the open the fielder's point is 10 short of that, at
    // 110; with the fence in the way it is pulled in to 94.
    const Case cases[] = {
        {"fence ahead", true, {0, 0, 94}},
        {"open field", false, {0, 0, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.wall) {
            Engine::GameObject* fence = Engine::GameObject::Create("Fence");
            fence->SetLayer(static_cast<int>(GameObjectLayer::VisCollision));
            // The centre at 95.5 and a depth of 1 put the near face at z = 95, so the expected 94
            // leaves a gap of 1. With a height of 4 and the centre at y = 2, the fence stands on
            // the ground.
            fence->transform()->SetPosition({0, 2, 95.5f});
            fence->AddComponent<Engine::BoxCollider>()->size = {40, 4, 1};
        }
        DPlayer& cf = Fielder(Role::ePP_CF, {0, 0, 70});
        Plan(Role::ePP_LF, {0, 0, 120}, Type::HardOutfieldFly, 0.0f, 30.0f);
        const Vector3 at = DFieldFormationFunction::CalcOutfielderHustlePos(cf, *ball, *hitCatch);
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(at.z, c.expected.z, 1e-3f);
    }
}

TEST_F(FieldFormationHitEventsTest, ConvergePointOfAnInfieldBallLiesBeyondIt) {
    DPlayer& cf = Fielder(Role::ePP_CF, {0, 0, 45});
    Plan(Role::ePP_SS, {0, 0, 40}, Type::EasyInfieldGround, 0.0f);
    // 10 m past the catch on the line from home, then 5 m back toward him.
    const Vector3 at = DFieldFormationFunction::CalcOutfielderHustlePos(cf, *ball, *hitCatch);
    // The catch at 40 plus 10 gives 50, and 5 back toward the fielder gives 45, which is where he
    // already stands.
    EXPECT_NEAR(at.z, 45.0f, 1e-4f);
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
}

TEST_F(FieldFormationHitEventsTest, ExpectedOutfieldBallSendsTheRelayOutAndCoversJogToTheirBases) {
    Team();
    PutRunner(Role::ePP_RUNNER_2B);
    Plan(Role::ePP_CF, {0, 0, 80}, Type::OutfieldHit_Long, 0.0f, 20.0f);
    Raise(Event::Batter_Hit);
    // Asserted between the two events to show that the hit alone leaves him watching. The move to
    // the relay must come from Hit_Ball_Expect_Done.
    ASSERT_EQ(CurrentKind(Role::ePP_SS), Kind::Look_Hit_Ball);
    Raise(Event::Hit_Ball_Expect_Done);
    EXPECT_EQ(CurrentKind(Role::ePP_SS), Kind::Move_To_Relay);
    EXPECT_EQ(CurrentKind(Role::ePP_P), Kind::Base_BackUp_HB);
    // The backup point lies behind the plate, since z is negative there, and slightly to the
    // first-base side.
    EXPECT_EQ(formation->GetFormationBehaviour(&Get(Role::ePP_P))->endPos, (Vector3{3, 0, -5}));
    EXPECT_EQ(CurrentKind(Role::ePP_2B), Kind::Jog_Near_Base);
}

TEST_F(FieldFormationHitEventsTest, CatchStopsTheOutfieldersDashUnlessADiveFailed) {
    for (bool diveFailed : {false, true}) {
        SCOPED_TRACE(diveFailed);
        TearDown();
        SetUp();
        Team();
        Plan(Role::ePP_SS, {-12, 0, 30}, Type::EasyInfieldFly, -15.0f, 60.0f);
        Raise(Event::Batter_Hit);
        // The dash has to be under way first, or the check after the catch would say nothing about
        // stopping it.
        ASSERT_EQ(CurrentKind(Role::ePP_LF), Kind::Dash_To_Ball);
        hitCatch->hasPlan = true;
        // After a failed dive the left fielder has to keep running for the ball, so the catch
        // event must not stop him.
        hitCatch->plan.IsOutFielderDivingFail = diveFailed;
        Raise(Event::Hit_Ball_Catch);
        EXPECT_EQ(CurrentKind(Role::ePP_LF), diveFailed ? Kind::Dash_To_Ball : Kind::Stop_Dash_To_Ball);
        // The easy fly lets the covers jog to their bases.
        EXPECT_EQ(CurrentKind(Role::ePP_1B), Kind::Jog_Near_Base);
    }
}

}  // namespace
}  // namespace FormationTest

namespace FormationTest {
namespace {

// A real flight from home plate: a liner straight up the middle.
class FormationHustleTest : public FieldFormationHitEventsTest {
protected:
    // The loops below call SetUp and TearDown themselves. As both are overridden, each pass
    // rebuilds the ground and the constants along with the base fixture.
    void SetUp() override {
        FieldFormationHitEventsTest::SetUp();
        const std::array<float, 7> constants{0.99998f, 0.35f, 0.75f, 0.9f, 0.95f, 1.2f, 2.0f};
        // The table is one shared instance that outlives the fixture, so TearDown sets the same
        // seven keys back to zero to keep these values out of other tests.
        for (int i = 0; i < 7; ++i) BallPhysicsConstantsTBL::Inst().AddData(i, constants[static_cast<size_t>(i)]);
        Engine::GameObject* ground = Engine::GameObject::Create("Ground");
        ground->SetLayer(static_cast<int>(GameObjectLayer::Floor));
        // The box is 1 high with its centre at y = -0.5, so its top face lies exactly at y = 0,
        // the height at which the fielders stand.
        ground->transform()->SetPosition({0, -0.5f, 60});
        ground->AddComponent<Engine::BoxCollider>()->size = {400, 1, 400};
        ground->AddComponent<Attribute>()->m_MeshAttrib = MeshAttribute::NN_Normal;
    }
    void TearDown() override {
        for (int i = 0; i < 7; ++i) BallPhysicsConstantsTBL::Inst().AddData(i, 0.0f);
        FieldFormationHitEventsTest::TearDown();
    }
    // Launches the ball low, at 3 degrees, turned sideways by lr. The callers assert on the
    // result, since without a flight there are no ball positions to test.
    bool Liner(float lr) {
        ball->StartPos = {0, 1, 0.5f};
        ball->LHDegree = 3.0f;
        ball->LRDegree = lr;
        ball->Rotate = BallPhysicsUtil::Yaw(lr);
        ball->IsAIRResist = true;
        ball->Mass = BallPhysicsUtil::cfBallMass;
        // The start point, angles, rotation and mass have to be set before this call, which starts
        // the flight from them.
        return ball->AddForce(40.0f * BallPhysicsUtil::cfBallMass, true, false);
    }
};

TEST_F(FormationHustleTest, PitcherReachesOnlyALinerAtHisFeet) {
    struct Case {
        const char* name;
        Vector3 pitcher;
        bool planned;
        Role fielder;
        bool reaches;
    };
    // The pitcher gets a result only when the ball passes close to him, a catch is planned and
    // someone else is to field it. Rows two to four each break one of these conditions.
    const Case cases[] = {
        {"up the middle", {0, 0, 18.8f}, true, Role::ePP_CF, true},
        {"five metres aside", {5, 0, 18.8f}, true, Role::ePP_CF, false},
        {"no catch plan", {0, 0, 18.8f}, false, Role::ePP_CF, false},
        {"he fields it", {0, 0, 18.8f}, true, Role::ePP_P, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_TRUE(Liner(0.0f));
        DPlayer& pitcher = Fielder(Role::ePP_P, c.pitcher);
        Plan(c.fielder, {0, 0, 60}, Type::InfieldLineDrive, 0.0f, 3.0f);
        // Has to follow Plan, which switches the flag on.
        hitCatch->SetupDone = c.planned;
        const auto liner = DFieldFormationFunction::CalcPitcherLinedriveHustle(pitcher);
        ASSERT_EQ(liner.has_value(), c.reaches);
        // Rows that expect no result end here; the checks below would read an empty optional.
        if (!liner) continue;
        EXPECT_NEAR(liner->hustlePos.x, 0.0f, 0.05f);
        // The constant is divided by 100 to bring it to the unit of the positions.
        EXPECT_LT(liner->hustlePos.y, DDefine::Height_High_Catch_Height / 100.0f);
        EXPECT_GE(liner->ballTime, DDefine::LineDriveMinTime);
        EXPECT_LE(liner->ballTime, DDefine::LineDriveMaxTime);
    }
}

TEST_F(FormationHustleTest, InfielderCutsTheBallOffAtHisBestHustleTimeWithoutOverrunningIt) {
    ASSERT_TRUE(Liner(10.0f));
    Plan(Role::ePP_CF, {5, 0, 60}, Type::InfieldLineDrive, 10.0f, 3.0f);
    // The planned catch is moved to 3.0, well after the cut-off time of 0.4, so the infielder
    // meets the ball before the planned catch.
    hitCatch->catchTime = 3.0f;
    hitCatch->moveEndTime = 3.0f;
    const Vector3 ballAt = ball->GetPosition(0.4f);
    // One metre is a short step, while 6 m in 0.4 s would need 15 m/s. The first case guards
    // against running past the ball, the second covers a ball he cannot run to in time.
    for (float aside : {1.0f, 6.0f}) {
        SCOPED_TRACE(aside);
        // The fixture is not rebuilt in this loop, so the second pass places another role instead
        // of placing the same man twice.
        DPlayer& second = aside < 2.0f ? Fielder(Role::ePP_2B, {ballAt.x + aside, 0, ballAt.z})
                                       : Fielder(Role::ePP_SS, {ballAt.x + aside, 0, ballAt.z});
        // Sets the time at which he is best able to cut the ball off. The result must use this
        // same 0.4 as its ball time.
        second.RenewBestHustle(0.4f);
        const auto hustle = DFieldFormationFunction::CalcInfielderHustle(second);
        ASSERT_TRUE(hustle.has_value());
        EXPECT_NEAR(hustle->ballTime, 0.4f, 1e-5f);
        EXPECT_NEAR(hustle->hustlePos.z, ballAt.z, 1e-3f);
        // The meeting point is brought down to the ground, so the ball's height at that time must
        // not show up in y.
        EXPECT_EQ(hustle->hustlePos.y, 0.0f);
        const float run = Vector3::Distance(second.FootStepPos(), hustle->hustlePlayerPos);
        // The man's own end point is kept apart from the ball's. He started this far to the side
        // of the ball, so a longer run would mean that he overran it.
        EXPECT_LE(run, aside + 1e-3f);
        EXPECT_FALSE(hustle->TexasFlyHustle);
    }
}

}  // namespace
}  // namespace FormationTest
