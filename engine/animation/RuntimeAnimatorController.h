#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimationClip;
struct ControllerGraph;

// What an animator plays: the state machines of a controller and the clips its states use.
// Shared (std::shared_ptr) by every animator that plays it and by override controllers built
// over it; the graph never changes once made, the clips of an override controller may.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Null for an override controller without a source.
    virtual const std::shared_ptr<const ControllerGraph>& graph() const = 0;
    // The clip that plays in the graph's clip slot `index` (null when that slot is empty).
    virtual const std::shared_ptr<AnimationClip>& ClipAt(int index) const = 0;
    int clipCount() const;

    // The clips the states play, in the controller's order, overrides applied.
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;
    // The first of them with that name, or whose name contains `fragment`; null when none.
    std::shared_ptr<AnimationClip> FindClip(std::string_view clipName) const;
    std::shared_ptr<AnimationClip> FindClipContaining(std::string_view fragment) const;

protected:
    // What ClipAt answers for an empty or missing slot.
    static const std::shared_ptr<AnimationClip>& NoClip();

    RuntimeAnimatorController() = default;
    explicit RuntimeAnimatorController(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

}  // namespace Engine
