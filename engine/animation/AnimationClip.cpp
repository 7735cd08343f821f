/*
 * Builds animation clips from JSON and works out how far their root moves between two positions.
 * LoadAll passes each entry to FromJson, which reads the events and root motion and hands them to
 * the same setters other code uses. Bad input is logged and costs as little as possible: an event,
 * a key or a clip is skipped and the rest still loads. Positions are counted in plays, so 2.25 is
 * a quarter into the third play of a looping clip. RootMotionBetween joins poses from SampleRoot,
 * which keeps recent results, so a change of motion has to drop them.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/AnimationJson.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

namespace Engine {

namespace {

// A clip of no length would make every position infinite.
constexpr float MinimumLength = 1e-3f;
// A step longer than this many plays of one clip is cut short: the motion of the rest is lost.
constexpr double MaximumPlaysPerStep = 10000.0;

// Builds a new list on every change instead of editing the old one, so whoever still holds the old
// list, such as an Animation in the middle of sending, keeps valid indexes. Events of equal time
// stay in the order they were given.
std::shared_ptr<const AnimationClip::EventList> Stored(std::vector<AnimationEvent> events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    auto list = std::make_shared<AnimationClip::EventList>();
    list->reserve(events.size());
    for (auto& e : events) {
        // Both are made from the event's strings before the event is moved away; afterwards those
        // strings would no longer hold the text.
        MessageArg text(e.stringParameter);
        MethodName function(e.functionName);
        list->push_back({std::move(e), std::move(text), std::move(function)});
    }
    return list;
}

std::optional<AnimationEvent> ReadEvent(const nlohmann::json& doc, const std::string& where) {
    using namespace AnimationJson;
    if (!doc.is_object()) {
        Debug::LogError(where + ": an event must be an object; skipped");
        return std::nullopt;
    }
    CheckKeys(doc, {"time", "function", "int", "float", "text", "object"}, where);
    AnimationEvent e;
    bool ok = ReadFloat(doc, "time", e.time, where) && ReadString(doc, "function", e.functionName, where) &&
              ReadInt(doc, "int", e.intParameter, where) && ReadFloat(doc, "float", e.floatParameter, where) &&
              ReadString(doc, "text", e.stringParameter, where) && ReadString(doc, "object", e.objectPath, where);
    if (ok && e.functionName.empty()) {
        Debug::LogError(where + ": an event needs a 'function'; skipped");
        ok = false;
    }
    // Searching back from position 0 can match only at the start, so this is a prefix test:
    // "path:Door" passes and "Door" does not. An empty object path is allowed.
    if (ok && !e.objectPath.empty() && e.objectPath.rfind("path:", 0) != 0) {
        Debug::LogError(where + ": 'object' must be \"path:...\", not '" + e.objectPath + "'; skipped");
        ok = false;
    }
    if (!ok) return std::nullopt;
    return e;
}

bool ReadRootMotion(const nlohmann::json& doc, AnimationClip& clip, const std::string& where) {
    using namespace AnimationJson;
    if (!doc.is_object()) {
        Debug::LogError(where + ": 'rootMotion' must be an object; the clip has none");
        return false;
    }
    CheckKeys(doc, {"position", "rotation", "keys"}, where);
    // A key list wins over a linear motion. When none of its keys is usable, the clip is left
    // without root motion; the linear values are not used instead.
    if (const nlohmann::json* keys = List(doc, "keys", where)) {
        if (doc.contains("position") || doc.contains("rotation")) {
            Debug::LogError(where + ": 'rootMotion' has 'keys' and a linear motion; the keys are used");
        }
        std::vector<RootMotionKey> out;
        for (size_t i = 0; i < keys->size(); ++i) {
            const std::string at = where + ", root key " + std::to_string(i);
            const nlohmann::json& k = (*keys)[i];
            if (!k.is_object()) {
                Debug::LogError(at + ": must be an object; skipped");
                continue;
            }
            CheckKeys(k, {"time", "position", "rotation"}, at);
            RootMotionKey key;
            if (!k.contains("time")) {
                Debug::LogError(at + ": needs a 'time'; skipped");
                continue;
            }
            if (!ReadFloat(k, "time", key.time, at) || !ReadVector3(k, "position", key.position, at) ||
                !ReadRotation(k, "rotation", key.rotation, at)) {
                continue;
            }
            // Compared with the last key kept, not the last one read: times 0, 0.5, 0.3, 0.6 keep
            // 0, 0.5 and 0.6. Equal times are allowed and make the pose jump at that moment.
            if (!out.empty() && key.time < out.back().time) {
                Debug::LogError(at + ": keys must come in time order; skipped");
                continue;
            }
            out.push_back(key);
        }
        if (!out.empty()) clip.SetRootMotionKeys(std::move(out));
        return true;
    }
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    if (!ReadVector3(doc, "position", position, where) || !ReadRotation(doc, "rotation", rotation, where)) return false;
    clip.SetRootMotion(position, rotation);
    return true;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop), events_(std::make_shared<EventList>()) {
    // Written as a negated comparison because NaN fails every comparison and is caught this way;
    // infinity needs the second test. The length is therefore above zero, and callers such as
    // AdvanceState can divide by it.
    if (!(length_ >= MinimumLength) || !std::isfinite(length_)) {
        Debug::LogError("AnimationClip '" + name_ + "': length " + std::to_string(length) + " is not usable; " +
                        std::to_string(MinimumLength) + " s is used");
        length_ = MinimumLength;
    }
}

// Returns null when the clip itself is unusable. A bad event or root motion is left out and the
// clip is still returned.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& doc, std::string_view where) {
    using namespace AnimationJson;
    const std::string at(where);
    if (!doc.is_object()) {
        Debug::LogError(at + ": a clip must be an object; skipped");
        return nullptr;
    }
    CheckKeys(doc, {"name", "length", "loop", "events", "rootMotion"}, at);
    std::string name;
    float length = 0.0f;
    bool loop = false;
    if (!ReadString(doc, "name", name, at) || !ReadFloat(doc, "length", length, at) || !ReadBool(doc, "loop", loop, at)) {
        return nullptr;
    }
    if (name.empty()) {
        Debug::LogError(at + ": a clip needs a 'name'; skipped");
        return nullptr;
    }
    const std::string clipAt = at + ", clip " + Quoted(name);
    // Refuses zero, negative values and NaN. A length such as 0.0005 passes here and is raised to
    // MinimumLength by the constructor.
    if (!(length > 0.0f)) {
        Debug::LogError(clipAt + ": 'length' must be above 0 seconds; skipped");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    if (const nlohmann::json* list = List(doc, "events", clipAt)) {
        std::vector<AnimationEvent> events;
        for (size_t i = 0; i < list->size(); ++i) {
            // The number in the message is the place in the document, which still fits after
            // earlier events were skipped.
            if (auto e = ReadEvent((*list)[i], clipAt + ", event " + std::to_string(i))) events.push_back(std::move(*e));
        }
        clip->SetEvents(std::move(events));
    }
    if (doc.contains("rootMotion")) ReadRootMotion(doc["rootMotion"], *clip, clipAt + ", root motion");
    return clip;
}

std::vector<std::shared_ptr<AnimationClip>> AnimationClip::LoadAll(const ControllerAsset& asset) {
    std::vector<std::shared_ptr<AnimationClip>> out;
    const std::string where = "controller '" + asset.name + "'";
    const nlohmann::json* list = AnimationJson::List(asset.document(), "clips", where);
    if (!list) return out;
    for (size_t i = 0; i < list->size(); ++i) {
        // A clip that fails is left out, so places in the result need not match places in the
        // document.
        if (auto clip = FromJson((*list)[i], where + ", clips[" + std::to_string(i) + "]")) out.push_back(std::move(clip));
    }
    return out;
}

std::vector<AnimationEvent> AnimationClip::events() const {
    std::vector<AnimationEvent> out;
    out.reserve(events_->size());
    for (const StoredEvent& e : *events_) out.push_back(e.event);
    return out;
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    events_ = Stored(std::move(events));
    ContentChanged();
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Copies and sorts the whole list for each event added; SetEvents does it once for many. The
    // new event comes after those of the same time.
    std::vector<AnimationEvent> all = events();
    all.push_back(std::move(event));
    events_ = Stored(std::move(all));
    ContentChanged();
}

void AnimationClip::SetRootMotion(Vector3 position, Quaternion rotation) {
    rootKind_ = RootKind::Linear;
    linearPosition_ = position;
    // Kept as angle and axis so that WorkOutRoot can scale the turn: half a play gives half the
    // angle about the same axis.
    rotation.ToAngleAxis(linearAngle_, linearAxis_);
    keys_.clear();
    // The kept samples belong to the old motion; SampleRoot would go on returning them for the
    // same fractions.
    ForgetSamples();
    ContentChanged();
}

void AnimationClip::SetRootMotionKeys(std::vector<RootMotionKey> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const RootMotionKey& a, const RootMotionKey& b) { return a.time < b.time; });
    keys_ = std::move(keys);
    // An empty list counts as no motion, which is what lets WorkOutRoot use the first and last key
    // without a check.
    rootKind_ = keys_.empty() ? RootKind::None : RootKind::Keys;
    ForgetSamples();
    ContentChanged();
}

void AnimationClip::ClearRootMotion() {
    // The kept samples can stay: SampleRoot returns before it looks at them while the kind is
    // None, and both setters drop them before another motion is sampled.
    rootKind_ = RootKind::None;
    keys_.clear();
    ContentChanged();
}

RootPose AnimationClip::SampleRoot(double fraction) const {
    // NaN (a speed parameter set to NaN) fails every bound test below, and the key search would
    // run off the end: it reads as the clip's start.
    fraction = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    if (rootKind_ == RootKind::None) return {};
    // By bits, as -0 gives another pose than 0.
    const auto bits = std::bit_cast<std::uint64_t>(fraction);
    // Plain search through the kept poses. A caller that moves on from its last position finds
    // that pose here and has just the new one worked out.
    for (int i = 0; i < keptCount_; ++i) {
        if (kept_[i].fraction == bits) return kept_[i].pose;
    }
    const RootPose pose = WorkOutRoot(fraction);
    // The oldest sample is overwritten once the ring is full. keptCount_ grows with keptNext_
    // until that wraps to 0, then stays at KeptSamples, so the search above reads no slot that was
    // not filled since the last ForgetSamples.
    kept_[keptNext_] = {bits, pose};
    keptNext_ = (keptNext_ + 1) % KeptSamples;
    keptCount_ = std::max(keptCount_, keptNext_ == 0 ? KeptSamples : keptNext_);
    return pose;
}

void AnimationClip::ForgetSamples() const {
    keptCount_ = 0;
    keptNext_ = 0;
}

RootPose AnimationClip::WorkOutRoot(double fraction) const {
    switch (rootKind_) {
        case RootKind::None: return {};
        case RootKind::Linear: {
            const float f = static_cast<float>(fraction);
            return {linearPosition_ * f, Quaternion::AngleAxis(linearAngle_ * f, linearAxis_)};
        }
        case RootKind::Keys: break;
    }
    // Keys are timed in seconds, so the fraction is turned into a time first.
    const float t = static_cast<float>(fraction) * length_;
    // Before the first key and after the last the pose is held. These two returns also ensure that
    // the search below finds a key on either side; a single key is settled here.
    if (t <= keys_.front().time) return {keys_.front().position, keys_.front().rotation};
    if (t >= keys_.back().time) return {keys_.back().position, keys_.back().rotation};
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                       [](float time, const RootMotionKey& k) { return time < k.time; });
    const RootMotionKey& b = *next;
    const RootMotionKey& a = *(next - 1);
    const float span = b.time - a.time;
    // With keys at 0.5 and 1.5 in a clip of length 2, a fraction of 0.5 gives t = 1 and w = 0.5,
    // halfway between them.
    const float w = span > 0.0f ? (t - a.time) / span : 1.0f;
    return {Vector3::LerpUnclamped(a.position, b.position, w), Quaternion::Slerp(a.rotation, b.rotation, w)};
}

// Undoes the pose at the start and then applies the one at the end, so the result is relative to
// where the root stood at from.
RootPose AnimationClip::Between(double from, double to) const { return SampleRoot(from).Inverse().Then(SampleRoot(to)); }

RootPose AnimationClip::RootMotionBetween(double from, double to) const {
    // NaN would slip past the comparisons below and reach the floor and the loop, so it counts as
    // no motion.
    if (rootKind_ == RootKind::None || from == to || std::isnan(from) || std::isnan(to)) return {};
    // Backwards is the inverse of the same stretch forwards, so the rest can take from < to for
    // granted.
    if (to < from) return RootMotionBetween(to, from).Inverse();
    // Without a loop nothing moves outside the one play: 0.8 to 1.3 gives the motion from 0.8 to
    // 1, and 1.2 to 1.5 gives none.
    if (!loop_) return Between(std::clamp(from, 0.0, 1.0), std::clamp(to, 0.0, 1.0));
    // Bounds the loop below, which takes one turn for each whole play.
    to = std::min(to, from + MaximumPlaysPerStep);
    const double firstPlay = std::floor(from);
    const double lastPlay = std::floor(to);
    if (firstPlay == lastPlay) return Between(from - firstPlay, to - lastPlay);
    // From 0.75 to 2.25 the motion is the last quarter of play 0, the whole of play 1 and the
    // first quarter of play 2. Between cannot span the seam, as the pose falls back to the clip's
    // start there. Floor also suits negative positions: -0.25 lies at 0.75 of play -1.
    RootPose motion = Between(from - firstPlay, 1.0);
    const RootPose whole = Between(0.0, 1.0);
    for (double play = firstPlay + 1.0; play < lastPlay; play += 1.0) motion = motion.Then(whole);
    return motion.Then(Between(0.0, to - lastPlay));
}

}  // namespace Engine
