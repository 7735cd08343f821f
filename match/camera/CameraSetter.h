#pragma once

#include "match/camera/CameraData.h"

#include "engine/object/Ref.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Animation;
class AnimationClip;
class Camera;
class GameObject;
}  // namespace Engine

namespace Match {

// Turns a camera type into a shot: holds every type's rows (copied from CameraDataTBL at each
// load), draws one, places the camera object, sets its lens, mirrors for left-handers, plays
// the row's clip and reports its shadow distance. Owned by GameCamera.
class CameraSetter {
public:
    static constexpr int SlotCount = static_cast<int>(CameraType::NotOut) + 1;  // types 0 to 220

    // The random draw picks among the rows of a type with several.
    void Initialize(Engine::GameObject* camera, CameraLevel level, CameraRandomRange random);
    void LoadCameraData();
    // Null for a type without rows.
    const CameraData* GetCameraData(CameraType camType) const;
    // Places `camera`'s object; None, leaving everything as it was, for a type without rows.
    CameraActionType ApplyCamera(Engine::Camera* camera, CameraType camType, bool mirror);
    void ApplyCamera(CameraType camType) { curCameraData_ = GetCameraData(camType); }
    void OnActiveName(bool) {}
    void Destroy();

    int autoCamCount() const { return static_cast<int>(autoCamData.size()); }
    const CameraData* curCameraData() const { return curCameraData_; }
    CameraLevel camLevel() const { return camLevel_; }
    Engine::Animation* camAnim() const { return camAnim_.get(); }

    bool isActiveName = false;
    bool isActiveCatcherArm = false;

    // The clip at "Camera/<name>" in the built-in resources; null when missing.
    static std::shared_ptr<Engine::AnimationClip> LoadCameraClip(const std::string& name);

private:
    void AddClipOf(const CameraData& row);

    std::array<const ICameraData*, SlotCount> camData{};
    std::vector<const ICameraData*> autoCamData;
    std::vector<std::unique_ptr<ICameraData>> entries_;  // what the slots point into
    CameraLevel camLevel_ = CameraLevel::_02;
    CameraRandomRange random_;
    const CameraData* curCameraData_ = nullptr;
    Engine::Ref<Engine::Animation> camAnim_;
};

}  // namespace Match
