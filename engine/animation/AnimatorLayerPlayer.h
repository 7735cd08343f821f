#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/AnimatorTypes.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

struct AnimatorTransitionDef;
struct AnimatorTarget;
struct ControllerGraph;
class RuntimeAnimatorController;

// One playing state of a layer.
struct AnimatorStatePlay {
    int state = -1;
    double time = 0.0;  // normalized
    // The events at the start point are still due (the first advance includes it).
    bool fresh = true;
    int enteredStep = -1;
};

enum class AnimatorCallbackKind { StateEnter, StateExit, StateMachineEnter, StateMachineExit };

// A behaviour call found while a step was evaluated, run once the whole step is evaluated.
struct AnimatorCallback {
    AnimatorCallbackKind kind = AnimatorCallbackKind::StateEnter;
    int layer = 0;
    int index = -1;  // state or state machine
    AnimatorStateInfo info;
};

// A clip event crossed during a step, fired after the root motion.
struct AnimatorPendingEvent {
    double at = 0.0;  // seconds into the step
    int layer = 0;
    int sequence = 0;
    std::shared_ptr<const AnimationClip::EventList> events;
    int index = 0;
    std::shared_ptr<AnimationClip> clip;
};

// What a layer reads: the graph, the clips and the parameter values.
struct AnimatorView {
    const ControllerGraph& graph;
    const RuntimeAnimatorController& controller;
    AnimatorParameters& params;
};

struct AnimatorStepContext : AnimatorView {
    std::vector<AnimatorCallback>& callbacks;
    std::vector<AnimatorPendingEvent>& events;
    RootPose* root = nullptr;  // the base layer's root motion; null for the other layers
    int step = 0;
    int layer = 0;
    bool fireEvents = true;
    double clock = 0.0;
    int sequence = 0;
    // *root is still the identity it started as.
    bool rootUntouched = true;
};

// A Play or CrossFade, carried out at the start of the layer's next step.
struct AnimatorRequest {
    enum class Kind { None, Play, CrossFade, SetTime };
    Kind kind = Kind::None;
    int state = -1;
    // Play: negative infinity leaves a state that already plays alone as it is.
    float normalizedTime = 0.0f;
    bool fixedDuration = true;
    float duration = 0.0f;
    float offset = 0.0f;
    bool offsetInSeconds = false;
};

// The state machine of one layer of one animator: which states play, their times and the
// transition between them. A step first carries out a pending request, then takes every
// transition that becomes due during the step at the moment it becomes due (an exit time is
// met exactly, and the rest of the step goes on in the transition), so callbacks, events and
// root motion split the step where a real animator would.
class AnimatorLayerPlayer {
public:
    explicit AnimatorLayerPlayer(int layer) : layer_(layer) {}

    // Back to before the first step: the next step enters the default state.
    void Reset();
    void Request(const AnimatorRequest& request) { request_ = request; }
    void Step(AnimatorStepContext& ctx, double seconds);
    // Whether a step of `seconds` would only move the current state's time: no request, no
    // transition that could be taken in it, no clip event to cross (with events fired) and no
    // root motion to give (on the layer that gives it). If so, `time` is where it moves it, and
    // StepQuietly with that time is the step.
    bool QuietTime(const AnimatorView& view, double seconds, bool fireEvents, bool givesRoot, double& time) const;
    void StepQuietly(double seconds, double time) {
        transitionsThisStep_ = 0;
        if (!(seconds > 0.0)) return;
        current_.time = time;
        current_.fresh = false;
    }
    // The current state is one noted as having no way out while the parameters stay.
    bool NotedQuiet(const AnimatorView& view) const {
        return current_.state >= 0 && current_.state == quietState_ && view.params.version() == quietVersion_;
    }
    // The current state's normalized time per second, as QuietTime finds it, and whether its
    // clip loops.
    double CurrentRate(const AnimatorView& view) const { return Rate(view, current_); }
    bool CurrentLoops(const AnimatorView& view) const { return Loops(view, current_); }
    // For a state that waits for an exit time: QuietTime's verdict on a step of `seconds`, from
    // what it found when the parameters had the given version.
    bool StillWaits(unsigned paramsVersion, bool loops, double rate, double seconds) const;
    // StepQuietly by the rate QuietTime found for the state, as it would work the time out (a
    // step of no time leaves it).
    void Doze(double seconds, double rate) { StepQuietly(seconds, current_.time + seconds * rate); }

    bool started() const { return started_; }
    bool inTransition() const { return inTransition_; }
    const AnimatorStatePlay& current() const { return current_; }
    const AnimatorStatePlay& next() const { return next_; }
    // The state that plays before the first step (the default, entered without consuming).
    int PreviewState(const AnimatorView& view) const;

    AnimatorStateInfo Info(const AnimatorView& view, const AnimatorStatePlay& play) const;
    AnimatorTransitionInfo TransitionInfo() const;
    float TransitionWeight() const;

private:
    struct Crossing {
        int transition = -1;
        bool anyState = false;
        double seconds = 0.0;
        double point = 0.0;
    };

    void Start(AnimatorStepContext& ctx);
    void ApplyRequest(AnimatorStepContext& ctx);
    bool AdvanceTransition(AnimatorStepContext& ctx, double& remaining);
    // The root motion of the advance; none when the clip has none to give. AdvancePlayTo ends
    // at a point met on the way (an exit time).
    std::optional<RootPose> AdvancePlay(AnimatorStepContext& ctx, AnimatorStatePlay& play, double seconds);
    std::optional<RootPose> AdvancePlay(AnimatorStepContext& ctx, AnimatorStatePlay& play,
                                        const std::shared_ptr<AnimationClip>& clip, double seconds);
    std::optional<RootPose> AdvancePlayTo(AnimatorStepContext& ctx, AnimatorStatePlay& play, double seconds, double end);
    std::optional<RootPose> Advance(AnimatorStepContext& ctx, AnimatorStatePlay& play,
                                    const std::shared_ptr<AnimationClip>& clip, double seconds, double t1);
    void CollectEvents(AnimatorStepContext& ctx, const AnimatorStatePlay& play,
                       const std::shared_ptr<AnimationClip>& clip, double t0, double t1, double seconds) const;
    void AddRootMotion(AnimatorStepContext& ctx, const std::optional<RootPose>& motion) const;

    enum class Readiness { ConditionsFail, Waits, Ready };

    // The first transition that may be taken now: any-state ones first, then the state's own.
    // Notes the state as quiet when none of them has its conditions met.
    std::optional<Crossing> DueTransition(AnimatorStepContext& ctx);
    // The earliest exit time met within `remaining` seconds whose conditions hold.
    std::optional<Crossing> NextExitCrossing(AnimatorStepContext& ctx, double remaining) const;
    // Notes the exit times that may still fire once DueTransition found nothing ready.
    void NoteWait(const AnimatorView& view);
    // With a wait noted for this state and these parameters: whether DueTransition and
    // NextExitCrossing would find nothing, worked out from the noted exit times alone. The
    // clip is the current state's.
    bool Waiting(const AnimatorView& view, const AnimationClip* clip) const;
    bool WaitsPast(const AnimatorView& view, const AnimationClip* clip, double remaining) const;
    // The two above, from the parameters' version and the clip's loop flag and rate.
    bool WaitingAt(unsigned paramsVersion, bool loops) const;
    bool WaitsPastAt(double rate, bool loops, double remaining) const;
    Readiness Ready(const AnimatorView& view, int transition, bool anyState) const;
    std::optional<double> NextExitPoint(const AnimatorView& view, const AnimatorTransitionDef& t) const;
    std::optional<double> NextExitPoint(double exitTime, bool loops) const;
    bool ExitTimeReached(const AnimatorView& view, const AnimatorTransitionDef& t) const;
    void StartTransition(AnimatorStepContext& ctx, const Crossing& crossing);
    void BeginBlend(AnimatorStepContext& ctx, int state, bool fixed, float duration, double offset, bool anyState);

    int Resolve(const AnimatorView& view, const AnimatorTarget& target, AnimatorStepContext* taking, int depth) const;
    int EnterMachine(const AnimatorView& view, int machine, bool announce, AnimatorStepContext* taking, int depth) const;
    int LeaveMachine(const AnimatorView& view, int machine, AnimatorStepContext* taking, int depth) const;
    int FirstHolding(const AnimatorView& view, int first, int count) const;
    bool ConditionsHold(const AnimatorView& view, const AnimatorTransitionDef& t) const;
    void ConsumeTriggers(const AnimatorView& view, const AnimatorTransitionDef& t) const;

    void Record(AnimatorStepContext& ctx, AnimatorCallbackKind kind, const AnimatorStatePlay& play) const;
    static void RecordMachine(AnimatorStepContext& ctx, AnimatorCallbackKind kind, int machine);

    double Rate(const AnimatorView& view, const AnimatorStatePlay& play) const;
    // The rate with the state's clip already at hand.
    double RateOf(const AnimatorView& view, const AnimatorStatePlay& play, const AnimationClip* clip) const;
    double CycleOffset(const AnimatorView& view, const AnimatorStatePlay& play) const;
    bool Mirrored(const AnimatorView& view, const AnimatorStatePlay& play) const;
    bool Loops(const AnimatorView& view, const AnimatorStatePlay& play) const;
    const std::shared_ptr<AnimationClip>& ClipOf(const AnimatorView& view, const AnimatorStatePlay& play) const;

    int layer_ = 0;
    bool started_ = false;
    AnimatorStatePlay current_;
    AnimatorStatePlay next_;
    bool inTransition_ = false;
    bool fixedDuration_ = true;
    double duration_ = 0.0;
    double elapsed_ = 0.0;
    bool anyStateTransition_ = false;
    int transitionsThisStep_ = 0;
    AnimatorRequest request_;
    // A state none of whose transitions (any-state ones included) had its conditions met, and
    // the parameters' version then: while both stay, no transition needs looking at.
    int quietState_ = -1;
    unsigned quietVersion_ = 0;
    // A state with ways out whose conditions hold but that wait for their exit times (a clip
    // that ends into the next state), and the parameters' version then: while both stay, the
    // other ways out cannot be taken, and these only at the noted exit times.
    struct ExitWait {
        static constexpr int Capacity = 4;
        int state = -1;
        unsigned version = 0;
        int count = 0;
        double exitTimes[Capacity] = {};
    };
    ExitWait wait_;
};

}  // namespace Engine
