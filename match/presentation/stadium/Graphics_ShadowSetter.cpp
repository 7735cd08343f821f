/*
 * Keeps one static list of shadow objects and drives them together. Setting loads the key's row
 * into the record ShadowObject shares and then starts a change on each entry; Changing advances
 * them each frame, through the bound function if there is one.
 */
#include "match/presentation/stadium/Graphics_ShadowSetter.h"

#include "engine/serialize/ComponentRegistry.h"
#include "match/presentation/stadium/ShadowObject.h"

#include <algorithm>

namespace G = Vesk::Models::Graphics;

std::vector<std::shared_ptr<G::ShadowObject>>& Graphics_ShadowSetter::List() {
    // Built on first use, so a shadow can register before any shadow setter exists.
    static std::vector<std::shared_ptr<G::ShadowObject>> list = [] {
        std::vector<std::shared_ptr<G::ShadowObject>> made;
        made.reserve(256);  // every player's shadow meshes without growing
        return made;
    }();
    return list;
}

void Graphics_ShadowSetter::Register(std::shared_ptr<ShadowObject> shadow) {
    if (shadow) List().push_back(std::move(shadow));
}

void Graphics_ShadowSetter::Remove(const std::shared_ptr<ShadowObject>& shadow) {
    auto& list = List();
    // A shadow that is no longer listed is passed over, as happens when OnDestroy emptied the list
    // before the shadow's owner removes it.
    if (auto it = std::find(list.begin(), list.end(), shadow); it != list.end()) list.erase(it);
}

void Graphics_ShadowSetter::Setting(int key) { Setting(key, 0.0f, 0.0f); }

void Graphics_ShadowSetter::Setting(int key, float lerp, float changeTime) {
    // The shared record must be loaded before the loop starts the changes.
    table.Bring(key, lerp, ShadowObject::tblData);  // a key without a row keeps the last colour
    const float change = changeImmediately ? 0.0f : changeTime;
    for (std::size_t i = 0; i < List().size(); ++i) List()[i]->SetShadow(change);
}

void Graphics_ShadowSetter::Changing(float deltaTime) {
    if (changing) {
        changing(deltaTime);
    } else {
        RefreshAll(deltaTime);
    }
}

void Graphics_ShadowSetter::RefreshAll(float deltaTime) {
    // By index, and each entry held: switching an object off may make its owner remove it.
    auto& list = List();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The copied pointer keeps the shadow alive until Refresh returns, even if its entry is
        // erased meanwhile.
        const std::shared_ptr<ShadowObject> shadow = list[i];
        shadow->Refresh(deltaTime);
    }
}

void Graphics_ShadowSetter::OnDestroy() { List().clear(); }

VESK_COMPONENT(Graphics_ShadowSetter, "Graphics_ShadowSetter", G::EnvSetter) {
    f.Field("changeImmediately", &Graphics_ShadowSetter::changeImmediately);
    f.Field("table", &Graphics_ShadowSetter::table);
}
