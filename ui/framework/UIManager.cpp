#include "ui/framework/UIManager.h"

#include "base/Format.h"
#include "base/scene/GameObjectUtil.h"
#include "engine/audio/AudioListener.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

VESK_COMPONENT(UIManager, "UIManager", UIBase) {}

UIManager::UIManager(const UIManager& other) : UIBase(other) {}

Engine::GameObject* UIManager::MakeOBJ(UIResc uiResc) {
    Engine::GameObject* prefab = uiResc.GetObject();
    return prefab ? Engine::Object::Instantiate(prefab) : nullptr;
}

Engine::GameObject* UIManager::LoadOBJ(UIResc uiResc) { return uiResc.GetObject(); }

void UIManager::NewBases(int maxIndex) {
    uiBases.assign(static_cast<size_t>(std::max(maxIndex, 0)), nullptr);
    hasSlots_ = true;
}

void UIManager::Init() {
    Engine::Camera* camera = GetComponentInChildren<Engine::Camera>();
    if (!camera) camera = GetComponentInParent<Engine::Camera>();
    uiCamera_ = camera;
    if (camera) EnsureAudioListener(camera);
    if (!isValid()) Engine::Debug::LogError(Text::Format("[UI] groupUI({0}) init failed!", name()));
}

void UIManager::Clear() {
    if (!hasSlots_) return;
    // A screen's Clear may change the slots; walk the screens as they were.
    const std::vector<Engine::Ref<UIBase>> screens = uiBases;
    for (const Engine::Ref<UIBase>& screen : screens) {
        if (screen) screen->Clear();
    }
    uiBases.clear();
    hasSlots_ = false;
    uiCamera_.reset();
}

bool UIManager::Shuts() {
    if (!hasSlots_) return false;
    for (int i = 0; i < slotCount(); ++i) {
        UIBase* screen = At(i);
        if (screen && screen->isActive() && screen->Shuts()) return true;
    }
    return false;
}

void UIManager::ShutsAll() {
    for (int i = 0; i < slotCount(); ++i) {
        UIBase* screen = At(i);
        if (screen && screen->isActive()) screen->Shuts();
    }
}

UIBase* UIManager::At(int index) const { return InRange(index) ? uiBases[static_cast<size_t>(index)].get() : nullptr; }

void UIManager::SetActive(bool value, int index) {
    if (UIBase* screen = At(index)) screen->SetActive(value);
}

void UIManager::SetActiveAll(bool value, UIBase* ignoreUI) {
    for (int i = 0; i < slotCount(); ++i) {
        UIBase* screen = At(i);
        if (screen && screen != ignoreUI) screen->SetActive(value);
    }
}

void UIManager::Remove(int index) {
    UIBase* screen = At(index);
    if (!screen) return;
    uiBases[static_cast<size_t>(index)] = nullptr;
    screen->Clear();
    Engine::Object::Destroy(screen->gameObject());
}

UIBase* UIManager::AddScreen(int index, Engine::GameObject* uiObject, Engine::GameObject* uiParent, bool active,
                             bool isStatic, const ScreenKind& kind) {
    if (!InRange(index) || !uiObject) return nullptr;
    UIBase* screen = kind.take(uiObject, true);
    if (!screen) return nullptr;
    if (!uiParent) uiParent = gameObject();
    if (!GameObjectUtil::IsParentObject(uiParent, uiObject)) GameObjectUtil::AttachObject_UGUI(uiParent, uiObject);
    // The screen that was here is neither cleared nor destroyed; it stays in the scene unregistered.
    uiBases[static_cast<size_t>(index)] = screen;
    screen->Init();
    screen->SetActive(active);
    screen->SetStatic(isStatic);
    return screen;
}

UIBase* UIManager::FindScreen(int index, UIResc& uiResc, Engine::GameObject* uiParent, bool active, bool isStatic,
                              const ScreenKind& kind) {
    Engine::GameObject* found = GameObjectUtil::FindChildByName(gameObject(), uiResc.uiName);
    if (!found) {
        Engine::Debug::LogError(Text::Format("[UI] object({0}) find failed!", uiResc.uiName));
        return nullptr;
    }
    UIBase* screen = AddScreen(index, found, uiParent, active, isStatic, kind);
    if (!screen) {
        Engine::Debug::LogError(Text::Format("[UI] object({0}) component load failed!", name()));
        return nullptr;
    }
    PointCanvases(screen);
    return screen;
}

UIBase* UIManager::MakeScreen(int index, UIResc& uiResc, Engine::GameObject* uiParent, bool active, bool isStatic,
                              bool pointCanvases, const ScreenKind& kind) {
    Engine::GameObject* prefab = uiResc.GetObject();
    Engine::GameObject* copy = prefab ? Engine::Object::Instantiate(prefab) : nullptr;
    if (!copy) {
        Engine::Debug::LogError(Text::Format("[UI] object({0}) load failed!", uiResc.uiName));
        return nullptr;
    }
    UIBase* screen = AddScreen(index, copy, uiParent, active, isStatic, kind);
    if (!screen) {
        Engine::Debug::LogError(Text::Format("[UI] object({0}) component load failed!", uiResc.uiName));
        // Nothing holds the copy: it would stay in the scene for good.
        Engine::Object::Destroy(copy);
        return nullptr;
    }
    if (pointCanvases) PointCanvases(screen);
    return screen;
}

UIBase* UIManager::ActiveScreen(int index, UIResc& uiResc, Engine::GameObject* uiParent, bool find, bool make,
                                const ScreenKind& kind) {
    if (UIBase* screen = At(index); screen && kind.is(screen)) {
        screen->SetActive(true);
        return screen;
    }
    if (find) {
        if (UIBase* screen = FindScreen(index, uiResc, uiParent, true, false, kind)) return screen;
    }
    if (make) {
        if (!uiResc.GetObject()) return nullptr;
        if (UIBase* screen = MakeScreen(index, uiResc, uiParent, true, false, true, kind)) return screen;
    }
    Engine::Debug::LogError(Text::Format("[UI] object({0}) active failed!", name()));
    return nullptr;
}

void UIManager::PointCanvases(UIBase* screen) const {
    for (Engine::Canvas* canvas : screen->gameObject()->GetComponentsInChildren<Engine::Canvas>()) {
        canvas->SetWorldCamera(uiCamera_.get());
    }
}

void UIManager::EnsureAudioListener(Engine::Camera* camera) const {
    for (const Engine::AudioListener* listener : Engine::Object::FindObjectsOfType<Engine::AudioListener>(true)) {
        if (listener->IsAlive() && listener->enabled() && listener->gameObject()->activeInHierarchy()) return;
    }
    camera->gameObject()->AddComponent<Engine::AudioListener>();
}
