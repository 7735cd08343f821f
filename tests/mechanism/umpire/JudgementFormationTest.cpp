/*
 * Sends events to the umpire formation manager and checks what they leave behind: a record per
 * umpire, read through Records and Motions, and a list of acts that later fixed steps play out,
 * seen in positions, facings and animator parameters. A test first sets the count, the fielder or
 * a runner on the fakes, since an event works from the state it finds. Records can be checked
 * straight after the event, but movement shows once StepFor has run. Several tests raise the Reset
 * event and let a second pass first, so that the umpires start from their standing places.
 */
#include "mechanism/umpire/JudgementFormationManager.h"

#include "mechanism/hub/DDefine.h"
#include "tests/mechanism/umpire/UmpireFixture.h"

#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/math/SameBits.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace UmpireTest {

namespace JudgementFormationTestLocal {

namespace {

using Act = JUDGEMENT_ACTION_TYPE;

class JudgementFormationTest : public UmpireFixture {
protected:
    // Drops any acts left from initializing the judges, so that Acts shows what a test's own event
    // queued.
    void SetUp() override {
        UmpireFixture::SetUp();
        for (Role r : Umpires) Umpire(r).ClearActList();
    }
    // The tests read this straight after an event, before a step can change the queue.
    std::vector<Act> Acts(Role role) const {
        std::vector<Act> out;
        for (const auto& act : Umpire(role).GetActList()) out.push_back(act->type);
        return out;
    }
    std::vector<Type> All(Type t) const { return {t, t, t, t}; }
    // A fixed step is 0.02 seconds. The cast cuts off fractions, so 0.5 is added to round to the
    // nearest step: 1.0 second gives 50.5 and so 50 steps.
    void StepFor(float seconds) { Step(static_cast<int>(seconds / 0.02f + 0.5f)); }
};

TEST_F(JudgementFormationTest, AThirdStrikeAddsNoStrikeRecord) {
    struct Case {
        int strikes;
        Type expected;
    };
    for (const Case& c : {Case{0, Type::Strike}, Case{2, Type::Strike}, Case{3, Type::NONE}}) {
        SCOPED_TRACE(c.strikes);
        // Without this reset the Strike records of the case with 2 would still be there for the
        // case with 3, which expects none.
        formation().Reset();
        info->SetStrikeCount(c.strikes);
        formation().OnEvent(Event::Strike);
        EXPECT_EQ(Records(), All(c.expected));
        if (c.strikes == 0) {
            // The call is the plate umpire's alone: the other three hold a Strike record too, but
            // with no motion.
            EXPECT_EQ(Motions(), (std::vector<P>{P::tStrike, P::none, P::none, P::none}));
        }
    }
}

TEST_F(JudgementFormationTest, AHitBeforeTheFieldingIsSetUpAddsNothing) {
    hitCatch->catcher = Role::ePP_SS;
    // The catcher is already named, but SetFielding has not yet marked the setup as done, so the
    // hit is ignored.
    formation().OnEvent(Event::Hit);
    EXPECT_EQ(Records(), All(Type::NONE));
    struct Case {
        Role fielder;
        Type expected;
    };
    for (const Case& c : {Case{Role::ePP_SS, Type::Infield_Hit_SS}, Case{Role::ePP_CF, Type::Outfield_Hit_CF},
                          Case{Role::ePP_P, Type::Infield_Hit_P}}) {
        SetFielding(c.fielder, false);
        formation().OnEvent(Event::Hit);
        EXPECT_EQ(Records(), All(c.expected));
    }
}

TEST_F(JudgementFormationTest, OnABattedBallTheUmpiresWalkToTheirSpots) {
    struct Case {
        const char* name;
        Role fielder;
        bool runnerOn1B;
        std::vector<Vector3> spots;
        std::vector<P> calls;
    };
    const Case cases[] = {
        {"to short, nobody on", Role::ePP_SS, false,
         {{0, 0, -2.6f}, {20, 0, 26}, {7, 0, 50}, {-24, 0, 17}},
         {P::tHit, P::tMove, P::tHit, P::tMove}},
        {"to right, runner on first", Role::ePP_RF, true,
         {{0, 0, -2.6f}, {24, 0, 17}, {1.5f, 0, 34}, {-24, 0, 17}},
         {P::tHit, P::tMove, P::tMove, P::tMove}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing in the loop takes the runner off again, so the case with empty bases has to come
        // first.
        if (c.runnerOn1B) PutRunner(Role::ePP_RUNNER_1B);
        Raise(JUDGE_EVENT_TYPE::Reset);
        StepFor(1.0f);
        SetFielding(c.fielder, false);
        formation().OnEvent(Event::Hit);
        EXPECT_EQ(Motions(), c.calls);
        // The records were complete without a step, but the walks take time; 12 seconds, or 600
        // steps, let all four reach their spots.
        StepFor(12.0f);
        EXPECT_EQ(Positions(), c.spots);
    }
}

TEST_F(JudgementFormationTest, AStealOfHomeOrAWildPitchMovesOnlyTheHomePlateUmpire) {
    for (Event event : {Event::StealToH, Event::WildPitch}) {
        SCOPED_TRACE(EnumName(event));
        Raise(JUDGE_EVENT_TYPE::Reset);
        StepFor(1.0f);
        // Spots are saved and act lists emptied after the reset has settled, so the offsets and
        // acts below come from the event alone.
        const std::vector<Vector3> before = Positions();
        for (Role r : Umpires) Umpire(r).ClearActList();
        // The place matters to the wild pitch: with the ball at x -5 the plate umpire plays the
        // Right motion and steps 1.75 toward positive x, away from it.
        loseBall->catchPos = {-5.0f, 0.0f, 3.0f};
        formation().OnEvent(event);
        for (Role r : {Role::ePP_JUDGE_1B, Role::ePP_JUDGE_2B, Role::ePP_JUDGE_3B}) EXPECT_EQ(Acts(r), std::vector<Act>{});
        EXPECT_EQ(Acts(Role::ePP_JUDGE_H), (std::vector<Act>{Act::Animation, Act::Move}));
        // The move starts after a delay, so the delay and the length of the move must both pass;
        // 0.1 second is five steps of margin.
        StepFor(DDefine::Judgement_Action_Start_Time + DDefine::Judgement_HB_MoveMotionTime + 0.1f);
        const Vector3 offset = event == Event::StealToH ? Vector3{2.1f, 0.0f, -0.3f} : Vector3{1.75f, 0.0f, 1.25f};
        EXPECT_EQ(Positions(), (std::vector<Vector3>{before[0] + offset, before[1], before[2], before[3]}));
        EXPECT_EQ(Motions()[0], event == Event::StealToH ? P::tHB_Turn : P::tHB_WildPitch_Right);
    }
}

TEST_F(JudgementFormationTest, TheSecondBaseUmpiresRewindWithoutRunnersOnlyPlacesHimBack) {
    const Vector3 start{6.0f, 0.0f, 45.0f};
    struct Case {
        bool runner;
        std::vector<Act> acts;
    };
    // The case without a runner comes first, since a runner put on second stays there for the next
    // turn of the loop.
    for (const Case& c : {Case{false, {Act::SetPos, Act::Animation}},
                          Case{true, {Act::SetPos, Act::Animation, Act::Move, Act::Rotate}}}) {
        SCOPED_TRACE(c.runner);
        if (c.runner) PutRunner(Role::ePP_RUNNER_2B);
        Judge& second = Umpire(Role::ePP_JUDGE_2B);
        // He stands here when the rewind comes, about 15.8 units from the stored start. With a
        // runner he is put at the start and walks back to this spot; without one he stays at the
        // start.
        second.SetPos({1.0f, 0.0f, 30.0f});
        second.Rewind_StartPos = start;
        // A leftover act: if the rewind added to the list instead of emptying it, the list below
        // would begin with two SetPos acts.
        second.SetActList(Act::SetPos, false, 0, 0.0f, 0.0f, {}, {}, 0.0f);
        formation().OnEvent(Event::Rewind);
        EXPECT_EQ(Acts(Role::ePP_JUDGE_2B), c.acts) << "the rewind empties the list first";
        Step(1);
        // With a runner the replayed move has already begun from the rewind start.
        EXPECT_LT(Vector3::Distance(second.GetPos(), start), c.runner ? 0.5f : 1e-5f);
        StepFor(DDefine::Judgement_2B_MoveMotionTime + 0.1f);
        const Vector3 end = c.runner ? Vector3{1.0f, 0.0f, 30.0f} : start;
        EXPECT_EQ(second.GetPos(), end);
        EXPECT_EQ(Motions()[2], c.runner ? P::t2B_Turn_Ready : P::tHit);
    }
}

TEST_F(JudgementFormationTest, ANewEventReplacesARecordWhileItsMoveKeepsPlaying) {
    Raise(JUDGE_EVENT_TYPE::Reset);
    StepFor(1.0f);
    SetFielding(Role::ePP_3B, false);
    formation().OnEvent(Event::Hit);
    // Five steps are 0.1 second: enough to leave (23, 0, 22), too short to cover the 5 units to
    // (20, 0, 26).
    Step(5);
    const Vector3 midway = Umpire(Role::ePP_JUDGE_1B).GetPos();
    EXPECT_NE(midway, (Vector3{23.0f, 0.0f, 22.0f}));
    EXPECT_NE(midway, (Vector3{20.0f, 0.0f, 26.0f}));
    info->SetStrikeCount(0);
    formation().OnEvent(Event::Strike);
    EXPECT_EQ(Records(), All(Type::Strike));
    // The strike replaced the record but not the queued acts, so the walk still ends at the spot
    // the hit chose.
    StepFor(3.0f);
    EXPECT_EQ(Umpire(Role::ePP_JUDGE_1B).GetPos(), (Vector3{20.0f, 0.0f, 26.0f}));
}

TEST_F(JudgementFormationTest, ATurnTowardABaseWaitsWhileACallIsShowing) {
    formation().OnEvent(Event::Safe, Role::ePP_JUDGE_1B, false);
    const float shownUntil = formation().GetBehaviour(Role::ePP_JUDGE_1B)->EndBehavTime +
                             DDefine::Judgement_Addtional_Rotate_Margin;
    formation().OnEvent(Event::Rotate_To_2Base);
    EXPECT_EQ(Records(), (std::vector<Type>{Type::Rotate_To_2Base, Type::Safe, Type::Rotate_To_2Base,
                                            Type::Rotate_To_2Base}));
    // Steps through the time left on the formation clock and 0.05 second more, so that rounding to
    // whole steps cannot stop short of the limit.
    StepFor(shownUntil - formation().CurTime + 0.05f);
    RunnerAI arrived;  // without states a runner stands on his base
    offense->runner = &arrived;
    formation().OnEvent(Event::Rotate_To_2Base);
    EXPECT_EQ(Records(), All(Type::Rotate_To_2Base));
    EXPECT_EQ(Motions(), (std::vector<P>{P::fTurn_Angle, P::fTurn_Angle, P::fTurn_Angle, P::fTurn_Angle}));
    // Any other event replaces a showing call at once.
    formation().OnEvent(Event::Safe, Role::ePP_JUDGE_1B, false);
    formation().OnEvent(Event::Ball);
    EXPECT_EQ(Records(), All(Type::Ball));
    // The runner is a local of this test, while the offence lives until TearDown, so the pointer
    // is dropped before he goes.
    offense->runner = nullptr;
}

TEST_F(JudgementFormationTest, EveryUmpireWithARecordTurnsTowardAFlyOnlyWhileItIsInTheAir) {
    Raise(JUDGE_EVENT_TYPE::Reset);
    StepFor(1.0f);
    ASSERT_EQ(Records(), All(Type::Ready_Stand));
    for (Role r : Umpires) Umpire(r).Rewind_StartPos = Umpire(r).GetPos();
    Engine::Application::RunFrame();
    ASSERT_GT(Engine::Time::deltaTime(), 0.0f);
    const Vector3 catchAt{-40.0f, 0.0f, 60.0f};
    const auto facings = [&] {
        std::vector<float> out;
        for (Role r : Umpires) {
            const Vector3 toCatch = (catchAt - Umpire(r).GetPos()).normalized();
            // Both vectors have length 1, so the dot product is 1 when he faces the catch point
            // and falls as he turns away.
            out.push_back(Vector3::Dot(Umpire(r).playerObject()->transform()->forward(), toCatch));
        }
        return out;
    };
    const auto rotations = [&] {
        std::vector<Engine::Quaternion> out;
        for (Role r : Umpires) out.push_back(Umpire(r).playerObject()->transform()->rotation());
        return out;
    };
    // Compares bit for bit, so even the smallest turn counts as a difference.
    const auto same = [](const std::vector<Engine::Quaternion>& a, const std::vector<Engine::Quaternion>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](Engine::Quaternion x, Engine::Quaternion y) { return Engine::SameBits(x, y); });
    };
    const std::vector<Engine::Quaternion> standing = rotations();
    SetFielding(Role::ePP_CF, false, catchAt);
    Step(3);
    EXPECT_TRUE(same(rotations(), standing)) << "a ground ball turns nobody";

    hitCatch->fly = true;
    std::vector<float> before = facings();
    for (int step = 0; step < 3; ++step) {
        Step(1);
        const std::vector<float> after = facings();
        for (std::size_t i = 0; i < after.size(); ++i) EXPECT_GT(after[i], before[i]) << "umpire " << i;
        // Comparing with the last step rather than the first makes a turn that stalls or swings
        // back fail.
        before = after;
    }

    hitCatch->PlayDone = true;
    const std::vector<Engine::Quaternion> caught = rotations();
    Step(3);
    EXPECT_TRUE(same(rotations(), caught)) << "a caught fly turns nobody";

    // The fly is in the air again, so the missing records are the one reason left for standing
    // still.
    hitCatch->PlayDone = false;
    formation().Reset();
    const std::vector<Engine::Quaternion> unrecorded = rotations();
    Step(3);
    EXPECT_TRUE(same(rotations(), unrecorded)) << "an umpire without a record stands still";
}

TEST_F(JudgementFormationTest, RolesOutsideTheFourUmpiresGetNoRecord) {
    for (Role r : {Role::ePP_NONE, Role::ePP_P, Role::ePP_RUNNER_3B, Role::ePP_COACH_1B}) {
        SCOPED_TRACE(EnumName(r));
        formation().AddFormationBehaviour(r, Type::Ball, 0.0f, false);
        EXPECT_EQ(formation().GetBehaviour(r), nullptr);
        EXPECT_TRUE(formation().Is_Addtional_Rotate_Possible(r));
    }
    EXPECT_EQ(Records(), All(Type::NONE));
    formation().OnEvent(Event::Ball);
    EXPECT_EQ(Records(), All(Type::Ball));
}

TEST_F(JudgementFormationTest, ResetEmptiesTheRecordsButKeepsTheClock) {
    Step(10);
    formation().OnEvent(Event::InningEnd);
    formation().Reset();
    EXPECT_EQ(Records(), All(Type::NONE));
    EXPECT_EQ(formation().CurEvent, Event::None);
    // Ten steps of 0.02 make 0.2 second. Neither InningEnd nor Reset winds the clock back, but the
    // None event below does.
    EXPECT_NEAR(formation().CurTime, 0.2f, 1e-5f);
    formation().OnEvent(Event::None);
    EXPECT_EQ(formation().CurTime, 0.0f);
}

TEST_F(JudgementFormationTest, TheInningEndCallPicksEitherVariant) {
    std::set<int> seen;
    for (int seed = 1; seed <= 12; ++seed) {
        // The variant is drawn at random. Fixed seeds make the twelve draws repeatable, and the
        // set at the end requires both 0 and 1 among them.
        Engine::Random::InitState(seed);
        for (Role r : Umpires) Umpire(r).ClearActList();
        formation().OnEvent(Event::InningEnd, Role::ePP_JUDGE_2B, false);
        Step(1);
        Engine::Animator* a = Umpire(Role::ePP_JUDGE_2B).animator();
        const int variant = a->GetInteger("iInningEndRand");
        EXPECT_TRUE(variant == 0 || variant == 1) << variant;
        EXPECT_TRUE(a->GetBool("tInningEnd"));
        seen.insert(variant);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST_F(JudgementFormationTest, ReadyWithARunnerSendsTheSecondBaseUmpireInsideFacingThird) {
    PutRunner(Role::ePP_RUNNER_1B);
    formation().OnEvent(Event::Ready);
    Step(1);
    Judge& second = Umpire(Role::ePP_JUDGE_2B);
    EXPECT_EQ(second.GetPos(), (Vector3{2.5f, 0.0f, 35.0f}));
    // From (2.5, 0, 35) to third is (-21.6, 0, -15.6), or about (-0.81, 0, -0.59) at length 1.
    // Only the direction is compared, so the distance to the base plays no part.
    const Vector3 toThird = (Vector3{-19.1f, 0.0f, 19.4f} - second.GetPos()).normalized();
    EXPECT_LT(Vector3::Distance(second.playerObject()->transform()->forward(), toThird), 1e-4f);
    EXPECT_EQ(Motions(), (std::vector<P>{P::bThrow, P::tThrow, P::tThrow_2B_Inside, P::tThrow}));
    EXPECT_TRUE(Umpire(Role::ePP_JUDGE_H).animator()->GetBool("bThrow"));
}

}  // namespace

}  // namespace JudgementFormationTestLocal

}  // namespace UmpireTest
