/*
 * Lays replacement clips over the clips of a source controller, slot by slot. overrides_ runs
 * beside the source's slots and holds null where the source's own clip plays. A new source or a
 * matching SetOverride ends in Flatten, which renews the flat list that ClipAt answers from first;
 * over another override controller ClipAt asks down the chain instead. The graph is the source's
 * own, so a replacement plays in the slot of the clip it replaces.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ControllerGraph.h"

namespace Engine {

namespace {

const std::shared_ptr<const ControllerGraph>& NoGraph() {
    static const std::shared_ptr<const ControllerGraph> none;
    return none;
}

}  // namespace

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller)
    : RuntimeAnimatorController(controller ? controller->name() : std::string()) {
    SetRuntimeAnimatorController(std::move(controller));
}

void AnimatorOverrideController::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    // As its own source, graph() and ClipAt would call themselves without end.
    if (controller.get() == this) return;
    source_ = std::move(controller);
    overrides_.assign(static_cast<size_t>(source_ ? source_->clipCount() : 0), nullptr);
    Flatten();
}

void AnimatorOverrideController::Flatten() {
    // Every change of the clips given goes through here.
    AnimationClip::ContentChanged();
    flat_.clear();
    // The cast also fails for a null source, so flat_ stays empty then too.
    if (!dynamic_cast<const AnimatorController*>(source_.get())) return;
    for (int i = 0, n = clipCount(); i < n; ++i) {
        const bool replaced = i < static_cast<int>(overrides_.size()) && overrides_[static_cast<size_t>(i)];
        flat_.push_back(replaced ? overrides_[static_cast<size_t>(i)] : OriginalAt(i));
    }
}

const std::shared_ptr<const ControllerGraph>& AnimatorOverrideController::graph() const {
    return source_ ? source_->graph() : NoGraph();
}

const std::shared_ptr<AnimationClip>& AnimatorOverrideController::OriginalAt(int index) const {
    return source_ ? source_->ClipAt(index) : NoClip();
}

const std::shared_ptr<AnimationClip>& AnimatorOverrideController::ClipAt(int index) const {
    if (index >= 0 && index < static_cast<int>(flat_.size())) return flat_[static_cast<size_t>(index)];
    if (index >= 0 && index < static_cast<int>(overrides_.size()) && overrides_[static_cast<size_t>(index)]) {
        return overrides_[static_cast<size_t>(index)];
    }
    return OriginalAt(index);
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::operator[](std::string_view originalName) const {
    // Names are matched against the originals, not the replacements. When several slots share the
    // name, the first one answers.
    for (int i = 0, n = clipCount(); i < n; ++i) {
        const auto& original = OriginalAt(i);
        if (original && original->name() == originalName) return ClipAt(i);
    }
    return nullptr;
}

bool AnimatorOverrideController::SetOverride(std::string_view originalName, std::shared_ptr<AnimationClip> clip) {
    bool found = false;
    // Brings the list to the present slot count, so that the writes below stay in range; new slots
    // start as null.
    overrides_.resize(static_cast<size_t>(clipCount()));
    for (int i = 0, n = clipCount(); i < n; ++i) {
        const auto& original = OriginalAt(i);
        if (original && original->name() == originalName) {
            // Copied rather than moved, since later slots may match the same name.
            overrides_[static_cast<size_t>(i)] = clip;
            found = true;
        }
    }
    if (found) Flatten();
    return found;
}

bool AnimatorOverrideController::SetOverride(const std::shared_ptr<AnimationClip>& original,
                                             std::shared_ptr<AnimationClip> clip) {
    return original && SetOverride(original->name(), std::move(clip));
}

std::vector<AnimatorOverrideController::ClipPair> AnimatorOverrideController::GetOverrides() const {
    std::vector<ClipPair> out;
    for (int i = 0, n = clipCount(); i < n; ++i) {
        const bool replaced = i < static_cast<int>(overrides_.size()) && overrides_[static_cast<size_t>(i)];
        out.emplace_back(OriginalAt(i), replaced ? overrides_[static_cast<size_t>(i)] : nullptr);
    }
    return out;
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipPair>& overrides) {
    // Pairs apply in order, so a later pair for the same name wins. A pair with a null original
    // changes nothing.
    for (const auto& [original, clip] : overrides) SetOverride(original, clip);
}

}  // namespace Engine
