/*
 * Fetches the server list, points the network at the game server it names and sends the login
 * request once connected. The chain is Enter, LoadSvr, OnLoadSvr, OnConnectResult, and the later
 * two run as callbacks. The common configuration must be loaded by then, since it supplies both
 * the name of the list file and the connect time-out.
 */
#include "boot/login/LoginConnect.h"

#include "base/BreakType.h"
#include "base/Format.h"
#include "base/settings/Config.h"
#include "boot/login/ConfigFiles.h"
#include "core/flow/AppBreak.h"
#include "core/sound/AppSound.h"
#include "engine/log/Debug.h"
#include "net/connection/NetworkManager.h"

#include <nlohmann/json.hpp>

void Login_Connect::Enter() {
    AppSound::PlayRandomBGM();
    scene().UpdateText(999008);
    LoadSvr();
}

void Login_Connect::LoadSvr() {
    // Without the common configuration there is no file name to ask for, so the step ends in the
    // error box.
    if (!Config::commonConfig) {
        scene().OnError(Text::Format("format error : {0}", Config::name));
        return;
    }
    scene().LoadNamedFile(Config::commonConfig->svrJsonName, "server", ConfigFiles::ServerListUri,
                          [this](const std::string& text) { return OnLoadSvr(text); });
}

bool Login_Connect::OnLoadSvr(const std::string& text) {
    const auto svr = ParseSvr(text);
    if (!svr) return false;
    // Stored only after a good parse, so a malformed list leaves the earlier Config::svrConfig in
    // place.
    Config::svrConfig = svr;
    NetworkManager& net = NetworkManager::Inst();
    // Address and time-out are both set before ConnectToServerEx, so that this first attempt
    // already uses them.
    net.UpdateAddress(Net::SERVER_TYPE::GSERVER, svr->address, svr->port);
    // An unreachable address ends in the connect-error break after this, not the system's own
    // TCP time-out; the reconnections of the session keep it.
    if (Config::commonConfig) net.SetConnectTimeout(static_cast<float>(Config::commonConfig->connectTimeout));
    Engine::Ref<LoginScene> owner(&scene());
    net.ConnectToServerEx(
        [owner, this](const NetworkResult& result) {
            // The result can arrive after the scene is gone, so owner is tested before this state
            // is touched.
            if (owner) OnConnectResult(result);
        },
        Net::SERVER_TYPE::GSERVER);
    // On the first run the pump did not exist when the protocol was made: this makes sure the
    // login answer reaches the login scene.
    if (LoginSceneProtocol* protocol = sceneProtocol()) protocol->Initialize(&scene());
    return true;
}

void Login_Connect::OnConnectResult(const NetworkResult& result) {
    // A failed connection goes to the break and sends no login request.
    if (!result.bResult) {
        AppBreak::UpdateBreakType(BreakType::Break_NetworkConnectError);
        return;
    }
    if (LoginSceneProtocol* protocol = sceneProtocol()) {
        protocol->OnSend_R_ACCOUNT_LOGIN();
    } else {
        Engine::Debug::LogError("[Login] no login protocol to send the login request");
    }
}

std::optional<CFG::SvrData> Login_Connect::ParseSvr(std::string_view text) {
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        const auto address = j.find("address");
        const auto port = j.find("port");
        // find() on a JSON value that is no object gives end(), so the lookups above may run
        // before is_object() is tested. The port must be a JSON integer: 8080 passes, "8080" and
        // 8080.5 do not. The range check keeps the cast to 16 bits exact, where 65536 would become
        // 0.
        if (j.is_object() && address != j.end() && address->is_string() && !address->get<std::string>().empty() &&
            port != j.end() && port->is_number_integer() && port->get<long long>() > 0 && port->get<long long>() <= 65535) {
            return CFG::SvrData{address->get<std::string>(), static_cast<std::uint16_t>(port->get<long long>())};
        }
        Engine::Debug::LogError("[Login] the server list names no address and port");
    } catch (const nlohmann::json::exception& e) {
        Engine::Debug::LogError(Text::Format("[Login] the server list is malformed : {0}", e.what()));
    }
    return std::nullopt;
}
