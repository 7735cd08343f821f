#pragma once

#include "engine/object/MonoBehaviour.h"
#include "match/camera/CameraData.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class AnimationClip;
}

namespace Match {

// Moves a camera row onto its object and back while shots are authored; the position, rotation
// and lens live on the object's camera meanwhile. No flow of the match uses it.
class CameraSetting : public Engine::MonoBehaviour {
public:
    static constexpr const char* resourceDir = "Camera";

    struct Value {
        int no = 0;
        std::string name;
        CameraActionType action = CameraActionType::None;
        CameraType type = CameraType::None;
        CameraLevel level = CameraLevel::_00;
        bool activeName = false;
        bool activeCatcherArm = false;
        std::optional<std::string> animationClip;
        Engine::Vector3 offset;
        float damping = 0.0f;
        float shadowDistance = 0.0f;
    };

    bool isValid() const { return cameraValue.type != CameraType::None; }
    void Import(const CameraData& row);
    CameraData Export() const;
    void Replay(bool isAnimActive);

    Value cameraValue;
    std::shared_ptr<Engine::AnimationClip> animClipObject;

private:
    void LoadClip();
};

}  // namespace Match
