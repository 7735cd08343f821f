/*
 * Checks how a runner's moves are built as records, followed over time, halted, rewound, received
 * and sent. SetMove and SetRunMove turn a state or a run into one or more records and answer the
 * time the trip takes; Update then walks the runner's model along the leg that is due. The run
 * tests share one model of speed: a runner starts at 3 m/s and reaches 7 m/s over D = 4 m, which
 * takes 2 x 4 / (3 + 7) = 0.8 s. The row set behind curved legs is tested on its own as well,
 * since a run rewrites its rows.
 */
#include "tests/mechanism/offense/RunnerTimelineFixture.h"

#include "engine/render/Gizmos.h"
#include "engine/ui/GUI.h"
#include "mechanism/hub/AIFunc.h"
#include "mechanism/offense/RunnerUtiliy.h"

#include <gtest/gtest.h>

#include <vector>

namespace OffenseTest {

namespace RunnerMoveTestLocal {

namespace {

using S = RunnerState;

Vector3 BasePos(MBaseType b) { return Utility::GetBasePos(b); }

class RunnerMoveTest : public RunnerTimelineFixture {
protected:
    // The runner on first, bound for second after a short outfield hit, with the clock at 1 s.
    RunnerAI* RunnerOnFirstAfterAShortHit() {
        // A short hit keeps the leg after the acceleration straight; the long hit further down is
        // the one that curves it.
        info().hitBallCatchType = HITBALL_CATCH_TYPE::OutfieldHit_Short;
        RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, BasePos(MBaseType::Base1), MBaseType::Base1, MBaseType::Base2);
        Clock(1.0f);
        return r;
    }
};

// One table covers the states that give a single straight record. The answer is the duration of
// the move, except for a forced one, which is over at once and answers 0.
TEST_F(RunnerMoveTest, SetMoveBuildsTheMoveOfEachState) {
    const Vector3 leadBase1 = Utility::GetLeadPathPos(MBaseType::Base1, 3.0f);
    struct Case {
        const char* name;
        RunnerState state;
        int param;
        bool force;
        MBaseType target;
        float answer;       // -1: as the record's duration
        Vector3 end;
        float startTime;
        bool lookAt;
    };
    const float toBase = Vector3::Distance(leadBase1, BasePos(MBaseType::Base1));
    // A point 0.5 m short of second base, on the line back to the lead point.
    const Vector3 tagUpPoint = Utility::GetAwayPosition(BasePos(MBaseType::Base2), leadBase1, 0.5f);
    const Vector3 dugout = Utility::GetRunnerDugOutPos(true, MBaseType::Base1);
    // Leads are measured from the 3 m lead set below: the second lead adds 1.5 m in 0.6 s and the
    // fake one 0.8 m in 0.4 s. The forced lead is dated back by its own duration, 2.0 - 0.6 = 1.4,
    // so that it has already ended at clock 2. Returns are distance over speed, 5 for the hold and
    // 7 otherwise, and the dugout walk takes twice as long because it goes at half speed.
    const Case cases[] = {
        {"second lead", S::Lead, 2, false, MBaseType::Base1, 0.6f, Utility::GetLeadPathPos(MBaseType::Base1, 4.5f), 2.0f, false},
        {"forced second lead", S::Lead, 2, true, MBaseType::Base1, 0.0f, Utility::GetLeadPathPos(MBaseType::Base1, 4.5f), 1.4f, false},
        {"fake second lead", S::Lead, 3, false, MBaseType::Base1, 0.4f, Utility::GetLeadPathPos(MBaseType::Base1, 3.8f), 2.0f, false},
        {"lead placement", S::Lead, 4, false, MBaseType::Base1, 0.0f, leadBase1, 2.0f, false},
        {"over-lead", S::OverLead, 0, false, MBaseType::Base1, 1.5f * 0.8f, Utility::GetLeadPathPos(MBaseType::Base1, 4.5f), 2.0f, false},
        {"hold at the board's speed", S::Hold, 28, false, MBaseType::Base1, toBase / 5.0f, BasePos(MBaseType::Base1), 2.0f, true},
        {"half-way return", S::HalfWayReturn, 0, false, MBaseType::Base1, toBase / 7.0f, BasePos(MBaseType::Base1), 2.0f, true},
        {"tag-up", S::TagUp, 1, false, MBaseType::Base2, Vector3::Distance(leadBase1, tagUpPoint) / 7.0f, tagUpPoint, 2.0f, true},
        {"dugout at half speed", S::MoveDugOut, 1, false, MBaseType::Base1, 2.0f * Vector3::Distance(leadBase1, dugout) / 7.0f, dugout, 2.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the hold case divides by this speed; the half-way return and the tag-up are
        // expected at 7.
        info().holdRunnerSpeed = 5.0f;
        RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, leadBase1, MBaseType::Base1, c.target, c.state);
        r->SetLeadPosition(3.0f, false);
        Clock(2.0f);
        RunnerMove& mv = Move(r);
        EXPECT_NEAR(mv.SetMove(c.state, c.param, c.force), c.answer, 1e-4f);
        ASSERT_EQ(mv.runnerList().Count(), 1);
        const RMoveInfo& rec = *mv.runnerList()[0];
        EXPECT_EQ(rec.moveType, RMoveType::Linear);
        ExpectNear(rec.startPos, leadBase1);
        ExpectNear(rec.endPos, c.end);
        EXPECT_NEAR(rec.startTime, c.startTime, 1e-4f);
        EXPECT_EQ(rec.isLookAt, c.lookAt);
        // The single record is taken up within SetMove, so the index already points past it.
        EXPECT_EQ(mv.currIdx(), 1);
        // A forced move needs no Update: the model stands at the end point when the call returns.
        if (c.force) ExpectNear(r->model()->GetPosition(), c.end);
    }
}

// Callers can't tell these cases from a forced move by the answer alone, as both give 0; the empty
// list is what differs.
TEST_F(RunnerMoveTest, SetMoveWithoutAMoveAnswersZeroAndAddsNothing) {
    for (auto [state, param] : {std::pair{S::Lead, 1}, std::pair{S::Run, -1}, std::pair{S::Wait, 0}}) {
        SCOPED_TRACE(EnumName(state));
        RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, BasePos(MBaseType::Base1), MBaseType::Base1, MBaseType::Base2);
        EXPECT_EQ(Move(r).SetMove(state, param, false), 0.0f);
        EXPECT_EQ(Move(r).runnerList().Count(), 0);
    }
}

// With 3 m to go the runner is at the base before the 4 m of acceleration are used up, so no
// second leg is made.
TEST_F(RunnerMoveTest, ShortRunIsOneAcceleratingLeg) {
    info().hitBallCatchType = HITBALL_CATCH_TYPE::OutfieldHit_Short;
    const Vector3 foot = Utility::GetAwayPosition(BasePos(MBaseType::Base2), BasePos(MBaseType::Base1), 3.0f);
    RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, foot, MBaseType::Base1, MBaseType::Base2);
    Clock(1.0f);
    // D = 4 m, u = 3 m/s, v = 7 m/s: 2 x 3 / (3 + 7).
    EXPECT_NEAR(Move(r).SetRunMove(), 0.6f, 1e-4f);
    ASSERT_EQ(Move(r).runnerList().Count(), 1);
    const RMoveInfo& rec = *Move(r).runnerList()[0];
    EXPECT_EQ(rec.moveType, RMoveType::Accel);
    ExpectNear(rec.endPos, BasePos(MBaseType::Base2));
    EXPECT_EQ(Move(r).GetCurrentMoveType(), RMoveType::Accel);
}

TEST_F(RunnerMoveTest, LongStraightRunAcceleratesThenRunsOnAtFullSpeed) {
    const Vector3 foot = BasePos(MBaseType::Base1);
    RunnerAI* r = RunnerOnFirstAfterAShortHit();
    const Vector3 A = Utility::GetAwayPosition(foot, BasePos(MBaseType::Base2), 4.0f);
    const float second = Vector3::Distance(A, BasePos(MBaseType::Base2)) / 7.0f;
    // The first 4 m take 0.8 s and the rest is run at 7 m/s.
    EXPECT_NEAR(Move(r).SetRunMove(), 0.8f + second, 1e-4f);
    const auto& list = Move(r).runnerList();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0]->moveType, RMoveType::Accel);
    ExpectNear(list[0]->endPos, A);
    EXPECT_EQ(list[1]->moveType, RMoveType::Linear);
    ExpectNear(list[1]->startPos, A);
    EXPECT_NEAR(list[1]->startTime, 1.8f, 1e-4f);
    // In a move record endTime holds the duration of the leg, not a time on the clock; startTime
    // is the clock time, here 1.0 + 0.8.
    EXPECT_NEAR(list[1]->endTime, second, 1e-4f);
    // After the acceleration the straight leg is due and takes over.
    EXPECT_EQ(Move(r).GetCurrentMoveType(), RMoveType::Linear);
    // GetEndTime, unlike the record's endTime, is on the clock: the start of the last leg plus its
    // duration.
    EXPECT_NEAR(Move(r).GetEndTime(), 1.8f + second, 1e-4f);
    // Half of the second leg's time has passed, and at constant speed that is half of its length.
    Move(r).Update(1.8f + second * 0.5f);
    ExpectNear(r->model()->GetPosition(), (A + BasePos(MBaseType::Base2)) * 0.5f);
    EXPECT_EQ(Move(r).currIdx(), 2);
}

// A runner who chose to take third while still accelerating towards second keeps that choice
// when the straight leg to second takes over: the leg heads for the same base.
TEST_F(RunnerMoveTest, TheNextLegOfTheTripKeepsTheBaseChosenAfterIt) {
    RunnerAI* r = RunnerOnFirstAfterAShortHit();
    RunnerMove& mv = Move(r);
    const float total = mv.SetRunMove();
    ASSERT_EQ(mv.runnerList().Count(), 2);
    // The choice must be made before the second leg is taken up, since it is the change of leg
    // that could overwrite it.
    r->SetNextBase(MBaseType::Base3);
    // The straight leg starts at 1.8, so 1.9 is just past the change of legs.
    mv.Update(1.9f);
    ASSERT_EQ(mv.currIdx(), 2);
    EXPECT_EQ(mv.currentPath()->moveType, RMoveType::Linear);
    EXPECT_EQ(r->targetBase(), MBaseType::Base2);
    EXPECT_EQ(r->reserveBase(), MBaseType::Base3);
    mv.Update(1.0f + total);
    EXPECT_EQ(r->reserveBase(), MBaseType::Base3);
}

// The batter's run bends at an aim point ahead of first base. Where the acceleration leg ends
// depends on whether he stands more or less than 4 m from that point.
TEST_F(RunnerMoveTest, BatterAimsAtThePointBeforeFirstBase) {
    info().hitBallCatchType = HITBALL_CATCH_TYPE::OutfieldHit_Short;
    const Vector3 aim = AIFunc::GetBatterComparePos();
    const Vector3 toFirst = BasePos(MBaseType::Base1) - aim;
    struct Case { const char* name; Vector3 foot; };
    const Case cases[] = {{"far from the aim point", {-0.75f, 0.0f, 0.0f}}, {"within D of it", {2.5f, 0.0f, 1.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerAI* r = At(E_PLAYER_POSITION::ePP_BATTER, c.foot, MBaseType::None, MBaseType::Base1);
        // Guards the set-up: the aim point matters only for a batter on his way to first.
        ASSERT_EQ(r->runState(), RunDirection::RunTo1B);
        Clock(0.0f);
        const float total = Move(r).SetRunMove();
        const auto& list = Move(r).runnerList();
        ASSERT_EQ(list.Count(), 2);
        const Vector3 A = list[0]->endPos;
        const float toAim = Vector3::Distance(c.foot, aim);
        if (toAim > 4.0f) {
            ExpectNear(A, aim);
            // The first leg reaches all the way to the aim point: 0.8 s for the 4 m of
            // acceleration, then the remaining distance at 7 m/s within the same record.
            EXPECT_NEAR(list[0]->endTime, 0.8f + (toAim - 4.0f) / 7.0f, 1e-4f);
        } else {
            // On the line from the aim point toward first base, D from the foot.
            EXPECT_NEAR(Vector3::Distance(c.foot, A), 4.0f, 1e-3f);
            const Vector3 off = A - aim;
            // This is the cross product on the ground plane; zero means that A lies on the line
            // through the aim point and first base.
            EXPECT_NEAR(off.x * toFirst.z - off.z * toFirst.x, 0.0f, 1e-3f);
            // A line has two points 4 m from the foot, and this picks the one that is not behind
            // the aim point.
            EXPECT_GE(A.z, aim.z);
            EXPECT_NEAR(list[0]->endTime, 0.8f, 1e-4f);
        }
        EXPECT_NEAR(total, list[0]->endTime + list[1]->endTime, 1e-4f);
    }
}

TEST_F(RunnerMoveTest, LongHitCurvesTheSecondLegFromTheShortenedRow) {
    info().hitBallCatchType = HITBALL_CATCH_TYPE::OutfieldHit_Long;
    const Vector3 foot = BasePos(MBaseType::Base1);
    RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, foot, MBaseType::Base1, MBaseType::Base2);
    // Taken as a copy, because SetRunMove changes the row in place and the old distances are
    // needed for comparison.
    const RunPathData before = *Move(r).runPath().GetPath(runPathType::OutField, 1, 1);
    Clock(0.5f);
    const float total = Move(r).SetRunMove();
    const auto& list = Move(r).runnerList();
    ASSERT_EQ(list.Count(), 2);
    const Vector3 A = RunnerUtiliy::CalcCurveAccelPos(MBaseType::Base2, foot, 4.0f);
    ExpectNear(list[0]->endPos, A);
    EXPECT_EQ(list[1]->moveType, RMoveType::Curve);
    ExpectNear(list[1]->endPos, {2.0f, 1.0f, 1.0f});
    const RunPathData& row = *Move(r).runPath().GetPath(runPathType::OutField, 1, 1);
    ExpectNear(row.startPos, A);
    // The 4 m already covered while accelerating are taken off the curve distances, and the
    // straight distances are cleared, so the row describes only what is left to run.
    EXPECT_NEAR(row.curveDistMin, before.curveDistMin - 4.0f, 1e-3f);
    EXPECT_NEAR(row.curveDistMax, before.curveDistMax - 4.0f, 1e-3f);
    EXPECT_EQ(row.linearDistMin, 0.0f);
    EXPECT_EQ(row.linearDistMax, 0.0f);
    EXPECT_NEAR(list[1]->endTime, row.reachTime, 1e-4f);
    EXPECT_NEAR(total, 0.8f + row.reachTime, 1e-4f);
    // Only the curved leg has developer displays.
    EXPECT_TRUE(Engine::Gizmos::RunPass([&] { Move(r).OnGizmos(); }).empty());
    EXPECT_TRUE(Engine::GUI::RunPass([&] { Move(r).OnGUI(); }).empty());
    // The curved leg starts where the acceleration ended and ends on second base.
    Move(r).Update(1.3f + 1e-4f);
    EXPECT_EQ(Move(r).GetCurrentMoveType(), RMoveType::Curve);
    // The tolerance is wider here because he has already moved a little along the curve.
    ExpectNear(r->model()->GetPosition(), A, 0.05f);
    const std::vector<Engine::GizmoLine> lines = Engine::Gizmos::RunPass([&] { Move(r).OnGizmos(); });
    EXPECT_FALSE(lines.empty());
    // RunnerMove hands the drawing on to the leg it is following, so both calls give the same
    // lines.
    EXPECT_EQ(lines, Engine::Gizmos::RunPass([&] { Move(r).currentPath()->OnGizmos(); })) << "the leg under way draws";
    EXPECT_EQ(Engine::GUI::RunPass([&] { Move(r).OnGUI(); }).size(), 4u);
    Move(r).Update(0.5f + total);
    ExpectNear(r->model()->GetPosition(), BasePos(MBaseType::Base2));
}

TEST_F(RunnerMoveTest, RunPathSetBuildsShiftsAndRestoresItsRows) {
    RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, BasePos(MBaseType::Base1), MBaseType::Base1, MBaseType::Base2);
    RunnerAIRunPath& set = Move(r).runPath();
    // The pointer leads into the set itself, so the later calls that rebuild, shorten or retime
    // the row show through it. It is fetched again after the reset.
    RunPathData* row = set.GetPath(runPathType::OutField, 1, 1);
    ASSERT_NE(row, nullptr);
    // Rows are counted from 1, so 0 finds none; an unknown list answers null as well.
    EXPECT_EQ(set.GetPath(runPathType::OutField, 1, 0), nullptr);
    EXPECT_EQ(set.GetPathList(runPathType::OutField, 7), nullptr);
    EXPECT_EQ(row->curveSectionList.size(), 10u);
    EXPECT_NEAR(row->reachTime, row->totalDist / 7.0f, 1e-4f);

    // The start moves to the lead point and the row is rebuilt from there.
    const Vector3 lead = Utility::GetLeadPathPos(MBaseType::Base1, 3.0f);
    set.SetStartPos(lead, 1, 1);
    ExpectNear(row->startPos, lead);
    EXPECT_NEAR(row->reachTime, row->totalDist / 7.0f, 1e-4f);

    // The straight distances step toward 0 by their sign, with no stop at 0.
    row->linearDistMin = 2.0f;
    row->linearDistMax = -2.0f;
    set.ApplyAccelDist(lead, 3.0f, 1, 1, false);
    // 2 - 3 gives -1 and -2 + 3 gives 1: each value moves 3 toward zero and may pass it.
    EXPECT_FLOAT_EQ(row->linearDistMin, -1.0f);
    EXPECT_FLOAT_EQ(row->linearDistMax, 1.0f);
    // The curve distances stop at 0; the straight ones go.
    row->curveDistMin = 2.0f;
    row->curveDistMax = -1.0f;
    set.ApplyAccelDist(lead, 3.0f, 1, 1, true);
    // Here the same step of 3 would pass zero from both sides, 2 to -1 and -1 to 2, so both values
    // end at 0.
    EXPECT_FLOAT_EQ(row->curveDistMin, 0.0f);
    EXPECT_FLOAT_EQ(row->curveDistMax, 0.0f);
    EXPECT_EQ(row->linearDistMin, 0.0f);
    EXPECT_EQ(row->linearDistMax, 0.0f);

    // A faster runner's rows are timed anew.
    set.runSpeed = 8.0f;
    // Setting the speed alone does not retime the rows; Refresh works out reachTime again from the
    // unchanged distance.
    set.Refresh();
    EXPECT_NEAR(row->reachTime, row->totalDist / 8.0f, 1e-4f);

    // A turn end starts from the table again.
    r->Reset();
    // The table's own list starts at 0, so its entry 0 is row 1 of the set.
    const RunPathData& table = RunPathTBL::GetHashData().find(runPathType::OutField)->second.find(1)->second[0];
    ExpectNear(set.GetPath(runPathType::OutField, 1, 1)->startPos, table.startPos);
    EXPECT_EQ(set.GetPath(runPathType::OutField, 1, 1)->curveDistMin, table.curveDistMin);
}

TEST_F(RunnerMoveTest, StopMoveHaltsTheLegWhenDueAndTakesTheFootPosition) {
    RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, Utility::GetLeadPathPos(MBaseType::Base1, 7.0f), MBaseType::Base1,
                     MBaseType::Base1, S::HalfWayReturn);
    Clock(0.0f);
    RunnerMove& mv = Move(r);
    mv.SetMove(S::HalfWayReturn, 0, false);
    mv.Update(0.5f);
    // Read before the stop is added, to have the place where the runner must remain.
    const Vector3 at = r->model()->GetPosition();
    Clock(0.5f);
    // Due at the present clock time, so the stop takes effect at the next path check instead of
    // waiting in the list.
    mv.AddStopMove(MBaseType::Base1);
    ASSERT_EQ(mv.runnerList().Count(), 2);
    EXPECT_EQ(mv.runnerList()[1]->moveType, RMoveType::Stop);
    EXPECT_FALSE(mv.CheckPathUpdate(0.5f));
    EXPECT_TRUE(mv.MoveEnd());
    // The stop is given a base, yet it records the place where the runner stands, since he is
    // halted on the way there.
    ExpectNear(mv.runnerList()[1]->startPos, at);
    // A later Update must not carry on with the interrupted return.
    mv.Update(0.9f);
    ExpectNear(r->model()->GetPosition(), at);
}

TEST_F(RunnerMoveTest, RewindFindsTheRecordDueAndReplaysIt) {
    RunnerAI* r = RunnerOnFirstAfterAShortHit();
    RunnerMove& mv = Move(r);
    const float total = mv.SetRunMove();
    // Run a second past the end first, so that the rewind has to bring back a leg that was
    // finished.
    mv.Update(1.0f + total + 1.0f);
    ExpectNear(r->model()->GetPosition(), BasePos(MBaseType::Base2));

    // Back into the acceleration: its leg is built again and the runner stands where it says.
    Clock(1.5f);
    EXPECT_EQ(mv.RewindMove(1.5f), MBaseType::Base2);
    // The two answers differ on purpose: the path followed is the acceleration again, while the
    // move type already names the straight record at the current index.
    EXPECT_EQ(mv.GetCurrentMoveType(), RMoveType::Linear);
    ASSERT_NE(mv.currentPath(), nullptr);
    EXPECT_EQ(mv.currentPath()->moveType, RMoveType::Accel);
    ExpectNear(r->model()->GetPosition(), mv.currentPath()->GetPathPos(1.5f));
    EXPECT_FALSE(mv.MoveEnd());

    // Before every record nothing changes.
    const Vector3 here = r->model()->GetPosition();
    // The first record starts at 1.0, so at 0.2 there is nothing to go back to. The base of the
    // trip is still answered and the runner is left where he is.
    EXPECT_EQ(mv.RewindMove(0.2f), MBaseType::Base2);
    ExpectNear(r->model()->GetPosition(), here);
}

TEST_F(RunnerMoveTest, ReceivedRemoveMotionMoveDropsOnlyALaterDueStop) {
    struct Case { float stopAt; float changeAt; bool removed; };
    // The stop goes when it is due at or after the new time; equal times count as later, and a
    // stop due before the new time stays.
    const Case cases[] = {{3.0f, 2.5f, true}, {3.0f, 3.0f, true}, {3.0f, 3.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changeAt);
        RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_2B, BasePos(MBaseType::Base2), MBaseType::Base2, MBaseType::Base3);
        r->AddRunnerState(S::Reach, 3.0f);
        Clock(1.0f);
        RunnerMove& mv = Move(r);
        mv.AddMoveItem(std::make_shared<RMoveInfo>(RMoveType::Linear, MBaseType::Base3, BasePos(MBaseType::Base2),
                                                   BasePos(MBaseType::Base3), 1.0f, 2.0f, true),
                       -1);
        mv.CreateMove();
        mv.AddMoveItem(RMoveInfo::StopMove(BasePos(MBaseType::Base3), c.stopAt, MBaseType::Base3), -1);
        // This record carries no path: its last time is the moment the change applies to.
        mv.SetMoveByNetwork(std::make_shared<RMoveInfo>(RMoveType::RemoveMotionMove, MBaseType::None, Vector3::zero,
                                                        Vector3::zero, 1.0f, c.changeAt, true));
        EXPECT_EQ(mv.runnerList().Count(), c.removed ? 1 : 2);
        // The queued reach state moves to the new time in every case, even when the stop itself is
        // kept.
        EXPECT_FLOAT_EQ((*r->stateList())[1]->enterTime, c.changeAt);
    }
}

TEST_F(RunnerMoveTest, ARecordAddedWhileOthersAreReservedReplacesThem) {
    RunnerAI* r = RunnerOnFirstAfterAShortHit();
    RunnerMove& mv = Move(r);
    mv.SetRunMove();
    ASSERT_EQ(mv.runnerList().Count(), 2);
    // Put straight into the list, because AddMoveItem would apply the very rule that is tested
    // next.
    mv.runnerList().Add(std::make_shared<RMoveInfo>(RMoveType::Linear, MBaseType::Base3, BasePos(MBaseType::Base2),
                                                    BasePos(MBaseType::Base3), 3.0f, 2.0f, true));
    auto back = std::make_shared<RMoveInfo>(RMoveType::Linear, MBaseType::Base1, BasePos(MBaseType::Base1),
                                            BasePos(MBaseType::Base1), 1.2f, 0.5f, true);
    mv.AddMoveItem(back, -1);
    // The one at the current index is the straight leg still due; the one beyond it goes.
    ASSERT_EQ(mv.runnerList().Count(), 3);
    EXPECT_EQ(mv.runnerList()[1]->moveType, RMoveType::Linear);
    EXPECT_EQ(mv.runnerList()[2], back);
}

TEST_F(RunnerMoveTest, ControllingClientSendsItsRecordsAndTheEarlyStopRemoval) {
    RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, BasePos(MBaseType::Base1), MBaseType::Base1, MBaseType::Base2);
    Clock(1.0f);
    RunnerMove& mv = Move(r);
    mv.AddMoveItem(RMoveInfo::StopMove(BasePos(MBaseType::Base2), 4.0f, MBaseType::Base2), -1);
    r->SendPacket();
    // The stop has been sent already, so taking it away must be told to the others as well.
    mv.RemoveLastMoveStop(3.5f);
    mv.RemoveLastMoveStop(3.5f);  // nothing left to remove
    // The removal carries the clock time 1 and the new time 3.5. The second call finds no stop and
    // therefore sends no line.
    EXPECT_EQ(sender.sent, (std::vector<std::string>{"move 4 4+4", "move 5 1+3.5"}));
    EXPECT_EQ(mv.runnerList().Count(), 0);
}

TEST_F(RunnerMoveTest, NoRunSpeedEndsTheMoveAtOnceAndSaysSo) {
    // The capture has to exist before the move is set, or the message would be missed.
    Engine::LogCapture log;
    RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, Utility::GetLeadPathPos(MBaseType::Base1, 3.0f), MBaseType::Base1,
                     MBaseType::Base1, S::HalfWayReturn, 0.0f);
    Clock(1.0f);
    // A speed of 0 can't give a duration, so the runner is put on the base at once and the trip
    // takes no time.
    EXPECT_EQ(Move(r).SetMove(S::HalfWayReturn, 0, false), 0.0f);
    ExpectNear(r->model()->GetPosition(), BasePos(MBaseType::Base1));
    EXPECT_TRUE(log.Contains("no run speed"));
}

}  // namespace

}  // namespace RunnerMoveTestLocal

}  // namespace OffenseTest
