#pragma once

#include "engine/math/Vector3.h"
#include "match/camera/SmoothEaser.h"

namespace Match {

// Glides its object's world position from where it is to a point.
class SmoothMove : public SmoothEaser<Engine::Vector3> {
public:
    void Set(Engine::Vector3 vTarget, float fDelay, float fDuration);

private:
    bool HasSubject() const override { return true; }
    void Apply(float k) override;
};

}  // namespace Match
