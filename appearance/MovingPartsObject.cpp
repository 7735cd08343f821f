/*
 * Runs the tumble of a loose part as a small state machine. Update enters a new state, steps it
 * and, once the step reports its end, lets NextState choose what follows: a fall leads to a bounce
 * or to the ground, a bounce to another fall. Attach and Ground never end by themselves; a timed
 * call to Detach ends the first. Height and momentum must be handed over between SetState and the
 * next Update, because OnEnter works out the step's duration from the height.
 */
#include "appearance/MovingPartsObject.h"

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/serialize/ComponentRegistry.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

Engine::Transform* PartOf(const PartsObjectState& s) {
    return s.partsObject ? s.partsObject->transform() : nullptr;
}

// The time to fall from a height; none when it would be zero or not a number, so that the
// step ends at once instead of dividing by it.
std::optional<float> FallTime(float height) {
    // From h = g * t * t / 2: a height of 4.9 takes one second. A negative height gives a square
    // root that is not a number and so no time.
    const float t = std::sqrt(2.0f * height / MovingPartsObject::Gravity);
    if (!std::isfinite(t) || t <= 0.0f) return std::nullopt;
    return t;
}

// Puts the part at resting height where it is; a coordinate that is not finite becomes 0, so the
// part ends at a valid position.
void Rest(Engine::Transform* t) {
    Engine::Vector3 p = t->position();
    if (!std::isfinite(p.x)) p.x = 0.0f;
    if (!std::isfinite(p.z)) p.z = 0.0f;
    t->SetPosition(Engine::Vector3(p.x, MovingPartsObject::RestHeight, p.z));
}

float Sign() { return Engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f; }

// The shared move of a fall or a bounce: horizontal travel eased by the sine of the unclamped
// progress, the rotation by the progress itself.
void Travel(Engine::Transform* t, float height, Engine::Vector3 startPos, Engine::Vector3 momentum, float progress,
            Engine::Quaternion from, Engine::Quaternion to) {
    auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    // Momentum is the distance covered in the whole step, not a speed: at progress 1 the sine is 1
    // and the part has moved by exactly that much. Its vertical component is not used.
    const float ease = std::sin(progress * std::numbers::pi_v<float> / 2.0f);
    const float x = startPos.x + Engine::Mathf::Lerp(0.0f, finite(momentum.x), ease);
    const float z = startPos.z + Engine::Mathf::Lerp(0.0f, finite(momentum.z), ease);
    t->SetPosition(Engine::Vector3(x, height, z));
    t->SetRotation(Engine::Quaternion::Lerp(from, to, progress));
}

}  // namespace

// --- states

bool PartsObjectState_Attach::OnUpdate() {
    MovingPartsObject* o = partsObject;
    Engine::Transform* bone = o ? o->AttachTo.get() : nullptr;
    if (o && o->TargetObject && bone) o->transform()->SetPosition(bone->position());
    // Never reports an end, so the part follows the bone until Detach replaces this state.
    return false;
}

void PartsObjectState_Fall::OnEnter() {
    PartsObjectState::OnEnter();
    Engine::Transform* t = PartOf(*this);
    CurTime = 0.0f;
    // A height without a fall time is stored as 0, which OnUpdate takes as the sign to rest at
    // once.
    TargetTime = FallTime(Start_Height).value_or(0.0f);
    startQ = t->rotation();
    const Engine::Vector3 e = startQ.eulerAngles();
    // The part tips to a pitch of -20 degrees while falling and keeps its yaw and roll.
    targetQ = Engine::Quaternion::Euler(-20.0f, e.y, e.z);
    startPos = t->position();
}

bool PartsObjectState_Fall::OnUpdate() {
    Engine::Transform* t = PartOf(*this);
    if (TargetTime <= 0.0f) {
        Rest(t);
        return true;
    }
    CurTime += Engine::Time::deltaTime();
    const float progress = CurTime / TargetTime;
    // The squared progress gives the accelerating drop of free fall: from 2.1 to 0.1, half the
    // time brings the part down only to 1.6.
    const float height = Engine::Mathf::Lerp(Start_Height, MovingPartsObject::RestHeight, progress * progress);
    Travel(t, height, startPos, Momentum, progress, startQ, targetQ);
    return CurTime > TargetTime;
}

void PartsObjectState_Bounce::OnEnter() {
    PartsObjectState::OnEnter();
    Engine::Transform* t = PartOf(*this);
    CurTime = 0.0f;
    // Rising to a height takes as long as falling from it, so the same formula serves.
    TargetTime = FallTime(Target_Height).value_or(0.0f);
    startQ = t->rotation();
    const Engine::Vector3 e = startQ.eulerAngles();
    // Pitch and yaw each turn by 20 to 45 degrees in a random direction. Pitch replaces the old
    // angle, while yaw is added to it.
    const float pitch = Engine::Random::Range(20.0f, 45.0f) * Sign();
    const float yaw = Engine::Random::Range(20.0f, 45.0f) * Sign();
    targetQ = Engine::Quaternion::Euler(pitch, e.y + yaw, e.z);
    startPos = t->position();
}

bool PartsObjectState_Bounce::OnUpdate() {
    Engine::Transform* t = PartOf(*this);
    if (TargetTime <= 0.0f) {
        Rest(t);
        return true;
    }
    CurTime += Engine::Time::deltaTime();
    const float progress = CurTime / TargetTime;
    // The sine rises fast and slows towards the top, the reverse of the fall: at half the time
    // about 71 percent of the climb is done.
    const float height = Engine::Mathf::Lerp(MovingPartsObject::RestHeight, Target_Height,
                                             std::sin(progress * std::numbers::pi_v<float> / 2.0f));
    Travel(t, height, startPos, Momentum, progress, startQ, targetQ);
    return CurTime > TargetTime;
}

bool PartsObjectState_Ground::OnUpdate() {
    // Resting is applied again on each update, which holds the part at its height for as long as
    // it exists.
    if (Engine::Transform* t = PartOf(*this)) Rest(t);
    return false;
}

// --- the part object

MovingPartsObject::MovingPartsObject() = default;

// Written by hand because the owned state cannot be copied; a new field must be added to this list
// or copies lose its value.
MovingPartsObject::MovingPartsObject(const MovingPartsObject& other)
    : Engine::MonoBehaviour(other),
      AttachTo(other.AttachTo),
      TargetObject(other.TargetObject),
      ObjMeshRenderer(other.ObjMeshRenderer),
      ObjMesh(other.ObjMesh),
      BounceCount(other.BounceCount),
      MomentumZ(other.MomentumZ) {}  // a copy starts without a state

void MovingPartsObject::SetState(MovingPartsState next) {
    if (state_) state_->OnExit();
    switch (next) {
        case MovingPartsState::Attach: state_ = std::make_unique<PartsObjectState_Attach>(*this); break;
        case MovingPartsState::Fall: state_ = std::make_unique<PartsObjectState_Fall>(*this); break;
        case MovingPartsState::Bounce: state_ = std::make_unique<PartsObjectState_Bounce>(*this); break;
        case MovingPartsState::Ground: state_ = std::make_unique<PartsObjectState_Ground>(*this); break;
        default: break;  // the old state stays current
    }
}

void MovingPartsObject::Update() {
    if (!state_) return;
    // Entering is put off until here so that StartFall and NextState can set the height and
    // momentum on the new state first.
    if (!state_->IsEnter) state_->OnEnter();
    // The state has returned before NextState replaces it, so no state is destroyed while its own
    // OnUpdate runs.
    if (state_->OnUpdate()) NextState();
}

void MovingPartsObject::StartFall(float height, Engine::Vector3 momentum) {
    SetState(MovingPartsState::Fall);
    state_->SetParameter(height);
    state_->SetMomentum(momentum);
}

void MovingPartsObject::NextState() {
    if (!state_) return;
    switch (state_->state) {
        // The next fall starts from the height actually reached and goes straight down; sideways
        // travel ends with the first bounce.
        case MovingPartsState::Bounce: StartFall(transform()->position().y, Engine::Vector3::zero); break;
        case MovingPartsState::Fall: {
            const float h = state_->GetParameter();
            const Engine::Vector3 momentum = state_->GetMomentum();
            const int n = BounceCount;
            // The divisor is an integer quotient: 4, 2, then 1.
            const float target = n >= 1 && n <= 3 ? h / static_cast<float>(4 / n) : 0.0f;
            // A fall from 2 bounces to 0.5, then about 0.25, then about 0.25 again, and the fourth
            // landing ends on the ground. A low drop stops sooner: 0.3 would give 0.075, below the
            // resting height.
            if (n <= 3 && target >= RestHeight) {
                SetState(MovingPartsState::Bounce);
                state_->SetParameter(target);
                state_->SetMomentum(momentum * 0.5f);
                ++BounceCount;
            } else {
                SetState(MovingPartsState::Ground);
            }
            break;
        }
        default: break;
    }
}

void MovingPartsObject::SetAttachTo(Engine::Transform* bone, float seconds, float momentumZ) {
    AttachTo = bone;
    SetState(MovingPartsState::Attach);
    // Detach is called by its name, so this string must match the one registered at the end of the
    // file.
    Invoke("Detach", seconds);
    MomentumZ = momentumZ;
}

void MovingPartsObject::Detach() {
    BounceCount = 1;
    // The direction is the part's own forward at the moment of release, not the one it had when
    // attached.
    StartFall(transform()->position().y, transform()->forward() * MomentumZ);
}

void MovingPartsObject::DirectDetach(Engine::Vector3 position, Engine::Vector3 momentum) {
    transform()->SetPosition(position);
    // Counting restarts with each release, so a reused part gets its full set of bounces.
    BounceCount = 1;
    StartFall(position.y, momentum);
}

namespace {
// The initialiser runs for its side effect of registering the method; nothing reads the constant,
// hence the attribute.
[[maybe_unused]] const bool detachRegistered = [] {
    Engine::Methods<MovingPartsObject>::Register("Detach", &MovingPartsObject::Detach);
    return true;
}();
}  // namespace

// AttachTo and BounceCount are not registered; they are set while the part runs, by SetAttachTo
// and the detach methods.
VESK_COMPONENT(MovingPartsObject, "MovingPartsObject", Engine::MonoBehaviour) {
    f.Field("TargetObject", &MovingPartsObject::TargetObject);
    f.Field("ObjMeshRenderer", &MovingPartsObject::ObjMeshRenderer);
    f.Field("ObjMesh", &MovingPartsObject::ObjMesh);
    f.Field("MomentumZ", &MovingPartsObject::MomentumZ);
}
