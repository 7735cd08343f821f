/*
 * Computes throw speeds, flight times and launch speeds from a fielder's ratings, positions and
 * table constants, and keeps no state of its own. CalcThrowTime goes from distance to time, with
 * CalcSpeed supplying the initial speed; the launch formulas go from a chosen flight time back to
 * horizontal and vertical speed. Some results contain a random draw, so equal inputs can give
 * different values.
 */
#include "mechanism/throwing/DThrowFunc.h"

#include "engine/math/Random.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/FieldPlane.h"
#include "mechanism/throwing/DThrowInfo.h"
#include "tables/ball/BallPhysicsConstantsTBL.h"

#include <cmath>
#include <limits>

namespace Vesk::Mechanism {

namespace {
// In degrees. The comparison is strict, so a launch of exactly 20 still passes.
constexpr float MaxOutfieldLaunchAngle = 20.0f;
}  // namespace

float DThrowFunc::GetGeneralThrowTime() { return DDefine::General_Throw_Time; }

// Rates are percentages: a base of 40 with a rate of 95 gives 38. Diagonal directions and None go
// to the default case, where a deviation of 5 gives a speed between 38 and 42.
float DThrowFunc::CalcSpeed(const DPlayer& player, DEFENSE_DIRECTION dir) {
    const float base = player.Base_Throw_Speed();
    switch (dir) {
        case DEFENSE_DIRECTION::Front: return base * player.Throw_Front_Speed_Rate() / 100.0f;
        case DEFENSE_DIRECTION::Back: return base * player.Throw_Back_Speed_Rate() / 100.0f;
        case DEFENSE_DIRECTION::ForeHand: return base * player.Throw_ForeHand_Speed_Rate() / 100.0f;
        case DEFENSE_DIRECTION::BackHand: return base * player.Throw_BackHand_Speed_Rate() / 100.0f;
        default: {
            const float dev = player.Throw_Speed_Deviation();
            return base * (100.0f + Engine::Random::Range(-dev, dev)) / 100.0f;
        }
    }
}

bool DThrowFunc::CalcThrowTime(const DPlayer* player, Engine::Vector3 startPos, Engine::Vector3 pos,
                               MBaseType baseType, float& fTime, bool dontCheckDir) {
    // Set first so that the early returns below already leave the largest float behind.
    fTime = std::numeric_limits<float>::max();
    if (!player) return false;
    const float d = Engine::Vector3::Distance(startPos, pos);
    const DEFENSE_DIRECTION dir =
        dontCheckDir ? DEFENSE_DIRECTION::None
                     : DPlayerFunc::CalcDirection_WideForeHand(player->forwadVector(), player->isLeftHand(), pos - startPos);
    const float v = CalcSpeed(*player, dir);
    // A fielder without throwing speed cannot reach anything.
    if (!(v > 0.0f)) return false;
    const bool infielder = Utility::IsInFielder(player->DefenseRole());
    const float k = BallPhysicsConstantsTBL::GetData(BallPhysicsConstantsType::ThrowBallSpeedDecrease);
    const float a = -k / 2.0f;
    // Distance under constant deceleration is d = v t - k t^2 / 2, that is a t^2 + v t - d = 0
    // with a = -k / 2. The discriminant equals v^2 - 2 k d and turns negative once d exceeds the
    // stopping distance v^2 / (2 k): 50 for v = 20 and k = 4.
    const float disc = v * v + 4.0f * a * d;
    // Comes before the root formula because k = 0 makes a zero, and the formula divides by 2 a.
    if (!(k > 0.0f)) {
        // Without deceleration the ball keeps its speed.
        fTime = d / v;
    } else if (disc < 0.0f) {
        // The ball stops short. An infielder still throws; the straight-line time keeps the
        // value finite instead of a NaN that would spread into every comparison.
        if (!infielder) return false;
        fTime = d / v;
    } else {
        // The smaller root, when the ball first covers d; the other belongs to the model running
        // past the stop. For v = 40, k = 4 and d = 72 the discriminant is 1024, so the time is (32
        // - 40) / -4 = 2.
        fTime = (std::sqrt(disc) - v) / (2.0f * a);
    }
    const float launch = CalcThrowBallLHAngle(v, fTime * 2.4525f);
    // Relay throws and infielders are exempt from the angle limit. With v = 30 and a time of 5 the
    // launch is about 22 degrees, so an outfielder's throw to a base is refused.
    if (baseType != MBaseType::Relay && !infielder && launch > MaxOutfieldLaunchAngle) {
        // The time was overwritten above, so the failure value has to be put back.
        fTime = std::numeric_limits<float>::max();
        return false;
    }
    return true;
}

float DThrowFunc::CalcThrowBallLHAngle(float xSpeed, float ySpeed) { return std::atan2(ySpeed, xSpeed) * RadToDeg; }

// Both vectors are normalized, so neither the speed of the movement nor the distance to the target
// affects the angle.
void DThrowFunc::Calc_ThrowAngle(const DPlayer& player, Engine::Vector3 moveVector, Engine::Vector3 targetPos,
                                 float& angle) {
    const Engine::Vector3 toTarget = targetPos - player.GetFootStepPos();
    angle = CalculateUtility::GetAngleXZ(moveVector.normalized(), toTarget.normalized());
}

namespace {
// Half of g: the vertical speed that brings a ball back to its start height after t is g t / 2.
constexpr float HalfGravity = 2.4525f;
}  // namespace

float DThrowFunc::CalcThrowBall_fXSpeed(float ballFlyTime, Engine::Vector3 startPos, Engine::Vector3 targetPos,
                                        bool isAirResist) {
    const float d = Engine::Vector3::Distance(startPos, targetPos);
    // A zero flight time would divide by zero; the ball is then already there.
    if (!(ballFlyTime > 0.0f)) return 0.0f;
    if (!isAirResist) return d / ballFlyTime;
    const float k = BallPhysicsConstantsTBL::GetData(BallPhysicsConstantsType::ThrowBallSpeedDecrease);
    // The same motion equation as in CalcThrowTime, solved for the speed: k = 4, t = 2 and d = 72
    // give 4 + 36 = 40.
    return k * ballFlyTime / 2.0f + d / ballFlyTime;
}

float DThrowFunc::CalcThrowBall_fYSpeed(const DThrowInfo& info, float ballFlyTime, Engine::Vector3 startPos,
                                        Engine::Vector3 targetPos, float /*fTargetY*/, float /*catchDist*/) {
    float vy = info.IsHold ? Engine::Random::Range(0.5f, 0.8f) : HalfGravity * ballFlyTime;
    // Tested after the hold, so a bounced throw replaces the flat pick-off speed. The time check
    // protects the division below.
    if (info.IsThrowBound && ballFlyTime > 0.0f) {
        const float d = Engine::Vector3::Distance(startPos, targetPos);
        vy = CalcOneBoundYSpeed(d / ballFlyTime, startPos, targetPos, startPos.y);
    }
    return vy;
}

float DThrowFunc::CalcOneBoundYSpeed(float fXSpeed, Engine::Vector3 startPos, Engine::Vector3 targetPos, float height) {
    const float d = Engine::Vector3::Distance(startPos, targetPos);
    // How far before the target the ball lands, drawn as a share of the distance. The draw comes
    // before the speed check, so a random number is used up even when the result is 0.
    const float shortBy =
        Engine::Random::Range(d * DDefine::Throw_OneBound_BoundPos, d * DDefine::Throw_OneBound_BoundPos2);
    if (!(fXSpeed > 0.0f)) return 0.0f;
    const float tb = (d - shortBy) / fXSpeed;
    if (!(tb > 0.0f)) return 0.0f;
    // Solves height + vy tb - HalfGravity tb^2 = 0, which puts the ball at level 0 at the bounce.
    // With tb = 1 and height = 1.5 the speed is 0.9525. A short tb makes it negative, a throw
    // aimed downward.
    return HalfGravity * tb - height / tb;
}

float DThrowFunc::CalcThrowBallSpeed(float xSpeed, float ySpeed) {
    return std::sqrt(xSpeed * xSpeed + ySpeed * ySpeed);
}

float DThrowFunc::Adjust_RealReachTime(const DThrowInfo& info, float minusTime) {
    // RealReachTime counts from the ball's start: a start of 2.0, a reach of 1.2 and a minusTime
    // of 2.5 leave 0.7. The result is negative once minusTime is past the arrival.
    return info.BallStartTime + info.RealReachTime - minusTime;
}

}  // namespace Vesk::Mechanism
