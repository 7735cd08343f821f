/*
 * Runs one server connection from a fresh client to its teardown. Init makes the client and the
 * codec together, OnConnect marks the stream usable once the connect has completed, and Disconnect
 * drops both. Framing calls pass through to the codec, which also holds the send and receive
 * counts, so they work only between Init and Disconnect.
 */
#include "net/connection/NetworkSocket.h"

#include "engine/log/Exception.h"

#include <algorithm>

void NetworkSocket::Init(Net::SERVER_TYPE server, int addressFamily) {
    (void)addressFamily;  // the client takes the family of the address it connects to
    if (mClient) Disconnect();
    codec_ = std::make_unique<Net::FrameCodec>();
    codec_->SetDropBadFrames(true);
    mClient = std::make_unique<Engine::TcpSocket>();
    ServerType = server;
    ZeroCounters();
    fHeartBeat = 0.0f;
}

void NetworkSocket::ZeroCounters() {
    if (codec_) {
        codec_->m_SendCount = 0;
        codec_->m_RecvCount = 0;
    }
    fLatencyCheckTime = 0.0f;
    sLatency = 0;
    rLatency = 0;
}

void NetworkSocket::OnConnect() {
    mStream = true;
    ZeroCounters();
    NetSocket().SetTimeouts(1000, 1000);
    m_eConnectStatus = CONNECTION_STATUS::eCS_CONNECTED;
}

// May run without a client and more than once, as Init and the destructor both rely on it.
void NetworkSocket::Disconnect() {
    if (mClient) {
        if (mClient->Connected()) mClient->Shutdown();
        mClient->Close();
        mClient.reset();
    }
    mStream = false;
    m_eConnectStatus = CONNECTION_STATUS::eCS_WAIT;
    ZeroCounters();
    codec_.reset();
}

bool NetworkSocket::ConnectCheck() const {
    if (!mClient) return false;
    if (!mClient->PollReadable()) return true;
    // A readable socket with no byte to peek is one the peer has closed; unread data still counts
    // as connected.
    return mClient->Peek() > 0;
}

Engine::TcpSocket& NetworkSocket::NetSocket() const {
    if (!mClient) throw Engine::NullReferenceException("#Network : Disconnected Socket");
    return *mClient;
}

Engine::TcpSocket& NetworkSocket::NetStream() const {
    if (!mClient || !mStream) throw Engine::NullReferenceException("#Network : Disconnected net stream");
    return *mClient;
}

const com::sorel::crypt::AESCipher::Key& NetworkSocket::CipherKey() {
    if (!codec_) throw Engine::NullReferenceException("#Network : Disconnected Socket");
    return codec_->Cipher().GetKey();
}

bool NetworkSocket::PacketEncrpt(std::uint16_t packetType, Net::PACKET_ENCRYPT_TYPE eNC,
                                 std::span<const std::uint8_t> body, std::vector<std::uint8_t>& out) {
    if (!codec_) return false;
    return codec_->PacketEncrpt(packetType, eNC, body, out);
}

Net::FrameResult NetworkSocket::PacketDecrpt(std::span<const std::uint8_t> bytes, std::size_t& consumed) {
    consumed = 0;
    if (!codec_) {
        Net::FrameResult closed;
        closed.status = Net::FrameResult::Status::Rejected;
        return closed;
    }
    return codec_->PacketDecrpt(bytes, consumed);
}

void NetworkSocket::UpdateLatency(float now, int latency) {
    if (!Connected()) return;
    sLatency = latency;
    // Only time beyond 10 seconds since the last check counts as late: last check 50.0 and now
    // 60.25 give 250 ms, and an earlier answer gives 0.
    const float late = (now - fLatencyCheckTime - 10.0f) * 1000.0f;
    rLatency = static_cast<int>(std::max(0.0f, late));
    fLatencyCheckTime = now;
}
