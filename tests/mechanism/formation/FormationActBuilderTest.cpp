#include "mechanism/actors/Utility.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/formation/FormationActBuilder.h"
#include "mechanism/hub/DDefine.h"
#include "tests/mechanism/formation/FormationFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace FormationTest {

namespace FormationActBuilderTestLocal {

namespace {

using Strings = std::vector<std::string>;

class FormationActBuilderTest : public FormationFixture {
protected:
    // Makes the fielder's current behaviour and builds its acts.
    DFieldFormationBehaviour& Play(DPlayer& p, Kind kind, Vector3 target, float start, int param = -1) {
        formation->AddFormationBehaviour(&p, kind, target, start, param);
        DFieldFormationBehaviour* b = formation->GetFormationBehaviour(&p);
        EXPECT_NE(b, nullptr);
        // The builder is called directly, without a formation Update, so the queue can be checked
        // before any clock step has run. The returned reference is the manager's own behaviour,
        // not a copy.
        FormationActBuilder::FieldFormationAct(b);
        b->needPlayAction = false;
        return *b;
    }
};

// Half a unit from the bag there is nothing to run. Three acts wait at 4.00, later than the
// cover's start at 1.00: the ready pose and the rotation are dropped, while the idle animation
// survives.
TEST_F(FormationActBuilderTest, CoverAlreadyAtTheBagOnlyCancelsThePendingReadyPose) {
    const Vector3 bag = Utility::GetBasePos(MBaseType::Base2);
    DPlayer& second = Fielder(Role::ePP_2B, bag + Vector3{0.5f, 0, 0});
    second.AddActAnimation(4.0f, "DefenseReady", "DefenseReadyType", 21);
    second.AddActAnimation(4.0f, "Idle");
    second.AddActRotation(4.0f, 0.5f, second.FootStepPos(), {0, 0, 0});
    Play(second, Kind::Cover_To_Base, bag, 1.0f);
    EXPECT_TRUE(Moves(second).empty());
    EXPECT_EQ(Turns(second), Strings{});
    EXPECT_EQ(Animations(second), Strings{"Idle@4.00"});

    // From afar he runs: an accelerated move, a quick turn and the forward run.
    DPlayer& ss = Fielder(Role::ePP_SS, {-20, 0, 38.5f});
    const DFieldFormationBehaviour& run = Play(ss, Kind::Cover_To_Base, bag, 1.0f);
    ASSERT_EQ(Moves(ss).size(), 1u);
    EXPECT_TRUE(Moves(ss)[0]->m_Accel);
    EXPECT_FLOAT_EQ(Moves(ss)[0]->m_EndTime, run.endTime);
    // Turn strings read start+duration, so this turn begins with the cover at 1.00 and is over at
    // 1.20, while the run animation starts at the same moment.
    EXPECT_EQ(Turns(ss), Strings{"1.00+0.20"});
    EXPECT_EQ(Animations(ss), Strings{"Run:RunType=33@1.00"});
}

// The stop animation is due one second before arrival, but not before the walk starts. A 3.0 s
// walk from 1.00 arrives at 4.00 and stops at 3.00; a 0.6 s walk would arrive at 1.60, so it stops
// at 1.00 with no StartWalk. In both cases the stand turn follows one second after StopWalk.
TEST_F(FormationActBuilderTest, WalkNearTheBagStopsAtOnceWhenShorterThanASecond) {
    struct Case {
        float length;
        Strings animations;
        Strings standTurn;
    };
    const Case cases[] = {
        {0.6f, {"StopWalk@1.00"}, {"2.00"}},
        {3.0f, {"StartWalk@1.00", "StopWalk@3.00"}, {"4.00"}},
    };
    int role = static_cast<int>(Role::ePP_1B);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        DPlayer& p = Fielder(static_cast<Role>(role++), {0, 0, 30});
        // Multiplying by the walking speed turns the wanted duration into a distance along x, so
        // the cases stay valid if WalkSpeed changes.
        Play(p, Kind::Walk_Near_Base, {c.length * DDefine::WalkSpeed, 0, 30}, 1.0f);
        EXPECT_EQ(Animations(p), c.animations);
        EXPECT_EQ(StandTurns(p), c.standTurn);
    }
}

// Both the delay and the length of the turn depend on the walk. With a start at 1.00, type 2 turns
// after 1.00 s and type 4 after 1.50 s, each for 0.50 s, while the pitcher turns after 0.20 s for
// 1.50 s although he was given type 2.
TEST_F(FormationActBuilderTest, DugoutWalkTypeAndTurn) {
    struct Case {
        Role role;
        int type;
        std::string animation;
        std::string turn;
    };
    const Case cases[] = {
        {Role::ePP_P, 2, "GoDugOut:GoDugOutType=5@1.00", "1.20+1.50"},  // the pitcher always walks his own way
        {Role::ePP_SS, 2, "GoDugOut:GoDugOutType=2@1.00", "2.00+0.50"},
        {Role::ePP_2B, 4, "GoDugOut:GoDugOutType=4@1.00", "2.50+0.50"},
        {Role::ePP_1B, 3, "GoDugOut:GoDugOutType=3@1.00", "1.20+0.50"},
        {Role::ePP_3B, 7, "GoDugOut:GoDugOutType=7@1.00", "1.00+0.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.role));
        DPlayer& p = Fielder(c.role, {0, 0, 30});
        p.SetupGoDugoutType(c.type, 0.0f);
        Play(p, Kind::Go_Dugout, Utility::GetDugOutPos(false), 1.0f);
        EXPECT_EQ(Animations(p), Strings{c.animation});
        EXPECT_EQ(Turns(p), Strings{c.turn});
    }
}

// He starts about 3.6 units from the bag, and the wait begins at 3.00. The expected spot is worked
// out from the thrower's feet with the same utility, so the test follows any change in how feet
// are placed at the base.
TEST_F(FormationActBuilderTest, ThrowCatchWaitLateInThePlayStepsOntoTheBagAtOnce) {
    const Vector3 bag = Utility::GetBasePos(MBaseType::Base2);
    DPlayer& ss = Fielder(Role::ePP_SS, bag + Vector3{-3, 0, -2});
    DPlayer& cf = Fielder(Role::ePP_CF, {0, 0, 75});
    throwCatch->SetupDone = true;
    throwCatch->receiver = Role::ePP_SS;
    // The query is replaced by a fixed answer: a throw from centre field to second base. The
    // record's receiver is set as well, to match the fielder being played.
    formation->queries().throwCatch = [] {
        FormationQueries::ThrowCatch tc;
        tc.thrower = Role::ePP_CF;
        tc.base = MBaseType::Base2;
        return std::optional<FormationQueries::ThrowCatch>(tc);
    };
    bool originalFeet = false;
    const Vector3 stand =
        CalculateUtility::CalcFeetAdjustBaseCoverPos(MBaseType::Base2, cf.FootStepPos(), false, originalFeet);
    const DFieldFormationBehaviour& wait = Play(ss, Kind::Base_Ready_Throw, bag, 3.0f);
    EXPECT_LT(Vector3::Distance(wait.endPos, stand), 0.01f);
    EXPECT_EQ(Animations(ss), Strings{"CatchWait@3.00"});
    EXPECT_FALSE(ss.GetParameterBool("TagNeed"));
    // The updates run at 3.02 and 3.021, far too soon for a run over that distance, so reaching
    // the spot shows that he is put there at once.
    Step(ss, 3.02f);
    EXPECT_LT(Vector3::Distance(ss.FootStepPos(), stand), 0.01f);
}

// With a tag needed the end position is his own foot, about 1.4 units from the bag, and not the
// adjusted cover spot of the test above. The tag flag and type can be read back right after
// building, without a step.
TEST_F(FormationActBuilderTest, ThrowCatchWaitForATagKeepsHisFeetAndSetsTheTagSide) {
    const Vector3 bag = Utility::GetBasePos(MBaseType::Base2);
    const Vector3 foot = bag + Vector3{-1, 0, -1};
    DPlayer& ss = Fielder(Role::ePP_SS, foot);
    // The centre fielder is placed because the query names him as the thrower; the test itself
    // needs no reference to him.
    Fielder(Role::ePP_CF, {0, 0, 75});
    throwCatch->SetupDone = true;
    throwCatch->receiver = Role::ePP_SS;
    formation->queries().throwCatch = [] {
        FormationQueries::ThrowCatch tc;
        tc.thrower = Role::ePP_CF;
        tc.base = MBaseType::Base2;
        tc.isTagNeed = true;
        tc.dir = DEFENSE_DIRECTION::BackHand;
        return std::optional<FormationQueries::ThrowCatch>(tc);
    };
    const DFieldFormationBehaviour& wait = Play(ss, Kind::Base_Ready_Throw, bag, 1.0f);
    EXPECT_LT(Vector3::Distance(wait.endPos, foot), 0.01f);
    EXPECT_TRUE(ss.GetParameterBool("TagNeed"));
    EXPECT_EQ(ss.GetParameter("TagType"), 300);
}

// For this kind the given time is the arrival: the move runs from 0.00 to 2.00. The stop animation
// comes 0.55 s before the end, at 1.45, and the second turn 1.50 s after that, at 2.95. The
// parameter passed as 0 reads -1 once he has given up.
TEST_F(FormationActBuilderTest, GivenUpHustleStillRunsThereAndStops) {
    DPlayer& ss = Fielder(Role::ePP_SS, {-10, 0, 30});
    // The ball lies at home plate, far from his point: he gives up.
    const DFieldFormationBehaviour& hustle = Play(ss, Kind::Hustle_To_Ball, {-8, 0, 28}, 2.0f, 0);
    EXPECT_EQ(hustle.parameter(), -1);
    ASSERT_EQ(Moves(ss).size(), 1u);
    EXPECT_FLOAT_EQ(Moves(ss)[0]->m_StartTime, 0.0f);
    EXPECT_FLOAT_EQ(Moves(ss)[0]->m_EndTime, 2.0f);
    EXPECT_EQ(Animations(ss), (Strings{"Run:RunType=33@0.00", "RunStop:RunStopType=1@1.45"}));
    EXPECT_EQ(Turns(ss), (Strings{"0.00+0.40", "2.95+0.50"}));
    // Not the relay man: he stands idle two seconds after.
    const DFieldFormationBehaviour* next = formation->GetReserveFormationBehaviour(&ss);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->actionType, Kind::Idle_Stand);
    EXPECT_FLOAT_EQ(next->startTime, 4.0f);
}

// This kind leaves the queue empty. The follow-up behaviour takes over when the manager's clock
// reaches 1.02, just past the start, and that one brings the move.
TEST_F(FormationActBuilderTest, SecondCoverBuildsNoActOnlyItsReserveMoves) {
    DPlayer& second = Fielder(Role::ePP_2B, {10, 0, 30});
    Play(second, Kind::Second_Base_Cover_2B, {}, 1.0f);
    EXPECT_TRUE(second.ActList().empty());
    formation->Update(1.02f);
    EXPECT_EQ(formation->GetFormationBehaviour(&second)->actionType, Kind::Cover_Near_Base);
    EXPECT_EQ(Moves(second).size(), 1u);
}

// The builder replaces the parameter 0 with reaction 2012 and plays it 0.20 s ahead of the
// behaviour, at 0.10 for a start at 0.30. The turn does not shift and begins at 0.30.
TEST_F(FormationActBuilderTest, PitcherTurnsAwayAndReactsBeforeHisMotion) {
    DPlayer& p = Fielder(Role::ePP_P, {0, 0, 18.4f});
    const DFieldFormationBehaviour& b = Play(p, Kind::Look_Hit_Ball_Pitcher, {30, 0, 20}, 0.3f, 0);
    ASSERT_EQ(b.parameter(), 2012);
    EXPECT_EQ(Turns(p), Strings{"0.30+0.50"});
    EXPECT_EQ(Animations(p), Strings{"DefenseReady:DefenseReadyType=2012@0.10"});
    EXPECT_FLOAT_EQ(p.GetParameterFloat("LineDriveMotionSpeed"), 0.05f);

    // Replayed after a rewind, the reaction fires at its start.
    DPlayer& replayed = Fielder(Role::ePP_P, {0, 0, 18.4f});
    // The flag has to be set before Play, since the start of the reaction is chosen while the acts
    // are built.
    replayed.SetParameterBool("PRewind", true);
    Play(replayed, Kind::Look_Hit_Ball_Pitcher, {30, 0, 20}, 0.3f, 0);
    EXPECT_EQ(Animations(replayed), Strings{"DefenseReady:DefenseReadyType=2012@0.30"});
}

// The player is put together by hand because the fixture's Fielder always supplies a model.
// Neither a fielder without one nor a null behaviour may crash the builder or queue anything.
TEST_F(FormationActBuilderTest, NothingWithoutAModel) {
    auto actor = std::make_unique<Actor>();
    actor->SetPlayerPosition(Role::ePP_SS);
    actor->SetPlayerDefault(nullptr, Vesk::Mechanism::PlayerPitcherHand::R_Over, false, false, 1, 1, 0);
    auto p = std::make_shared<DPlayer>();
    p->SetPlayer(*actor);
    dm->SetPlayer(5, p.get());
    DFieldFormationBehaviour b(p.get(), Kind::Idle_Stand, {}, 1.0f, -1);
    FormationActBuilder::FieldFormationAct(&b);
    FormationActBuilder::FieldFormationAct(nullptr);
    EXPECT_TRUE(p->ActList().empty());
    // The player dies with this test body, before TearDown destroys the hub, so the defence must
    // let go of the raw pointer here.
    dm->SetPlayer(5, nullptr);
}

}  // namespace

}  // namespace FormationActBuilderTestLocal

}  // namespace FormationTest
