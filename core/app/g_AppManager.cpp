#include "core/app/g_AppManager.h"

#include "core/app/AppData.h"
#include "core/app/AppMaster.h"
#include "core/dev/CheatKeyBoxUI.h"
#include "engine/loop/Time.h"
#include "engine/platform/Input.h"
#include "ui/framework/MainUI.h"

namespace {

constexpr float BackKeyInterval = 0.5f;
constexpr int ConsoleTouches = 5;

}  // namespace

void g_AppManager::Update() {
    if (AppMaster::IsBackKeyPlatform()) {
        const float now = Engine::Time::unscaledTime();
        if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape) && now > backTime + BackKeyInterval) {
            backTime = now;
            AppMaster::OnBack();
        }
        // Asked again on every frame the fingers stay down; the console decides what that means.
        if (Engine::Input::touchCount() >= ConsoleTouches) CheatKeyBoxUI::Open();
    }
    AppData::Update();
}

void g_AppManager::OnDestroy() { MainUI::CleanUIs(); }
