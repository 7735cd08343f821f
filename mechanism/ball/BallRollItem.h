#pragma once

#include "mechanism/ball/BallItemBase.h"

// One straight, uniformly slowing run of the ball along the ground, 0.02 m above its start,
// ending where the ball stops or against a visible stadium collider.
class BallRollItem : public BallItemBase {
public:
    BallRollItem() { Initialize(); }

    void Initialize() override;
    Engine::Vector3 CalcPosition(float time) const override;
    // Absolute time at which the run has covered the distance; NaN beyond its stopping distance.
    float Calc_Distance_Time(float distance) const override;
    float Calc_Impact_Distance() const override;
    // Solves the run from its start fields; false when its time is not a number.
    virtual bool AddForce(float force);

    // Fills the end from a ray to the stop point at the stopping time.
    void Check_Stadium_Impact(float stopTime);
    bool Stadium_Raycast(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3& contactPoint,
                         Attribute*& attribute, Engine::Vector3& normal) const;
    // Own time at which the run has covered the distance, and the speed there.
    float CalcTimeFromDistance(float distance, float& speed) const;
    // Leaving angle off a collider; off a fence it comes out closer to the fence's normal.
    static float Calc_Reflect_Angle(MeshAttribute mesh, Engine::Vector3 start, Engine::Vector3 stop,
                                    Engine::Vector3 normal);

    float CalcVelocity2Force(float speed) const { return Mass * speed; }
    void SetAcceleration(float acceleration, float lowerBound) {
        Accel = acceleration > lowerBound ? acceleration : lowerBound;
    }
    void SetAfterFence(bool value) { IsAfterFence = value; }

    // Signed acceleration along the run.
    float Accel = 0.0f;
};
