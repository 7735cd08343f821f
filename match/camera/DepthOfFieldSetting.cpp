/*
 * Lets a depth-of-field record be edited in value and copies it to the volume's effect. SetDOF
 * finds the effect and Adjust writes value to it. Once Start has found the effect and a parent
 * camera, LateUpdate repeats that write, so edits show at once. Import and Export convert between
 * value and the optional record of a camera row, with value.active standing for its presence.
 */
#include "match/camera/DepthOfFieldSetting.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Camera.h"
#include "match/camera/DepthOfFieldSetter.h"

namespace Match {

using FocusType = CameraData::DOF::FocusType;

Engine::DepthOfField* DepthOfFieldSetting::dof() const { return dof_ ? &dof_->settings : nullptr; }

// Keeps an effect it has already found unless forced. A volume without the settings clears dof_,
// and this is logged only if the volume has a profile.
void DepthOfFieldSetting::SetDOF(bool force) {
    if (dof_ && !force) return;
    Engine::PostProcessVolume* volume = GetComponent<Engine::PostProcessVolume>();
    if (!volume) return;
    if (!Engine::GetDepthOfField(*volume)) {
        if (volume->GetProfile()) {
            Engine::Debug::LogError(
                Text::Format("[DOF] {0} : Depth Of Field settings not found.", gameObject()->name()));
        }
        dof_ = nullptr;
        return;
    }
    dof_ = GetComponent<Engine::PostProcessDepthOfField>();
}

void DepthOfFieldSetting::Adjust(bool setDof) {
    if (setDof) SetDOF(false);
    Engine::DepthOfField* effect = dof();
    if (!effect) return;
    effect->active = value.active;
    effect->aperture = value.aperture;
    effect->focusDistance = value.focusDistance;
    effect->focalLength = value.focalLength;
}

void DepthOfFieldSetting::Import(const std::optional<CameraData::DOF>& record) {
    // A missing record only switches the effect off; the other numbers in value are kept.
    value.active = record.has_value();
    if (record) {
        value.focusType = record->focusType;
        value.focusPosition = record->focusPosition;
        value.focusDistance = record->focusDistance;
        value.aperture = record->aperture;
        value.focalLength = record->focalLength;
    }
    Adjust(true);
}

std::optional<CameraData::DOF> DepthOfFieldSetting::Export() const {
    if (!value.active) return std::nullopt;
    // Filled by position, so the order must match the members of CameraData::DOF.
    return CameraData::DOF{value.focusType, value.focusPosition, value.focusDistance, value.aperture,
                           value.focalLength};
}

void DepthOfFieldSetting::Reset() {
    value = Value{};
    Adjust(true);
}

void DepthOfFieldSetting::Start() {
    SetDOF(true);
    camera = GetComponentInParent<Engine::Camera>();
}

void DepthOfFieldSetting::LateUpdate() {
    if (!dof_ || !camera) return;
    // A target overrides the focus point in both modes; without one the last point is used. The
    // distance is then worked out again, so a hand-set one lasts only in Distance mode.
    if (value.focusType == FocusType::Position || value.focusType == FocusType::Object) {
        if (target) value.focusPosition = target->position();
        value.focusDistance = FocusDistanceAlongView(*camera, value.focusPosition);
    }
    Adjust(false);
}

}  // namespace Match

VESK_COMPONENT(Match::DepthOfFieldSetting, "Match.DepthOfFieldSetting", Engine::MonoBehaviour) {
    // Only target is listed as a field; Start looks up the camera and the effect itself.
    f.Field("target", &Match::DepthOfFieldSetting::target);
}
