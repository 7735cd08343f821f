/*
 * Checks how a runner's animation is picked. A condition made of role, state, bases, speed and
 * times goes in, and a row of the reach motion table comes back; a second route leads from state
 * and parameter to the event motion table. Part of the input is not in the condition but in the
 * shared info container (hit type, foul, outs, result) and in the runners on base, so the tests
 * set those before they ask. The rest covers sliding sounds and the geometry of a run.
 */
#include "tests/mechanism/offense/RunnerTimelineFixture.h"

#include "mechanism/offense/RunnerUtiliy.h"

#include <gtest/gtest.h>

namespace OffenseTest {

namespace MotionSelectionTestLocal {

namespace {

using S = RunnerState;
using M = RReachMotion;
using Sound = CallBackManager::Mechanism_Effect_Sound;

class RecordingSound : public CallBackManager::SoundPlayAction {
public:
    void PlayEffectSound(Mechanism_Effect_Sound s) override { played.push_back(s); }
    std::vector<Mechanism_Effect_Sound> played;
};

class MotionSelectionTest : public RunnerTimelineFixture {
protected:
    // By default the runner has one second to spare: the defense needs 3.0 and he needs 2.0. Equal
    // bases describe a return and leave advance false; the comparison relies on the order of the
    // base enum.
    static RReachMotionCondition Condition(E_PLAYER_POSITION role, S state, MBaseType current, MBaseType target) {
        RReachMotionCondition c;
        c.role = role;
        c.state = state;
        c.currentBase = current;
        c.targetBase = target;
        c.advance = current < target;
        c.runnerSpeed = 7.0f;
        c.defTime = 3.0f;
        c.runTime = 2.0f;
        return c;
    }
    // A missing row and a row whose motion is None both come out as None, so the case table below
    // can write None for nothing selected.
    static M Selected(const RReachMotionCondition& c) {
        const RReachMotionData* row = RunnerUtiliy::SelectReachMotion(&c);
        return row ? row->motionName : M::None;
    }
};

TEST_F(MotionSelectionTest, RunnerStatesMapToTheirEventMotions) {
    const std::vector<std::pair<S, REventMotion>> cases = {
        {S::none, REventMotion::None},         {S::Wait, REventMotion::Wait},
        {S::Lead, REventMotion::Lead},         {S::OverLead, REventMotion::OverLead},
        {S::Steal, REventMotion::None},        {S::Returnbase, REventMotion::Returnbase},
        {S::OverLeadReturn, REventMotion::OverLeadReturn}, {S::Hold, REventMotion::Hold},
        {S::stealcancel_return, REventMotion::None}, {S::Run, REventMotion::Run},
        {S::HalfWay, REventMotion::HalfWay},   {S::HalfWayReturn, REventMotion::HalfWayReturn},
        {S::Reach, REventMotion::None},        {S::Turn, REventMotion::Turn},
        {S::MoveStop, REventMotion::MoveStop}, {S::TagUp, REventMotion::TagUp},
        {S::MoveDugOut, REventMotion::MoveDugout},
    };
    for (const auto& [state, motion] : cases) {
        SCOPED_TRACE(EnumName(state));
        EXPECT_EQ(RunnerUtiliy::ConvertRunnerStateToREventMotion(state), motion);
    }
}

TEST_F(MotionSelectionTest, EventMotionIsTheFirstRowForTheStateAndParameter) {
    struct Case { S state; int param; int index; };
    // The last number is the row's index, and -1 means no row. Lead shows the parameter at work:
    // 1, 2 and 7 give rows 2, 3 and 4.
    const Case cases[] = {{S::Lead, 1, 2},      {S::Lead, 2, 3},      {S::Lead, 7, 4}, {S::Returnbase, 1, 6},
                          {S::Returnbase, 0, 7}, {S::MoveDugOut, 1, 16}, {S::Steal, 0, -1}, {S::Reach, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.state) + " " + std::to_string(c.param));
        const REventMotionData* row = RunnerUtiliy::SelectEventMotion(c.state, c.param);
        EXPECT_EQ(row ? row->index : -1, c.index);
    }
    // None of the states mapped above gives Out, so it is asked for through the overload that
    // takes the motion itself.
    EXPECT_EQ(RunnerUtiliy::SelectEventMotion(REventMotion::Out, 0)->index, 17);
}

TEST_F(MotionSelectionTest, WithoutTablesNothingIsSelected) {
    RunnerEventMotionTBL::Inst().Destroy();
    RunnerReachMotionTBL::Inst().Destroy();
    EXPECT_EQ(RunnerUtiliy::SelectEventMotion(S::Lead, 1), nullptr);
    const auto c = Condition(E_PLAYER_POSITION::ePP_RUNNER_1B, S::Lead, MBaseType::Base1, MBaseType::Base1);
    EXPECT_EQ(RunnerUtiliy::SelectReachMotion(&c), nullptr);
    EXPECT_EQ(RunnerUtiliy::SelectReachMotion(nullptr), nullptr);
}

TEST_F(MotionSelectionTest, ReachMotionByStateAndSituation) {
    using E = E_PLAYER_POSITION;
    using C = HITBALL_CATCH_TYPE;
    struct Case {
        const char* name;
        E role;
        S state;
        MBaseType current, target;
        C catchType = C::OutfieldHit_Short;
        bool foul = false;
        bool steal = false;
        bool curve = false;
        float speed = 7.0f;
        int forceMotion = 0;
        M expected = M::None;
    };
    // The rows write their inputs out in full so that neighbours can be compared. The two returns
    // to second, for example, differ in the foul flag and the hit type, and give Base23Break on a
    // foul but ReturnHeadFirst on a caught fly.
    const Case cases[] = {
        {"lead", E::ePP_RUNNER_1B, S::Lead, MBaseType::Base1, MBaseType::Base1, C::None, false, false, false, 7, 0, M::LeadEnd_Normal},
        {"over-lead", E::ePP_RUNNER_1B, S::OverLead, MBaseType::Base1, MBaseType::Base1, C::None, false, false, false, 7, 0, M::LeadEnd_Normal},
        {"over-lead return to first", E::ePP_RUNNER_1B, S::OverLeadReturn, MBaseType::Base1, MBaseType::Base1, C::None, false, false, false, 7, 0, M::Base1Break},
        {"half-way return to second", E::ePP_RUNNER_2B, S::HalfWayReturn, MBaseType::Base2, MBaseType::Base2, C::None, false, false, false, 7, 0, M::Base23Break},
        {"hold takes the given motion", E::ePP_RUNNER_1B, S::Hold, MBaseType::Base1, MBaseType::Base1, C::None, false, false, false, 7, 28, M::HoldTurningReturn},
        {"half-way", E::ePP_RUNNER_1B, S::HalfWay, MBaseType::Base1, MBaseType::Base2, C::None, false, false, false, 7, 0, M::HalfWayLook},
        {"tag-up at third", E::ePP_RUNNER_3B, S::TagUp, MBaseType::Base3, MBaseType::Base3, C::None, false, false, false, 7, 0, M::TagUpBase3},
        {"tag-up at second", E::ePP_RUNNER_2B, S::TagUp, MBaseType::Base2, MBaseType::Base2, C::None, false, false, false, 7, 0, M::TagUpBase12},
        {"reach has none", E::ePP_RUNNER_2B, S::Reach, MBaseType::Base2, MBaseType::Base2, C::None, false, false, false, 7, 0, M::None},
        {"back to first", E::ePP_RUNNER_1B, S::Run, MBaseType::Base1, MBaseType::Base1, C::EasyOutfieldFly_Long, false, false, false, 7, 0, M::Base1Break},
        {"back to second on a foul", E::ePP_RUNNER_2B, S::Run, MBaseType::Base2, MBaseType::Base2, C::None, true, false, false, 7, 0, M::Base23Break},
        {"back to second on a catch", E::ePP_RUNNER_2B, S::Run, MBaseType::Base2, MBaseType::Base2, C::EasyOutfieldFly_Long, false, false, false, 7, 0, M::ReturnHeadFirst},
        {"fast steal of second", E::ePP_RUNNER_1B, S::Run, MBaseType::Base1, MBaseType::Base2, C::None, false, true, false, 7.5f, 0, M::Base23DynamicHeadFirst},
        {"slow steal of third", E::ePP_RUNNER_2B, S::Run, MBaseType::Base2, MBaseType::Base3, C::None, false, true, false, 7, 0, M::Base23HeadFirst},
        {"steal of home", E::ePP_RUNNER_3B, S::Run, MBaseType::Base3, MBaseType::BaseH, C::None, false, true, false, 7, 0, M::HomeBaseHeadFirst},
        {"batter straight to first", E::ePP_BATTER, S::Run, MBaseType::None, MBaseType::Base1, C::OutfieldHit_Short, false, false, false, 7, 0, M::Base1Compete2},
        {"batter curving to first, ball to the left", E::ePP_BATTER, S::Run, MBaseType::None, MBaseType::Base1, C::OutfieldHit_Long, false, false, true, 7, 0, M::Base1OverRun2},
        {"batter to third", E::ePP_BATTER, S::Run, MBaseType::Base2, MBaseType::Base3, C::OutfieldHit_Long, false, false, true, 7, 0, M::Base23LegPopUp},
        {"to second on a grounder", E::ePP_RUNNER_1B, S::Run, MBaseType::Base1, MBaseType::Base2, C::EasyInfieldGround, false, false, false, 7, 0, M::Base23LegFirst},
        {"to third on a hit", E::ePP_RUNNER_2B, S::Run, MBaseType::Base2, MBaseType::Base3, C::OutfieldHit_Short, false, false, false, 7, 0, M::Base23Normal},
        {"home on a wild pitch", E::ePP_RUNNER_3B, S::Run, MBaseType::Base3, MBaseType::BaseH, C::WildPitch, false, false, false, 7, 0, M::HomeBaseTouch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hit type and foul are read from the shared info container and not from the condition, so
        // each case writes both; otherwise the previous case's ball would decide this one.
        info().hitBallCatchType = c.catchType;
        info().SetFoul(c.foul);
        auto cond = Condition(c.role, c.state, c.current, c.target);
        cond.steal = c.steal;
        cond.curve = c.curve;
        cond.runnerSpeed = c.speed;
        cond.forceMotion = c.forceMotion;
        // A negative value means the ball went to the left. It matters to the batter curving to
        // first, who gets Base1OverRun2 here and Base1OverRun1 with a value of 15 in the ceremony
        // test.
        cond.LRValue = -10.0f;
        EXPECT_EQ(Selected(cond), c.expected);
    }
}

TEST_F(MotionSelectionTest, ResultGrantedArrivalsSkipTheTimeChecks) {
    info().SetHitResult(HitResult::Balls);
    // These three fill the bases behind the runner on third, so the walk forces him home. The
    // result alone grants him his motion, although 0.0 against 5.0 leaves him five seconds short.
    At(E_PLAYER_POSITION::ePP_BATTER, Vector3::zero, MBaseType::None, MBaseType::Base1);
    At(E_PLAYER_POSITION::ePP_RUNNER_1B, Vector3::zero, MBaseType::Base1, MBaseType::Base2);
    At(E_PLAYER_POSITION::ePP_RUNNER_2B, Vector3::zero, MBaseType::Base2, MBaseType::Base3);
    // Walked home with the bases loaded: no margin at all still celebrates.
    auto home = Condition(E_PLAYER_POSITION::ePP_RUNNER_3B, S::Run, MBaseType::Base3, MBaseType::BaseH);
    home.defTime = 0.0f;
    home.runTime = 5.0f;
    EXPECT_EQ(Selected(home), M::HomeBaseHammering);
    auto second = Condition(E_PLAYER_POSITION::ePP_RUNNER_1B, S::Run, MBaseType::Base1, MBaseType::Base2);
    EXPECT_EQ(Selected(second), M::Base23Normal);

    // With first and third only, the runner on third is not pushed home.
    Instance::DestroyRunner(E_PLAYER_POSITION::ePP_RUNNER_2B);
    // Set to something other than None, so the check after the refused call shows that key was
    // reset and not just left alone.
    M key = M::Base1Normal;
    EXPECT_FALSE(RunnerUtiliy::CheckReachByGameResult(key, E_PLAYER_POSITION::ePP_RUNNER_3B, MBaseType::BaseH));
    EXPECT_EQ(key, M::None);
    // First base is never granted a motion.
    info().SetHitResult(HitResult::Homerun);
    EXPECT_FALSE(RunnerUtiliy::CheckReachByGameResult(key, E_PLAYER_POSITION::ePP_BATTER, MBaseType::Base1));
    EXPECT_TRUE(RunnerUtiliy::CheckReachByGameResult(key, E_PLAYER_POSITION::ePP_BATTER, MBaseType::Base3));
    EXPECT_EQ(key, M::Base23Normal);
}

TEST_F(MotionSelectionTest, HomeCelebrationDependsOnTheBallTheOutsAndTheMargin) {
    using C = HITBALL_CATCH_TYPE;
    struct Case { const char* name; C type; int outs; bool runnerOnFirst; float margin; M expected; };
    // The margin is the time left over and may be negative: -0.5 still allows a celebration and
    // -0.8 does not, so the limit lies between them. A grounder also needs no outs, or one out
    // with first base empty; a fly with two outs gives the plain HomeBaseStand.
    const Case cases[] = {
        {"fly, time to spare", C::EasyOutfieldFly_Long, 0, false, -0.5f, M::HomeBaseHammering},
        {"fly, no time", C::EasyOutfieldFly_Long, 0, false, -0.8f, M::HomeBaseStand},
        {"grounder, no outs", C::EasyInfieldGround, 0, true, -0.5f, M::HomeBaseUppercut},
        {"grounder, one out, first taken", C::EasyInfieldGround, 1, true, -0.5f, M::HomeBaseStand},
        {"grounder, one out, first empty", C::EasyInfieldGround, 1, false, -0.5f, M::HomeBaseUppercut},
        {"fly with two outs", C::EasyOutfieldFly_Long, 2, false, -0.5f, M::HomeBaseStand},
        {"long hit, plenty of time", C::OutfieldHit_Long, 0, false, 0.0f, M::HomeBasePointing},
        {"long hit, some time", C::OutfieldHit_Long, 0, false, -0.5f, M::HomeBaseClap},
        {"long hit, no time", C::OutfieldHit_Long, 0, false, -0.8f, M::HomeBaseStand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info().hitBallCatchType = c.type;
        info().SetOutCount(c.outs);
        // The runner from the previous case is removed first, because whether first base is taken
        // changes the answer for a grounder with one out.
        Instance::DestroyRunner(E_PLAYER_POSITION::ePP_RUNNER_1B);
        if (c.runnerOnFirst) At(E_PLAYER_POSITION::ePP_RUNNER_1B, Vector3::zero, MBaseType::Base1, MBaseType::Base1);
        EXPECT_EQ(RunnerUtiliy::GetHomeInDetail(c.margin), c.expected);
    }
}

TEST_F(MotionSelectionTest, BatterCeremoniesNeedARunScoredOrARunnerOnThird) {
    info().hitBallCatchType = HITBALL_CATCH_TYPE::OutfieldHit_Long;
    auto first = Condition(E_PLAYER_POSITION::ePP_BATTER, S::Run, MBaseType::None, MBaseType::Base1);
    first.curve = true;
    first.LRValue = 15.0f;
    EXPECT_EQ(RunnerUtiliy::GetBatterRunTimeReach(first), M::Base1OverRun1);
    // 2.05 against 2.0 leaves 0.05, too little for an overrun, so the batter gets the plain
    // Base1Break.
    first.defTime = first.runTime + 0.05f;  // under the batter's extra time
    EXPECT_EQ(RunnerUtiliy::GetBatterRunTimeReach(first), M::Base1Break);

    RunnerAI* scorer = At(E_PLAYER_POSITION::ePP_RUNNER_3B, Vector3::zero, MBaseType::Base3, MBaseType::BaseH);
    // Until here nobody had scored. With a run in and time to spare again, the condition that gave
    // Base1OverRun1 now gives a ceremony, and the sign of LRValue picks which: 15 the first, -15
    // the second.
    scorer->SetScore(true);
    first.defTime = 3.0f;
    EXPECT_EQ(RunnerUtiliy::GetBatterRunTimeReach(first), M::Base1Ceremony1);
    first.LRValue = -15.0f;
    EXPECT_EQ(RunnerUtiliy::GetBatterRunTimeReach(first), M::Base1Ceremony2);

    // Second base: the stand-up ceremony's own length counts against the margin.
    auto second = Condition(E_PLAYER_POSITION::ePP_BATTER, S::Run, MBaseType::Base1, MBaseType::Base2);
    second.curve = true;
    // The call adds the ceremony's 2.0 to runTime in the condition it was given: 2.0 becomes 4.0,
    // and 5.5 - 4.0 leaves 1.5, enough for the batter to stay on his feet.
    second.defTime = 5.5f;
    EXPECT_EQ(RunnerUtiliy::GetBatterRunTimeReach(second), M::Base2CeremonyStand);
    EXPECT_FLOAT_EQ(second.runTime, 4.0f);
    // Put back because the call above changed it. Now 4.5 - 4.0 leaves just 0.5, and the batter
    // slides instead.
    second.runTime = 2.0f;
    second.defTime = 4.5f;
    EXPECT_EQ(RunnerUtiliy::GetBatterRunTimeReach(second), M::Base2CeremonySliding);
}

TEST_F(MotionSelectionTest, HoldReturnKindFollowsTheReturnTime) {
    // The limit between the two lies above 0.5 and no higher than 1.0: a quick return turns, a
    // slower one slides.
    const std::vector<std::pair<float, M>> cases = {{0.5f, M::HoldTurningReturn}, {1.0f, M::HoldSlidingReturn}};
    for (const auto& [t, m] : cases) EXPECT_EQ(RunnerUtiliy::CalcHoldReturnType(t), m) << t;
}

TEST_F(MotionSelectionTest, SlidingSoundsAndSlidingReaches) {
    RecordingSound sound;
    Instance::CALLBACK_MANAGER()->SetSoundPlayAction(&sound);
    std::vector<std::string> heard;
    std::vector<std::string> sliding;
    // Walks the enum by number from 0 to OverLeadEnd, so a motion added after that one is not
    // covered until this bound moves.
    for (int m = 0; m <= static_cast<int>(M::OverLeadEnd); ++m) {
        sound.played.clear();
        RunnerUtiliy::CallBackSlidingSound(static_cast<M>(m));
        if (!sound.played.empty()) heard.push_back(EnumName(static_cast<M>(m)) + ":" + EnumName(sound.played[0]));
        if (RunnerUtiliy::RunnerSlidingReach(static_cast<M>(m))) sliding.push_back(EnumName(static_cast<M>(m)));
    }
    // The callback manager was given a pointer to the local recorder, which must be taken out
    // before the test returns.
    Instance::CALLBACK_MANAGER()->SetSoundPlayAction(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "Base23HeadFirst:RunnerSliding", "Base23LegFirst:DefenderSliding", "Base23LegPopUp:DefenderSliding",
                         "Base23DynamicHeadFirst:RunnerSliding", "ReturnHeadFirst:RunnerSliding", "HomeBaseTouch:RunnerSliding",
                         "HomeBaseLegFirst:DefenderSliding", "HomeBaseHeadFirst:RunnerSliding",
                         "Base2CeremonySliding:DefenderSliding"}));
    // The two lists are not the same: Base2CeremonySliding has a sound but is no sliding reach,
    // and HoldSlidingReturn is a sliding reach without a sound.
    EXPECT_EQ(sliding, (std::vector<std::string>{"Base23HeadFirst", "Base23LegFirst", "Base23LegPopUp",
                                                 "Base23DynamicHeadFirst", "ReturnHeadFirst", "HomeBaseTouch",
                                                 "HomeBaseLegFirst", "HomeBaseHeadFirst", "HoldSlidingReturn"}));
}

TEST_F(MotionSelectionTest, GeometryOfTheRun) {
    // A line along z meets the circle in two points of equal x: the one not below the line point.
    ExpectNear(RunnerUtiliy::GetAwayPointOnLine({0, 0, 0}, {0, 0, 1}, {0, 0, 1}, 3.0f), {0, 0, 3});
    // The smaller x unless it lies below the line point.
    ExpectNear(RunnerUtiliy::GetAwayPointOnLine({0, 0, 0}, {0, 0, 0}, {1, 0, 1}, std::sqrt(2.0f)), {1, 0, 1});
    // This line meets the circle at (-1, 0, 1) and (1, 0, -1). The smaller x is -1, and its z of 1
    // is not below the line point's 0, so it is taken. In the case before, the point with the
    // smaller x had z = -1 and the other one won.
    ExpectNear(RunnerUtiliy::GetAwayPointOnLine({0, 0, 0}, {0, 0, 0}, {1, 0, -1}, std::sqrt(2.0f)), {-1, 0, 1});
    // A line that misses the circle gives its nearest point.
    ExpectNear(RunnerUtiliy::GetAwayPointOnLine({0, 0, 0}, {5, 0, 0}, {0, 0, 1}, 1.0f), {5, 0, 0});

    info().SetHitResult(HitResult::GroundBall);
    info().hitBallCatchType = HITBALL_CATCH_TYPE::OutfieldHit_Long;
    // A straight run depends on both values: OutfieldHit_Long rules it out for a GroundBall, and
    // GroundDouble rules it out even with OutfieldHit_Short.
    EXPECT_FALSE(RunnerUtiliy::CheckLinearMove());
    info().hitBallCatchType = HITBALL_CATCH_TYPE::OutfieldHit_Short;
    EXPECT_TRUE(RunnerUtiliy::CheckLinearMove());
    info().SetHitResult(HitResult::GroundDouble);
    EXPECT_FALSE(RunnerUtiliy::CheckLinearMove());

    // The curved start turns the straight line by the rotate value about the vertical axis.
    const Vector3 from = Utility::GetBasePos(MBaseType::Base1);
    const Vector3 a = RunnerUtiliy::CalcCurveAccelPos(MBaseType::Base2, from, 4.0f);
    // The turn must not change the distance: the point is still 4 from the start, like the
    // straight one it is compared with.
    EXPECT_NEAR(Vector3::Distance(from, a), 4.0f, 1e-4f);
    const Vector3 straight = Utility::GetAwayPosition(from, Utility::GetBasePos(MBaseType::Base2), 4.0f);
    EXPECT_NEAR(Vector3::Angle(straight - from, a - from), OffenseConstTBL::GetData(OffenseConst::AccelRunRotateValue), 0.1f);
}

}  // namespace

}  // namespace MotionSelectionTestLocal

}  // namespace OffenseTest
