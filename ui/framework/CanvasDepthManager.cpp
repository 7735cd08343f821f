/*
 * Binds a UI root to a depth manager and an event system, reusing those found on the root or below
 * it and adding what is missing. Initialize has to succeed first: until then Layer gives null and
 * UpdateTouchSens does nothing.
 */
#include "ui/framework/CanvasDepthManager.h"

#include "base/settings/GameSetting.h"
#include "base/settings/SettingType.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "ui/framework/DepthManager.h"

bool CanvasDepthManager::Initialize(Engine::GameObject* root) {
    if (!root) return false;
    goRoot = root;
    // A depth manager that is already bound is kept, together with the layers it has made.
    if (!depthMgr) {
        DepthManager* found = root->GetComponentInChildren<DepthManager>();
        if (!found) found = root->AddComponent<DepthManager>();
        if (!found) {
            Engine::Debug::LogError("[UI] MainUI_UGUI's DepthManager load failed!");
            return false;
        }
        depthMgr = found;
        found->Initialize(root);
    }
    Engine::EventSystem* events = root->GetComponentInChildren<Engine::EventSystem>();
    // The input module is added only along with a new event system; one that was found is taken
    // with whatever setup it has.
    if (!events) {
        events = root->AddComponent<Engine::EventSystem>();
        root->AddComponent<Engine::StandaloneInputModule>();
    }
    eventSystem = events;
    isValid = true;
    return true;
}

Engine::Canvas* CanvasDepthManager::GetCanvas() const {
    const Engine::GameObject* root = goRoot.get();
    return root ? root->GetComponent<Engine::Canvas>() : nullptr;
}

Engine::GameObject* CanvasDepthManager::Layer(int depth) const {
    DepthManager* manager = depthMgr.get();
    return manager ? manager->GetDepthObject(depth) : nullptr;
}

void CanvasDepthManager::UpdateTouchSens() const {
    Engine::EventSystem* events = eventSystem.get();
    if (!events) return;
    int sens = GameSetting::GetSetting_Int(SettingType::TouchSens);
    // A stored value of 0 or less counts as not set. The default is stored and then read back, so
    // the threshold follows what the settings really hold.
    if (sens < 1) {
        GameSetting::UpdateSetting(SettingType::TouchSens, DefaultTouchSens);
        sens = GameSetting::GetSetting_Int(SettingType::TouchSens);
    }
    events->SetPixelDragThreshold(sens);
}
