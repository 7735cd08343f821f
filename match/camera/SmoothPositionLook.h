#pragma once

#include "engine/math/Vector3.h"
#include "match/camera/SmoothEaser.h"

namespace Match {

// Glides the world point its object looks at. Callers may move `target` while it runs.
class SmoothPositionLook : public SmoothEaser<Engine::Vector3> {
public:
    void Set(Engine::Vector3 vOrig, Engine::Vector3 vTarget, float fDelay, float fDuration);

private:
    bool HasSubject() const override { return transform() != nullptr; }
    void Apply(float k) override;
};

}  // namespace Match
