#pragma once

#include "base/Singleton.h"
#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_SYSTEM.h"
#include "base/net/PacketWriter.h"
#include "engine/object/Ref.h"
#include "net/connection/NetworkSocket.h"
#include "net/connection/NetworkTypes.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class INetworkAction;
class g_NetManager;

// Both server connections with their buffers and queues, the address book, the reconnection
// tickets and flags. It does no work by itself: the pump on "[Network]" drives frameUpdate every
// fixed step. Everything runs on the main thread; the connect completes there too (polled).
class NetworkManager : public Singleton<NetworkManager>, public Net::PacketSink {
public:
    ~NetworkManager();

    // At each login. Keeps the addresses, the queued user messages and the pump with its first
    // reactions; forgets tickets, tokens, reconnection flags, system messages and events.
    void Initialize(INetworkAction* networkAction);
    void Release();

    void UpdateAddress(Net::SERVER_TYPE server, const std::string& address, std::uint16_t port);
    std::optional<ConnectAddress> FindAddress(Net::SERVER_TYPE server) const;
    void UpdateServerInfo(Net::SERVER_TYPE server, const std::string& address, std::uint16_t port);
    // The address as an integer, first octet in the lowest byte.
    void UpdateServerInfo(Net::SERVER_TYPE server, std::uint32_t address, std::uint16_t port);
    static std::string BinaryToIP(std::uint32_t address);
    void UpdateTicket(Net::SERVER_TYPE server, std::int32_t UserKey, std::int32_t LoginToken);
    std::optional<ReconnectTicket> FindTicket(Net::SERVER_TYPE server) const;
    static std::string DomainToIP(const std::string& host);

    void ConnectToServerEx(NetworkCallBack::OnConnectResult callback, Net::SERVER_TYPE server);
    // How long a connect may take, its handshake answer included, before it fails as a refused
    // connect does (the connect-result handler with false); measured on the pump's clock.
    void SetConnectTimeout(float seconds) { connectTimeout_ = seconds; }
    float ConnectTimeout() const { return connectTimeout_; }
    void ConnectedToServer(const std::string& host, std::uint16_t port, NetworkCallBack::OnConnectResult callback,
                           Net::SERVER_TYPE server);
    void Disconnect(Net::SERVER_TYPE server);
    bool IsConnected(Net::SERVER_TYPE server) const;
    bool IsReconnect(Net::SERVER_TYPE server) const;
    void Reconnect(Net::SERVER_TYPE server, bool reconnecting);
    int sendLatency(Net::SERVER_TYPE server) const;
    int recvLatency(Net::SERVER_TYPE server) const;
    std::int32_t GameToken(Net::SERVER_TYPE server) const;

    void CallBackRecv(NetworkCallBack::OnRecvMessage callback);
    void CallBackRecvAx(NetworkCallBack::OnRecvMessageAx callback);

    // A writer on the shared send buffer, rewound: write the body, then SendPacketEx/Ax on the
    // writer before anything else starts a body.
    Net::PacketWriter PacketEx(PROTOCOL_SYSTEM type, Net::PACKET_ENCRYPT_TYPE eNC);
    Net::PacketWriter PacketEx(Net::PROTOCOL_TYPE type, Net::PACKET_ENCRYPT_TYPE eNC);
    Net::PacketWriter PacketEx(Net::PROTOCOL_TYPE_AX type, Net::PACKET_ENCRYPT_TYPE eNC);
    // Copies the body into the system or the user queue. False, logged, when the body cannot
    // be framed (too large once enciphered): nothing is queued.
    bool AppendNetworkSendQ(std::uint16_t packetType, Net::PACKET_ENCRYPT_TYPE eNC, std::span<const std::uint8_t> stream,
                            bool bSystem, Net::SERVER_TYPE server) override;
    int SendQCount() const { return static_cast<int>(NetworkSendQ.size()); }
    void ResetSendQ() { NetworkSendQ.clear(); }
    void ResetQ(Net::SERVER_TYPE server);

    void AppendNetworkQ(NETWORK_ACTION action, bool result, Net::SERVER_TYPE server);
    void AppendNetworkQ(NETWORK_ACTION action, Net::SERVER_TYPE server, std::vector<std::uint8_t> body,
                        std::uint16_t packetType);
    // One step of transport work; the next event, if any.
    std::optional<NetworkAction> frameUpdate(float now);
    void SendMessage(dgMessage message, float delay);

    void _HeartBeat(float now);
    void ForceHeartBeat(float now, Net::SERVER_TYPE server);
    void UpdateLatency(Net::SERVER_TYPE server, float now, int latency);
    void OnPauseConnectionState(Net::SERVER_TYPE server);
    // True when it queued a check for the server.
    bool OnResumeConnectionState(Net::SERVER_TYPE server, float time);
    bool GetResumeConnectionState(Net::SERVER_TYPE server) const;
    float GetResumeConnectionStateTime(Net::SERVER_TYPE server) const;
    void OnResumeConnectionStateSuccess(Net::SERVER_TYPE server);
    // NET_USER_RECONNECT with the server's ticket; false when there is none.
    bool SendReconnect(Net::SERVER_TYPE server);

    NetworkSocket* Socket(Net::SERVER_TYPE server) const;
    // A connect or its handshake is under way on some slot.
    bool IsConnecting() const;
    // The clients of both slots, for a wait that wakes on network activity.
    std::array<Engine::TcpSocket*, 2> Clients() const;
    const std::deque<NetworkSend>& SendQ() const { return NetworkSendQ; }
    const std::deque<NetworkSend>& SystemQ() const { return NetworkSystemQ; }
    const std::deque<NetworkAction>& ActionQ() const { return NetworkActionQ; }
    // Bytes received and not yet consumed.
    std::size_t Buffered(Net::SERVER_TYPE server) const;

    Engine::Ref<g_NetManager> g_Network;

protected:
    NetworkManager() = default;

private:
    static constexpr std::size_t Slots = 2;
    static std::size_t Index(Net::SERVER_TYPE server) { return static_cast<std::size_t>(server); }
    static bool IsServer(Net::SERVER_TYPE server) {
        return server == Net::SERVER_TYPE::GSERVER || server == Net::SERVER_TYPE::ASERVER;
    }

    void StartConnect(Net::SERVER_TYPE server, const ConnectAddress& address);
    void PollConnect(Net::SERVER_TYPE server, float now);
    // True, the connect given up, when it is still under way at its deadline.
    bool ConnectTimedOut(Net::SERVER_TYPE server, float now);
    void handleConnect(NetworkSocket& socket);
    void _ReadPacket(Net::SERVER_TYPE server);
    // False when the connection was closed while decoding.
    bool DecodeFrames(Net::SERVER_TYPE server);
    bool OnConnectResultFrame(Net::SERVER_TYPE server, Net::Frame& frame);
    void CloseByPeer(Net::SERVER_TYPE server);
    void _SendPacketSystem();
    void _SendPacket();
    void SendQueue(std::deque<NetworkSend>& queue, bool userQueue);
    bool Sendable(const NetworkSend& send, bool userQueue) const;
    void QueueSystemMessage(Net::PacketWriter& writer, Net::SERVER_TYPE server);
    template <Net::MessageBody B>
    void QueueSystem(const B& body, Net::SERVER_TYPE server) {
        Net::PacketWriter writer = PacketEx(B::Number, Net::EncryptionOf<B>());
        body.Write(writer);
        QueueSystemMessage(writer, server);
    }
    void EnsurePump(INetworkAction* networkAction);

    std::array<std::unique_ptr<NetworkSocket>, Slots> m_NetworkSocket;
    bool socketsMade_ = false;
    bool carriesCheats_ = false;  // bound CheatPacket::transport at Initialize
    std::vector<std::uint8_t> SendStream;
    std::array<std::vector<std::uint8_t>, Slots> RecvStream;
    int nRecvStreamPos = 0;
    std::deque<NetworkSend> NetworkSystemQ;
    std::deque<NetworkSend> NetworkSendQ;
    std::deque<NetworkAction> NetworkActionQ;
    NetworkCallBack::OnConnectResult _callback_connect;
    std::array<bool, Slots> bReconnecting{};
    std::array<std::int32_t, Slots> m_GameToken{};
    std::map<Net::SERVER_TYPE, ReconnectTicket> dicTicket;
    std::map<Net::SERVER_TYPE, ConnectAddress> dicAdress;
    // The user messages held back this step because their server still has system messages.
    std::array<bool, Slots> systemPending_{};
    float connectTimeout_ = 5.0f;
    // When the pump's clock gives each slot's connect up; below 0 while none is under way.
    std::array<float, Slots> connectDeadline_{-1.0f, -1.0f};
};
