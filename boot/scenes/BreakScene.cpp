#include "boot/scenes/BreakScene.h"

#include "boot/scenes/BreakSceneUI.h"
#include "core/app/AppCrash.h"
#include "core/flow/AppBreak.h"
#include "core/flow/AppScene.h"
#include "core/sound/AppSound.h"
#include "engine/asset/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/ComponentRegistry.h"
#include "net/connection/NetworkManager.h"
#include "ui/framework/MainUI.h"
#include "ui/lobby/MainBottomUI.h"
#include "ui/lobby/MainTopUI.h"
#include "ui/overlay/ToastUI.h"
#include "ui/overlay/WaitingUI.h"

#include <exception>

VESK_COMPONENT(BreakScene, "BreakScene", Engine::MonoBehaviour) {}

void BreakScene::RegisterScene() {
    Engine::SceneManager::RegisterScene(SceneName, [](Engine::Scene) {
        Engine::GameObject::Create(SceneName)->AddComponent<BreakScene>();
    });
}

void BreakScene::Start() {
    try {
        AppScene::Push(this);
        NetworkManager& network = NetworkManager::Inst();
        network.Disconnect(Net::SERVER_TYPE::GSERVER);
        network.Disconnect(Net::SERVER_TYPE::ASERVER);
        Engine::Resources::UnloadUnusedAssets();
        AppSound::StopBGMSound();

        sceneUI_ = MainUI::ActiveUI<BreakSceneUI>(eUIRootType::Camera, UI::BreakScene, UIResc("Break", "BreakSceneUI"), 5000,
                                                  true, false);
        if (!sceneUI_) {
            Engine::Debug::LogError("[Break] the break screen Break/BreakSceneUI could not be opened");
            return;
        }
        MainBottomUI::Active(false);
        MainTopUI::Active(false);
        WaitingUI::Break();
        ToastUI::Break();
        BreakSceneUI::Apply(AppBreak::bt());
    } catch (...) {
        AppCrash::CrashProcess(std::current_exception());
    }
}

void BreakScene::OnDestroy() {
    if (sceneMgr_) {
        sceneMgr_->DestroyScenes();
        sceneMgr_.reset();
    }
    if (sceneUI_) {
        sceneUI_ = nullptr;
        MainUI::CleanUIs();
    }
}

bool BreakScene::OnMove(int subScene, int) {
    if (sceneMgr_) sceneMgr_->Move(static_cast<BreakSubSceneType>(subScene));
    return false;
}
