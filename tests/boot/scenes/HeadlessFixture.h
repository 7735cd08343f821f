#pragma once

#include "boot/scenes/GameData.h"
#include "boot/scenes/MatchRunner.h"
#include "core/app/AppData.h"
#include "core/flow/AppScene.h"
#include "devserver/LocalServer.h"
#include "engine/platform/TcpSocket.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/GProtocol.h"
#include "ui/framework/MainUI.h"

#include "tests/boot/scenes/ScreenSceneFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace ScreenTest {

// The client headless against the local server: the content and the managers as a login
// prepares them, and the server on a data folder of its own. A case's fixture registers the
// scenes it walks through and logs in a new account.
class HeadlessFixture : public ::testing::Test {
protected:
    // `account` logs in; `folderPrefix` names the server's data folder, one per process.
    HeadlessFixture(std::string account, std::string folderPrefix)
        : account_(std::move(account)), folderPrefix_(std::move(folderPrefix)) {}

    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        ASSERT_TRUE(Match::MatchRunner::PrepareContent(std::string(VESK_SOURCE_DIR) + "/data"));
        const auto names = SceneList::Read(VESK_SOURCE_DIR "/data/scenes.json");
        ASSERT_TRUE(names);
        SceneList::Register(*names);
        AppScene::Inst().Destroy();
        AppScene::Inst().Initialize();
        // The managers as a login prepares them; the tables came with the content.
        for (const AppData::Step& step : AppData::InitializeSteps())
            if (std::string_view(step.name) != "AppTables") step.run();

        folder_ = std::filesystem::temp_directory_path() / (folderPrefix_ + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        DevServer::LocalServerOptions options;
        options.data = folder_;
        options.files = std::filesystem::path(VESK_SOURCE_DIR) / "data" / "server";
        options.content = VESK_BUNDLE_DIR;
        options.versionShort = "100";
        AdjustServer(options);
        server_ = std::make_unique<DevServer::LocalServer>(std::move(options));

        NetworkManager& network = NetworkManager::Inst();
        network.Initialize(&reactions_);
        network.g_Network->bPacingHold = false;
        RegisterScenes();
        MainUI::SettingUI();
    }
    void TearDown() override {
        NetworkManager::Inst().Release();
        server_.reset();
        for (const AppData::Step& step : AppData::DestroySteps())
            if (std::string_view(step.name) != "AppTables") step.run();
        GameData::matchDataMgr(nullptr);
        Match::MatchRunner::ReleaseContent();
        AppScene::Inst().Destroy();
        AppScene::Inst().Initialize();
        Engine::Application::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        Engine::Debug::SetConsoleEnabled(true);
    }

    // What the case's server runs with beyond the common options.
    virtual void AdjustServer(DevServer::LocalServerOptions&) {}
    virtual void RegisterScenes() = 0;

    // Frames until the condition holds, waiting briefly for the network between them.
    static bool StepUntil(const std::function<bool()>& done, int seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Engine::Application::RunFrame();
            Engine::TcpSocket::WaitAny(NetworkManager::Inst().Clients(), 0.001);
        }
        return true;
    }

    // Connect, log in a new account, create its club and take the four loads.
    void Login() {
        using Net::GProtocol;
        using Net::PROTOCOL_TYPE;
        NetworkManager& network = NetworkManager::Inst();
        int loads = 0;
        network.CallBackRecv([&](PROTOCOL_TYPE type, Net::PacketRead& reader) {
            switch (type) {
                case PROTOCOL_TYPE::A_ACCOUNT_LOGIN:
                    if (GProtocol::OnRecv_A_ACCOUNT_LOGIN(reader).server() == 4) GProtocol::OnSend_R_ACCOUNT_CREATE(1);
                    break;
                case PROTOCOL_TYPE::A_ACCOUNT_CREATE: GProtocol::OnRecv_A_ACCOUNT_CREATE(reader); break;
                case PROTOCOL_TYPE::E_LOAD_GAMEDATA: GProtocol::OnRecv_E_LOAD_GAMEDATA(reader), ++loads; break;
                case PROTOCOL_TYPE::E_LOAD_ITEMDATA: GProtocol::OnRecv_E_LOAD_ITEMDATA(reader), ++loads; break;
                case PROTOCOL_TYPE::E_LOAD_BUFFDATA: GProtocol::OnRecv_E_LOAD_BUFFDATA(reader), ++loads; break;
                case PROTOCOL_TYPE::E_LOAD_CARDDATA: GProtocol::OnRecv_E_LOAD_CARDDATA(reader), ++loads; break;
                default: break;
            }
        });
        bool connected = false;
        network.UpdateAddress(Net::SERVER_TYPE::GSERVER, "127.0.0.1", static_cast<std::uint16_t>(server_->gamePort()));
        network.ConnectToServerEx([&](const NetworkResult& result) { connected = result.bResult; }, Net::SERVER_TYPE::GSERVER);
        ASSERT_TRUE(StepUntil([&] { return connected; }));
        Net::Body::R_ACCOUNT_LOGIN login;
        login.userID = account_;
        login.version = "1.0.0";
        GProtocol::OnSend_R_ACCOUNT_LOGIN(login);
        ASSERT_TRUE(StepUntil([&] { return loads == 4; }));
    }

    QuietNetworkAction reactions_;
    std::filesystem::path folder_;
    std::unique_ptr<DevServer::LocalServer> server_;

private:
    std::string account_;
    std::string folderPrefix_;
};

}  // namespace ScreenTest
