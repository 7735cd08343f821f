/*
 * Converts a skinned renderer's mesh to and from JSON by its name, and lists the renderer's
 * serialized fields and the names of its enum values.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/object/Transform.h"
#include "engine/serialize/SerializeContext.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Engine {

// Null and an empty text both clear the slot. Any other value that is not a text reports an error
// and leaves the slot as it was.
void ReadFieldValue(const nlohmann::json& in, MeshSlot& out, ReadContext& ctx) {
    if (in.is_null()) {
        out.mesh.reset();
        return;
    }
    if (!in.is_string()) {
        ctx.Error("a mesh is written as its name");
        return;
    }
    const std::string& name = in.get_ref<const std::string&>();
    // Each read makes a new Mesh, so two renderers that both read "Body" hold equal names but
    // different pointers. Only copying the pointer shares a mesh.
    out.mesh = name.empty() ? nullptr : std::make_shared<const Mesh>(Mesh{name});
}

void WriteFieldValue(const MeshSlot& value, nlohmann::json& out, WriteContext&) {
    if (value.mesh) {
        out = value.mesh->name;
    } else {
        // Null reads back as no mesh, so an empty slot survives being written and read.
        out = nullptr;
    }
}

// The material and shadow fields are listed in the registration of the base, Renderer, and are not
// repeated here.
VESK_COMPONENT_FIELDS(SkinnedMeshRenderer, "Engine.SkinnedMeshRenderer", Renderer) {
    f.Field("bones", &SkinnedMeshRenderer::bones_);
    f.Field("rootBone", &SkinnedMeshRenderer::rootBone);
    f.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh_);
    f.Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
    f.Field("quality", &SkinnedMeshRenderer::quality);
    f.Field("lightProbeUsage", &SkinnedMeshRenderer::lightProbeUsage);
    f.Field("reflectionProbeUsage", &SkinnedMeshRenderer::reflectionProbeUsage);
}

}  // namespace Engine

VESK_REGISTER_ENUM(Engine::SkinQuality, "Engine.SkinQuality", {"Auto", Engine::SkinQuality::Auto},
                   {"Bone1", Engine::SkinQuality::Bone1}, {"Bone2", Engine::SkinQuality::Bone2},
                   {"Bone4", Engine::SkinQuality::Bone4})
VESK_REGISTER_ENUM(Engine::LightProbeUsage, "Engine.LightProbeUsage", {"Off", Engine::LightProbeUsage::Off},
                   {"BlendProbes", Engine::LightProbeUsage::BlendProbes},
                   {"UseProxyVolume", Engine::LightProbeUsage::UseProxyVolume},
                   {"CustomProvided", Engine::LightProbeUsage::CustomProvided})
VESK_REGISTER_ENUM(Engine::ReflectionProbeUsage, "Engine.ReflectionProbeUsage",
                   {"Off", Engine::ReflectionProbeUsage::Off},
                   {"BlendProbes", Engine::ReflectionProbeUsage::BlendProbes},
                   {"BlendProbesAndSkybox", Engine::ReflectionProbeUsage::BlendProbesAndSkybox},
                   {"Simple", Engine::ReflectionProbeUsage::Simple})
