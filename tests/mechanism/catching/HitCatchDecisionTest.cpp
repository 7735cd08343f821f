/*
 * Checks who is given a batted ball and what the resulting catch record holds. Some tests pass
 * hand-made records straight to the static Decide_Catch, some build a ball path and let OnHit or
 * OnHit_Foul plan from it, and others call SafeCatchCheck on a planned catch or hand raw numbers
 * to Setup_By_Network. Records point at fielders that the fixture holds, so a loop that needs
 * fresh positions calls ClearFielders before it builds its records. The result is read back from
 * the returned record or from the manager's getters.
 */
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "mechanism/catching/DHitCatchFunc.h"
#include "mechanism/hub/DDefine.h"
#include "tests/mechanism/defense/HitCatchFixture.h"

#include <cmath>
#include <optional>

namespace HitCatchTest {

namespace HitCatchDecisionTestLocal {

namespace {

// Adds short builders for records, runners and walls to the shared fixture. Records made here
// differ only in fielder, place, time and kind of ball, because height and speed type are fixed by
// Record.
class HitCatchDecision : public HitCatchFixture {
protected:
    // A record for the fielder of `role` standing at `foot`.
    DHitCatchInfo Record(Role role, Vector3 foot, Vector3 catchPos, float time, bool fly = false) {
        // A fielder already placed for the role is reused, and `foot` is then ignored. To move a
        // fielder, call ClearFielders first.
        DPlayer* p = Find(role);
        if (!p) p = &Fielder(role, foot);
        DHitCatchInfo r;
        // Heights are in centimetres: 150 for a fly, 0 for a ground ball. Both lie below the
        // height at which a record is marked as a jump catch, so jumping never affects these
        // decisions.
        r.Setup(p, fly, catchPos, time, fly ? 150.0f : 0.0f, Speed::SafeSpeed);
        return r;
    }
    // Gives a pointer the caller does not own, or null when no fielder has the role. Callers that
    // dereference the result directly must have placed that fielder before.
    DPlayer* Find(Role role) {
        for (auto& f : fielders) {
            if (f->DefenseRole() == role) return f.get();
        }
        return nullptr;
    }
    // Folds an empty decision and a record without a player into ePP_NONE, so a test can compare
    // roles without testing for null first.
    static Role Chosen(const std::optional<DHitCatchInfo>& r) {
        return r && r->Player ? r->Player->DefenseRole() : Role::ePP_NONE;
    }
    void PutRunner(Role role) {
        runners.push_back(std::make_unique<MechanismTest::FakeRunner>());
        // The slot index is the role's value less 10, so only runner roles fit; a fielder's role
        // below 10 would wrap round to a huge index. The slot gets a plain pointer while `runners`
        // keeps the object alive.
        offense->slots[static_cast<size_t>(role) - 10] = runners.back().get();
    }
    // Hands nothing back, so a test cannot take the wall down again. Cases that must run without
    // it have to come before the call.
    static void Wall(Vector3 center, Vector3 size) {
        Engine::GameObject* go = Engine::GameObject::Create("Wall");
        go->SetLayer(static_cast<int>(GameObjectLayer::VisCollision));
        go->transform()->SetPosition(center);
        go->AddComponent<Engine::BoxCollider>()->size = size;
    }

    // Owns the runners that the offense slots point at. Growing the vector moves only the
    // unique_ptrs, so pointers already in the slots stay valid. Emptying the slots does not empty
    // this list.
    std::vector<std::unique_ptr<MechanismTest::FakeRunner>> runners;
};

// The second baseman and the shortstop tie at 1.2 s, and the lower role value wins. The center
// fielder's 3.0 s never competes.
TEST_F(HitCatchDecision, EarliestCatchWinsAndTiesGoToTheLowerRole) {
    const auto r = DHitCatchManager::Decide_Catch({Record(Role::ePP_2B, {10, 0, 30}, {5, 0, 28}, 1.2f),
                                                   Record(Role::ePP_SS, {-10, 0, 30}, {-2, 0, 28}, 1.2f),
                                                   Record(Role::ePP_CF, {0, 0, 80}, {0, 0, 60}, 3.0f)});
    EXPECT_EQ(Chosen(r), Role::ePP_2B);
    EXPECT_FALSE(DHitCatchManager::Decide_Catch({}));
    // A list whose only record has no player must count as empty; otherwise the result would be a
    // decision with nobody to carry it out.
    EXPECT_FALSE(DHitCatchManager::Decide_Catch({DHitCatchInfo{}}));
}

TEST_F(HitCatchDecision, InfieldGroundBallBeyondTheInfieldIsNotAnInfieldersCatch) {
    // The shortstop would be there a full second sooner, 2.0 s against 3.0 s. The catch point
    // (-20, 52) is about 55.7 m from home, though, which rules him out and leaves the left
    // fielder.
    const auto r = DHitCatchManager::Decide_Catch({Record(Role::ePP_SS, {-10, 0, 30}, {-20, 0, 52}, 2.0f),
                                                   Record(Role::ePP_LF, {-30, 0, 75}, {-20, 0, 52}, 3.0f)});
    EXPECT_EQ(Chosen(r), Role::ePP_LF);
}

// For flies the time in the record does not decide. The right fielder has the earlier time in both
// cases, 2.0 s against 3.0 s, yet loses the short fly at about 44.7 m from home and wins the deep
// one at about 58.5 m.
TEST_F(HitCatchDecision, FliesAreChosenByDistanceAndDeepOnesGoToTheOutfielder) {
    struct Case {
        const char* name;
        Vector3 catchPos;
        Role chosen;
    };
    // The second baseman stands 2 m from the catch point, the right fielder 8 m.
    const Case cases[] = {{"short fly", {20, 0, 40}, Role::ePP_2B}, {"deep fly", {20, 0, 55}, Role::ePP_RF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearFielders();
        const auto r = DHitCatchManager::Decide_Catch(
            {Record(Role::ePP_2B, c.catchPos + Vector3{0, 0, -2}, c.catchPos, 3.0f, true),
             Record(Role::ePP_RF, c.catchPos + Vector3{0, 0, 8}, c.catchPos, 2.0f, true)});
        EXPECT_EQ(Chosen(r), c.chosen);
    }
    // The pitcher never takes a fly another fielder can take, however near he stands.
    ClearFielders();
    // The pitcher stands 1 m from the catch point and the shortstop 10 m, with equal times, so by
    // distance alone the pitcher would win.
    EXPECT_EQ(Chosen(DHitCatchManager::Decide_Catch({Record(Role::ePP_P, {0, 0, 19}, {0, 0, 20}, 3.0f, true),
                                                     Record(Role::ePP_SS, {-8, 0, 26}, {0, 0, 20}, 3.0f, true)})),
              Role::ePP_SS);
    // With no other record the pitcher does get the fly: he is the last choice, not a forbidden
    // one.
    EXPECT_EQ(Chosen(DHitCatchManager::Decide_Catch({Record(Role::ePP_P, {0, 0, 19}, {0, 0, 20}, 3.0f, true)})),
              Role::ePP_P);
}

// The first baseman's record has the earliest time, 1.0 s, in each case, so any other choice can
// only come from the yield rules.
TEST_F(HitCatchDecision, FirstBasemanYieldsOnlyInTheYieldSituations) {
    struct Case {
        const char* name;
        int outs;
        int aliveRunners;
        float lr;
        float time2B;  // 0: no record
        float timeP;
        Role chosen;
    };
    // Neighbouring rows change little so that one rule shows at a time. The second and third rows
    // differ only in the angle, 40 against 10, and that alone turns the choice from the first
    // baseman to a second baseman who is late at 3.5 s.
    const Case cases[] = {
        {"two out, 2B in time", 2, 1, 40, 2.0f, 0, Role::ePP_2B},
        {"two out, 2B too late", 2, 1, 40, 3.5f, 0, Role::ePP_1B},
        {"2B too late, ball left of 15 degrees", 2, 1, 10, 3.5f, 0, Role::ePP_2B},
        {"no runner alive, pitcher in time", 0, 0, 40, 3.5f, 2.0f, Role::ePP_P},
        {"both in time: the earlier", 2, 1, 40, 2.0f, 1.8f, Role::ePP_P},
        {"both in time and equal: 2B first", 2, 1, 40, 2.0f, 2.0f, Role::ePP_2B},
        {"close to the line", 1, 1, 20, 2.0f, 0, Role::ePP_2B},
        {"not a yield situation", 1, 1, 40, 2.0f, 2.0f, Role::ePP_1B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearFielders();
        info->outCount = c.outs;
        play.counts[RunnerCountType::alive] = c.aliveRunners;
        info->LRValue = c.lr;
        std::vector<DHitCatchInfo> list;
        // The pitcher goes into the list first and has the lowest role value. In the 2.0 s tie the
        // second baseman still wins, so neither list order nor the usual tie rule settles who
        // takes over from the first baseman.
        if (c.timeP > 0) list.push_back(Record(Role::ePP_P, {0, 0, 18.8f}, {14, 0, 22}, c.timeP));
        list.push_back(Record(Role::ePP_1B, {20, 0, 25}, {15, 0, 22}, 1.0f));
        if (c.time2B > 0) list.push_back(Record(Role::ePP_2B, {12, 0, 32}, {15, 0, 22}, c.time2B));
        const auto r = DHitCatchManager::Decide_Catch(list);
        EXPECT_EQ(Chosen(r), c.chosen);
        // Decide_Catch also writes to the players: the first baseman's no-hustle flag must be set
        // exactly when he yields. Find cannot return null here, since his record is added in each
        // case.
        EXPECT_EQ(Find(Role::ePP_1B)->NoHustleFlag(), c.chosen != Role::ePP_1B);
    }
}

// The third baseman is always first at 1.0 s. A shortstop at 1.4 s is 0.4 s behind and gets the
// ball; at 1.5 s the gap is exactly 0.5 s and he does not, so the limit itself is excluded.
TEST_F(HitCatchDecision, ThirdBasemanYieldsToAShortstopHalfASecondBehindWithARunnerAhead) {
    struct Case {
        const char* name;
        Role runner;
        float timeSS;
        Role chosen;
    };
    const Case cases[] = {{"runner on second, 0.4 s later", Role::ePP_RUNNER_2B, 1.4f, Role::ePP_SS},
                          {"runner on third, 0.4 s later", Role::ePP_RUNNER_3B, 1.4f, Role::ePP_SS},
                          {"runner on second, 0.5 s later", Role::ePP_RUNNER_2B, 1.5f, Role::ePP_3B},
                          {"runner on first only", Role::ePP_RUNNER_1B, 1.1f, Role::ePP_3B}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearFielders();
        // Slots outlast a case. Without this the runners put on second and third earlier would
        // still be there in the last row, which needs a runner on first only.
        offense->slots = {};
        PutRunner(c.runner);
        const auto r = DHitCatchManager::Decide_Catch({Record(Role::ePP_3B, {-20, 0, 25}, {-15, 0, 22}, 1.0f),
                                                       Record(Role::ePP_SS, {-12, 0, 32}, {-15, 0, 22}, c.timeSS)});
        EXPECT_EQ(Chosen(r), c.chosen);
        EXPECT_EQ(Find(Role::ePP_3B)->NoHustleFlag(), c.chosen == Role::ePP_SS);
    }
}

// Runs the whole path from ball to completed record. From home the shortstop stands at about -21
// degrees and the third baseman at about -39, so a ball hit at -25 passes nearer the shortstop.
TEST_F(HitCatchDecision, OnHitPlansAGroundBallForTheNearestInfielderAndCompletesIt) {
    LoadMotions(MotionRow(1) + MotionRow(101));
    Flight(0, {0, 1, 0}, 0.0f, 2.0f, -25.0f, 30.0f);
    Bounce(1, 2.0f, 22.0f);
    // The roll starts at the place and time where the second bounce ends, which keeps the ball's
    // path continuous for the planner.
    Roll(0, ball->BallBounce_Array[1].ImpactPos, ball->BallBounce_Array[1].EndTime, -25.0f, 15.0f, 4.0f);
    info->outCount = 0;
    const Vector3 spots[] = {{0, 0, 18.8f}, {0, 0, -1}, {20, 0, 25}, {12, 0, 32}, {-20, 0, 25},
                             {-12, 0, 32}, {-30, 0, 75}, {0, 0, 90}, {30, 0, 75}};
    // Roles 1 to 9 index `spots` directly, so the array must stay in role order, pitcher first and
    // right fielder last.
    for (int r = 1; r <= 9; ++r) Fielder(static_cast<Role>(r), spots[r - 1]);
    hc->OnHit(*ball);
    ASSERT_TRUE(hc->SetupDone);
    EXPECT_EQ(hc->CatchPlayer(), Role::ePP_SS);
    EXPECT_EQ(hc->CatchSpeedType(), Speed::SafeSpeed);
    EXPECT_EQ(hc->CatchType(), DEFENSE_HIT_CATCH_TYPE::Ground_Easy);
    EXPECT_FLOAT_EQ(hc->MoveEndTime(), hc->Time());
    EXPECT_EQ(hc->CatchPos().y, 0.0f);
    EXPECT_TRUE(hc->CatchDPlayer()->IsHitCatchState);
    EXPECT_EQ(hc->MotionData(), DHitCatchMotionInfoTBL::GetData(101));  // no condition table loaded
    // The move vector is a direction of length 1, not the distance to the catch point. After Reset
    // it is zero.
    const Vector3 move = hc->GetMoveVector();
    EXPECT_NEAR(move.magnitude(), 1.0f, 1e-4f);
    EXPECT_FALSE(hc->IsCatchFail());

    hc->Reset();
    EXPECT_FALSE(hc->SetupDone);
    EXPECT_EQ(hc->CatchPlayer(), Role::ePP_NONE);
    EXPECT_EQ(hc->MoveEndTime(), -1.0f);
    EXPECT_EQ(hc->GetMoveVector(), Vector3::zero);
    // Reset leaves an empty record in place instead of removing it, so IsCatchInfoExist stays true
    // while the time reads as the largest float. Use SetupDone or CatchPlayer to learn whether a
    // catch is planned.
    EXPECT_TRUE(hc->IsCatchInfoExist());
    EXPECT_EQ(hc->Time(), std::numeric_limits<float>::max());
}

TEST_F(HitCatchDecision, OnHitWithoutFieldersDecidesNothing) {
    Flight(0, {0, 1, 0}, 0.0f, 2.0f, 0.0f, 30.0f);
    hc->OnHit(*ball);
    EXPECT_FALSE(hc->SetupDone);
    // Here no record exists at all, unlike after Reset. The getters must still answer with neutral
    // values, because callers may ask before any decision has been made.
    EXPECT_FALSE(hc->IsCatchInfoExist());
    EXPECT_EQ(hc->GetCatchInfo(), nullptr);
    EXPECT_EQ(hc->CatchPos(), Vector3::zero);
    EXPECT_EQ(hc->MoveType(), HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME);
    EXPECT_FALSE(hc->IsCatchFail());
}

// The rows show which switch wins. Disabling safe and tough leaves dynamic, even though the draw
// for it never succeeds, and Always_Safe_Catch beats the other two Always switches, clearing both
// flags.
TEST_F(HitCatchDecision, DeveloperSwitchesOverruleTheDrawnCatchFlags) {
    Flight(0, {0, 1, 0}, 0.0f, 2.0f, 0.0f, 30.0f);
    using F = Option::Flag;
    struct Case {
        std::vector<F> flags;
        bool tough, dynamic;
    };
    // Drawn flags: tough always, dynamic never.
    const Case cases[] = {{{}, true, false},
                          {{F::Always_Dynamic_Catch}, true, true},
                          {{F::Always_Tough_Catch}, true, false},
                          {{F::Disable_Safe_Catch, F::Disable_Dynamic_Catch}, true, false},
                          {{F::Disable_Safe_Catch, F::Disable_Tough_Catch}, false, true},
                          {{F::Always_Dynamic_Catch, F::Always_Tough_Catch, F::Always_Safe_Catch}, false, false}};
    DPlayer& cf = Fielder(Role::ePP_CF, {0, 0, 30}, 101.0f, 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags.size());
        // The options object is shared between cases, so flags 1 to 8 are put back first;
        // otherwise switches would pile up from row to row.
        for (int f = 1; f <= 8; ++f) Instance::OPTION()->AddFlag(static_cast<F>(f), false);
        for (F f : c.flags) Instance::OPTION()->SetFlag(f);
        // The same center fielder serves all rows, so OnHit has to write both flags afresh. The
        // tough flag, for example, goes from true to false between the fourth and fifth rows.
        hc->OnHit(*ball);
        EXPECT_EQ(cf.ToughCatch(), c.tough);
        EXPECT_EQ(cf.DynamicCatch(), c.dynamic);
        EXPECT_TRUE(hc->SetupDone);
    }
}

TEST_F(HitCatchDecision, FoulPopUpIsCaughtWhereItComesBackThroughTheCatchHeight) {
    info->SetFoul(true);
    // Straight up behind home plate: about 2.5 s in the air, landing near (0, 0, -6).
    Flight(0, {0, 1, 0}, 0.0f, 80.0f, 180.0f, 14.0f);
    Fielder(Role::ePP_C, {0, 0, -1});
    Fielder(Role::ePP_1B, {20, 0, 25});
    hc->OnHit_Foul(*ball);
    ASSERT_TRUE(hc->SetupDone);
    EXPECT_EQ(hc->CatchPlayer(), Role::ePP_C);
    EXPECT_TRUE(hc->IsFly());
    const DHitCatchInfo& r = *hc->GetCatchInfo();
    EXPECT_NEAR(r.Height, DDefine::CatchableBoundBall_Height * 100.0f, 0.1f);
    const BallBounceItem& seg = ball->BallBounce_Array[0];
    EXPECT_NEAR(seg.CalcPosition(r.Time).y, DDefine::CatchableBoundBall_Height, 1e-3f);
    // The ball passes the catch height twice, going up and coming down. Requiring a time after the
    // highest point picks the second crossing.
    EXPECT_GT(r.Time, seg.Max_Height_Time);
    // The position is a point on the ground; the height of the ball is kept apart, in centimetres,
    // in Height.
    EXPECT_EQ(r.Position.y, 0.0f);
}

TEST_F(HitCatchDecision, FoulBallsNobodyMayCatchGiveNoDecision) {
    struct Case {
        const char* name;
        float lr;
        float speed;
        bool pitcherOnly;
        bool wall;
    };
    // The wall stays up once made, so it comes last.
    const Case cases[] = {{"lands beyond the infield", 60.0f, 28.0f, false, false},
                          {"only the pitcher is near", 0.0f, 14.0f, true, false},
                          {"lands off the floor", 120.0f, 14.0f, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearFielders();
        Flight(0, {0, 1, 0}, 0.0f, 45.0f, c.lr, c.speed);
        const Vector3 land = Ground(ball->BallBounce_Array[0].ImpactPos);
        if (c.wall) Wall(land + Vector3{0, 0, 1}, {10, 10, 1});
        if (c.pitcherOnly) {
            Fielder(Role::ePP_P, land);
            // The catcher is put 60 m behind home so that he exists but cannot get there, leaving
            // the pitcher as the only one near.
            Fielder(Role::ePP_C, {0, 0, -60});
        } else {
            // Standing on the landing point, the catcher would be in time. The refusal must
            // therefore come from where the ball lands, not from his run.
            Fielder(Role::ePP_C, land);
        }
        hc->OnHit_Foul(*ball);
        EXPECT_FALSE(hc->SetupDone);
        EXPECT_EQ(hc->CatchPlayer(), Role::ePP_NONE);
    }
}

TEST_F(HitCatchDecision, SafeRecheckTakesTheSafeCatchOnlyWhenItCostsLittle) {
    // A pop fly coming down about 27 m out, 2.4 s after the hit.
    Flight(0, {0, 1, 0}, 0.0f, 45.0f, 0.0f, 16.0f);
    Bounce(1, 20.0f, 5.0f);
    DHitCatchParseBallList list;
    list.Parse_Ball_Catchable_Range(*ball);
    const Vector3 land = Ground(ball->BallBounce_Array[0].ImpactPos);
    // Guards the setup: an infielder's catch inside the mound distance is refused by another rule,
    // which would hide the one tested here.
    ASSERT_GT(land.magnitude(), DDefine::Mound_Dist);
    // The second baseman stands beyond line-drive range of the falling ball.
    struct Case {
        const char* name;
        Role role;
        Vector3 foot;
        float time;
        bool linedrive;
        bool replaced;
    };
    const Case cases[] = {
        {"second baseman's fly", Role::ePP_2B, land + Vector3{4, 0, 0}, 2.0f, false, true},
        {"planned after the safe time limit", Role::ePP_2B, land + Vector3{4, 0, 0}, 2.6f, false, false},
        {"a line drive stays", Role::ePP_2B, land + Vector3{4, 0, 0}, 2.0f, true, false},
        {"outfielder's fly", Role::ePP_CF, land + Vector3{0, 0, 3}, 2.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearFielders();
        DPlayer& p = Fielder(c.role, c.foot);
        DHitCatchInfo planned;
        planned.Setup(&p, true, land, c.time, 150.0f, Speed::ToughSpeed);
        planned.IsLinedrive = c.linedrive;
        const auto kept = DHitCatchFunc::SafeCatchCheck(planned, *ball, list.GetBoundBallList(),
                                                         list.GetJumpCatchBallList());
        // A refused recheck returns the planned record, not an empty result. The plan starts at
        // ToughSpeed, so SafeSpeed afterwards means the safe catch took its place.
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->CatchSpeedType == Speed::SafeSpeed, c.replaced);
    }
    EXPECT_FALSE(DHitCatchFunc::SafeCatchCheck(std::nullopt, *ball, {}, {}));
}

// The counterpart of the recheck above: the first baseman is only 2 m from the landing point, but
// the ball comes down nearer home than the mound, so his ToughSpeed plan has to survive.
TEST_F(HitCatchDecision, SafeRecheckNeverGivesAnInfielderACatchInsideTheMoundDistance) {
    // A pop fly coming down about 12 m out.
    Flight(0, {0, 1, 0}, 0.0f, 70.0f, 0.0f, 11.5f);
    DHitCatchParseBallList list;
    list.Parse_Ball_Catchable_Range(*ball);
    const Vector3 land = Ground(ball->BallBounce_Array[0].ImpactPos);
    ASSERT_LT(land.magnitude(), DDefine::Mound_Dist);
    DPlayer& p = Fielder(Role::ePP_1B, land + Vector3{2, 0, 0});
    DHitCatchInfo planned;
    planned.Setup(&p, true, land, 2.0f, 150.0f, Speed::ToughSpeed);
    const auto kept = DHitCatchFunc::SafeCatchCheck(planned, *ball, list.GetBoundBallList(), list.GetJumpCatchBallList());
    EXPECT_EQ(kept->CatchSpeedType, Speed::ToughSpeed);
}

TEST_F(HitCatchDecision, NetworkDecisionFillsTheRecordAndChecksTheFence) {
    LoadMotions(MotionRow(1) + MotionRow(1201, 1) + MotionRow(5001, 8) + MotionRow(90012, 1, 2, 0, 0, 1));
    DPlayer& cf = Fielder(Role::ePP_CF, {0, 0, 80});
    // The wall at z = 97 stands between the fielder at 80 and the catch at 100, so the run to the
    // ball meets it.
    Wall({0, 1, 97}, {20, 4, 1});
    play.counts[RunnerCountType::normal] = 0;
    // The raw numbers become enum values: 102 gives Fly_Tough_Fumble with the fumble mark set, and
    // direction 3 gives ForeHand. With no runners on, the fly also ends the play.
    hc->Setup_By_Network(5, 8, 102, 2, 3, 1, true, 0.0f, 100.0f, 150.0f, 3.0f, 35.0f, 90.0f, 6.0f, 0.5f, false,
                         90012);
    ASSERT_TRUE(hc->SetupDone);
    const DHitCatchInfo& r = *hc->GetCatchInfo();
    EXPECT_EQ(r.Player, &cf);
    EXPECT_EQ(r.Position, (Vector3{0, 0, 100}));
    EXPECT_EQ(r.Type, DEFENSE_HIT_CATCH_TYPE::Fly_Tough_Fumble);
    EXPECT_TRUE(r.IsFumble);
    EXPECT_TRUE(r.IsOutFielderDivingFail);
    EXPECT_TRUE(r.IsPlayerFenceHit);
    EXPECT_TRUE(r.IsToEndMotion);
    EXPECT_EQ(r.Dir, DEFENSE_DIRECTION::ForeHand);
    EXPECT_EQ(r.MotionInfo, DHitCatchMotionInfoTBL::GetData(90012));
    EXPECT_EQ(info->hitBallCatchType, HITBALL_CATCH_TYPE::EasyOutfieldFly_Long);
    EXPECT_EQ(info->hitBallCatchType_FirstDecision, HITBALL_CATCH_TYPE::EasyOutfieldFly_Long);
    EXPECT_EQ(cf.State, DEFENSE_STATE_TYPE::HitCatch);
    // The motion's times are added to the catch time: 3.0 + 0.25 gives the end of the delay and
    // 3.0 + 0.45 the end of the motion. The dive therefore still counts at 3.3 s and is over at
    // 3.5 s.
    EXPECT_FLOAT_EQ(cf.CatchDelayEndTime, 3.25f);
    EXPECT_FLOAT_EQ(cf.EndMotionTime, 3.45f);
    EXPECT_FLOAT_EQ(hc->MoveEndTime(), 3.0f);
    EXPECT_TRUE(hc->IsDivingCatchMotion());
    dm->SetCurTime(3.3f);
    EXPECT_TRUE(hc->IsOnDivingCatch());
    EXPECT_FALSE(hc->IsOnRunningCatch());
    dm->SetCurTime(3.5f);
    EXPECT_FALSE(hc->IsOnDivingCatch());

    // A line-drive motion marks the line drive; a missing motion falls back to row 1.
    hc->Setup_By_Network(5, 8, 4, 2, 1, 3, true, 0.0f, 60.0f, 150.0f, 1.0f, 0, 90, 6, 0.5f, false, 5001);
    EXPECT_TRUE(hc->IsLinedrive());
    // This catch at z = 60 is on the near side of the wall. The fence mark from the first message
    // must not carry over, although Reset was not called in between.
    EXPECT_FALSE(hc->GetCatchInfo()->IsPlayerFenceHit);
    hc->Setup_By_Network(5, 8, 2, 2, 1, 3, true, 0.0f, 60.0f, 150.0f, 1.0f, 0, 90, 6, 0.5f, false, 777);
    EXPECT_EQ(hc->MoveType(), HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME);
    EXPECT_EQ(hc->MotionData(), DHitCatchMotionInfoTBL::GetData(1));
}

TEST_F(HitCatchDecision, NetworkDecisionOutOfRangeIsDroppedAndLogged) {
    // The fielder for role 8 is present, so a case naming him can only fail through its one bad
    // value.
    Fielder(Role::ePP_CF, {0, 0, 80});
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        std::uint8_t hitType, role, catchType, speed, dir, move;
        float x, time;
    };
    // The not-a-number row matters because comparisons with NaN are false, so a check that only
    // looks for values below a minimum or above a maximum would let it through.
    const Case cases[] = {{"role 0", 5, 0, 2, 2, 1, 1, 0, 3}, {"role 12", 5, 12, 2, 2, 1, 1, 0, 3},
                          {"catch type 50", 5, 8, 50, 2, 1, 1, 0, 3}, {"speed type 9", 5, 8, 2, 9, 1, 1, 0, 3},
                          {"direction 20", 5, 8, 2, 2, 20, 1, 0, 3}, {"move type 50", 5, 8, 2, 2, 1, 50, 0, 3},
                          {"batted-ball type 99", 99, 8, 2, 2, 1, 1, 0, 3}, {"x not a number", 5, 8, 2, 2, 1, 1, nan, 3},
                          {"negative time", 5, 8, 2, 2, 1, 1, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps an error logged by an earlier one from satisfying the
        // check.
        Engine::LogCapture log;
        hc->Setup_By_Network(c.hitType, c.role, c.catchType, c.speed, c.dir, c.move, true, c.x, 60.0f, 150.0f, c.time,
                             0, 90, 6, 0.5f, false, 1);
        EXPECT_FALSE(hc->SetupDone);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Setup_By_Network"));
    }
    // A role without a fielder: no decision, nothing wrong with the message.
    Engine::LogCapture log;
    hc->Setup_By_Network(5, 7, 2, 2, 1, 1, true, 0, 60, 150, 3, 0, 90, 6, 0.5f, false, 1);
    EXPECT_FALSE(hc->SetupDone);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

}  // namespace

}  // namespace HitCatchDecisionTestLocal

}  // namespace HitCatchTest
