/*
 * Opens the lobby and routes its buttons. RegisterScene stores a builder that creates the scene
 * object with its services; Start then makes the protocol from them, opens the screen and connects
 * its callbacks to the season scene and the disconnect notice. OnDestroy takes the protocol down
 * before the screens.
 */
#include "boot/scenes/LobbyScene.h"

#include "base/net/body/AccountBodies.h"
#include "boot/scenes/LobbySceneUI.h"
#include "core/app/AppCrash.h"
#include "core/bindings/MainBottomPackets.h"
#include "core/bindings/MainTopPackets.h"
#include "core/flow/AppScene.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/ComponentRegistry.h"
#include "net/requests/GProtocol.h"
#include "ui/framework/MainUI.h"
#include "ui/lobby/MainBottomUI.h"
#include "ui/lobby/MainTopUI.h"

#include <exception>

VESK_COMPONENT(LobbyScene, "LobbyScene", Engine::MonoBehaviour) {}

Net::Result LobbySceneProtocol::OnSend_N_DISCONNECT() {
    return Net::GProtocol::Send(Net::SendSpec::Of<Net::Body::N_DISCONNECT>().NoLock().NoOverlay(), Net::Body::N_DISCONNECT{});
}

void LobbyScene::RegisterScene(ScreenSceneServices services) {
    Engine::SceneManager::RegisterScene(SceneName, [services = std::move(services)](Engine::Scene) {
        // Each load of the scene gets its own copy of the services. They are assigned after
        // AddComponent, so Start must not run before this statement ends.
        Engine::GameObject::Create(SceneName)->AddComponent<LobbyScene>()->services_ = services;
    });
}

void LobbyScene::Start() {
    try {
        AppScene::Push(this);
        sceneProtocol_ = std::make_unique<LobbySceneProtocol>(services_);
        // On failure no screen or bar is opened; sceneProtocol_ stays set, so OnDestroy still
        // takes it down.
        if (!sceneProtocol_->Initialize(this)) return;
        sceneUI_ = MainUI::ActiveUI<LobbySceneUI>(eUIRootType::Camera, UI::LobbyScene, UIResc("Lobby", "LobbySceneUI"), 9000,
                                                  true, false);
        if (LobbySceneUI* ui = sceneUI_.get()) {
            // The screen may outlive the scene, so its callbacks hold a Ref and do nothing once
            // the scene is gone.
            Engine::Ref<LobbyScene> self(this);
            ui->onGameStart = [self] {
                if (self) self->OnGameStart();
            };
            ui->onDisconnect = [self] {
                if (self) self->OnDisconnect();
            };
        } else {
            Engine::Debug::LogError("[Lobby] the lobby screen Lobby/LobbySceneUI could not be opened");
        }
        // The bars are opened even when the lobby screen failed.
        MainTopUI::Active(true, MainTopPackets::Make());
        MainBottomUI::Active(true, MainBottomPackets::Make());
    } catch (...) {
        AppCrash::CrashProcess(std::current_exception());
    }
}

void LobbyScene::OnDestroy() {
    if (sceneProtocol_) sceneProtocol_->Destroy();
    sceneProtocol_.reset();
    if (sceneUI_) {
        MainUI::CleanUIs();
        sceneUI_ = nullptr;
    }
}

void LobbyScene::OnGameStart() { AppScene::Load(SceneType::SeasonScene, false); }

void LobbyScene::OnDisconnect() { LobbySceneProtocol::OnSend_N_DISCONNECT(); }
