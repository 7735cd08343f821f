#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Camera.h"
#include "match/camera/SmoothEaser.h"

namespace Match {

// Glides the field of view of the camera on its object.
class SmoothFov : public SmoothEaser<float> {
public:
    void Awake() override { _myCamera = GetComponent<Engine::Camera>(); }
    // A negative fOrig starts from the present field of view.
    void Set(float fOrig, float fTarget, float fDelay, float fDuration);

private:
    bool HasSubject() const override { return _myCamera.get() != nullptr; }
    void Apply(float k) override;

    Engine::Ref<Engine::Camera> _myCamera;
};

}  // namespace Match
