#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "mechanism/ball/Attribute.h"

// One precomputed piece of a ball's path, flight or roll. Start and end times are seconds since
// launch; the argument of the position function (and ImpactTime) counts from the piece's start.
class BallItemBase {
public:
    BallItemBase() = default;
    BallItemBase(const BallItemBase&) = default;
    BallItemBase& operator=(const BallItemBase&) = default;
    virtual ~BallItemBase() = default;

    virtual void Initialize();
    // Own time to position.
    virtual Engine::Vector3 CalcPosition(float time) const;
    // Ground distance to time.
    virtual float Calc_Distance_Time(float distance) const;
    // Ground distance covered.
    virtual float Calc_Impact_Distance() const;
    // Whether a slice turns the piece at that own time, and by which rotation.
    virtual bool CalcSlice(float time, Engine::Quaternion& rotation) const;

    // In use, and either a piece without duration or start <= time <= end.
    bool Calc_IsMyTimeRange(float time) const;

    bool IsUse = false;
    float StartTime = 0.0f;
    float EndTime = 0.0f;
    Engine::Vector3 StartPos;
    float Mass = 0.0f;
    float Force = 0.0f;
    float Velocity = 0.0f;
    Engine::Quaternion Rotate = Engine::Quaternion::identity;
    float LRDegree = 0.0f;
    float LHDegree = 0.0f;
    bool IsImpact = false;
    float ImpactLRDegree = 0.0f;
    float ImpactLHDegree = 0.0f;
    Engine::Vector3 ImpactPos;
    float ImpactTime = 0.0f;
    MeshAttribute ImpactMesh = MeshAttribute::NN_Normal;
    float ImpactForce = 0.0f;
    // Already past a fence or wall hit inside the fair wedge; carried to later pieces.
    bool IsAfterFence = false;
    bool IsSlice = false;
    float SliceBaseAngle = 0.0f;
    float SliceAngle = 0.0f;
    float SliceStartPoint = 0.0f;
};
