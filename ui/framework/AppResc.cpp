/*
 * Keeps template objects built from prefab assets under one inactive holder and returns the wanted
 * component from their roots. The holder governs the shared state: when its reference is empty,
 * Holder makes a new one, clears the card cache and loads the icons again. Card getters go through
 * CardTemplate, which asks the asset source on each call but rebuilds the object only when it is
 * gone or its document has changed. Icon getters just read the array that Holder has filled.
 */
#include "ui/framework/AppResc.h"

#include "base/Format.h"
#include "base/assets/AssetSource.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/serialize/Prefab.h"
#include "ui/cards/PlayerBackCard.h"
#include "ui/cards/PlayerCard.h"
#include "ui/cards/PlayerDualCard.h"
#include "ui/units/UnitIconUI.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

constexpr std::string_view CardPath = "UI/PlayerCard";
constexpr std::string_view IconPath = "Common/ItemIcon";

// The object made from a card template, kept only while the source answers with the same
// document, so that a flushed and reloaded template does not pile up copies.
struct CardEntry {
    std::shared_ptr<const Engine::PrefabAsset> asset;
    Engine::Ref<Engine::GameObject> object;
};

Engine::Ref<Engine::GameObject> holder;
std::unordered_map<std::string, CardEntry> cards;
// Filled in the order of the names array in Holder, and the icon getters rely on that order: 0 is
// ItemIcon100 and 3 is ItemIcon256.
std::array<Engine::Ref<Unit::UnitIconUI>, 4> icons;

std::string FullPath(std::string_view path, std::string_view name) { return Text::Format("{0}/{1}", path, name); }

Engine::GameObject* MakeTemplate(Engine::GameObject* parent, const Engine::PrefabAsset& asset, const std::string& source) {
    Engine::Prefab::Options options;
    options.cloneName = false;
    options.source = source;
    return Engine::Prefab::Instantiate(asset.document(), parent->transform(), options);
}

// The widget on the template's root; a template without it is logged as broken content.
template <class T>
T* ComponentOf(Engine::GameObject* object, std::string_view path, std::string_view name, std::string_view kind) {
    // A missing asset has already been logged by the code that tried to load it, so null passes
    // through without a second message.
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    if (!component) {
        Engine::Debug::LogError(Text::Format("[AppResc] template {0} has no {1} component", FullPath(path, name), kind));
    }
    return component;
}

Engine::GameObject* LoadIcon(Engine::GameObject* parent, std::string_view name) {
    const std::string source = FullPath(IconPath, name);
    auto asset = Assets::LoadAsset<Engine::PrefabAsset>(IconPath, name);
    if (!asset) {
        Engine::Debug::LogError(Text::Format("[AppResc] template is missing: {0}", source));
        return nullptr;
    }
    return MakeTemplate(parent, *asset, source);
}

}  // namespace

Engine::GameObject* AppResc::Holder() {
    if (Engine::GameObject* existing = holder.get()) return existing;
    Engine::GameObject* made = Engine::GameObject::Create("[AppResc]");
    // Switched off before the icons are made under it, so that they do not wake as live widgets.
    made->SetActive(false);
    Engine::Object::DontDestroyOnLoad(made);
    holder = made;
    // The old entries belong to the holder that is gone; without this they would keep its assets
    // alive.
    cards.clear();
    constexpr std::array<std::string_view, 4> names = {"ItemIcon100", "ItemIcon140", "ItemIcon172", "ItemIcon256"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        icons[i] = ComponentOf<Unit::UnitIconUI>(LoadIcon(made, names[i]), IconPath, names[i], "UnitIconUI");
    }
    return made;
}

Engine::GameObject* AppResc::CardTemplate(std::string_view name) {
    // Comes before the cache is touched, since making a new holder clears cards and would leave a
    // reference to an entry dangling.
    Engine::GameObject* parent = Holder();
    const std::string source = FullPath(CardPath, name);
    auto asset = Assets::LoadAsset<Engine::PrefabAsset>(CardPath, name);
    if (!asset) {
        Engine::Debug::LogError(Text::Format("[AppResc] template is missing: {0}", source));
        return nullptr;
    }
    // The first request for a name makes an empty entry here; its object is null, so the test
    // below fails and the template is built.
    CardEntry& entry = cards[source];
    // A reload can bring a new asset object with an equal document, and then the built object is
    // kept. Reading entry.asset is valid here because an object is never stored without its asset.
    if (entry.object && (entry.asset == asset || entry.asset->document() == asset->document())) {
        // Takes over the reloaded asset, so the entry no longer holds the old one and the next
        // call matches by pointer.
        entry.asset = asset;
        return entry.object.get();
    }
    // A changed template replaces the object made from the old one.
    if (Engine::GameObject* old = entry.object.get()) Engine::Object::Destroy(old);
    entry.asset = asset;
    entry.object = MakeTemplate(parent, *asset, source);
    return entry.object.get();
}

PlayerCard* AppResc::playerCard() {
    return ComponentOf<PlayerCard>(CardTemplate("PlayerCard"), CardPath, "PlayerCard", "PlayerCard");
}

PlayerBackCard* AppResc::playerBackCard() {
    return ComponentOf<PlayerBackCard>(CardTemplate("PlayerBackCard"), CardPath, "PlayerBackCard", "PlayerBackCard");
}

PlayerDualCard* AppResc::playerDualCard() {
    return ComponentOf<PlayerDualCard>(CardTemplate("PlayerDualCard"), CardPath, "PlayerDualCard", "PlayerDualCard");
}

Unit::UnitIconUI* AppResc::Icon(std::size_t index) {
    // Called for its effect: it fills the icon array on first use and refills it when the holder
    // has been lost.
    Holder();
    return icons[index].get();
}

Unit::UnitIconUI* AppResc::ItemIcon_100() { return Icon(0); }
Unit::UnitIconUI* AppResc::ItemIcon_140() { return Icon(1); }
Unit::UnitIconUI* AppResc::ItemIcon_172() { return Icon(2); }
Unit::UnitIconUI* AppResc::ItemIcon_256() { return Icon(3); }
