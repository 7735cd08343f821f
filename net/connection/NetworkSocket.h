#pragma once

#include "engine/platform/TcpSocket.h"
#include "net/connection/FrameCodec.h"
#include "net/connection/NetworkTypes.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// One connection of the network manager: the TCP client, its frame layer (cipher and both
// sequence counters), the connection status and the heartbeat, latency and resume-check fields.
// Owned by its manager slot; main thread only.
class NetworkSocket {
public:
    NetworkSocket() = default;
    ~NetworkSocket() { Disconnect(); }
    NetworkSocket(const NetworkSocket&) = delete;
    NetworkSocket& operator=(const NetworkSocket&) = delete;

    // A new client and a cipher with a fresh key for this server.
    void Init(Net::SERVER_TYPE server, int addressFamily);
    // The TCP connect completed: counters and latencies zeroed, 1,000 ms time-outs, eCS_CONNECTED.
    void OnConnect();
    // Shuts down and drops the client; fHeartBeat keeps its value.
    void Disconnect();
    // False when the peer closed or the client failed.
    bool ConnectCheck() const;

    // NullReferenceException "#Network : Disconnected Socket" / "... net stream" when missing.
    Engine::TcpSocket& NetSocket() const;
    Engine::TcpSocket& NetStream() const;

    const com::sorel::crypt::AESCipher::Key& CipherKey();
    bool PacketEncrpt(std::uint16_t packetType, Net::PACKET_ENCRYPT_TYPE eNC, std::span<const std::uint8_t> body,
                      std::vector<std::uint8_t>& out);
    Net::FrameResult PacketDecrpt(std::span<const std::uint8_t> bytes, std::size_t& consumed);

    void UpdateLatency(float now, int latency);
    void UpdateHeartBeat(float now) { fHeartBeat = now + 10.0f; }
    float HeartBeat() const { return fHeartBeat; }

    bool Connected() const { return mClient && mClient->Connected(); }
    bool HasClient() const { return mClient != nullptr; }
    CONNECTION_STATUS ConnectStatus() const { return m_eConnectStatus; }
    void ConnectStatus(CONNECTION_STATUS status) { m_eConnectStatus = status; }
    Net::SERVER_TYPE ConnectServer() const { return ServerType; }
    int SendCount() const { return codec_ ? codec_->m_SendCount : 0; }
    int RecvCount() const { return codec_ ? codec_->m_RecvCount : 0; }
    int sendLatency() const { return sLatency; }
    int recvLatency() const { return rLatency; }

    std::unique_ptr<Engine::TcpSocket> mClient;
    bool mStream = false;  // the connected client's stream is taken
    Net::SERVER_TYPE ServerType = Net::SERVER_TYPE::SERVER_MAX;
    CONNECTION_STATUS m_eConnectStatus = CONNECTION_STATUS::eCS_WAIT;
    float fHeartBeat = 0.0f;
    bool IsPauseConnectionState = false;
    float fCheckTime = 0.0f;
    int sLatency = 0;
    int rLatency = 0;
    float fLatencyCheckTime = 0.0f;

private:
    void ZeroCounters();

    // The cipher and the sequence counters; dropped with the connection.
    std::unique_ptr<Net::FrameCodec> codec_;
};
