#pragma once

#include "base/scene/IScene.h"
#include "boot/scenes/ScreenSceneProtocol.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "tables/server/Result.h"

#include <memory>

class LobbyScene;
class LobbySceneUI;

// The lobby's protocol: no number of its own, everything goes on; and the disconnect notice.
class LobbySceneProtocol : public ScreenSceneProtocol<LobbyScene> {
public:
    explicit LobbySceneProtocol(const ScreenSceneServices& services)
        : ScreenSceneProtocol("[PROTOCOL] LobbyScene scene object failed!", services) {}

    void OnRecvMessage(Net::PROTOCOL_TYPE type, Net::PacketRead& reader) override { PassOn(type, reader); }

    // N_DISCONNECT with an empty body: no lock, no overlay, no answer.
    static Net::Result OnSend_N_DISCONNECT();
};

// The scene object of "LobbyScene", the home screen after the login: its protocol, the lobby
// screen, and the top and bottom bars, which stay as static screens across scenes.
class LobbyScene : public Engine::MonoBehaviour, public IScene {
public:
    static constexpr const char* SceneName = "LobbyScene";

    static void RegisterScene(ScreenSceneServices services);

    void Start() override;
    void OnDestroy() override;

    // The lobby is a root scene: without a dialog the back key does nothing.
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }

    void OnGameStart();
    void OnDisconnect();

    LobbySceneProtocol* sceneProtocol() const { return sceneProtocol_.get(); }
    LobbySceneUI* sceneUI() const { return sceneUI_.get(); }

private:
    ScreenSceneServices services_;
    std::unique_ptr<LobbySceneProtocol> sceneProtocol_;
    Engine::Ref<LobbySceneUI> sceneUI_;
};
