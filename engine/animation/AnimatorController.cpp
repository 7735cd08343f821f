/*
 * Turns controller documents into graphs and hands out controllers over them, compiling an asset
 * only when a static list has no entry for it. FromAsset first looks for the asset's entry, then
 * for a controller somebody still holds, and otherwise makes a new controller over the stored
 * graph.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ControllerGraph.h"
#include "engine/asset/ControllerAsset.h"

#include <utility>
#include <vector>

namespace Engine {

namespace {

// The graph lives as long as its asset: figures drop and take up a controller many times a
// match (a special motion's controller is only read for its clips), and compiling one is costly.
struct Compiled {
    std::weak_ptr<ControllerAsset> asset;
    std::shared_ptr<const ControllerGraph> graph;
    // Weak, because a controller holds its asset strongly: a strong pointer here would keep the
    // asset from ever expiring and its entry from ever being dropped.
    std::weak_ptr<AnimatorController> controller;
};

std::vector<Compiled>& Cache() {
    static std::vector<Compiled> cache;
    return cache;
}

}  // namespace

// The base is initialised before graph_, so the name is read before the pointer is moved away.
AnimatorController::AnimatorController(std::shared_ptr<const ControllerGraph> graph)
    : RuntimeAnimatorController(graph ? graph->name : std::string()), graph_(std::move(graph)) {}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& document, std::string name) {
    auto graph = ControllerGraph::Build(document, std::move(name));
    if (!graph) return nullptr;
    return std::make_shared<AnimatorController>(std::move(graph));
}

std::shared_ptr<AnimatorController> AnimatorController::FromAsset(const std::shared_ptr<ControllerAsset>& asset) {
    if (!asset) return nullptr;
    auto& cache = Cache();
    std::erase_if(cache, [](const Compiled& c) { return c.asset.expired(); });
    for (Compiled& c : cache) {
        if (c.asset.lock() != asset) continue;
        if (auto held = c.controller.lock()) return held;
        // The new controller shares the old graph pointer, so an animator that compares graphs
        // sees no change.
        auto controller = std::make_shared<AnimatorController>(c.graph);
        controller->asset_ = asset;
        c.controller = controller;
        return controller;
    }
    auto controller = FromJson(asset->document(), asset->name);
    // A failed compile adds no entry, so the next call tries again.
    if (!controller) return nullptr;
    controller->asset_ = asset;
    cache.push_back({asset, controller->graph_, controller});
    return controller;
}

const std::shared_ptr<AnimationClip>& AnimatorController::ClipAt(int index) const {
    if (!graph_ || index < 0 || index >= static_cast<int>(graph_->clips.size())) return NoClip();
    return graph_->clips[static_cast<size_t>(index)];
}

int AnimatorController::layerCount() const { return graph_ ? static_cast<int>(graph_->layers.size()) : 0; }

const std::vector<AnimatorControllerParameter>& AnimatorController::parameters() const {
    static const std::vector<AnimatorControllerParameter> none;
    return graph_ ? graph_->parameters : none;
}

}  // namespace Engine
