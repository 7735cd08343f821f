/*
 * Builds the logo scene's object with its screen as a child and moves on to the login scene once
 * the intro is over. RegisterScene installs the builder; Start makes this the current scene, hooks
 * the screen's onNextScene and starts the clips through Init. Without a screen, the same
 * OnNextEndScene is called directly, so a missing prefab costs the intro but not the start of the
 * game.
 */
#include "boot/scenes/LogoScene.h"

#include "base/settings/AppConfig.h"
#include "boot/scenes/LogoSceneUI.h"
#include "boot/sdk/KsSDK.h"
#include "core/app/AppCrash.h"
#include "core/flow/AppScene.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/Prefab.h"
#include "ui/lobby/MainTopUI.h"

#include <exception>

VESK_COMPONENT(LogoScene, "LogoScene", Engine::MonoBehaviour) { f.Field("sceneUI", &LogoScene::sceneUI); }

void LogoScene::RegisterScene() {
    Engine::SceneManager::RegisterScene(SceneName, [](Engine::Scene) {
        Engine::GameObject* go = Engine::GameObject::Create(SceneName);
        LogoScene* scene = go->AddComponent<LogoScene>();
        const auto prefab = Engine::Resources::Load<Engine::PrefabAsset>(ScreenPath);
        Engine::GameObject* screen = prefab ? Engine::Prefab::Instantiate(*prefab, go->transform()) : nullptr;
        // A missing prefab and a prefab without a LogoSceneUI both leave sceneUI null, which is
        // the case Start tests for.
        scene->sceneUI = screen ? screen->GetComponent<LogoSceneUI>() : nullptr;
        if (!scene->sceneUI)
            Engine::Debug::LogError(std::string("[LogoScene] no logo screen at ") + ScreenPath + "; the intro is skipped");
    });
}

void LogoScene::Awake() { AppConfig::Setting(); }

void LogoScene::Start() {
    try {
        AppScene::Push(this);
        Vesk::Platform::KsSDK::PushLog("[LogoScene] Initialize");
        MainTopUI::Hide();
        if (LogoSceneUI* ui = sceneUI.get()) {
            // The callback holds a Ref instead of a bare this and tests it when called, so a call
            // arriving after the scene object is gone does nothing.
            Engine::Ref<LogoScene> self(this);
            ui->onNextScene = [self] {
                if (self) self->OnNextEndScene();
            };
            // Runs after onNextScene is set, because Init may call it at once, for example when
            // there is no clip to play.
            ui->Init();
        } else {
            OnNextEndScene();
        }
    } catch (...) {
        AppCrash::CrashProcess(std::current_exception());
    }
}

void LogoScene::OnNextEndScene() { AppScene::Load(SceneType::LoginScene, false); }
