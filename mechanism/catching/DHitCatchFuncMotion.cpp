// DHitCatchFunc: the safe-catch re-check and the choice of the catch motion.
#include "mechanism/catching/DHitCatchFunc.h"

#include "engine/math/Random.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "tables/motion/DHitCatchMotion_Dynamic_GroundTBL.h"
#include "tables/motion/DHitCatchMotion_Easy_High_FlyTBL.h"
#include "tables/motion/DHitCatchMotion_Fence_PlayTBL.h"
#include "tables/motion/DHitCatchMotion_Line_DriveTBL.h"
#include "tables/motion/DHitCatchMotion_SafeFast_GroundTBL.h"
#include "tables/motion/DHitCatchMotion_SafeFast_HeightTBL.h"
#include "tables/motion/DHitCatchMotion_SafeFast_WaistTBL.h"
#include "tables/motion/DHitCatchMotion_Tough_GroundTBL.h"
#include "tables/motion/DHitCatchMotion_Tough_HeightTBL.h"
#include "tables/motion/DHitCatchMotion_Tough_WaistTBL.h"

#include <algorithm>

namespace Vesk::Mechanism {

namespace {

using Engine::Vector3;
using Role = E_PLAYER_POSITION;
using Speed = HIT_CATCH_SPEED_TYPE;
using M = HitCatchMotionType;
using Move = HIT_CATCH_MOVE_TYPE;
using C = HIT_CATCH_CONDITION_TYPE;

constexpr int EasyHighFlyFallbackRow = 4001;

// True when the safe-speed record must not replace the first plan. It dereferences info.Player, so
// the caller has to rule out a null fielder first.
bool SafeRecordRefused(const DHitCatchInfo& info, const DHitCatchInfo& safe) {
    // The replacement must stay the same kind of catch: a fly may not turn into a ground ball or
    // the reverse, and a fly must still be taken at a height of 1 or more.
    if (info.IsFly != safe.IsFly || (info.IsFly && safe.Height < 1.0f)) return true;
    const float safeHome = DHitCatchFunc::HomeDist(safe.Position);
    // For an infielder the new catch point must lie in a ring around home plate, from Mound_Dist
    // out to Safe_Catch_Max_Infield_Dist with both ends allowed. Other fielders have no such
    // limit.
    if (Utility::IsInFielder(info.Player->DefenseRole()) &&
        (safeHome > DDefine::Safe_Catch_Max_Infield_Dist || safeHome < DDefine::Mound_Dist)) {
        return true;
    }
    // Both time limits test the first plan's time, not the safe one's.
    if (info.Time > DDefine::Safe_Catch_Time_Max) return true;
    if (DHitCatchFunc::RunnerCount(RunnerCountType::alive_include_batter) > 1 &&
        info.Time > DDefine::Safe_Catch_Time_Max_RunnerExist) {
        return true;
    }
    // The time difference is signed, so a safe catch that comes earlier than the first plan passes
    // this test; only a delay above the limit refuses it. The distance limit applies either way.
    return Vector3::Distance(info.Position, safe.Position) > DDefine::Safe_Catch_Distance_Diff ||
           safe.Time - info.Time > DDefine::Safe_Catch_Time_Diff;
}

// Height bands in centimetres: below low, below waist, above.
M Band(float height, M low, M waist, M high) {
    // Both limits are exclusive: a height equal to Low_Catch_Height already counts as waist, and
    // one equal to Waist_Hight_Catch_Height as high.
    if (height < DDefine::Low_Catch_Height) return low;
    if (height < DDefine::Waist_Hight_Catch_Height) return waist;
    return high;
}

// Only 1 means yes; any other parameter means no. In the form Is(p) == fact, a 1 demands the fact
// and any other value demands its absence, so one condition type serves both ways.
bool Is(int p) { return p == 1; }

}  // namespace

// Plans the catch again for the same fielder at safe speed and returns that record if it passes
// SafeRecordRefused. In all other cases the input comes back unchanged, an empty one included.
std::optional<DHitCatchInfo> DHitCatchFunc::SafeCatchCheck(const std::optional<DHitCatchInfo>& Info,
                                                           const BallPhysics& Ball, const Windows& CatchableBoundBallList,
                                                           const Windows& Jump_CatchableBallList) {
    if (!Info) return Info;
    // Always_Safe_Catch only cancels Disable_Safe_Catch here; the checks below and the infielder's
    // draw still apply with it on.
    if (Flag(Option::Flag::Disable_Safe_Catch) && !Flag(Option::Flag::Always_Safe_Catch)) return Info;
    if (!Info->Player || Info->IsLinedrive || Info->IsFencePlay || Info->CatchSpeedType == Speed::SafeSpeed) {
        return Info;
    }
    // This search gives a record even when nothing is reachable, namely the ball's resting point,
    // so the result must go through the refusal test before use.
    DHitCatchInfo safe =
        Calc_Best_Reach_Time(Ball, Info->Player, CatchableBoundBallList, Jump_CatchableBallList, Speed::SafeSpeed);
    if (SafeRecordRefused(*Info, safe)) return Info;
    // Flies and outfielders take the safe record outright. What remains is a ground ball to
    // another fielder, where a random draw decides between the two records.
    if (Info->IsFly || Utility::IsOutFielder(Info->Player->DefenseRole())) return safe;
    const float draw = Engine::Random::Range(0.0f, 1.0f);
    return draw < DDefine::Ground_Ball_Safe_Catch_Infielder_Random ? std::optional<DHitCatchInfo>(safe) : Info;
}

// The order of the tests is the priority. A high fly with enough time left is an easy fly even
// when the record is also marked as a fence play, and the speed and height bands are reached only
// when no special case applies.
HitCatchMotionType DHitCatchFunc::DecideMotionType(const DHitCatchInfo& catchInfo) {
    if (catchInfo.IsLinedrive) return M::LINE_DRIVE;
    // The height limit is compared with the centimetre height as the tuning was made.
    if (catchInfo.IsFly && catchInfo.RemainTimeWithBestSpeed > DDefine::Easy_High_Fly_Remain_Time &&
        catchInfo.Height > DDefine::Easy_High_Fly_Height) {
        return M::EASY_HIGH_FLY;
    }
    if (catchInfo.IsFencePlay) return M::FENCE_PLAY;
    if (catchInfo.IsAfterFence) return M::FENCE_PLAY_LINEAR;

    const DPlayer* player = catchInfo.Player;
    const Role role = player ? player->DefenseRole() : Role::ePP_NONE;
    // The pitcher and the catcher get no safe motion: their safe-speed records fall through to the
    // dynamic and tough choices below.
    const bool safe = catchInfo.CatchSpeedType == Speed::SafeSpeed && role != Role::ePP_P && role != Role::ePP_C;
    bool dynamic = catchInfo.CatchSpeedType == Speed::DynamicSpeed;
    // A record not planned at dynamic speed still counts as dynamic when the run demands it. For
    // example, 12 units in 2 seconds needs a speed of 6, which is dynamic if
    // Tough_Speed_By_Dist(12) is below 6 and both the distance and the time exceed their
    // standards.
    if (!dynamic && player) {
        const float d = Vector3::Distance(player->GetFootStepPos(), catchInfo.Position);
        dynamic = d > DDefine::Dynamic_Catch_Motion_Dist_Standard &&
                  catchInfo.Time > DDefine::Dynamic_Catch_Motion_Time_Standard &&
                  d / catchInfo.Time > player->Tough_Speed_By_Dist(d);
    }
    // Safe is tested before dynamic, so a safe record keeps its safe motion even if the required
    // speed made it dynamic.
    if (safe) {
        return Band(catchInfo.Height, M::SAFE_BUT_FAST_GROUND_HIGH, M::SAFE_BUT_FAST_WAIST_HIGH,
                    M::SAFE_BUT_FAST_HEIGHT_HIGH);
    }
    // Dynamic motions exist only below the waist limit. At or above it a dynamic catch goes on to
    // Band, which then gives TOUGH_HEIGHT_HIGH.
    if (dynamic && catchInfo.Height < DDefine::Waist_Hight_Catch_Height) return M::DYNAMIC_GROUND_HIGH;
    return Band(catchInfo.Height, M::TOUGH_GROUND_HIGH, M::TOUGH_WAIST_HIGH, M::TOUGH_HEIGHT_HIGH);
}

// Maps the motion type to a movement type and a condition table, then takes a row from that table.
// Except for the easy fly and dynamic cases, which have a second source, a table without a fitting
// row leaves row null while both types stay set.
DHitCatchFunc::MotionChoice DHitCatchFunc::SelectMotion(const DHitCatchInfo& catchInfo) {
    if (!catchInfo.Player) return {};
    MotionChoice c;
    c.motionType = DecideMotionType(catchInfo);
    // Takes the first fitting row in table order, without the stop-position test that the easy fly
    // uses.
    auto pick = [&](const std::vector<DHitCatchCondition>& rows) { return CheckCondition(rows, catchInfo, false, false); };
    switch (c.motionType) {
        case M::EASY_HIGH_FLY:
            c.moveType = Move::FLY_ARRIVE_AND_WAIT;
            // The only case that picks at random among all fitting rows and drops motions whose
            // first stop lies too far away.
            c.row = CheckCondition(DHitCatchMotion_Easy_High_FlyTBL::GetData(), catchInfo, true, true);
            if (!c.row) c.row = DHitCatchMotionInfoTBL::GetData(EasyHighFlyFallbackRow);
            break;
        case M::SAFE_BUT_FAST_GROUND_HIGH:
            c.moveType = Move::AT_BALL_REACH_TIME_2STEP;
            c.row = pick(DHitCatchMotion_SafeFast_GroundTBL::GetData());
            break;
        case M::SAFE_BUT_FAST_WAIST_HIGH:
            c.moveType = Move::AT_BALL_REACH_TIME_2STEP;
            c.row = pick(DHitCatchMotion_SafeFast_WaistTBL::GetData());
            break;
        case M::SAFE_BUT_FAST_HEIGHT_HIGH:
            c.moveType = Move::AT_BALL_REACH_TIME_2STEP;
            c.row = pick(DHitCatchMotion_SafeFast_HeightTBL::GetData());
            break;
        case M::TOUGH_GROUND_HIGH:
            c.moveType = Move::AT_BALL_REACH_TIME;
            c.row = pick(DHitCatchMotion_Tough_GroundTBL::GetData());
            break;
        case M::TOUGH_WAIST_HIGH:
            c.moveType = Move::AT_BALL_REACH_TIME;
            c.row = pick(DHitCatchMotion_Tough_WaistTBL::GetData());
            break;
        case M::TOUGH_HEIGHT_HIGH:
            // Unlike the ground and waist tough catches, the high one uses the two-step movement
            // of the safe catches.
            c.moveType = Move::AT_BALL_REACH_TIME_2STEP;
            c.row = pick(DHitCatchMotion_Tough_HeightTBL::GetData());
            break;
        case M::DYNAMIC_GROUND_HIGH:
            c.moveType = Move::AT_BALL_REACH_TIME;
            c.row = pick(DHitCatchMotion_Dynamic_GroundTBL::GetData());
            // The tough table stands in for the row only; motionType stays dynamic. This second
            // search makes its own random draw, so Random conditions may turn out differently.
            if (!c.row) c.row = pick(DHitCatchMotion_Tough_GroundTBL::GetData());
            break;
        case M::LINE_DRIVE:
            c.moveType = Move::NO_MOVE;
            c.row = pick(DHitCatchMotion_Line_DriveTBL::GetData());
            break;
        case M::FENCE_PLAY:
            c.moveType = Move::FENCE_PLAY_MOVE;
            c.row = pick(DHitCatchMotion_Fence_PlayTBL::GetData());
            break;
        case M::FENCE_PLAY_LINEAR:
            c.moveType = Move::FENCE_PLAY_ARRIVE_AND_WAIT;
            // Shares the table of FENCE_PLAY; the two types differ here only in the movement.
            c.row = pick(DHitCatchMotion_Fence_PlayTBL::GetData());
            break;
        // Each type that DecideMotionType returns has its own case above. A new type without one
        // would end here with the default row.
        default:
            c.moveType = Move::AT_BALL_REACH_TIME;
            c.row = DHitCatchMotionInfoTBL::GetData(DHitCatchFunc::DefaultMotionRow);
            break;
    }
    return c;
}

// Keeps the motions of the rows whose conditions all hold, in table order, so without randomize an
// earlier row wins over a later one. Null means no fielder or no fitting row.
const DHitCatchMotionInfo* DHitCatchFunc::CheckCondition(const std::vector<DHitCatchCondition>& TBLData,
                                                         const DHitCatchInfo& catchInfo, bool randomize,
                                                         bool isFlyCatchCheck) {
    const DPlayer* player = catchInfo.Player;
    if (!player) return nullptr;
    const int draw = Engine::Random::Range(0, 100);
    const Vector3 foot = player->GetFootStepPos();
    const float catchDist = Vector3::Distance(foot, catchInfo.Position);
    std::vector<const DHitCatchMotionInfo*> candidates;
    for (const DHitCatchCondition& row : TBLData) {
        // The row's own Count is clamped to the lengths of both arrays, so a bad count cannot read
        // past them: Count 3 with two types checks two conditions, and a negative Count checks
        // none. A row with no conditions holds for every ball.
        const size_t n = std::min({static_cast<size_t>(std::max(row.Count, 0)), row.ConditionType.size(),
                                   row.ConditionParam.size()});
        bool holds = true;
        for (size_t i = 0; i < n && holds; ++i) {
            holds = ConditionHolds(row.ConditionType[i], row.ConditionParam[i], catchInfo, draw);
        }
        if (!holds) continue;
        // Result is the key into the motion table; a row whose key finds no motion is skipped.
        const DHitCatchMotionInfo* motion = DHitCatchMotionInfoTBL::GetData(row.Result);
        if (!motion) continue;
        if (isFlyCatchCheck) {
            // The motion's first stop must not send him far past the catch point.
            const float x = player->isLeftHand() ? -motion->ActStartPosAdjustX : motion->ActStartPosAdjustX;
            const Vector3 stop =
                CalculateUtility::CalcAdjustXZPosition(catchInfo.Position, catchInfo.Position, x, motion->ActStartPosAdjustZ);
            // The distance is measured from where the fielder stands now. With the catch 20 away,
            // a stop 21.5 away is kept and one 23 away is dropped.
            if (Vector3::Distance(foot, stop) > catchDist + 2.0f) continue;
        }
        candidates.push_back(motion);
    }
    // With no candidates the index draw is skipped, so the call uses one random number instead of
    // two.
    if (candidates.empty()) return nullptr;
    // Drawn even when randomize is false, so both modes advance the random sequence equally.
    int index = Engine::Random::Range(0, static_cast<int>(candidates.size()));
    if (index < 0 || index >= static_cast<int>(candidates.size())) index = 0;
    return randomize ? candidates[static_cast<size_t>(index)] : candidates.front();
}

// Tests one condition of a row. The fielder must not be null; CheckCondition makes sure of that
// before calling.
bool DHitCatchFunc::ConditionHolds(HIT_CATCH_CONDITION_TYPE type, int p, const DHitCatchInfo& info, int draw) {
    const DPlayer& player = *info.Player;
    const Role role = player.DefenseRole();
    const Vector3 foot = player.GetFootStepPos();
    const float cx = info.Position.x;
    const bool left = player.isLeftHand();
    const float fp = static_cast<float>(p);
    switch (type) {
        case C::Front: return Is(p) == (info.Dir == DEFENSE_DIRECTION::Front);
        case C::Back: return Is(p) == (info.Dir == DEFENSE_DIRECTION::Back);
        case C::ForeHand: return Is(p) == (info.Dir == DEFENSE_DIRECTION::ForeHand);
        case C::BackHand: return Is(p) == (info.Dir == DEFENSE_DIRECTION::BackHand);
        case C::InFielder: return Is(p) == Utility::IsInFielder(role);
        case C::BallSpeedMin: return info.BallSpeed >= fp;
        case C::BallSpeedMax: return info.BallSpeed <= fp;
        // Times are in seconds and the parameters in milliseconds. Both ends are inclusive: with p
        // = 1500, a Time of 1.5 meets the minimum and the maximum alike.
        case C::MinCatchTime: return info.Time * 1000.0f >= fp;
        case C::MaxCatchTime: return info.Time * 1000.0f <= fp;
        case C::IsFly: return Is(p) == info.IsFly;
        case C::IsPitcher: return Is(p) == (role == Role::ePP_P);
        case C::IsCatcher: return Is(p) == (role == Role::ePP_C);
        // Here a parameter other than 1 switches the test off instead of reversing it. The side is
        // mirrored for left-handers: with foot.x at 3, a right-hander needs cx of at least 3.25
        // and a left-hander at most 2.75.
        case C::LineDriveForeHand: return !Is(p) || (left ? cx <= foot.x - 0.25f : cx >= foot.x + 0.25f);
        // The parameter is not read. The edges belong to this band and to the side bands, so a
        // ball exactly 0.25 off can fit both and row order decides.
        case C::LineDriveCenter: return foot.x - 0.25f <= cx && cx <= foot.x + 0.25f;
        case C::LineDriveBackHand: return !Is(p) || (left ? cx >= foot.x + 0.25f : cx <= foot.x - 0.25f);
        // The minimum is inclusive and the maximum exclusive, so rows that meet at the same p do
        // not overlap: at p = 100 a height of 100 fits only the upper row. The remaining-time pair
        // works the same way.
        case C::BallHeightMin: return info.Height >= fp;
        case C::BallHeightMax: return info.Height < fp;
        case C::IsEndMotionSituation: return Is(p) == info.IsToEndMotion;
        case C::IsEndMotionSituationOrInfielder: return Is(p) == (Utility::IsInFielder(role) || info.IsToEndMotion);
        case C::MinRemainTime: return info.RemainTimeWithBestSpeed * 1000.0f >= fp;
        case C::MaxRemainTime: return info.RemainTimeWithBestSpeed * 1000.0f < fp;
        // The draw is shared by the whole call and the comparison is inclusive: p = 49 holds for
        // draws 0 to 49, half of them. Rows with rising p thus form nested steps, not independent
        // chances.
        case C::Random: return draw <= p;
        // The opposite edge rule to the heights: a value equal to p belongs to the maximum side.
        // The two distance pairs below follow it too.
        case C::MinAngle: return info.CatchAngle > fp;
        case C::MaxAngle: return info.CatchAngle <= fp;
        case C::IsLeftHand: return Is(p) == left;
        case C::DistMin: return Vector3::Distance(foot, info.Position) > fp;
        case C::DistMax: return Vector3::Distance(foot, info.Position) <= fp;
        case C::IsOneBoundStopCatch: return Is(p) == info.IsOneBoundStopCatch;
        // Hurry means a runner on any base or a catch more than 5 seconds away; other parameters
        // require the exact opposite. With empty bases, a Time of exactly 5 is no hurry.
        case C::Outfielder_Defense_Hurry: {
            const bool runner = HasRunner(Role::ePP_RUNNER_1B) || HasRunner(Role::ePP_RUNNER_2B) ||
                                HasRunner(Role::ePP_RUNNER_3B);
            return Is(p) ? (runner || info.Time > 5.0f) : (!runner && info.Time <= 5.0f);
        }
        case C::Jump: return Is(p) == info.IsJumpCatch;
        case C::DistFromHomeMin: return HomeDist(info.Position) > fp;
        case C::DistFromHomeMax: return HomeDist(info.Position) <= fp;
        case C::IsCatcherFoulFly: {
            const InfoContainer* board = Instance::INFO_CONTAINER();
            // Without an info container the answer counts as not foul. Only the role and the foul
            // flag are tested, so a row that needs a ball in the air must also carry the IsFly
            // condition.
            const bool both = role == Role::ePP_C && board && board->isFoul;
            return Is(p) ? both : !both;
        }
        // A type not handled above does not block its row.
        default: return true;
    }
}

}  // namespace Vesk::Mechanism
