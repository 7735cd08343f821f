/*
 * Checks what a formation behaviour works out from its kind, target and start time: where the
 * fielder ends up, when he gets there and which motion variant he plays. Some tests construct
 * DFieldFormationBehaviour directly and read its fields. Others go through the formation's
 * AddFormationBehaviour, which also puts the follow-up into the fielder's reserve slot, so the
 * chain can be read without running Update. The relay tests call the static functions of
 * DFieldFormationFunction, whose answers depend on the catch record held by the fixture's fakes.
 */
#include "mechanism/actors/Utility.h"
#include "mechanism/formation/DFieldFormationFunction.h"
#include "mechanism/hub/DDefine.h"
#include "tests/mechanism/formation/FormationFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace FormationTest {

namespace DFieldFormationBehaviourTestLocal {

namespace {

class DFieldFormationBehaviourTest : public FormationFixture {};

using F = DFieldFormationFunction;

// Allows a centimetre on each axis, looser than the time checks, which compare floats almost
// exactly.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
    EXPECT_NEAR(a.z, b.z, 0.01f);
}

TEST_F(DFieldFormationBehaviourTest, CoverNearTheBagEndsAtOnceAndChainsAtTheSameMoment) {
    const Vector3 bag = Utility::GetBasePos(MBaseType::Base2);
    // At 0.6 m he is already within the metre at which a cover stops, so there is nothing to walk:
    // the cover ends at its start time 1.0 and where he stands.
    DPlayer& second = Fielder(Role::ePP_2B, bag + Vector3{0.6f, 0, 0});
    formation->SetBaseOwner(MBaseType::Base2, &second);
    formation->AddFormationBehaviour(&second, Kind::Cover_To_Base, bag, 1.0f, -1);
    const DFieldFormationBehaviour* cover = formation->GetFormationBehaviour(&second);
    EXPECT_FLOAT_EQ(cover->endTime, 1.0f);
    ExpectNear(cover->endPos, second.FootStepPos());
    const DFieldFormationBehaviour* next = formation->GetReserveFormationBehaviour(&second);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->actionType, Kind::Approching_Base);
    EXPECT_FLOAT_EQ(next->startTime, 1.0f);
    // The on-base time counts the whole chain: the cover takes no time, then the approach adds
    // Approching_Base_Time to 1.0.
    EXPECT_FLOAT_EQ(formation->GetOnBaseTime(MBaseType::Base2), 1.0f + DDefine::Approching_Base_Time);
}

TEST_F(DFieldFormationBehaviourTest, CoverFromAfarStopsAMetreShortAndStartsAfterTheDelay) {
    const Vector3 bag = Utility::GetBasePos(MBaseType::Base2);
    DPlayer& ss = Fielder(Role::ePP_SS, {-20, 0, 38.5f});
    DFieldFormationBehaviour cover(&ss, Kind::Cover_To_Base, bag, 0.0f, -1);
    EXPECT_FLOAT_EQ(cover.startTime, DDefine::Default_Base_Cover_Delay);
    // From x -20 to the bag at x 0 he stops at x -1, leaving the last metre to the approach. The
    // walk is therefore 19 m, and the end time is worked out for that distance.
    ExpectNear(cover.endPos, {-1, 0, 38.5f});
    EXPECT_FLOAT_EQ(cover.endTime, cover.startTime + F::Calc_SafeZoneSpeed(ss.FootStepPos(), cover.endPos, ss));
}

TEST_F(DFieldFormationBehaviourTest, PitcherReactionVariantBySideAndHand) {
    struct Case {
        Vector3 end;
        bool left;
        int param;
        int variant;
    };
    // Side and hand mirror each other: a ball to +x for a left-hander gets the variant of a ball
    // to -x for a right-hander. From the mound at z 18.4, (10, 0, 5) lies 13.4 m back toward home
    // and gives 2000 or 2010, while (30, 0, 20) is almost straight sideways and gives 2001 or
    // 2012. A parameter of 1 selects the high-fly pair 2005 and 2015, and -1 stays -1.
    const Case cases[] = {
        {{10, 0, 5}, true, 0, 2000},   {{10, 0, 5}, false, 0, 2010},   {{-10, 0, 5}, true, 0, 2010},
        {{-10, 0, 5}, false, 0, 2000}, {{30, 0, 20}, true, 0, 2001},   {{30, 0, 20}, false, 0, 2012},
        {{-30, 0, 20}, true, 0, 2012}, {{-30, 0, 20}, false, 0, 2001}, {{5, 0, -2}, false, 0, 2020},
        {{10, 0, 60}, true, 1, 2005},  {{-10, 0, 60}, true, 1, 2015},  {{10, 0, 60}, false, -1, -1},
    };
    for (const Case& c : cases) {
        // The steep cases must not depend on the draw.
        for (int seed : {1, 2, 3, 4, 5, 6}) {
            SCOPED_TRACE(std::to_string(c.end.x) + "," + std::to_string(c.end.z) + (c.left ? " left" : " right") +
                         " seed " + std::to_string(seed));
            Engine::Random::InitState(seed);
            // Drops the pitcher of the previous round, so that Fielder makes a new one with this
            // case's hand.
            actors.clear();
            fielders.clear();
            DPlayer& p = Fielder(Role::ePP_P, {0, 0, 18.4f}, c.left);
            DFieldFormationBehaviour b(&p, Kind::Look_Hit_Ball_Pitcher, c.end, 0.3f, c.param);
            // The value passed in as the parameter has been replaced by the chosen variant.
            EXPECT_EQ(b.parameter(), c.variant);
        }
    }
}

TEST_F(DFieldFormationBehaviourTest, PitcherReactionEndsAfterItsMotionByVariant) {
    struct Case {
        Vector3 end;
        int param;
        float motion;
        float length;
    };
    const Case cases[] = {
        {{10, 0, 5}, 0, 0.9f, 2.5f},   // the quick turn waits for the ball, then lasts 2.5 s
        {{10, 0, 60}, 1, 0.3f, 4.0f},  // a high fly
        {{10, 0, 60}, -1, 0.3f, 5.0f},
    };
    DPlayer& p = Fielder(Role::ePP_P, {0, 0, 18.4f}, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        DFieldFormationBehaviour b(&p, Kind::Look_Hit_Ball_Pitcher, c.end, 0.3f, c.param);
        // The behaviour starts at 0.3 in each case, but the quick turn holds its motion back until
        // 0.9. The end counts from the motion and not from the start: 0.9 + 2.5 = 3.4.
        EXPECT_FLOAT_EQ(b.motionActivateTime, c.motion);
        EXPECT_FLOAT_EQ(b.endTime, c.motion + c.length);
    }
}

TEST_F(DFieldFormationBehaviourTest, BestRelayPositionByCatchDistance) {
    const Vector3 second = Utility::GetBasePos(MBaseType::Base2);
    const Vector3 home = Utility::GetBasePos(MBaseType::BaseH);
    const Vector3 third = Utility::GetBasePos(MBaseType::Base3);
    // For third base the aim is not the bag but a point one third of the way from there toward
    // home.
    const Vector3 thirdAim = (third * 2.0f + home) / 3.0f;
    struct Case {
        MBaseType target;
        Vector3 catchPos;
        Vector3 relay;
    };
    // The catch at 60 m is where the two rules meet, since 40 m from the catch is also 60 - 40 =
    // 20 m from the aim. Closer in, the relay man takes the middle: 30 m gives 15.
    const Case cases[] = {
        {MBaseType::Base2, second + Vector3{0, 0, 100}, second + Vector3{0, 0, 60}},  // 40 m from the catch
        {MBaseType::Base2, second + Vector3{0, 0, 60}, second + Vector3{0, 0, 20}},   // 20 m from the aim
        {MBaseType::Base2, second + Vector3{0, 0, 30}, second + Vector3{0, 0, 15}},   // half way
        {MBaseType::Base3, thirdAim + Vector3{-30, 0, 0}, thirdAim + Vector3{-15, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.target));
        ExpectNear(F::BestRelayPos(c.target, c.catchPos), c.relay);
    }
}

TEST_F(DFieldFormationBehaviourTest, RelayManGoesAsFarAsTheTimeLets) {
    DPlayer& ss = Fielder(Role::ePP_SS, {0, 0, 40});
    const Vector3 catchPos{0, 0, 100};  // no catch record: the relay goes home, its point 40 m from the catch
    struct Case {
        float start;
        float catchTime;
        Vector3 relay;
    };
    // His time is catchTime + 1.5 - start. The first case has 0.2 + 1.5 - 0.8 = 0.9 s, which would
    // do for 3.6 m, yet he does not set off. The second has 2.5 s, so 10 m from z 40 to 50. The
    // third has 11.5 s, enough for 46 m, and is held at the relay point 20 m away.
    const Case cases[] = {
        {0.8f, 0.2f, {0, 0, 40}},   // 0.9 s: he stays where he stands
        {0.0f, 1.0f, {0, 0, 50}},   // 2.5 s at 4 m/s
        {0.0f, 10.0f, {0, 0, 60}},  // time enough to reach the relay point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.catchTime);
        ExpectNear(F::CalcRelayPos(ss, c.start, c.catchTime, catchPos), c.relay);
    }
}

TEST_F(DFieldFormationBehaviourTest, RelayTargetWithoutRunners) {
    struct Case {
        bool record;
        bool fly;
        HITBALL_CATCH_TYPE type;
        MBaseType target;
    };
    // Without a catch record the relay aims at home. With one, a long outfield hit is the one case
    // here that still goes home; the fly goes to second although its class is a long one.
    const Case cases[] = {
        {false, false, HITBALL_CATCH_TYPE::OutfieldHit_Long, MBaseType::BaseH},
        {true, true, HITBALL_CATCH_TYPE::EasyOutfieldFly_Long, MBaseType::Base2},
        {true, false, HITBALL_CATCH_TYPE::OutfieldHit_Short, MBaseType::Base2},
        {true, false, HITBALL_CATCH_TYPE::OutfieldHit_Long, MBaseType::BaseH},
        {true, false, HITBALL_CATCH_TYPE::InfieldGroundHit, MBaseType::Base2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        // The fake keeps the two flags apart, so both have to follow the case.
        hitCatch->SetupDone = c.record;
        hitCatch->hasRecord = c.record;
        hitCatch->fly = c.fly;
        info->SetHitBallCatchType(c.type, c.type);
        EXPECT_EQ(F::GetRelayTarget(), c.target);
    }
}

TEST_F(DFieldFormationBehaviourTest, StopDashOfTheRelayOwnerChainsToTheRelay) {
    struct Case {
        Role catcher;
        Kind next;
    };
    const Case cases[] = {{Role::ePP_CF, Kind::Move_To_Relay}, {Role::ePP_2B, Kind::Idle_Stand}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.catcher));
        // Comes before the fielders are dropped, because the formation still holds pointers to
        // those of the previous case.
        formation->Reset(true, true);
        actors.clear();
        fielders.clear();
        hitCatch->SetupDone = true;
        hitCatch->hasRecord = true;
        // The record has to be complete before the dash is added, as the follow-up is chosen at
        // that moment. A catch by CF sends the relay owner to the relay, a catch by 2B leaves him
        // standing.
        hitCatch->catcher = c.catcher;
        hitCatch->catchPos = {0, 0, 90};
        hitCatch->catchTime = 3.0f;
        DPlayer& ss = Fielder(Role::ePP_SS, {-10, 0, 30});
        formation->SetBaseOwner(MBaseType::Relay, &ss);
        formation->AddFormationBehaviour(&ss, Kind::Stop_Dash_To_Ball, {-10, 0, 32}, 1.0f, -1);
        const DFieldFormationBehaviour* next = formation->GetReserveFormationBehaviour(&ss);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->actionType, c.next);
        // One second after the dash started at 1.0.
        EXPECT_FLOAT_EQ(next->startTime, 2.0f);
    }
}

TEST_F(DFieldFormationBehaviourTest, SecondCoverTakesTheBaseAndReservesTheNearPoint) {
    DPlayer& ss = Fielder(Role::ePP_SS, {-10, 0, 30});
    DPlayer& second = Fielder(Role::ePP_2B, {10, 0, 30});
    formation->SetBaseOwner(MBaseType::Base2, &ss);
    formation->SetBaseOwner(MBaseType::Relay, &second);
    // The target is left empty: the base comes from the kind of behaviour, and the end of the
    // reserved step from GetBaseNearPos. Adding it also takes second base from the shortstop and
    // frees the relay point.
    formation->AddFormationBehaviour(&second, Kind::Second_Base_Cover_2B, {}, 1.5f, -1);
    EXPECT_EQ(formation->GetBaseOwner(MBaseType::Base2), &second);
    EXPECT_EQ(formation->GetBaseOwner(MBaseType::Relay), nullptr);
    const DFieldFormationBehaviour* next = formation->GetReserveFormationBehaviour(&second);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->actionType, Kind::Cover_Near_Base);
    EXPECT_FLOAT_EQ(next->startTime, 1.5f);
    ExpectNear(next->endPos, Utility::GetBaseNearPos(MBaseType::Base2));
}

}  // namespace

}  // namespace DFieldFormationBehaviourTestLocal

}  // namespace FormationTest
