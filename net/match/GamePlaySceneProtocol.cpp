/*
 * Receives the network messages while the match scene is up. Initialize hooks the manager's two
 * receive callbacks to this object and Destroy unhooks them. Messages pass on to the shared
 * handlers, but on the Ax side the latency probe is answered here and the match's own protocol
 * gets the rest first. Links to the shared handlers, the message box and the match go through
 * services_, for which FromClient supplies the client's own functions.
 */
#include "net/match/GamePlaySceneProtocol.h"

#include "base/net/body/VersusBodies.h"
#include "engine/log/Debug.h"
#include "match/flow/GameInterface.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/record/GameKeeper.h"
#include "net/answers/GlobalProtocol.h"
#include "net/connection/NetworkManager.h"
#include "net/match/MatchProtocol.h"
#include "net/requests/Packet.h"
#include "tables/rules/IngameCommonTBL.h"
#include "ui/message/MessageBoxUI.h"

LatencyLimits LatencyLimits::FromTable() {
    return {IngameCommonTBL::GetData(IngameCommonData::NetworkLaytencyTime_WarningPing),
            IngameCommonTBL::GetData(IngameCommonData::NetworkLaytencyTime_ForceMovePing),
            IngameCommonTBL::GetData(IngameCommonData::NetworkLaytency_CheckTime)};
}

GamePlaySceneServices GamePlaySceneServices::FromClient() {
    GamePlaySceneServices services;
    services.globalRecv = [](Net::PROTOCOL_TYPE type, Net::PacketRead& reader) { Net::GlobalProtocol::OnRecvMessage(type, reader); };
    services.globalRecvAx = [](Net::PROTOCOL_TYPE_AX type, Net::PacketRead& reader) {
        Net::GlobalProtocol::OnRecvMessageAx(type, reader);
    };
    services.showBox = [](const std::string& text) { MessageBoxUI::Open(MsgType::Ok, text); };
    // The game manager is looked up on each call, because a match may begin or end after the links
    // are made. None stands for no match and stops the latency counting.
    services.gameState = [] {
        const Match::GameManager* gameMgr = Match::Instance::gameMgr();
        return gameMgr ? gameMgr->GetGameState() : Match::GameStateType::None;
    };
    // Gives null when there is no match protocol or it is of another class; OnRecvMessageAx then
    // goes on to globalRecvAx.
    services.matchProtocol = [] { return dynamic_cast<Match::MatchProtocol*>(Match::Instance::matchProtocol()); };
    services.playerChanged = [] {
        Match::GameManager* gameMgr = Match::Instance::gameMgr();
        if (!gameMgr || !gameMgr->gameInterface()) {
            Engine::Debug::LogError("GamePlaySceneProtocol: a player change answered outside a match");
            return;
        }
        gameMgr->gameInterface()->OnPause(false);
        gameMgr->SetGameState(Match::GameStateType::ChangePlayer, true);
    };
    // The limits are copied when the links are made, not read again for each probe.
    services.limits = LatencyLimits::FromTable();
    return services;
}

void GamePlaySceneProtocol::OnRecv_A_INGAME_INNING_CHANGE(Net::PacketRead& reader) {
    Match::GameKeeper::OnRecv_INGAME_INNING_CHANGE(reader);
}

void GamePlaySceneProtocol::OnRecv_A_INGAME_PLAYER_CHANGE(Net::PacketRead& reader) {
    // The keeper reads the answer first; unless it reports OK, the game state is left alone.
    if (!Match::GameKeeper::OnRecv_INGAME_PLAYER_CHANGE(reader).isOK()) return;
    if (!services_.playerChanged) {
        Engine::Debug::LogError("GamePlaySceneProtocol: no playerChanged link");
        return;
    }
    services_.playerChanged();
}

void GamePlaySceneProtocol::Initialize(GamePlayScene& scene) {
    scene_ = &scene;
    NetworkManager& network = NetworkManager::Inst();
    // Both callbacks capture this, so Destroy has to run before the object goes away.
    network.CallBackRecv([this](Net::PROTOCOL_TYPE type, Net::PacketRead& reader) { OnRecvMessage(type, reader); });
    network.CallBackRecvAx([this](Net::PROTOCOL_TYPE_AX type, Net::PacketRead& reader) { OnRecvMessageAx(type, reader); });
}

void GamePlaySceneProtocol::Destroy() {
    scene_ = nullptr;
    NetworkManager& network = NetworkManager::Inst();
    network.CallBackRecv(nullptr);
    network.CallBackRecvAx(nullptr);
    Packet::UnlockAllAX();
}

void GamePlaySceneProtocol::OnRecvMessage(Net::PROTOCOL_TYPE type, Net::PacketRead& reader) {
    if (!services_.globalRecv) {
        Engine::Debug::LogError("[PROTOCOL] GamePlaySceneProtocol: no GlobalProtocol for " + EnumName(type));
        return;
    }
    services_.globalRecv(type, reader);
}

void GamePlaySceneProtocol::OnRecvMessageAx(Net::PROTOCOL_TYPE_AX type, Net::PacketRead& reader) {
    if (type == Net::PROTOCOL_TYPE_AX::E_MATCH_LATENCY) {
        OnRecv_E_MATCH_LATENCY(reader);
        return;
    }
    Match::MatchProtocol* versus = services_.matchProtocol ? services_.matchProtocol() : nullptr;
    // True means the match's protocol has dealt with the message, which then must not reach the
    // shared handler as well.
    if (versus && versus->OnRecvMessageAx(type, reader)) return;
    if (!services_.globalRecvAx) {
        Engine::Debug::LogError("[PROTOCOL] GamePlaySceneProtocol: no GlobalProtocol for " + EnumName(type));
        return;
    }
    services_.globalRecvAx(type, reader);
}

void GamePlaySceneProtocol::OnRecv_E_MATCH_LATENCY(Net::PacketRead& reader) {
    const auto probe = Net::ReadBody<Net::BodyAx::E_MATCH_LATENCY>(reader);
    const auto latency = static_cast<float>(probe.latency);
    const Match::GameStateType state = services_.gameState ? services_.gameState() : Match::GameStateType::None;
    if (state != Match::GameStateType::None) {
        // The server's unit, compared as it comes; a value equal to a ping does not count.
        const LatencyLimits& limits = services_.limits;
        // Counts probes in a row above each limit; one at or below the limit sets its count back
        // to 0. With example limits of 150 for the warning and 300 for the forced move, and a
        // check count of 3, latencies 200, 350, 350 give a warning count of 3 and a limit count of
        // 2, so the warning is shown. A further 350 brings the limit count to 3 and shows the
        // force-move text instead.
        pingInsecurityLimitCount_ = limits.forceMovePing < latency ? pingInsecurityLimitCount_ + 1 : 0;
        PingInsecurityWarningCount_ = limits.warningPing < latency ? PingInsecurityWarningCount_ + 1 : 0;
    }
    const float checkCount = services_.limits.checkCount;
    // The higher count is tested first, so only one box opens when both have reached the check
    // count.
    if (checkCount <= static_cast<float>(pingInsecurityLimitCount_)) {
        ShowBox(ForceMoveText);
    } else if (checkCount <= static_cast<float>(PingInsecurityWarningCount_)) {
        ShowBox(WarningText);
    }
    // The reply returns the probe's own value, whatever the latency was and whether or not a box
    // was opened.
    Net::PacketWriter writer = NetworkManager::Inst().PacketEx(Net::PROTOCOL_TYPE_AX::N_MATCH_LATENCY,
                                                               Net::PACKET_ENCRYPT_TYPE::pET_NONE);
    Net::WriteMessage(writer, Net::BodyAx::N_MATCH_LATENCY{probe.probe});
    writer.SendPacketAx(false);
}

void GamePlaySceneProtocol::ShowBox(const char* text) const {
    if (!services_.showBox) {
        Engine::Debug::LogError(std::string("[PROTOCOL] GamePlaySceneProtocol: no message box for \"") + text + "\"");
        return;
    }
    services_.showBox(text);
}
