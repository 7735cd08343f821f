/*
 * Applies a shot's depth-of-field record to a post-processing volume and keeps its focus up to
 * date. Setup finds the volume and ties the component to it and to the camera. Apply then stores
 * the record and target of a new shot and has Adjust write the whole effect, while LateUpdate
 * refreshes only the focus distance. The effect is switched on in Adjust alone, so a changed
 * record has to come in through Apply.
 */
#include "match/camera/DepthOfFieldSetter.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Camera.h"

namespace Match {

using FocusType = CameraData::DOF::FocusType;

// Measures depth along the view, not the straight distance: for a camera at the origin looking
// along +z, the point (3, 4, 10) gives 10 and not about 11.2.
float FocusDistanceAlongView(const Engine::Camera& camera, Engine::Vector3 point) {
    const Engine::Transform* t = camera.transform();
    return Engine::Vector3::Dot(point - t->position(), t->forward());
}

DepthOfFieldSetter* DepthOfFieldSetter::Setup(Engine::Camera* camera, Engine::GameObject* group) {
    if (!camera) {
        Engine::Debug::LogWarning("[DOF] No camera found on the object. Replace with the main camera.");
        camera = Engine::Camera::main();
    }
    Engine::PostProcessVolume* found = nullptr;
    if (group) {
        for (Engine::PostProcessVolume* volume : group->GetComponentsInChildren<Engine::PostProcessVolume>(true)) {
            if (Engine::GetDepthOfField(*volume)) {
                found = volume;
                break;
            }
        }
    }
    if (!found) {
        Engine::Debug::LogError("[DOF] Depth Of Field object not found.");
        return nullptr;
    }
    Engine::GameObject* host = found->gameObject();
    DepthOfFieldSetter* setter = host->GetComponent<DepthOfFieldSetter>();
    // An existing setter is reused, so a repeated Setup only points it at the new camera.
    if (!setter) setter = host->AddComponent<DepthOfFieldSetter>();
    setter->cam_ = camera;
    setter->dof_ = host->GetComponent<Engine::PostProcessDepthOfField>();
    return setter;
}

Engine::DepthOfField* DepthOfFieldSetter::dof() const { return dof_ ? &dof_->settings : nullptr; }

void DepthOfFieldSetter::Apply(const CameraData* data, Engine::GameObject* target) {
    // The record is copied, so it stays usable after CameraSetter frees its rows.
    data_ = data ? data->dof : std::nullopt;
    target_ = target;
    Adjust();
}

void DepthOfFieldSetter::Adjust() {
    Engine::DepthOfField* effect = dof();
    if (!effect) return;
    // CheckActive is true only when data_ holds a record, so the reads of data_ after the early
    // return are valid.
    effect->active = CheckActive();
    if (!effect->active) return;
    effect->aperture = data_->aperture;
    effect->focalLength = data_->focalLength;
    effect->focusDistance = GetFocusDistance();
}

bool DepthOfFieldSetter::CheckActive() const {
    if (!gameObject() || !gameObject()->activeSelf() || !data_) return false;
    return !(data_->focusType == FocusType::Object && !target_);
}

// Falls back to the record's own distance when the camera or the object to focus on is gone.
float DepthOfFieldSetter::GetFocusDistance() const {
    if (!data_) return 0.0f;
    switch (data_->focusType) {
        case FocusType::Object:
            if (cam_ && target_) return FocusDistanceAlongView(*cam_, target_->transform()->position());
            return data_->focusDistance;
        case FocusType::Position:
            if (cam_) return FocusDistanceAlongView(*cam_, data_->focusPosition);
            return data_->focusDistance;
        case FocusType::Distance:
            break;
    }
    return data_->focusDistance;
}

void DepthOfFieldSetter::LateUpdate() {
    Engine::DepthOfField* effect = dof();
    if (!cam_ || !effect || !effect->active) return;
    if (!data_) {
        effect->active = false;
        return;
    }
    // A fixed distance needs no refresh, as Adjust has already written it.
    if (data_->focusType != FocusType::Distance) effect->focusDistance = GetFocusDistance();
}

}  // namespace Match

VESK_COMPONENT(Match::DepthOfFieldSetter, "Match.DepthOfFieldSetter", Engine::MonoBehaviour) {}
