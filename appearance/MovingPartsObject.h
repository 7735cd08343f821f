/*
 * Models a loose part's flight as one owned state object at a time. The part object creates a
 * state, passes it height and momentum through the base class's virtual setters and enters it on
 * the next Update. A state only moves the part and reports when it is done; the part object picks
 * the successor.
 */
#pragma once

#include "base/EnumNames.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

#include <memory>

namespace Engine {
class GameObject;
class SkinnedMeshRenderer;
class Renderer;
class Transform;
}  // namespace Engine

VESK_ENUM(MovingPartsState, int, (None, 0), (Attach, 1), (Fall, 2), (Bounce, 3), (Ground, 4))

class MovingPartsObject;

// One step of a loose part's tumble. Owned by its part object, which enters, updates and
// leaves it.
class PartsObjectState {
public:
    PartsObjectState(MovingPartsObject& partsObject, MovingPartsState state) : partsObject(&partsObject), state(state) {}
    // Virtual because the part object deletes its states through a pointer to this base.
    virtual ~PartsObjectState() = default;

    // An override must call this one: without the flag, Update would enter the state again on each
    // frame and its clock would never advance.
    virtual void OnEnter() { IsEnter = true; }
    // True once the step is over.
    virtual bool OnUpdate() { return false; }
    virtual void OnExit() {}
    // The base ignores values and returns zero, so the part object can treat every state alike;
    // only Fall and Bounce keep what they are given.
    virtual void SetParameter(float) {}
    virtual void SetMomentum(Engine::Vector3) {}
    virtual float GetParameter() const { return 0.0f; }
    virtual Engine::Vector3 GetMomentum() const { return Engine::Vector3::zero; }

    // A plain back pointer without ownership: the part object owns the state and so outlives it.
    MovingPartsObject* partsObject;
    bool IsEnter = false;
    MovingPartsState state;
};

// Holds the part at the bone's position; the rotation is left alone.
class PartsObjectState_Attach : public PartsObjectState {
public:
    explicit PartsObjectState_Attach(MovingPartsObject& o) : PartsObjectState(o, MovingPartsState::Attach) {}
    bool OnUpdate() override;
};

class PartsObjectState_Fall : public PartsObjectState {
public:
    explicit PartsObjectState_Fall(MovingPartsObject& o) : PartsObjectState(o, MovingPartsState::Fall) {}
    void OnEnter() override;
    bool OnUpdate() override;
    void SetParameter(float value) override { Start_Height = value; }
    void SetMomentum(Engine::Vector3 value) override { Momentum = value; }
    float GetParameter() const override { return Start_Height; }
    Engine::Vector3 GetMomentum() const override { return Momentum; }

    // Must be set before OnEnter, which derives TargetTime from it. NextState reads it again to
    // size the following bounce.
    float Start_Height = 0.0f;
    Engine::Vector3 Momentum;
    float CurTime = 0.0f;
    // Length of the step in seconds; 0 makes the first update rest the part and end the step.
    float TargetTime = 0.0f;
    Engine::Vector3 startPos;
    Engine::Quaternion startQ;
    Engine::Quaternion targetQ;
};

// The upward half only; the way down is a new Fall.
class PartsObjectState_Bounce : public PartsObjectState {
public:
    explicit PartsObjectState_Bounce(MovingPartsObject& o) : PartsObjectState(o, MovingPartsState::Bounce) {}
    void OnEnter() override;
    bool OnUpdate() override;
    void SetParameter(float value) override { Target_Height = value; }
    void SetMomentum(Engine::Vector3 value) override { Momentum = value; }
    float GetParameter() const override { return Target_Height; }
    Engine::Vector3 GetMomentum() const override { return Momentum; }

    // The top of the bounce, measured from zero rather than from the resting height.
    float Target_Height = 0.0f;
    Engine::Vector3 Momentum;
    float CurTime = 0.0f;
    float TargetTime = 0.0f;
    Engine::Quaternion startQ;
    Engine::Quaternion targetQ;
    Engine::Vector3 startPos;
};

class PartsObjectState_Ground : public PartsObjectState {
public:
    explicit PartsObjectState_Ground(MovingPartsObject& o) : PartsObjectState(o, MovingPartsState::Ground) {}
    bool OnUpdate() override;
};

// A knocked-off cap, helmet or mask on its own: follows a hand, then falls, bounces up to three
// times and lies on the ground until the mechanism's additional-object manager destroys it.
class MovingPartsObject : public Engine::MonoBehaviour {
public:
    static constexpr float Gravity = 9.8f;
    // Height of a part lying on the ground, and also the lowest bounce still worth making.
    static constexpr float RestHeight = 0.1f;

    MovingPartsObject();
    MovingPartsObject(const MovingPartsObject& other);

    void SetAttachTo(Engine::Transform* bone, float seconds, float momentumZ);
    void Detach();
    void DirectDetach(Engine::Vector3 position, Engine::Vector3 momentum);
    void SetState(MovingPartsState next);
    void NextState();

    void Update() override;

    // Owned by the part object; the pointer is valid only until the next change of state.
    PartsObjectState* State() const { return state_.get(); }
    MovingPartsState stateKind() const { return state_ ? state_->state : MovingPartsState::None; }

    Engine::Ref<Engine::Transform> AttachTo;
    Engine::Ref<Engine::GameObject> TargetObject;
    Engine::Ref<Engine::Renderer> ObjMeshRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> ObjMesh;  // the mesh holder
    // Number of the next bounce, from 1; past 3 the next landing is final.
    int BounceCount = 1;
    // Forward factor kept for Detach, which the timer calls without arguments.
    float MomentumZ = 0.0f;

private:
    // Sets the state first and its values after, since SetState always builds a blank one.
    void StartFall(float height, Engine::Vector3 momentum);

    std::unique_ptr<PartsObjectState> state_;
};
