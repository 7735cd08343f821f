/*
 * Keeps the loaded rows of the camera types and applies one to the camera on request.
 * LoadCameraData copies the table's rows for camLevel_ into entries_, which owns them, while
 * camData and autoCamData only point into it. ApplyCamera looks a type up through GetCameraData,
 * remembers the row in curCameraData_, then sets placement, lens, clip and shadow distance.
 * Initialize has to run first, since loading depends on the level, the random draw and the
 * animation it stores.
 */
#include "match/camera/CameraSetter.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/asset/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Camera.h"
#include "match/camera/CameraDataEx.h"
#include "match/camera/CameraDataTBL.h"
#include "match/camera/GameCamera.h"

namespace Match {

namespace {

bool HasClipName(const CameraData& row) { return row.animationClip && !row.animationClip->empty(); }

}  // namespace

void CameraSetter::Initialize(Engine::GameObject* camera, CameraLevel level, CameraRandomRange random) {
    camLevel_ = level;
    random_ = std::move(random);
    camAnim_ = nullptr;
    if (camera) {
        Engine::Animation* anim = camera->GetComponent<Engine::Animation>();
        camAnim_ = anim ? anim : camera->AddComponent<Engine::Animation>();
    }
    LoadCameraData();
}

// Fills the slots anew. The old rows are freed first, so row pointers handed out earlier end here.
void CameraSetter::LoadCameraData() {
    Destroy();
    std::vector<const CameraData*> rows;
    for (int t = 0; t < SlotCount; ++t) {
        if (!CameraDataTBL::GatherFromTBL(static_cast<CameraType>(t), camLevel_, rows)) continue;
        if (rows.size() >= 2) {
            std::vector<CameraData> copies;
            for (const CameraData* row : rows) copies.push_back(*row);
            entries_.push_back(std::make_unique<CameraDataEx>(std::move(copies), random_));
        } else {
            entries_.push_back(std::make_unique<CameraData>(*rows[0]));
        }
        // Points at the row object, not at the vector's element, so it stays valid when entries_
        // grows.
        const ICameraData* entry = entries_.back().get();
        // Automatic shots are packed without gaps: if only the first and third of these types have
        // rows, the third sits at index 1 and answers to the second type.
        if (t >= AutoPlayCameraFirst && t <= AutoPlayCameraEnd) {
            autoCamData.push_back(entry);
        } else {
            camData[static_cast<size_t>(t)] = entry;
        }
        // The clips of all the rows are added, since a later draw may pick any of them.
        for (const CameraData* row : rows) AddClipOf(*row);
    }
}

// A clip already on the animation is skipped, so rows can share one and a reload adds nothing
// twice.
void CameraSetter::AddClipOf(const CameraData& row) {
    if (!HasClipName(row) || !camAnim_ || camAnim_->GetState(*row.animationClip)) return;
    if (auto clip = LoadCameraClip(*row.animationClip)) camAnim_->AddClip(std::move(clip), *row.animationClip);
}

// Prefers the clip with the asked name and otherwise takes the first one in the asset.
std::shared_ptr<Engine::AnimationClip> CameraSetter::LoadCameraClip(const std::string& name) {
    const auto asset = Engine::Resources::Load<Engine::ControllerAsset>("Camera/" + name);
    if (!asset) return nullptr;
    const auto clips = Engine::AnimationClip::LoadAll(*asset);
    for (const auto& clip : clips) {
        if (clip && clip->name() == name) return clip;
    }
    return clips.empty() ? nullptr : clips[0];
}

// AutoPlayCameraEnd gives the last automatic shot, however many are loaded. An automatic type past
// the loaded ones gives null.
const CameraData* CameraSetter::GetCameraData(CameraType camType) const {
    const int t = static_cast<int>(camType);
    const ICameraData* entry = nullptr;
    if (t >= AutoPlayCameraFirst && t < AutoPlayCameraEnd) {
        const size_t i = static_cast<size_t>(t - AutoPlayCameraFirst);
        if (i < autoCamData.size()) entry = autoCamData[i];
    } else if (t == AutoPlayCameraEnd) {
        if (!autoCamData.empty()) entry = autoCamData.back();
    } else if (t >= 0 && t < SlotCount) {
        entry = camData[static_cast<size_t>(t)];
    }
    return entry ? entry->getData() : nullptr;
}

CameraActionType CameraSetter::ApplyCamera(Engine::Camera* camera, CameraType camType, bool mirror) {
    curCameraData_ = GetCameraData(camType);
    if (!curCameraData_) return CameraActionType::None;
    const CameraData& row = *curCameraData_;
    if (camera) {
        Engine::Transform* t = camera->transform();
        // These are copies, so mirroring leaves the stored row as it is. A position x of 2 and a
        // rotation y of 10 become -2 and -10.
        Engine::Vector3 position = row.position;
        Engine::Vector3 rotation = row.rotation;
        if (mirror) {
            position.x = -position.x;
            rotation.y = -rotation.y;
        }
        t->SetLocalPosition(position);
        t->SetLocalEulerAngles(rotation);
        camera->SetFieldOfView(row.fov);
        camera->SetNearClipPlane(row.near);
        camera->SetFarClipPlane(row.far);
    }
    isActiveName = row.activeName;
    isActiveCatcherArm = row.activeCatcherArm;
    if (camAnim_) {
        // For a row without a clip the previous one is stopped, as it could go on moving the
        // camera just placed.
        if (!HasClipName(row)) {
            camAnim_->Stop();
        } else if (camAnim_->GetState(*row.animationClip)) {
            camAnim_->Play(*row.animationClip);
        }
    }
    if (GameCamera::onShadowDistance) GameCamera::onShadowDistance(row.shadowDistance);
    return row.action;
}

// The slots and curCameraData_ point into entries_, so they have to be cleared together with it.
// Clips already added stay on camAnim_.
void CameraSetter::Destroy() {
    camData.fill(nullptr);
    autoCamData.clear();
    entries_.clear();
    curCameraData_ = nullptr;
}

}  // namespace Match
