#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIResc.h"

#include <memory>
#include <string_view>
#include <type_traits>

class CanvasDepthManager;

namespace Engine {
class Camera;
enum class CameraClearFlags;
class Canvas;
class GameObject;
class Transform;
}

// The client's screen registry: the main UIManager with one slot per UI value, the camera and
// overlay roots under which screens hang, and the UI camera. Every screen, box, notice and
// overlay opens through ActiveUI. The main UI object lives for the whole run across scene
// loads. Main thread only.
class MainUI {
public:
    MainUI() = delete;

    // One permanent overlay, in the order SettingUI makes them.
    struct PermanentOverlay {
        UI slot;
        std::string_view contents;
        std::string_view name;
        int depth;
        bool active;
    };
    // How SettingUI reaches an overlay class's static `main`; the class binds it.
    struct OverlayBinding {
        bool (*hasMain)() = nullptr;
        void (*open)(const PermanentOverlay& overlay) = nullptr;
        void (*forget)() = nullptr;
    };
    // The binding of a class T with a static `main` (a Ref<T> or a T*).
    template <class T>
    static OverlayBinding OverlayBindingOf() {
        return {[] { return static_cast<bool>(T::main); },
                [](const PermanentOverlay& o) {
                    T::main = ActiveUI<T>(eUIRootType::Overlay, o.slot,
                                          o.contents.empty() ? UIResc(std::string(o.name))
                                                             : UIResc(std::string(o.contents), std::string(o.name)),
                                          o.depth, o.active, true);
                },
                [] { T::main = nullptr; }};
    }
    // Binds the overlay of a permanent slot; returns the binding it replaces. An overlay whose
    // class has not bound itself is not made.
    static OverlayBinding BindOverlay(UI slot, OverlayBinding binding);

    static bool Initialize();
    static void InitRoot();

    // Opens the slot's screen, or re-shows it where it is, and brings it to the front of its layer.
    template <class T>
        requires std::is_base_of_v<UIBase, T>
    static T* ActiveUI(eUIRootType rmType, UI type, UIResc resc, int depth, bool active = false,
                       bool isStatic = false) {
        if (!EnsureMainManager()) return nullptr;
        Engine::GameObject* parent = GetRootParent(rmType, depth);
        T* screen = UIManager::uiMainMgr()->Active<T>(static_cast<int>(type), std::move(resc), parent, false, true);
        if (screen) Present(screen, active, isStatic);
        return screen;
    }
    template <class T>
        requires std::is_base_of_v<UIBase, T>
    static T* ActiveUI(UI type) {
        T* screen = GetUI<T>(type);
        if (screen) screen->SetActive(true);
        return screen;
    }
    template <class T>
        requires std::is_base_of_v<UIBase, T>
    static T* GetUI(UI type) {
        UIManager* manager = UIManager::uiMainMgr();
        return manager ? manager->GetUI<T>(static_cast<int>(type)) : nullptr;
    }
    template <class T>
        requires std::is_base_of_v<UIBase, T>
    static T* InactiveUI(UI type) {
        UIManager* manager = UIManager::uiMainMgr();
        return manager ? manager->Inactive<T>(static_cast<int>(type)) : nullptr;
    }
    static bool IsActiveUI(UI type);
    static void RemoveUI(UI type);
    // Removes every screen that is not static, slot by slot upwards. Runs at every scene
    // change, so it also checks the registry: a slot holding another slot's screen, and a
    // screen left under the roots that no slot holds, are logged as errors.
    static void CleanUIs();
    static void CheckSlots();
    static void CheckLeftOvers();
    // Makes the permanent overlays that are missing, then hides every registered screen.
    static void SettingUI();
    static void ShutsUIs();

    // Overlay: the layer of the depth; Camera: the camera root; otherwise none.
    static Engine::GameObject* GetRootParent(eUIRootType rmType, int depth);
    static Engine::GameObject* rootScene();
    static Engine::GameObject* rootOverlay();
    static Engine::Canvas* GetCanvas(eUIRootType type);

    static CanvasDepthManager* cameraCanvas() { return cameraCanvas_.get(); }
    static CanvasDepthManager* overlayCanvas() { return overlayCanvas_.get(); }
    static void SetCameraCanvas(std::shared_ptr<CanvasDepthManager> canvas) { cameraCanvas_ = std::move(canvas); }
    static void SetOverlayCanvas(std::shared_ptr<CanvasDepthManager> canvas) { overlayCanvas_ = std::move(canvas); }
    static Engine::Camera* uiCamera() { return uiCamera_.get(); }
    static void SetUiCamera(Engine::Camera* camera);

    // Sets the clear flags of the main manager's UI camera; nothing before the registry exists.
    static void ApplyCameraClear(Engine::CameraClearFlags flag);
    static void UpdateTouchSens();
    // The position as the UI camera sees it; zero without a camera.
    static Engine::Vector3 WorldToScreenPoint(Engine::Vector3 pos);
    static void Active(bool isActive);
    static void SetCanvasCamera(Engine::GameObject* go);
    static void SetCanvasCamera(Engine::Transform* t);
    static void Destroy();

    static constexpr std::string_view CameraRootName = "Root_Camera";
    static constexpr std::string_view OverlayRootName = "Root_Overlay";

private:
    static bool EnsureMainManager();
    static void Present(UIBase* screen, bool active, bool isStatic);
    static void BindRoot(std::shared_ptr<CanvasDepthManager>& canvas, std::string_view rootName);

    static inline std::shared_ptr<CanvasDepthManager> cameraCanvas_;
    static inline std::shared_ptr<CanvasDepthManager> overlayCanvas_;
    static inline Engine::Ref<Engine::Camera> uiCamera_;
};
