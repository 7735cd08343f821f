/*
 * Builds up one catch plan in two stages. Setup stores what the reach search found for a fielder,
 * and SetupDetail later completes the plan that was chosen. SetupDetail runs its private steps in
 * a fixed order, because each reads fields the earlier ones wrote: the catch kind feeds the error
 * rolls, and the rolls and the direction feed the motion choice.
 */
#include "mechanism/catching/DHitCatchInfo.h"

#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/catching/DHitCatchFunc.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/hub/DDefine.h"

#include <limits>

namespace Vesk::Mechanism {

namespace {

using Engine::Vector3;
using Role = E_PLAYER_POSITION;
using Speed = HIT_CATCH_SPEED_TYPE;
using T = DEFENSE_HIT_CATCH_TYPE;

// Setup_By_Network recognises a failed dive by the literal range 90011 to 90013, so these row
// numbers and that test have to change together.
constexpr int DivingFailFront = 90011;
constexpr int DivingFailForeHand = 90012;
constexpr int DivingFailBackHand = 90013;
constexpr int BasicMotionRow = 101;

}  // namespace

void DHitCatchInfo::Init() {
    Player = nullptr;
    Type = T::None;
    CatchSpeedType = Speed::None;
    StartPos = Position = Vector3::zero;
    Height = 0.0f;
    // The largest float makes a record without a catch lose an earliest-time comparison against a
    // real one.
    Time = std::numeric_limits<float>::max();
    IsFly = IsLinedrive = IsFencePlay = IsAfterFence = IsToEndMotion = IsPlayerFenceHit = false;
    IsOneBoundStopCatch = IsFumble = IsOutFielderDivingFail = IsJumpCatch = false;
    Dir = DEFENSE_DIRECTION::None;
    CatchAngle = BallSpeed = AverageSpeedOfPlayer = RemainTimeWithBestSpeed = 0.0f;
    MotionInfo = nullptr;
    MotionType = HitCatchMotionType::None;
    MoveType = HIT_CATCH_MOVE_TYPE::None;
}

void DHitCatchInfo::Setup(DPlayer* player, bool isFly, Vector3 catchPos, float fTime, float height,
                          HIT_CATCH_SPEED_TYPE speedType) {
    if (!player) return;
    CatchSpeedType = speedType;
    Player = player;
    StartPos = player->GetFootStepPos();
    Position = catchPos;
    Height = height;
    Time = fTime;
    IsFly = isFly;
    // The height arrives in centimetres while the limit is in metres, hence the factor 100.
    if (height > DDefine::CatchableBoundBall_Height * 100.0f && DHitCatchFunc::IsJumpCatchPosition(player->DefenseRole())) {
        IsJumpCatch = true;
    }
}

void DHitCatchInfo::CalcBallSpeed(Vector3 pos1, Vector3 pos2, float fTime) {
    // Written as a negated test so that a NaN duration also ends here, not just zero and negative
    // ones.
    if (!(fTime > 0.0f)) {
        BallSpeed = 0.0f;
        return;
    }
    const float d = Vector3::Distance(Vector3{pos1.x, 0.0f, pos1.z}, Vector3{pos2.x, 0.0f, pos2.z});
    // Metres per second to km/h: 20 m in 0.5 s is 40 m/s, which gives 144.
    BallSpeed = d / fTime * 3600.0f / 1000.0f;
}

void DHitCatchInfo::SetupDetail(const BallPhysics& ball) {
    if (!Player) return;
    CheckAfterFence(ball.FenceImpactTime, Time);
    // A catch in the air ends the play when no runner can move on it.
    IsToEndMotion = IsFly && (DHitCatchFunc::RunnerCount(RunnerCountType::normal) < 1 || DHitCatchFunc::OutCount() > 1);
    Position.y = 0.0f;
    // Read afresh, so direction and speeds are measured from where the fielder stands now and not
    // from where Setup saw him.
    StartPos = Player->GetFootStepPos();
    DecideCatchType();
    RollErrors();
    SetupDirection();
    SetupSpeeds();
    SetupMotion();
    Player->IsHitCatchState = true;
}

void DHitCatchInfo::DecideCatchType() {
    // A line drive outranks the effort, so CatchSpeedType does not influence the kind here.
    if (IsLinedrive) {
        Type = IsFly ? T::Fly_Linedrive : T::Ground_Linedrive;
        return;
    }
    switch (CatchSpeedType) {
        case Speed::SafeSpeed: Type = IsFly ? T::Fly_Easy : T::Ground_Easy; break;
        case Speed::ToughSpeed: Type = IsFly ? T::Fly_Tough : T::Ground_Tough; break;
        case Speed::DynamicSpeed: Type = IsFly ? T::Fly_Dynamic : T::Ground_Dynamic; break;
        default: Type = T::None; break;
    }
}

void DHitCatchInfo::RollErrors() {
    const Role role = Player->DefenseRole();
    // The roll stands last in the condition, so it is drawn just for infielders on an easy
    // grounder.
    if (Utility::IsInFielder(role) && Type == T::Ground_Easy && DPlayerFunc::IsFumble(Player)) IsFumble = true;
    if (Utility::IsOutFielder(role) && (Type == T::Fly_Tough || Type == T::Fly_Dynamic) &&
        DPlayerFunc::IsOutfielderDivingFail(Player)) {
        IsOutFielderDivingFail = true;
    }
    // Fumbled kinds sit 100 above their normal ones; Setup_By_Network relies on this when it reads
    // a kind above 99 as a fumble.
    if (IsFumble) Type = static_cast<T>(static_cast<int>(Type) + 100);
}

void DHitCatchInfo::SetupDirection() {
    Dir = DPlayerFunc::CalcDirection_WideSide(-StartPos, Player->isLeftHand(), Position - StartPos, CatchAngle);
    if (Player->DefenseRole() == Role::ePP_C) Dir = DEFENSE_DIRECTION::Front;
}

void DHitCatchInfo::SetupSpeeds() {
    if (!(Time > 0.0f)) {
        AverageSpeedOfPlayer = 0.0f;
    } else {
        const float r = DDefine::CatchReactionTime + (Player->OnDelay() ? DDefine::Pitcher_Delay : 0.0f);
        const float d = Vector3::Distance(StartPos, Position);
        // If the reaction outlasts Time, Time - r would be negative, so the fielder's dynamic
        // speed for the distance is used. Otherwise 12 m with Time 2.5 and r 0.5 gives 6 m/s.
        AverageSpeedOfPlayer = r > Time ? Player->Dynamic_Speed_By_Dist(d) : d / (Time - r);
    }
    // Positive is time to spare at safe speed, negative means a safe run comes too late: Time 3.0
    // against a reach time of 2.4 leaves 0.6.
    RemainTimeWithBestSpeed = Time - Player->Catch_Reach_Time(Position, Speed::SafeSpeed);
}

void DHitCatchInfo::SetupMotion() {
    if (IsOutFielderDivingFail) {
        const int id = Dir == DEFENSE_DIRECTION::ForeHand   ? DivingFailForeHand
                       : Dir == DEFENSE_DIRECTION::BackHand ? DivingFailBackHand
                                                            : DivingFailFront;
        MotionType = HitCatchMotionType::DYNAMIC_GROUND_HIGH;
        MoveType = HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME;
        // When the table lacks the failed-dive row, control falls through to the ordinary choice
        // below.
        if (const DHitCatchMotionInfo* row = DHitCatchMotionInfoTBL::GetData(id)) {
            MotionInfo = row;
            return;
        }
    }
    if (MotionInfo) return;
    const DHitCatchFunc::MotionChoice choice = DHitCatchFunc::SelectMotion(*this);
    MotionInfo = choice.row;
    MotionType = choice.motionType;
    MoveType = choice.moveType;
    if (!MotionInfo) {
        MoveType = HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME;
        MotionInfo = DHitCatchMotionInfoTBL::GetData(BasicMotionRow);
    }
}

}  // namespace Vesk::Mechanism
