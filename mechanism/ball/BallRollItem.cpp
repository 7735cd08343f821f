/*
 * Solves one ground roll in closed form, so its position can be asked for at any time. AddForce
 * derives the speed and stopping time, then Check_Stadium_Impact casts a ray to the stop point
 * and, on a hit, replaces that time with the moment of contact. StartPos, StartTime, Rotate, Mass
 * and Accel must be set before AddForce, which reads them all. Times count from the start of the
 * roll, except EndTime and the result of Calc_Distance_Time, which include StartTime.
 */
#include "mechanism/ball/BallRollItem.h"

#include "mechanism/ball/BallBounceItem.h"
#include "mechanism/ball/BallPhysicsUtil.h"

#include <cmath>

using Engine::Vector3;
using Vesk::Mechanism::GameObjectLayer;

void BallRollItem::Initialize() {
    IsUse = false;
    StartTime = EndTime = 0.0f;
    StartPos = Vector3::zero;
    Mass = Force = Velocity = Accel = 0.0f;
    Rotate = Engine::Quaternion::identity;
    LRDegree = 0.0f;
    IsImpact = false;
    ImpactLRDegree = 0.0f;
    ImpactPos = Vector3::zero;
    ImpactTime = 0.0f;
    ImpactForce = 0.0f;
    ImpactMesh = MeshAttribute::Max;
}

Vector3 BallRollItem::CalcPosition(float time) const {
    const float s = Velocity * time + 0.5f * Accel * time * time;
    return StartPos + Rotate * Vector3{0.0f, BallPhysicsUtil::cfBallImpactY, s};
}

bool BallRollItem::AddForce(float force) {
    Force = force;
    Velocity = Force / Mass;
    // Speed reaches zero at -v / a, with Accel negative for a slowing ball: 10 m/s at -4 m/s2
    // stops after 2.5 s and 12.5 m.
    ImpactTime = -Velocity / Accel;
    Check_Stadium_Impact(ImpactTime);
    // Tested after the ray because a hit rewrites ImpactTime. Zero speed with zero acceleration, 0
    // / 0, ends here too.
    if (std::isnan(ImpactTime)) {
        IsUse = false;
        return false;
    }
    IsUse = true;
    EndTime = StartTime + ImpactTime;
    return true;
}

void BallRollItem::Check_Stadium_Impact(float stopTime) {
    const Vector3 stop = CalcPosition(stopTime);
    Vector3 contact, normal;
    Attribute* attribute = nullptr;
    if (Stadium_Raycast(StartPos, stop, contact, attribute, normal)) {
        const float distance = Vector3::Distance(StartPos, contact);
        float speed = 0.0f;
        const float time = CalcTimeFromDistance(distance, speed);
        ImpactForce = speed * Mass;
        ImpactPos = contact;
        ImpactMesh = attribute->m_MeshAttrib;
        ImpactLRDegree = Calc_Reflect_Angle(ImpactMesh, StartPos, stop, normal);
        IsImpact = true;
        ImpactTime = time;
        return;
    }
    IsImpact = false;
    ImpactPos = stop;
}

bool BallRollItem::Stadium_Raycast(Vector3 start, Vector3 end, Vector3& contactPoint, Attribute*& attribute,
                                   Vector3& normal) const {
    return BallBounceItem::WorldInterSection(start, end, BallPhysicsUtil::MakeLayer(GameObjectLayer::VisCollision),
                                             contactPoint, attribute, normal);
}

float BallRollItem::CalcTimeFromDistance(float distance, float& speed) const {
    // From v^2 = v0^2 + 2as: speed 10, Accel -4 and distance 8 leave a speed of 6, reached after 1
    // s. Past the stopping distance the root is NaN.
    speed = std::sqrt(Velocity * Velocity + 2.0f * Accel * distance);
    return (speed - Velocity) / Accel;
}

float BallRollItem::Calc_Reflect_Angle(MeshAttribute mesh, Vector3 start, Vector3 stop, Vector3 normal) {
    const Vector3 d = (stop - start).normalized();
    const Vector3 r = d - 2.0f * Vector3::Dot(d, normal) * normal;
    if (mesh == MeshAttribute::FS_Fence) {
        // Two parts normal to one part mirror direction: a ball meeting a fence at 45 degrees
        // leaves about 15 degrees off the normal.
        const Vector3 v = (2.0f * normal.normalized() + r.normalized()) / 3.0f;
        return std::atan2(v.x, v.z) * BallPhysicsUtil::cfRad2Angle;
    }
    return std::atan2(r.x, r.z) * BallPhysicsUtil::cfRad2Angle;
}

float BallRollItem::Calc_Distance_Time(float distance) const {
    const float a = Accel * 0.5f;
    const float root = std::sqrt(Velocity * Velocity + 4.0f * a * distance);
    const float t1 = (root - Velocity) / (2.0f * a);
    const float t2 = (-Velocity - root) / (2.0f * a);
    // The smaller root is the first pass; the larger is where the same parabola would come back
    // after stopping.
    return StartTime + (t1 < t2 ? t1 : t2);
}

float BallRollItem::Calc_Impact_Distance() const {
    return Vector3::Distance(StartPos, CalcPosition(EndTime - StartTime));
}
