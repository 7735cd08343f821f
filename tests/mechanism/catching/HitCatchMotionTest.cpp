/*
 * Checks how a planned catch record gets its motion. DecideMotionType sorts the record into a
 * kind, SelectMotion searches the condition table for that kind and falls back where no row holds,
 * and SetupDetail completes the record with motion, direction, errors and speeds. The records are
 * made by hand, so no ball flight is needed. Motions and conditions are loaded as text inside the
 * tests, and what is left out matters as much as what is loaded, because the fallbacks depend on
 * it.
 */
#include "mechanism/catching/DHitCatchFunc.h"
#include "mechanism/defense/DPlayerFunc.h"
#include "mechanism/hub/DDefine.h"
#include "tests/mechanism/defense/HitCatchFixture.h"

#include <algorithm>
#include <set>

namespace HitCatchTest {

namespace HitCatchMotionTestLocal {

namespace {

using M = HitCatchMotionType;
using Move = HIT_CATCH_MOVE_TYPE;

// Builds records from a fielder's spot and an offset, so the length of the offset is the distance
// he has to run.
class HitCatchMotion : public HitCatchFixture {
protected:
    // A record of a fielder of `role` at `foot` for a catch `offset` away from him.
    DHitCatchInfo Plan(Role role, Vector3 foot, Vector3 offset, float time, float height, Speed speed,
                       bool fly = false) {
        DPlayer& p = Fielder(role, foot);
        DHitCatchInfo r;
        r.Setup(&p, fly, foot + offset, time, height, speed);
        return r;
    }
    // Turns a missing row into 0, which lets expected values say "no motion" as a plain number. It
    // works as long as no test loads a motion numbered 0.
    int Motion(const DHitCatchMotionInfo* row) const { return row ? row->ParameterValue : 0; }
};

// Heights are in centimetres and a limit belongs to the band above it: 74.9 is ground high and 75
// waist high, 149.9 is waist high and 150 height high. Line drive and fence marks come before
// these bands; the fence play at 100 would otherwise be a waist-high catch.
TEST_F(HitCatchMotion, MotionTypeFollowsKindEffortAndHeightBands) {
    struct Case {
        const char* name;
        Role role;
        Vector3 offset;
        float time;
        float height;
        Speed speed;
        bool fly;
        float remain;
        int flag;  // 1 line drive, 2 fence play, 3 after the fence
        M type;
    };
    const Vector3 near{0.5f, 0, 0};
    // Pitcher and catcher have no safe kinds. A safe plan for 0.5 m in 1 s becomes a tough one,
    // and the pitcher's 10 m in 1 s, faster than his tough speed, becomes dynamic.
    const Case cases[] = {
        {"line drive", Role::ePP_SS, near, 1.0f, 150, Speed::ToughSpeed, true, 0, 1, M::LINE_DRIVE},
        {"high fly with time to spare", Role::ePP_CF, near, 4.0f, 100, Speed::SafeSpeed, true, 1.0f, 0, M::EASY_HIGH_FLY},
        {"fly without spare time", Role::ePP_CF, near, 4.0f, 100, Speed::SafeSpeed, true, 0.5f, 0,
         M::SAFE_BUT_FAST_WAIST_HIGH},
        {"fence play", Role::ePP_CF, near, 4.0f, 100, Speed::ToughSpeed, false, 0, 2, M::FENCE_PLAY},
        {"after the fence", Role::ePP_CF, near, 4.0f, 100, Speed::ToughSpeed, false, 0, 3, M::FENCE_PLAY_LINEAR},
        {"safe, below the low height", Role::ePP_SS, near, 1.0f, 74.9f, Speed::SafeSpeed, false, 0, 0,
         M::SAFE_BUT_FAST_GROUND_HIGH},
        {"safe, at the low height", Role::ePP_SS, near, 1.0f, 75, Speed::SafeSpeed, false, 0, 0,
         M::SAFE_BUT_FAST_WAIST_HIGH},
        {"safe, at waist height", Role::ePP_SS, near, 1.0f, 150, Speed::SafeSpeed, false, 0, 0,
         M::SAFE_BUT_FAST_HEIGHT_HIGH},
        {"tough, below the low height", Role::ePP_SS, near, 1.0f, 74, Speed::ToughSpeed, false, 0, 0,
         M::TOUGH_GROUND_HIGH},
        {"tough, at the low height", Role::ePP_SS, near, 1.0f, 75, Speed::ToughSpeed, false, 0, 0, M::TOUGH_WAIST_HIGH},
        {"tough, just below waist", Role::ePP_SS, near, 1.0f, 149.9f, Speed::ToughSpeed, false, 0, 0,
         M::TOUGH_WAIST_HIGH},
        {"tough, at waist height", Role::ePP_SS, near, 1.0f, 150, Speed::ToughSpeed, false, 0, 0,
         M::TOUGH_HEIGHT_HIGH},
        {"dynamic, below waist", Role::ePP_SS, near, 1.0f, 100, Speed::DynamicSpeed, false, 0, 0,
         M::DYNAMIC_GROUND_HIGH},
        {"dynamic, head high", Role::ePP_SS, near, 1.0f, 180, Speed::DynamicSpeed, false, 0, 0, M::TOUGH_HEIGHT_HIGH},
        {"pitcher's safe catch nearby", Role::ePP_P, near, 1.0f, 50, Speed::SafeSpeed, false, 0, 0,
         M::TOUGH_GROUND_HIGH},
        {"pitcher's safe catch faster than tough", Role::ePP_P, {10, 0, 0}, 1.0f, 50, Speed::SafeSpeed, false, 0, 0,
         M::DYNAMIC_GROUND_HIGH},
        {"catcher's safe catch nearby", Role::ePP_C, near, 1.0f, 100, Speed::SafeSpeed, false, 0, 0,
         M::TOUGH_WAIST_HIGH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DHitCatchInfo r = Plan(c.role, {0, 0, 30}, c.offset, c.time, c.height, c.speed, c.fly);
        // These fields are set after Plan because its arguments do not cover them. The single
        // `flag` number lets a case switch on at most one of the three marks.
        r.RemainTimeWithBestSpeed = c.remain;
        r.IsLinedrive = c.flag == 1;
        r.IsFencePlay = c.flag == 2;
        r.IsAfterFence = c.flag == 3;
        EXPECT_EQ(DHitCatchFunc::DecideMotionType(r), c.type);
    }
}

TEST_F(HitCatchMotion, SelectionReadsTheTableOfTheTypeAndFallsBack) {
    LoadMotions(MotionRow(1) + MotionRow(101) + MotionRow(1201) + MotionRow(1301) + MotionRow(3201) +
                MotionRow(4001) + MotionRow(4002));
    // A condition row reads: row number, motion, count of conditions, then a name and value for
    // each. A count of 0 makes a row that always holds.
    LoadConditions<DHitCatchMotion_Tough_HeightTBL>("1,3201,0\n");
    LoadConditions<DHitCatchMotion_Tough_GroundTBL>("1,1201,0\n");
    // The only dynamic row asks for a pitcher. A shortstop cannot meet it, which forces the step
    // down to the tough ground table.
    LoadConditions<DHitCatchMotion_Dynamic_GroundTBL>("1,1301,1,IsPitcher,1\n");
    struct Case {
        const char* name;
        Role role;
        float height;
        Speed speed;
        bool fly;
        int motion;
        Move move;
    };
    const Case cases[] = {
        {"dynamic head high: tough height table", Role::ePP_SS, 180, Speed::DynamicSpeed, false, 3201,
         Move::AT_BALL_REACH_TIME_2STEP},
        {"dynamic ground: no dynamic row holds, tough ground", Role::ePP_SS, 50, Speed::DynamicSpeed, false, 1201,
         Move::AT_BALL_REACH_TIME},
        {"tough waist: empty table", Role::ePP_SS, 100, Speed::ToughSpeed, false, 0, Move::AT_BALL_REACH_TIME},
        {"easy high fly: no row, 4001", Role::ePP_CF, 300, Speed::SafeSpeed, true, 4001, Move::FLY_ARRIVE_AND_WAIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DHitCatchInfo r = Plan(c.role, {0, 0, 30}, {0.5f, 0, 0}, 3.0f, c.height, c.speed, c.fly);
        // Two seconds to spare turn the center fielder's fly into an easy high fly. The
        // ground-ball cases are not affected by the value.
        r.RemainTimeWithBestSpeed = 2.0f;
        const auto choice = DHitCatchFunc::SelectMotion(r);
        EXPECT_EQ(Motion(choice.row), c.motion);
        EXPECT_EQ(choice.moveType, c.move);
    }
    // A record without a player must come back with no row and with None for both types, not with
    // one of the fallback motions.
    const auto none = DHitCatchFunc::SelectMotion(DHitCatchInfo{});
    EXPECT_EQ(none.row, nullptr);
    EXPECT_EQ(none.moveType, Move::None);
    EXPECT_EQ(none.motionType, M::None);

    // The completion falls back to the basic motion when no row holds.
    DHitCatchInfo waist = Plan(Role::ePP_SS, {0, 0, 30}, {0.5f, 0, 0}, 3.0f, 100, Speed::ToughSpeed);
    // SelectMotion gives no row for this tough waist catch, as its table is empty. SetupDetail
    // then puts in motion 101, so a completed record still has something to play.
    waist.SetupDetail(*ball);
    EXPECT_EQ(Motion(waist.MotionInfo), 101);
    EXPECT_EQ(waist.MoveType, Move::AT_BALL_REACH_TIME);
    EXPECT_EQ(waist.MotionType, M::TOUGH_WAIST_HIGH);
}

// One random number serves a whole CheckCondition call. With a separate draw for each row, the
// second row could pass after the first had failed, and 1202 would turn up among the 200 seeds.
TEST_F(HitCatchMotion, RandomConditionsShareOneDrawPerCall) {
    LoadMotions(MotionRow(1201) + MotionRow(1202));
    DHitCatchInfo r = Plan(Role::ePP_SS, {0, 0, 30}, {0.5f, 0, 0}, 1.0f, 50, Speed::ToughSpeed);
    struct Case {
        const char* rows;
        std::set<int> seen;
    };
    const Case cases[] = {
        {"1,1201,1,Random,99\n", {1201}},
        {"1,1201,1,Random,-1\n", {0}},
        // With one draw the second row can pass only when the first does too.
        {"1,1201,1,Random,49\n2,1202,1,Random,49\n", {0, 1201}},
        {"1,1201,2,Random,49,Random,49\n", {0, 1201}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        LoadConditions<DHitCatchMotion_Tough_GroundTBL>(c.rows);
        std::set<int> seen;
        for (int seed = 0; seed < 200; ++seed) {
            // Fixed seeds make the run repeatable, and 200 of them are enough for a condition of
            // 49 to both pass and fail. A call in which no row holds is recorded as 0.
            Engine::Random::InitState(seed);
            seen.insert(Motion(DHitCatchFunc::CheckCondition(DHitCatchMotion_Tough_GroundTBL::GetData(), r, false, false)));
        }
        EXPECT_EQ(seen, c.seen);
    }
}

// Limits do not treat equality alike. At a height of exactly 120 the minimum holds and the maximum
// does not, and a remaining time of 300 behaves the same way, but at an angle of exactly 20 it is
// the maximum that holds.
TEST_F(HitCatchMotion, ConditionsTestTheRecord) {
    LoadMotions(MotionRow(7));
    // The offset (-3, 4) gives a run of 5 m and a catch point (-3, 84), about 84.05 m from home.
    // That is why a least distance of 85 fails and a greatest distance of 85 holds. Times in the
    // conditions are in milliseconds, so 2.5 s is compared as 2500.
    DHitCatchInfo r = Plan(Role::ePP_CF, {0, 0, 80}, {-3, 0, 4}, 2.5f, 120, Speed::ToughSpeed, true);
    // Set by hand because SetupDetail is not called. The line-drive sides do not follow this
    // field: with ForeHand stored here, LineDriveBackHand holds and LineDriveForeHand does not.
    r.Dir = DEFENSE_DIRECTION::ForeHand;
    r.BallSpeed = 40.0f;
    r.RemainTimeWithBestSpeed = 0.3f;
    r.CatchAngle = 20.0f;
    struct Case {
        const char* condition;
        bool holds;
    };
    const Case cases[] = {
        {"ForeHand,1", true},       {"ForeHand,0", false},      {"Front,0", true},
        {"InFielder,0", true},      {"BallSpeedMin,40", true},  {"BallSpeedMax,39", false},
        {"MinCatchTime,2500", true}, {"MaxCatchTime,2499", false}, {"IsFly,1", true},
        {"IsPitcher,1", false},     {"BallHeightMin,120", true}, {"BallHeightMax,120", false},
        {"MinRemainTime,300", true}, {"MaxRemainTime,300", false}, {"MinAngle,20", false},
        {"MaxAngle,20", true},      {"DistMin,4", true},        {"DistMax,5", true},
        {"DistFromHomeMin,85", false}, {"DistFromHomeMax,85", true}, {"LineDriveForeHand,1", false},
        {"LineDriveBackHand,1", true}, {"LineDriveCenter,0", false}, {"Outfielder_Defense_Hurry,0", true},
        {"Outfielder_Defense_Hurry,1", false}, {"IsCatcherFoulFly,0", true}, {"Attribute,5", true},
        {"IsLeftHand,0", true},     {"Jump,0", true},           {"IsEndMotionSituationOrInfielder,1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        // The line-drive table is only a carrier. CheckCondition tests whatever table it is given,
        // so the record need not be a line drive.
        LoadConditions<DHitCatchMotion_Line_DriveTBL>(std::string("1,7,1,") + c.condition + "\n");
        EXPECT_EQ(DHitCatchFunc::CheckCondition(DHitCatchMotion_Line_DriveTBL::GetData(), r, false, false) != nullptr,
                  c.holds);
    }
    // A runner on base hurries the outfielder.
    MechanismTest::FakeRunner runner;
    // With empty bases the same condition failed in the list above. Filling this slot is the only
    // change to the situation, so the runner is what makes it hold.
    offense->slots[1] = &runner;
    LoadConditions<DHitCatchMotion_Line_DriveTBL>("1,7,1,Outfielder_Defense_Hurry,1\n");
    EXPECT_NE(DHitCatchFunc::CheckCondition(DHitCatchMotion_Line_DriveTBL::GetData(), r, false, false), nullptr);
}

// A refused row does not end the search. In the third case 4002, 5 m too deep, is skipped and 4003
// is taken; in the first no other row is left, so the default 4001 is used. The accepted distance
// lies somewhere from 1.5 m up to 5 m.
TEST_F(HitCatchMotion, FlyCheckRefusesAMotionThatStopsFarPastTheCatch) {
    // Motion 4002 starts 5 m deeper than the catch point, 4003 1.5 m deeper.
    LoadMotions(MotionRow(4001) + MotionRow(4002, 4, 0, 0, 5) + MotionRow(4003, 4, 0, 0, 1.5f));
    DHitCatchInfo r = Plan(Role::ePP_CF, {0, 0, 70}, {0, 0, 5}, 4.0f, 300, Speed::SafeSpeed, true);
    // Time to spare makes this an easy high fly, which is what leads SelectMotion to the table
    // loaded below.
    r.RemainTimeWithBestSpeed = 2.0f;
    struct Case {
        const char* rows;
        int motion;
    };
    for (const Case& c : {Case{"1,4002,1,IsFly,1\n", 4001}, Case{"1,4003,1,IsFly,1\n", 4003},
                          Case{"1,4002,1,IsFly,1\n2,4003,1,IsFly,1\n", 4003}}) {
        SCOPED_TRACE(c.rows);
        LoadConditions<DHitCatchMotion_Easy_High_FlyTBL>(c.rows);
        EXPECT_EQ(Motion(DHitCatchFunc::SelectMotion(r).row), c.motion);
    }
}

TEST_F(HitCatchMotion, FailedOutfieldDiveUsesTheDiveMotionOfItsSide) {
    LoadMotions(MotionRow(101) + MotionRow(2201) + MotionRow(90011) + MotionRow(90012) + MotionRow(90013));
    // This row always holds, so without the failed dive a tough catch at waist height would get
    // motion 2201. Seeing the 9001x motions instead shows that the dive overrules the table.
    LoadConditions<DHitCatchMotion_Tough_WaistTBL>("1,2201,0\n");
    // A chance above 100 makes the failure certain, so no seed is needed.
    divingFailChance = 101.0f;
    const Vector3 foot{0, 0, 80};
    std::vector<std::pair<DEFENSE_DIRECTION, int>> got;
    for (const Vector3 offset : {Vector3{6, 0, 0}, Vector3{-6, 0, 0}, Vector3{0, 0, -6}}) {
        DHitCatchInfo r = Plan(Role::ePP_LF, foot, offset, 1.5f, 100, Speed::ToughSpeed, true);
        r.SetupDetail(*ball);
        EXPECT_TRUE(r.IsOutFielderDivingFail);
        // The failed dive also changes the kind: the plan was a tough catch at 100, and the
        // completed record says dynamic ground high.
        EXPECT_EQ(r.MotionType, M::DYNAMIC_GROUND_HIGH);
        EXPECT_EQ(r.MoveType, Move::AT_BALL_REACH_TIME);
        got.emplace_back(r.Dir, Motion(r.MotionInfo));
    }
    // Sorting by direction puts the pairs in enum order, so the expected list does not depend on
    // the order in which the offsets are tried.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::pair<DEFENSE_DIRECTION, int>>{{DEFENSE_DIRECTION::Front, 90011},
                                                                   {DEFENSE_DIRECTION::ForeHand, 90012},
                                                                   {DEFENSE_DIRECTION::BackHand, 90013}}));
}

TEST_F(HitCatchMotion, CompletionSetsKindErrorsSpeedsAndTheEndOfPlay) {
    LoadMotions(MotionRow(101));
    fumbleChance = 101.0f;
    DHitCatchInfo easy = Plan(Role::ePP_SS, {-10, 0, 30}, {0, 0, -5}, 2.0f, 20, Speed::SafeSpeed);
    easy.SetupDetail(*ball);
    EXPECT_EQ(easy.Type, DEFENSE_HIT_CATCH_TYPE::Ground_Easy_Fumble);
    EXPECT_TRUE(easy.IsFumble);
    EXPECT_FALSE(easy.IsToEndMotion);
    // The fielder runs 5 m, but his reaction time is taken off the 2 s first, so the average speed
    // is higher than 2.5 m/s.
    EXPECT_FLOAT_EQ(easy.AverageSpeedOfPlayer, 5.0f / (2.0f - DDefine::CatchReactionTime));
    EXPECT_FLOAT_EQ(easy.RemainTimeWithBestSpeed, 2.0f - easy.Player->Catch_Reach_Time(easy.Position, Speed::SafeSpeed));
    EXPECT_TRUE(easy.Player->IsHitCatchState);

    // The catcher's catch is always in front; a reaction longer than the catch time takes the dynamic speed.
    DHitCatchInfo quick = Plan(Role::ePP_C, {0, 0, -1}, {3, 0, 3}, 0.3f, 100, Speed::ToughSpeed, true);
    quick.SetupDetail(*ball);
    // The fumble chance is still 101 here, yet the type carries no fumble: the draw that spoiled
    // the shortstop's grounder does not touch this fly to the catcher.
    EXPECT_EQ(quick.Type, DEFENSE_HIT_CATCH_TYPE::Fly_Tough);
    EXPECT_EQ(quick.Dir, DEFENSE_DIRECTION::Front);
    // With 0.3 s to the catch, taking off the reaction would leave no time to divide by. The speed
    // for the distance, the square root of 18 or about 4.24 m, is used instead.
    EXPECT_FLOAT_EQ(quick.AverageSpeedOfPlayer, quick.Player->Dynamic_Speed_By_Dist(std::sqrt(18.0f)));

    struct Case {
        const char* name;
        bool fly;
        int runners;
        int outs;
        bool end;
    };
    const Case cases[] = {{"fly, bases empty", true, 0, 0, true},
                          {"fly, runner, one out", true, 1, 1, false},
                          {"fly, runner, two out", true, 1, 2, true},
                          {"grounder, bases empty", false, 0, 2, false}};
    // The chance goes back to zero, or the kinds checked below could come out as their fumble
    // versions.
    fumbleChance = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runners and outs must be set before SetupDetail, which works out the end of play from
        // them. A fly ends it with the bases empty or as the third out; a grounder does not, even
        // with two out.
        play.counts[RunnerCountType::normal] = c.runners;
        info->outCount = c.outs;
        DHitCatchInfo r = Plan(Role::ePP_CF, {0, 0, 80}, {0, 0, -3}, 2.0f, 100, Speed::SafeSpeed, c.fly);
        r.SetupDetail(*ball);
        EXPECT_EQ(r.IsToEndMotion, c.end);
        EXPECT_EQ(r.Type, c.fly ? DEFENSE_HIT_CATCH_TYPE::Fly_Easy : DEFENSE_HIT_CATCH_TYPE::Ground_Easy);
    }
}

// The limit is 225 cm and must be exceeded: 225 stays a standing catch and 225.5 is a jump. Only
// the four base infielders jump; the pitcher at 260 and the outfielders at 400 do not.
TEST_F(HitCatchMotion, RecordMarksJumpsOnlyAboveTheCatchHeightForTheBaseInfielders) {
    struct Case {
        Role role;
        float height;
        bool jump;
    };
    const Case cases[] = {{Role::ePP_1B, 225.0f, false}, {Role::ePP_1B, 225.5f, true}, {Role::ePP_2B, 260, true},
                          {Role::ePP_3B, 260, true},    {Role::ePP_SS, 260, true},     {Role::ePP_P, 260, false},
                          {Role::ePP_C, 260, false},    {Role::ePP_LF, 400, false},    {Role::ePP_RF, 400, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.role) + " " + std::to_string(c.height));
        EXPECT_EQ(Plan(c.role, {0, 0, 30}, {1, 0, 0}, 1.0f, c.height, Speed::SafeSpeed).IsJumpCatch, c.jump);
    }
    DHitCatchInfo empty;
    // Without a player Setup ignores the other arguments too. The record keeps its empty values,
    // including the largest float as time, so it cannot look like an early catch.
    empty.Setup(nullptr, true, {1, 2, 3}, 1.0f, 300, Speed::ToughSpeed);
    EXPECT_EQ(empty.Player, nullptr);
    EXPECT_EQ(empty.CatchSpeedType, Speed::None);
    EXPECT_EQ(empty.Time, std::numeric_limits<float>::max());
    EXPECT_FALSE(empty.IsFly);
}

// Height is left out of the distance: from the origin to (0, 5, 10) counts as 10 m, and 10 m in 1
// s times 3.6 is 36 km/h. Likewise 5 m in 0.5 s gives 36.
TEST_F(HitCatchMotion, BallSpeedIsGroundDistanceOverTimeInKmPerHour) {
    struct Case {
        Vector3 from, to;
        float time;
        float kmh;
    };
    const Case cases[] = {{{0, 0, 0}, {0, 5, 10}, 1.0f, 36.0f}, {{0, 0, 0}, {3, 0, 4}, 0.5f, 36.0f},
                          {{0, 0, 0}, {3, 0, 4}, 0.0f, 0.0f},   {{0, 0, 0}, {3, 0, 4}, -1.0f, 0.0f}};
    for (const Case& c : cases) {
        DHitCatchInfo r;
        // Starting from 99 shows that a zero or negative time really writes 0, rather than leaving
        // the old speed in place or dividing by it.
        r.BallSpeed = 99.0f;
        r.CalcBallSpeed(c.from, c.to, c.time);
        EXPECT_FLOAT_EQ(r.BallSpeed, c.kmh) << c.time;
    }
}

}  // namespace

}  // namespace HitCatchMotionTestLocal

}  // namespace HitCatchTest
