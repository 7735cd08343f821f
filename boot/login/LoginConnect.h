#pragma once

#include "base/settings/CommonData.h"
#include "boot/scenes/LoginScene.h"

#include <optional>
#include <string_view>

struct NetworkResult;

// CONNECT: the server list, the connection to the game server and the login request; the
// answers go to the login scene's protocol.
class Login_Connect : public LoginSceneState {
public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;
    void OnConnectResult(const NetworkResult& result);

    // {"address": text, "port": 1..65535}; nothing (the reason logged) for anything else.
    static std::optional<CFG::SvrData> ParseSvr(std::string_view text);

private:
    void LoadSvr();
    bool OnLoadSvr(const std::string& text);
};
