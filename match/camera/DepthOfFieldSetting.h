#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "match/camera/CameraData.h"

#include <optional>

namespace Engine {
class Camera;
class PostProcessDepthOfField;
class Transform;
struct DepthOfField;
}  // namespace Engine

namespace Match {

// Edits one depth-of-field record by hand on a volume, shows it live, and moves it to and from
// a camera row while shots are authored.
class DepthOfFieldSetting : public Engine::MonoBehaviour {
public:
    struct Value {
        bool active = false;
        CameraData::DOF::FocusType focusType = CameraData::DOF::FocusType::Distance;
        Engine::Vector3 focusPosition;
        float focusDistance = 5.0f;
        float aperture = 5.6f;
        float focalLength = 50.0f;
    };

    void SetDOF(bool force);
    void Adjust(bool setDof);
    void Import(const std::optional<CameraData::DOF>& record);
    std::optional<CameraData::DOF> Export() const;
    void Reset();

    void Start() override;
    void LateUpdate() override;

    Engine::DepthOfField* dof() const;

    Value value;
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Camera> camera;

private:
    Engine::Ref<Engine::PostProcessDepthOfField> dof_;
};

}  // namespace Match
