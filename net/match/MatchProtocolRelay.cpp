// The mechanism relay messages of the versus protocol: runners' and fielders' records and the
// judgements at the bases.
#include "net/match/MatchProtocol.h"

#include "base/EnumNames.h"
#include "engine/log/Debug.h"
#include "match/flow/ActState.h"
#include "match/hub/GameManager.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/ball/DThrowRoundingInfo.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/formation/DFieldFormationBehaviour.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/IRunnerAI.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/packet/PacketHandler.h"
#include "mechanism/throwing/DRunToBaseManager.h"
#include "mechanism/throwing/DTagManager.h"
#include "mechanism/throwing/DThrowCatchInfo.h"
#include "mechanism/throwing/DThrowInfo.h"
#include "tables/motion/DTagCastMotionInfoTBL.h"
#include "tables/motion/DThrowMotionInfoTBL.h"

namespace Match {

namespace {

using Net::PROTOCOL_TYPE_AX;
namespace Ax = Net::BodyAx;
namespace Mech = Vesk::Mechanism;
using Mech::E_PLAYER_POSITION;
using Mech::MECHANISM_PACKET_TYPE;
using S = GameStateType;

// A missing player becomes ePP_NONE, so a message can be filled without a test at each call.
E_PLAYER_POSITION RoleOf(const Mech::DPlayer* p) { return p ? p->DefenseRole() : E_PLAYER_POSITION::ePP_NONE; }
// Runner roles start at 10 and the wire index at 0, so role 12 is sent as 2. Valid input is 10 to
// 13; a lower role wraps in the byte, 9 becoming 255, which ApplyJudgement drops.
std::uint8_t RunnerIndex(E_PLAYER_POSITION role) { return static_cast<std::uint8_t>(static_cast<int>(role) - 10); }

// These two go in runState to mark a record as a move or a motion.
// OnSend_N_MATCH_ATTACKER_SET_STATE puts a run direction in the same field, so the marks must stay
// apart from the directions.
constexpr std::uint8_t MoveRecord = 50;    // '2'
constexpr std::uint8_t MotionRecord = 75;  // 'K'
// Sent in place of HoldState when the holding runner has an over-lead.
constexpr std::uint8_t OverLeadHold = 17;
constexpr std::uint8_t HoldState = 7;

}  // namespace

// The shared way out for runner records: state, move and motion are repacked as an
// OChangeToBaseInfo and sent through here. A change to this gate or state list therefore affects
// all of them.
void MatchProtocol::OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(Mech::OChangeToBaseInfo info) {
    if (!BeginSend(Gate::AttackControl, PROTOCOL_TYPE_AX::N_MATCH_ATTACKER_CHANGE_TOBASE)) return;
    if (!CheckSendState({S::Control, S::ControlEnd, S::Ready2Hit, S::Throw, S::ThrowEnd, S::ThrowStart,
                         S::ThrowWildPitch, S::TurnEnd, S::Score, S::NotOut, S::Hold},
                        false))
        return;
    Queue(Ax::N_MATCH_ATTACKER_CHANGE_TOBASE{RunnerIndex(info.runnerRole), info.runState, info.runnerPos.x,
                                            info.runnerPos.y, info.runnerPos.z, info.targetBase, info.eventTime,
                                            info.endTime});
}

// Reuses the record with other meanings: runState carries the run direction and targetBase the
// runner's state, not a base. The position keeps its default.
void MatchProtocol::OnSend_N_MATCH_ATTACKER_SET_STATE(Mech::ORunnerStateInfo info) {
    if (!isAttackControl()) return;
    Mech::OChangeToBaseInfo record;
    record.runnerRole = info.runnerRole;
    record.runState = info.runDirection;
    record.targetBase = info.runnerState;
    const Mech::InfoContainer* board = Mech::Instance::INFO_CONTAINER();
    // A state of 7 becomes 17 when the InfoContainer reports an over-lead for this runner. Without
    // a container, or in another state, the value is sent unchanged.
    if (info.runnerState == HoldState && board && board->GetIsOverLead(info.runnerRole)) record.targetBase = OverLeadHold;
    record.eventTime = info.enterTime;
    record.endTime = info.exitTime;
    OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(record);
}

void MatchProtocol::OnSend_N_MATCH_ATTACKER_MOVE(Mech::ORunnerMoveInfo info) {
    if (!isAttackControl()) return;
    Mech::OChangeToBaseInfo record;
    record.runnerRole = info.runnerRole;
    record.runState = MoveRecord;
    record.runnerPos = info.endPos;
    // Three values share one byte: the base in the units, the move type in the tens, and 100 added
    // when the runner is not looking. Base 2 with move type 1 gives 12 when looking and 112 when
    // not. The base must stay below 10 and the sum within 255.
    record.targetBase =
        static_cast<std::uint8_t>(static_cast<int>(info.targetBase) + 10 * info.moveType + (info.isLookAt ? 0 : 100));
    record.eventTime = info.startTime;
    // The move's endTime is a length of time, while the record holds a point in time. A start of
    // 1.5 and an endTime of 2.0 give 3.5.
    record.endTime = info.startTime + info.endTime;
    OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(record);
}

void MatchProtocol::OnSend_N_MATCH_ATTACKER_MOTION(Mech::ORunnerMotionInfo info) {
    if (!isAttackControl()) return;
    Mech::OChangeToBaseInfo record;
    record.runnerRole = info.runnerRole;
    record.runState = MotionRecord;
    // The three coordinates are not a place here: they carry the play time and the two parameters,
    // and targetBase carries the motion type. The receiver has to look at runState before it uses
    // them.
    record.runnerPos = {info.playTime, static_cast<float>(info.param1), static_cast<float>(info.param2)};
    record.targetBase = info.motionType;
    OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(record);
}

// Accepts the states that the sender allows and Hit as well. Plain records, states, moves and
// motions all arrive as this one type, so telling them apart is left to whoever handles the
// relayed packet.
void MatchProtocol::Recv_E_MATCH_ATTACKER_CHANGE_TOBASE(Net::PacketRead& reader) {
    if (!BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_CHANGE_TOBASE,
                    {S::Control, S::ControlEnd, S::Ready2Hit, S::Throw, S::ThrowEnd, S::ThrowStart, S::ThrowWildPitch,
                     S::TurnEnd, S::Score, S::NotOut, S::Hold, S::Hit},
                    false, "Recv failed"))
        return;
    Relay<Ax::E_MATCH_ATTACKER_CHANGE_TOBASE>(MECHANISM_PACKET_TYPE::RUNNER_CHANGE_TO_BASE, reader);
}

// The defense side reports this, although it concerns a runner.
void MatchProtocol::OnSend_N_MATCH_ATTACKER_BASE_REACH(E_PLAYER_POSITION playerRole) {
    if (!isDefenseControl()) return;
    const int role = static_cast<int>(playerRole);
    // Roles outside 10 to 13 are not runners and stop here, before the actor is looked up. This
    // also keeps RunnerIndex below within 0 to 3.
    if (role < 10 || role > 13) return;
    Mech::Actor* actor = Mech::Instance::GetActor(playerRole);
    Mech::RunnerAI* runner = actor && actor->aiRunner ? actor->aiRunner->AsRunnerAI() : nullptr;
    if (!runner) return;
    if (!CheckSendState({S::Control}, false)) return;
    const Mech::MBaseType base = runner->currentBase();
    // The runner's current base fills both base fields.
    Queue(Ax::N_MATCH_ATTACKER_BASE_REACH{RunnerIndex(playerRole), base, base});
}

void MatchProtocol::Recv_E_MATCH_ATTACKER_BASE_REACH(Net::PacketRead& reader) {
    // No states are listed and the result is not used, so the record is relayed whatever state the
    // game is in.
    BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_BASE_REACH, {}, false, "");
    Relay<Ax::E_MATCH_ATTACKER_BASE_REACH>(MECHANISM_PACKET_TYPE::RUNNER_BASE_REACH, reader);
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const Mech::DRunToBaseInfo& info) {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_RUN_TO_BASE)) return;
    if (!CheckSendState({S::Control, S::ThrowEnd, S::TurnEnd}, true)) return;
    // RoleOf would turn a missing player into ePP_NONE, but a run with nobody running is not sent
    // at all.
    if (!info.Player) return;
    // Both positions go as x and z, without the height.
    Queue(Ax::N_MATCH_DEFENDER_RUN_TO_BASE{RoleOf(info.Player), info.Base, info.StartTime, info.Time, info.Start_Pos.x,
                                          info.Start_Pos.z, info.End_Pos.x, info.End_Pos.z, info.MoveType});
}

void MatchProtocol::Recv_E_MATCH_DEFENDER_RUN_TO_BASE(Net::PacketRead& reader) {
    if (!BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_RUN_TO_BASE, {S::Control, S::TurnEnd}, true,
                    "Recv_E_MATCH_DEFENDER_RUN_TO_BASE failed"))
        return;
    Relay<Ax::E_MATCH_DEFENDER_RUN_TO_BASE>(MECHANISM_PACKET_TYPE::DEFENDER_RUN_TO_BASE, reader);
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_THROW(const Mech::DThrowInfo& info, const Mech::DThrowCatchInfo& catchInfo) {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_THROW)) return;
    if (!CheckSendState({S::Control, S::ThrowEnd, S::ThrowWait, S::TurnEnd, S::NotOut}, true)) return;
    Ax::N_MATCH_DEFENDER_THROW thrown;
    thrown.throwPlayer = RoleOf(info.Player);
    thrown.targetPlayer = RoleOf(info.TargetPlayer);
    thrown.targetBase = info.TargetBase;
    thrown.targetX = info.TargetPos.x;
    thrown.targetY = info.TargetPos.y;
    thrown.targetZ = info.TargetPos.z;
    thrown.time = info.Time;
    thrown.ballStartTime = info.BallStartTime;
    thrown.realReachTime = info.RealReachTime;
    thrown.waitTime = info.WaitTime;
    thrown.LHAngle = info.LHAngle;
    thrown.speed = info.Speed;
    thrown.isThrowWide = info.IsThrowWide;
    thrown.isThrowBound = info.IsThrowBound;
    thrown.isOnBaseCatch = info.IsOnBaseCatch;
    thrown.isRunCatch = catchInfo.IsRunCatch;
    thrown.motionParameter = info.MotionInfo ? info.MotionInfo->ParameterValue : 0;
    // The throw's flags are passed through the catch's GetFlags, so one field speaks for both.
    // Leaving out the inner call would lose the throw's share.
    thrown.catchFlags = catchInfo.GetFlags(info.GetFlags());
    thrown.isRounding = false;
    Queue(thrown);
}

// A rounding throw fills the throw's layout; only the last bool tells them apart.
void MatchProtocol::OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const Mech::DThrowRoundingInfo& info) {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_THROW)) return;
    if (!CheckSendState({S::Control, S::ControlEnd, S::ThrowEnd, S::ThrowWait, S::TurnEnd}, false)) return;
    // Base, target position, angle and speed are not set and keep the message's defaults. They
    // mean nothing for a rounding throw, so isRounding has to be read before them.
    Ax::N_MATCH_DEFENDER_THROW rounding;
    rounding.throwPlayer = info.throwPlayer;
    rounding.targetPlayer = info.targetPlayer;
    rounding.time = info.time;
    rounding.motionParameter = info.motionParam;
    rounding.isRounding = true;
    Queue(rounding);
}

// Plain and rounding throws both arrive here, since they share one message type.
void MatchProtocol::Recv_E_MATCH_DEFENDER_THROW(Net::PacketRead& reader) {
    if (!BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_THROW, {S::Control, S::Hold, S::Throw, S::ThrowEnd, S::TurnEnd},
                    true, "Recv_E_MATCH_DEFENDER_THROW failed"))
        return;
    Relay<Ax::E_MATCH_DEFENDER_THROW>(MECHANISM_PACKET_TYPE::DEFENDER_THROW, reader);
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_BASE_REACH(E_PLAYER_POSITION role, E_PLAYER_POSITION throwErrorPlayer,
                                                       bool out) {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_BASE_REACH)) return;
    if (!CheckSendState({S::Control}, true)) return;
    Queue(Ax::N_MATCH_DEFENDER_BASE_REACH{RunnerIndex(role), static_cast<std::uint8_t>(throwErrorPlayer), out});
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_BASE_TAG(E_PLAYER_POSITION role, E_PLAYER_POSITION throwErrorPlayer,
                                                     bool out) {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_BASE_TAG)) return;
    if (!CheckSendState({S::Control, S::Hold}, true)) return;
    // Holds the same three values as the base reach, one brace level deeper, because the tag body
    // wraps that judgement. This lets ApplyJudgement serve both messages. Unlike a reach, a tag
    // may also be sent during Hold.
    Queue(Ax::N_MATCH_DEFENDER_BASE_TAG{{RunnerIndex(role), static_cast<std::uint8_t>(throwErrorPlayer), out}});
}

// Turns the index back into a role, so 2 becomes 12, and hands the verdict first to the match
// rules and then to the mechanism. If there is no EventManager, the rules still get it.
void MatchProtocol::ApplyJudgement(const Ax::N_MATCH_DEFENDER_BASE_REACH& judgement) {
    // The index is unsigned, so one upper limit is enough. Anything above 3 would name a role past
    // 13, the last runner.
    if (judgement.runnerIndex > 3) return;
    const auto role = static_cast<E_PLAYER_POSITION>(judgement.runnerIndex + 10);
    ActState::OnJudgeRunnerOut(role, judgement.out, false);
    if (Mech::EventManager* events = Mech::Instance::EVENT_MANAGER())
        events->OnEvent_Judgement(Mech::JUDGE_EVENT_TYPE::BaseJudgement, role, judgement.out);
}

// The verdict is applied directly and does not go through the mechanism's packet relay as the
// throw and run records do.
void MatchProtocol::Recv_E_MATCH_DEFENDER_BASE_REACH(Net::PacketRead& reader) {
    if (!BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_REACH, {S::Control}, true,
                    "Recv_E_MATCH_DEFENDER_BASE_REACH failed"))
        return;
    if (const auto body = Net::ReadOrDrop<Ax::E_MATCH_DEFENDER_BASE_REACH>(reader)) ApplyJudgement(*body);
}

void MatchProtocol::Recv_E_MATCH_DEFENDER_BASE_TAG(Net::PacketRead& reader) {
    if (!BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_TAG, {S::Control, S::Hold}, true,
                    "Recv_E_MATCH_DEFENDER_BASE_TAG failed"))
        return;
    if (const auto body = Net::ReadOrDrop<Ax::E_MATCH_DEFENDER_BASE_TAG>(reader)) ApplyJudgement(*body);
}

void MatchProtocol::OnSend_N_MATCH_TAG(const Mech::DTagInfo& info, Mech::BASE_TAG_TYPE type) {
    if (!networkGame() || !info.Player || !isDefenseControl()) return;
    const int motion = info.motionInfo ? info.motionInfo->ParameterValue : 0;
    // ForceControl has to come before State() is read, since the test below must see the state it
    // leaves.
    ForceControl();
    const S state = State();
    if (state != S::ThrowEnd && state != S::Control && state != S::Hold) {
        Engine::Debug::LogWarning("OnSend_N_MATCH_TAG failed - Game Status : " + EnumName(state));
        return;
    }
    // Defense control was already tested at the top, so the gate asked for here is None.
    BeginSend(Gate::None, PROTOCOL_TYPE_AX::N_MATCH_TAG);
    // The runner's role is sent only if a target runner is really there; otherwise ePP_NONE goes,
    // so a role can't arrive without its runner.
    Queue(Ax::N_MATCH_TAG{RoleOf(info.Player), info.Base, type,
                          info.TargetRunner() ? info.TargetRunnerRole : E_PLAYER_POSITION::ePP_NONE, info.StartTime,
                          info.Time, motion});
}

void MatchProtocol::Recv_E_MATCH_TAG(Net::PacketRead& reader) {
    if (!BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_TAG, {S::Control, S::Hold}, true, "Recv_E_MATCH_TAG failed")) return;
    Relay<Ax::E_MATCH_TAG>(MECHANISM_PACKET_TYPE::DEFENDER_TAG, reader);
}

// No game state is checked here or in the matching receive, so fielders' moves pass in any state.
void MatchProtocol::OnSend_N_MATCH_FORMATION_BEHAV(const Mech::DFieldFormationBehaviour& info) {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_FORMATION_BEHAV)) return;
    Queue(Ax::N_MATCH_FORMATION_BEHAV{RoleOf(info.Player()), info.actionType, info.startTime, info.endTime, info.endPos.x,
                                     info.endPos.z});
}

void MatchProtocol::Recv_E_MATCH_FORMATION_BEHAV(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_FORMATION_BEHAV);
    Relay<Ax::E_MATCH_FORMATION_BEHAV>(MECHANISM_PACKET_TYPE::DEFENDER_FORMATION_BEHAV, reader);
}

// This and the two receivers after it call ForceControl, then give the unread packet to
// PacketHandler, which gets the type as a separate argument. The reader must not be touched before
// that, or the handler would start in the middle of the body.
void MatchProtocol::Recv_E_MATCH_ATTACKER_SET_STATAE(Net::PacketRead& reader) {
    ForceControl();
    Vesk::Mechanism::PacketHandler::OnReceive(MECHANISM_PACKET_TYPE::RUNNER_SET_STATE, reader);
}
void MatchProtocol::Recv_E_MATCH_ATTACKER_MOVE(Net::PacketRead& reader) {
    ForceControl();
    Vesk::Mechanism::PacketHandler::OnReceive(MECHANISM_PACKET_TYPE::RUNNER_MOVE, reader);
}
void MatchProtocol::Recv_E_MATCH_ATTACKER_MOTION(Net::PacketRead& reader) {
    ForceControl();
    Vesk::Mechanism::PacketHandler::OnReceive(MECHANISM_PACKET_TYPE::RUNNER_MOTION, reader);
}

}  // namespace Match
