/*
 * Routes incoming versus messages to their handlers and supplies the shared guards that the
 * sending and relaying methods start with. An arriving number is looked up in one constant table,
 * and the matching member function gets the packet reader. Sends first pass a gate that asks which
 * side this client drives, and may then check the game state; relays check the state in a similar
 * way after their log line. The only state kept here is the game manager pointer, so teams, game
 * info and state are fetched through it on each call and come back null or None without it.
 */
#include "net/match/MatchProtocol.h"

#include "base/EnumNames.h"
#include "engine/log/Debug.h"
#include "match/hub/GameManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Team.h"
#include "mechanism/packet/PacketHandler.h"
#include "net/connection/NetworkManager.h"

#include <algorithm>
#include <string>

namespace Match {

namespace {

using Net::PROTOCOL_TYPE_AX;
using Handler = void (MatchProtocol::*)(Net::PacketRead&);

// Pairs a message number with the member function that reads its body. The handlers share one
// signature, which is why the two answers that return a result are entered through their void
// wrappers.
struct Route {
    PROTOCOL_TYPE_AX type;
    Handler handler;
};

// Every match-server number the versus protocol handles; the others go back to the caller.
constexpr Route Routes[] = {
    {PROTOCOL_TYPE_AX::E_PLAYER_STATUS, &MatchProtocol::Recv_E_PLAYER_STATUS},
    {PROTOCOL_TYPE_AX::E_MATCH_STATUS, &MatchProtocol::Recv_E_MATCH_STATUS},
    {PROTOCOL_TYPE_AX::E_MATCH_BATTER_ADMISSION, &MatchProtocol::Recv_E_MATCH_BATTER_ADMISSION},
    {PROTOCOL_TYPE_AX::E_MATCH_RUNNER_INFO, &MatchProtocol::Recv_E_MATCH_RUNNER_INFO},
    {PROTOCOL_TYPE_AX::E_MATCH_BALL_COUNT, &MatchProtocol::Recv_E_MATCH_BALL_COUNT},
    {PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW, &MatchProtocol::Recv_E_MATCH_PREPARE2THROW},
    {PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW_PITCHER_COMPLETE, &MatchProtocol::Recv_E_MATCH_PREPARE2THROW_PITCHER_COMPLETE},
    {PROTOCOL_TYPE_AX::E_MATCH_THROW, &MatchProtocol::Recv_E_MATCH_THROW},
    {PROTOCOL_TYPE_AX::E_MATCH_BUNT, &MatchProtocol::Recv_E_MATCH_BUNT},
    {PROTOCOL_TYPE_AX::E_MATCH_SWING, &MatchProtocol::Recv_E_MATCH_SWING},
    {PROTOCOL_TYPE_AX::E_MATCH_HIT, &MatchProtocol::Recv_E_MATCH_HIT},
    {PROTOCOL_TYPE_AX::E_MATCH_THROWEND, &MatchProtocol::Recv_E_MATCH_THROWEND},
    {PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_BASE_REACH, &MatchProtocol::Recv_E_MATCH_ATTACKER_BASE_REACH},
    {PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_CHANGE_TOBASE, &MatchProtocol::Recv_E_MATCH_ATTACKER_CHANGE_TOBASE},
    {PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_THROW, &MatchProtocol::Recv_E_MATCH_DEFENDER_THROW},
    {PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_RUN_TO_BASE, &MatchProtocol::Recv_E_MATCH_DEFENDER_RUN_TO_BASE},
    {PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_REACH, &MatchProtocol::Recv_E_MATCH_DEFENDER_BASE_REACH},
    {PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_TAG, &MatchProtocol::Recv_E_MATCH_DEFENDER_BASE_TAG},
    {PROTOCOL_TYPE_AX::E_MATCH_SWITCH_DEFFORM, &MatchProtocol::Recv_E_MATCH_SWITCH_DEFFORM},
    {PROTOCOL_TYPE_AX::E_MATCH_PAUSE, &MatchProtocol::Recv_E_MATCH_PAUSE},
    {PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE, &MatchProtocol::Recv_E_MATCH_PLAYER_CHANGE},
    {PROTOCOL_TYPE_AX::E_MATCH_INNING_CHANGE, &MatchProtocol::Recv_E_MATCH_INNING_CHANGE},
    {PROTOCOL_TYPE_AX::E_MATCH_GAME_SCORE, &MatchProtocol::Recv_E_MATCH_GAME_SCORE},
    {PROTOCOL_TYPE_AX::E_MATCH_EMOTICON, &MatchProtocol::Recv_E_MATCH_EMOTICON},
    {PROTOCOL_TYPE_AX::E_MATCH_SITUATION, &MatchProtocol::Recv_E_MATCH_SITUATION},
    {PROTOCOL_TYPE_AX::E_MATCH_TEAM_ADJUST, &MatchProtocol::Recv_E_MATCH_TEAM_ADJUST},
    {PROTOCOL_TYPE_AX::E_MATCH_TAG, &MatchProtocol::Recv_E_MATCH_TAG},
    {PROTOCOL_TYPE_AX::E_BM_USER_OUT, &MatchProtocol::Recv_E_BM_USER_OUT},
    {PROTOCOL_TYPE_AX::E_MATCH_FORMATION_BEHAV, &MatchProtocol::Recv_E_MATCH_FORMATION_BEHAV},
    {PROTOCOL_TYPE_AX::A_MATCH_INGAME_INNING_CHANGE, &MatchProtocol::RecvInningChangeAnswer},
    {PROTOCOL_TYPE_AX::A_MATCH_INGAME_PLAYER_CHANGE, &MatchProtocol::RecvPlayerChangeAnswer},
    {PROTOCOL_TYPE_AX::E_VERSUS_BUFF_SYNC, &MatchProtocol::Recv_E_VERSUS_BUFF_SYNC},
    {PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW_BATTER_COMPLETE, &MatchProtocol::Recv_E_MATCH_PREPARE2THROW_BATTER_COMPLETE},
};

}  // namespace

// A null team counts as not driven, so callers can pass a team lookup straight in without checking
// it first.
bool MatchProtocol::Drives(const Team* team) { return team && (team->isControl() || team->isAI()); }

// These lookups give null when no manager is set, so callers must test the result. Nothing is
// cached, which means a manager replaced through the setter takes effect on the next call.
GameInterface* MatchProtocol::gameInterface() const { return gameMgr_ ? gameMgr_->gameInterface() : nullptr; }
IPlayerManager* MatchProtocol::playerMgr() const { return gameMgr_ ? gameMgr_->playerMgr() : nullptr; }
GameInfo* MatchProtocol::gameInfo() const { return gameMgr_ ? gameMgr_->gameInfo() : nullptr; }
Team* MatchProtocol::defenseTeam() const { return gameMgr_ ? gameMgr_->defenseTeam() : nullptr; }
Team* MatchProtocol::attackTeam() const { return gameMgr_ ? gameMgr_->attackTeam() : nullptr; }

bool MatchProtocol::networkGame() const { return gameMgr_ && gameMgr_->isNetworkGame(); }
// Both conditions are needed: outside a network game this is false even when the user controls the
// attacking team.
bool MatchProtocol::isAttackControl() const { return networkGame() && Drives(attackTeam()); }
bool MatchProtocol::isDefenseControl() const { return networkGame() && Drives(defenseTeam()); }

// Searches the table from the front and runs the first entry with an equal number. An unknown
// number returns false before the reader is touched, so the caller can still read the body from
// where it stood.
bool MatchProtocol::OnRecvMessageAx(Net::PROTOCOL_TYPE_AX type, Net::PacketRead& reader) {
    const auto route = std::find_if(std::begin(Routes), std::end(Routes), [&](const Route& r) { return r.type == type; });
    if (route == std::end(Routes)) return false;
    (this->*route->handler)(reader);
    return true;
}

// Without a manager the state reads as None, which a non-empty allowed list refuses unless it
// names None.
GameStateType MatchProtocol::State() const { return gameMgr_ ? gameMgr_->GetGameState() : GameStateType::None; }

// Acts on ControlEnd alone; any other state is left as it is, so calling this repeatedly does no
// more than calling it once.
void MatchProtocol::ForceControl() const {
    if (gameMgr_ && State() == GameStateType::ControlEnd) gameMgr_->SetGameState(GameStateType::Control, true);
}

// Gate::None leaves the message open, so for that gate the call serves just to write the log line.
// A closed gate returns before logging, and the log therefore shows a send line only for messages
// that got past this step.
bool MatchProtocol::BeginSend(Gate gate, Net::PROTOCOL_TYPE_AX type, bool log) const {
    bool open = true;
    switch (gate) {
        case Gate::None: break;
        case Gate::NetworkGame: open = networkGame(); break;
        case Gate::AttackControl: open = isAttackControl(); break;
        case Gate::DefenseControl: open = isDefenseControl(); break;
    }
    if (!open) return false;
    if (log) Engine::Debug::Log("Send - " + EnumName(type));
    return true;
}

// An empty list accepts any state. For example, with only Control allowed and the match in
// ControlEnd, the send passes when forceControl is set and is refused with a warning when it is
// not.
bool MatchProtocol::CheckSendState(std::initializer_list<GameStateType> allowed, bool forceControl) const {
    if (forceControl) ForceControl();
    // Read after the forcing step, so the check and the warning both see the state as it stands
    // now.
    const GameStateType state = State();
    if (allowed.size() == 0 || std::find(allowed.begin(), allowed.end(), state) != allowed.end()) return true;
    Engine::Debug::LogWarning("Send failed - Game Status : " + EnumName(state));
    return false;
}

Net::PacketWriter MatchProtocol::Body(Net::PROTOCOL_TYPE_AX type, Net::PACKET_ENCRYPT_TYPE eNC) {
    return NetworkManager::Inst().PacketEx(type, eNC);
}

void MatchProtocol::LogRecv(Net::PROTOCOL_TYPE_AX type) { Engine::Debug::Log("Recv - " + EnumName(type)); }

// Unlike the send check, this forces ControlEnd back to Control unconditionally, even when the
// message is then refused. The receive line is logged first, so a refused message still leaves its
// trace ahead of the warning.
bool MatchProtocol::BeginRelay(Net::PROTOCOL_TYPE_AX type, std::initializer_list<GameStateType> allowed, bool log,
                               std::string_view refusal) const {
    if (log) LogRecv(type);
    ForceControl();
    const GameStateType state = State();
    if (allowed.size() == 0 || std::find(allowed.begin(), allowed.end(), state) != allowed.end()) return true;
    Engine::Debug::LogWarning(std::string(refusal) + " - Game Status : " + EnumName(state));
    return false;
}

void MatchProtocol::HandToMechanism(Vesk::Mechanism::MECHANISM_PACKET_TYPE kind, Net::PacketRead& reader) {
    Vesk::Mechanism::PacketHandler::OnReceive(kind, reader);
}

void MatchProtocol::Force(GameStateType state) const {
    if (gameMgr_) gameMgr_->SetGameState(state, true);
}

// False also when there is no manager or no away team, so false alone does not prove that the home
// side is the user's.
bool MatchProtocol::AwayIsMine() const {
    const Team* away = gameMgr_ ? gameMgr_->awayTeam() : nullptr;
    return away && away->isMyTeam();
}

}  // namespace Match
