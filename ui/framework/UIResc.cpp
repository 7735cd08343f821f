#include "ui/framework/UIResc.h"

#include "base/Format.h"
#include "base/assets/AssetSource.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/Prefab.h"
#include "ui/framework/UIBase.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <unordered_map>

namespace {

// A template asset is a document; its template object is made from it once, inside a hidden
// persistent holder, so that nothing in it wakes and every copy starts from the same objects.
// Kept per asset key; a reloaded asset with the same document keeps its object, so the loader's
// cache flushes at scene changes do not multiply templates.
struct TemplateEntry {
    std::shared_ptr<const Engine::PrefabAsset> asset;
    Engine::Ref<Engine::GameObject> object;
};

Engine::Ref<Engine::GameObject> templateHolder;
std::unordered_map<std::string, TemplateEntry> templates;

Engine::GameObject* Holder() {
    if (!templateHolder) {
        Engine::GameObject* holder = Engine::GameObject::Create("[UITemplates]");
        holder->SetActive(false);
        Engine::Object::DontDestroyOnLoad(holder);
        templateHolder = holder;
        templates.clear();
    }
    return templateHolder.get();
}

Engine::GameObject* TemplateOf(const std::string& key, const std::shared_ptr<Engine::PrefabAsset>& asset) {
    Engine::GameObject* holder = Holder();
    TemplateEntry& entry = templates[key];
    if (entry.object && (entry.asset == asset || entry.asset->document() == asset->document())) {
        entry.asset = asset;
        return entry.object.get();
    }
    Engine::Prefab::Options options;
    options.cloneName = false;
    options.source = key;
    entry.object = Engine::Prefab::Instantiate(asset->document(), holder->transform(), options);
    entry.asset = asset;
    return entry.object.get();
}

}  // namespace

bool UIResc::isValid() const {
    if (!uiContents.empty() || !uiName.empty()) return true;
    return static_cast<bool>(uiBase);
}

std::string UIResc::getPath() const {
    std::string folder = "UI";
    if (!uiContents.empty()) folder = Text::Format("{0}/{1}", folder, uiContents);
    if (!uiPath.empty()) folder = Text::Format("{0}/{1}", folder, uiPath);
    return folder;
}

Engine::GameObject* UIResc::GetObject() {
    if (UIBase* screen = uiBase.get()) return screen->gameObject();
    if (uiName.empty()) return nullptr;
    const std::string path = getPath();
    auto asset = Assets::LoadAsset<Engine::PrefabAsset>(path, uiName);
    Engine::GameObject* object = asset ? TemplateOf(path + "/" + uiName, asset) : nullptr;
    if (!object) {
        Engine::Debug::LogError(Text::Format("[UI] resource load is failed! : {0}", uiName));
        return nullptr;
    }
    uiBase = object->GetComponent<UIBase>();
    return object;
}
