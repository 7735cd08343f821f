#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Camera.h"
#include "match/camera/SmoothEaser.h"

namespace Match {

// Glides the near clip distance of the camera on its object.
class SmoothNear : public SmoothEaser<float> {
public:
    void Awake() override { _myCamera = GetComponent<Engine::Camera>(); }
    void Set(float fOrig, float fTarget, float fDelay, float fDuration);

private:
    bool HasSubject() const override { return _myCamera.get() != nullptr; }
    void Apply(float k) override;

    Engine::Ref<Engine::Camera> _myCamera;
};

}  // namespace Match
