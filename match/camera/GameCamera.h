#pragma once

#include "base/Singleton.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "match/camera/ACamera.h"
#include "match/camera/CameraData.h"
#include "match/camera/CameraLinks.h"
#include "match/camera/CameraSetter.h"

#include <functional>
#include <map>
#include <memory>

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Match {

class DepthOfFieldSetter;
class SmoothFov;
class SmoothLookAt;
class SmoothMove;
class SmoothNear;
class SmoothPositionLook;

// The one camera of a 3D match: switches the stadium's "BatterCamera" between the shots of the
// camera setting file, runs the shot's tracking behaviour, shakes on big hits and keeps the
// user's watch, batter and pitcher views in the preference store. Lives for the whole run;
// Initialize binds it to a match, Destroy lets go. After a failed Initialize every operation
// does nothing.
class GameCamera : public Singleton<GameCamera> {
public:
    using CameraSetter = Match::CameraSetter;

    static constexpr float defaultTargetY = 0.9f;
    static constexpr const char* ViewCameraKey = "ViewCameraNumber";
    static constexpr const char* BatterCameraKey = "BatterCameraNumber";
    static constexpr const char* PitcherCameraKey = "PitcherCameraNumber";

    // Set by the match manager to its shadow-distance setter; the setter calls it per shot.
    static std::function<void(float)> onShadowDistance;

    // What a match hands its camera: the draw among a type's rows (the presentation's own stream,
    // never the play's), what it reads of the match, and whom to tell of each shot applied (none
    // for nobody).
    struct Links {
        CameraRandomRange random;
        std::function<void(CameraType type, Engine::GameObject* target)> onShot;
        CameraLinks match;
    };

    void Initialize(Links links);
    void Destroy();

    void ActiveCamera(CameraType type, bool mirror, Engine::GameObject* target);
    void SetTarget(Engine::GameObject* target);
    void SetLock(bool bLock) { isLock = bLock; }
    void SetAfterError(bool value);
    void SetLookAt(Engine::Vector3 point);
    void SetLookAt(Engine::GameObject* go);
    void SetSmoothLookAt(Engine::GameObject* go);
    void Shake();
    void SetupThrowToInfieldCam(float t);

    CameraType ActiveViewCamera();
    CameraType NextViewCamera();
    CameraType ActiveBatterCamera(bool mirror);
    CameraType NextBatterCamera(bool mirror);
    CameraType ActivePitcherCamera_Classic(bool mirror, CameraType ForceCameraType);
    // The other two arguments have no effect.
    CameraType ActivePitcherCamera(bool mirror, bool batterFirstBall, int state);
    CameraType SetPitcherCamera(CameraType type, bool mirror);
    void SetDefaultPitcherCamera() { curPitcherCamera_ = CameraType::Pitcher_View_01; }
    CameraType NextPitcherCamera(bool mirror);
    void ActivePitcherZoomCamera(bool left, bool bZoomInMove);
    void CheckDefenderCamera(bool overrun);
    void ReloadCameraData();

    void AddACamera(CameraActionType type, std::unique_ptr<ACamera> camera, bool force);
    // Null for None, Max and an unregistered type (the last logged).
    ACamera* CurACamera() const;

    // The match manager's per-frame call does nothing; the fixed step runs the shot.
    void Update() {}
    void FixedUpdate();
    void UpdateTraceCamera();
    void UpdateFOV();
    void UpdateSkake();

    bool isInitialized() const { return goCamera_.get() != nullptr && setter_ != nullptr; }
    Engine::Camera* camera() const;
    Engine::GameObject* goCamera() const { return goCamera_.get(); }
    Engine::GameObject* goTarget() const { return goTarget_.get(); }
    Engine::Vector3 TargetPos() const;
    bool isActiveName() const;
    bool isActiveCatcherArm() const { return setter_ && setter_->isActiveCatcherArm; }
    CameraSetter* cameraSetter() const { return setter_.get(); }
    DepthOfFieldSetter* dofSetter() const { return _dofSetter.get(); }
    CameraActionType actionType() const { return actionType_; }
    CameraType cameraType() const { return cameraType_; }
    bool locked() const { return isLock; }
    float curCamTime() const { return curCamTime_; }
    // What the camera reads of its match; empty before Initialize.
    const CameraLinks& links() const { return links_.match; }
    CameraLinks& links() { return links_.match; }
    float shakeTime() const { return shakeTime_; }
    CameraType curViewCamera() const { return curViewCamera_; }
    CameraType curBatterCamera() const { return curBatterCamera_; }
    CameraType curPitcherCamera() const { return curPitcherCamera_; }
    int curViewCameraNO() const { return curViewCameraNO_; }
    Engine::Vector3 targetAfterError() const { return targetAfterError_; }

    // The smoothers on the camera object, added on first use; null before Initialize.
    SmoothLookAt* camLookAt();
    SmoothMove* camMove();
    SmoothPositionLook* camPosLook();
    SmoothFov* camSmoothFov();
    SmoothNear* camSmoothNear();

protected:
    GameCamera() = default;

private:
    template <class T>
    T* Smoother(Engine::Ref<T>& slot);
    void RegisterBehaviours();
    void StoreView(const char* key, CameraType type);

    std::map<CameraActionType, std::unique_ptr<ACamera>> dicCamera;
    Engine::Ref<Engine::GameObject> goCamera_;
    Engine::Ref<Engine::GameObject> goTarget_;
    CameraActionType actionType_ = CameraActionType::None;
    CameraType cameraType_ = CameraType::None;
    std::unique_ptr<CameraSetter> setter_;
    Engine::Ref<SmoothLookAt> _camLookAt;
    Engine::Ref<SmoothMove> _camMove;
    Engine::Ref<SmoothPositionLook> _camPosLook;
    Engine::Ref<SmoothFov> _camSmoothFov;
    Engine::Ref<SmoothNear> _camSmoothNear;
    Engine::Ref<DepthOfFieldSetter> _dofSetter;
    Links links_;
    bool isLock = false;
    float shaKeCycletime = 0.15f;
    float shakeTime_ = 0.0f;
    float shake_intensity = 20.0f;
    float originFov = 0.0f;
    float curCamTime_ = 0.0f;
    bool isAfterError = false;
    Engine::Vector3 targetAfterError_;
    CameraType curViewCamera_ = CameraType::AutoPlayCamera_01;
    CameraType curBatterCamera_ = CameraType::Batter_View_01;
    CameraType curPitcherCamera_ = CameraType::Pitcher_View_01;
    int curViewCameraNO_ = 0;
};

}  // namespace Match
