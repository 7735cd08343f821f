/*
 * Answers geometry questions on the field plane, mostly by dropping height and working on x and z.
 * The nearest-point methods share one path: ProjectAlong turns the player's position into a length
 * along the ball's direction, the ball turns that length into a time, and ball.Rotate turns a
 * point that far along +z into the field. Angle signs differ between methods: GetAngleXZ and
 * RotateVectorToAngle count positive toward -x, GetAngle and AngleToXZNormal toward +x. No state
 * is kept between calls.
 */
#include "mechanism/field/CalculateUtility.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/ActorObject.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "mechanism/hub/IRunnerAI.h"
#include "mechanism/hub/Instance.h"

#include <algorithm>
#include <cmath>

namespace Vesk::Mechanism {

using Engine::Vector2;
using Engine::Vector3;

namespace {

// A zero vector stays zero here, where a plain division would give NaN.
Vector2 Normal2(Vector2 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    return len > 0.0f ? Vector2{v.x / len, v.y / len} : Vector2{0.0f, 0.0f};
}

// Brings a yaw into -180 to 180 so that two yaws can be compared and averaged: 350 becomes -10.
float Yaw180(Engine::Quaternion q) {
    float y = q.eulerAngles().y;
    if (y > 180.0f) y -= 360.0f;
    if (y < -180.0f) y += 360.0f;
    return y;
}

}  // namespace

float CalculateUtility::GetAngleXZ(Vector3 v3Pos1, Vector3 v3Pos2) {
    const Vector2 a = Normal2({v3Pos1.x, v3Pos1.z});
    const Vector2 b = Normal2({v3Pos2.x, v3Pos2.z});
    // Divides by the first unit vector's squared length: 0/0 for a zero first vector.
    const float sq = a.x * a.x + a.y * a.y;
    float angle = std::acos((a.x * b.x + a.y * b.y) / sq) * Rad2Angle;
    // The cross product supplies the sign acos can't give. From (0, 0, 1) to (1, 0, 0) it is -1,
    // so the result is -90.
    if (!(a.x * b.y - a.y * b.x > 0.0f)) angle = -angle;
    // Also catches a cosine that rounding has pushed just above 1 for two equal directions.
    return std::isnan(angle) ? 0.0f : angle;
}

// Turns the same way GetAngleXZ counts, so the two can be chained: 90 takes (0, 0, 1) to (-1, 0,
// 0).
Vector3 CalculateUtility::RotateVectorToAngle(Vector3 vS, float fAngle) {
    const float r = fAngle * Engine::Mathf::Deg2Rad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {vS.x * c - vS.z * s, 0.0f, vS.z * c + vS.x * s};
}

// The position also serves as the facing, so adjustZ leads away from home: (10, 0, 0) with adjustZ
// 2 gives an angle of -90 and the point (12, 0, 0).
Vector3 CalculateUtility::CalcAdjustXZPosition(Vector3 pos, float adjustX, float adjustZ) {
    return CalcAdjustXZPosition({0.0f, 0.0f, 1.0f}, pos, pos, adjustX, adjustZ);
}

Vector3 CalculateUtility::CalcAdjustXZPosition(Vector3 baseVector, Vector3 pos, float adjustX, float adjustZ) {
    return CalcAdjustXZPosition({0.0f, 0.0f, 1.0f}, baseVector, pos, adjustX, adjustZ);
}

Vector3 CalculateUtility::CalcAdjustXZPosition(Vector3 baseFront, Vector3 baseVector, Vector3 pos, float adjustX,
                                               float adjustZ) {
    return pos + RotateVectorToAngle({adjustX, 0.0f, adjustZ}, GetAngleXZ(baseFront, baseVector));
}

float CalculateUtility::Get_Hitball_FirstBound_Pos(Vector3 v3pos) {
    return GetAngleXZ({0.0f, 0.0f, 1.0f}, v3pos.normalized());
}

Vector3 CalculateUtility::AngleToXZNormal(float fAngle) {
    const float r = fAngle * Radian;
    return {std::sin(r), 0.0f, std::cos(r)};
}

// Returns a unit direction, not a place. Yaws of -30 and 90 have their middle at 30: bLeft true
// gives 30, bLeft false the opposite side, 210.
Vector3 CalculateUtility::CalcMidRotPosition(Engine::Quaternion qStart, Engine::Quaternion qEnd, bool bLeft) {
    const float s = Yaw180(qStart);
    const float e = Yaw180(qEnd);
    const float mid = (s + e) / 2.0f;
    const float opposite = mid + 180.0f;
    const float yaw = (s < e) == bLeft ? mid : opposite;
    const float r = yaw * Engine::Mathf::Deg2Rad;
    return {std::sin(r), 0.0f, std::cos(r)};
}

float CalculateUtility::Vector2Angle(Vector2 pos1, Vector2 pos2) {
    const Vector2 d{pos2.x - pos1.x, pos2.y - pos1.y};
    const float len = d.magnitude();
    // The clamp keeps rounding from pushing the cosine outside the range of acos; two equal points
    // give 0.
    const float a = len > 0.0f ? std::acos(std::clamp(d.x / len, -1.0f, 1.0f)) * Rad2Angle : 0.0f;
    // acos covers only the upper half turn, so a downward vector is mirrored: straight down is 360
    // - 90 = 270.
    return d.y < 0.0f ? 360.0f - a : a;
}

// For p (3, 0, 4) and a direction along +z the angles are about 53.13 and 90, giving 5 *
// cos(36.87) = 4. The result is a length without sign, so the side of home isn't told.
float CalculateUtility::ProjectAlong(Vector3 p, Vector3 dir) {
    const float tp = Vector2Angle({0.0f, 0.0f}, {p.x, p.z});
    const float td = Vector2Angle({0.0f, 0.0f}, {dir.x, dir.z});
    return std::fabs(Vector2{p.x, p.z}.magnitude() * std::cos(std::fabs(tp - td) * Engine::Mathf::Deg2Rad));
}

bool CalculateUtility::GetNearestPosition(const BallPhysics& ball, Vector3 playerPos, Vector3& v3NearPos,
                                          float& fballTime) {
    const float along = ProjectAlong(playerPos, ball.GetImpactPosition(0));
    v3NearPos = {0.0f, 0.0f, along};
    fballTime = ball.Calc_Distance_Time(along);
    // Written as a negation so that a NaN time fails too. On false v3NearPos holds the unturned
    // point on +z, so callers should use it only on true.
    if (!(fballTime > 0.0f)) return false;
    v3NearPos = ball.Rotate * v3NearPos;
    return true;
}

// Makes no test of the time, unlike the overload above; the caller has to judge fballTime itself.
Vector3 CalculateUtility::GetNearestPosition(const BallPhysics& ball, int index, Vector3 playerPos, float& fballTime) {
    const float along = ProjectAlong(playerPos, ball.GetImpactPosition(index));
    fballTime = ball.Calc_Distance_Time(index, along);
    return ball.Rotate * Vector3{0.0f, 0.0f, along};
}

bool CalculateUtility::GetNearestPosition_Roll(const BallPhysics& ball, Vector3 playerPos, Vector3& v3NearPos,
                                               float& fballTime) {
    const Vector3 start = ball.BallRoll_Array[0].StartPos;
    const Vector3 rel{playerPos.x - start.x, 0.0f, playerPos.z - start.z};
    // The roll begins away from home, so the projection is measured from its start and the start's
    // own distance added. Start (0, 0, 30) and player (5, 0, 40) give 10 + 30 = 40.
    // BallRoll_Array[0] has to be filled beforehand.
    const float along = ProjectAlong(rel, start) + Vector2{start.x, start.z}.magnitude();
    v3NearPos = {0.0f, 0.0f, along};
    fballTime = ball.Calc_Distance_Time(along);
    if (!(fballTime > 0.0f)) return false;
    v3NearPos = ball.Rotate * v3NearPos;
    return true;
}

Vector3 CalculateUtility::GetNearestPosition2(const BallPhysics& ball, Vector3 playerPos, float& fTime) {
    fTime = 0.0f;
    const Vector3 end = ball.GetPosition(ball.LiveTime);
    // A ball that ends nearer to home than the player is met at its end point, and fTime stays 0
    // in that case.
    if (end.magnitude() < playerPos.magnitude()) return end;
    const float along = ProjectAlong(playerPos, ball.GetImpactPosition(0));
    fTime = ball.Calc_Distance_Time(along);
    // Adds the ball's start position, which the other nearest-point methods leave out.
    return ball.Rotate * Vector3{0.0f, 0.0f, along} + ball.StartPos;
}

// Works in the x-y plane, unlike the field methods. A bat from (0, 1, 0) to (1, 1, 0) and a ball
// at (0.6, 1.2, 0) meet at (0.6, 1, 0). The length isn't limited to the bat, so the point can lie
// beyond BatEnd.
Vector3 CalculateUtility::GetMeetPos(Vector3 BatStart, Vector3 BatEnd, Vector3 Ball) {
    const float tb = Vector2Angle({BatStart.x, BatStart.y}, {Ball.x, Ball.y});
    const float te = Vector2Angle({BatStart.x, BatStart.y}, {BatEnd.x, BatEnd.y});
    const float len = std::fabs(Vector2{Ball.x - BatStart.x, Ball.y - BatStart.y}.magnitude() * std::cos(std::fabs(tb - te) * Engine::Mathf::Deg2Rad));
    return BatStart + (BatEnd - BatStart).normalized() * len;
}

float CalculateUtility::GetFenceImpactDistance(Vector3 startPos, float fLRAngle, Vector3& pos) {
    pos = Vector3::zero;
    // Negated because RotateVectorToAngle turns toward -x; a positive fLRAngle thus points toward
    // +x.
    const Vector3 direction = RotateVectorToAngle({0.0f, 0.0f, 300.0f}, -fLRAngle);
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(startPos, direction, hit, 300.0f, MakeLayer(GameObjectLayer::VisCollision))) {
        return -1.0f;
    }
    pos = {hit.point.x, 0.0f, hit.point.z};
    // Both points are taken at height 0, so the distance is horizontal even if the ray starts
    // above the ground.
    return Vector3::Distance({startPos.x, 0.0f, startPos.z}, pos);
}

float CalculateUtility::DistanceBetweenPointAndLine(Vector3 pointVector, Vector3 lineVectorStart,
                                                    Vector3 lineVectorEnd) {
    const float along = ProjectAlong(pointVector, lineVectorEnd);
    const float s = lineVectorStart.magnitude();
    // Places the point by distances from home, which suits a segment running outward from it.
    // Start (0, 0, 10), end (0, 0, 30) and point (4, 0, 20) give t = 0.5 and a distance of 4.
    float t = (along - s) / (lineVectorEnd.magnitude() - s);
    // A segment whose ends lie equally far from home has no direction away from it: its start.
    if (std::isnan(t)) t = 0.0f;
    // Keeps the nearest point within the segment. The NaN test has to come first, since clamping
    // wouldn't replace a NaN.
    t = std::clamp(t, 0.0f, 1.0f);
    const Vector3 q = lineVectorStart + (lineVectorEnd - lineVectorStart) * t;
    return Vector3::Distance(q, pointVector);
}

// The 0 for a missing runner, actor or model is the same value as for a runner exactly on the
// base, so callers that care must tell them apart.
float CalculateUtility::CalcDistance_Runner2Base(E_PLAYER_POSITION role, MBaseType _target) {
    IRunnerAI* runner = Instance::GetRunner(role);
    Actor* actor = runner ? runner->GetActor() : nullptr;
    if (!actor || !actor->model) return 0.0f;
    return Vector3::Distance(actor->model->GetPosition(), Utility::GetBasePos(_target));
}

// Bearing from +z, positive toward +x, the opposite sign to GetAngleXZ. Two equal points give 0.
float CalculateUtility::GetAngle(Vector3 vSrc, Vector3 vDst) {
    return std::atan2(vDst.x - vSrc.x, vDst.z - vSrc.z) * 180.0f / Engine::Mathf::PI;
}

// endPos sets only the direction; dist sets how far. From the origin toward (0, 0, 10), angle 90
// and dist 5 give (-5, 0, 0), so a positive angle swings toward -x.
Vector3 CalculateUtility::CalcCurveMarkPoint(Vector3 startPos, Vector3 endPos, float angle, float dist) {
    const float r = (GetAngle(startPos, endPos) - angle) * Engine::Mathf::Deg2Rad;
    return {startPos.x + std::sin(r) * dist, 0.0f, startPos.z + std::cos(r) * dist};
}

std::int32_t CalculateUtility::MakeLayer(GameObjectLayer one) { return BallPhysicsUtil::MakeLayer(one); }

std::int32_t CalculateUtility::MakeLayer(GameObjectLayer one, GameObjectLayer two) {
    return BallPhysicsUtil::MakeLayer(one, two);
}

std::int32_t CalculateUtility::MakeLayer(GameObjectLayer one, GameObjectLayer two, GameObjectLayer three) {
    return BallPhysicsUtil::MakeLayer(one, two, three);
}

}  // namespace Vesk::Mechanism
