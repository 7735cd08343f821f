/*
 * Routes numbered match-server messages to their handlers and lets outgoing match notices through
 * only when the running match calls for them. An incoming message goes from OnRecvMessageAx
 * through the Routes table to one handler, which logs it and, for the play-by-play messages, also
 * passes BeginRelay. An outgoing notice goes through BeginSend, whose gate depends on the match
 * being networked and on who drives each team, and then to NoBody, which reports it without
 * sending. Both paths rest on gameMgr_: while it is null the accessors give null, the state reads
 * None and every gate except Gate::None is closed.
 */
#include "net/MatchProtocol.h"

#include "base/EnumNames.h"
#include "engine/log/Debug.h"
#include "match/game/GameManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Team.h"

#include <algorithm>
#include <string>

namespace Match {

namespace {

using Net::PROTOCOL_TYPE_AX;
using Handler = void (MatchProtocol::*)(Net::PacketRead&);

// Pairs a message number with the member function that takes it. The table lives outside the
// class, so a handler listed in it must be accessible from namespace scope. A new message needs a
// row here as well as its handler; without the row OnRecvMessageAx returns false for it.
struct Route {
    PROTOCOL_TYPE_AX type;
    // A pointer to member carries no object, which is why the dispatcher has to call it through
    // this. Every handler shares the one signature: it takes the reader and returns nothing, so it
    // can't report a refusal back to the dispatcher.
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
    {PROTOCOL_TYPE_AX::A_MATCH_INGAME_INNING_CHANGE, &MatchProtocol::OnRecv_A_MATCH_INGAME_INNING_CHANGE},
    {PROTOCOL_TYPE_AX::A_MATCH_INGAME_PLAYER_CHANGE, &MatchProtocol::OnRecv_A_MATCH_INGAME_PLAYER_CHANGE},
    {PROTOCOL_TYPE_AX::E_VERSUS_BUFF_SYNC, &MatchProtocol::Recv_E_VERSUS_BUFF_SYNC},
    {PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW_BATTER_COMPLETE, &MatchProtocol::Recv_E_MATCH_PREPARE2THROW_BATTER_COMPLETE},
};

// A side is driven here by its user, or by the computer on the main client.
bool Drives(const Team* team) { return team && (team->isControl() || team->isAI()); }

}  // namespace

// This and the four accessors below ask the manager afresh on each call and cache nothing, so they
// follow a change of manager or of sides. Each gives null when there is no manager, and callers
// have to test for that.
GameInterface* MatchProtocol::gameInterface() const { return gameMgr_ ? gameMgr_->gameInterface() : nullptr; }
IPlayerManager* MatchProtocol::playerMgr() const { return gameMgr_ ? gameMgr_->playerMgr() : nullptr; }
GameInfo* MatchProtocol::gameInfo() const { return gameMgr_ ? gameMgr_->gameInfo() : nullptr; }
// Defense and attack are roles, not fixed teams: the answer is whatever the manager holds at the
// moment of the call, so don't keep the pointer across a change of sides.
Team* MatchProtocol::defenseTeam() const { return gameMgr_ ? gameMgr_->defenseTeam() : nullptr; }
Team* MatchProtocol::attackTeam() const { return gameMgr_ ? gameMgr_->attackTeam() : nullptr; }

// False without a manager as well as in a local match, so callers need no null test of their own.
bool MatchProtocol::networkGame() const { return gameMgr_ && gameMgr_->isNetworkGame(); }
// Needs both a networked match and an attacking team driven on this client. Drives accepts a null
// team and answers false, so a manager without teams closes the gate instead of failing. When this
// client drives both teams, this and isDefenseControl are true together.
bool MatchProtocol::isAttackControl() const { return networkGame() && Drives(attackTeam()); }
bool MatchProtocol::isDefenseControl() const { return networkGame() && Drives(defenseTeam()); }

// Tells the caller whether the number belongs to this protocol, not whether the message had any
// effect. A number missing from Routes leaves the reader untouched, so the caller can still hand
// the message to something else.
bool MatchProtocol::OnRecvMessageAx(Net::PROTOCOL_TYPE_AX type, Net::PacketRead& reader) {
    // A linear search that stops at the first match: if a number were listed twice, only the
    // earlier row would ever run.
    const auto route = std::find_if(std::begin(Routes), std::end(Routes), [&](const Route& r) { return r.type == type; });
    if (route == std::end(Routes)) return false;
    (this->*route->handler)(reader);
    // Also reached when BeginRelay refused the message because of the game state, since handlers
    // return void.
    return true;
}

// None stands in for the state when there is no manager, so a list of allowed states that leaves
// None out also refuses a call made without a match.
GameStateType MatchProtocol::State() const { return gameMgr_ ? gameMgr_->GetGameState() : GameStateType::None; }

// Moves the game from ControlEnd to Control and leaves every other state alone. It is const only
// because the change is made in the manager behind the pointer, not in this object; callers such
// as BeginRelay do alter the match.
void MatchProtocol::ForceControl() const {
    if (gameMgr_ && State() == GameStateType::ControlEnd) gameMgr_->SetGameState(GameStateType::Control, true);
}

// Decides whether a notice may go on. In a local match, for example, Gate::AttackControl makes
// isAttackControl false at its networkGame test, so this returns false before anything is logged.
bool MatchProtocol::BeginSend(Gate gate, Net::PROTOCOL_TYPE_AX type, bool log) const {
    // Starts open so that Gate::None passes even without a manager. A gate added to the enum
    // without a case here would pass too.
    bool open = true;
    switch (gate) {
        case Gate::None: break;
        case Gate::NetworkGame: open = networkGame(); break;
        case Gate::AttackControl: open = isAttackControl(); break;
        case Gate::DefenseControl: open = isDefenseControl(); break;
    }
    // Has to stay ahead of the log line, or refused notices would show up in the log as sent.
    if (!open) return false;
    if (log) Engine::Debug::Log("Send - " + EnumName(type));
    return true;
}

// An empty list allows any state. With {Control} allowed and the game in ControlEnd, passing
// forceControl true first asks the manager for Control and then tests the resulting state; passing
// false leaves ControlEnd, logs the warning and returns false.
bool MatchProtocol::CheckSendState(std::initializer_list<GameStateType> allowed, bool forceControl) const {
    if (forceControl) ForceControl();
    // Read after ForceControl on purpose: a value taken earlier would still be ControlEnd and be
    // refused.
    const GameStateType state = State();
    if (allowed.size() == 0 || std::find(allowed.begin(), allowed.end(), state) != allowed.end()) return true;
    Engine::Debug::LogWarning("Send failed - Game Status : " + EnumName(state));
    return false;
}

// The last step of a notice whose gate was open. It logs at error level whatever log flag the
// notice gave to BeginSend.
void MatchProtocol::NoBody(Net::PROTOCOL_TYPE_AX type) const {
    Engine::Debug::LogError("[MatchProtocol] no body writer for " + EnumName(type) + ": nothing sent");
}

// Makes no check of state or side, so a message appears in the log even when BeginRelay goes on to
// refuse it.
void MatchProtocol::LogRecv(Net::PROTOCOL_TYPE_AX type) { Engine::Debug::Log("Recv - " + EnumName(type)); }

// The receiving counterpart of CheckSendState, with two differences: the message is logged first,
// and the move from ControlEnd to Control is always tried. That move is not undone when the state
// is then refused.
bool MatchProtocol::BeginRelay(Net::PROTOCOL_TYPE_AX type, std::initializer_list<GameStateType> allowed) const {
    LogRecv(type);
    ForceControl();
    const GameStateType state = State();
    if (allowed.size() == 0 || std::find(allowed.begin(), allowed.end(), state) != allowed.end()) return true;
    Engine::Debug::LogWarning("Recv failed - " + EnumName(type) + " Game Status : " + EnumName(state));
    return false;
}

// The notices. Each passes its gate first, so a local match sends nothing and logs nothing; the
// bodies come with the versus messages.

#define VESK_NOTICE(gate, type, log)                                   \
    do {                                                               \
        if (!BeginSend(Gate::gate, PROTOCOL_TYPE_AX::type, log)) return; \
        NoBody(PROTOCOL_TYPE_AX::type);                                \
    } while (false)

// The return inside the macro leaves the notice itself, so anything placed after the macro runs
// only when the gate was open. The false here drops just the "Send - " line; NoBody still logs its
// error in a networked match.
void MatchProtocol::OnSend_N_MATCH_STATUS(MatchStatus) { VESK_NOTICE(NetworkGame, N_MATCH_STATUS, false); }
// Pitcher readiness belongs to the client driving the defense, batter readiness below to the one
// driving the attack. A client that drives both teams passes both gates.
void MatchProtocol::OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE() {
    VESK_NOTICE(DefenseControl, N_MATCH_PREPARE2THROW_PITCHER_COMPLETE, true);
}
void MatchProtocol::OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE() {
    VESK_NOTICE(AttackControl, N_MATCH_PREPARE2THROW_BATTER_COMPLETE, true);
}
// NetworkGame looks at no side, so a client that drives neither team passes as well.
void MatchProtocol::OnSend_N_MATCH_PAUSE(bool, bool, int) { VESK_NOTICE(NetworkGame, N_MATCH_PAUSE, true); }
void MatchProtocol::OnSend_N_MATCH_PLAYER_CHANGE(bool, const std::vector<ChangeData>&) {
    VESK_NOTICE(NetworkGame, N_MATCH_PLAYER_CHANGE, true);
}
void MatchProtocol::OnSend_N_MATCH_SWING() { VESK_NOTICE(AttackControl, N_MATCH_SWING, true); }
void MatchProtocol::OnSend_N_MATCH_BUNT() { VESK_NOTICE(AttackControl, N_MATCH_BUNT, true); }
void MatchProtocol::OnSend_N_MATCH_SWITCH_DEFFORM() { VESK_NOTICE(DefenseControl, N_MATCH_SWITCH_DEFFORM, true); }
// The count is reported from the defending side, even though a swing is announced by the attacking
// one.
void MatchProtocol::OnSend_N_MATCH_BALL_COUNT(int) { VESK_NOTICE(DefenseControl, N_MATCH_BALL_COUNT, true); }
// Gated by the defense although it concerns a runner: reaching a base is announced by the client
// driving the fielders, while the runner's choice of base in OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE
// goes by the attack.
void MatchProtocol::OnSend_N_MATCH_ATTACKER_BASE_REACH(Vesk::Mechanism::E_PLAYER_POSITION) {
    VESK_NOTICE(DefenseControl, N_MATCH_ATTACKER_BASE_REACH, false);
}
void MatchProtocol::OnSend_N_MATCH_DEFENDER_BASE_TAG(Vesk::Mechanism::E_PLAYER_POSITION,
                                                     Vesk::Mechanism::E_PLAYER_POSITION, bool) {
    VESK_NOTICE(DefenseControl, N_MATCH_DEFENDER_BASE_TAG, true);
}
void MatchProtocol::OnSend_N_MATCH_DEFENDER_BASE_REACH(Vesk::Mechanism::E_PLAYER_POSITION,
                                                       Vesk::Mechanism::E_PLAYER_POSITION, bool) {
    VESK_NOTICE(DefenseControl, N_MATCH_DEFENDER_BASE_REACH, true);
}
void MatchProtocol::OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(Vesk::Mechanism::OChangeToBaseInfo) {
    VESK_NOTICE(AttackControl, N_MATCH_ATTACKER_CHANGE_TOBASE, true);
}
// Runner state, move and motion have no match-server number of their own in this build.
void MatchProtocol::OnSend_N_MATCH_ATTACKER_SET_STATE(Vesk::Mechanism::ORunnerStateInfo) {}
// No gate is consulted here, so the call has no effect and leaves no log line even in a networked
// match.
void MatchProtocol::OnSend_N_MATCH_ATTACKER_MOVE(Vesk::Mechanism::ORunnerMoveInfo) {}
void MatchProtocol::OnSend_N_MATCH_ATTACKER_MOTION(Vesk::Mechanism::ORunnerMotionInfo) {}
void MatchProtocol::OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const Vesk::Mechanism::DRunToBaseInfo&) {
    VESK_NOTICE(DefenseControl, N_MATCH_DEFENDER_RUN_TO_BASE, true);
}
void MatchProtocol::OnSend_N_MATCH_DEFENDER_THROW(const Vesk::Mechanism::DThrowInfo&,
                                                  const Vesk::Mechanism::DThrowCatchInfo&) {
    VESK_NOTICE(DefenseControl, N_MATCH_DEFENDER_THROW, true);
}
// Unlike the throw above, this does nothing at all: no gate, no log line.
void MatchProtocol::OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const Vesk::Mechanism::DThrowRoundingInfo&) {}
void MatchProtocol::OnSend_N_MATCH_TAG(const Vesk::Mechanism::DTagInfo&, Vesk::Mechanism::BASE_TAG_TYPE) {
    VESK_NOTICE(DefenseControl, N_MATCH_TAG, true);
}
void MatchProtocol::OnSend_N_MATCH_FORMATION_BEHAV(const Vesk::Mechanism::DFieldFormationBehaviour&) {
    VESK_NOTICE(DefenseControl, N_MATCH_FORMATION_BEHAV, true);
}

#undef VESK_NOTICE

// The handlers: the common first steps; the bodies come with the versus messages.

void MatchProtocol::Recv_E_PLAYER_STATUS(Net::PacketRead&) { LogRecv(PROTOCOL_TYPE_AX::E_PLAYER_STATUS); }
// The handlers that call only LogRecv leave the game state alone: a match in ControlEnd stays
// there when one of these arrives.
void MatchProtocol::Recv_E_MATCH_STATUS(Net::PacketRead&) { LogRecv(PROTOCOL_TYPE_AX::E_MATCH_STATUS); }
void MatchProtocol::Recv_E_MATCH_BATTER_ADMISSION(Net::PacketRead&) { LogRecv(PROTOCOL_TYPE_AX::E_MATCH_BATTER_ADMISSION); }
void MatchProtocol::Recv_E_MATCH_RUNNER_INFO(Net::PacketRead&) { LogRecv(PROTOCOL_TYPE_AX::E_MATCH_RUNNER_INFO); }
void MatchProtocol::Recv_E_MATCH_INNING_CHANGE(Net::PacketRead&) { LogRecv(PROTOCOL_TYPE_AX::E_MATCH_INNING_CHANGE); }
void MatchProtocol::Recv_E_MATCH_GAME_SCORE(Net::PacketRead&) { LogRecv(PROTOCOL_TYPE_AX::E_MATCH_GAME_SCORE); }
void MatchProtocol::Recv_E_MATCH_EMOTICON(Net::PacketRead&) { LogRecv(PROTOCOL_TYPE_AX::E_MATCH_EMOTICON); }
void MatchProtocol::Recv_E_MATCH_SITUATION(Net::PacketRead&) { LogRecv(PROTOCOL_TYPE_AX::E_MATCH_SITUATION); }
void MatchProtocol::Recv_E_MATCH_TEAM_ADJUST(Net::PacketRead&) { LogRecv(PROTOCOL_TYPE_AX::E_MATCH_TEAM_ADJUST); }
void MatchProtocol::Recv_E_BM_USER_OUT(Net::PacketRead&) { LogRecv(PROTOCOL_TYPE_AX::E_BM_USER_OUT); }
void MatchProtocol::Recv_E_VERSUS_BUFF_SYNC(Net::PacketRead&) { LogRecv(PROTOCOL_TYPE_AX::E_VERSUS_BUFF_SYNC); }
void MatchProtocol::Recv_E_MATCH_PAUSE(Net::PacketRead&) { LogRecv(PROTOCOL_TYPE_AX::E_MATCH_PAUSE); }
void MatchProtocol::Recv_E_MATCH_PLAYER_CHANGE(Net::PacketRead&) { LogRecv(PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE); }
void MatchProtocol::OnRecv_A_MATCH_INGAME_INNING_CHANGE(Net::PacketRead&) {
    LogRecv(PROTOCOL_TYPE_AX::A_MATCH_INGAME_INNING_CHANGE);
}
void MatchProtocol::OnRecv_A_MATCH_INGAME_PLAYER_CHANGE(Net::PacketRead&) {
    LogRecv(PROTOCOL_TYPE_AX::A_MATCH_INGAME_PLAYER_CHANGE);
}

// From here on the handlers go through BeginRelay, so receiving one can change the match: a game
// in ControlEnd is asked to return to Control. The reader is not advanced.
void MatchProtocol::Recv_E_MATCH_BALL_COUNT(Net::PacketRead&) { BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_BALL_COUNT); }
void MatchProtocol::Recv_E_MATCH_PREPARE2THROW(Net::PacketRead&) { BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW); }
void MatchProtocol::Recv_E_MATCH_PREPARE2THROW_PITCHER_COMPLETE(Net::PacketRead&) {
    BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW_PITCHER_COMPLETE);
}
void MatchProtocol::Recv_E_MATCH_PREPARE2THROW_BATTER_COMPLETE(Net::PacketRead&) {
    BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW_BATTER_COMPLETE);
}
void MatchProtocol::Recv_E_MATCH_THROW(Net::PacketRead&) { BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_THROW); }
void MatchProtocol::Recv_E_MATCH_BUNT(Net::PacketRead&) { BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_BUNT); }
void MatchProtocol::Recv_E_MATCH_SWING(Net::PacketRead&) { BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_SWING); }
void MatchProtocol::Recv_E_MATCH_HIT(Net::PacketRead&) { BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_HIT); }
void MatchProtocol::Recv_E_MATCH_THROWEND(Net::PacketRead&) { BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_THROWEND); }
void MatchProtocol::Recv_E_MATCH_SWITCH_DEFFORM(Net::PacketRead&) { BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_SWITCH_DEFFORM); }
void MatchProtocol::Recv_E_MATCH_ATTACKER_BASE_REACH(Net::PacketRead&) {
    BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_BASE_REACH);
}
void MatchProtocol::Recv_E_MATCH_ATTACKER_CHANGE_TOBASE(Net::PacketRead&) {
    BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_CHANGE_TOBASE);
}
void MatchProtocol::Recv_E_MATCH_DEFENDER_THROW(Net::PacketRead&) { BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_THROW); }
void MatchProtocol::Recv_E_MATCH_DEFENDER_RUN_TO_BASE(Net::PacketRead&) {
    BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_RUN_TO_BASE);
}
void MatchProtocol::Recv_E_MATCH_DEFENDER_BASE_REACH(Net::PacketRead&) {
    BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_REACH);
}
void MatchProtocol::Recv_E_MATCH_DEFENDER_BASE_TAG(Net::PacketRead&) {
    BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_TAG);
}
void MatchProtocol::Recv_E_MATCH_TAG(Net::PacketRead&) { BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_TAG); }
// BeginRelay tests neither the side nor whether the match is networked, so this runs on whichever
// client receives it, while the matching OnSend_N_MATCH_FORMATION_BEHAV is limited to the one
// driving the defense.
void MatchProtocol::Recv_E_MATCH_FORMATION_BEHAV(Net::PacketRead&) { BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_FORMATION_BEHAV); }

}  // namespace Match
