/*
 * Lookups over the clip slots that subclasses supply through graph() and ClipAt(); they hold no
 * cache, so each call sees the clips as they are now.
 */
#include "engine/animation/RuntimeAnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ControllerGraph.h"

namespace Engine {

// ClipAt returns a reference, so the null pointer it refers to must outlive the call; a temporary
// would dangle.
const std::shared_ptr<AnimationClip>& RuntimeAnimatorController::NoClip() {
    static const std::shared_ptr<AnimationClip> none;
    return none;
}

int RuntimeAnimatorController::clipCount() const {
    const auto& g = graph();
    return g ? static_cast<int>(g->clips.size()) : 0;
}

std::vector<std::shared_ptr<AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (int i = 0, n = clipCount(); i < n; ++i) {
        // Empty slots are dropped, so positions here are not slot indices: slots {a, null, b} give
        // {a, b}. A clip used in two slots appears twice.
        if (const auto& clip = ClipAt(i)) out.push_back(clip);
    }
    return out;
}

std::shared_ptr<AnimationClip> RuntimeAnimatorController::FindClip(std::string_view clipName) const {
    for (int i = 0, n = clipCount(); i < n; ++i) {
        const auto& clip = ClipAt(i);
        if (clip && clip->name() == clipName) return clip;
    }
    return nullptr;
}

std::shared_ptr<AnimationClip> RuntimeAnimatorController::FindClipContaining(std::string_view fragment) const {
    for (int i = 0, n = clipCount(); i < n; ++i) {
        const auto& clip = ClipAt(i);
        // An empty fragment is found at position 0, so it matches the first filled slot.
        if (clip && clip->name().find(fragment) != std::string::npos) return clip;
    }
    return nullptr;
}

}  // namespace Engine
