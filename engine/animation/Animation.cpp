/*
 * Plays named clips against the clock and sends the clip events that each step passes. Play marks
 * a state as enabled, Update or FixedUpdate calls Step, and Step has AdvanceState move each
 * enabled state and collect the events in crossings_. They are sent only after every state has
 * moved, in the order of their moments. States belong to states_, so a pointer from GetState lasts
 * until that name is replaced or removed.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationEventSender.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

VESK_REGISTER_ENUM(WrapMode, "Engine.WrapMode", {"Default", WrapMode::Default}, {"Once", WrapMode::Once}, {"Loop", WrapMode::Loop},
          {"ClampForever", WrapMode::ClampForever})

VESK_COMPONENT(Animation, "Engine.Animation", Behaviour) {
    f.Field("playAutomatically", &Animation::playAutomatically);
    f.Field("animatePhysics", &Animation::animatePhysics);
    f.Field("wrapMode", &Animation::wrapMode);
    f.Property<std::shared_ptr<ControllerAsset>>(
        "clips", [](const Animation& a) { return a.clipsAsset(); },
        [](Animation& a, std::shared_ptr<ControllerAsset> asset) {
            // Setting the same asset again is passed over: SetClips would put new, stopped states
            // in place of those that play.
            if (asset != a.clipsAsset()) a.SetClips(asset);
        });
}

Animation::Animation(const Animation& other)
    : Behaviour(other),
      playAutomatically(other.playAutomatically),
      animatePhysics(other.animatePhysics),
      wrapMode(other.wrapMode),
      clip_(other.clip_),
      clipsAsset_(other.clipsAsset_) {
    // The new states share the clips but start at time 0 and speed 1, not enabled.
    for (const auto& s : other.states_) states_.push_back(std::make_unique<AnimationState>(s->name(), s->clip(), s->wrapMode));
}

Animation::~Animation() = default;

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
    clip_ = std::move(clip);
    // A state that already has the name is kept, with its time and whether it plays. SetClips
    // relies on this: its first clip was added just before, so naming it the default adds nothing.
    if (clip_ && !GetState(clip_->name())) AddClip(clip_, clip_->name());
}

void Animation::SetClips(const std::shared_ptr<ControllerAsset>& asset) {
    clipsAsset_ = asset;
    // A null asset clears the reference and leaves the states and the default clip as they are.
    if (!asset) return;
    const auto clips = AnimationClip::LoadAll(*asset);
    for (const auto& c : clips) AddClip(c, c->name());
    if (!clips.empty()) SetClip(clips.front());
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string newName) {
    if (!clip) {
        Debug::LogError("Animation.AddClip: no clip to add as '" + newName + "' on '" + name() + "'");
        return;
    }
    // The state takes the component's wrapMode as it is now; a later change of that field does not
    // reach it.
    auto state = std::make_unique<AnimationState>(std::move(newName), std::move(clip), wrapMode);
    for (auto& s : states_) {
        if (s->name() == state->name()) {
            // Replaced in place, so the order of GetStates holds. The old state is destroyed here
            // and the new one is stopped, even if the old one was playing.
            s = std::move(state);
            return;
        }
    }
    states_.push_back(std::move(state));
    crossings_.reserve(8 * states_.size());
}

void Animation::RemoveClip(std::string_view clipName) {
    std::erase_if(states_, [&](const auto& s) { return s->name() == clipName; });
}

std::vector<const AnimationState*> Animation::GetStates() const {
    std::vector<const AnimationState*> states;
    states.reserve(states_.size());
    for (const auto& s : states_) states.push_back(s.get());
    return states;
}

AnimationState* Animation::GetState(std::string_view stateName) const {
    for (const auto& s : states_) {
        if (s->name() == stateName) return s.get();
    }
    return nullptr;
}

bool Animation::Play() {
    if (!clip_) return false;
    return Play(clip_->name());
}

bool Animation::Play(std::string_view stateName) {
    AnimationState* target = GetState(stateName);
    if (!target) {
        Debug::LogWarning("Animation.Play: no clip named '" + std::string(stateName) + "' on '" + name() + "'");
        return false;
    }
    for (auto& s : states_) {
        if (s.get() != target && s->enabled) {
            s->enabled = false;
            s->time = 0.0f;
        }
    }
    // A state that already plays is left alone, so its first event is not sent again. For a
    // stopped one fresh_ lets an event at the very start time fire. The time is not reset, so a
    // position set beforehand is where it starts.
    if (!target->enabled) {
        target->enabled = true;
        target->fresh_ = true;
    }
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

void Animation::Stop(std::string_view stateName) {
    if (AnimationState* s = GetState(stateName)) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

bool Animation::IsPlaying(std::string_view stateName) const {
    const AnimationState* s = GetState(stateName);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

void Animation::Start() {
    if (playAutomatically && clip_) Play();
}

void Animation::Update() {
    // Exactly one of Update and FixedUpdate steps, depending on animatePhysics; otherwise the time
    // would count twice.
    if (!animatePhysics) Step(Time::deltaTime());
}

void Animation::FixedUpdate() {
    if (animatePhysics) Step(Time::fixedDeltaTime());
}

void Animation::Update(float deltaTime) {
    // An event's receiver may call this while Step is still sending, and a nested step would clear
    // crossings_ under that loop.
    if (stepping_) return;
    Step(deltaTime);
}

void Animation::Step(float deltaTime) {
    if (!gameObject()) return;
    stepping_ = true;
    crossings_.clear();
    for (auto& s : states_) {
        if (s->enabled) AdvanceState(*s, deltaTime);
    }
    // No event crossed, the usual step: nothing to order or send.
    if (crossings_.empty()) {
        stepping_ = false;
        return;
    }
    // AdvanceState adds all plays of one event before the next event. With a length of 1, events
    // at 0.2 and 0.6 and a step from 0 to 1.5, they arrive as 0.2, 1.2, 0.6 and have to be put in
    // order. Equal moments keep the order of states and events.
    std::stable_sort(crossings_.begin(), crossings_.end(), [](const Crossing& a, const Crossing& b) { return a.at < b.at; });
    const std::shared_ptr<ObjectControl> alive = control();
    for (const Crossing& c : crossings_) {
        AnimationEventSender::Send(*gameObject(), (*c.events)[static_cast<size_t>(c.index)], *c.clip);
        // A receiver may have destroyed the object, and this component with it. The local handle
        // still tells, and no member may be touched after that.
        if (!alive->object) return;
    }
    crossings_.clear();
    stepping_ = false;
}

void Animation::AdvanceState(AnimationState& state, float deltaTime) {
    const std::shared_ptr<AnimationClip>& clip = state.clip();
    const double length = clip->length();
    WrapMode wrap = state.wrapMode == WrapMode::Default ? (clip->isLooping() ? WrapMode::Loop : WrapMode::Once) : state.wrapMode;
    const double t0 = state.time;
    double t1 = t0 + static_cast<double>(deltaTime) * state.speed;
    // Past the end, the rest of the step is cut off here, so an event at the very end still counts
    // as reached.
    if (wrap != WrapMode::Loop) t1 = std::clamp(t1, 0.0, length);
    const bool inclusive = state.fresh_;
    const auto& list = clip->eventList();
    const double span = t1 - t0;
    for (int j = 0; j < static_cast<int>(list->size()); ++j) {
        const double e = (*list)[static_cast<size_t>(j)].event.time;
        if (e < 0.0 || e > length || span < 0.0) continue;
        // The moment as a share of the step, so that states of different speeds can be compared. A
        // step of no length puts everything at 0 instead of dividing by zero.
        const auto at = [&](double x) { return span > 0.0 ? (x - t0) / span : 0.0; };
        if (wrap != WrapMode::Loop) {
            // The start is left out and the end counts, so an event at 0.5 fires in the step from
            // 0.4 to 0.5 and not again in the one from 0.5. A fresh state also counts its start.
            if ((inclusive ? e >= t0 : e > t0) && e <= t1) crossings_.push_back({at(e), list, j, clip});
            continue;
        }
        // k is the first play in which the event lies at or after t0. With length 2, event 0.5 and
        // a step from 1.9 to 2.6, k is 1 and the event falls at 2.5. The next line moves on by one
        // play if the event lies exactly at t0 and the last step has sent it.
        double k = std::ceil((t0 - e) / length);
        if (!inclusive && k * length + e <= t0) k += 1.0;
        for (int n = 0; k * length + e <= t1 && n < AnimationClip::MaxCrossingsPerEvent; ++n, k += 1.0) {
            crossings_.push_back({at(k * length + e), list, j, clip});
        }
    }
    state.fresh_ = false;
    if (wrap == WrapMode::Loop) {
        state.time = static_cast<float>(t1 >= length ? std::fmod(t1, length) : t1);
    } else if (wrap == WrapMode::Once && t1 >= length) {
        // Done before the events are sent, so a receiver of the last event finds the state stopped
        // and can play it anew.
        state.enabled = false;
        state.time = 0.0f;
    } else {
        state.time = static_cast<float>(t1);
    }
}

}  // namespace Engine
