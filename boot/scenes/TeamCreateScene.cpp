/*
 * Carries team creation from the create button to the lobby. The scene sets up its protocol first
 * and its screen second; the chosen team group goes out as R_ACCOUNT_CREATE, an answer of 0 starts
 * the wait for the bulk loads, and each load that arrives checks whether the lobby can open. On
 * destruction the protocol returns the receive callback before the screen is cleaned up.
 */
#include "boot/scenes/TeamCreateScene.h"

#include "boot/scenes/LoginScene.h"
#include "boot/scenes/TeamCreateSceneUI.h"
#include "core/app/AppCrash.h"
#include "core/flow/AppScene.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "net/requests/GProtocol.h"
#include "ui/framework/MainUI.h"
#include "ui/overlay/ToastUI.h"

#include <exception>

// Bases are built before members, so the base copies globalRecv while it is still filled and the
// move comes last.
TeamCreateSceneProtocol::TeamCreateSceneProtocol(NetworkCallBack::OnRecvMessage globalRecv)
    : SceneProtocol<TeamCreateScene>("[PROTOCOL] TeamCreate scene object failed!", globalRecv),
      globalRecv_(std::move(globalRecv)) {}

void TeamCreateSceneProtocol::Destroy() {
    SceneProtocol<TeamCreateScene>::Destroy();
    if (!globalRecv_) {
        Engine::Debug::LogError("[PROTOCOL] no GlobalProtocol to take the receive callback back after team creation");
        return;
    }
    // Set after the base teardown, so this is the callback that stays installed.
    NetworkManager::Inst().CallBackRecv(globalRecv_);
}

void TeamCreateSceneProtocol::OnRecvMessage(Net::PROTOCOL_TYPE type, Net::PacketRead& reader) {
    switch (type) {
        // Returns past the lobby check below: the creation answer only starts the wait, and the
        // loads do the checking.
        case Net::PROTOCOL_TYPE::A_ACCOUNT_CREATE: return OnRecv_A_ACCOUNT_CREATE(reader);
        case Net::PROTOCOL_TYPE::E_LOAD_GAMEDATA: Net::GProtocol::OnRecv_E_LOAD_GAMEDATA(reader); break;
        case Net::PROTOCOL_TYPE::E_LOAD_ITEMDATA: Net::GProtocol::OnRecv_E_LOAD_ITEMDATA(reader); break;
        case Net::PROTOCOL_TYPE::E_LOAD_BUFFDATA: Net::GProtocol::OnRecv_E_LOAD_BUFFDATA(reader); break;
        case Net::PROTOCOL_TYPE::E_LOAD_CARDDATA: Net::GProtocol::OnRecv_E_LOAD_CARDDATA(reader); break;
        default: return PassOn(type, reader);
    }
    LoadLobbyAfterBulkLoads();
}

void TeamCreateSceneProtocol::OnRecv_A_ACCOUNT_CREATE(Net::PacketRead& reader) {
    const int code = Net::GProtocol::OnRecv_A_ACCOUNT_CREATE(reader).server();
    if (code == 1) {
        ToastUI::Active("OnRecv_A_ACCOUNT_CREATE nation error!", 2.0f);
        return;
    }
    // Only 0 goes on to the loads. Code 1 has already toasted, and other codes stop here with the
    // screen still open.
    if (code != 0) return;
    AwaitBulkLoads();
}

void TeamCreateSceneProtocol::OnSend_R_ACCOUNT_CREATE(std::int32_t teamGroupTID) {
    Net::GProtocol::OnSend_R_ACCOUNT_CREATE(teamGroupTID);
}

void TeamCreateSceneProtocol::OnLobby() { LoadLobbyAfterBulkLoads(); }

void TeamCreateScene::RegisterScene(NetworkCallBack::OnRecvMessage globalRecv) {
    Engine::SceneManager::RegisterScene(SceneName, [globalRecv = std::move(globalRecv)](Engine::Scene) {
        auto* scene = Engine::GameObject::Create(SceneName)->AddComponent<TeamCreateScene>();
        // Start hands this member to the protocol, so it has to be filled before Start runs. It is
        // copied, not moved, because the factory serves each later load of the scene as well.
        scene->globalRecv_ = globalRecv;
    });
}

void TeamCreateScene::Start() {
    try {
        AppScene::Push(this);
        sceneProtocol_ = std::make_unique<TeamCreateSceneProtocol>(globalRecv_);
        // If the protocol cannot be initialized, the screen is not opened.
        if (!sceneProtocol_->Initialize(this)) return;
        sceneUI_ = MainUI::ActiveUI<TeamCreateSceneUI>(eUIRootType::Camera, UI::TeamCreateScene,
                                                       UIResc("TeamCreate", "TeamCreateSceneUI"), 9000, true, false);
        TeamCreateSceneUI* ui = sceneUI_.get();
        if (!ui) {
            Engine::Debug::LogError("[TeamCreate] the screen TeamCreate/TeamCreateSceneUI could not be opened");
            return;
        }
        // The closure holds a Ref and tests it on each click, so a click that comes after the
        // scene object is gone does nothing.
        Engine::Ref<TeamCreateScene> self(this);
        ui->onTeamCreate = [self](std::int32_t teamGroupTID) {
            if (self) self->OnTeamCreate(teamGroupTID);
        };
    } catch (...) {
        AppCrash::CrashProcess(std::current_exception());
    }
}

void TeamCreateScene::OnDestroy() {
    // Still null if Start never ran.
    if (sceneProtocol_) sceneProtocol_->Destroy();
    sceneProtocol_.reset();
    if (sceneUI_) {
        sceneUI_ = nullptr;
        MainUI::CleanUIs();
    }
}

void TeamCreateScene::OnTeamCreate(std::int32_t teamGroupTID) { Net::GProtocol::OnSend_R_ACCOUNT_CREATE(teamGroupTID); }
