/*
 * Runs the screen registry on one main UIManager whose slots are indexed by the values of the UI
 * enum. Initialize builds the main object, binds the two roots and publishes the manager;
 * SettingUI then opens the permanent overlays through the callbacks their classes registered with
 * BindOverlay. CleanUIs empties the non-static slots and logs whatever does not fit the registry.
 * Functions fetch the manager from UIManager::uiMainMgr() instead of keeping it, so they see null
 * once Destroy has cleared it.
 */
#include "ui/framework/MainUI.h"

#include "base/Format.h"
#include "ui/framework/CanvasDepthManager.h"
#include "ui/framework/DepthManager.h"
#include "engine/log/Debug.h"
#include "engine/object/DestroyQueue.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/RefreshUI.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Row order is the order SettingUI opens them in, and the row index also picks the entry in
// Bindings(). The tooltip row has no contents, so OverlayBindingOf builds its UIResc from the name
// alone, "Common/ToolTipUI".
constexpr std::array<MainUI::PermanentOverlay, 5> permanentOverlays{{
    {UI::Waiting, "Common", "WaitingUI", 5000, false},
    {UI::ToastUI, "Common/BoxUI", "ToastUI", 1000, false},
    {UI::MessageBox, "Common/BoxUI", "MessageBoxUI", 1000, false},
    {UI::MessageUI, "Common/BoxUI", "MessageUI", 1000, false},
    {UI::UIToolTip, "", "Common/ToolTipUI", 970, true},
}};

// Filled by the overlay classes; same order as the table above.
std::array<MainUI::OverlayBinding, permanentOverlays.size()>& Bindings() {
    // Being local to the function, the array is ready at the first call, so a class can bind
    // itself from a static initializer in another source file.
    static std::array<MainUI::OverlayBinding, permanentOverlays.size()> bindings{};
    return bindings;
}

// Null for a slot that has no row in permanentOverlays.
MainUI::OverlayBinding* BindingOf(UI slot) {
    for (size_t i = 0; i < permanentOverlays.size(); ++i) {
        if (permanentOverlays[i].slot == slot) return &Bindings()[i];
    }
    return nullptr;
}

// Empties the overlay class's static main, so that hasMain turns false and the next SettingUI
// opens the overlay again. Slots without a row or without a binding are passed over.
void Forget(UI slot) {
    if (const MainUI::OverlayBinding* binding = BindingOf(slot); binding && binding->forget) binding->forget();
}

// The screens of the slots whose template is not named as the slot is. The notices of a break
// share two slots; the reserved slots hold nothing.
struct SlotScreens {
    UI slot;
    // A row with one name leaves the second view empty.
    std::array<std::string_view, 2> names;
};
constexpr SlotScreens otherlyNamed[] = {
    {UI::UIToolTip, {"ToolTipUI"}},
    {UI::Waiting, {"WaitingUI"}},
    {UI::MessageBox, {"MessageBoxUI"}},
    {UI::NetworkFailUI, {"NetworkFailUI", "MaintenanceUI"}},
    {UI::NotAvailableUI, {"NotAvailableUI", "NewVersionUI"}},
    {UI::FPS, {"FPSUI"}},
    {UI::SatgeBoxUI, {"CampaignStageBoxUI"}},
    {UI::LoadingPage, {"LoadingPageUI"}},
    {UI::GameLoadingPage, {"GameLoadingPageUI"}},
    {UI::LoginScene, {"LoginSceneUI"}},
    {UI::TeamCreateScene, {"TeamCreateSceneUI"}},
    {UI::LobbyScene, {"LobbySceneUI"}},
    {UI::GamePlayScene, {"GamePlaySceneUI"}},
    {UI::BreakScene, {"BreakSceneUI"}},
    {UI::SeasonScene, {"SeasonSceneUI"}},
    {UI::CampaignScene, {"CampaignSceneUI"}},
};
constexpr UI reservedSlots[] = {UI::BroadcastUI,     UI::LongTouch,        UI::AlarmBoxUI,   UI::NewVersionUI,
                                UI::MaintenanceUI,   UI::TimerBox,         UI::MessageNotiUI, UI::MessageCostBoxUI,
                                UI::OptionBoxUI,     UI::GameOptionBoxUI, UI::GameNotiMessageUI};

// A screen's template name: its object's name without the copy's "(Clone)".
std::string_view TemplateName(const UIBase& screen) {
    std::string_view name = screen.gameObject()->name();
    constexpr std::string_view clone = "(Clone)";
    // Takes off one suffix at most: "ToastUI(Clone)" gives "ToastUI", and a template's own name
    // passes unchanged.
    if (name.ends_with(clone)) name.remove_suffix(clone.size());
    return name;
}

// A reserved slot accepts no screen. A slot in otherlyNamed accepts just the names listed there,
// so MessageBox takes "MessageBoxUI" but not "MessageBox". The remaining slots must match their
// enum name, so a new slot needs a row only when its template is named differently.
bool Holds(UI slot, std::string_view templateName) {
    if (std::find(std::begin(reservedSlots), std::end(reservedSlots), slot) != std::end(reservedSlots)) return false;
    for (const SlotScreens& entry : otherlyNamed) {
        if (entry.slot == slot) return std::find(entry.names.begin(), entry.names.end(), templateName) != entry.names.end();
    }
    return templateName == EnumName(slot);
}

}  // namespace

MainUI::OverlayBinding MainUI::BindOverlay(UI slot, OverlayBinding binding) {
    OverlayBinding* place = BindingOf(slot);
    if (!place) {
        Engine::Debug::LogError("[UI] slot " + EnumName(slot) + " holds no permanent overlay");
        return {};
    }
    // Copied before the entry is overwritten, so the caller can put the old binding back later.
    OverlayBinding previous = *place;
    *place = binding;
    return previous;
}

void MainUI::SetUiCamera(Engine::Camera* camera) { uiCamera_ = camera; }

// Goes by the manager's own camera, not by uiCamera_, which SetUiCamera can change separately.
void MainUI::ApplyCameraClear(Engine::CameraClearFlags flag) {
    UIManager* manager = UIManager::uiMainMgr();
    Engine::Camera* camera = manager ? manager->uiCamera() : nullptr;
    if (camera) camera->SetClearFlags(flag);
}

// The refresh bus is created first and stays in place even when loading the main object fails.
bool MainUI::Initialize() {
    RefreshUI::Initialize();
    Engine::GameObject* go = UIManager::MakeOBJ(UIResc("Common", "MainUI"));
    if (!go) {
        Engine::Debug::LogError("[UI] MainUI_UGUI object load failed!");
        return false;
    }
    // The roots are looked up by name, so this has to come after the main object has been made.
    InitRoot();
    uiCamera_ = go->GetComponentInChildren<Engine::Camera>();

    // A manager already on the loaded object is preferred; one is added only when there is none.
    // The DepthManager below is handled the same way.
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

    // Makes slots 0 to UI::Max - 1, the range that CleanUIs, CheckSlots and CheckLeftOvers walk.
    manager->NewBases(static_cast<int>(UI::Max));
    manager->Init();
    Engine::Object::DontDestroyOnLoad(go);
    return true;
}

// An existing CanvasDepthManager is kept and pointed at the new root, so code that shares the
// pointer follows the rebinding.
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

// Lets ActiveUI work before anyone has called Initialize. The answer comes from the published
// manager, not from Initialize's result.
bool MainUI::EnsureMainManager() {
    if (!UIManager::uiMainMgr()) Initialize();
    return UIManager::uiMainMgr() != nullptr;
}

// The last step of each full ActiveUI call, for new and re-shown screens alike. The static flag is
// overwritten every time, so reopening a static screen with the default argument lets the next
// CleanUIs remove it.
void MainUI::Present(UIBase* screen, bool active, bool isStatic) {
    if (active) Engine::Debug::Log("[UI] open " + screen->gameObject()->name());
    screen->SetActive(active);
    screen->SetStatic(isStatic);
    // Later siblings draw over earlier ones, which puts the screen in front within its parent.
    screen->transform()->SetAsLastSibling();
}

// Reads the screen's own switch, so it can stay true while Active(false) hides the whole root.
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
    // Has to run before the removal, while the slots still hold the screens to be checked.
    CheckSlots();
    for (int i = 0; i < static_cast<int>(UI::Max); ++i) {
        UIBase* screen = manager->At(i);
        if (screen && !screen->isStatic) manager->Remove(i);
    }
    // Runs after the removal, when the remaining slots hold just the static screens.
    CheckLeftOvers();
}

// Only logs: a misplaced screen stays in its slot.
void MainUI::CheckSlots() {
    UIManager* manager = UIManager::uiMainMgr();
    if (!manager || !manager->isValid()) return;
    for (int i = 0; i < static_cast<int>(UI::Max); ++i) {
        const UIBase* screen = manager->At(i);
        const UI slot = static_cast<UI>(i);
        if (screen && !Holds(slot, TemplateName(*screen)))
            Engine::Debug::LogError(
                Text::Format("[UI] slot {0}({1}) holds {2}, a screen of another slot", EnumName(slot), i, screen->gameObject()->name()));
    }
}

void MainUI::CheckLeftOvers() {
    UIManager* manager = UIManager::uiMainMgr();
    if (!manager || !manager->isValid()) return;
    // The objects of the registered screens, gathered once and compared by address with what hangs
    // in the tree.
    std::vector<const Engine::GameObject*> held;
    for (int i = 0; i < static_cast<int>(UI::Max); ++i) {
        if (const UIBase* screen = manager->At(i)) held.push_back(screen->gameObject());
    }
    // A screen hangs directly under the camera root or under a layer of the overlay root.
    const auto report = [&held](const Engine::Transform* parent) {
        for (int i = 0; i < parent->childCount(); ++i) {
            const Engine::GameObject* go = parent->GetChild(i)->gameObject();
            // Screens just removed stay in the tree until the frame ends.
            if (!go->GetComponent<UIBase>() || Engine::DestroyQueue::IsQueued(go)) continue;
            if (std::find(held.begin(), held.end(), go) != held.end()) continue;
            Engine::Debug::LogError("[UI] " + go->name() + " is left over under " + parent->gameObject()->name() +
                                    " after the scene: no slot holds it");
        }
    };
    if (const Engine::GameObject* camera = rootScene()) report(camera->transform());
    if (const Engine::GameObject* overlay = rootOverlay()) {
        const Engine::Transform* root = overlay->transform();
        for (int i = 0; i < root->childCount(); ++i) report(root->GetChild(i));
    }
}

void MainUI::SettingUI() {
    UIManager* manager = UIManager::uiMainMgr();
    if (!manager || !manager->isValid()) Initialize();
    UpdateTouchSens();
    for (size_t i = 0; i < permanentOverlays.size(); ++i) {
        const OverlayBinding& binding = Bindings()[i];
        // Opens an overlay only when its class is bound and its main is empty, so repeated calls
        // do not make a second one. The open callback stores the new screen in main.
        if (binding.open && binding.hasMain && !binding.hasMain()) binding.open(permanentOverlays[i]);
    }
    // Fetched again because Initialize above may have published a new manager.
    if (UIManager* main = UIManager::uiMainMgr()) main->SetActiveAll(false, nullptr);
}

void MainUI::ShutsUIs() {
    if (UIManager* manager = UIManager::uiMainMgr()) manager->ShutsAll();
}

// The depth matters for overlays alone: the toast, message box and message rows all ask for layer
// 1000, while a camera screen ignores it.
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

// Null until InitRoot has bound the canvas to a root that was found.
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

// Zero is also a possible screen position, so a caller that must tell the two apart checks
// uiCamera() first.
Engine::Vector3 MainUI::WorldToScreenPoint(Engine::Vector3 pos) {
    Engine::Camera* camera = uiCamera_.get();
    return camera ? camera->WorldToScreenPoint(pos) : Engine::Vector3::zero;
}

// Switches the roots and leaves each screen's own switch alone, so Active(true) brings back just
// the screens that were on.
void MainUI::Active(bool isActive) {
    if (Engine::GameObject* root = rootScene()) root->SetActive(isActive);
    if (Engine::GameObject* root = rootOverlay()) root->SetActive(isActive);
}

// Needs uiCamera_ to be set already; otherwise the canvases are given a null camera.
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
    // Cleared at once, since the object itself stays in the tree until the frame ends; an ActiveUI
    // call in between builds a new main UI.
    UIManager::SetUiMainMgr(nullptr);
}
