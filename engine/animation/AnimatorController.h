#pragma once

#include "engine/animation/RuntimeAnimatorController.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace Engine {

class ControllerAsset;
struct AnimatorControllerParameter;

// A controller compiled from its JSON document (docs/animator-format.md). Immutable once
// made; one compiled controller serves every animator that plays the same asset.
class AnimatorController : public RuntimeAnimatorController {
public:
    explicit AnimatorController(std::shared_ptr<const ControllerGraph> graph);

    // Problems are logged and their part skipped; null when the document is not an object.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& document, std::string name);
    // Compiled once per asset while the asset lives; the same controller while someone holds
    // it, else a new one over the same graph. Null for a null asset.
    static std::shared_ptr<AnimatorController> FromAsset(const std::shared_ptr<ControllerAsset>& asset);

    // The document it was compiled from, when it came from an asset.
    const std::shared_ptr<ControllerAsset>& asset() const { return asset_; }

    const std::shared_ptr<const ControllerGraph>& graph() const override { return graph_; }
    const std::shared_ptr<AnimationClip>& ClipAt(int index) const override;

    int layerCount() const;
    const std::vector<AnimatorControllerParameter>& parameters() const;

private:
    std::shared_ptr<const ControllerGraph> graph_;
    std::shared_ptr<ControllerAsset> asset_;
};

}  // namespace Engine
