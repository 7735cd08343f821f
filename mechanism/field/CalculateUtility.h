#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "mechanism/hub/GameObjectLayer.h"

#include <cstdint>

class BallPhysics;

namespace Vesk::Mechanism {

// Stateless calculations on the field plane shared by the fielders, umpires and runners:
// signed horizontal angles, turns about the vertical axis, offsets relative to a facing, the
// nearest point of a ball's ground path, base-cover footing and layer masks. Degrees, metres,
// the field frame (home at the origin, +z to second base, +x to first base).
class CalculateUtility {
public:
    static constexpr float Rad2Angle = 57.2957763671875f;
    static constexpr float Radian = 0.01745329238474369f;

    // Positive turning toward -x (third base); 0 for a zero first vector or a NaN.
    static float GetAngleXZ(Engine::Vector3 v3Pos1, Engine::Vector3 v3Pos2);
    // The result's y is always 0.
    static Engine::Vector3 RotateVectorToAngle(Engine::Vector3 vS, float fAngle);
    static Engine::Vector3 CalcAdjustXZPosition(Engine::Vector3 pos, float adjustX, float adjustZ);
    static Engine::Vector3 CalcAdjustXZPosition(Engine::Vector3 baseVector, Engine::Vector3 pos, float adjustX,
                                                float adjustZ);
    static Engine::Vector3 CalcAdjustXZPosition(Engine::Vector3 baseFront, Engine::Vector3 baseVector,
                                                Engine::Vector3 pos, float adjustX, float adjustZ);
    static float Get_Hitball_FirstBound_Pos(Engine::Vector3 v3pos);
    static Engine::Vector3 AngleToXZNormal(float fAngle);
    static Engine::Vector3 CalcMidRotPosition(Engine::Quaternion qStart, Engine::Quaternion qEnd, bool bLeft);
    // Counter-clockwise from +x, 0 <= result < 360.
    static float Vector2Angle(Engine::Vector2 pos1, Engine::Vector2 pos2);

    // The point of the ball's path from home to its first impact nearest the player, relative
    // to home plate; false when the ball never covers that distance.
    static bool GetNearestPosition(const BallPhysics& ball, Engine::Vector3 playerPos, Engine::Vector3& v3NearPos,
                                   float& fballTime);
    static Engine::Vector3 GetNearestPosition(const BallPhysics& ball, int index, Engine::Vector3 playerPos,
                                              float& fballTime);
    static bool GetNearestPosition_Roll(const BallPhysics& ball, Engine::Vector3 playerPos,
                                        Engine::Vector3& v3NearPos, float& fballTime);
    static Engine::Vector3 GetNearestPosition2(const BallPhysics& ball, Engine::Vector3 playerPos, float& fTime);
    static Engine::Vector3 GetMeetPos(Engine::Vector3 BatStart, Engine::Vector3 BatEnd, Engine::Vector3 Ball);
    // -1 when the 300 m ray finds no fence.
    static float GetFenceImpactDistance(Engine::Vector3 startPos, float fLRAngle, Engine::Vector3& pos);

    static float DistanceBetweenPointAndLine(Engine::Vector3 pointVector, Engine::Vector3 lineVectorStart,
                                             Engine::Vector3 lineVectorEnd);
    // Reads the runner ahead and the throw manager: defined in mechanism/formation/BaseCoverFeet.cpp.
    static Engine::Vector3 CalcFeetAdjustBaseCoverPos(MBaseType baseType, Engine::Vector3 targetPlayerPos,
                                                      bool isLeftHand, bool& originalFeet);
    // 0 without a runner of that role.
    static float CalcDistance_Runner2Base(E_PLAYER_POSITION role, MBaseType _target);

    static float GetAngle(Engine::Vector3 vSrc, Engine::Vector3 vDst);
    static float GetScale(float start, float end, float scale) { return start + (end - start) * scale; }
    static Engine::Vector3 CalcCurveMarkPoint(Engine::Vector3 startPos, Engine::Vector3 endPos, float angle,
                                              float dist);

    static std::int32_t MakeLayer(GameObjectLayer one);
    static std::int32_t MakeLayer(GameObjectLayer one, GameObjectLayer two);
    static std::int32_t MakeLayer(GameObjectLayer one, GameObjectLayer two, GameObjectLayer three);

private:
    // |(p.x, p.z)| projected on the home-to-`dir` direction, in the field plane.
    static float ProjectAlong(Engine::Vector3 p, Engine::Vector3 dir);
};

}  // namespace Vesk::Mechanism
