#pragma once

#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DPlayerFunc.h"

struct DThrowMotionInfo;

namespace Vesk::Mechanism {

class DPlayer;
class DThrowInfo;

// The throw speed and flight-time formulas every expected time rests on. Speeds in m/s, times
// in seconds, angles in degrees.
class DThrowFunc {
public:
    // The throw-motion row used when no row fits.
    static constexpr int FallbackMotionRow = 1;
    // A thrower or a receiver a throw names is one of the nine fielders.
    static bool IsFielderRole(E_PLAYER_POSITION role) {
        const int v = static_cast<int>(role);
        return v >= 1 && v <= 9;
    }

    static float GetGeneralThrowTime();
    // The fielder's base speed scaled by the rate of a plain direction; any other direction
    // draws the random deviation.
    static float CalcSpeed(const DPlayer& player, DEFENSE_DIRECTION dir);
    // The ball slows down at the table's constant rate. False, with fTime the largest float, when
    // the throw cannot be made.
    static bool CalcThrowTime(const DPlayer* player, Engine::Vector3 startPos, Engine::Vector3 pos,
                              MBaseType baseType, float& fTime, bool dontCheckDir);
    static float CalcThrowBallLHAngle(float xSpeed, float ySpeed);
    static void Calc_ThrowAngle(const DPlayer& player, Engine::Vector3 moveVector, Engine::Vector3 targetPos,
                                float& angle);

    // Launch formulas of a throw; t is the flight time.
    // d / t, or with air resistance k t / 2 + d / t (k the ball's deceleration).
    static float CalcThrowBall_fXSpeed(float ballFlyTime, Engine::Vector3 startPos, Engine::Vector3 targetPos,
                                       bool isAirResist);
    // A flat pick-off, a bounced throw or the plain arc of flight time t.
    static float CalcThrowBall_fYSpeed(const DThrowInfo& info, float ballFlyTime, Engine::Vector3 startPos,
                                       Engine::Vector3 targetPos, float fTargetY, float catchDist);
    // The vertical speed of a throw that bounces once short of the target.
    static float CalcOneBoundYSpeed(float fXSpeed, Engine::Vector3 startPos, Engine::Vector3 targetPos, float height);
    static float CalcThrowBallSpeed(float xSpeed, float ySpeed);
    // The ball's arrival measured from minusTime.
    static float Adjust_RealReachTime(const DThrowInfo& info, float minusTime);

    // Throwing motions from the condition table. A normal throw always gets a motion (motion 1
    // as the fallback) once it has a thrower; null without one.
    static const DThrowMotionInfo* SelectMotion(const DThrowInfo* throwInfo, bool bWaitToThrow);
    // The motion of a special throw of the given type; null when none fits.
    static const DThrowMotionInfo* SelectSpecialThrowMotion(const DPlayer* player, float angle, float dist, int type);
    // The motion id of a rounding throw.
    static int SelectRoundingThrowMotion(ROUNDING_TYPE roundingType, DEFENSE_DIRECTION dir, bool isInfielder,
                                         bool alreadyRounding);
    // Whether the throw counts as the throw type of a condition (types overlap; unknown types match).
    static bool IsThrowType(const DThrowInfo& info, int type);
    static bool RunningThrowPossible(const DPlayer* player, Engine::Vector3 StartPos, Engine::Vector3 TargetPos,
                                     float angle);
    static bool OF_DelayCancelThrowPossible(const DPlayer* player, Engine::Vector3 StartPos,
                                            Engine::Vector3 TargetPos, float angle);
    static bool DivingThrowPossible(const DPlayer* player, Engine::Vector3 StartPos, Engine::Vector3 TargetPos,
                                    float angle);
    static bool DivingTossPossible(const DPlayer* player, Engine::Vector3 StartPos, Engine::Vector3 TargetPos,
                                   float angle);
};

}  // namespace Vesk::Mechanism
