#pragma once

#include "base/Log.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "match/camera/CameraData.h"

#include <optional>
#include <string_view>

namespace Engine {
class Camera;
class GameObject;
class PostProcessDepthOfField;
struct DepthOfField;
}  // namespace Engine

namespace Match {

// Drives the depth of field of the post-processing volume under the match camera from the
// record of the shot in use: on only while the shot has a record (and, focusing on an object,
// a target), with the focus kept on the target or point as the camera moves. Lives on the
// volume's object with the stadium.
class DepthOfFieldSetter : public Engine::MonoBehaviour {
public:
    // The setter on the first volume under `group` (inactive ones included) whose profile has
    // depth-of-field settings; null, with the error logged, when there is none.
    static DepthOfFieldSetter* Setup(Engine::Camera* camera, Engine::GameObject* group);

    // A null row, or a row without a record, switches the effect off.
    void Apply(const CameraData* data, Engine::GameObject* target);
    void Adjust();
    bool CheckActive() const;
    float GetFocusDistance() const;

    void Start() override { Adjust(); }
    void LateUpdate() override;

    template <class... Args>
    static void LOG(std::string_view format, const Args&... args) {
        Vesk::Log::Output("[INGAME]", format, args...);
    }

    Engine::Camera* cam() const { return cam_.get(); }
    Engine::DepthOfField* dof() const;
    const std::optional<CameraData::DOF>& data() const { return data_; }

private:
    Engine::Ref<Engine::Camera> cam_;
    Engine::Ref<Engine::PostProcessDepthOfField> dof_;
    std::optional<CameraData::DOF> data_;
    Engine::Ref<Engine::GameObject> target_;
};

// The depth along the camera's view of a world point: negative behind the camera.
float FocusDistanceAlongView(const Engine::Camera& camera, Engine::Vector3 point);

}  // namespace Match
