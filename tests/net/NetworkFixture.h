/*
 * Runs a NetworkManager of the test's own inside the engine's frame loop and records what comes
 * out of it. Reactions and connect results go into one list, actions.calls, so a test can check
 * their order; incoming messages go into received. A test moves virtual time with the engine's
 * RunFrame and RunFor, and uses StepUntil where it must wait for real socket traffic. SetUp and
 * TearDown reset the engine's global state, the packet locks and the temporary data folder.
 */
#pragma once

#include "base/net/PacketRead.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/platform/Paths.h"
#include "engine/platform/TcpSocket.h"
#include "engine/platform/WallClock.h"
#include "net/connection/INetworkAction.h"
#include "net/connection/NetworkManager.h"
#include "net/connection/g_NetManager.h"
#include "net/requests/Packet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NetTest {

// A manager of the test's own, not the process-wide one.
struct FreshManager : NetworkManager {};

// Records each reaction by name, with the server where it has one.
class RecordingActions : public INetworkAction {
public:
    void OnReStart() override { calls.push_back("OnReStart"); }
    void OnBreakGamePlay() override { calls.push_back("OnBreakGamePlay"); }
    void OnConnectFail(Net::SERVER_TYPE err_svr) override { calls.push_back("OnConnectFail " + EnumName(err_svr)); }
    void OnDisconnect(Net::SERVER_TYPE err_svr) override { calls.push_back("OnDisconnect " + EnumName(err_svr)); }
    void OnReconnected() override { calls.push_back("OnReconnected"); }
    void OnPacketLock() override { calls.push_back("OnPacketLock"); }
    void OnException(const std::string& msg) override { calls.push_back("OnException " + msg); }

    std::vector<std::string> calls;
};

// server is 0 for messages from the CallBackRecv routine and 1 for those from CallBackRecvAx. The
// defaulted comparison lets a test compare whole lists.
struct Received {
    int server = 0;
    int packetType = 0;
    std::vector<std::uint8_t> body;
    bool operator==(const Received&) const = default;
};

// The pump on a fresh "[Network]" with recording reactions and receive routines. Frames run at
// 50 a second, one fixed step each; the pacing hold is off unless a test wants it.
class NetworkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::Reset();
        Engine::Debug::SetConsoleEnabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "vesk-net-XXXXXX").string();
        // mkdtemp fills in the X's of pattern in place. If it fails, persistent stays empty, and
        // TearDown then removes nothing.
        if (::mkdtemp(pattern.data())) persistent = pattern;
        Engine::Paths::SetPersistentDataPath(persistent.string());
        Engine::Application::SetTargetFrameRate(50);
        Engine::WallClock::FollowVirtualClock(true);
        Packet::UnlockAll();
        Packet::UnlockAllAX();
        manager = std::make_unique<FreshManager>();
        // The virtual call happens in SetUp, after construction, so an override in a derived
        // fixture is the one used.
        manager->Initialize(&Reactions());
        pump()->bPacingHold = false;
        manager->CallBackRecv([this](Net::PROTOCOL_TYPE type, Net::PacketRead& reader) {
            received.push_back({0, static_cast<int>(type), reader.ReadBytes(static_cast<int>(reader.Remaining()))});
        });
        manager->CallBackRecvAx([this](Net::PROTOCOL_TYPE_AX type, Net::PacketRead& reader) {
            received.push_back({1, static_cast<int>(type), reader.ReadBytes(static_cast<int>(reader.Remaining()))});
        });
    }
    void TearDown() override {
        Engine::Application::Reset();
        manager.reset();
        Packet::UnlockAll();
        Packet::UnlockAllAX();
        Engine::WallClock::Reset();
        Engine::Paths::Reset();
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        if (!persistent.empty()) std::filesystem::remove_all(persistent, ignored);
        Engine::Debug::SetConsoleEnabled(true);
    }

    g_NetManager* pump() const { return manager->g_Network.get(); }
    // The reactions the pump is built with; called once the manager exists.
    virtual INetworkAction& Reactions() { return actions; }

    // Frames until the condition holds, waiting briefly for the network between them; false
    // after a few wall seconds.
    bool StepUntil(const std::function<bool()>& done) {
        // The limit is on the steady clock because the engine's clock is virtual and says nothing
        // about how long the sockets really took.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Engine::Application::RunFrame();
            // Checked again right after the frame, so a condition it has just met does not cost
            // another socket wait.
            if (done()) break;
            const auto clients = manager->Clients();
            Engine::TcpSocket::WaitAny(clients, 0.002);
        }
        return true;
    }

    // Writes lines such as "connect GSERVER True" into the same list as the reactions. The
    // callback captures the fixture, so it must not run after the fixture is gone.
    NetworkCallBack::OnConnectResult RecordConnect() {
        return [this](const NetworkResult& result) {
            actions.calls.push_back("connect " + EnumName(result.ServerType) + (result.bResult ? " True" : " False"));
        };
    }

    std::uint16_t Number(Net::PROTOCOL_TYPE type) { return static_cast<std::uint16_t>(type); }

    // Declared before manager, which is given a pointer to it: members are destroyed in reverse
    // order, so the recorder outlives the manager.
    RecordingActions actions;
    std::unique_ptr<FreshManager> manager;
    // Matches the whole line, server name included.
    bool Called(const std::string& call) const {
        return std::find(actions.calls.begin(), actions.calls.end(), call) != actions.calls.end();
    }

    std::vector<Received> received;
    std::filesystem::path persistent;
};

}  // namespace NetTest
