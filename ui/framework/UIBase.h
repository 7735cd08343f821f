#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIResc.h"

#include <type_traits>

namespace Engine {
class RectTransform;
}

// Base of every screen, box, panel, overlay and list item: the hooks the UI framework calls at
// fixed moments (creation, clearing, the back key, showing and hiding). A screen is owned by
// its object; managers and the registry hold it through Refs.
class UIBase : public Engine::MonoBehaviour {
public:
    UIBase() = default;
    UIBase(const UIBase& other);
    UIBase& operator=(const UIBase&) = delete;

    // The object's own switch ("active self"), not whether its parents are active.
    bool isActive() const;
    bool isActiveInHierarchy() const;
    // Looked up on first use and kept; none when the transform is not a rect transform.
    Engine::RectTransform* rectTransform();

    // Run once when a manager or a creating utility has made or adopted the screen.
    virtual void Init() {}
    // Run before a manager removes the screen or clears its slots.
    virtual void Clear() {}
    // The back key's request to close: true when the screen handled it.
    virtual bool Shuts() { return false; }
    virtual void SetStatic(bool value) { isStatic = value; }
    // Switches the object only when value differs from isActive.
    virtual void SetActive(bool value);

    // A screen of kind T made from the template under uiParent, outside any manager; none,
    // after logging and a debug pause, when the parent, the copy or the component is missing.
    template <class T>
        requires std::is_base_of_v<UIBase, T>
    static T* MakeUI(Engine::GameObject* uiParent, UIResc uiResc, bool active = true, bool addComponent = false);

    bool isStatic = false;

protected:
    // The component of T on go, or one added there when allowed and possible.
    template <class T>
    static T* ScreenOn(Engine::GameObject* go, bool add) {
        if (!go) return nullptr;
        if (T* own = go->GetComponent<T>()) return own;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            if (add) return go->AddComponent<T>();
        }
        return nullptr;
    }

private:
    // The copy of the template, attached under uiParent; none after logging.
    static Engine::GameObject* MakeCopy(Engine::GameObject* uiParent, UIResc& uiResc);
    static void Adopt(UIBase* screen, Engine::GameObject* uiParent, bool active);
    // Logs, pauses, and destroys the copy that no screen adopted.
    static void ComponentMissing(Engine::GameObject* copy);

    Engine::Ref<Engine::RectTransform> mRT;
};

template <class T>
    requires std::is_base_of_v<UIBase, T>
T* UIBase::MakeUI(Engine::GameObject* uiParent, UIResc uiResc, bool active, bool addComponent) {
    Engine::GameObject* copy = MakeCopy(uiParent, uiResc);
    if (!copy) return nullptr;
    T* screen = ScreenOn<T>(copy, addComponent);
    if (!screen) {
        ComponentMissing(copy);
        return nullptr;
    }
    Adopt(screen, uiParent, active);
    return screen;
}
