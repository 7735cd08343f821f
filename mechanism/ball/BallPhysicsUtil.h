#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "mechanism/hub/GameObjectLayer.h"

// The ball's fixed constants and the small functions of its flight: force units, layer masks,
// the ballistic time solver, bounce reflection, angle and distance helpers, and the batted
// ball's slice formulas.
class BallPhysicsUtil {
public:
    static constexpr float cfRadian = 0.017453292f;
    static constexpr float cfRad2Angle = 57.295776f;
    static constexpr float cfGravity = 9.81f;
    static constexpr float cfGravity_ThrowBall = 4.905f;
    static constexpr float cfAirResist = 3.0f;
    static constexpr float cfBallMass = 0.145f;
    static constexpr float cfBallDiameter = 0.072f;
    static constexpr float cfUnitForce = 160.0f;
    static constexpr float cfUnitConvertForce = 2.71f;
    static constexpr float cfBallImpactY = 0.02f;
    static constexpr int cfBallImpactCount = 10;
    static constexpr int cfBallRollCount = 3;
    static constexpr int cfBallExtraRollCount = 3;
    static constexpr float cfBallSpeedDecreaPer10ThousandSec = 0.99997f;
    static constexpr float cfBallCOR = 0.62f;
    static constexpr float cfDriveGroundAngleDiff = 20.0f;
    static constexpr float cfDriveGroundFactorMax = 0.92f;
    static constexpr float cfDriveGroundFactorMin = 0.8f;
    static constexpr float cfBoundNormal = 0.7f;
    static constexpr float cfBoundWire = 0.3f;
    static constexpr float cfBoundCement = 0.3f;
    static constexpr float cfBoundStand = 0.3f;
    static constexpr float cfBoundFence = 0.8f;
    static constexpr float cfBoundWeb = 0.4f;
    static constexpr float cfBoundMound = 0.7f;
    static constexpr float cfThrowFirstBound = 0.8f;
    static constexpr float cfRollingNormal = 0.85f;
    static constexpr float cfRollingFence = 0.55f;
    static constexpr float cfBoundAtten1 = 0.98f;
    static constexpr float cfBoundAtten2 = 0.84f;
    static constexpr float cfBoundAtten3 = 0.56f;
    static constexpr float cfBoundAtten4 = 0.28f;
    static constexpr float cfVelocity80PerTime = 3.0f;
    static constexpr float cfVelocity0PerTime = 0.7f;
    static constexpr float cfTimeAdjustValue = 0.6f;

    // Raw batting units to momentum of the ball (kg m/s): x 2.71 / 160.
    static float ConvertForce(float force) { return force * cfUnitConvertForce / cfUnitForce; }
    static float RevertForce(float force) { return force * cfUnitForce / cfUnitConvertForce; }

    // The OR of the layers named after the values; a name without a layer gives bit 31.
    static int MakeLayer(Vesk::Mechanism::GameObjectLayer a);
    static int MakeLayer(Vesk::Mechanism::GameObjectLayer a, Vesk::Mechanism::GameObjectLayer b);
    static int MakeLayer(Vesk::Mechanism::GameObjectLayer a, Vesk::Mechanism::GameObjectLayer b,
                         Vesk::Mechanism::GameObjectLayer c);

    // The later time at which y0 + w t - g/2 t^2 = y1, w = speed x sin(angle); NaN when never.
    static float CalcImpactTime(float gravity, float velocity, float degree, float startY, float targetY);

    struct Reflection {
        float lhDegree = 0.0f;
        float lrDegree = 0.0f;
        Engine::Vector3 outDir;
    };
    // The incoming direction reflected about the normal, and the angles it leaves with. With the
    // ground correction the horizontal share is scaled by the table's first or later bounce
    // correction, capped at 0.95, which flattens a ground bounce.
    static Reflection CalcReflectDir(int boundIndex, bool groundCorrection, Engine::Vector3 inDir,
                                     Engine::Vector3 contactPoint, Engine::Vector3 normal);

    static float XZNormalAngle(Engine::Vector3 a, Engine::Vector3 b);
    static float TriangleXDist(Engine::Vector3 a, Engine::Vector3 b);
    static float TriangleYDist(Engine::Vector3 a, Engine::Vector3 b);
    static float CalcDgreeDiff(Engine::Quaternion a, Engine::Quaternion b);
    static float GetAngleYZ(Engine::Vector3 a, Engine::Vector3 b);
    // The yaw rotation by a horizontal angle: 0 along +z, positive towards +x.
    static Engine::Quaternion Yaw(float degree) { return Engine::Quaternion::Euler(0.0f, degree, 0.0f); }

    // The slice angle of a batted ball from its vertical and horizontal angles and raw force.
    static float CalculateHitBallSliceValue(float lhDegree, float lrDegree, float force, bool isLeftBatter);
    // The fraction of the flight after which the slice bends the ball; 0 outside every band.
    static float CalculateHitBallSliceTimeRate(float force);
};
