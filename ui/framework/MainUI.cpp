#include "ui/framework/MainUI.h"

#include "ui/framework/CanvasDepthManager.h"
#include "ui/framework/DepthManager.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/RefreshUI.h"

#include <array>

namespace {

constexpr std::array<MainUI::PermanentOverlay, 5> permanentOverlays{{
    {UI::Waiting, "Common", "WaitingUI", 5000, false},
    {UI::ToastUI, "Common/BoxUI", "ToastUI", 1000, false},
    {UI::MessageBox, "Common/BoxUI", "MessageBoxUI", 1000, false},
    {UI::MessageUI, "Common/BoxUI", "MessageUI", 1000, false},
    {UI::UIToolTip, "", "Common/ToolTipUI", 970, true},
}};

// Filled by the overlay classes; same order as the table above.
std::array<MainUI::OverlayBinding, permanentOverlays.size()>& Bindings() {
    static std::array<MainUI::OverlayBinding, permanentOverlays.size()> bindings{};
    return bindings;
}

MainUI::OverlayBinding* BindingOf(UI slot) {
    for (size_t i = 0; i < permanentOverlays.size(); ++i) {
        if (permanentOverlays[i].slot == slot) return &Bindings()[i];
    }
    return nullptr;
}

void Forget(UI slot) {
    if (const MainUI::OverlayBinding* binding = BindingOf(slot); binding && binding->forget) binding->forget();
}

}  // namespace

MainUI::OverlayBinding MainUI::BindOverlay(UI slot, OverlayBinding binding) {
    OverlayBinding* place = BindingOf(slot);
    if (!place) {
        Engine::Debug::LogError("[UI] slot " + EnumName(slot) + " holds no permanent overlay");
        return {};
    }
    OverlayBinding previous = *place;
    *place = binding;
    return previous;
}

void MainUI::SetUiCamera(Engine::Camera* camera) { uiCamera_ = camera; }

void MainUI::ApplyCameraClear(Engine::CameraClearFlags flag) {
    UIManager* manager = UIManager::uiMainMgr();
    Engine::Camera* camera = manager ? manager->uiCamera() : nullptr;
    if (camera) camera->SetClearFlags(flag);
}

bool MainUI::Initialize() {
    RefreshUI::Initialize();
    Engine::GameObject* go = UIManager::MakeOBJ(UIResc("Common", "MainUI"));
    if (!go) {
        Engine::Debug::LogError("[UI] MainUI_UGUI object load failed!");
        return false;
    }
    InitRoot();
    uiCamera_ = go->GetComponentInChildren<Engine::Camera>();

    UIManager* manager = go->GetComponentInChildren<UIManager>();
    if (!manager) manager = go->AddComponent<UIManager>();
    if (!manager) {
        Engine::Debug::LogError("[UI] MainUI_UGUI's UIManager load failed!");
        return false;
    }
    UIManager::SetUiMainMgr(manager);

    DepthManager* depth = go->GetComponentInChildren<DepthManager>();
    if (!depth) depth = go->AddComponent<DepthManager>();
    if (!depth) {
        Engine::Debug::LogError("[UI] MainUI_UGUI's DepthManager load failed!");
        return false;
    }

    manager->NewBases(static_cast<int>(UI::Max));
    manager->Init();
    Engine::Object::DontDestroyOnLoad(go);
    return true;
}

void MainUI::BindRoot(std::shared_ptr<CanvasDepthManager>& canvas, std::string_view rootName) {
    if (!canvas) canvas = std::make_shared<CanvasDepthManager>();
    // A binding whose root was destroyed with its main UI object is bound again.
    if (canvas->isValid && canvas->goRoot) return;
    canvas->isValid = false;
    canvas->Initialize(Engine::GameObject::Find(rootName));
}

void MainUI::InitRoot() {
    BindRoot(cameraCanvas_, CameraRootName);
    BindRoot(overlayCanvas_, OverlayRootName);
}

bool MainUI::EnsureMainManager() {
    if (!UIManager::uiMainMgr()) Initialize();
    return UIManager::uiMainMgr() != nullptr;
}

void MainUI::Present(UIBase* screen, bool active, bool isStatic) {
    if (active) Engine::Debug::Log("[UI] open " + screen->gameObject()->name());
    screen->SetActive(active);
    screen->SetStatic(isStatic);
    screen->transform()->SetAsLastSibling();
}

bool MainUI::IsActiveUI(UI type) {
    UIManager* manager = UIManager::uiMainMgr();
    UIBase* screen = manager ? manager->At(static_cast<int>(type)) : nullptr;
    return screen && screen->isActive();
}

void MainUI::RemoveUI(UI type) {
    if (UIManager* manager = UIManager::uiMainMgr()) manager->Remove(static_cast<int>(type));
}

void MainUI::CleanUIs() {
    UIManager* manager = UIManager::uiMainMgr();
    if (!manager) return;
    for (int i = 0; i < static_cast<int>(UI::Max); ++i) {
        UIBase* screen = manager->At(i);
        if (screen && !screen->isStatic) manager->Remove(i);
    }
}

void MainUI::SettingUI() {
    UIManager* manager = UIManager::uiMainMgr();
    if (!manager || !manager->isValid()) Initialize();
    UpdateTouchSens();
    for (size_t i = 0; i < permanentOverlays.size(); ++i) {
        const OverlayBinding& binding = Bindings()[i];
        if (binding.open && binding.hasMain && !binding.hasMain()) binding.open(permanentOverlays[i]);
    }
    if (UIManager* main = UIManager::uiMainMgr()) main->SetActiveAll(false, nullptr);
}

void MainUI::ShutsUIs() {
    if (UIManager* manager = UIManager::uiMainMgr()) manager->ShutsAll();
}

Engine::GameObject* MainUI::GetRootParent(eUIRootType rmType, int depth) {
    switch (rmType) {
        case eUIRootType::Overlay:
            return overlayCanvas_ ? overlayCanvas_->Layer(depth) : nullptr;
        case eUIRootType::Camera:
            return rootScene();
        default:
            return nullptr;
    }
}

Engine::GameObject* MainUI::rootScene() { return cameraCanvas_ ? cameraCanvas_->goRoot.get() : nullptr; }

Engine::GameObject* MainUI::rootOverlay() { return overlayCanvas_ ? overlayCanvas_->goRoot.get() : nullptr; }

Engine::Canvas* MainUI::GetCanvas(eUIRootType type) {
    switch (type) {
        case eUIRootType::Camera:
            return cameraCanvas_ ? cameraCanvas_->GetCanvas() : nullptr;
        case eUIRootType::Overlay:
            return overlayCanvas_ ? overlayCanvas_->GetCanvas() : nullptr;
        default:
            return nullptr;
    }
}

void MainUI::UpdateTouchSens() {
    if (cameraCanvas_) cameraCanvas_->UpdateTouchSens();
    if (overlayCanvas_) overlayCanvas_->UpdateTouchSens();
}

Engine::Vector3 MainUI::WorldToScreenPoint(Engine::Vector3 pos) {
    Engine::Camera* camera = uiCamera_.get();
    return camera ? camera->WorldToScreenPoint(pos) : Engine::Vector3::zero;
}

void MainUI::Active(bool isActive) {
    if (Engine::GameObject* root = rootScene()) root->SetActive(isActive);
    if (Engine::GameObject* root = rootOverlay()) root->SetActive(isActive);
}

void MainUI::SetCanvasCamera(Engine::GameObject* go) {
    if (!go) return;
    for (Engine::Canvas* canvas : go->GetComponentsInChildren<Engine::Canvas>()) {
        canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(uiCamera_.get());
    }
}

void MainUI::SetCanvasCamera(Engine::Transform* t) { SetCanvasCamera(t ? t->gameObject() : nullptr); }

void MainUI::Destroy() {
    UIManager* manager = UIManager::uiMainMgr();
    if (!manager) return;
    Forget(UI::ToastUI);
    Forget(UI::Waiting);
    Engine::Object::Destroy(manager->gameObject());
    UIManager::SetUiMainMgr(nullptr);
}
