#pragma once

#include "engine/math/Quaternion.h"
#include "match/camera/SmoothEaser.h"

namespace Match {

// Glides its object's world rotation (normalised quaternion interpolation). Placed by scene authors.
class SmoothRotate : public SmoothEaser<Engine::Quaternion> {
public:
    void Set(Engine::Quaternion qOrig, Engine::Quaternion qTarget, float fDelay, float fDuration);

private:
    bool HasSubject() const override { return transform() != nullptr; }
    void Apply(float k) override;
};

}  // namespace Match
