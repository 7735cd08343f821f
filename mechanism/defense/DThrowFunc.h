#pragma once

#include "engine/math/Vector3.h"
#include "mechanism/defense/DPlayerFunc.h"
#include "mechanism/hub/MBaseType.h"

namespace Vesk::Mechanism {

class DPlayer;

// The throw speed and flight-time formulas every expected time rests on. Speeds in m/s, times
// in seconds, angles in degrees.
class DThrowFunc {
public:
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
};

}  // namespace Vesk::Mechanism
