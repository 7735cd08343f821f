/*
 * Plays one layer of a controller graph through time, holding the current state, the state being
 * blended in and one pending request. Step starts the layer if needed, carries out the request,
 * then alternates between starting due transitions and advancing the play to the next exit time or
 * to the end of the step. State calls, clip events and root motion are only gathered in the step
 * context, for the caller to act on. QuietTime and StillWaits use what earlier steps noted to tell
 * whether a step would do no more than move the time.
 */
#include "engine/animation/AnimatorLayerPlayer.h"

#include "engine/animation/ControllerGraph.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {

namespace {

// Transitions one layer may start in one step; more wait for the next step, so conditions
// that hold on both sides of a zero-length loop cannot spin.
constexpr int MaxTransitionsPerStep = 8;
// Deeper than any real controller's nesting of state machines.
constexpr int MaxResolveDepth = 64;
// Slack for comparisons of play times and seconds: with an exit time of 0.9, a play that rounding
// left at 0.8999999999 counts as having reached it.
constexpr double TimeEpsilon = 1e-9;
// A state without a clip lasts this long.
constexpr double EmptyStateLength = 1.0;

// With a length of 1, the normalized time of an empty state at speed 1 is simply its seconds.
double LengthOf(const AnimationClip* clip) { return clip ? clip->length() : EmptyStateLength; }

// Bit for bit, so that -0 is not taken for 0.
bool IsExactIdentity(const RootPose& p) {
    auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    const std::uint32_t any = bits(p.position.x) | bits(p.position.y) | bits(p.position.z) | bits(p.rotation.x) |
                              bits(p.rotation.y) | bits(p.rotation.z);
    return any == 0u && p.rotation.w == 1.0f;
}

RootPose Blend(const RootPose& a, const RootPose& b, float w) {
    return {Vector3::LerpUnclamped(a.position, b.position, w), Quaternion::Slerp(a.rotation, b.rotation, w)};
}

}  // namespace

// quietVersion_ may keep its old value, as a quietState_ of -1 matches no playing state. The
// blend's unit and any-state mark may stay too: BeginBlend sets them before they are read.
void AnimatorLayerPlayer::Reset() {
    started_ = false;
    quietState_ = -1;
    wait_ = {};
    current_ = {};
    next_ = {};
    inTransition_ = false;
    duration_ = 0.0;
    elapsed_ = 0.0;
    request_ = {};
}

// Spends the step piece by piece. A one-second clip at 0.85 with an exit time of 0.9 and a step of
// 0.1 s plays 0.05 s, starts the transition there, and gives the other 0.05 s to the blend.
// ctx.clock holds the time already spent, from 0 for each layer.
void AnimatorLayerPlayer::Step(AnimatorStepContext& ctx, double seconds) {
    ctx.clock = 0.0;
    ctx.layer = layer_;
    transitionsThisStep_ = 0;
    if (!started_) Start(ctx);
    ApplyRequest(ctx);
    if (current_.state < 0) return;
    // A step of zero or negative time still carries out requests and takes transitions that are
    // already due; it only moves no time.
    double remaining = std::max(0.0, seconds);
    while (true) {
        // No transition is looked for during a blend, so only a request can cut one short. True
        // from AdvanceTransition means the blend ended, and the loop goes on with the new current
        // state and the time left.
        if (inTransition_) {
            if (!AdvanceTransition(ctx, remaining)) return;
            continue;
        }
        // Nothing can leave a quiet state before a parameter changes, at an exit time or not.
        const bool quiet = current_.state == quietState_ && ctx.params.version() == quietVersion_;
        // After the eighth transition the state just plays out the rest of the step, without a
        // search for a way out.
        const bool mayStart = transitionsThisStep_ < MaxTransitionsPerStep && !quiet;
        const std::shared_ptr<AnimationClip>& clip = ClipOf(ctx, current_);
        // While the noted exit times still hold, the full search of the transitions can be
        // skipped.
        const bool waiting = mayStart && Waiting(ctx, clip.get());
        if (mayStart && !waiting) {
            if (auto due = DueTransition(ctx)) {
                StartTransition(ctx, *due);
                continue;
            }
            // Only after a search that found nothing due: the note relies on every other way out
            // being shut until a parameter changes.
            NoteWait(ctx);
        }
        if (remaining <= 0.0) return;
        if (mayStart && !(waiting && WaitsPast(ctx, clip.get(), remaining))) {
            if (auto crossing = NextExitCrossing(ctx, remaining)) {
                // The play is set to the exit point itself rather than to a sum of rate and
                // seconds, so no rounding shifts the moment of the transition.
                AddRootMotion(ctx, AdvancePlayTo(ctx, current_, crossing->seconds, crossing->point));
                remaining -= crossing->seconds;
                ctx.clock += crossing->seconds;
                // Started at once, without another look through DueTransition: the play is no
                // longer fresh, and ExitTimeReached would then refuse a looping clip's exit time
                // below 1.
                StartTransition(ctx, *crossing);
                continue;
            }
        }
        AddRootMotion(ctx, AdvancePlay(ctx, current_, clip, remaining));
        ctx.clock += remaining;
        return;
    }
}

// Step's own tests, in its order: a quiet state takes no transition at all, a waiting one none
// before its exit time; either way the play only advances.
bool AnimatorLayerPlayer::QuietTime(const AnimatorView& view, double seconds, bool fireEvents, bool givesRoot,
                                    double& time) const {
    if (!started_ || inTransition_ || request_.kind != AnimatorRequest::Kind::None || current_.state < 0) return false;
    const AnimationClip* clip = ClipOf(view, current_).get();
    // Any event or root motion in the clip rules the short way out, even if this step would cross
    // no event, because the short way collects neither.
    if (clip && ((fireEvents && clip->eventCount() > 0) || (givesRoot && clip->hasRootMotion()))) return false;
    const double remaining = std::max(0.0, seconds);
    const bool quiet = current_.state == quietState_ && view.params.version() == quietVersion_;
    if (!quiet && !(Waiting(view, clip) && (remaining <= 0.0 || WaitsPast(view, clip, remaining)))) return false;
    // The layer itself is left as it was; the new time goes to the caller, and is written only
    // when the answer is true.
    time = remaining > 0.0 ? current_.time + remaining * RateOf(view, current_, clip) : current_.time;
    return true;
}

// The same waiting test from values the caller noted, without reading the graph. It knows only the
// noted exit times, not the quiet state, so `loops` and `rate` must be those of the clip and speed
// now playing.
bool AnimatorLayerPlayer::StillWaits(unsigned paramsVersion, bool loops, double rate, double seconds) const {
    const double remaining = std::max(0.0, seconds);
    return WaitingAt(paramsVersion, loops) && (remaining <= 0.0 || WaitsPastAt(rate, loops, remaining));
}

void AnimatorLayerPlayer::Start(AnimatorStepContext& ctx) {
    // Set before anything can fail: a layer whose entry leads to no state is not tried again at
    // each step, but stays empty until a Play or CrossFade gives it one. A CrossFade before the
    // first step does enter the default state, and blends from there.
    started_ = true;
    // A Play before the first step goes straight to its state.
    if (request_.kind == AnimatorRequest::Kind::Play) return;
    const AnimatorLayerDef& layer = ctx.graph.layers[static_cast<size_t>(layer_)];
    // Passing ctx as `taking` makes this a real entry, which uses up the triggers tested on the
    // way.
    const int state = EnterMachine(ctx, layer.stateMachine, false, &ctx, 0);
    if (state < 0) return;
    current_ = {state, 0.0, true, ctx.step};
    Record(ctx, AnimatorCallbackKind::StateEnter, current_);
}

// Tells which state the layer is in or would start in. Passing null as `taking` leaves triggers
// and recorded calls untouched, so asking changes nothing. A waiting CrossFade does not count,
// since the layer would still begin in its entry state; the answer may be -1.
int AnimatorLayerPlayer::PreviewState(const AnimatorView& view) const {
    if (started_) return current_.state;
    if (request_.kind == AnimatorRequest::Kind::Play) return request_.state;
    return EnterMachine(view, view.graph.layers[static_cast<size_t>(layer_)].stateMachine, false, nullptr, 0);
}

void AnimatorLayerPlayer::ApplyRequest(AnimatorStepContext& ctx) {
    if (request_.kind == AnimatorRequest::Kind::None) return;
    const AnimatorRequest req = request_;
    // Cleared first, so that a request is carried out once, even when it turns out to change
    // nothing.
    request_ = {};
    switch (req.kind) {
        case AnimatorRequest::Kind::None: return;
        case AnimatorRequest::Kind::SetTime:
            if (current_.state >= 0) {
                // Moves only the current state; a running blend and the state fading in go on as
                // they were. Marking it fresh lets an event lying exactly at the new time be sent.
                current_.time = req.normalizedTime;
                current_.fresh = true;
            }
            return;
        case AnimatorRequest::Kind::Play: {
            // Negative infinity is the default argument of Play and stands for "no time given";
            // any other value is taken as the starting time.
            const bool keep = std::isinf(req.normalizedTime) && req.normalizedTime < 0.0f;
            // Outside a blend, Play of the state already playing is no restart. With a time given,
            // or during a blend, the same state is left and entered again, with both calls
            // recorded.
            if (keep && !inTransition_ && current_.state == req.state) return;
            if (current_.state >= 0) Record(ctx, AnimatorCallbackKind::StateExit, current_);
            // A blend has two entered states, so both must get their exit call, the older first.
            if (inTransition_) Record(ctx, AnimatorCallbackKind::StateExit, next_);
            inTransition_ = false;
            current_ = {req.state, keep ? 0.0 : static_cast<double>(req.normalizedTime), true, ctx.step};
            Record(ctx, AnimatorCallbackKind::StateEnter, current_);
            return;
        }
        case AnimatorRequest::Kind::CrossFade: {
            // With nothing to fade from, the state is simply entered at time 0, and the duration
            // and offset are not used.
            if (current_.state < 0) {
                current_ = {req.state, 0.0, true, ctx.step};
                Record(ctx, AnimatorCallbackKind::StateEnter, current_);
                return;
            }
            if (inTransition_) {
                // The blend so far is dropped: the state being faded in becomes the one faded out.
                Record(ctx, AnimatorCallbackKind::StateExit, current_);
                current_ = next_;
                inTransition_ = false;
            }
            AnimatorStatePlay dest{req.state, 0.0, true, ctx.step};
            double offset = req.offset;
            // Seconds become a share of the state's length at its own speed: 0.5 s into a 2 s clip
            // played at speed 2, which lasts 1 s, is 0.5. The lower bound keeps a zero length from
            // dividing.
            if (req.offsetInSeconds) offset = req.offset / std::max(1e-6, static_cast<double>(Info(ctx, dest).length));
            BeginBlend(ctx, req.state, req.fixedDuration, req.duration, offset, false);
            return;
        }
    }
}

// Moves both states by the same seconds, up to the end of the blend or of the step, and leaves in
// `remaining` what the blend did not need. True means that the blend ended and next_ became the
// current state.
bool AnimatorLayerPlayer::AdvanceTransition(AnimatorStepContext& ctx, double& remaining) {
    // The blend is counted in seconds or in the current state's normalized time. A normalized
    // duration of 0.25 on a 2 s clip at speed 1 advances 0.5 per second and so takes 0.5 s. The
    // absolute value lets a state playing backwards blend out as well.
    const double perSecond = fixedDuration_ ? 1.0 : std::fabs(Rate(ctx, current_));
    const double need = duration_ - elapsed_;
    double seconds = remaining;
    bool completes = false;
    // A blend of no duration ends here without using any time, yet both states are still advanced
    // by 0 seconds, so a fresh one can send an event at its starting point.
    if (need <= 0.0) {
        seconds = 0.0;
        completes = true;
    } else if (perSecond > 0.0 && need / perSecond <= remaining) {
        seconds = need / perSecond;
        completes = true;
    }
    const std::optional<RootPose> from = AdvancePlay(ctx, current_, seconds);
    const std::optional<RootPose> to = AdvancePlay(ctx, next_, seconds);
    elapsed_ = completes ? duration_ : elapsed_ + seconds * perSecond;
    // Uses the weight at the end of this stretch, so elapsed_ must be updated first, and
    // inTransition_ must still be set, or the weight would be 0.
    AddRootMotion(ctx, Blend(from.value_or(RootPose{}), to.value_or(RootPose{}), TransitionWeight()));
    remaining = completes ? std::max(0.0, remaining - seconds) : 0.0;
    ctx.clock += seconds;
    if (!completes) return false;
    // Recorded after the advance, so the exit call sees the time the state reached, not where the
    // stretch began.
    Record(ctx, AnimatorCallbackKind::StateExit, current_);
    current_ = next_;
    next_ = {};
    inTransition_ = false;
    return true;
}

std::optional<RootPose> AnimatorLayerPlayer::AdvancePlay(AnimatorStepContext& ctx, AnimatorStatePlay& play, double seconds) {
    return AdvancePlay(ctx, play, ClipOf(ctx, play), seconds);
}

std::optional<RootPose> AnimatorLayerPlayer::AdvancePlay(AnimatorStepContext& ctx, AnimatorStatePlay& play,
                                                         const std::shared_ptr<AnimationClip>& clip, double seconds) {
    return Advance(ctx, play, clip, seconds, play.time + seconds * RateOf(ctx, play, clip.get()));
}

std::optional<RootPose> AnimatorLayerPlayer::AdvancePlayTo(AnimatorStepContext& ctx, AnimatorStatePlay& play, double seconds,
                                                           double end) {
    return Advance(ctx, play, ClipOf(ctx, play), seconds, end);
}

// The shared end of AdvancePlay and AdvancePlayTo. The time is stored unwrapped: 2.25 in a looping
// state is a quarter into its third pass, which exit times and event crossings depend on.
// `seconds` serves only to date the events.
std::optional<RootPose> AnimatorLayerPlayer::Advance(AnimatorStepContext& ctx, AnimatorStatePlay& play,
                                                     const std::shared_ptr<AnimationClip>& clip, double seconds, double t1) {
    const double t0 = play.time;
    std::optional<RootPose> motion;
    if (clip) {
        // A fresh play is looked at even when its time does not move, because an event may lie
        // exactly on its start.
        if (ctx.fireEvents && clip->eventCount() > 0 && (t1 != t0 || play.fresh)) {
            CollectEvents(ctx, play, clip, t0, t1, seconds);
        }
        if (ctx.root && clip->hasRootMotion() && t1 != t0) {
            // The cycle offset shifts where the clip is sampled but is not added to play.time, so
            // exit times are measured without it.
            const double c = CycleOffset(ctx, play);
            motion = clip->RootMotionBetween(t0 + c, t1 + c);
            if (Mirrored(ctx, play)) motion = motion->Mirrored();
        }
    }
    play.time = t1;
    play.fresh = false;
    return motion;
}

void AnimatorLayerPlayer::CollectEvents(AnimatorStepContext& ctx, const AnimatorStatePlay& play,
                                        const std::shared_ptr<AnimationClip>& clip, double t0, double t1,
                                        double seconds) const {
    // Going forward, the range leaves out its start and includes its end, so neighbouring steps
    // neither send an event twice nor skip it. With an event at 0.5, the step that ends on 0.5
    // sends it and the one that starts there does not. A fresh play includes its start too;
    // backwards the same rule is mirrored.
    const double c = CycleOffset(ctx, play);
    const double u0 = t0 + c;
    const double u1 = t1 + c;
    const bool loops = clip->isLooping();
    const bool inclusive = play.fresh;
    const double length = clip->length();
    const std::shared_ptr<const AnimationClip::EventList>& list = clip->eventList();
    auto push = [&](double x, int index) {
        // Dates the crossing by its share of the distance: at 0.5 between 0.4 and 0.6 in a stretch
        // of 0.1 s it falls 0.05 s after ctx.clock. Without movement the share is 0.
        const double share = (u1 != u0 && seconds > 0.0) ? (x - u0) / (u1 - u0) : 0.0;
        ctx.events.push_back({ctx.clock + share * seconds, layer_, ctx.sequence++, list, index, clip});
    };
    for (int j = 0; j < static_cast<int>(list->size()); ++j) {
        const double p = (*list)[static_cast<size_t>(j)].event.time / length;
        // Events placed before the start or past the end of the clip are left out.
        if (p < 0.0 || p > 1.0) continue;
        if (u1 >= u0) {
            if (!loops) {
                if ((inclusive ? p >= u0 : p > u0) && p <= u1) push(p, j);
                continue;
            }
            // The first pass whose copy of the event is not before u0: from 1.8, an event at 0.25
            // gives ceil(1.55) = 2, so 2.25. A copy exactly on u0 is skipped unless the play is
            // fresh.
            double k = std::ceil(u0 - p);
            if (!inclusive && k + p <= u0) k += 1.0;
            // The limit bounds the work when one step runs through a clip very many times;
            // crossings beyond it are not sent.
            for (int n = 0; k + p <= u1 && n < AnimationClip::MaxCrossingsPerEvent; ++n, k += 1.0) push(k + p, j);
        } else {
            if (!loops) {
                if ((inclusive ? p <= u0 : p < u0) && p >= u1) push(p, j);
                continue;
            }
            // Backwards, the last copy not after u0: from 1.8, an event at 0.25 gives floor(1.55)
            // = 1, so 1.25, and then one pass less each time.
            double k = std::floor(u0 - p);
            if (!inclusive && k + p >= u0) k -= 1.0;
            for (int n = 0; k + p >= u1 && n < AnimationClip::MaxCrossingsPerEvent; ++n, k -= 1.0) push(k + p, j);
        }
    }
}

void AnimatorLayerPlayer::AddRootMotion(AnimatorStepContext& ctx, const std::optional<RootPose>& motion) const {
    // Most steps carry no root motion: the identity followed by the identity is exactly the
    // identity, so the sum need not be worked out.
    if (!ctx.root || (!motion && ctx.rootUntouched)) return;
    const RootPose step = motion.value_or(RootPose{});
    // A blend hands over a pose even when neither state moves, so the identity is also tested by
    // value here, and rootUntouched can stay set.
    if (IsExactIdentity(step) && IsExactIdentity(*ctx.root)) return;
    *ctx.root = ctx.root->Then(step);
    ctx.rootUntouched = false;
}

// Any-state transitions come before the state's own, and within each kind the lowest index that is
// ready wins. When nothing is ready and no condition held, the state is noted as quiet.
std::optional<AnimatorLayerPlayer::Crossing> AnimatorLayerPlayer::DueTransition(AnimatorStepContext& ctx) {
    // The first any-state transition in list order that is ready: the earliest of the first
    // ready ones of the lists that may hold.
    const AnimatorLayerDef& layer = ctx.graph.layers[static_cast<size_t>(layer_)];
    bool someHold = false;
    auto ready = [&](int t, bool anyState) {
        const Readiness r = Ready(ctx, t, anyState);
        // Waits counts as holding: such a transition can become ready by time alone, so its state
        // must not be called quiet.
        someHold = someHold || r != Readiness::ConditionsFail;
        return r == Readiness::Ready;
    };
    int first = -1;
    auto firstReady = [&](const std::vector<int>& list) {
        for (const int t : list) {
            // Relies on each list being in ascending order. Once transition 7 is ready, a list of
            // 3 and 9 is tested at 3 and left at 9, as nothing further on could win.
            if (first >= 0 && t > first) return;
            if (ready(t, true)) {
                first = t;
                return;
            }
        }
    };
    firstReady(layer.anyStateUngated);
    for (const int gate : ctx.params.gatesOn()) {
        const int group = layer.anyStateGroupByGate[static_cast<size_t>(gate)];
        if (group >= 0) firstReady(layer.anyStateGroups[static_cast<size_t>(group)].transitions);
    }
    if (first >= 0) return Crossing{first, true};
    const AnimatorStateDef& state = ctx.graph.states[static_cast<size_t>(current_.state)];
    for (int i = 0; i < state.transitions.count; ++i) {
        const int t = state.transitions.first + i;
        if (ready(t, false)) return Crossing{t, false};
    }
    // Every transition that could leave the state was looked at (the groups whose gate is off
    // cannot hold), exit times included.
    if (!someHold) {
        // Good until the state or the parameter version changes. Ready tests the conditions before
        // the exit time, so this verdict does not depend on the play's time.
        quietState_ = current_.state;
        quietVersion_ = ctx.params.version();
    }
    return std::nullopt;
}

std::optional<AnimatorLayerPlayer::Crossing> AnimatorLayerPlayer::NextExitCrossing(AnimatorStepContext& ctx,
                                                                                  double remaining) const {
    const AnimatorLayerDef& layer = ctx.graph.layers[static_cast<size_t>(layer_)];
    const AnimatorStateDef& state = ctx.graph.states[static_cast<size_t>(current_.state)];
    if (layer.anyStateTimed.empty() && !state.timedTransitions) return std::nullopt;
    const double rate = Rate(ctx, current_);
    if (rate <= 0.0) return std::nullopt;
    std::optional<Crossing> best;
    auto consider = [&](int t, bool anyState) {
        const AnimatorTransitionDef& def = ctx.graph.transitions[static_cast<size_t>(t)];
        if (!def.hasExitTime) return;
        const std::optional<double> point = NextExitPoint(ctx, def);
        if (!point) return;
        const double seconds = (*point - current_.time) / rate;
        // On a tie the one considered first stays, so any-state transitions win over the state's
        // own, and earlier ones over later. Seconds within the slack past the step's end are
        // accepted, and cut to `remaining` below.
        if (seconds > remaining + TimeEpsilon || (best && seconds >= best->seconds)) return;
        if (!ConditionsHold(ctx, def)) return;
        // The same tests as in Ready. Null keeps Resolve from using up triggers or recording calls
        // while the candidates are only compared.
        if (anyState && !def.canTransitionToSelf && Resolve(ctx, def.target, nullptr, 0) == current_.state) return;
        if (Resolve(ctx, def.target, nullptr, 0) < 0) return;
        best = Crossing{t, anyState, std::min(seconds, remaining), *point};
    };
    for (const int t : layer.anyStateTimed) consider(t, true);
    for (int i = 0; i < state.transitions.count; ++i) consider(state.transitions.first + i, false);
    return best;
}

void AnimatorLayerPlayer::NoteWait(const AnimatorView& view) {
    // Void until the list is complete: each early return below leaves no note, and the next step
    // makes the full search.
    wait_.state = -1;
    if (current_.state == quietState_ && view.params.version() == quietVersion_) return;
    const AnimatorLayerDef& layer = view.graph.layers[static_cast<size_t>(layer_)];
    const AnimatorStateDef& state = view.graph.states[static_cast<size_t>(current_.state)];
    int count = 0;
    // The exit-time ways out that Ready would take once their time is met; what keeps the
    // others (their conditions, their target) changes only with the parameters.
    auto note = [&](int t, bool anyState) {
        const AnimatorTransitionDef& def = view.graph.transitions[static_cast<size_t>(t)];
        if (!def.hasExitTime || !ConditionsHold(view, def)) return true;
        const int target = Resolve(view, def.target, nullptr, 0);
        if (target < 0 || (anyState && !def.canTransitionToSelf && target == current_.state)) return true;
        // With more exit times than fit, the note is given up altogether, since a partial list
        // would let a step run past an exit time it left out.
        if (count == ExitWait::Capacity) return false;
        wait_.exitTimes[count++] = def.exitTime;
        return true;
    };
    for (const int t : layer.anyStateTimed) {
        if (!note(t, true)) return;
    }
    for (int i = 0; i < state.transitions.count; ++i) {
        if (!note(state.transitions.first + i, false)) return;
    }
    wait_.state = current_.state;
    wait_.version = view.params.version();
    wait_.count = count;
}

// The noted ways out are the only ones that can become ready, each as ExitTimeReached tells;
// one that loops with an exit time below 1 meets it only on a fresh play.
bool AnimatorLayerPlayer::Waiting(const AnimatorView& view, const AnimationClip* clip) const {
    return WaitingAt(view.params.version(), clip && clip->isLooping());
}

// A fresh play never counts as waiting, because it may have started right on an exit time, which
// only the full search notices.
bool AnimatorLayerPlayer::WaitingAt(unsigned paramsVersion, bool loops) const {
    if (wait_.state != current_.state || wait_.version != paramsVersion || current_.fresh) return false;
    for (int i = 0; i < wait_.count; ++i) {
        const double e = wait_.exitTimes[i];
        // A looping clip's exit time below 1 is left out here: it is met only in passing, which
        // WaitsPastAt tests.
        if ((!loops || e >= 1.0) && current_.time >= e - TimeEpsilon) return false;
    }
    return true;
}

// True when no noted exit time is met within `remaining` seconds, by NextExitCrossing's sums.
bool AnimatorLayerPlayer::WaitsPast(const AnimatorView& view, const AnimationClip* clip, double remaining) const {
    return WaitsPastAt(RateOf(view, current_, clip), clip && clip->isLooping(), remaining);
}

bool AnimatorLayerPlayer::WaitsPastAt(double rate, bool loops, double remaining) const {
    if (rate <= 0.0) return true;
    for (int i = 0; i < wait_.count; ++i) {
        const double e = wait_.exitTimes[i];
        const std::optional<double> point = NextExitPoint(e, loops);
        // Must agree with the comparison in NextExitCrossing, slack included, or a step could take
        // the short way past a crossing that the full search would have found.
        if (point && !((*point - current_.time) / rate > remaining + TimeEpsilon)) return false;
    }
    return true;
}

AnimatorLayerPlayer::Readiness AnimatorLayerPlayer::Ready(const AnimatorView& view, int transition, bool anyState) const {
    const AnimatorTransitionDef& t = view.graph.transitions[static_cast<size_t>(transition)];
    // Conditions come first, so that ConditionsFail is returned only for a reason that time cannot
    // change. A missing target is reported as Waits.
    if (!ConditionsHold(view, t)) return Readiness::ConditionsFail;
    if (t.hasExitTime && !ExitTimeReached(view, t)) return Readiness::Waits;
    const int target = Resolve(view, t.target, nullptr, 0);
    if (target < 0) return Readiness::Waits;
    return anyState && !t.canTransitionToSelf && target == current_.state ? Readiness::Waits : Readiness::Ready;
}

// A clip that loops meets an exit time below 1 once in every play; otherwise an exit time
// is one moment, and once it has passed the transition waits only for its conditions.
std::optional<double> AnimatorLayerPlayer::NextExitPoint(const AnimatorView& view, const AnimatorTransitionDef& t) const {
    return NextExitPoint(t.exitTime, Loops(view, current_));
}

// Gives the next exit point strictly after the current time. Looping at 2.3 with an exit time of
// 0.75 gives floor(1.55) + 1 = 2, so 2.75; standing exactly on 2.75 gives 3.75. An exit time of
// 1.5 is met once, in the second pass.
std::optional<double> AnimatorLayerPlayer::NextExitPoint(double e, bool loops) const {
    if (!loops || e >= 1.0) {
        if (e > current_.time) return e;
        return std::nullopt;
    }
    const double k = std::floor(current_.time - e) + 1.0;
    return k + e;
}

bool AnimatorLayerPlayer::ExitTimeReached(const AnimatorView& view, const AnimatorTransitionDef& t) const {
    const double e = t.exitTime;
    if (!Loops(view, current_) || e >= 1.0) return current_.time >= e - TimeEpsilon;
    // A looping state meets its exit time only as it passes; a state that starts right on it meets it too.
    if (!current_.fresh) return false;
    // Only the position within the pass counts: a play started at 1.25 is right on an exit time of
    // 0.25.
    const double phase = current_.time - std::floor(current_.time);
    return std::fabs(phase - e) <= TimeEpsilon;
}

void AnimatorLayerPlayer::StartTransition(AnimatorStepContext& ctx, const Crossing& crossing) {
    const AnimatorTransitionDef& t = ctx.graph.transitions[static_cast<size_t>(crossing.transition)];
    // Resolved before the triggers are consumed, so the entry and exit transitions on the way can
    // still test the trigger that started this one.
    const int state = Resolve(ctx, t.target, &ctx, 0);
    ConsumeTriggers(ctx, t);
    // Counted even when no state is found, so that such a transition also uses up the step's limit
    // and the loop in Step comes to an end.
    ++transitionsThisStep_;
    if (state < 0) return;
    BeginBlend(ctx, state, t.hasFixedDuration, t.duration, t.offset, crossing.anyState);
}

// The new state's enter call is recorded here, while the old state's exit call follows only when
// AdvanceTransition ends the blend: for the length of the blend both count as entered. A negative
// duration becomes 0, which ends on the loop's next turn.
void AnimatorLayerPlayer::BeginBlend(AnimatorStepContext& ctx, int state, bool fixed, float duration, double offset,
                                     bool anyState) {
    next_ = {state, offset, true, ctx.step};
    Record(ctx, AnimatorCallbackKind::StateEnter, next_);
    inTransition_ = true;
    fixedDuration_ = fixed;
    duration_ = std::max(0.0f, duration);
    elapsed_ = 0.0;
    anyStateTransition_ = anyState;
}

// With `taking` set the way is really taken: state machine calls are recorded and the
// triggers of the transitions on the way consumed.
int AnimatorLayerPlayer::Resolve(const AnimatorView& view, const AnimatorTarget& target, AnimatorStepContext* taking,
                                 int depth) const {
    // Ends the search when machines lead to one another in a circle. Each machine passed adds at
    // least two to the depth; the answer is then -1, as for a missing target.
    if (depth > MaxResolveDepth) return -1;
    switch (target.kind) {
        case AnimatorTargetKind::None: return -1;
        case AnimatorTargetKind::State: return target.index;
        case AnimatorTargetKind::StateMachine: return EnterMachine(view, target.index, true, taking, depth + 1);
        case AnimatorTargetKind::Exit: return LeaveMachine(view, target.index, taking, depth + 1);
    }
    return -1;
}

int AnimatorLayerPlayer::EnterMachine(const AnimatorView& view, int machine, bool announce, AnimatorStepContext* taking,
                                      int depth) const {
    const AnimatorStateMachineDef& m = view.graph.machines[static_cast<size_t>(machine)];
    // The layer's own machine is never entered or left: it is the layer.
    if (taking && announce && m.parent >= 0) RecordMachine(*taking, AnimatorCallbackKind::StateMachineEnter, machine);
    // The first entry transition that holds decides alone: if it leads to no state, the default
    // target is not tried in its place.
    const int entry = FirstHolding(view, m.entryTransitions.first, m.entryTransitions.count);
    if (entry >= 0) {
        const AnimatorTransitionDef& t = view.graph.transitions[static_cast<size_t>(entry)];
        const int state = Resolve(view, t.target, taking, depth + 1);
        // After Resolve, so that machines further in still see the trigger set.
        if (taking) ConsumeTriggers(view, t);
        return state;
    }
    return Resolve(view, m.defaultTarget, taking, depth + 1);
}

int AnimatorLayerPlayer::LeaveMachine(const AnimatorView& view, int machine, AnimatorStepContext* taking, int depth) const {
    const AnimatorStateMachineDef& m = view.graph.machines[static_cast<size_t>(machine)];
    // The layer's own machine has nowhere to leave to, so an exit from it starts it over from its
    // entry, without any state machine call.
    if (m.parent < 0) return EnterMachine(view, machine, false, taking, depth + 1);
    // Recorded before the way out is followed, so it comes ahead of the enter calls of the
    // machines reached next.
    if (taking) RecordMachine(*taking, AnimatorCallbackKind::StateMachineExit, machine);
    const int out = FirstHolding(view, m.exitTransitions.first, m.exitTransitions.count);
    if (out >= 0) {
        const AnimatorTransitionDef& t = view.graph.transitions[static_cast<size_t>(out)];
        const int state = Resolve(view, t.target, taking, depth + 1);
        if (taking) ConsumeTriggers(view, t);
        return state;
    }
    // No way out of the machine holds: the parent starts over from its entry.
    return EnterMachine(view, m.parent, false, taking, depth + 1);
}

// Looks at conditions alone; exit times play no part on entry and exit transitions. One without
// conditions holds at once, so nothing after it in the list is reached.
int AnimatorLayerPlayer::FirstHolding(const AnimatorView& view, int first, int count) const {
    for (int i = 0; i < count; ++i) {
        if (ConditionsHold(view, view.graph.transitions[static_cast<size_t>(first + i)])) return first + i;
    }
    return -1;
}

// All conditions must hold, and an empty list does. A transition with only an exit time therefore
// depends on time alone.
bool AnimatorLayerPlayer::ConditionsHold(const AnimatorView& view, const AnimatorTransitionDef& t) const {
    for (int i = 0; i < t.conditions.count; ++i) {
        const AnimatorCondition& c = view.graph.conditions[static_cast<size_t>(t.conditions.first + i)];
        const AnimatorParamValue& v = view.params[static_cast<size_t>(c.parameter)];
        const bool isFloat = c.parameterType == AnimatorControllerParameterType::Float;
        const double value = isFloat ? static_cast<double>(v.f) : static_cast<double>(v.i);
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = v.i != 0; break;
            case AnimatorConditionMode::IfNot: holds = v.i == 0; break;
            case AnimatorConditionMode::Greater: holds = value > c.threshold; break;
            case AnimatorConditionMode::Less: holds = value < c.threshold; break;
            case AnimatorConditionMode::Equals: holds = value == c.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = value != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

void AnimatorLayerPlayer::ConsumeTriggers(const AnimatorView& view, const AnimatorTransitionDef& t) const {
    for (int i = 0; i < t.conditions.count; ++i) {
        const AnimatorCondition& c = view.graph.conditions[static_cast<size_t>(t.conditions.first + i)];
        // Only a trigger tested for being set is turned off; one tested with IfNot stays as it is.
        if (c.mode == AnimatorConditionMode::If && c.parameterType == AnimatorControllerParameterType::Trigger) {
            view.params.SetInt(static_cast<size_t>(c.parameter), 0);
        }
    }
}

// Only calls that some behaviour of the state or machine takes are recorded.
void AnimatorLayerPlayer::Record(AnimatorStepContext& ctx, AnimatorCallbackKind kind, const AnimatorStatePlay& play) const {
    const std::uint32_t hook =
        kind == AnimatorCallbackKind::StateEnter ? StateMachineBehaviour::StateEnterHook : StateMachineBehaviour::StateExitHook;
    if (!(ctx.graph.states[static_cast<size_t>(play.state)].hooks & hook)) return;
    // The info is taken now, since the play moves on before the call is made.
    ctx.callbacks.push_back({kind, layer_, play.state, Info(ctx, play)});
}

void AnimatorLayerPlayer::RecordMachine(AnimatorStepContext& ctx, AnimatorCallbackKind kind, int machine) {
    const std::uint32_t hook = kind == AnimatorCallbackKind::StateMachineEnter ? StateMachineBehaviour::StateMachineEnterHook
                                                                              : StateMachineBehaviour::StateMachineExitHook;
    if (!(ctx.graph.machines[static_cast<size_t>(machine)].hooks & hook)) return;
    // There is no play to describe for a machine, so the info stays empty. The layer comes from
    // ctx, where Step put it.
    ctx.callbacks.push_back({kind, ctx.layer, machine, {}});
}

const std::shared_ptr<AnimationClip>& AnimatorLayerPlayer::ClipOf(const AnimatorView& view,
                                                                   const AnimatorStatePlay& play) const {
    // Asked of the controller rather than of the graph: ClipAt is virtual, so the controller
    // decides which clip stands at an index.
    return view.controller.ClipAt(view.graph.states[static_cast<size_t>(play.state)].clip);
}

double AnimatorLayerPlayer::Rate(const AnimatorView& view, const AnimatorStatePlay& play) const {
    return RateOf(view, play, ClipOf(view, play).get());
}

// Normalized time per second: speed 1.5 with a parameter of 2 on a 2 s clip gives 1.5 passes a
// second. Negative values play backwards. The clip is passed in so that a caller that has it need
// not look it up again.
double AnimatorLayerPlayer::RateOf(const AnimatorView& view, const AnimatorStatePlay& play, const AnimationClip* clip) const {
    const AnimatorStateDef& s = view.graph.states[static_cast<size_t>(play.state)];
    const double multiplier = s.speedParameter >= 0 ? view.params[static_cast<size_t>(s.speedParameter)].f : 1.0;
    return s.speed * multiplier / LengthOf(clip);
}

double AnimatorLayerPlayer::CycleOffset(const AnimatorView& view, const AnimatorStatePlay& play) const {
    const AnimatorStateDef& s = view.graph.states[static_cast<size_t>(play.state)];
    // The parameter replaces the state's own offset, unlike the speed parameter, which multiplies
    // the state's speed.
    return s.cycleOffsetParameter >= 0 ? view.params[static_cast<size_t>(s.cycleOffsetParameter)].f : s.cycleOffset;
}

bool AnimatorLayerPlayer::Mirrored(const AnimatorView& view, const AnimatorStatePlay& play) const {
    const AnimatorStateDef& s = view.graph.states[static_cast<size_t>(play.state)];
    return s.mirrorParameter >= 0 ? view.params[static_cast<size_t>(s.mirrorParameter)].i != 0 : s.mirror;
}

bool AnimatorLayerPlayer::Loops(const AnimatorView& view, const AnimatorStatePlay& play) const {
    const std::shared_ptr<AnimationClip>& clip = ClipOf(view, play);
    return clip && clip->isLooping();
}

AnimatorStateInfo AnimatorLayerPlayer::Info(const AnimatorView& view, const AnimatorStatePlay& play) const {
    AnimatorStateInfo info;
    if (play.state < 0) return info;
    const AnimatorStateDef& s = view.graph.states[static_cast<size_t>(play.state)];
    const double multiplier = s.speedParameter >= 0 ? view.params[static_cast<size_t>(s.speedParameter)].f : 1.0;
    const double speed = s.speed * multiplier;
    const AnimationClip* clip = ClipOf(view, play).get();
    const double length = LengthOf(clip);
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = static_cast<float>(play.time);
    // The length is how long one pass really takes: a 3 s clip at speed -1.5 reports 2 s. At speed
    // 0, where it would never end, the clip's own length is given.
    info.length = static_cast<float>(speed != 0.0 ? length / std::fabs(speed) : length);
    info.speed = s.speed;
    info.speedMultiplier = static_cast<float>(multiplier);
    info.loop = clip && clip->isLooping();
    return info;
}

AnimatorTransitionInfo AnimatorLayerPlayer::TransitionInfo() const {
    AnimatorTransitionInfo info;
    // Outside a blend the duration and unit are left over from the last one, so the default info
    // is returned instead.
    if (!inTransition_) return info;
    info.normalizedTime = TransitionWeight();
    info.duration = static_cast<float>(duration_);
    info.durationUnit = fixedDuration_ ? DurationUnit::Fixed : DurationUnit::Normalized;
    info.anyState = anyStateTransition_;
    return info;
}

float AnimatorLayerPlayer::TransitionWeight() const {
    if (!inTransition_) return 0.0f;
    // A blend without duration counts as finished, which also avoids dividing by zero. Otherwise
    // 0.1 elapsed out of 0.4 gives a weight of 0.25.
    if (duration_ <= 0.0) return 1.0f;
    return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

}  // namespace Engine
