#pragma once

#include "mechanism/actors/ActorAnimation.h"
#include "mechanism/hub/PlayEnums.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class Asset;
class AnimationClip;
class AnimatorOverrideController;
class RuntimeAnimatorController;
}  // namespace Engine

namespace Vesk::Mechanism {
class Actor;
}

// A player's own batting or pitching form over the shared controller of his role: names the
// base controller and points some of its clips at a special-motion controller. Made by the
// match flow per player and handed to the actor's animation driver, which holds it as setter.
class PlayerAnimation : public Vesk::Mechanism::ActorAnimation::ISetter {
public:
    explicit PlayerAnimation(std::string motionName);
    // The actor's driver may outlive this setter: it is told to forget it.
    ~PlayerAnimation() override;
    PlayerAnimation(const PlayerAnimation&) = delete;
    PlayerAnimation& operator=(const PlayerAnimation&) = delete;

    bool isRefresh() const override { return isRefresh_; }
    void SetActor(Vesk::Mechanism::Actor* actor) override;
    std::shared_ptr<Engine::RuntimeAnimatorController> FindSrcAnimator() override;
    bool ReplaceAnimation() override;
    bool ReplaceDefaultAnimation() override;

    // A new name the next refresh applies; the one applied or an empty one changes nothing.
    virtual void SetReplaceMotion(const std::string& motionName);
    virtual bool ReplaceAnimation(const std::shared_ptr<Engine::RuntimeAnimatorController>& controller);
    virtual bool ReplaceDirectingAnimation(std::string_view clipName);
    virtual bool ReplaceDirectingAnimation(const std::shared_ptr<Engine::RuntimeAnimatorController>& controller,
                                           std::string_view clipName);
    void RefreshAnimator();

    static std::string DefaultPitcherMotion(Vesk::Mechanism::PlayerPitcherHand hand);
    static std::optional<std::string> DefaultBatterMotion() { return std::nullopt; }

    Vesk::Mechanism::Actor* actor() const { return actor_; }
    Vesk::Mechanism::ActorAnimation* actorAnim() const;
    Engine::Animator* animator() const;
    Engine::AnimatorOverrideController* animOverrideCtrl() const;
    const std::string& inputMotion() const { return inputMotion_; }
    const std::string& replaceMotion() const { return replaceMotion_; }

    // A controller of the animation cache by its key; null when it is not there.
    static std::shared_ptr<Engine::RuntimeAnimatorController> Compiled(const std::shared_ptr<Engine::Asset>& asset);
    static std::shared_ptr<Engine::RuntimeAnimatorController> DirectingController();

private:
    std::string MotionToApply() const;
    // The first clip containing namePart (or secondPart, when given) overrides target.
    bool ReplaceSpecialMotion(std::string_view namePart, std::string_view secondPart,
                              const std::vector<std::shared_ptr<Engine::AnimationClip>>& clips,
                              std::string_view target);
    void ReplaceBatting(const std::vector<std::shared_ptr<Engine::AnimationClip>>& clips, bool leftHand);
    void ReplacePitching(const std::vector<std::shared_ptr<Engine::AnimationClip>>& clips);

    Vesk::Mechanism::Actor* actor_ = nullptr;
    bool isRefresh_ = true;
    std::string inputMotion_;
    std::string replaceMotion_;
};
