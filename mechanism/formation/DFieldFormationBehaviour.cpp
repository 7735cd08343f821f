/*
 * Turns a fielder's behaviour kind into numbers: where he ends, when he starts and finishes, when
 * the motion begins and which variant plays. Setup clears the old values, grounds the target and
 * branches on the kind; the harder kinds go on to private helpers that read the ball's path and
 * the batted-ball catch plan. Those helpers work on the members Setup has just written, so the end
 * point and start time must be stored before they run.
 */
#include "mechanism/formation/DFieldFormationBehaviour.h"

#include "engine/math/Random.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/defense/DActFunc.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DPlayerFunc.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/formation/DFieldFormationFunction.h"
#include "mechanism/formation/FormationQueries.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/FieldPlane.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vesk::Mechanism {

namespace {

using Engine::Vector3;
using Kind = FIELD_FORMATION_BEHAVIOUR;
using F = DFieldFormationFunction;

// Zero and negative starts both become the default delay, while 0.3 stays 0.3; end times must be
// worked out after this call.
float ReplacedStart(float start) { return start <= 0.0f ? DDefine::Default_Base_Cover_Delay : start; }

const IDHitCatchManager* HitCatch() {
    const DefenseManager* dm = F::Defense();
    return dm ? dm->HIT_CATCH_MANAGER() : nullptr;
}

// The batted-ball catch record's time; the largest float without one.
float CatchTime() {
    const IDHitCatchManager* hit = HitCatch();
    return hit && hit->HasRecord() ? hit->CatchTime() : std::numeric_limits<float>::max();
}

float BallTimeAt(float groundDistance) {
    const BallPhysics* ball = F::Ball();
    return ball ? ball->Calc_Distance_Time(groundDistance) : 0.0f;
}

// The reaction of a pitcher to a ball that leaves at the end point's side.
int PitcherVariant(int param, Vector3 end, bool left) {
    // Variant 1 picks by side alone and other nonzero values pass through; 0 is resolved below.
    // Left-handers get the mirrored number: an end at x = 3 gives a right-hander 2015 and a
    // left-hander 2005.
    if (param == 1) {
        if (end.x > 0.0f) return left ? 2005 : 2015;
        return left ? 2015 : 2005;
    }
    if (param != 0) return param;
    if (end.z < 0.0f) return 2020;
    if (end.z < 20.0f) {
        if (end.x > 0.0f) return left ? 2000 : 2010;
        return left ? 2010 : 2000;
    }
    // Here z is at least 20, so the slope never divides by zero. The draw matters only for slopes
    // between -1 and 1: a right-hander with the end at (3, 0, 30) has slope 0.1 and gets 2011 or
    // 2012, while (40, 0, 30) gives 2012 whatever the draw.
    const float r = Engine::Random::Range(0.0f, 2.0f);
    const int a = r >= 1.0f ? 2001 : 2002;
    const int b = r >= 1.0f ? 2011 : 2012;
    const float slope = end.x / end.z;
    if (end.x > 0.0f) {
        if (slope > 1.0f) return left ? 2001 : 2012;
        return left ? a : b;
    }
    if (slope < -1.0f) return left ? 2012 : 2001;
    return left ? b : a;
}

}  // namespace

DFieldFormationBehaviour::DFieldFormationBehaviour(DPlayer* p, FIELD_FORMATION_BEHAVIOUR action, Vector3 target,
                                                   float StartTime, int param) {
    Setup(p, action, target, StartTime, param);
}

// The lock ends with this call, so the raw pointer does not keep the fielder alive; test it for
// null and do not store it.
DPlayer* DFieldFormationBehaviour::Player() const { return player_.lock().get(); }

void DFieldFormationBehaviour::Setup(DPlayer* p, FIELD_FORMATION_BEHAVIOUR action, Vector3 target, float StartTime,
                                     int param) {
    player_ = p ? p->weak_from_this() : std::weak_ptr<DPlayer>{};
    actionType = action;
    startTime = StartTime;
    NeverPlayAfter = std::numeric_limits<float>::max();
    needPlayAction = true;
    parameter_ = param;
    endPos = Vector3::zero;
    endTime = 0.0f;
    motionActivateTime = 0.0f;
    if (!p) return;
    // The line-drive helper measures height from the target, so the value is kept before it is put
    // on the ground.
    const Vector3 raw = target;
    target = Ground(target);
    const Vector3 foot = p->FootStepPos();
    switch (action) {
        case Kind::Look_Hit_Ball:
            startTime = ReplacedStart(startTime);
            break;
        case Kind::Look_Hit_Ball_Pitcher:
            endPos = target;
            SetupPitcherReaction(*p);
            break;
        case Kind::Dash_To_Ball:
        case Kind::Cover_Near_Base:
        case Kind::Base_BackUp_1B:
        case Kind::Base_BackUp_HB:
            endPos = target;
            startTime = ReplacedStart(startTime);
            endTime = startTime + F::Calc_SafeZoneSpeed(foot, target, *p);
            break;
        case Kind::Stop_Dash_To_Ball:
        case Kind::Go_Dugout:
        case Kind::Hit_Catch_End_Act:
        case Kind::Throw_Catch_End_Act:
        case Kind::Tag_End_Act:
        case Kind::LoseBall_Catch_End_Act:
        case Kind::LoseBall_CatchAct:
            endPos = target;
            break;
        case Kind::Cover_To_Base:
            startTime = ReplacedStart(startTime);
            // Within one unit he counts as there and the run takes no time; a target 10 units away
            // gives an end point 9 units along the line.
            if (GroundDistance(foot, target) <= 1.0f) {
                endPos = foot;
                endTime = startTime;
            } else {
                // He stops a step short of the bag; the approach takes him onto it.
                endPos = Utility::ExtendVector(foot, target, -1.0f);
                endTime = startTime + F::Calc_SafeZoneSpeed(foot, endPos, *p);
            }
            break;
        case Kind::Cover_To_Base_Full_Speed:
            endPos = target;
            endTime = startTime + F::Calc_SpeedBaseCover(foot, target);
            break;
        case Kind::Approching_Base:
            endPos = target;
            endTime = startTime + DDefine::Approching_Base_Time;
            break;
        case Kind::Jog_Near_Base:
        case Kind::Move_To_Defense_Position:
            endPos = target;
            endTime = startTime + F::Calc_WalkBaseCover(foot, target);
            break;
        case Kind::Walk_Near_Base:
            endPos = target;
            endTime = startTime + F::Calc_Walk(foot, target);
            break;
        case Kind::Base_Hold_Ready:
            endPos = target;
            endTime = startTime;
            break;
        case Kind::Move_To_Relay:
            startTime = ReplacedStart(startTime);
            endPos = RelayPosition(*p, target);
            // RelayPosition limits the run by this same slow speed, so a run cut short by time
            // ends about 1.5 after the planned catch.
            endTime = startTime + Vector3::Distance(foot, endPos) / DDefine::Base_Cover_Speed_Slow;
            break;
        case Kind::Hustle_To_Ball:
            endPos = target;
            SetupHustle(*p, false);
            break;
        case Kind::Hustle_To_Ball_Action:
            endPos = target;
            SetupHustle(*p, true);
            break;
        case Kind::Hustle_LineDrive_Pitcher:
            endPos = target;
            SetupPitcherLineDrive(*p, raw);
            break;
        case Kind::Pitcher_1B_Cover_Try:
            // The duration is fixed at 2 and the distance follows: a speed of 6 gives an end 12
            // units from his feet, and the target supplies only the direction.
            endPos = foot + GroundDirection(foot, target) * (p->Safe_Speed_By_Time(2.0f) * 2.0f);
            startTime = ReplacedStart(startTime);
            endTime = startTime + 2.0f;
            break;
        case Kind::Hustle_To_Texas_Fly_Ball:
            SetupTexasHustle(*p, target);
            break;
        case Kind::Backup_OutField_Catch_Fail_Ball:
            endPos = target;
            endTime = startTime + F::Calc_SafeZoneSpeed(foot, target, *p);
            break;
        case Kind::Avoid_Throw_Ball_Ready:
        case Kind::Avoid_Throw_Ball:
            endPos = target;
            endTime = startTime + DDefine::Avoid_Throw_Ball_Time;
            break;
        default:
            break;
    }
}

// Finds the start of the motion, then the variant, then the end time, in that order: the length
// depends on the variant, and three of the variants replace the start with one of their own.
void DFieldFormationBehaviour::SetupPitcherReaction(const DPlayer& p) {
    motionActivateTime = startTime;
    if (F::BallInFlight()) {
        float t = BallTimeAt(18.0f);
        const InfoContainer* info = Instance::INFO_CONTAINER();
        // A steep ball can take long to cover 18 units of ground, so its apex time and 0.8 cap the
        // wait: with 1.5 for the distance and an apex at 2.0, the motion starts at 0.7.
        if (info && info->LHValue > 45.0f && F::HasFirstFlight()) {
            const BallBounceItem* first = F::Ball()->GetBallBounceItem(0);
            Vector3 apex;
            const float apexTime = first->StartTime + std::max(first->CalcMaxY(apex), 0.0f);
            t = std::min({t, apexTime, 0.8f});
        }
        motionActivateTime = std::max(startTime, t - 0.1f);
    }
    parameter_ = PitcherVariant(parameter_, endPos, p.isLeftHand());
    if (parameter_ == 2000 || parameter_ == 2010 || parameter_ == 2020) {
        const float earliest = F::BallInFlight() ? BallTimeAt(8.0f) - 0.1f : 0.9f;
        motionActivateTime = std::max(startTime, earliest);
        endTime = motionActivateTime + 2.5f;
    } else if (parameter_ == 2005 || parameter_ == 2015) {
        endTime = motionActivateTime + 4.0f;
    } else {
        endTime = motionActivateTime + 5.0f;
    }
}

void DFieldFormationBehaviour::SetupPitcherLineDrive(const DPlayer& p, Vector3 rawTarget) {
    motionActivateTime = startTime;
    if (F::BallInFlight()) motionActivateTime = std::max(motionActivateTime, BallTimeAt(16.0f));
    endTime = motionActivateTime + 3.0f;
    // A variant of zero or more came from the caller and stays; only a negative one is chosen from
    // the ball's position.
    if (parameter_ >= 0) return;
    // Scaled to centimetres to match the catch heights. With the ball at x = 0.3 from his feet, a
    // right-hander gets 1013 at middle height and 1022 at the lowest; for a left-hander it becomes
    // -0.3 and gives 1012 or 1022.
    const float h = (rawTarget.y - p.FootStepPosY().y) * 100.0f;
    float dx = endPos.x - p.FootStepPos().x;
    if (p.isLeftHand()) dx = -dx;
    if (h > DDefine::Waist_Hight_Catch_Height) {
        parameter_ = Engine::Random::Range(0.0f, 2.0f) < 1.0f ? 1001 : 1002;
    } else if (h > DDefine::Low_Catch_Height) {
        parameter_ = dx > 0.5f ? 1011 : (dx > 0.0f ? 1013 : 1012);
    } else {
        parameter_ = dx > 0.5f ? 1021 : (dx < -0.5f ? 1023 : 1022);
    }
}

// Gives up if the ball is too far or too high, if he is too near the planned catch, or if the
// catcher acts too soon. With startsAtOnce the ball is read one motion length after the start;
// otherwise startTime is already the moment at which he meets it.
void DFieldFormationBehaviour::SetupHustle(DPlayer& p, bool startsAtOnce) {
    const Vector3 foot = p.FootStepPos();
    const float ballTime = startsAtOnce ? startTime + DDefine::Hustle_Motion_Time : startTime;
    endTime = startTime;
    const BallPhysics* ball = F::Ball();
    bool giveUp = ball == nullptr;
    Vector3 ballPos;
    if (ball) {
        ballPos = ball->GetPosition(ballTime);
        giveUp = GroundDistance(endPos, ballPos) > DDefine::Hustle_Ball_Distance_Giveup ||
                 ballPos.y > DDefine::Hustle_Ball_Height_Max;
    }
    const IDHitCatchManager* hit = HitCatch();
    if (!giveUp && hit && hit->HasRecord()) {
        const Vector3 own = startsAtOnce ? foot : endPos;
        giveUp = GroundDistance(own, hit->CatchPosition()) < DDefine::Hustle_Catcher_Dist;
    }
    if (!giveUp && hit && hit->SetupDone && hit->HasRecord()) {
        const auto& query = FormationQueries::Current().hitCatchMotionTime;
        const auto motion = query ? query() : std::nullopt;
        const float motionTime = motion.value_or(0.0f);
        // The planned catcher gets there first: nothing left to cut off.
        const float latest = startsAtOnce ? startTime + 1.0f : startTime - DDefine::Hustle_Motion_Time + 1.0f;
        // Starting at once at 3.0, the limit is 4.0: a catch at 4.5 with 0.8 of motion begins at
        // 3.7, so he gives up.
        giveUp = hit->CatchTime() - motionTime < latest;
    }
    if (giveUp) {
        parameter_ = -1;
        if (startsAtOnce) endTime = startTime + 2.0f;
        return;
    }
    float angle = 0.0f;
    const DEFENSE_DIRECTION dir =
        DPlayerFunc::CalcDirection_WideSide(Vector3::zero - foot, p.isLeftHand(), endPos - foot, angle);
    const float dist = GroundDistance(ballPos, startsAtOnce ? foot : endPos);
    parameter_ = static_cast<int>(DActFunc::GetHustleCatchParameter(ballPos.y * 100.0f, dist, dir));
    p.SetParameter("HitCatchType", parameter_);
    if (startsAtOnce) endTime = startTime + 3.0f;
}

void DFieldFormationBehaviour::SetupTexasHustle(const DPlayer& p, Vector3 target) {
    const Vector3 foot = p.FootStepPos();
    // The start passed in serves as the latest end, and the run itself starts at 0. A limit of
    // 4.0, a catch at 3.9 and a landing at 3.8 give an end of 3.5; a speed of 7 then covers 24.5
    // units.
    float end = std::max(startTime, 0.0f);
    startTime = 0.0f;
    const IDHitCatchManager* hit = HitCatch();
    if (hit && hit->SetupDone) end = std::min(end, CatchTime() - 0.4f);
    const bool firstFlight = F::HasFirstFlight();
    if (firstFlight) end = std::min(end, F::Ball()->GetImpactTime(0));
    const float v = p.Tough_Speed_By_Time(end);
    Vector3 point = foot + GroundDirection(foot, target) * (v * end);
    if (v * end > DDefine::Infielder_Texas_Hustle_Max_Dist) {
        point = foot + GroundDirection(foot, target) * DDefine::Infielder_Texas_Hustle_Max_Dist;
        end = p.Catch_Reach_Time(point, HIT_CATCH_SPEED_TYPE::ToughSpeed);
    }
    endPos = point;
    endTime = end;
    // Variant 1 marks a run ending within 5 units of the first landing; otherwise the caller's
    // variant stays.
    if (firstFlight && GroundDistance(point, F::Ball()->GetImpactPosition(0)) <= 5.0f) parameter_ = 1;
}

Vector3 DFieldFormationBehaviour::RelayPosition(const DPlayer& p, Vector3 target) const {
    const DefenseManager* dm = F::Defense();
    const IDLoseBallCatchManager* loose = dm ? dm->LOSE_BALL_CATCH_MANAGER() : nullptr;
    // A loose-ball plan outranks the batted-ball plan; with neither set up, the caller's target is
    // used as it is.
    if (loose && loose->SetupDone) {
        return F::CalcRelayPos(p, startTime, loose->CatchTime(), loose->CatchPosition());
    }
    const IDHitCatchManager* hit = HitCatch();
    if (hit && hit->SetupDone) return F::CalcRelayPos(p, startTime, CatchTime(), hit->CatchPosition());
    return target;
}

}  // namespace Vesk::Mechanism
