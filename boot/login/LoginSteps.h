#pragma once

#include "base/settings/CommonData.h"
#include "boot/scenes/LoginScene.h"
#include "boot/service/Services.h"

#include <optional>

// INIT: the service kits, the local settings and the network, then CONFIG.
class Login_Init : public LoginSceneState {
public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;
};

// CONFIG: the common configuration into Config::commonConfig, then PLATFORM.
class Login_Config : public LoginSceneState {
public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;
};

// PLATFORM: the end of the first start, then SERVICE.
class Login_Platform : public LoginSceneState {
public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;
    // The platform login flow's handlers; nothing in the client calls them.
    void OnLogin(int loginType);
    void OnGuestLogin();
    void OnAgreeTerms();
    void OnTerms() {}
    service::ILogin& loginKit() const;

private:
    void OnResult();
};

// SERVICE: whether this version may run: a forced update breaks, a recommended one offers the
// store page, maintenance admits only the whitelist.
class Login_Service : public LoginSceneState {
public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;

    std::optional<CFG::CommonData> cfg;

private:
    void OnRecommendUpdate(bool accepted);
    void CheckMaintance();
    bool OnWhiteList(const std::string& text);
    bool OnMarket(const std::string& text);
};

// MAINTANCE: the break scene with the maintenance notice.
class Login_Maintance : public LoginSceneState {
public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;
};
