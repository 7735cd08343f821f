#pragma once

#include "base/scene/IScene.h"
#include "core/flow/SceneProtocol.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "net/connection/NetworkTypes.h"

#include <cstdint>
#include <memory>

class TeamCreateScene;
class TeamCreateSceneUI;

// The team creation's protocol: the creation answer and the four bulk loads; the rest on.
class TeamCreateSceneProtocol : public SceneProtocol<TeamCreateScene> {
public:
    explicit TeamCreateSceneProtocol(NetworkCallBack::OnRecvMessage globalRecv);

    // Hands the receive callback back to the common dispatcher.
    void Destroy() override;
    void OnRecvMessage(Net::PROTOCOL_TYPE type, Net::PacketRead& reader) override;

    void OnSend_R_ACCOUNT_CREATE(std::int32_t teamGroupTID);
    void OnLobby();

private:
    void OnRecv_A_ACCOUNT_CREATE(Net::PacketRead& reader);

    NetworkCallBack::OnRecvMessage globalRecv_;
};

// The scene object of "TeamCreateScene": a new account's club is made here, and the lobby opens
// after the bulk loads that follow.
class TeamCreateScene : public Engine::MonoBehaviour, public IScene {
public:
    static constexpr const char* SceneName = "TeamCreateScene";

    // The engine scene "TeamCreateScene"; globalRecv is GlobalProtocol.OnRecvMessage.
    static void RegisterScene(NetworkCallBack::OnRecvMessage globalRecv);

    void Start() override;
    void OnDestroy() override;

    // The back key goes to the scene stack.
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
    void OnTeamCreate(std::int32_t teamGroupTID);

    TeamCreateSceneProtocol* sceneProtocol() const { return sceneProtocol_.get(); }
    TeamCreateSceneUI* sceneUI() const { return sceneUI_.get(); }

private:
    NetworkCallBack::OnRecvMessage globalRecv_;
    std::unique_ptr<TeamCreateSceneProtocol> sceneProtocol_;
    Engine::Ref<TeamCreateSceneUI> sceneUI_;
};
