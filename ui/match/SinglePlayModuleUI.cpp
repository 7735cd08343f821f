/*
 * Loads the play UI in a coroutine that runs on the match screen, then attaches, initialises and
 * registers it there. Destroy stops a load still under way before it takes down a finished play UI
 * and releases the screen.
 */
#include "ui/match/SinglePlayModuleUI.h"

#include "base/scene/GameObjectUtil.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/ResourceRequest.h"
#include "engine/asset/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/Prefab.h"
#include "engine/task/Wait.h"
#include "ui/match/GamePlaySceneUI.h"
#include "ui/match/GameStateUI.h"
#include "ui/match/SinglePlayUI.h"

SinglePlayModuleUI::~SinglePlayModuleUI() { StopLoad(); }

bool SinglePlayModuleUI::Initialize() {
    GamePlaySceneUI* screen = sceneUI.get();
    // A missing screen still counts as success; nothing is loaded.
    if (!screen) return true;
    screen->ActiveDisplayUI();
    loadTask_ = screen->StartCoroutine(LoadPlayUI());
    return true;
}

void SinglePlayModuleUI::Destroy() {
    StopLoad();
    if (SinglePlayUI* playUI = singlePlayUI.get()) {
        GamePlaySceneUI* screen = sceneUI.get();
        // Detaches only its own play UI, so one that has since been set by another module stays in
        // place.
        if (screen && screen->modulePlayUI.get() == playUI) screen->Set_ModulePlayUI(nullptr);
        playUI->Clear();
        Engine::Object::Destroy(playUI->gameObject());
    }
    singlePlayUI.reset();
    ReleaseScreen();
}

void SinglePlayModuleUI::StopLoad() {
    if (!loadTask_) return;
    // The coroutine was started on the screen, so it is stopped there; the handle is dropped even
    // if the screen is gone.
    if (GamePlaySceneUI* screen = sceneUI.get()) screen->StopCoroutine(loadTask_);
    loadTask_ = {};
}

Engine::Task SinglePlayModuleUI::LoadPlayUI() {
    std::shared_ptr<Engine::ResourceRequest> request = Engine::Resources::LoadAsync<Engine::PrefabAsset>(templatePath);
    co_await Engine::WaitForOperation(request);
    // Looked up after the wait, since the screen may have been destroyed while the template was
    // loading.
    GamePlaySceneUI* screen = sceneUI.get();
    std::shared_ptr<Engine::PrefabAsset> prefab = request ? request->GetAsset<Engine::PrefabAsset>() : nullptr;
    if (!screen || !prefab) co_return;
    Engine::GameObject* go = Engine::Prefab::Instantiate(*prefab);
    if (!go) co_return;
    SinglePlayUI* playUI = go->GetComponent<SinglePlayUI>();
    if (!playUI || !GameObjectUtil::AttachObject_UGUI(screen->gameObject(), go)) {
        // Nothing would ever hold the copy.
        Engine::Object::Destroy(go);
        co_return;
    }
    singlePlayUI = playUI;
    // Init creates the play UI's followers and panels, so it comes before the screen can pass any
    // state to it.
    playUI->Init();
    screen->Set_ModulePlayUI(playUI);
    if (screen->gameStateUI) screen->gameStateUI->Add(playUI);
}
