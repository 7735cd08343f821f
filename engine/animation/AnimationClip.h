#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Methods.h"
#include "engine/object/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ControllerAsset;

// A call by function name at a clip time. The receiver's method decides which argument it
// gets: an int, float, text or object method gets that argument, a method without one none.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
    Ref<Object> objectReferenceParameter;
    // Used when no object is set: "path:." or "path:Child/Bone", from the animated object.
    std::string objectPath;
};

// Where the root is, relative to where it stood at the clip's start.
struct RootPose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;

    // The pose `next`, seen from this one.
    RootPose Then(const RootPose& next) const { return {position + rotation * next.position, rotation * next.rotation}; }
    RootPose Inverse() const {
        const Quaternion back = Quaternion::Inverse(rotation);
        return {-(back * position), back};
    }
    // Mirrored left to right: the x axis flips.
    RootPose Mirrored() const { return {{-position.x, position.y, position.z}, {rotation.x, -rotation.y, -rotation.z, rotation.w}}; }
};

struct RootMotionKey {
    float time = 0.0f;  // seconds from the clip's start
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
};

// An animation clip as timing data: a length, a loop flag, events at clip times and the root
// motion it carries. Clips are shared (controllers, override controllers, legacy animations
// hold them); events may be added while they play, and a play in progress keeps the list it
// started its step with.
class AnimationClip {
public:
    // The most times one event of a looping clip fires in one step, however long the step.
    static constexpr int MaxCrossingsPerEvent = 10000;

    AnimationClip(std::string name, float length, bool loop = false);

    // From { "name", "length", "loop", "events": [...], "rootMotion": {...} }; null, with the
    // error logged at `where`, when the clip cannot be made. Bad events are logged and skipped.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& doc, std::string_view where);
    // Every clip of the document's "clips" list: a controller, or a document holding only clips.
    static std::vector<std::shared_ptr<AnimationClip>> LoadAll(const ControllerAsset& asset);

    // Moves on with every change to any clip's events or root motion and to the clips an
    // override controller gives: what an animator learnt from them holds while it stays.
    static std::uint64_t ContentVersion() { return contentVersion_; }
    static void ContentChanged() { ++contentVersion_; }

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool isLooping() const { return loop_; }

    // A copy, in time order.
    std::vector<AnimationEvent> events() const;
    void SetEvents(std::vector<AnimationEvent> events);
    // Kept in time order; an event at the time of another comes after it.
    void AddEvent(AnimationEvent event);
    int eventCount() const { return static_cast<int>(events_->size()); }

    // Moves evenly by `position` and turns evenly by `rotation` (its angle about its axis, so
    // more than half a turn keeps its sense) over the clip's length.
    void SetRootMotion(Vector3 position, Quaternion rotation = Quaternion::identity);
    // Keyed poses, sorted by time; between keys the pose is interpolated, outside them held.
    void SetRootMotionKeys(std::vector<RootMotionKey> keys);
    void ClearRootMotion();
    bool hasRootMotion() const { return rootKind_ != RootKind::None; }

    // The pose at a fraction of the clip (0 its start, 1 its end).
    RootPose SampleRoot(double fraction) const;
    // The motion from one clip position to another, both counted in plays of the clip (1.5 is
    // halfway through the second play). A looping clip carries its motion on through every
    // play; a clip that does not loop stops at its end. Backwards gives the inverse.
    RootPose RootMotionBetween(double from, double to) const;

    // The animators' view of the events: each with its text argument and its function name
    // ready to send.
    struct StoredEvent {
        AnimationEvent event;
        MessageArg text;
        MethodName function;
    };
    using EventList = std::vector<StoredEvent>;
    const std::shared_ptr<const EventList>& eventList() const { return events_; }

private:
    enum class RootKind { None, Linear, Keys };

    RootPose Between(double from, double to) const;
    RootPose WorkOutRoot(double fraction) const;
    void ForgetSamples() const;

    std::string name_;
    float length_ = 1.0f;
    bool loop_ = false;
    std::shared_ptr<const EventList> events_;
    RootKind rootKind_ = RootKind::None;
    Vector3 linearPosition_;
    float linearAngle_ = 0.0f;
    Vector3 linearAxis_ = Vector3::up;
    std::vector<RootMotionKey> keys_;
    // The last poses sampled, by the fraction's bits: a play's step starts where its last one
    // ended, and a looping one samples the clip's ends again and again. Several plays of the
    // clip may run at once, each holding one entry. Dropped whenever a motion is set (a clip
    // without one samples nothing).
    struct KeptSample {
        std::uint64_t fraction = 0;
        RootPose pose;
    };
    static constexpr int KeptSamples = 4;
    mutable KeptSample kept_[KeptSamples];
    mutable int keptCount_ = 0;
    mutable int keptNext_ = 0;

    inline static std::uint64_t contentVersion_ = 1;
};

}  // namespace Engine
