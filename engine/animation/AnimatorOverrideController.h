#pragma once

#include "engine/animation/RuntimeAnimatorController.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The state machines of another controller with some of its clips replaced, by the name of
// the clip they replace. Animators playing it see a replacement at their next step. Shared
// like the controller it overrides, which it holds.
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    using ClipPair = std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>;

    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller);

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return source_; }
    // A new source drops every replacement.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

    // The replacement of the source's clip of that name, else that clip; null when the source
    // has no clip of that name.
    std::shared_ptr<AnimationClip> operator[](std::string_view originalName) const;
    // Replaces every source clip of that name (null restores it); false when there is none.
    bool SetOverride(std::string_view originalName, std::shared_ptr<AnimationClip> clip);
    bool SetOverride(const std::shared_ptr<AnimationClip>& original, std::shared_ptr<AnimationClip> clip);

    // The number of source clips, and each with its replacement (null when not replaced).
    int overridesCount() const { return clipCount(); }
    std::vector<ClipPair> GetOverrides() const;
    void ApplyOverrides(const std::vector<ClipPair>& overrides);

    const std::shared_ptr<const ControllerGraph>& graph() const override;
    const std::shared_ptr<AnimationClip>& ClipAt(int index) const override;

private:
    const std::shared_ptr<AnimationClip>& OriginalAt(int index) const;
    void Flatten();

    std::shared_ptr<RuntimeAnimatorController> source_;
    std::vector<std::shared_ptr<AnimationClip>> overrides_;
    // The clip of every slot, replacements applied, made again at every change here. Kept only
    // over a compiled controller, whose clips never change; over another override controller
    // it stays empty and every ClipAt asks the source.
    std::vector<std::shared_ptr<AnimationClip>> flat_;
};

}  // namespace Engine
