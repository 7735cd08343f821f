/*
 * Runs the whole client and its local server inside the test process, so that a test can drive the
 * screens frame by frame. The constructor lays down a fresh device folder, starts the server,
 * points the client at it and loads the first scene; the destructor stops the application while
 * the server still stands, then drops the server and the folder. RunUntil is the waiting loop that
 * advances frames, and Settle builds on it to find a quiet moment.
 */
#include "tests/census/CensusClient.h"

#include "base/settings/Config.h"
#include "base/settings/SceneList.h"
#include "boot/scenes/LoginScene.h"
#include "boot/scenes/ScreenScenes.h"
#include "engine/loop/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/TcpSocket.h"
#include "engine/scene/SceneManager.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/Packet.h"
#include "ui/message/MessageUI.h"
#include "ui/overlay/ToastUI.h"

#include <chrono>
#include <fstream>

namespace Census {

namespace fs = std::filesystem;

// The order matters: the preferences must be on disk before Reload is called, and the server must
// be up, with its address in Config, before the first scene loads.
CensusClient::CensusClient(fs::path folder) : folder_(std::move(folder)) {
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "device");
    Engine::Paths::SetDataPath(VESK_SOURCE_DIR "/data");
    Engine::Paths::SetPersistentDataPath((folder_ / "device").string());
    // The device already holds the identifier the server gives the sample club to.
    std::ofstream(folder_ / "device" / "prefs.json")
        << R"({ "DID": { "int": 145145 }, "UID": { "string": ")" << AccountId
        << R"(" }, "isAuthorized": { "int": 1 } })";
    Engine::PlayerPrefs::SetFolder({});
    Engine::PlayerPrefs::Reload();

    DevServer::LocalServerOptions options;
    options.content = VESK_BUNDLE_DIR;
    options.files = fs::path(VESK_SOURCE_DIR) / "data" / "server";
    options.data = folder_ / "server";
    options.sampleAccounts = {std::string(AccountId)};
    options.seasonClock.realPerPlay = 1e-4;  // a season game streams in moments, not minutes
    server_ = std::make_unique<DevServer::LocalServer>(std::move(options));
    Config::svrName = server_->baseAddress();

    const auto names = SceneList::Read(fs::path(VESK_SOURCE_DIR) / "data" / "scenes.json");
    if (names && !names->empty()) {
        SceneList::Register(*names);
        LoginScene::RegisterScene(LoginSceneServices::FromClient());
        RegisterScreenScenes();
        Engine::SceneManager::LoadScene(names->front());
    }
}

CensusClient::~CensusClient() {
    Engine::Application::Quit();
    Engine::Application::Reset();
    server_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

// The condition is tested before the clock, so one that already holds returns true without running
// a frame. The deadline is checked between frames only, so a long frame can overrun it.
bool CensusClient::RunUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Engine::Application::RunFrame();
        // Between frames the client waits briefly for an answer it expects; a match that plays
        // by itself runs flat out.
        if (Packet::AnyLock()) Engine::TcpSocket::WaitAny(NetworkManager::Inst().Clients(), 0.001);
    }
    return true;
}

bool CensusClient::Settle(double seconds) {
    int quiet = 0;
    const bool settled = RunUntil(
        [&quiet] {
            const NetworkManager& network = NetworkManager::Inst();
            const bool idle = !Packet::AnyLock() && network.SendQ().empty() && network.ActionQ().empty() &&
                              network.Buffered(Net::SERVER_TYPE::GSERVER) == 0;
            // One busy check starts the count again: nine idle checks and then a request bring it
            // back to 0, and ten in a row are needed.
            quiet = idle ? quiet + 1 : 0;
            return quiet >= 10;
        },
        seconds);
    // A message or a toast lies over everything for its moment; the user waits it out.
    CensusClient::RunUntil([] {
        // This second wait has its own time limit and does not affect the returned value.
        const bool message = MessageUI::main && MessageUI::main->isActive();
        const bool toast = ToastUI::main && ToastUI::main->isActive();
        return !message && !toast;
    }, seconds);
    Engine::Application::RunFrames(5);
    return settled;
}

}  // namespace Census
