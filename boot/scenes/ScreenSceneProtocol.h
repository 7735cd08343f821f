#pragma once

#include "core/flow/SceneProtocol.h"
#include "engine/log/Debug.h"
#include "net/connection/NetworkManager.h"
#include "net/connection/NetworkTypes.h"

#include <string>
#include <utility>

// What a screen scene's protocol is built with: where every message the scene does not handle
// goes (GlobalProtocol.OnRecvMessage). A missing one is reported when a message would reach it.
struct ScreenSceneServices {
    NetworkCallBack::OnRecvMessage globalRecv;

    // The services of the running client.
    static ScreenSceneServices FromClient();
};

// The protocol of the lobby, campaign and break scenes: on Destroy it forgets its scene and
// hands the game server's receive road back to the fallback.
template <class TScene>
class ScreenSceneProtocol : public SceneProtocol<TScene> {
public:
    ScreenSceneProtocol(std::string failText, const ScreenSceneServices& services)
        : SceneProtocol<TScene>(std::move(failText), services.globalRecv), globalRecv_(services.globalRecv) {}

    void Destroy() override {
        SceneProtocol<TScene>::Destroy();
        if (!globalRecv_) {
            Engine::Debug::LogError("[PROTOCOL] no GlobalProtocol to hand the receive road back to");
            return;
        }
        NetworkManager::Inst().CallBackRecv(globalRecv_);
    }

private:
    NetworkCallBack::OnRecvMessage globalRecv_;
};
