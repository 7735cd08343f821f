#pragma once

#include <memory>

namespace Engine {

class Material;
class VertexHelper;

// Changes the mesh a graphic on the same object generates (shadows, outlines, gradients).
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// Changes the material a graphic on the same object draws with (masks, material effects).
class IMaterialModifier {
public:
    virtual ~IMaterialModifier() = default;
    virtual std::shared_ptr<Material> GetModifiedMaterial(std::shared_ptr<Material> baseMaterial) = 0;
};

}  // namespace Engine
