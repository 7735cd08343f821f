#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/object/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ControllerAsset;

// Default follows the clip's loop flag; Once stops and rewinds at the end; ClampForever
// holds the last moment and goes on playing.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, ClampForever = 8 };

// One clip of a legacy animation, by name, with its own time and speed.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip, WrapMode wrapMode)
        : wrapMode(wrapMode), name_(std::move(name)), clip_(std::move(clip)) {}

    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    float length() const { return clip_ ? clip_->length() : 0.0f; }
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
    void SetNormalizedTime(float value) { time = value * length(); }

    float time = 0.0f;  // seconds
    float speed = 1.0f;
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Default;

private:
    friend class Animation;

    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    bool fresh_ = true;
};

// The legacy single-clip player: named clips that play on the clock, one at a time, and send
// their clip events to the object's components. Steps in Update, or in FixedUpdate with
// animatePhysics.
class Animation : public Behaviour {
public:
    Animation() = default;
    // A copy has the same clips and settings, nothing playing.
    Animation(const Animation& other);
    Animation& operator=(const Animation&) = delete;
    ~Animation() override;

    // The default clip, also added under its own name.
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AnimationClip> clip);
    // Every clip of a clip document; the first becomes the default clip.
    void SetClips(const std::shared_ptr<ControllerAsset>& asset);
    const std::shared_ptr<ControllerAsset>& clipsAsset() const { return clipsAsset_; }

    bool playAutomatically = true;
    bool animatePhysics = false;
    WrapMode wrapMode = WrapMode::Default;

    // A clip under a name; a second clip of that name replaces the first.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string newName);
    void RemoveClip(std::string_view clipName);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    AnimationState* GetState(std::string_view stateName) const;
    // Every clip state in the order the clips were added; the default clip is among them.
    std::vector<const AnimationState*> GetStates() const;
    AnimationState* operator[](std::string_view stateName) const { return GetState(stateName); }

    // Plays the default clip, or the named one, stopping the others; a clip that already
    // plays goes on from where it is. False when there is no such clip.
    bool Play();
    bool Play(std::string_view stateName);
    // Stops and rewinds every clip, or the named one.
    void Stop();
    void Stop(std::string_view stateName);
    bool IsPlaying(std::string_view stateName) const;
    bool isPlaying() const;

    // One step by hand.
    void Update(float deltaTime);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    struct Crossing {
        double at = 0.0;
        std::shared_ptr<const AnimationClip::EventList> events;
        int index = 0;
        std::shared_ptr<AnimationClip> clip;
    };

    void Step(float deltaTime);
    void AdvanceState(AnimationState& state, float deltaTime);

    std::shared_ptr<AnimationClip> clip_;
    std::shared_ptr<ControllerAsset> clipsAsset_;
    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<Crossing> crossings_;
    bool stepping_ = false;
};

}  // namespace Engine
