#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

namespace Engine {

class ReadContext;
class Transform;
class WriteContext;

// A renderer's mesh as a field: written as the mesh's name, and shared, not duplicated, when the
// renderer is copied.
struct MeshSlot {
    std::shared_ptr<const Mesh> mesh;
};

void ReadFieldValue(const nlohmann::json& in, MeshSlot& out, ReadContext& ctx);
void WriteFieldValue(const MeshSlot& value, nlohmann::json& out, WriteContext& ctx);

// How many bones may move one vertex.
enum class SkinQuality { Auto = 0, Bone1 = 1, Bone2 = 2, Bone4 = 4 };
enum class LightProbeUsage { Off = 0, BlendProbes = 1, UseProxyVolume = 2, CustomProvided = 4 };
enum class ReflectionProbeUsage { Off = 0, BlendProbes = 1, BlendProbesAndSkybox = 2, Simple = 3 };

// A renderer whose mesh follows a list of bones. The bones are transforms anywhere in the scene
// (usually a model's skeleton), matched to the mesh by position in the list; a bone that is gone
// reads as null. The mesh is written in documents by its name.
class SkinnedMeshRenderer : public Renderer {
public:
    const std::vector<Ref<Transform>>& bones() const { return bones_; }
    void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }

    const std::shared_ptr<const Mesh>& sharedMesh() const { return sharedMesh_.mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { sharedMesh_.mesh = std::move(mesh); }

    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;
    SkinQuality quality = SkinQuality::Auto;
    LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
    ReflectionProbeUsage reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;

private:
    VESK_SERIALIZED(SkinnedMeshRenderer);

    std::vector<Ref<Transform>> bones_;
    MeshSlot sharedMesh_;
};

}  // namespace Engine
