/*
 * Unpacks a camera row onto an object for editing and packs it up again. Import puts placement and
 * lens on the object's transform and camera and the rest in cameraValue. Export gathers both
 * halves, so changes made on the object end up in the row. Replay plays the row's clip on the same
 * object.
 */
#include "match/camera/CameraSetting.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Camera.h"
#include "match/camera/CameraSetter.h"

namespace Match {

namespace {

bool HasName(const std::optional<std::string>& clip) { return clip && !clip->empty(); }

void CopyLens(const Engine::Camera& from, Engine::Camera& to) {
    to.SetFieldOfView(from.fieldOfView());
    to.SetNearClipPlane(from.nearClipPlane());
    to.SetFarClipPlane(from.farClipPlane());
    to.SetOrthographic(from.orthographic());
    to.SetOrthographicSize(from.orthographicSize());
    to.SetDepth(from.depth());
    to.SetClearFlags(from.clearFlags());
    to.SetCullingMask(from.cullingMask());
    to.SetRect(from.rect());
}

}  // namespace

// Also drops the clip of an earlier row when the present one names none.
void CameraSetting::LoadClip() {
    animClipObject = HasName(cameraValue.animationClip) ? CameraSetter::LoadCameraClip(*cameraValue.animationClip)
                                                        : nullptr;
}

void CameraSetting::Import(const CameraData& row) {
    // Filled by position, so this list must follow the member order of Value.
    cameraValue = {row.no,         row.name,   row.action, row.type, row.level, row.activeName, row.activeCatcherArm,
                   row.animationClip, row.offset, row.damping, row.shadowDistance};
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    if (!camera) camera = gameObject()->AddComponent<Engine::Camera>();
    // Settings that Import doesn't take from the row, such as clear flags and culling mask, come
    // from the main camera. This has to precede the row's own lens values below, or it would
    // overwrite them.
    if (Engine::Camera* main = Engine::Camera::main(); main && main != camera) CopyLens(*main, *camera);
    transform()->SetLocalPosition(row.position);
    transform()->SetLocalEulerAngles(row.rotation);
    camera->SetFieldOfView(row.fov);
    camera->SetNearClipPlane(row.near);
    camera->SetFarClipPlane(row.far);
    LoadClip();
}

// Without a camera component the position, rotation and lens keep the defaults of CameraData. The
// row's dof is not filled here; DepthOfFieldSetting::Export supplies that record.
CameraData CameraSetting::Export() const {
    CameraData row;
    row.no = cameraValue.no;
    row.name = cameraValue.name;
    row.action = cameraValue.action;
    row.type = cameraValue.type;
    row.level = cameraValue.level;
    row.activeName = cameraValue.activeName;
    row.activeCatcherArm = cameraValue.activeCatcherArm;
    row.animationClip = cameraValue.animationClip;
    row.offset = cameraValue.offset;
    row.damping = cameraValue.damping;
    row.shadowDistance = cameraValue.shadowDistance;
    if (const Engine::Camera* camera = GetComponent<Engine::Camera>()) {
        row.position = transform()->localPosition();
        row.rotation = transform()->localEulerAngles();
        row.fov = camera->fieldOfView();
        row.near = camera->nearClipPlane();
        row.far = camera->farClipPlane();
    }
    return row;
}

// Stops what is playing before anything else, so Replay(false) acts as a stop. With type None it
// does nothing at all.
void CameraSetting::Replay(bool isAnimActive) {
    if (cameraValue.type == CameraType::None) return;
    Engine::Animation* player = GetComponent<Engine::Animation>();
    if (!player) player = gameObject()->AddComponent<Engine::Animation>();
    player->Stop();
    // Covers a clip name that was set in cameraValue without going through Import.
    if (!animClipObject && HasName(cameraValue.animationClip)) LoadClip();
    if (!animClipObject || !isAnimActive) return;
    const std::string& clipName = *cameraValue.animationClip;
    // The clip is added under its name once; later replays find the state and reuse it.
    if (!player->GetState(clipName)) player->AddClip(animClipObject, clipName);
    player->Play(clipName);
}

}  // namespace Match

VESK_COMPONENT(Match::CameraSetting, "Match.CameraSetting", Engine::MonoBehaviour) {}
