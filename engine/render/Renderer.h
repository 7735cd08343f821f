#pragma once

#include "engine/asset/Material.h"
#include "engine/object/Component.h"
#include "engine/serialize/ComponentRegistry.h"

#include <memory>
#include <vector>

namespace Engine {

// A renderer's material list and shadow switches. The shared materials are assets that many
// renderers may hold; the first read of `materials` gives this renderer its own copies
// ("<name> (Instance)"), which later reads return and which replace the shared ones here.
class Renderer : public Component {
public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return shared_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> sharedMaterial() const { return shared_.empty() ? nullptr : shared_[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own instances, made on first use (a null shared slot stays null).
    const std::vector<std::shared_ptr<Material>>& materials();
    std::shared_ptr<Material> material();
    bool hasInstances() const { return instanced_; }

    // Whether a camera sees it. The headless engine culls nothing, so a renderer is visible
    // unless tests or the automation mark it off screen.
    bool isVisible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    bool receiveShadows = true;
    bool castShadows = true;

private:
    VESK_SERIALIZED(Renderer);

    std::vector<std::shared_ptr<Material>> shared_;
    bool instanced_ = false;
    bool visible_ = true;
};

// The renderer of a mesh; a separate class so scene files can name it.
class MeshRenderer : public Renderer {};

}  // namespace Engine
