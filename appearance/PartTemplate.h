#pragma once

#include "engine/render/SkinnedMeshRenderer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Material;
class PrefabAsset;
}  // namespace Engine

// What every build of a part reads from the part's template: the copy's name, the first
// renderer's materials, the first skinned renderer's bones, mesh and quality, and the same of
// each direct child (a shadow template holds one mesh a child). It is read once
// from one copy of the template, so the builds themselves copy nothing. Kept per template
// document for the run, so every copy of a template asset shares it; a template with another
// document is read again.
class PartTemplate {
public:
    struct Skin {
        std::vector<std::optional<std::string>> bones;  // bone names; none for an unset bone
        std::shared_ptr<const Engine::Mesh> mesh;
        std::vector<std::shared_ptr<Engine::Material>> materials;
        Engine::SkinQuality quality = Engine::SkinQuality::Auto;
    };

    // A direct child of the copy, with the first skinned renderer of its subtree.
    struct Child {
        std::string name;
        std::optional<Skin> skin;
    };

    // Null for no template or one that gives no copy.
    static const PartTemplate* Of(const std::shared_ptr<Engine::PrefabAsset>& prefab);
    static Skin SkinOf(const Engine::SkinnedMeshRenderer& renderer);

    std::string name;
    bool renderer = false;
    std::vector<std::shared_ptr<Engine::Material>> materials;  // the first renderer's, as authored
    std::optional<Skin> skin;
    bool skinIsRenderer = false;  // the first skinned renderer is the first renderer
    std::vector<Child> children;
};
