/*
 * Keeps a name-to-bone map for one model and writes local poses from scale rows onto those bones.
 * LoadBiped has to run first, since it fills the map that the look-ups, the scale writes and the
 * pose snapshot all go through; before it, they do nothing. SetDefaultScale records the poses as
 * they stand and ResetScale writes them back, so the snapshot must be taken before a scale is
 * applied if it is to restore the unscaled model.
 */
#include "appearance/PlayerBiped.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <algorithm>

namespace {

Engine::Vector3 V(const std::array<float, 3>& a) { return Engine::Vector3(a[0], a[1], a[2]); }
std::array<float, 3> A(Engine::Vector3 v) { return {v.x, v.y, v.z}; }

// Looks one level deep; a match further down the tree is not found and gives null.
Engine::GameObject* DirectChild(Engine::GameObject* model, std::string_view name) {
    for (int i = 0, n = model->transform()->childCount(); i < n; ++i) {
        Engine::GameObject* child = model->transform()->GetChild(i)->gameObject();
        if (child && child->name() == name) return child;
    }
    return nullptr;
}

}  // namespace

void PlayerBiped::LoadBiped(Engine::GameObject* model, bool isRoot) {
    if (!model) return;
    Engine::GameObject* root = isRoot ? DirectChild(model, RootName) : model;
    if (!root) return;
    if (!hashBone) hashBone = std::make_unique<std::unordered_map<std::string, Engine::Ref<Engine::GameObject>>>();
    if (!hashOrgScale) hashOrgScale = std::make_unique<std::unordered_map<std::string, PlayerScaleDataItem>>();
    hashBone->clear();
    // The root goes in first, under the fixed name whatever the object is called. try_emplace then
    // keeps the first bone of a repeated name in depth-first order, so no descendant can displace
    // the root.
    hashBone->emplace(std::string(RootName), root);
    IterateChildren(
        root, [this](Engine::GameObject* bone) { hashBone->try_emplace(bone->name(), bone); }, true);
}

Engine::GameObject* PlayerBiped::FindBone(std::string_view name) const {
    if (!hashBone) return nullptr;
    const auto it = hashBone->find(std::string(name));
    return it == hashBone->end() ? nullptr : it->second.get();
}

void PlayerBiped::ApplyPlayerScale(int playerKey, int scaleTID) {
    ApplyPlayerScale(PlayerScaleTBL::GetData(playerKey) ? playerKey : scaleTID);
}

void PlayerBiped::ApplyPlayerScale(int TID) {
    const PlayerScaleData* row = PlayerScaleTBL::GetData(TID);
    if (!row) return;
    // A negative dataCount becomes 0 before the cast, which would otherwise turn it into a huge
    // size. With 3 items, a dataCount of 5 gives 3 and one of -1 gives 0.
    const size_t count = std::min(row->boneData.size(), static_cast<size_t>(std::max(row->dataCount, 0)));
    for (size_t i = 0; i < count; ++i) {
        const PlayerScaleDataItem& item = row->boneData[i];
        if (Engine::GameObject* bone = FindBone(item.name)) Write(bone, item);
    }
}

void PlayerBiped::SetDefaultScale() {
    if (!hashBone || !hashOrgScale) return;
    for (const auto& [name, ref] : *hashBone) {
        Engine::GameObject* bone = ref.get();
        // The first recorded pose of a name stays, so a repeated call after scaling does not
        // overwrite it.
        if (!bone || hashOrgScale->contains(name)) continue;
        Engine::Transform* t = bone->transform();
        hashOrgScale->emplace(name, PlayerScaleDataItem{name, A(t->localPosition()), A(t->localEulerAngles()),
                                                        A(t->localScale())});
    }
}

void PlayerBiped::ResetScale() {
    if (!hashBone || !hashOrgScale) return;
    for (const auto& [name, item] : *hashOrgScale)
        if (Engine::GameObject* bone = FindBone(name)) Write(bone, item);
}

void PlayerBiped::IterateChildren(Engine::GameObject* obj, const ChildHandler& handler, bool recursive) {
    if (!obj) return;
    for (int i = 0, n = obj->transform()->childCount(); i < n; ++i) {
        Engine::GameObject* child = obj->transform()->GetChild(i)->gameObject();
        if (!child) continue;
        handler(child);
        if (recursive) IterateChildren(child, handler, true);
    }
}

// The values replace the bone's local pose rather than multiply it, so writing the same row twice
// changes nothing more.
void PlayerBiped::Write(Engine::GameObject* bone, const PlayerScaleDataItem& item) {
    Engine::Transform* t = bone->transform();
    t->SetLocalPosition(V(item.position));
    t->SetLocalRotation(Engine::Quaternion::Euler(V(item.rotation)));
    t->SetLocalScale(V(item.scale));
}
