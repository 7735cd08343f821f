/*
 * Runs the match camera: it picks a shot, places the camera for it and moves it from there in
 * fixed time steps. The view pickers and the zoom and defender switches end in ActiveCamera, where
 * setter_ applies the row and returns an action type, which selects the behaviour in dicCamera.
 * FixedUpdate then steps this behaviour, the drift after an error and the shake. Initialize has to
 * succeed first, because ActiveCamera and FixedUpdate do nothing until isInitialized() holds.
 */
#include "match/camera/GameCamera.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "mechanism/ball/BallType.h"
#include "engine/object/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Camera.h"
#include "match/camera/CameraLinks.h"
#include "match/camera/DepthOfFieldSetter.h"
#include "match/camera/SmoothFollower.h"
#include "match/camera/SmoothFov.h"
#include "match/camera/SmoothMove.h"
#include "match/camera/SmoothNear.h"
#include "match/camera/SmoothPositionLook.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/IBallManager.h"
#include "mechanism/hub/Instance.h"

#include <cmath>

namespace Match {

namespace {

// The pickers step through these views by adding 1 to the number, so the enum values from first to
// last must stay consecutive. Both ends belong to the range.
constexpr int BatterFirst = static_cast<int>(CameraType::Batter_View_01);
constexpr int BatterLast = static_cast<int>(CameraType::Batter_View_03);
constexpr int PitcherFirst = static_cast<int>(CameraType::Pitcher_View_01);
constexpr int PitcherLast = static_cast<int>(CameraType::Pitcher_View_04);

int Num(CameraType type) { return static_cast<int>(type); }
CameraType Type(int value) { return static_cast<CameraType>(value); }

}  // namespace

// CameraSetter::ApplyCamera calls this with the row's shadow distance. It is static, and neither
// Initialize nor Destroy clears it.
std::function<void(float)> GameCamera::onShadowDistance;

bool CameraPaused() {
    const GameCamera& camera = GameCamera::Inst();
    return camera.isInitialized() && camera.links().Paused();
}

// Can run again for another match. The old setter and behaviours go before the search, so a
// failure leaves goCamera_ and setter_ null, and dicCamera is empty when RegisterBehaviours fills
// it.
void GameCamera::Initialize(Links links) {
    links_ = std::move(links);
    goCamera_ = nullptr;
    setter_.reset();
    _dofSetter = nullptr;
    dicCamera.clear();
    Engine::GameObject* go = Engine::GameObject::Find("BatterCamera");
    if (!go) {
        Engine::Debug::LogError("[CAMERA] object find failed!");
        return;
    }
    Engine::Camera* cam = go->GetComponent<Engine::Camera>();
    if (!cam) {
        Engine::Debug::LogError("[CAMERA] camera find failed!");
        return;
    }
    goCamera_ = go;
    goTarget_ = nullptr;
    // The smoothers are components of the camera object, so the cached ones are forgotten and
    // Smoother looks them up on the new object when asked.
    _camLookAt = nullptr;
    _camMove = nullptr;
    _camPosLook = nullptr;
    _camSmoothFov = nullptr;
    _camSmoothNear = nullptr;
    isLock = false;
    // With None as the current type, the first real shot is not taken for a repeat of the one in
    // use.
    cameraType_ = CameraType::None;
    actionType_ = CameraActionType::None;
    shakeTime_ = 0.0f;
    isAfterError = false;
    setter_ = std::make_unique<CameraSetter>();
    // The parameter was moved from at the top, so the random draw has to be read from links_.
    setter_->Initialize(go, CameraLevel::_02, links_.random);
    _dofSetter = DepthOfFieldSetter::Setup(cam, go);
    curCamTime_ = 0.0f;
    curViewCamera_ = CameraType::AutoPlayCamera_01;
    curBatterCamera_ = CameraType::Batter_View_01;
    curPitcherCamera_ = CameraType::Pitcher_View_01;
    // Saved numbers are cast unchecked here; ActiveViewCamera and ActiveBatterCamera bring them
    // into range before use.
    if (Engine::PlayerPrefs::HasKey(ViewCameraKey)) curViewCamera_ = Type(Engine::PlayerPrefs::GetInt(ViewCameraKey));
    if (Engine::PlayerPrefs::HasKey(BatterCameraKey)) {
        curBatterCamera_ = Type(Engine::PlayerPrefs::GetInt(BatterCameraKey));
    }
    RegisterBehaviours();
}

void GameCamera::RegisterBehaviours() {
    AddACamera(CameraActionType::TraceTarget, std::make_unique<TraceTargetCamera>(), false);
    AddACamera(CameraActionType::TraceHit, std::make_unique<TraceHitCamera>(), false);
    AddACamera(CameraActionType::TraceHomerun, std::make_unique<HomerunCamera>(), false);
    AddACamera(CameraActionType::BatterLink, std::make_unique<BatterLinkCamera>(), false);
    AddACamera(CameraActionType::WildPitch, std::make_unique<WildPitchCamera>(), false);
    AddACamera(CameraActionType::StealDefense, std::make_unique<StealDefenseCamera>(), false);
    AddACamera(CameraActionType::NotOut, std::make_unique<NotOutCamera>(), false);
}

void GameCamera::Destroy() {
    // Emptying the links also frees whatever their callables captured.
    links_ = {};
    goCamera_ = nullptr;
    goTarget_ = nullptr;
    if (setter_) setter_->Destroy();
    setter_.reset();
    _dofSetter = nullptr;
    dicCamera.clear();
    cameraType_ = CameraType::None;
    actionType_ = CameraActionType::None;
}

Engine::Camera* GameCamera::camera() const {
    return goCamera_ ? goCamera_->GetComponent<Engine::Camera>() : nullptr;
}

Engine::Vector3 GameCamera::TargetPos() const {
    return goTarget_ ? goTarget_->transform()->position() : Engine::Vector3::zero;
}

// The row has to ask for the name, and a hit ball hides it. Without a ball manager the row alone
// decides.
bool GameCamera::isActiveName() const {
    if (!setter_ || !setter_->isActiveName) return false;
    const Vesk::Mechanism::IBallManager* ball = Vesk::Mechanism::Instance::BALL_MANAGER();
    return !ball || ball->ballType() != static_cast<int>(BallType::HitBall);
}

// Returns the cached component, else one already on the camera object, else a new one, and
// remembers it in the slot. The result is used unchecked after isInitialized(), which therefore
// has to imply a camera object.
template <class T>
T* GameCamera::Smoother(Engine::Ref<T>& slot) {
    if (slot) return slot.get();
    if (!goCamera_) return nullptr;
    T* found = goCamera_->GetComponent<T>();
    slot = found ? found : goCamera_->AddComponent<T>();
    return slot.get();
}

SmoothLookAt* GameCamera::camLookAt() { return Smoother(_camLookAt); }
SmoothMove* GameCamera::camMove() { return Smoother(_camMove); }
SmoothPositionLook* GameCamera::camPosLook() { return Smoother(_camPosLook); }
SmoothFov* GameCamera::camSmoothFov() { return Smoother(_camSmoothFov); }
SmoothNear* GameCamera::camSmoothNear() { return Smoother(_camSmoothNear); }

// Keeps one behaviour per action type. A second one is logged and replaces the first only with
// force; otherwise it is destroyed on return, as this method owns it.
void GameCamera::AddACamera(CameraActionType type, std::unique_ptr<ACamera> camera, bool force) {
    auto it = dicCamera.find(type);
    if (it != dicCamera.end()) {
        Engine::Debug::LogError(Text::Format("already exist camera : {0}", EnumName(type)));
        if (force) it->second = std::move(camera);
        return;
    }
    dicCamera.emplace(type, std::move(camera));
}

// An action other than None and Max that has no entry is logged at each call, and FixedUpdate gets
// here twice a step, so a new action type needs its line in RegisterBehaviours.
ACamera* GameCamera::CurACamera() const {
    if (actionType_ == CameraActionType::None || actionType_ == CameraActionType::Max) return nullptr;
    auto it = dicCamera.find(actionType_);
    if (it == dicCamera.end()) {
        Engine::Debug::LogError(
            Text::Format("<color=green>not exist camera : {0}</color>", EnumName(actionType_)));
        return nullptr;
    }
    return it->second.get();
}

// Switches the shot. Asking for the type in use returns at once, even with another target;
// SetTarget changes the target alone.
void GameCamera::ActiveCamera(CameraType type, bool mirror, Engine::GameObject* target) {
    if (!isInitialized() || isLock || type == cameraType_) return;
    // Movements of the previous shot are stopped before the new row is applied, as they could
    // overwrite the position and lens it sets.
    camMove()->Stop();
    camPosLook()->Stop();
    camSmoothFov()->Stop();
    camSmoothNear()->Stop();
    curCamTime_ = 0.0f;
    cameraType_ = type;
    actionType_ = setter_->ApplyCamera(camera(), type, mirror);
    // The order matters: SetTarget reads the row ApplyCamera has just stored and focuses from the
    // placed camera, and the behaviour's Setup then finds goTarget_ in place.
    SetTarget(target);
    if (ACamera* behaviour = CurACamera()) {
        behaviour->Setup(target);
    } else {
        SetSmoothLookAt(nullptr);
    }
    if (auto* events = Vesk::Mechanism::Instance::EVENT_MANAGER()) {
        events->OnEvent_Defense(Vesk::Mechanism::DEFENSE_EVENT_TYPE::Catcher_Camera_Parts_Set,
                                setter_->isActiveCatcherArm ? 1 : 0);
    }
    if (links_.onShot) links_.onShot(type, target);
}

void GameCamera::SetTarget(Engine::GameObject* target) {
    if (!isInitialized()) return;
    goTarget_ = target;
    // A new target ends the drift after an error, so SetAfterError(true) has to come after this
    // call.
    isAfterError = false;
    if (_dofSetter) _dofSetter->Apply(setter_->curCameraData(), target);
}

void GameCamera::SetAfterError(bool value) {
    if (!isInitialized()) return;
    isAfterError = value;
    // The lagging aim point starts at the target's present position; UpdateTraceCamera moves it
    // from there.
    if (value) targetAfterError_ = TargetPos();
}

void GameCamera::SetLookAt(Engine::Vector3 point) {
    if (goCamera_) goCamera_->transform()->LookAt(point);
}

void GameCamera::SetLookAt(Engine::GameObject* go) {
    if (goCamera_ && go) goCamera_->transform()->LookAt(go->transform());
}

// Null clears the look-at target but keeps offset and damping. Without a current row nothing
// changes, since the settings come from it.
void GameCamera::SetSmoothLookAt(Engine::GameObject* go) {
    if (!isInitialized()) return;
    const CameraData* row = setter_->curCameraData();
    if (!row) return;
    SmoothLookAt* look = camLookAt();
    look->camNo = row->no;
    look->SetTarget(go);
    if (!go) return;
    look->SetOffset(row->offset);
    look->SetDamping(row->damping);
}

void GameCamera::Shake() {
    Engine::Camera* cam = camera();
    if (!isInitialized() || !cam) return;
    // Two full cycles. UpdateSkake counts the time down and adds its swing to the field of view
    // stored here.
    shakeTime_ = 2.0f * shaKeCycletime;
    originFov = cam->fieldOfView();
}

// Only widens the view: a field of view of 9 is moved to 13, while one of 20 is left alone.
void GameCamera::SetupThrowToInfieldCam(float t) {
    Engine::Camera* cam = camera();
    if (!isInitialized() || !cam || cam->fieldOfView() >= 13.0f) return;
    camSmoothFov()->Set(cam->fieldOfView(), 13.0f, 0.0f, t);
}

void GameCamera::StoreView(const char* key, CameraType type) { Engine::PlayerPrefs::SetInt(key, Num(type)); }

// Fits the current view to the n loaded automatic shots, activates and saves it. From
// AutoPlayCameraFirst + n - 1 up, the number becomes AutoPlayCameraEnd, which the setter answers
// with the last shot: for n = 5, first + 4 turns into the end and first + 3 stays. The choice is
// saved even if ActiveCamera returned early, for instance under isLock.
CameraType GameCamera::ActiveViewCamera() {
    if (!isInitialized()) return curViewCamera_;
    const int v = Num(curViewCamera_);
    const int n = setter_->autoCamCount();
    int chosen = v;
    if (v <= AutoPlayCameraFirst - 1) {
        chosen = AutoPlayCameraFirst;
    } else if (v >= n + AutoPlayCameraFirst - 1) {
        chosen = AutoPlayCameraEnd;
    }
    curViewCamera_ = Type(chosen);
    ActiveCamera(curViewCamera_, false, nullptr);
    curViewCameraNO_ = chosen - AutoPlayCameraFirst;
    StoreView(ViewCameraKey, curViewCamera_);
    return curViewCamera_;
}

// Adding 1 is enough, as ActiveViewCamera turns a step onto the last shot into AutoPlayCameraEnd.
// With 3 shots the cycle is first, first + 1, end, first.
CameraType GameCamera::NextViewCamera() {
    if (!isInitialized()) return curViewCamera_;
    const int v = Num(curViewCamera_);
    curViewCamera_ = Type(v == AutoPlayCameraEnd ? AutoPlayCameraFirst : v + 1);
    return ActiveViewCamera();
}

CameraType GameCamera::ActiveBatterCamera(bool mirror) {
    if (!isInitialized()) return curBatterCamera_;
    const int v = Num(curBatterCamera_);
    if (v < BatterFirst || v > BatterLast) curBatterCamera_ = CameraType::Batter_View_01;
    ActiveCamera(curBatterCamera_, mirror, nullptr);
    curViewCameraNO_ = Num(curBatterCamera_) - BatterFirst;
    StoreView(BatterCameraKey, curBatterCamera_);
    return curBatterCamera_;
}

// The step may pass Batter_View_03; the range check in ActiveBatterCamera then wraps it to
// Batter_View_01.
CameraType GameCamera::NextBatterCamera(bool mirror) {
    if (!isInitialized()) return curBatterCamera_;
    curBatterCamera_ = Type(Num(curBatterCamera_) + 1);
    return ActiveBatterCamera(mirror);
}

// A forced type skips the range check and becomes the saved pitcher view. Otherwise a number out
// of range falls back to the first view, which is how NextPitcherCamera wraps from
// Pitcher_View_04.
CameraType GameCamera::ActivePitcherCamera_Classic(bool mirror, CameraType ForceCameraType) {
    if (!isInitialized()) return curPitcherCamera_;
    if (ForceCameraType != CameraType::None) {
        curPitcherCamera_ = ForceCameraType;
    } else if (Num(curPitcherCamera_) < PitcherFirst || Num(curPitcherCamera_) > PitcherLast) {
        curPitcherCamera_ = CameraType::Pitcher_View_01;
    }
    ActiveCamera(curPitcherCamera_, mirror, nullptr);
    curViewCameraNO_ = Num(curPitcherCamera_) - PitcherFirst;
    StoreView(PitcherCameraKey, curPitcherCamera_);
    return curPitcherCamera_;
}

CameraType GameCamera::ActivePitcherCamera(bool mirror, bool, int) {
    return ActivePitcherCamera_Classic(mirror, CameraType::None);
}

CameraType GameCamera::SetPitcherCamera(CameraType type, bool mirror) {
    if (!isInitialized()) return curPitcherCamera_;
    if (Num(type) < PitcherFirst || Num(type) > PitcherLast) return curPitcherCamera_;
    curPitcherCamera_ = type;
    return ActivePitcherCamera_Classic(mirror, CameraType::None);
}

CameraType GameCamera::NextPitcherCamera(bool mirror) {
    if (!isInitialized()) return curPitcherCamera_;
    curPitcherCamera_ = Type(Num(curPitcherCamera_) + 1);
    return ActivePitcherCamera_Classic(mirror, CameraType::None);
}

void GameCamera::ActivePitcherZoomCamera(bool left, bool bZoomInMove) {
    if (!isInitialized()) return;
    ActiveCamera(left ? CameraType::Pitcher_ZoomInCam_L : CameraType::Pitcher_ZoomInCam_R, false, nullptr);
    if (!bZoomInMove) return;
    // Read after ActiveCamera has placed the camera, so p is where the move ends. The camera is
    // then put at the start point, with x at 1 for left and -1 for right.
    Engine::Transform* t = goCamera_->transform();
    const Engine::Vector3 p = t->position();
    t->SetPosition({left ? 1.0f : -1.0f, 3.0f, 40.0f});
    camMove()->Set(p, 0.25f, 0.75f);
}

// Turns to the ball with TraceCamera_02. A trace shot already running is kept, and a BatterLink
// shot is interrupted only on an overrun.
void GameCamera::CheckDefenderCamera(bool overrun) {
    if (!isInitialized()) return;
    if (cameraType_ == CameraType::TraceCamera_01 || cameraType_ == CameraType::TraceCamera_02) return;
    if (overrun || actionType_ != CameraActionType::BatterLink) {
        ActiveCamera(CameraType::TraceCamera_02, false, links_.match.Ball());
    }
}

// Loading drops the current row, so until another shot is applied SetTarget switches the depth of
// field off.
void GameCamera::ReloadCameraData() {
    if (setter_) setter_->LoadCameraData();
}

void GameCamera::FixedUpdate() {
    if (!isInitialized()) return;
    // The shot's clock runs on under isLock; only the movement below is held.
    curCamTime_ += Engine::Time::fixedDeltaTime();
    if (isLock) return;
    UpdateTraceCamera();
    UpdateFOV();
    // Last, so that during a shake its field of view replaces one set by UpdateFOV in the same
    // step.
    UpdateSkake();
}

void GameCamera::UpdateTraceCamera() {
    if (ACamera* behaviour = CurACamera()) behaviour->UpdateTrace();
    if (!isAfterError) return;
    const Engine::Vector3 target = TargetPos();
    const float gap = Engine::Vector3::Distance(targetAfterError_, target);
    // The step grows with the gap, so the aim slows as it closes in: with steps of 0.02 s, a gap
    // of 10 shrinks by 0.2 and the remaining 9.8 by 0.196. Turning the camera after UpdateTrace
    // lets this aim win over the behaviour's.
    targetAfterError_ = Engine::Vector3::MoveTowards(targetAfterError_, target, Engine::Time::fixedDeltaTime() * gap);
    SetLookAt(targetAfterError_);
}

void GameCamera::UpdateFOV() {
    if (ACamera* behaviour = CurACamera()) behaviour->UpdateFOV();
}

void GameCamera::UpdateSkake() {
    // Nearly every step has no shake: the camera is looked up only when there is one.
    if (shakeTime_ <= 0.0f) return;
    Engine::Camera* cam = camera();
    if (!cam) return;
    shakeTime_ -= Engine::Time::fixedDeltaTime();
    // Makes a triangle wave: with a cycle of c, r = 0 adds nothing, r = c/4 adds c/4 and r = c/2
    // the peak of c/2, times shake_intensity.
    const float r = std::fmod(shakeTime_, shaKeCycletime);
    const float h = shaKeCycletime / 2.0f;
    cam->SetFieldOfView(originFov + (h - std::fabs(r - h)) * shake_intensity);
}

}  // namespace Match
