/*
 * Drives the network from the engine's frame calls and turns its events into reactions.
 * FixedUpdate checks the resume time-out, asks the manager for one action and dispatches it:
 * connects and disconnects go to their handlers, received bodies either to the system answers
 * handled here or to the scene's callbacks. Update separately slows headless frames while the
 * network is awaited. The flag bOnResumeConnectionStatus links resume, time-out and pacing.
 * Initialize must run first, since without a manager the pump does nothing.
 */
#include "net/connection/g_NetManager.h"

#include "base/Format.h"
#include "base/net/PacketRead.h"
#include "base/net/body/SystemBodies.h"
#include "core/app/ExceptionParser.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "net/answers/PacketHandler.h"
#include "net/connection/INetworkAction.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/GProtocol.h"
#include "net/requests/Packet.h"
#include "net/requests/PacketChecker.h"
#include "tables/GameGlobal.h"

#include <chrono>
#include <exception>
#include <string>
#include <utility>

using Net::SERVER_TYPE;

VESK_COMPONENT(g_NetManager, "g_NetManager", Engine::MonoBehaviour) {}

namespace {

// Invoke and CancelInvoke in SendMessage use this same string, so the names must be changed
// together.
[[maybe_unused]] const bool delayMessageRegistered =
    (Engine::Methods<g_NetManager>::Register("DelayMessage", &g_NetManager::DelayMessage), true);

constexpr float PacketLockLimit = 10.0f;
constexpr float ResumeCheckLimit = 5.0f;

std::string Bool(bool value) { return value ? "True" : "False"; }

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Decides by type alone, whatever the server. A type listed here also needs a case in
// OnSystemMessage, or its answer is dropped silently; one left out here goes to the scene
// callbacks.
bool IsSystemAnswer(std::uint16_t packetType) {
    const auto type = static_cast<PROTOCOL_SYSTEM>(packetType);
    return type == PROTOCOL_SYSTEM::NET_USER_RECONNECT_RESULT || type == PROTOCOL_SYSTEM::HEART_BEAT ||
           type == PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION_RESULT;
}

}  // namespace

void g_NetManager::Initialize(NetworkManager* manager, INetworkAction* networkAction) {
    _networkmanager = manager;
    _networkAction = networkAction;
    if (!networkAction) Engine::Debug::LogError("g_NetManager.Initialize: no INetworkAction; network reactions will be missing");
    Net::PacketHandler::Initialize();
    PacketChecker::UnlockAll();
    // The callback asks for the reactions when it fires, so it uses whatever _networkAction holds
    // then. It captures this and must not outlive the component.
    PacketChecker::Active(gameObject(), PacketLockLimit, [this] {
        if (INetworkAction* reactions = Reactions("OnPacketLock")) reactions->OnPacketLock();
    });
}

// May return null after logging, so a missing link costs the reaction but not the rest of the
// handler; callers test the result.
INetworkAction* g_NetManager::Reactions(const char* what) const {
    if (!_networkAction) Engine::Debug::LogError(std::string("g_NetManager: no INetworkAction for ") + what);
    return _networkAction;
}

void g_NetManager::FixedUpdate() {
    if (!_networkmanager) return;
    const float now = Engine::Time::realtimeSinceStartup();
    // Runs before the pump step, so a timed-out check disconnects both servers before the manager
    // does its work for this step.
    UpdateResumeConnectCheck(now);
    std::optional<NetworkAction> action;
    try {
        action = _networkmanager->frameUpdate(now);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("#Network pump step failed: ") + e.what());
        return;
    }
    if (action) Dispatch(*action);
}

void g_NetManager::Dispatch(const NetworkAction& action) {
    switch (action.eAction) {
        case NETWORK_ACTION::eNET_ONDISCONNECT:
            OnDisconnect(action.ServerType);
            break;
        case NETWORK_ACTION::eNET_RECV_TCP:
            OnRecvEvent(action);
            break;
        case NETWORK_ACTION::eNET_ONCONNECT:
            OnConnectResult(action.bResult, action.ServerType);
            break;
        default:
            break;
    }
}

void g_NetManager::OnRecvEvent(const NetworkAction& action) {
    Net::PacketRead reader(action.ServerType, action.packetType, action._buff);
    if (IsSystemAnswer(action.packetType)) {
        // A bad system answer ends this step's dispatch; it is not the scene's failure.
        try {
            OnSystemMessage(action.packetType, reader);
        } catch (const std::exception& e) {
            Engine::Debug::LogError(Text::Format("#Network system answer {0} from {1} dropped: {2}", action.packetType,
                                                 ServerName(action.ServerType), e.what()));
        }
        return;
    }
    Engine::Debug::Log("[NET] answer " + Net::GProtocol::MessageName(action.ServerType, action.packetType));
    OnMessage(action.packetType, reader);
}

// Splits by server: numbers from ASERVER are read as PROTOCOL_TYPE_AX, those of the other servers
// as PROTOCOL_TYPE. With no callback set the message is dropped. A standard exception from the
// scene's handler is caught, logged, written to the log file and handed to OnException, so it does
// not leave the pump.
void g_NetManager::OnMessage(std::uint16_t packetType, Net::PacketRead& reader) {
    const SERVER_TYPE server = static_cast<SERVER_TYPE>(reader.GetServerType());
    try {
        if (server == SERVER_TYPE::ASERVER) {
            if (_callback_recv_Ax) _callback_recv_Ax(static_cast<Net::PROTOCOL_TYPE_AX>(packetType), reader);
        } else if (_callback_recv) {
            _callback_recv(static_cast<Net::PROTOCOL_TYPE>(packetType), reader);
        }
    } catch (const std::exception& e) {
        const auto* engineException = dynamic_cast<const Engine::Exception*>(&e);
        const std::string text = engineException ? engineException->ToString() : std::string(e.what());
        Engine::Debug::LogError(text);
        GameGlobal::LogFile(text);
        if (_networkAction) {
            _networkAction->OnException(ExceptionParser(e).ToString());
        } else {
            Reactions("OnException");
        }
    }
}

void g_NetManager::OnSystemMessage(std::uint16_t packetType, Net::PacketRead& reader) {
    const SERVER_TYPE server = static_cast<SERVER_TYPE>(reader.GetServerType());
    switch (static_cast<PROTOCOL_SYSTEM>(packetType)) {
        case PROTOCOL_SYSTEM::NET_USER_RECONNECT_RESULT:
            OnReconnectResult(reader);
            return;
        case PROTOCOL_SYSTEM::HEART_BEAT: {
            const auto beat = Net::ReadBody<Net::BodySys::HEART_BEAT>(reader);
            _networkmanager->UpdateLatency(server, Engine::Time::realtimeSinceStartup(), beat.latency);
            return;
        }
        case PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION_RESULT:
            // The body is read though its content is not used, so that a failed read throws before
            // the check counts as passed.
            Net::ReadBody<Net::BodySys::NET_RESUME_CHECK_CONNECTION_RESULT>(reader);
            bOnResumeConnectionStatus = false;
            Engine::Debug::LogWarning("##Network ResumeConnectionStatus = " + Bool(bOnResumeConnectionStatus));
            _networkmanager->OnResumeConnectionStateSuccess(server);
            return;
        default:
            return;
    }
}

void g_NetManager::OnReconnectResult(Net::PacketRead& reader) {
    const SERVER_TYPE server = static_cast<SERVER_TYPE>(reader.GetServerType());
    // The result byte comes before the body. A value other than 0 is a refusal, and the body is
    // then left unread.
    const std::uint8_t result = reader.ReadByte();
    if (result != 0) {
        _networkmanager->Disconnect(server);
        Engine::Debug::LogError("##Network Reconnect Fail!");
        if (INetworkAction* reactions = Reactions("OnReStart")) reactions->OnReStart();
        return;
    }
    const auto answer = Net::ReadBody<Net::BodySys::NET_USER_RECONNECT_RESULT>(reader);
    _networkmanager->UpdateTicket(server, answer.UserKey, answer.LoginToken);
    _networkmanager->Reconnect(server, false);
    Engine::Debug::LogWarning("##Network Reconnect Success!");
    if (INetworkAction* reactions = Reactions("OnReconnected")) {
        reactions->OnReconnected();
        reactions->OnBreakGamePlay();
    }
}

// GSERVER has three outcomes. A failed connect calls OnConnectFail and then also the connect
// callback with bResult false; a successful reconnect sends its ticket and returns, leaving the
// outcome to OnReconnectResult; a successful first connect goes to the callback alone. Results of
// other servers go straight to the callback.
void g_NetManager::OnConnectResult(bool bResult, SERVER_TYPE server) {
    Engine::Debug::LogWarning("##Network ConnectResult!!! " + ServerName(server) + " " + Bool(bResult));
    if (server == SERVER_TYPE::GSERVER) {
        if (!bResult) {
            if (INetworkAction* reactions = Reactions("OnConnectFail")) reactions->OnConnectFail(SERVER_TYPE::GSERVER);
        } else if (_networkmanager->IsReconnect(server)) {
            Engine::Debug::LogWarning("##Newwork Reconnect Protocol Start!");
            // Without a ticket nothing can resume the session: back to the login scene rather
            // than leaving the user on an overlay whose touch does nothing while reconnecting.
            if (!_networkmanager->SendReconnect(server)) {
                Engine::Debug::LogError("##Network Reconnect " + ServerName(server) + ": no ticket");
                if (INetworkAction* reactions = Reactions("OnReStart")) reactions->OnReStart();
            }
            return;
        }
    }
    if (_callback_connect) {
        NetworkResult result;
        result.bResult = bResult;
        result.ServerType = server;
        // The callback may connect again and replace itself; call a copy.
        const NetworkCallBack::OnConnectResult callback = _callback_connect;
        callback(result);
    }
}

void g_NetManager::OnDisconnect(SERVER_TYPE server) {
    Engine::Debug::LogWarning("##Network disconnected!!! " + ServerName(server));
    // Requests still waiting on the lost connection can get no answer from it, so the locks are
    // released before a reaction runs.
    PacketChecker::UnlockAll();
    if (server == SERVER_TYPE::ASERVER) {
        if (INetworkAction* reactions = Reactions("OnReStart")) reactions->OnReStart();
    } else {
        if (INetworkAction* reactions = Reactions("OnDisconnect")) reactions->OnDisconnect(SERVER_TYPE::GSERVER);
    }
}

void g_NetManager::OnApplicationQuit() {
    if (_networkmanager) _networkmanager->Release();
    Engine::Debug::Log("#Network OnApplicationQuit");
}

void g_NetManager::OnApplicationFocus(bool focused) { (void)focused; }

void g_NetManager::OnApplicationPause(bool paused) {
    Engine::Debug::Log("#Network OnApplicationPause " + Bool(paused));
    if (!paused) OnResume(Engine::Time::realtimeSinceStartup());
}

// A second resume during a running check is ignored. The flag stays set when at least one server
// was asked; NeedsHold reads it, and an answer or the time-out clears it.
void g_NetManager::OnResume(float now) {
    if (!_networkmanager || bOnResumeConnectionStatus) return;
    bOnResumeConnectionStatus = true;
    const bool game = _networkmanager->OnResumeConnectionState(SERVER_TYPE::GSERVER, now);
    const bool match = _networkmanager->OnResumeConnectionState(SERVER_TYPE::ASERVER, now);
    // Nothing was asked: the check is over at once, so a later resume is checked again.
    if (!game && !match) bOnResumeConnectionStatus = false;
}

// A server is given up only when more than 5 seconds have passed: asked at 20.0, it is still
// waited for at 25.0 and fails at the first step after that. One silent server is enough to end
// the check for both, disconnect them and restart.
void g_NetManager::UpdateResumeConnectCheck(float now) {
    if (!bOnResumeConnectionStatus || !_networkmanager) return;
    for (SERVER_TYPE server : {SERVER_TYPE::GSERVER, SERVER_TYPE::ASERVER}) {
        if (!_networkmanager->GetResumeConnectionState(server)) continue;
        if (now - _networkmanager->GetResumeConnectionStateTime(server) <= ResumeCheckLimit) continue;
        Engine::Debug::LogError("#Network : Resume Check Error!!");
        _networkmanager->OnResumeConnectionStateSuccess(SERVER_TYPE::GSERVER);
        _networkmanager->OnResumeConnectionStateSuccess(SERVER_TYPE::ASERVER);
        DisconnectByResume();
        return;
    }
}

void g_NetManager::DisconnectByResume() {
    bOnResumeConnectionStatus = false;
    if (_networkmanager) {
        _networkmanager->Disconnect(SERVER_TYPE::GSERVER);
        _networkmanager->Disconnect(SERVER_TYPE::ASERVER);
    }
    if (INetworkAction* reactions = Reactions("OnReStart")) reactions->OnReStart();
}

// Holds one message at a time: a new call replaces the waiting one and restarts the delay.
void g_NetManager::SendMessage(dgMessage message, float delay) {
    onEvent = std::move(message);
    CancelInvoke("DelayMessage");
    Invoke("DelayMessage", delay);
}

void g_NetManager::DelayMessage() {
    // Taken out of onEvent before the call, so the message may itself call SendMessage without its
    // follow-up being wiped.
    dgMessage message = std::move(onEvent);
    onEvent = nullptr;
    if (message) message();
}

// The message is taken by value because the coroutine needs its own copy across the wait, when the
// caller's may be gone.
Engine::Task g_NetManager::DelayedSend(NetworkSend send, bool bSystem) {
    co_await Engine::WaitForSecondsRealtime(fSendDelay);
    if (!_networkmanager) co_return;
    const float delay = fSendDelay;
    fSendDelay = 0.0f;  // appended now, not delayed a second time
    _networkmanager->AppendNetworkSendQ(send.packetType, send.eENC, send._buff, bSystem, send.serverType);
    fSendDelay = delay;
}

Engine::Task g_NetManager::DelayedRecv(NetworkAction action) {
    co_await Engine::WaitForSecondsRealtime(fRecvDelay);
    if (!_networkmanager) co_return;
    // As in DelayedSend, the delay is zero only for the append and is put back right after. There
    // is no co_await in between, so no other task on this thread sees the zero.
    const float delay = fRecvDelay;
    fRecvDelay = 0.0f;
    _networkmanager->AppendNetworkQ(action.eAction, action.ServerType, std::move(action._buff), action.packetType);
    fRecvDelay = delay;
}

// ---- pacing hold

bool g_NetManager::NeedsHold() const {
    if (!_networkmanager) return false;
    return _networkmanager->IsConnecting() || Packet::AnyLock() || bOnResumeConnectionStatus;
}

void g_NetManager::Update() {
    if (!bPacingHold || Engine::Application::realtimePace() || !NeedsHold()) {
        // Makes the next hold take fresh anchors; with the old ones, time that passed without a
        // hold would enter the due time.
        holding_ = false;
        return;
    }
    HoldFrame();
}

// Headless frames run ahead of the wall clock; while the network is awaited each frame waits
// for its wall-clock slot, so time-outs measured on the virtual clock are real seconds.
void g_NetManager::HoldFrame() {
    // The anchors pair a wall time with a virtual time, and a frame is due once the wall clock has
    // advanced as far as the virtual one. With anchors 100.0 and 5.0, a frame at virtual 5.5 is
    // due at 100.5; reached at wall 100.2, it waits up to 0.3 seconds. The first held frame only
    // sets the anchors.
    const double virtualNow = Engine::Time::unscaledTimeAsDouble();
    double wallNow = WallSeconds();
    if (!holding_) {
        holding_ = true;
        holdWall_ = wallNow;
        holdVirtual_ = virtualNow;
        return;
    }
    const double due = holdWall_ + (virtualNow - holdVirtual_);
    // Messages already received wait only for the pump's next steps, not for the network.
    if (!_networkmanager->ActionQ().empty()) {
        // Moves the anchor so that this frame counts as exactly on time; otherwise the skipped
        // wait would be added to the next held frame.
        holdWall_ -= due - wallNow;
        return;
    }
    const auto clients = _networkmanager->Clients();
    while (wallNow < due) {
        // In the same example, activity at 100.3 moves the wall anchor back by 0.2 to 99.8, so a
        // frame at virtual 5.52 is due at 100.32 and not at 100.52.
        if (Engine::TcpSocket::WaitAny(clients, due - wallNow)) {
            // Network activity: go on now and count the rest of this slot as spent.
            holdWall_ -= due - WallSeconds();
            return;
        }
        wallNow = WallSeconds();
    }
}
