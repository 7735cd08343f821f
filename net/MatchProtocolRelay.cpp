// The mechanism relay messages of the versus protocol: runners' and fielders' records and the
// judgements at the bases.
#include "net/MatchProtocol.h"

#include "base/EnumNames.h"
#include "base/net/body/VersusBodies.h"
#include "engine/log/Debug.h"
#include "match/flow/ActState.h"
#include "match/game/GameManager.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/IRunnerAI.h"
#include "mechanism/ball/DThrowRoundingInfo.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DRunToBaseManager.h"
#include "mechanism/defense/DTagManager.h"
#include "mechanism/defense/DThrowCatchInfo.h"
#include "mechanism/defense/DThrowInfo.h"
#include "mechanism/formation/DFieldFormationBehaviour.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/packet/PacketHandler.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowMotionInfoTBL.h"

namespace Match {

namespace {

using Net::PROTOCOL_TYPE_AX;
namespace Mech = Vesk::Mechanism;
using Mech::E_PLAYER_POSITION;
using Mech::MECHANISM_PACKET_TYPE;
using S = GameStateType;

// A null player goes out as role 0, so the byte is still written and the fields after it keep
// their places.
std::uint8_t RoleOf(const Mech::DPlayer* p) { return static_cast<std::uint8_t>(p ? static_cast<int>(p->DefenseRole()) : 0); }
// Runner roles 10 to 13 travel as 0 to 3, and ApplyJudgement adds the 10 back. Nothing is checked
// here: role 9 would wrap to 255.
std::uint8_t RunnerIndex(E_PLAYER_POSITION role) { return static_cast<std::uint8_t>(static_cast<int>(role) - 10); }

// This value and the next stand in runState to mark a change-to-base record that carries a move or
// a motion, whose other fields then have meanings of their own.
constexpr std::uint8_t MoveRecord = 50;    // '2'
constexpr std::uint8_t MotionRecord = 75;  // 'K'
// Sent in targetBase instead of HoldState when the board says the holding runner has an over-lead.
constexpr std::uint8_t OverLeadHold = 17;
constexpr std::uint8_t HoldState = 7;

}  // namespace

// Three other senders (set state, move, motion) repack their data into this record and end here,
// so the gate, the state list and the field order below hold for all four. The receiver reads by
// position: a field added or reordered here changes every one of them.
void MatchProtocol::OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(Mech::OChangeToBaseInfo info) {
    if (!BeginSend(Gate::AttackControl, PROTOCOL_TYPE_AX::N_MATCH_ATTACKER_CHANGE_TOBASE)) return;
    if (!CheckSendState({S::Control, S::ControlEnd, S::Ready2Hit, S::Throw, S::ThrowEnd, S::ThrowStart,
                         S::ThrowWildPitch, S::TurnEnd, S::Score, S::NotOut, S::Hold},
                        false))
        return;
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_ATTACKER_CHANGE_TOBASE);
    pw.Serialize(RunnerIndex(info.runnerRole));
    pw.Serialize(info.runState);
    pw.Serialize(info.runnerPos.x);
    pw.Serialize(info.runnerPos.y);
    pw.Serialize(info.runnerPos.z);
    pw.Serialize(info.targetBase);
    pw.Serialize(info.eventTime);
    pw.Serialize(info.endTime);
    Queue(pw);
}

// The record's fields are borrowed: the run direction goes in runState and the runner's state in
// targetBase. No position is filled in.
void MatchProtocol::OnSend_N_MATCH_ATTACKER_SET_STATE(Mech::ORunnerStateInfo info) {
    if (!isAttackControl()) return;
    Mech::OChangeToBaseInfo record;
    record.runnerRole = info.runnerRole;
    record.runState = info.runDirection;
    record.targetBase = info.runnerState;
    const Mech::InfoContainer* board = Mech::Instance::INFO_CONTAINER();
    // Must follow the plain assignment above, since it replaces that value: a hold with an
    // over-lead goes as 17, any other hold stays 7. Without a board the state is sent unchanged.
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
    // Three values share one byte as decimal digits: base in the ones, move type in the tens, and
    // 100 added when the runner is not looking at the base. Base 2 with move type 3 gives 32 while
    // looking and 132 otherwise. The digits stay separable only while base and move type are both
    // below 10, which also keeps the sum, at most 199, within the byte.
    record.targetBase =
        static_cast<std::uint8_t>(static_cast<int>(info.targetBase) + 10 * info.moveType + (info.isLookAt ? 0 : 100));
    record.eventTime = info.startTime;
    // The move's endTime counts from its start, while the record wants a point in time: a start of
    // 2.0 with an endTime of 1.5 is sent as 3.5.
    record.endTime = info.startTime + info.endTime;
    OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(record);
}

void MatchProtocol::OnSend_N_MATCH_ATTACKER_MOTION(Mech::ORunnerMotionInfo info) {
    if (!isAttackControl()) return;
    Mech::OChangeToBaseInfo record;
    record.runnerRole = info.runnerRole;
    record.runState = MotionRecord;
    // The position is only a carrier here: x holds the play time, y and z the two parameters. As
    // floats, whole parameters stay exact up to 16777216. The record's two times are not set for a
    // motion.
    record.runnerPos = {info.playTime, static_cast<float>(info.param1), static_cast<float>(info.param2)};
    record.targetBase = info.motionType;
    OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(record);
}

// Takes the states the sender allows and Hit besides. A record refused by BeginRelay is dropped
// unread; otherwise the mechanism's handler gets the reader with the whole body still in it.
void MatchProtocol::Recv_E_MATCH_ATTACKER_CHANGE_TOBASE(Net::PacketRead& reader) {
    if (!BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_CHANGE_TOBASE,
                    {S::Control, S::ControlEnd, S::Ready2Hit, S::Throw, S::ThrowEnd, S::ThrowStart, S::ThrowWildPitch,
                     S::TurnEnd, S::Score, S::NotOut, S::Hold, S::Hit},
                    false, "Recv failed"))
        return;
    Relay(PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_CHANGE_TOBASE, MECHANISM_PACKET_TYPE::RUNNER_CHANGE_TO_BASE, reader);
}

// Sent by the side that controls the defence, although the message is about a runner. Anything
// that is not a runner with a RunnerAI is passed over silently, as the base is read from that AI.
void MatchProtocol::OnSend_N_MATCH_ATTACKER_BASE_REACH(E_PLAYER_POSITION playerRole) {
    if (!isDefenseControl()) return;
    const int role = static_cast<int>(playerRole);
    // Keeps RunnerIndex within 0 to 3 and spares the actor lookup for fielders.
    if (role < 10 || role > 13) return;
    Mech::Actor* actor = Mech::Instance::GetActor(playerRole);
    Mech::RunnerAI* runner = actor && actor->aiRunner ? actor->aiRunner->AsRunnerAI() : nullptr;
    if (!runner) return;
    if (!CheckSendState({S::Control}, false)) return;
    const auto base = static_cast<std::uint8_t>(runner->currentBase());
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_ATTACKER_BASE_REACH);
    pw.Serialize(RunnerIndex(playerRole));
    // The body has two base bytes, and both carry the runner's current base.
    pw.Serialize(base);
    pw.Serialize(base);
    Queue(pw);
}

// The state list is empty and BeginRelay's answer does not hold the relay back, unlike in the
// other receivers that call it.
void MatchProtocol::Recv_E_MATCH_ATTACKER_BASE_REACH(Net::PacketRead& reader) {
    BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_BASE_REACH, {}, false, "");
    Relay(PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_BASE_REACH, MECHANISM_PACKET_TYPE::RUNNER_BASE_REACH, reader);
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const Mech::DRunToBaseInfo& info) {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_RUN_TO_BASE)) return;
    if (!CheckSendState({S::Control, S::ThrowEnd, S::TurnEnd}, true)) return;
    // A run without a fielder is not sent at all, whereas a throw would send role 0 in the same
    // case.
    if (!info.Player) return;
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_RUN_TO_BASE);
    pw.Serialize(RoleOf(info.Player));
    pw.Serialize(static_cast<std::uint8_t>(info.Base));
    pw.Serialize(info.StartTime);
    pw.Serialize(info.Time);
    // Only the ground coordinates x and z are sent for both ends; the height is left out.
    pw.Serialize(info.Start_Pos.x);
    pw.Serialize(info.Start_Pos.z);
    pw.Serialize(info.End_Pos.x);
    pw.Serialize(info.End_Pos.z);
    pw.Serialize(static_cast<std::int32_t>(info.MoveType));
    Queue(pw);
}

void MatchProtocol::Recv_E_MATCH_DEFENDER_RUN_TO_BASE(Net::PacketRead& reader) {
    if (!BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_RUN_TO_BASE, {S::Control, S::TurnEnd}, true,
                    "Recv_E_MATCH_DEFENDER_RUN_TO_BASE failed"))
        return;
    Relay(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_RUN_TO_BASE, MECHANISM_PACKET_TYPE::DEFENDER_RUN_TO_BASE, reader);
}

// The field order here is shared with the rounding throw below, which fills the same message with
// zeros where it has no value. A field added, removed or retyped in one must change in the other
// too, or the fields after it shift for the receiver.
void MatchProtocol::OnSend_N_MATCH_DEFENDER_THROW(const Mech::DThrowInfo& info, const Mech::DThrowCatchInfo& catchInfo) {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_THROW)) return;
    if (!CheckSendState({S::Control, S::ThrowEnd, S::ThrowWait, S::TurnEnd, S::NotOut}, true)) return;
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_THROW);
    pw.Serialize(RoleOf(info.Player));
    pw.Serialize(RoleOf(info.TargetPlayer));
    pw.Serialize(static_cast<std::uint8_t>(info.TargetBase));
    pw.Serialize(info.TargetPos.x);
    pw.Serialize(info.TargetPos.y);
    pw.Serialize(info.TargetPos.z);
    pw.Serialize(info.Time);
    pw.Serialize(info.BallStartTime);
    pw.Serialize(info.RealReachTime);
    pw.Serialize(info.WaitTime);
    pw.Serialize(info.LHAngle);
    pw.Serialize(info.Speed);
    pw.Serialize(info.IsThrowWide);
    pw.Serialize(info.IsThrowBound);
    pw.Serialize(info.IsOnBaseCatch);
    pw.Serialize(catchInfo.IsRunCatch);
    // The motion is sent as its table parameter, not as a row; a throw without a motion sends 0.
    pw.Serialize(static_cast<std::int32_t>(info.MotionInfo ? info.MotionInfo->ParameterValue : 0));
    // The throw's own flags are passed through the catch info, so one number speaks for both.
    pw.Serialize(static_cast<std::int32_t>(catchInfo.GetFlags(info.GetFlags())));
    // Marks an ordinary throw; the rounding throw writes true in this place.
    pw.Serialize(false);
    Queue(pw);
}

// A rounding throw fills the throw's layout; only the last bool tells them apart.
void MatchProtocol::OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const Mech::DThrowRoundingInfo& info) {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_THROW)) return;
    if (!CheckSendState({S::Control, S::ControlEnd, S::ThrowEnd, S::ThrowWait, S::TurnEnd}, false)) return;
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_THROW);
    // Both players are already roles here, so they are cast directly instead of going through
    // RoleOf.
    pw.Serialize(static_cast<std::uint8_t>(info.throwPlayer));
    pw.Serialize(static_cast<std::uint8_t>(info.targetPlayer));
    pw.Serialize(std::uint8_t{0});
    // Fills the three floats of TargetPos; the byte before it stands for TargetBase.
    for (int i = 0; i < 3; ++i) pw.Serialize(0.0f);
    pw.Serialize(info.time);
    // Fills BallStartTime, RealReachTime, WaitTime, LHAngle and Speed, in the throw's order.
    for (int i = 0; i < 5; ++i) pw.Serialize(0.0f);
    // Fills IsThrowWide, IsThrowBound, IsOnBaseCatch and IsRunCatch.
    for (int i = 0; i < 4; ++i) pw.Serialize(false);
    pw.Serialize(static_cast<std::int32_t>(info.motionParam));
    // The place of the combined throw and catch flags.
    pw.Serialize(std::int32_t{0});
    pw.Serialize(true);
    Queue(pw);
}

void MatchProtocol::Recv_E_MATCH_DEFENDER_THROW(Net::PacketRead& reader) {
    if (!BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_THROW, {S::Control, S::Hold, S::Throw, S::ThrowEnd, S::TurnEnd},
                    true, "Recv_E_MATCH_DEFENDER_THROW failed"))
        return;
    Relay(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_THROW, MECHANISM_PACKET_TYPE::DEFENDER_THROW, reader);
}

// Reports the judgement on a runner at a base. The role must be a runner's, 10 to 13: RunnerIndex
// does not check it, and ApplyJudgement ignores an index above 3.
void MatchProtocol::OnSend_N_MATCH_DEFENDER_BASE_REACH(E_PLAYER_POSITION role, E_PLAYER_POSITION throwErrorPlayer,
                                                       bool out) {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_BASE_REACH)) return;
    if (!CheckSendState({S::Control}, true)) return;
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_BASE_REACH);
    pw.Serialize(RunnerIndex(role));
    pw.Serialize(static_cast<std::uint8_t>(throwErrorPlayer));
    pw.Serialize(out);
    Queue(pw);
}

// Writes the same body as the base reach, so one reader serves both, but it may also go out in
// Hold.
void MatchProtocol::OnSend_N_MATCH_DEFENDER_BASE_TAG(E_PLAYER_POSITION role, E_PLAYER_POSITION throwErrorPlayer,
                                                     bool out) {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_BASE_TAG)) return;
    if (!CheckSendState({S::Control, S::Hold}, true)) return;
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_BASE_TAG);
    pw.Serialize(RunnerIndex(role));
    pw.Serialize(static_cast<std::uint8_t>(throwErrorPlayer));
    pw.Serialize(out);
    Queue(pw);
}

// Common end of both judgement messages. Unlike the relayed records, these are read here and
// applied to the match flow and the event manager. A body that cannot be read, or an index above
// 3, changes nothing.
void MatchProtocol::ApplyJudgement(Net::PROTOCOL_TYPE_AX type, Net::PacketRead& reader) {
    const auto body = Net::Versus::Judgement::Read(reader);
    if (!body || body->runnerIndex > 3) return;
    // Undoes RunnerIndex: index 2 is role 12.
    const auto role = static_cast<E_PLAYER_POSITION>(body->runnerIndex + 10);
    (void)type;
    ActState::OnJudgeRunnerOut(role, body->out, false);
    // The match flow has taken the judgement by now, so event listeners run after it. Without an
    // event manager the flow is still updated.
    if (Mech::EventManager* events = Mech::Instance::EVENT_MANAGER())
        events->OnEvent_Judgement(Mech::JUDGE_EVENT_TYPE::BaseJudgement, role, body->out);
}

void MatchProtocol::Recv_E_MATCH_DEFENDER_BASE_REACH(Net::PacketRead& reader) {
    if (!BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_REACH, {S::Control}, true,
                    "Recv_E_MATCH_DEFENDER_BASE_REACH failed"))
        return;
    ApplyJudgement(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_REACH, reader);
}

void MatchProtocol::Recv_E_MATCH_DEFENDER_BASE_TAG(Net::PacketRead& reader) {
    if (!BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_TAG, {S::Control, S::Hold}, true,
                    "Recv_E_MATCH_DEFENDER_BASE_TAG failed"))
        return;
    ApplyJudgement(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_TAG, reader);
}

// Does its own checks for network game, player and defence control, so BeginSend is called below
// with no gate. TargetRunner decides whether a runner's role is sent.
void MatchProtocol::OnSend_N_MATCH_TAG(const Mech::DTagInfo& info, Mech::BASE_TAG_TYPE type) {
    if (!networkGame() || !info.Player || !isDefenseControl()) return;
    const int motion = info.motionInfo ? info.motionInfo->ParameterValue : 0;
    // Comes before State() so that the test below sees the state this call leaves behind.
    ForceControl();
    const S state = State();
    if (state != S::ThrowEnd && state != S::Control && state != S::Hold) {
        Engine::Debug::LogWarning("OnSend_N_MATCH_TAG failed - Game Status : " + EnumName(state));
        return;
    }
    BeginSend(Gate::None, PROTOCOL_TYPE_AX::N_MATCH_TAG);
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_TAG);
    pw.Serialize(RoleOf(info.Player));
    pw.Serialize(static_cast<std::uint8_t>(info.Base));
    pw.Serialize(static_cast<std::uint8_t>(type));
    // The runner goes as the full role number, 10 to 13, not as the 0 to 3 index of the
    // judgements; 0 means no target runner.
    pw.Serialize(static_cast<std::uint8_t>(info.TargetRunner() ? static_cast<int>(info.TargetRunnerRole) : 0));
    pw.Serialize(info.StartTime);
    pw.Serialize(info.Time);
    pw.Serialize(static_cast<std::int32_t>(motion));
    Queue(pw);
}

void MatchProtocol::Recv_E_MATCH_TAG(Net::PacketRead& reader) {
    if (!BeginRelay(PROTOCOL_TYPE_AX::E_MATCH_TAG, {S::Control, S::Hold}, true, "Recv_E_MATCH_TAG failed")) return;
    Relay(PROTOCOL_TYPE_AX::E_MATCH_TAG, MECHANISM_PACKET_TYPE::DEFENDER_TAG, reader);
}

// Has no state list: once the defence gate passes, the behaviour is sent whatever the match state.
// As with the run to base, the height of the end position is not sent.
void MatchProtocol::OnSend_N_MATCH_FORMATION_BEHAV(const Mech::DFieldFormationBehaviour& info) {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_FORMATION_BEHAV)) return;
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_FORMATION_BEHAV);
    pw.Serialize(RoleOf(info.Player()));
    pw.Serialize(static_cast<std::uint8_t>(info.actionType));
    pw.Serialize(info.startTime);
    pw.Serialize(info.endTime);
    pw.Serialize(info.endPos.x);
    pw.Serialize(info.endPos.z);
    Queue(pw);
}

// Relayed without a BeginRelay check, matching the sender, which does not look at the state
// either.
void MatchProtocol::Recv_E_MATCH_FORMATION_BEHAV(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_FORMATION_BEHAV);
    Relay(PROTOCOL_TYPE_AX::E_MATCH_FORMATION_BEHAV, MECHANISM_PACKET_TYPE::DEFENDER_FORMATION_BEHAV, reader);
}

// This receiver and the two after it take control first and then call the mechanism's handler
// directly, with no state list. The matching senders above do not use these messages: they send
// change-to-base records.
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
