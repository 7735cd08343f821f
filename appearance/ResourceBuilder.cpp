/*
 * Makes dressed game objects from table rows and model templates: player parts, shadow meshes and
 * team textures on stadium objects. A skinned part goes from its row to a template, then to its
 * materials, and ends in BindSkin, which creates a new object tied by bone name to the target
 * model. Materials are built in two ways: from a setting row with a PartsSource, using local
 * values, or from part-item rows with plain strings, using one shared scratch.
 */
#include "appearance/ResourceBuilder.h"

#include "appearance/PartsColorTBL.h"
#include "appearance/PartsItemTBL.h"
#include "appearance/PartsMaterialTBL.h"
#include "appearance/PartsPrefebTBL.h"
#include "appearance/PartsRanderTextureTBL.h"
#include "appearance/PartsSettingTBL.h"
#include "appearance/PartsSource.h"
#include "appearance/PlayerSkinResourceTBL.h"
#include "appearance/ResourceCaching.h"
#include "appearance/ShaderPropertyTBL.h"
#include "appearance/TeamPartsTBL.h"
#include "base/Format.h"
#include "base/assets/Resource.h"
#include "engine/asset/Material.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Texture.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/serialize/Prefab.h"
#include "match/presentation/stadium/Graphics.h"
#include "match/presentation/stadium/ShaderMaterial.h"

namespace G = Vesk::Models::Graphics;
using Vesk::Models::Resource;
using PartsSource = PlayerParts::PartsSource;

namespace {

// Scratch of the part-item material path, overwritten by every build there.
G::ShaderMaterial& stShaderMtrl() {
    // One object serves every call, so two builds on that path must not overlap; the second would
    // overwrite the first one's values before they are applied.
    static G::ShaderMaterial scratch;
    return scratch;
}

Engine::GameObject* Instantiate(const std::shared_ptr<Engine::PrefabAsset>& prefab) {
    return prefab ? Engine::Prefab::Instantiate(*prefab) : nullptr;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string KeyOrEmpty(const std::optional<std::string>& key) { return key.value_or(std::string()); }

// The last of the '/'-separated parts; none for an empty reference or one of a single part.
std::optional<std::string_view> NameIn(std::string_view reference) {
    // "a/b/c" gives "c", "a/" gives an empty name and "c" gives none. The view points into the
    // reference, so it must not outlive that text.
    const size_t slash = reference.rfind('/');
    if (slash == std::string_view::npos) return std::nullopt;
    return reference.substr(slash + 1);
}

}  // namespace

// Gives null when the row, the template, its renderer or its skin is missing. The new object has
// no parent yet; it only refers to the target's bones.
Engine::GameObject* ResourceBuilder::BuildPartsItem(Engine::GameObject* target, int partTID, const PartsSource& src) {
    const PartsPrefeb* row = PartsRow(partTID);
    if (!row) return nullptr;
    // The template is read, not copied: a copy would only be read here and destroyed.
    const PartTemplate* part = PartTemplate::Of(Resource::ModelTable().Find<Engine::PrefabAsset>(TemplateName(*row)));
    if (!part || !part->renderer) return nullptr;
    std::vector<std::shared_ptr<Engine::Material>> materials = DressMaterials(*row, partTID, part->materials, src);
    if (!part->skin) {
        Engine::Debug::Log("!");
        return nullptr;
    }
    // The dressed materials belong to the template's renderer. When the skin is a different
    // component, it keeps its own template materials, since the dressed list was not made for its
    // slots.
    return BindSkin(target, part->name, *part->skin,
                    part->skinIsRenderer ? std::move(materials) : part->skin->materials);
}

// Returns a real copy of the prefab with its own hierarchy, not bound to any model's bones. A copy
// without a renderer is destroyed here so that it does not stay behind in the scene.
Engine::GameObject* ResourceBuilder::NewPartsItem(int partTID, const PartsSource& src) {
    const PartsPrefeb* row = PartsRow(partTID);
    if (!row) return nullptr;
    Engine::GameObject* copy = Instantiate(Resource::ModelTable().Find<Engine::PrefabAsset>(TemplateName(*row)));
    if (!copy) return nullptr;
    auto* renderer = copy->GetComponentInChildren<Engine::Renderer>(true);
    if (!renderer) {
        Engine::Object::DestroyImmediate(copy);
        return nullptr;
    }
    renderer->SetSharedMaterials(DressMaterials(*row, partTID, renderer->sharedMaterials(), src));
    return copy;
}

const PartsPrefeb* ResourceBuilder::PartsRow(int partTID) {
    const PartsPrefeb* row = PartsPrefebTBL::GetData(partTID);
    if (!row) Engine::Debug::LogError(Text::Format("NewPartsItem partsPrefabID {0}", partTID));
    return row;
}

const std::string& ResourceBuilder::TemplateName(const PartsPrefeb& row) {
    // Static because the function returns a reference, which has to stay valid after the call for
    // a row without a prefab name.
    static const std::string none;
    return row.prefabName ? *row.prefabName : none;
}

std::vector<std::shared_ptr<Engine::Material>> ResourceBuilder::DressMaterials(
    const PartsPrefeb& row, int partTID, const std::vector<std::shared_ptr<Engine::Material>>& authored,
    const PartsSource& src) {
    // The result has one entry per authored slot. With three slots and two ids that name settings,
    // slots 0 and 1 are built from the settings and slot 2 gets an instance of the authored
    // material.
    std::vector<std::shared_ptr<Engine::Material>> materials(authored.size());
    // The smaller of the two counts is used, so a row that claims 4 materials but lists 3 ids
    // stops at 3 and does not read past the list.
    const int count = std::min<int>(row.mCount, static_cast<int>(row.mIDs.size()));
    // The ids go to the slots by position: a slot is built when its id names a setting.
    for (int i = 0; i < count; ++i) {
        // A row naming more than the renderer holds is a content fault, and the extra ids are left out.
        if (i >= static_cast<int>(materials.size())) {
            Engine::Debug::LogError(Text::Format("NewPartsItem partsPrefabID {0} : material({1}) has no slot, {2} slots",
                                                 partTID, row.mIDs[static_cast<size_t>(i)], materials.size()));
            break;
        }
        if (const PartsSettingData* setting = PartsSettingTBL::GetData(row.mIDs[static_cast<size_t>(i)])) {
            materials[static_cast<size_t>(i)] = BuildMateiral(*setting, src);
        }
    }
    // The other slots hold the renderer's own instances of its materials, as its material list gives.
    for (size_t i = 0; i < authored.size(); ++i) {
        // Asked again without the miss's line, which the build above wrote once.
        const bool built = static_cast<int>(i) < count && PartsSettingTBL::GetDicData().contains(row.mIDs[i]);
        // A setting that exists claims its slot even if its build gave null. Such a slot stays
        // empty and does not fall back to the authored material.
        if (built || !authored[i]) continue;
        // The copy keeps later changes to this part's material away from the one the template
        // shares.
        materials[i] = Engine::Instantiate(authored[i]);
        materials[i]->name = authored[i]->name + " (Instance)";
    }
    return materials;
}

std::shared_ptr<Engine::Material> ResourceBuilder::BuildMateiral(const PartsSettingData& setting,
                                                                 const PartsSource& src) {
    // Values are set on a clone, so other parts that use the same table material keep their look.
    std::shared_ptr<Engine::Material> clone = Resource::MaterialTable().Clone<Engine::Material>(setting.material);
    const ShaderProperty* property = ShaderPropertyTBL::GetData(setting.shaderName);
    if (!property || !clone) return nullptr;

    G::ShaderMaterial values;
    bool filled = false;
    for (size_t i = 0; i < values.textures.size(); ++i) {
        // A slot counts only when the shader has that texture and the setting names one. A
        // reference without a slash yields an empty name and does not count as filled.
        if (!property->textures[i] || setting.textures[i].empty()) continue;
        values.textures[i] = NameIn(setting.textures[i]).value_or(std::string_view());
        filled = filled || !values.textures[i].empty();
    }
    if (filled && setting.randerTextureID > 0) {
        // The layout tells which slot carries each rendered text. A source without a name or
        // number still writes an empty string there, so the slot's own reference is dropped as
        // well.
        if (const PartsRanderTexture* layout = PartsRanderTextureTBL::GetData(setting.randerTextureID)) {
            // The rendered name and numbers win over the slots' own references.
            values.textures[static_cast<size_t>(layout->nameBack.tex)] = KeyOrEmpty(src.backName());
            values.textures[static_cast<size_t>(layout->noBack.tex)] = KeyOrEmpty(src.backNumber());
            values.textures[static_cast<size_t>(layout->noFront.tex)] = KeyOrEmpty(src.frontNumber());
        }
    }
    for (size_t i = 0; i < values.colors.size(); ++i) PartsColorTBL::GetColor(setting.colors[i], values.colors[i]);
    values.values = setting.values;
    // A clone whose values could not be applied is dropped, and the caller sees the same null as
    // for a missing material or shader row.
    return G::SetMaterial(clone.get(), property, &values) ? clone : nullptr;
}

// Rebuilds the clone's skin on the target's bones. The clone is only read, so whoever made it
// still has to destroy it.
Engine::GameObject* ResourceBuilder::AttachPlayerBone(Engine::GameObject* target, Engine::GameObject* clone) {
    auto* source = clone ? clone->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true) : nullptr;
    if (!source) {
        Engine::Debug::Log("!");
        return nullptr;
    }
    return BindSkin(target, clone->name(), PartTemplate::SkinOf(*source), source->sharedMaterials());
}

Engine::GameObject* ResourceBuilder::BindSkin(Engine::GameObject* target, const std::string& name,
                                              const PartTemplate::Skin& source,
                                              std::vector<std::shared_ptr<Engine::Material>> materials) {
    Engine::GameObject* result = Engine::GameObject::Create(name);
    auto* skin = result->AddComponent<Engine::SkinnedMeshRenderer>();
    std::vector<Engine::Ref<Engine::Transform>> bones;
    bones.reserve(source.bones.size());
    for (const std::optional<std::string>& bone : source.bones) {
        Engine::Transform* found = bone && target ? FindChildByName(*bone, target->transform()) : nullptr;
        // A bone that is not found still takes its place as null, because mesh weights refer to
        // bones by index. For bones A, X, B with X missing the list is A, null, B, and B keeps
        // index 2; leaving X out would move it to 1.
        bones.emplace_back(found);
    }
    skin->SetBones(std::move(bones));
    skin->SetSharedMesh(source.mesh);
    skin->SetSharedMaterials(std::move(materials));
    skin->updateWhenOffscreen = true;
    skin->quality = source.quality;
    return result;
}

// Searches depth first, starting with the transform itself, and stops at the first match. If two
// objects share a name, the one met first in child order wins.
Engine::Transform* ResourceBuilder::FindChildByName(std::string_view name, Engine::Transform* transform) {
    if (!transform) return nullptr;
    if (transform->gameObject()->name() == name) return transform;
    for (int i = 0, n = transform->childCount(); i < n; ++i) {
        if (Engine::Transform* found = FindChildByName(name, transform->GetChild(i))) return found;
    }
    return nullptr;
}

// No value means there was no model or no shadow template; an empty list means the template had no
// child that could be used. The returned objects are already children of the model.
std::optional<std::vector<Engine::GameObject*>> ResourceBuilder::BuildShadow(Engine::GameObject* model) {
    if (!model) return std::nullopt;
    // The template is read, not copied, as for the parts.
    const PartTemplate* shadow = PartTemplate::Of(Resource::ModelTable().Find<Engine::PrefabAsset>(
        std::string(EnumName(ResourceCaching::res_model::shadow))));
    if (!shadow) return std::nullopt;
    std::vector<Engine::GameObject*> shadows;
    for (const PartTemplate::Child& child : shadow->children) {
        if (Contains(child.name, "Root_Dummy")) continue;
        if (!child.skin) {
            Engine::Debug::Log("!");
            continue;
        }
        Engine::GameObject* result = BindSkin(model, child.name, *child.skin, child.skin->materials);
        if (auto* skin = result->GetComponent<Engine::SkinnedMeshRenderer>()) {
            std::string log;
            // This replaces the template materials bound just above. A clone with "Shadow" in its
            // name comes back before any shader lookup, so the empty shader, textures, colours and
            // values passed here do not come into play.
            skin->SetSharedMaterial(BuildMateiral("GMSP_ShadowMesh", std::string(), {}, {}, {}, log, std::string(),
                                                  std::string(), nullptr));
            skin->updateWhenOffscreen = true;
            skin->castShadows = false;
            skin->receiveShadows = false;
            skin->lightProbeUsage = Engine::LightProbeUsage::Off;
            skin->reflectionProbeUsage = Engine::ReflectionProbeUsage::Off;
        }
        // A template child named "body" becomes "shadow_body", which keeps it apart from a part of
        // the same name under the model.
        result->SetName(Text::Format("{0}_{1}", "shadow", child.name));
        result->transform()->SetParent(model->transform());
        result->SetActive(true);
        shadows.push_back(result);
    }
    return shadows;
}

// Looks the object up by name and passes it on; a null map or an unknown name changes nothing.
void ResourceBuilder::BuildStadium_Team(const std::string& targetName, const ObjectMap* objects,
                                        const std::string& resourceName) {
    if (!objects) return;
    const auto it = objects->find(targetName);
    if (it != objects->end()) BuildStadium_Team(it->second.get(), resourceName);
}

void ResourceBuilder::BuildStadium_Team(Engine::GameObject* target, const std::string& resourceName) {
    auto* renderer = target ? target->GetComponent<Engine::MeshRenderer>() : nullptr;
    if (!renderer) return;
    std::vector<std::shared_ptr<Engine::Material>> materials = renderer->materials();
    if (!materials.empty() && materials[0]) {
        // Only the first material takes the team's texture. When the resource is not found, that
        // material keeps the texture it has.
        if (auto texture = Resource::TextureTable().Find<Engine::Texture>(resourceName)) {
            materials[0]->SetTexture(EnumName(G::shaderTexture::_MainTex), std::move(texture));
        }
    }
    renderer->SetSharedMaterials(std::move(materials));
}

std::optional<std::string> ResourceBuilder::RescName(std::string_view reference) {
    const std::optional<std::string_view> name = NameIn(reference);
    return name ? std::optional<std::string>(*name) : std::nullopt;
}

// Tells three cases apart: an empty reference gives none, "c" gives an empty path and "a/b/c"
// gives "a/b".
std::optional<std::string> ResourceBuilder::RescPath(std::string_view reference) {
    if (reference.empty()) return std::nullopt;
    const size_t slash = reference.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(reference.substr(0, slash));
}

// All rows of an item dress the same mesh, taken from the first row, and each row fills one
// material slot. The prefab copy is only a workbench: its finished skin is rebuilt on the target's
// bones and the copy is then destroyed.
Engine::GameObject* ResourceBuilder::BuildPartsItem(Engine::GameObject* target, int partItemTID, int skin,
                                                    const std::string& playerNumber, const std::string& playerName,
                                                    const TeamPartsData* team) {
    const std::vector<PartsMaterialData>* rows = PartsMaterialTBL::GetData(partItemTID);
    if (!rows || rows->empty()) return nullptr;
    Engine::GameObject* copy = Instantiate(Resource::ModelTable().Find<Engine::PrefabAsset>(rows->front().mesh));
    if (!copy) return nullptr;
    auto* renderer = copy->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
    if (!renderer) {
        Engine::Object::DestroyImmediate(copy);
        return nullptr;
    }
    std::vector<std::shared_ptr<Engine::Material>> materials = renderer->materials();
    for (const PartsMaterialData& row : *rows) {
        // Copied because the skin texture may replace entry 0 below, and the table row must stay
        // as it was read.
        auto textures = row.textures;
        const std::string skinTexture = CheckRaceSkinParts(partItemTID, row.materialIndex, skin);
        if (!skinTexture.empty()) textures[0] = skinTexture;
        std::string log;
        auto material = BuildMateiral(row.material, row.shader, textures, row.colors, row.values, log, playerNumber,
                                      playerName, team);
        const int slot = row.materialIndex - 1;  // the index counts from 1
        // Index 2 fills slot 1. Index 0 gives slot -1, which is logged, as is an index beyond the
        // renderer's list.
        if (slot >= 0 && slot < static_cast<int>(materials.size())) {
            materials[static_cast<size_t>(slot)] = std::move(material);
        } else {
            Engine::Debug::LogError(Text::Format("[PARTS] {0}/{1} : material slot {2} of {3}", row.TID, row.name,
                                                 row.materialIndex, materials.size()));
        }
        if (!log.empty()) Engine::Debug::LogError(Text::Format("{0} : {1}/{2}/{3}", log, row.TID, row.name, row.material));
    }
    // The order matters: AttachPlayerBone reads the materials, the name and the bones from the
    // copy, so they must be set before it and the copy destroyed only after it.
    renderer->SetSharedMaterials(std::move(materials));
    Engine::GameObject* result = AttachPlayerBone(target, copy);
    Engine::Object::DestroyImmediate(copy);
    return result;
}

std::shared_ptr<Engine::Material> ResourceBuilder::BuildMateiral(
    const std::string& materialName, const std::string& shader,
    const std::array<std::string, G::TextureCount>& textures, const std::array<int, G::ColorCount>& colors,
    const std::array<float, G::ValueCount>& values, std::string& log, const std::string& playerNumber,
    const std::string& playerName, const TeamPartsData* team) {
    // Cleared first so that a caller never reads the text of an earlier build. Only a missing
    // shader row fills it; a missing material returns null with the log empty.
    log.clear();
    std::shared_ptr<Engine::Material> clone = Resource::MaterialTable().Clone<Engine::Material>(materialName);
    if (!clone) return nullptr;
    if (Contains(clone->name, "Shadow")) return clone;
    // Shader rows are looked up by the last part of the name, so "a/b" is found as "b" and a name
    // without a slash is used whole.
    const size_t slash = shader.rfind('/');
    const ShaderProperty* property =
        ShaderPropertyTBL::GetData(slash == std::string::npos ? std::string_view(shader)
                                                              : std::string_view(shader).substr(slash + 1));
    if (!property) {
        log = Text::Format("shader property {0} is not exists", shader);
        return clone;
    }
    G::ShaderMaterial& scratch = stShaderMtrl();
    for (int i = 0; i < G::TextureCount; ++i) {
        const size_t s = static_cast<size_t>(i);
        // A slot the shader lacks is set to empty, not skipped, because the scratch still holds
        // what the previous build put there.
        scratch.textures[s] = property->textures[s] ? textures[s] : std::string();
        if (!property->textures[s] || !team) continue;
        // The rendered textures are cached under "<text>+<font>", the form every other path uses.
        if (!playerName.empty() && team->useBackName && IsNameTexture(i, materialName)) {
            scratch.textures[s] = Text::Format("{0}+{1}", playerName, team->nameFont);
        }
        if (!playerNumber.empty() && IsNumberTexture(i, materialName, true)) {
            // The flag picks which of the team's two fonts draws the number. Number "7" with font
            // "F" gives the key "7+F", which has to match the cached name exactly.
            const std::string& font = team->useFrontNumber ? team->frontNumberFont : team->backNumberFont;
            scratch.textures[s] = Text::Format("{0}+{1}", playerNumber, font);
        }
    }
    for (size_t i = 0; i < scratch.colors.size(); ++i) PartsColorTBL::GetColor(colors[i], scratch.colors[i]);
    scratch.values = values;
    G::SetMaterial(clone.get(), property, &scratch);
    return clone;
}

// Returns the texture that replaces entry 0 of a glove's second material. An empty result means no
// replacement, so the caller keeps the row's own texture.
std::string ResourceBuilder::CheckRaceSkinParts(int partItemTID, int materialIndex, int skin) {
    const PartsItemData* item = PartsItemTBL::GetData(partItemTID);
    if (!item || materialIndex != 2) return std::string();
    const int type = static_cast<int>(item->type);
    // Both ends of the range count: type 308 is a glove and 309 is not, while 403 and 404 are
    // added singly.
    const bool glove = (type >= 301 && type <= 308) || type == 403 || type == 404;
    if (!glove) return std::string();
    // The glove's second material is the hand, in the player's skin.
    const PlayerSkinResourceData* row = PlayerSkinResourceTBL::GetData(skin);
    // A skin id without a row also gives the empty result.
    return row ? row->resource : std::string();
}

bool ResourceBuilder::IsNameTexture(int slot, std::string_view materialName) {
    return slot == 3 && Contains(materialName, "Uniform");
}

// Slots count from 0. Numbers go to slot 2 on uniforms and pants, names to slot 3 on uniforms
// only, so the two never compete for one slot.
bool ResourceBuilder::IsNumberTexture(int slot, std::string_view materialName, bool) {
    return slot == 2 && (Contains(materialName, "Uniform") || Contains(materialName, "Pants"));
}
