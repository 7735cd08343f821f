#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/task/Task.h"
#include "net/connection/NetworkTypes.h"

#include <cstdint>

class INetworkAction;
class NetworkManager;

namespace Net {
class PacketRead;
}

// The network pump on the persistent "[Network]": every fixed step it advances the resume check,
// lets the manager read, send and beat, and dispatches at most one event. It also holds each
// frame to the wall clock while the network is awaited headless (a connect, its handshake, a
// lock, a resume check), so those waits are real seconds. Made once by the manager's first
// Initialize and kept for the run.
class g_NetManager : public Engine::MonoBehaviour {
public:
    static constexpr const char* ObjectName = "[Network]";

    // Keeps the manager and the reactions, releases the locks and attaches the lock watchdog.
    void Initialize(NetworkManager* manager, INetworkAction* networkAction);

    void FixedUpdate() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    void SendMessage(dgMessage message, float delay);
    void DelayMessage();

    void UpdateResumeConnectCheck(float now);
    void DisconnectByResume();

    // One received message or system answer, as the pump dispatches it.
    void OnRecvEvent(const NetworkAction& action);
    void OnConnectResult(bool bResult, Net::SERVER_TYPE server);
    void OnDisconnect(Net::SERVER_TYPE server);

    Engine::Task DelayedSend(NetworkSend send, bool bSystem);
    Engine::Task DelayedRecv(NetworkAction action);

    NetworkManager* _networkmanager = nullptr;
    INetworkAction* _networkAction = nullptr;
    NetworkCallBack::OnConnectResult _callback_connect;
    NetworkCallBack::OnRecvMessage _callback_recv;
    NetworkCallBack::OnRecvMessageAx _callback_recv_Ax;
    bool bOnResumeConnectionStatus = false;
    float fSendDelay = 0.0f;
    float fRecvDelay = 0.0f;
    dgMessage onEvent;
    // Tests that drive the clock themselves switch it off.
    bool bPacingHold = true;

private:
    void Dispatch(const NetworkAction& action);
    void OnSystemMessage(std::uint16_t packetType, Net::PacketRead& reader);
    void OnMessage(std::uint16_t packetType, Net::PacketRead& reader);
    void OnReconnectResult(Net::PacketRead& reader);
    void OnResume(float now);
    bool NeedsHold() const;
    void HoldFrame();
    // The reactions, or an error naming what was to be called.
    INetworkAction* Reactions(const char* what) const;

    bool holding_ = false;
    double holdWall_ = 0.0;
    double holdVirtual_ = 0.0;
};
