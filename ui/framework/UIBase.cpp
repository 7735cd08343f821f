/*
 * Holds the steps that bring a screen up: MakeCopy instantiates the template, ComponentMissing
 * discards a copy without the wanted component, and Adopt attaches the screen, initialises it and
 * sets its visibility. Failures are logged and break into the debugger.
 */
#include "ui/framework/UIBase.h"

#include "base/scene/GameObjectUtil.h"
#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIResc.h"

VESK_COMPONENT(UIBase, "UIBase", Engine::MonoBehaviour) {
    f.Field("isStatic", &UIBase::isStatic);
}

// The copy finds its own rect transform on first use.
UIBase::UIBase(const UIBase& other) : Engine::MonoBehaviour(other), isStatic(other.isStatic) {}

bool UIBase::isActive() const { return gameObject() && gameObject()->activeSelf(); }

bool UIBase::isActiveInHierarchy() const { return gameObject() && gameObject()->activeInHierarchy(); }

Engine::RectTransform* UIBase::rectTransform() {
    // Stays null on an object with a plain Transform, and the cast is then tried again at the next
    // call.
    if (!mRT) mRT = dynamic_cast<Engine::RectTransform*>(transform());
    return mRT.get();
}

void UIBase::SetActive(bool value) {
    // Skips the call when the switch already has this value.
    if (gameObject() && value != isActive()) gameObject()->SetActive(value);
}

Engine::GameObject* UIBase::MakeCopy(Engine::GameObject* uiParent, UIResc& uiResc) {
    if (!uiParent) {
        Engine::Debug::LogError("[UI] parent isn't exists!");
        Engine::Debug::Break();
        return nullptr;
    }
    Engine::GameObject* prefab = uiResc.GetObject();
    Engine::GameObject* copy = prefab ? Engine::Object::Instantiate(prefab) : nullptr;
    if (!copy) {
        Engine::Debug::LogError("[UI] object instant is failed!");
        Engine::Debug::Break();
        return nullptr;
    }
    return copy;
}

void UIBase::ComponentMissing(Engine::GameObject* copy) {
    Engine::Debug::LogError("[UI] component isn't exists!");
    Engine::Debug::Break();
    Engine::Object::Destroy(copy);
}

void UIBase::Adopt(UIBase* screen, Engine::GameObject* uiParent, bool active) {
    Engine::GameObject* go = screen->gameObject();
    // A screen already under uiParent is not attached again.
    if (!GameObjectUtil::IsParentObject(uiParent, go)) GameObjectUtil::AttachObject_UGUI(uiParent, go);
    // Runs at every Adopt, before the visibility is set, so Init must not rely on the screen being
    // active.
    screen->Init();
    screen->SetActive(active);
}
