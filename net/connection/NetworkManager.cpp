/*
 * Runs the client side of two TCP connections, one slot for GSERVER and one for ASERVER, by
 * polling. A connect goes from ConnectToServerEx through StartConnect and PollConnect to
 * handleConnect, which queues the hello; the server's answer, met in DecodeFrames, then moves the
 * slot to eCS_AUTH. Outgoing bodies are written into the shared SendStream, copied into the system
 * or the user queue and later framed by SendQueue, while incoming frames become events in
 * NetworkActionQ. frameUpdate drives polling, reading, sending and heartbeats in that order and
 * hands back at most one event per call. Initialize has to run before a connect, which is refused
 * otherwise.
 */
#include "net/connection/NetworkManager.h"

#include "base/Format.h"
#include "base/net/PacketRead.h"
#include "engine/asset/Aes128Ecb.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/platform/Dns.h"
#include "engine/platform/WallClock.h"
#include "net/connection/NetConnect.h"
#include "net/connection/NetworkConstants.h"
#include "net/connection/g_NetManager.h"
#include "net/requests/CheatPacket.h"
#include "net/requests/GProtocol.h"

#include <algorithm>
#include <exception>
#include <utility>

using Net::SERVER_TYPE;

namespace {

// A starting capacity for the streams, not a limit: the vectors grow past it when a read or a
// batch of frames needs more.
constexpr std::size_t DefaultBufferSize = static_cast<std::size_t>(Net::NetworkConstants::DEFAULT_BUFFER_SIZE);

}  // namespace

// Going through Release also unbinds the console transport, but only if this manager was the one
// that bound it.
NetworkManager::~NetworkManager() { Release(); }

void NetworkManager::Initialize(INetworkAction* networkAction) {
    // Has to come first: Release clears the cheat transport and carriesCheats_, so running it
    // after the binding below would undo that binding.
    Release();
    // The developer console's commands travel on the game server of the process-wide manager,
    // the one the codecs queue on.
    if (this == &Inst()) {
        Net::CheatPacket::transport = [](const std::string& text) { return Net::GProtocol::OnSend_R_CHEAT(text); };
        carriesCheats_ = true;
    }
    for (auto& slot : m_NetworkSocket) slot.reset();
    // ConnectToServerEx refuses to work until this is set, and Release takes it back.
    socketsMade_ = true;
    bReconnecting = {};
    m_GameToken = {};
    dicTicket.clear();
    EnsurePump(networkAction);
    nRecvStreamPos = 0;
    SendStream.clear();
    // clear keeps the capacity a vector already has, so on a repeated login this reserve usually
    // allocates nothing.
    SendStream.reserve(DefaultBufferSize);
    for (auto& stream : RecvStream) {
        stream.clear();
        stream.reserve(DefaultBufferSize);
    }
    NetworkSystemQ.clear();
    NetworkActionQ.clear();
}

// Makes sure exactly one pump is referenced: the one already held, else one found among the live
// objects, else a new one. Only a new pump is initialised with this manager and the reactions.
void NetworkManager::EnsurePump(INetworkAction* networkAction) {
    if (g_Network) return;
    // The search covers the case where g_Network is unset but a pump object still exists; creating
    // a second one would leave two pumps stepping the same manager.
    g_NetManager* pump = Engine::Object::FindObjectOfType<g_NetManager>();
    if (!pump) {
        Engine::GameObject* network = Engine::GameObject::Create(g_NetManager::ObjectName);
        Engine::Object::DontDestroyOnLoad(network);
        pump = network->AddComponent<g_NetManager>();
        pump->Initialize(this, networkAction);
    }
    // A pump that already runs keeps the reactions it was first given.
    g_Network = pump;
}

// Closes both connections without queuing any event, so no disconnect handler hears of it.
// Addresses, tickets and queues are left alone; Initialize decides which of them to forget.
// Calling it twice does no harm, because empty slots are skipped.
void NetworkManager::Release() {
    for (auto& slot : m_NetworkSocket) {
        if (slot) slot->Disconnect();
        slot.reset();
    }
    socketsMade_ = false;
    // A released manager carries no console commands: a send then fails and says so.
    if (carriesCheats_) Net::CheatPacket::transport = nullptr;
    carriesCheats_ = false;
}

void NetworkManager::UpdateAddress(SERVER_TYPE server, const std::string& address, std::uint16_t port) {
    auto found = dicAdress.find(server);
    // Worked out before the insert, since afterwards the key exists either way and the log could
    // not tell New from Update.
    const bool known = found != dicAdress.end();
    if (known) found->second = {address, port};
    else dicAdress[server] = {address, port};
    Engine::Debug::Log(Text::Format("#Network {0} Address {1} {2} {3}", known ? "Update" : "New", ServerName(server), address, port));
}

// Hands out a copy, so the caller's address is unaffected by a later UpdateAddress or by changes
// to the map.
std::optional<ConnectAddress> NetworkManager::FindAddress(SERVER_TYPE server) const {
    const auto found = dicAdress.find(server);
    if (found == dicAdress.end()) return std::nullopt;
    return found->second;
}

void NetworkManager::UpdateServerInfo(SERVER_TYPE server, const std::string& address, std::uint16_t port) {
    UpdateAddress(server, address, port);
}

void NetworkManager::UpdateServerInfo(SERVER_TYPE server, std::uint32_t address, std::uint16_t port) {
    UpdateAddress(server, BinaryToIP(address), port);
}

// Takes the octets from the lowest byte upwards: 0x04030201 gives 1, 2, 3 and 4 in that order. The
// last shift needs no mask because the value is unsigned and only eight bits remain.
std::string NetworkManager::BinaryToIP(std::uint32_t address) {
    return std::to_string(address & 0xFF) + "." + std::to_string((address >> 8) & 0xFF) + "." +
           std::to_string((address >> 16) & 0xFF) + "." + std::to_string(address >> 24);
}

void NetworkManager::UpdateTicket(SERVER_TYPE server, std::int32_t UserKey, std::int32_t LoginToken) {
    if (!IsServer(server)) return;
    // The game token is captured at this moment. It is 0 until a handshake has been accepted, and
    // a later handshake does not alter a stored ticket, so call this after the connection whose
    // token the ticket should carry.
    dicTicket[server] = {m_GameToken[Index(server)], UserKey, LoginToken};
}

std::optional<ReconnectTicket> NetworkManager::FindTicket(SERVER_TYPE server) const {
    const auto found = dicTicket.find(server);
    if (found == dicTicket.end()) return std::nullopt;
    return found->second;
}

// Returns only the first resolved address, and an empty string when there is none, so callers have
// to test for empty. StartConnect does not use this: it resolves the host itself and passes on the
// whole list.
std::string NetworkManager::DomainToIP(const std::string& host) {
    const std::vector<std::string> addresses = Engine::Dns::GetHostAddresses(host);
    if (addresses.empty()) {
        Engine::Debug::LogError("#Network Unable to resolve host: " + host);
        return {};
    }
    return addresses.front();
}

// Replaces whatever the slot holds with a new connect. A refusal for a bad server, a missing
// Initialize or an unknown address is only logged and queues no event; once StartConnect is
// reached, failures are reported as eNET_ONCONNECT with false.
void NetworkManager::ConnectToServerEx(NetworkCallBack::OnConnectResult callback, SERVER_TYPE server) {
    if (!IsServer(server) || !socketsMade_) {
        Engine::Debug::LogError("#Network Connect " + ServerName(server) + " refused: the manager is not initialised");
        return;
    }
    // An old connection is closed before the address is looked up, so it is gone even if the
    // lookup then fails.
    if (m_NetworkSocket[Index(server)]) {
        Disconnect(server);
        Engine::Debug::LogError("#Network Connected " + ServerName(server) + " Force Disconnect!!!");
    }
    const std::optional<ConnectAddress> address = FindAddress(server);
    if (!address) {
        Engine::Debug::LogError("#Network Connect Info Not Found " + ServerName(server));
        return;
    }
    Engine::Debug::Log("#Network Connect Try " + ServerName(server));
    m_NetworkSocket[Index(server)].reset();
    if (g_Network) {
        // Copied here rather than moved, because the manager keeps the callback too and moves it a
        // few lines down.
        g_Network->_callback_connect = callback;
    } else {
        Engine::Debug::LogError("#Network Connect " + ServerName(server) + ": no g_NetManager to report the result");
    }
    _callback_connect = std::move(callback);
    StartConnect(server, *address);
}

// Resolves the host and begins a connect that PollConnect finishes in later steps. Both ways to
// fail, no address or a refused BeginConnect, meet at the bottom, where the slot is emptied and a
// failed connect event is queued.
void NetworkManager::StartConnect(SERVER_TYPE server, const ConnectAddress& address) {
    const std::vector<std::string> addresses = Engine::Dns::GetHostAddresses(address.IPAddress);
    std::string failure;
    if (addresses.empty()) {
        failure = "no address for host " + address.IPAddress;
    } else {
        auto socket = std::make_unique<NetworkSocket>();
        socket->Init(server, 0);
        NetworkSocket& made = *socket;
        // The slot takes ownership before BeginConnect so that the Disconnect below can find and
        // close the socket on failure. The reference made stays valid, since only the pointer
        // changes hands.
        m_NetworkSocket[Index(server)] = std::move(socket);
        if (made.NetSocket().BeginConnect(addresses, address.Port)) {
            // One deadline covers the TCP connect and the handshake answer together; nothing
            // extends it when the first of the two completes.
            connectDeadline_[Index(server)] = Engine::Time::realtimeSinceStartup() + connectTimeout_;
            return;
        }
        // Copied out now because Disconnect below destroys the socket that holds the text.
        failure = made.NetSocket().LastError();
    }
    Engine::Debug::LogError("#Network Connect " + ServerName(server) + " failed: " + failure);
    Disconnect(server);
    AppendNetworkQ(NETWORK_ACTION::eNET_ONCONNECT, false, server);
}

// The connect completes here, on the main thread, so the handshake is built and queued with
// nothing else touching the send buffer or the queues.
bool NetworkManager::ConnectTimedOut(SERVER_TYPE server, float now) {
    float& deadline = connectDeadline_[Index(server)];
    if (deadline < 0.0f) return false;
    NetworkSocket* socket = Socket(server);
    // eCS_CONNECTED counts as under way: TCP is up but the server has not yet accepted the
    // handshake.
    const bool underWay = socket && socket->mClient &&
                          (socket->mClient->State() == Engine::TcpSocket::ConnectState::Connecting ||
                           socket->ConnectStatus() == CONNECTION_STATUS::eCS_CONNECTED);
    // A slot that was emptied, has failed or has reached eCS_AUTH disarms its deadline here, so
    // the code on those paths does not have to do it.
    if (!underWay) {
        deadline = -1.0f;
        return false;
    }
    // With the default of 5 seconds, a connect begun at 10.0 has its deadline at 15.0: a step at
    // 14.9 lets it go on, a step at 15.0 gives it up.
    if (now < deadline) return false;
    // Disarmed before reporting, so one connect yields a single timeout event.
    deadline = -1.0f;
    Engine::Debug::LogError("#Network Connect " + ServerName(server) + " timed out after " +
                            Text::Format("{0:0.#}", connectTimeout_) + " s");
    // The closed socket stays in its slot in eCS_WAIT, as after a refused connect.
    socket->Disconnect();
    RecvStream[Index(server)].clear();
    AppendNetworkQ(NETWORK_ACTION::eNET_ONCONNECT, false, server);
    return true;
}

void NetworkManager::PollConnect(SERVER_TYPE server, float now) {
    // The deadline is checked first, so a connect that completes too late is not taken up in the
    // same step it expires.
    if (ConnectTimedOut(server, now)) return;
    NetworkSocket* socket = Socket(server);
    if (!socket || !socket->mClient || socket->mStream) return;
    Engine::TcpSocket& client = *socket->mClient;
    if (client.State() != Engine::TcpSocket::ConnectState::Connecting) return;
    switch (client.PollConnect()) {
        case Engine::TcpSocket::ConnectState::Connected:
            // No success event yet: the caller hears of success only after the server accepts the
            // handshake.
            handleConnect(*socket);
            return;
        case Engine::TcpSocket::ConnectState::Connecting:
            return;
        default:
            Engine::Debug::LogError("#Network Connect " + ServerName(server) + " failed: " + client.LastError());
            // The closed socket stays in its slot in eCS_WAIT until the next connect or disconnect.
            socket->Disconnect();
            AppendNetworkQ(NETWORK_ACTION::eNET_ONCONNECT, false, server);
            return;
    }
}

// Starts the handshake on a fresh TCP connection. An exception from the setup or from building the
// hello is turned into a closed socket and a failed connect event, so it does not escape into
// frameUpdate.
void NetworkManager::handleConnect(NetworkSocket& socket) {
    const SERVER_TYPE server = socket.ServerType;
    try {
        Engine::Debug::Log("#Network Connected " + ServerName(server));
        socket.OnConnect();
        // Queued as a system message, which user messages for the same server have to wait behind.
        // OnConnect runs before the cipher key is read for it.
        QueueSystem(Net::NetConnect::Hello(socket.CipherKey()), server);
    } catch (const std::exception& e) {
        socket.Disconnect();
        AppendNetworkQ(NETWORK_ACTION::eNET_ONCONNECT, false, server);
        Engine::Debug::LogException(e);
    }
}

void NetworkManager::ConnectedToServer(const std::string& host, std::uint16_t port,
                                       NetworkCallBack::OnConnectResult callback, SERVER_TYPE server) {
    UpdateAddress(server, host, port);
    ConnectToServerEx(std::move(callback), server);
}

// Closes on our own side: unlike CloseByPeer it queues no event, so a caller that needs a reaction
// has to run it itself. Pointers obtained from Socket for this server are dangling afterwards.
void NetworkManager::Disconnect(SERVER_TYPE server) {
    Engine::Debug::Log("#Network Disconnect! " + ServerName(server));
    if (!IsServer(server)) return;
    auto& slot = m_NetworkSocket[Index(server)];
    if (!slot) return;
    slot->Disconnect();
    slot.reset();
}

bool NetworkManager::IsConnected(SERVER_TYPE server) const {
    const NetworkSocket* socket = Socket(server);
    return socket && socket->Connected();
}

bool NetworkManager::IsReconnect(SERVER_TYPE server) const { return IsServer(server) && bReconnecting[Index(server)]; }

// Only sets a flag. While it is true the server's user messages stay queued and its heartbeats
// stop, but system messages still go out.
void NetworkManager::Reconnect(SERVER_TYPE server, bool reconnecting) {
    if (IsServer(server)) bReconnecting[Index(server)] = reconnecting;
}

// Gives 0 when not connected, so 0 does not prove a fast link.
int NetworkManager::sendLatency(SERVER_TYPE server) const {
    const NetworkSocket* socket = Socket(server);
    return socket && socket->Connected() ? socket->sLatency : 0;
}

int NetworkManager::recvLatency(SERVER_TYPE server) const {
    const NetworkSocket* socket = Socket(server);
    return socket && socket->Connected() ? socket->rLatency : 0;
}

std::int32_t NetworkManager::GameToken(SERVER_TYPE server) const { return IsServer(server) ? m_GameToken[Index(server)] : 0; }

void NetworkManager::CallBackRecv(NetworkCallBack::OnRecvMessage callback) {
    if (!g_Network) {
        Engine::Debug::LogError("NetworkManager.CallBackRecv: no g_NetManager to hold the routine");
        return;
    }
    g_Network->_callback_recv = std::move(callback);
}

void NetworkManager::CallBackRecvAx(NetworkCallBack::OnRecvMessageAx callback) {
    if (!g_Network) {
        Engine::Debug::LogError("NetworkManager.CallBackRecvAx: no g_NetManager to hold the routine");
        return;
    }
    g_Network->_callback_recv_Ax = std::move(callback);
}

// The three overloads differ only in which enum supplies the packet number. They all write into
// the one SendStream, which SendQueue clears too, so a body has to be finished before the next
// frameUpdate.
Net::PacketWriter NetworkManager::PacketEx(PROTOCOL_SYSTEM type, Net::PACKET_ENCRYPT_TYPE eNC) {
    return Net::PacketWriter(SendStream, *this, static_cast<std::uint16_t>(type), eNC);
}

Net::PacketWriter NetworkManager::PacketEx(Net::PROTOCOL_TYPE type, Net::PACKET_ENCRYPT_TYPE eNC) {
    return Net::PacketWriter(SendStream, *this, static_cast<std::uint16_t>(type), eNC);
}

Net::PacketWriter NetworkManager::PacketEx(Net::PROTOCOL_TYPE_AX type, Net::PACKET_ENCRYPT_TYPE eNC) {
    return Net::PacketWriter(SendStream, *this, static_cast<std::uint16_t>(type), eNC);
}

bool NetworkManager::AppendNetworkSendQ(std::uint16_t packetType, Net::PACKET_ENCRYPT_TYPE eNC,
                                        std::span<const std::uint8_t> stream, bool bSystem, SERVER_TYPE server) {
    // The limit applies to the size after encryption. AES works in blocks of 16 bytes, so a 20
    // byte body takes at least 32, and a body that fits in plain form can be too large enciphered.
    // A size equal to the limit is accepted.
    const std::size_t wire = eNC == Net::PACKET_ENCRYPT_TYPE::pET_AES ? Engine::Aes128Ecb::EncryptedSize(stream.size())
                                                                      : stream.size();
    // Refused here, the codec answers Failed; refused at the send, the message would vanish.
    if (wire > static_cast<std::size_t>(Net::NetworkConstants::MAX_BODY_SIZE)) {
        Engine::Debug::LogError(Text::Format("Network!! Packet too large!! packetType:{0}, size:{1}", packetType, wire));
        return false;
    }
    // System messages are left out, which keeps the periodic heartbeats from filling the log.
    if (!bSystem) Engine::Debug::Log("[NET] send " + Net::GProtocol::MessageName(server, packetType));
    NetworkSend send;
    send.eENC = eNC;
    send.packetType = packetType;
    // The bytes have to be copied: the writer's buffer is SendStream, which the next body or the
    // next send overwrites.
    send._buff.assign(stream.begin(), stream.end());
    send.serverType = server;
    // A delayed message belongs to the coroutine until its time comes. It is missing from
    // SendQCount, and ResetQ cannot remove it, although the caller already got true.
    if (g_Network && g_Network->fSendDelay > 0.0f) {
        g_Network->StartCoroutine(g_Network->DelayedSend(std::move(send), bSystem));
        return true;
    }
    (bSystem ? NetworkSystemQ : NetworkSendQ).push_back(std::move(send));
    return true;
}

void NetworkManager::QueueSystemMessage(Net::PacketWriter& writer, SERVER_TYPE server) {
    // The writer is not told the server; choosing between the two send calls is what routes the
    // message.
    if (server == SERVER_TYPE::ASERVER) {
        writer.SendPacketAx(true);
    } else {
        writer.SendPacketEx(true);
    }
}

void NetworkManager::ResetQ(SERVER_TYPE server) {
    // The other server's user messages stay, in their order.
    std::erase_if(NetworkSendQ, [&](const NetworkSend& send) { return send.serverType == server; });
    std::erase_if(NetworkActionQ, [&](const NetworkAction& action) { return action.ServerType == server; });
    NetworkSystemQ.clear();
}

void NetworkManager::AppendNetworkQ(NETWORK_ACTION action, bool result, SERVER_TYPE server) {
    NetworkAction event;
    event.eAction = action;
    event.bResult = result;
    event.ServerType = server;
    NetworkActionQ.push_back(std::move(event));
    // The slot is emptied as soon as the event is queued, so the handler finds no socket. Code
    // that gets here must not touch a NetworkSocket pointer it fetched earlier.
    if (action == NETWORK_ACTION::eNET_ONDISCONNECT && IsServer(server)) m_NetworkSocket[Index(server)].reset();
}

void NetworkManager::AppendNetworkQ(NETWORK_ACTION action, SERVER_TYPE server, std::vector<std::uint8_t> body,
                                    std::uint16_t packetType) {
    NetworkAction event;
    event.eAction = action;
    event.packetType = packetType;
    event._buff = std::move(body);
    event.ServerType = server;
    // Only received messages are held back by fRecvDelay. Connection events use the other
    // overload, enter the queue at once and can overtake delayed messages.
    if (g_Network && g_Network->fRecvDelay > 0.0f) {
        g_Network->StartCoroutine(g_Network->DelayedRecv(std::move(event)));
        return;
    }
    NetworkActionQ.push_back(std::move(event));
}

// The order matters: a connect that completes in this step can get its hello sent in the same
// step, and system messages go before user messages because _SendPacket relies on the flags
// _SendPacketSystem sets. Heartbeats are queued last and leave on the next call.
std::optional<NetworkAction> NetworkManager::frameUpdate(float now) {
    PollConnect(SERVER_TYPE::GSERVER, now);
    PollConnect(SERVER_TYPE::ASERVER, now);
    _ReadPacket(SERVER_TYPE::GSERVER);
    _ReadPacket(SERVER_TYPE::ASERVER);
    _SendPacketSystem();
    _SendPacket();
    _HeartBeat(now);
    // One event per call: if a single read brings three messages, the caller needs three calls to
    // receive them, in arrival order.
    if (NetworkActionQ.empty()) return std::nullopt;
    NetworkAction next = std::move(NetworkActionQ.front());
    NetworkActionQ.pop_front();
    return next;
}

void NetworkManager::SendMessage(dgMessage message, float delay) {
    if (!g_Network) {
        Engine::Debug::LogError("NetworkManager.SendMessage: no g_NetManager to run the message");
        return;
    }
    g_Network->SendMessage(std::move(message), delay);
}

// Null for an empty slot and for a value that is neither server, which also keeps the array index
// in range. The slot keeps ownership, so fetch the pointer again after anything that may
// disconnect.
NetworkSocket* NetworkManager::Socket(SERVER_TYPE server) const {
    return IsServer(server) ? m_NetworkSocket[Index(server)].get() : nullptr;
}

// Uses the same two conditions as ConnectTimedOut: TCP still connecting, or connected and waiting
// for the handshake answer. A slot in eCS_AUTH no longer counts.
bool NetworkManager::IsConnecting() const {
    for (const auto& socket : m_NetworkSocket) {
        if (!socket || !socket->mClient) continue;
        if (socket->mClient->State() == Engine::TcpSocket::ConnectState::Connecting) return true;
        if (socket->m_eConnectStatus == CONNECTION_STATUS::eCS_CONNECTED) return true;
    }
    return false;
}

std::array<Engine::TcpSocket*, 2> NetworkManager::Clients() const {
    return {m_NetworkSocket[0] ? m_NetworkSocket[0]->mClient.get() : nullptr,
            m_NetworkSocket[1] ? m_NetworkSocket[1]->mClient.get() : nullptr};
}

std::size_t NetworkManager::Buffered(SERVER_TYPE server) const {
    return IsServer(server) ? RecvStream[Index(server)].size() : 0;
}

// ---- reading

void NetworkManager::CloseByPeer(SERVER_TYPE server) {
    // Serves every loss the manager detects itself: a failed check, a frame that breaks the
    // stream, a refused handshake and a failed write. The server has to be a valid one, as the
    // index below is not checked.
    if (NetworkSocket* socket = Socket(server)) socket->Disconnect();
    RecvStream[Index(server)].clear();
    AppendNetworkQ(NETWORK_ACTION::eNET_ONDISCONNECT, false, server);
}

// Moves what has arrived into the slot's receive buffer and decodes it. DecodeFrames may close the
// connection and free the socket, so it comes last and nothing here uses the socket after it.
void NetworkManager::_ReadPacket(SERVER_TYPE server) {
    NetworkSocket* socket = Socket(server);
    if (!socket || !socket->Connected()) return;
    const CONNECTION_STATUS status = socket->ConnectStatus();
    if (status != CONNECTION_STATUS::eCS_CONNECTED && status != CONNECTION_STATUS::eCS_AUTH) return;
    if (!socket->ConnectCheck()) {
        CloseByPeer(server);
        return;
    }
    Engine::TcpSocket& stream = socket->NetStream();
    const std::size_t available = stream.Available();
    if (available == 0) return;
    std::vector<std::uint8_t>& buffer = RecvStream[Index(server)];
    const std::size_t before = buffer.size();
    // The buffer grows by what is available, is filled behind the old bytes and then shrinks to
    // what was really read. With 10 bytes left over, 100 available and 60 read, its size goes 10,
    // 110, 70; after a failed read it is 10 again.
    buffer.resize(before + available);
    const std::optional<std::size_t> read = stream.Read(std::span<std::uint8_t>(buffer).subspan(before));
    buffer.resize(before + read.value_or(0));
    if (!read || *read < 1) return;
    nRecvStreamPos = static_cast<int>(buffer.size());
    DecodeFrames(server);
}

// Walks the buffer frame by frame with an offset and removes the consumed bytes once at the end.
// With 100 bytes holding two frames of 40 and 20 bytes of a third, offset reaches 80, the first 80
// bytes are erased and 20 wait for the next read.
bool NetworkManager::DecodeFrames(SERVER_TYPE server) {
    std::vector<std::uint8_t>& buffer = RecvStream[Index(server)];
    const std::size_t n = buffer.size();
    std::size_t offset = 0;
    int taken = 0;
    while (offset < n) {
        NetworkSocket* socket = Socket(server);
        if (!socket) return false;
        std::size_t consumed = 0;
        Net::FrameResult result = socket->PacketDecrpt(std::span<const std::uint8_t>(buffer).subspan(offset), consumed);
        if (result.status == Net::FrameResult::Status::Incomplete) {
            if (offset > 0) buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(offset));
            // A frame the stream has not finished delivering is the normal case of a split read:
            // a trace, not an error.
            Engine::Debug::Log(Text::Format("##Network : Packet yet =>{0}, {1},{2}", offset > 0 ? 0 : n, offset, taken));
            nRecvStreamPos = static_cast<int>(buffer.size());
            return true;
        }
        if (result.status == Net::FrameResult::Status::Rejected) {
            if (consumed == 0) {
                // A size field below the header: the stream cannot be resynchronised.
                Engine::Debug::LogError("#Network " + ServerName(server) + " frame rejected (" +
                                        EnumName(result.error) + "); connection closed");
                CloseByPeer(server);
                return false;
            }
            offset += consumed;  // dropped by its size, never dispatched
            continue;
        }
        offset += consumed;
        ++taken;
        // The handshake answer is handled here instead of being queued as a message, so the
        // connect event stands ahead of any message that follows it in the same read. After a
        // refusal the buffer has been cleared, and decoding has to stop.
        if (result.frame.packetType == static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NETCONNECT_RESULT)) {
            if (!OnConnectResultFrame(server, result.frame)) return false;
            continue;
        }
        AppendNetworkQ(NETWORK_ACTION::eNET_RECV_TCP, server, std::move(result.frame.body), result.frame.packetType);
    }
    buffer.clear();
    nRecvStreamPos = 0;
    return true;
}

// Decides the handshake. An answer that cannot be read counts as a refusal, and a refusal is
// reported through CloseByPeer as eNET_ONDISCONNECT.
bool NetworkManager::OnConnectResultFrame(SERVER_TYPE server, Net::Frame& frame) {
    Net::BodySys::NETCONNECT_RESULT answer;
    try {
        Net::PacketRead reader(server, frame.packetType, std::move(frame.body));
        answer = Net::ReadBody<Net::BodySys::NETCONNECT_RESULT>(reader);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("#Network " + ServerName(server) + " handshake answer unreadable: " + e.what());
        answer.accepted = false;
    }
    if (!answer.accepted) {
        CloseByPeer(server);
        return false;
    }
    // Stored before the event is queued, so a handler of the successful connect can already read
    // GameToken or store a ticket.
    m_GameToken[Index(server)] = answer.token;
    // Leaving eCS_CONNECTED ends the connect as ConnectTimedOut sees it, and the next poll drops
    // the deadline.
    Socket(server)->ConnectStatus(CONNECTION_STATUS::eCS_AUTH);
    AppendNetworkQ(NETWORK_ACTION::eNET_ONCONNECT, true, server);
    return true;
}

// ---- sending

bool NetworkManager::Sendable(const NetworkSend& send, bool userQueue) const {
    // A socket is found only for a valid server, which is what makes the systemPending_ index
    // below correct.
    const NetworkSocket* socket = Socket(send.serverType);
    if (!socket || !socket->Connected() || socket->ConnectStatus() == CONNECTION_STATUS::eCS_WAIT) return false;
    if (!userQueue) return true;
    // User messages wait while the server reconnects, and behind its system messages (the
    // handshake above all) that another server's write held back this step.
    return !IsReconnect(send.serverType) && !systemPending_[Index(send.serverType)];
}

void NetworkManager::_SendPacketSystem() {
    SendQueue(NetworkSystemQ, false);
    // Rebuilt from what is left after the send. If messages for both servers wait and this step
    // writes only those for GSERVER, ASERVER stays marked and its user messages wait for another
    // step.
    systemPending_ = {};
    for (const NetworkSend& send : NetworkSystemQ) {
        if (IsServer(send.serverType)) systemPending_[Index(send.serverType)] = true;
    }
}

void NetworkManager::_SendPacket() { SendQueue(NetworkSendQ, true); }

// Frames consecutive messages for one server into SendStream and sends them with a single write,
// so a call serves at most one server. The first message that can be framed decides which.
void NetworkManager::SendQueue(std::deque<NetworkSend>& queue, bool userQueue) {
    if (queue.empty()) return;
    SendStream.clear();
    std::optional<SERVER_TYPE> target;
    // Every pass takes one message off, so the count made at the start keeps front from being
    // called on an empty deque when messages are dropped.
    for (std::size_t left = queue.size(); left > 0; --left) {
        NetworkSend send = std::move(queue.front());
        queue.pop_front();
        // A message that has to wait goes to the back, so the next call begins with the one behind
        // it instead of stopping at the same message again.
        if (!Sendable(send, userQueue)) {
            queue.push_back(std::move(send));
            if (target) break;
            return;
        }
        if (target && *target != send.serverType) {
            queue.push_back(std::move(send));
            break;
        }
        if (!Socket(send.serverType)->PacketEncrpt(send.packetType, send.eENC, send._buff, SendStream)) {
            Engine::Debug::LogError(
                Text::Format("#Network message {0} to {1} could not be framed; dropped", send.packetType,
                             ServerName(send.serverType)));
            // The message is lost but the batch goes on; target stays unset until a message has
            // really been framed.
            continue;
        }
        target = send.serverType;
    }
    if (!target || SendStream.empty()) return;
    NetworkSocket* socket = Socket(*target);
    // The messages have already left the queue, so a failed write loses them along with the
    // connection, and the disconnect event is what tells the game.
    if (!socket->NetStream().Write(SendStream)) {
        Engine::Debug::LogError("#Network write to " + ServerName(*target) + " failed: " + socket->NetStream().LastError());
        CloseByPeer(*target);
    }
}

// ---- system protocol

void NetworkManager::_HeartBeat(float now) {
    for (SERVER_TYPE server : {SERVER_TYPE::GSERVER, SERVER_TYPE::ASERVER}) {
        NetworkSocket* socket = Socket(server);
        if (!socket || socket->ConnectStatus() == CONNECTION_STATUS::eCS_WAIT || IsReconnect(server)) continue;
        // A value of 0 or below means the timer has not been started: this step only starts it,
        // and the first heartbeat follows once it runs out.
        if (socket->fHeartBeat <= 0.0f) {
            socket->UpdateHeartBeat(now);
            continue;
        }
        if (now > socket->fHeartBeat) ForceHeartBeat(now, server);
    }
}

// Repeats the checks of _HeartBeat because it can also be called directly. Updating the timer
// afterwards means a forced heartbeat also puts off the next regular one.
void NetworkManager::ForceHeartBeat(float now, SERVER_TYPE server) {
    NetworkSocket* socket = Socket(server);
    if (!socket || socket->ConnectStatus() == CONNECTION_STATUS::eCS_WAIT || IsReconnect(server)) return;
    QueueSystem(Net::BodySys::HEART_BEAT{.latency = static_cast<std::int32_t>(socket->rLatency)}, server);
    socket->UpdateHeartBeat(now);
}

void NetworkManager::UpdateLatency(SERVER_TYPE server, float now, int latency) {
    if (NetworkSocket* socket = Socket(server)) socket->UpdateLatency(now, latency);
}

void NetworkManager::OnPauseConnectionState(SERVER_TYPE server) {
    NetworkSocket* socket = Socket(server);
    if (socket && socket->Connected()) socket->IsPauseConnectionState = true;
}

// Asks the server whether a paused connection still lives. It acts only after
// OnPauseConnectionState has set the flag, and the flag stays set until
// OnResumeConnectionStateSuccess clears it, so the caller can compare the stored time with its
// clock to give up.
bool NetworkManager::OnResumeConnectionState(SERVER_TYPE server, float time) {
    NetworkSocket* socket = Socket(server);
    if (!socket || !socket->Connected() || !socket->IsPauseConnectionState) return false;
    socket->fCheckTime = time;
    using Check = Net::BodySys::NET_RESUME_CHECK_CONNECTION;
    QueueSystem(Check{.connection = server == SERVER_TYPE::GSERVER ? Check::FromGame : Check::FromMatch}, server);
    return true;
}

bool NetworkManager::GetResumeConnectionState(SERVER_TYPE server) const {
    const NetworkSocket* socket = Socket(server);
    return socket && socket->Connected() && socket->IsPauseConnectionState;
}

float NetworkManager::GetResumeConnectionStateTime(SERVER_TYPE server) const {
    const NetworkSocket* socket = Socket(server);
    return socket && socket->Connected() ? socket->fCheckTime : 0.0f;
}

void NetworkManager::OnResumeConnectionStateSuccess(SERVER_TYPE server) {
    NetworkSocket* socket = Socket(server);
    if (!socket || !socket->Connected()) return;
    socket->IsPauseConnectionState = false;
    socket->fCheckTime = 0.0f;
}

// Needs a ticket but no live connection: the message waits in the system queue until the socket
// can send. Being a system message, it also passes while the reconnect flag holds user messages
// back.
bool NetworkManager::SendReconnect(SERVER_TYPE server) {
    const std::optional<ReconnectTicket> ticket = FindTicket(server);
    if (!ticket) return false;
    // The body is written out at once, so deviceTime is the moment of queuing, not of sending.
    // ToOADate counts in days, so a quarter of a day adds 0.25.
    QueueSystem(Net::BodySys::NET_USER_RECONNECT{.GameToken = ticket->GameToken,
                                                 .TokenKey = ticket->TokenKey,
                                                 .LoginToken = ticket->LoginToken,
                                                 .deviceTime = Engine::WallClock::Now().ToOADate()},
                server);
    return true;
}
