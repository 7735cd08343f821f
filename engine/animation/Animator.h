#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorLayerPlayer.h"
#include "engine/animation/AnimatorTypes.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class ControllerAsset;
struct AnimatorBehaviourDef;
struct ControllerGraph;

// Plays a controller on its game object: parameters, layers of state machines on the clock,
// the behaviours of the states, root motion, clip events and an IK pass. It steps itself in
// Update, or in FixedUpdate with AnimatePhysics; Update(deltaTime) steps it by hand.
//
// One step, in this order: every layer carries out its Play or CrossFade and takes the
// transitions that fall due in the step, each at its exact moment; the behaviours' enter and
// exit calls run in the order they happened, then the update calls of the states that played
// before and after; the root motion is worked out and each playing state's OnStateMove is
// called, and the motion is applied unless a behaviour or an OnAnimatorMove method handles
// it; the clip events crossed in the step are sent in time order; last the IK pass of the
// layers that have one (OnStateIK, then the components' OnAnimatorIK(layer)). A speed of 0
// (or below) pauses all of it. Steady steps allocate nothing.
class Animator : public Behaviour {
public:
    Animator() = default;
    // A copy plays the same controller with the same settings, from the start.
    Animator(const Animator& other);
    Animator& operator=(const Animator&) = delete;
    ~Animator() override;

    static constexpr int StringToHash(std::string_view name) { return AnimatorNameHash(name); }

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
    // The animator starts over: new behaviours, parameter defaults, default states.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
    // The controller compiled from a controller document (shared with every user of the asset).
    void SetController(const std::shared_ptr<ControllerAsset>& asset);
    // True with a controller that has state machines.
    bool isInitialized() const;

    float speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }
    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool value) {
        applyRootMotion_ = value;
        dozing_ = false;
    }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode);
    AnimatorCullingMode cullingMode() const { return cullingMode_; }
    void SetCullingMode(AnimatorCullingMode mode) { cullingMode_ = mode; }
    bool fireEvents() const { return fireEvents_; }
    void SetFireEvents(bool value) {
        fireEvents_ = value;
        dozing_ = false;
    }

    // Parameters by name or by StringToHash of the name. A missing parameter or one of another
    // type is a warning; the getters then give 0 or false. Bools read and write triggers too.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    // A trigger stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    // Every trigger off, in the controller's order, as ResetTrigger on each would leave them.
    void ResetTriggers();
    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }
    const AnimatorControllerParameter* GetParameter(int index) const;

    int layerCount() const;
    std::string GetLayerName(int layerIndex) const;
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layerIndex) const;
    // The first layer always plays at weight 1.
    void SetLayerWeight(int layerIndex, float weight);

    // A state by its full path ("DEFENDER.PITCHER.P_WAIT.P_wait_1"), its own name (the first
    // state of that name) or the hash of either, on a layer (-1: the first layer that has it).
    // Carried out at the next step. Play with the default time leaves a state that already
    // plays as it is; hash 0 only moves the current state to the given time.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = Mathf::NegativeInfinity);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = Mathf::NegativeInfinity);
    // A blend over a part of the current state's length (CrossFade) or over seconds
    // (CrossFadeInFixedTime); the offset starts the new state at a normalized time or seconds in.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFade(int stateHashName, float normalizedTransitionDuration, int layer = -1, float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(int stateHashName, float fixedTransitionDuration, int layer = -1, float fixedTimeOffset = 0.0f);
    bool HasState(int layerIndex, int stateID) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // The state a transition leads to; all zero outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layerIndex) const;

    // This animator's instances of the controller's behaviours.
    template <class T>
    T* GetBehaviour() const {
        for (StateMachineBehaviour* b : AllBehaviours()) {
            if (T* t = dynamic_cast<T*>(b)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (StateMachineBehaviour* b : AllBehaviours()) {
            if (T* t = dynamic_cast<T*>(b)) out.push_back(t);
        }
        return out;
    }
    // Changes whenever the animator binds anew or drops its controller, and so whenever its
    // behaviours are made again: a list taken from GetBehaviours holds while it stays. Binds first.
    int bindGeneration() const {
        Bound();
        return generation_;
    }
    // Those a state is called with: its own, then its state machines' from the innermost out.
    std::vector<StateMachineBehaviour*> GetBehaviours(int fullPathHash, int layerIndex) const;

    // Back to the start (default states, parameter defaults); the behaviours are kept.
    void Rebind();
    // One step by hand; the animator's speed applies. Refused inside its own step.
    void Update(float deltaTime);

    // The root motion of the last step: the change (in world space) and the pose it leads to.
    Vector3 deltaPosition() const { return Root(RootPositionPart).deltaPosition; }
    Quaternion deltaRotation() const { return Root(RootDeltaRotationPart).deltaRotation; }
    Vector3 rootPosition() const { return Root(RootPositionPart).position; }
    void SetRootPosition(Vector3 value);
    Quaternion rootRotation() const { return Root(RootRotationPart).rotation; }
    void SetRootRotation(Quaternion value);
    // Moves the transform to the root pose, as the animator does when nothing handles the motion.
    void ApplyBuiltinRootMotion();

    // The body's pose: the object's pose at the start of each IK pass, which the pass may change.
    Vector3 bodyPosition() const { return bodyPosition_; }
    void SetBodyPosition(Vector3 value) {
        bodyPosition_ = value;
        dozing_ = false;
    }
    Quaternion bodyRotation() const { return bodyRotation_; }
    void SetBodyRotation(Quaternion value) {
        bodyRotation_ = value;
        dozing_ = false;
    }
    // The look-at goal, set during the IK pass (each pass starts with weight 0).
    void SetLookAtPosition(Vector3 lookAtPosition) { lookAtPosition_ = lookAtPosition; }
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                         float clampWeight = 0.5f);
    Vector3 lookAtPosition() const { return lookAtPosition_; }
    float lookAtWeight() const { return lookAtWeight_; }
    float lookAtHeadWeight() const { return lookAtHeadWeight_; }

    void Update() override;
    void FixedUpdate() override;

protected:
    // Only the step of its update mode.
    std::uint32_t TakenHooks() const override;

private:
    struct RootState {
        Vector3 deltaPosition;
        Quaternion deltaRotation = Quaternion::identity;
        Vector3 position;
        Quaternion rotation = Quaternion::identity;
    };
    // What a step's root motion starts from; the root state is worked out from it when first
    // read, as most steps' root state is never read.
    struct RootSource {
        RootPose motion;
        Vector3 position;
        Quaternion rotation = Quaternion::identity;
    };

    // The parts of the root state, each worked out from the source on its own when first read
    // (a behaviour that places the figure itself reads the position alone).
    static constexpr unsigned char RootPositionPart = 1;
    static constexpr unsigned char RootRotationPart = 2;
    static constexpr unsigned char RootDeltaRotationPart = 4 | RootRotationPart;
    static constexpr unsigned char RootAllParts = RootPositionPart | RootDeltaRotationPart;

    const RootState& Root(unsigned char parts = RootAllParts) const {
        if (rootPending_ & parts) WorkOutRoot(parts);
        return root_;
    }
    void WorkOutRoot(unsigned char parts) const;

    // The controller's graph made ready to play (lazily, on first use); null without one.
    // Inline while bound to the graph that still plays, as Bind would change nothing then.
    const ControllerGraph* Bound() const { return StillBound() ? graph_.get() : BindNow(); }
    // Bound, and the controller still plays the graph it was bound to.
    bool StillBound() const { return bound_ && graph_ && controller_ && controller_->graph() == graph_; }
    const ControllerGraph* BindNow() const;
    bool Bind();
    void MakeBehaviours();
    std::unique_ptr<StateMachineBehaviour> MakeBehaviour(const AnimatorBehaviourDef& def) const;
    AnimatorView View() const;
    const AnimatorLayerPlayer* Layer(int layerIndex, const char* what) const;
    // The parameter's index; -1 (with a warning) when it is missing or of another type.
    int ParamIndex(int id, std::string_view name, AnimatorControllerParameterType type, bool triggerAsBool) const;
    // The same by the name itself: a lookup that finds nothing fitting goes the hash's way, which
    // finds what the hash finds (a parameter that shares the name's hash) or gives the warnings.
    int ParamIndex(std::string_view name, AnimatorControllerParameterType type, bool triggerAsBool) const;
    void Request(int hash, std::string_view name, int layer, AnimatorRequest request, const char* what);
    std::vector<StateMachineBehaviour*> AllBehaviours() const;

    // A dozing step, else StepAwake; small, so that each caller takes it in and a dozing step
    // sets up no frame of the whole step's.
    [[gnu::always_inline]] void Step(double seconds) {
        if (!(dozing_ && speed_ > 0.0f && Doze(seconds * speed_))) StepAwake(seconds);
    }
    [[gnu::noinline]] void StepAwake(double seconds);
    bool Live(const std::shared_ptr<ObjectControl>& alive, int generation) const;
    template <class F>
    bool ForSlots(AnimatorRange slots, std::uint32_t hook, const std::shared_ptr<ObjectControl>& alive, int generation,
                  const char* what, F&& call);
    template <class F>
    bool ForPlayingStates(bool enteredToo, const std::shared_ptr<ObjectControl>& alive, int generation, F&& call);
    bool RunStateCallbacks(const std::shared_ptr<ObjectControl>& alive, int generation);
    // A step that calls no object code and in which every layer only moves its state's time:
    // the same step in a few reads. False, with nothing done, when the step needs the whole path.
    // A playing state with a call to make rules it out at once, without the frame of the rest.
    bool StepQuietly(double scaled) { return !(playingHooks_ & QuietlessHooks) && StepQuietlyChecked(scaled); }
    [[gnu::noinline]] bool StepQuietlyChecked(double scaled);
    // A step that follows a quiet one and finds nothing changed that the quiet step read (the
    // parameters, the clips, the method table, the object's pose; whatever goes through the
    // animator's own setters ends the dozing), and no exit time met: only the layers' times
    // move, by the rates the quiet step found. False, with nothing done, when the step must
    // look again.
    [[gnu::always_inline]] bool Doze(double scaled);
    bool RunRootMotion(const RootPose& motion, const std::shared_ptr<ObjectControl>& alive, int generation);
    void KeepRootSource(const RootPose& motion, Vector3 position, Quaternion rotation);
    // True when it moved the transform.
    bool PlaceRoot(bool handled);
    bool FireEvents(const std::shared_ptr<ObjectControl>& alive, int generation);
    bool RunIKPass(const std::shared_ptr<ObjectControl>& alive, int generation);
    // The pass's start, from the object's pose; true when there is somebody to call.
    bool StartIKPass(Vector3 position, Quaternion rotation);
    [[gnu::noinline]] bool RunIKCalls(bool stateIK, const std::shared_ptr<ObjectControl>& alive, int generation);

    static constexpr size_t MaxQuietLayers = 4;
    static constexpr std::uint32_t QuietlessHooks =
        StateMachineBehaviour::StateUpdateHook | StateMachineBehaviour::StateMoveCallHook | StateMachineBehaviour::StateIKHook;

    // What a step reads comes first, together, so that a step reaches as few of the object's
    // lines as it can; what it seldom reads follows.
    bool stepping_ = false;
    // The last step was quiet and did not move the transform: the next ones may doze while what
    // it read, noted below, stays.
    bool dozing_ = false;
    // Filled by Bind from the controller; kept while it stays the same graph.
    bool bound_ = false;
    bool applyRootMotion_ = false;
    bool fireEvents_ = true;
    // The parts of root_ still to be worked out from rootSource_.
    mutable unsigned char rootPending_ = 0;
    // root_, once its pending parts are worked out, is what rootSource_ gives, untouched since:
    // a step that starts from the same source (a figure standing still) keeps it.
    mutable bool rootKept_ = false;
    // The transform was last placed at root_ and had world version appliedVersion_ then: while
    // both hold, placing it there again would change nothing.
    mutable bool rootApplied_ = false;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    float speed_ = 1.0f;
    int generation_ = 0;
    int step_ = 0;
    // The hooks some behaviour of a state playing after this step's layer steps replaces.
    std::uint32_t playingHooks_ = 0;
    // A state playing after this step's layer steps holds the figure still (its motion is
    // taken without a call).
    bool holdsStill_ = false;
    unsigned dozeParams_ = 0;
    unsigned dozeMethods_ = 0;
    std::uint64_t dozeClips_ = 0;
    std::uint64_t dozeWorld_ = 0;
    std::uint64_t dozeLayout_ = 0;  // 0: no class has a method the step would call
    double dozeRates_[MaxQuietLayers] = {};
    // The layers (a bind ends the dozing, so they stay) and, by bit, those whose state waits for
    // an exit time rather than one noted quiet; per layer, whether its clip loops.
    unsigned char dozeLayers_ = 0;
    unsigned char dozeWaiting_ = 0;
    bool dozeLoops_[MaxQuietLayers] = {};
    std::shared_ptr<RuntimeAnimatorController> controller_;
    std::shared_ptr<const ControllerGraph> graph_;
    std::vector<AnimatorLayerPlayer> layers_;
    std::vector<AnimatorCallback> callbacks_;
    std::vector<AnimatorPendingEvent> events_;
    // Behaviours replaced during a step live until it ends: one of them may be running.
    std::vector<std::unique_ptr<StateMachineBehaviour>> retired_;
    RootSource rootSource_;
    std::uint64_t appliedVersion_ = 0;
    Vector3 bodyPosition_;
    Quaternion bodyRotation_ = Quaternion::identity;
    float lookAtWeight_ = 0.0f;
    float lookAtHeadWeight_ = 0.0f;
    AnimatorParameters params_;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours_;
    std::vector<float> layerWeights_;
    AnimatorCullingMode cullingMode_ = AnimatorCullingMode::AlwaysAnimate;
    mutable RootState root_;
    Vector3 lookAtPosition_;
};

}  // namespace Engine
