#pragma once

#include "club/account/UserInfo.h"
#include "core/app/AppTables.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "net/connection/INetworkAction.h"
#include "net/connection/NetworkManager.h"
#include "net/connection/g_NetManager.h"
#include "net/requests/Packet.h"
#include "ui/framework/RefreshUI.h"

#include "tests/core/AppShellFixture.h"
#include "tests/net/QuietNetworkAction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace ScreenTest {

using NetTest::QuietNetworkAction;

// The app shell with the pump on "[Network]", an account, the refresh bus and the main UI:
// what a screen scene finds after a login. Loads and the fallback's messages are recorded.
class ScreenSceneTest : public AppShellTest {
protected:
    void SetUp() override {
        AppShellTest::SetUp();
        NetworkManager::Inst().Initialize(&reactions);
        NetworkManager::Inst().g_Network->bPacingHold = false;
        NetworkManager::Inst().ResetSendQ();
        Packet::UnlockAll();
        RefreshUI::Initialize();
        UserInfo::Initialize();
        UserInfo::SetAccountInfo(7, "Quenx", 0, 0, 1);
        services.globalRecv = [this](Net::PROTOCOL_TYPE type, Net::PacketRead&) { passedOn.push_back(type); };
        MainUI::SettingUI();
        AppScene::OnChangeScene([this](SceneType type, int sub) { loads.emplace_back(type, sub); });
    }
    void TearDown() override {
        NetworkManager::Inst().ResetSendQ();
        Packet::UnlockAll();
        UserInfo::Destroy();
        RefreshUI::Destroy();
        AppShellTest::TearDown();
        NetworkManager::Inst().Release();
    }
    // The committed design tables, loaded as at login.
    static void LoadTables() {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(fs::path(VESK_SOURCE_DIR) / "data/bundles/tbl")) {
            if (entry.path().extension() != ".csv") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string name = entry.path().stem().string();
            AssetLoader::resc().AddResc(
                "TBL/" + name, std::make_shared<Engine::TextAsset>(name, std::string(std::istreambuf_iterator<char>(in), {})));
        }
        AppTables::Initialize();
    }
    // A game-server message as the pump hands it to the current receive callback.
    static void Deliver(Net::PROTOCOL_TYPE type, std::vector<std::uint8_t> body = {}) {
        NetworkAction action;
        action.eAction = NETWORK_ACTION::eNET_RECV_TCP;
        action.packetType = static_cast<std::uint16_t>(type);
        action.ServerType = Net::SERVER_TYPE::GSERVER;
        action._buff = std::move(body);
        NetworkManager::Inst().g_Network->OnRecvEvent(action);
    }
    // The numbers queued since the last call, in order.
    static std::vector<std::uint16_t> TakeSent() {
        std::vector<std::uint16_t> sent;
        for (const auto& send : NetworkManager::Inst().SendQ()) sent.push_back(send.packetType);
        NetworkManager::Inst().ResetSendQ();
        return sent;
    }

    QuietNetworkAction reactions;
    ScreenSceneServices services;
    std::vector<Net::PROTOCOL_TYPE> passedOn;
    std::vector<std::pair<SceneType, int>> loads;
};

}  // namespace ScreenTest
