#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIResc.h"

#include <type_traits>
#include <vector>

namespace Engine {
class Camera;
class GameObject;
}

// A screen that holds a fixed array of child screens, the slots, indexed by its owner's
// enumeration. It finds, makes, shows, hides, asks to close and removes the screens of its
// slots. The screens belong to their objects; a slot holds a Ref. A slot number outside the
// slots gives none and changes nothing.
class UIManager : public UIBase {
public:
    UIManager() = default;
    // A copy starts without slots and without a camera.
    UIManager(const UIManager& other);
    UIManager& operator=(const UIManager&) = delete;

    // The application's main manager (MainUI's), or none.
    static UIManager* uiMainMgr() { return uiMainMgr_.get(); }
    static void SetUiMainMgr(UIManager* manager) { uiMainMgr_ = manager; }

    // A new copy of the record's template; none when there is no template.
    static Engine::GameObject* MakeOBJ(UIResc uiResc);
    static Engine::GameObject* LoadOBJ(UIResc uiResc);

    bool isValid() const { return hasSlots_; }
    int slotCount() const { return static_cast<int>(uiBases.size()); }
    Engine::Camera* uiCamera() const { return uiCamera_.get(); }

    void NewBases(int maxIndex);

    // Finds the camera and makes sure an enabled audio listener exists.
    void Init() override;
    // Clears every filled slot in ascending order, then drops the slots and the camera.
    void Clear() override;
    // The back key: the first active screen, in ascending slot order, that handles it.
    bool Shuts() override;
    // Asks every active screen, whatever the answers.
    void ShutsAll();

    UIBase* At(int index) const;
    UIBase* operator[](int index) const { return At(index); }
    template <class T>
    T* At(int index) const {
        return dynamic_cast<T*>(At(index));
    }
    template <class T>
    T* GetUI(int index) const {
        return At<T>(index);
    }

    // Adopts an existing object into the slot, overwriting what was there.
    template <class T>
    T* Add(int index, Engine::GameObject* uiObject, Engine::GameObject* uiParent, bool active = false,
           bool isStatic = false) {
        return static_cast<T*>(AddScreen(index, uiObject, uiParent, active, isStatic, KindOf<T>()));
    }
    // Adopts the descendant of this manager named by the record.
    template <class T>
    T* AddByFind(int index, UIResc uiResc, Engine::GameObject* uiParent, bool active = false, bool isStatic = false) {
        return static_cast<T*>(FindScreen(index, uiResc, uiParent, active, isStatic, KindOf<T>()));
    }
    // Copies the record's template and adopts the copy, its canvases pointed at the UI camera.
    template <class T>
    T* AddByMake(int index, UIResc uiResc, Engine::GameObject* uiParent, bool active = false, bool isStatic = false) {
        return static_cast<T*>(MakeScreen(index, uiResc, uiParent, active, isStatic, true, KindOf<T>()));
    }
    // The same, leaving the canvases alone; depth is not used.
    template <class T>
    T* AddByMake(int depth, int index, UIResc uiResc, Engine::GameObject* uiParent, bool active = false,
                 bool isStatic = false) {
        (void)depth;
        return static_cast<T*>(MakeScreen(index, uiResc, uiParent, active, isStatic, false, KindOf<T>()));
    }
    // AddByMake under this manager's own object when uiParent is none.
    template <class T>
    T* MakeUI(int index, UIResc uiResc, Engine::GameObject* uiParent, bool active = false, bool isStatic = false) {
        return AddByMake<T>(index, std::move(uiResc), uiParent ? uiParent : gameObject(), active, isStatic);
    }
    // Shows the slot's T; else finds or makes it when asked. What comes back is active and not
    // static.
    template <class T>
    T* Active(int index, UIResc uiResc, Engine::GameObject* uiParent, bool find = false, bool make = false) {
        return static_cast<T*>(ActiveScreen(index, uiResc, uiParent, find, make, KindOf<T>()));
    }
    template <class T>
    T* Inactive(int index) {
        T* screen = At<T>(index);
        if (screen) screen->SetActive(false);
        return screen;
    }

    using UIBase::SetActive;
    void SetActive(bool value, int index);
    void SetActiveAll(bool value, UIBase* ignoreUI = nullptr);

    // Empties the slot, then clears the screen, then destroys its object.
    void Remove(int index);
    void RemoveUI(int index) { Remove(index); }

    // The slots; an empty slot reads as none.
    std::vector<Engine::Ref<UIBase>> uiBases;

private:
    // What a generic operation needs of its screen kind.
    struct ScreenKind {
        UIBase* (*take)(Engine::GameObject* go, bool add);
        bool (*is)(const UIBase* screen);
    };
    template <class T>
    static ScreenKind KindOf() {
        static_assert(std::is_base_of_v<UIBase, T>);
        return {[](Engine::GameObject* go, bool add) -> UIBase* { return ScreenOn<T>(go, add); },
                [](const UIBase* screen) { return dynamic_cast<const T*>(screen) != nullptr; }};
    }

    bool InRange(int index) const { return hasSlots_ && index >= 0 && index < slotCount(); }
    UIBase* AddScreen(int index, Engine::GameObject* uiObject, Engine::GameObject* uiParent, bool active,
                      bool isStatic, const ScreenKind& kind);
    UIBase* FindScreen(int index, UIResc& uiResc, Engine::GameObject* uiParent, bool active, bool isStatic,
                       const ScreenKind& kind);
    UIBase* MakeScreen(int index, UIResc& uiResc, Engine::GameObject* uiParent, bool active, bool isStatic,
                       bool pointCanvases, const ScreenKind& kind);
    UIBase* ActiveScreen(int index, UIResc& uiResc, Engine::GameObject* uiParent, bool find, bool make,
                         const ScreenKind& kind);
    // Every canvas on the screen's object and its active descendants draws through the UI camera.
    void PointCanvases(UIBase* screen) const;
    void EnsureAudioListener(Engine::Camera* camera) const;

    static inline Engine::Ref<UIManager> uiMainMgr_;

    Engine::Ref<Engine::Camera> uiCamera_;
    bool hasSlots_ = false;
};
