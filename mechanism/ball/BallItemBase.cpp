/*
 * Sets a path piece to its blank state and supplies neutral answers for the queries that derived
 * pieces override.
 */
#include "mechanism/ball/BallItemBase.h"

#include <limits>

using Engine::Vector3;

void BallItemBase::Initialize() {
    IsUse = false;
    StartTime = EndTime = 0.0f;
    StartPos = Vector3::zero;
    Mass = Force = Velocity = 0.0f;
    Rotate = Engine::Quaternion::identity;
    LRDegree = LHDegree = 0.0f;
    IsImpact = false;
    ImpactLRDegree = ImpactLHDegree = 0.0f;
    ImpactPos = Vector3::zero;
    ImpactTime = 0.0f;
    ImpactMesh = MeshAttribute::NN_Normal;
    ImpactForce = 0.0f;
    IsAfterFence = false;
    IsSlice = false;
    SliceBaseAngle = SliceAngle = SliceStartPoint = 0.0f;
}

Vector3 BallItemBase::CalcPosition(float) const { return Vector3::zero; }

// Without a path there is no arrival time; the largest float cannot pass for an early one as 0
// would.
float BallItemBase::Calc_Distance_Time(float) const { return std::numeric_limits<float>::max(); }

float BallItemBase::Calc_Impact_Distance() const { return std::numeric_limits<float>::max(); }

bool BallItemBase::CalcSlice(float, Engine::Quaternion& rotation) const {
    rotation = Engine::Quaternion::identity;
    return false;
}

// Both ends count: pieces lasting 0 to 2 and 2 to 5 each accept 2.0.
bool BallItemBase::Calc_IsMyTimeRange(float time) const {
    return IsUse && (StartTime == EndTime || (StartTime <= time && time <= EndTime));
}
