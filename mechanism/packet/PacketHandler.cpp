/*
 * Decodes the bodies of received mechanism packets and passes each valid one to MPlaySetter.
 * OnReceive calls Read, which picks a reader by packet type; runner items branch once more on
 * their kind byte. A reader takes its fields in the order the body carries them, checks them, and
 * answers either a MechanismRecord or nothing. Numbers are cast to enums only after their range
 * check, so a rejected body never reaches the match. Reading and applying are guarded separately,
 * so a failure in either costs one record.
 */
#include "mechanism/packet/PacketHandler.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/RunnerState.h"
#include "mechanism/offense/RMotionInfo.h"
#include "mechanism/offense/RMoveInfo.h"
#include "mechanism/packet/MPlaySetter.h"

#include <cmath>
#include <exception>
#include <string>

namespace Vesk::Mechanism {

namespace {

using Role = E_PLAYER_POSITION;

// The kind byte tells the runner items apart: values below Move are directions of a state item,
// while Move and Motion mark the other two.
constexpr int MoveKind = static_cast<int>(RunnerInfoType::Move);
constexpr int MotionKind = static_cast<int>(RunnerInfoType::Motion);
// A state item's kind byte is the runner's direction; 0 to 49 are state items.
constexpr int LastStateKind = MoveKind - 1;
// A hold sent while over-leading.
constexpr int OverLeadHold = static_cast<int>(RunnerState::total);

// Requires every value to be finite; a single NaN or infinity makes the whole result false.
template <class... F>
bool Finite(F... values) {
    return (std::isfinite(values) && ...);
}

// Both ends are included.
bool Between(int value, int low, int high) { return value >= low && value <= high; }
bool IsFielderRole(int role) { return Between(role, 1, 9); }
// Accepts the dugout as a place to go, whereas IsRunnerBase stops at home base. Both accept None.
bool IsBase(int base) { return Between(base, static_cast<int>(MBaseType::None), static_cast<int>(MBaseType::DugOut)); }
bool IsRunnerBase(int base) { return Between(base, static_cast<int>(MBaseType::None), static_cast<int>(MBaseType::BaseH)); }

// Runner slots 0..3 are the batter and the runners on first to third.
std::optional<Role> RunnerRole(int slot) {
    // Slot 2, for example, becomes role 12, since the batter's role is 10; slot 4 gives nothing.
    if (!Between(slot, 0, 3)) return std::nullopt;
    return static_cast<Role>(slot + static_cast<int>(Role::ePP_BATTER));
}

// Returns the empty result itself, so a reader can log and leave in one return statement.
std::optional<MechanismRecord> Reject(std::string_view record, const std::string& why) {
    Engine::Debug::LogError("[PACKET] " + std::string(record) + " dropped: " + why);
    return std::nullopt;
}

// An integer the peer carries as a float, truncated toward zero; nothing outside 32 bits.
std::optional<int> TruncatedInt(float value) {
    // Converting a float outside the range of int is undefined, so the limits are tested first.
    // Near 2^31 floats are sparse: -2147483904 is the next one below -2147483648, so the lowest
    // int still passes, while 2147483648 is already one too many. Within the limits, 2.7 gives 2
    // and -2.7 gives -2.
    if (!std::isfinite(value) || value <= -2147483904.0f || value >= 2147483648.0f) return std::nullopt;
    return static_cast<int>(std::trunc(value));
}

// The runner items log their read failure under their own name and answer nothing.
template <class Body>
std::optional<MechanismRecord> LoggedRead(const char* name, Body&& body) {
    // Only the end of the stream is caught here; any other exception goes on to OnReceive. A
    // rejection inside the body has logged its own reason and passes through as an empty result.
    try {
        return body();
    } catch (const Net::EndOfStreamException& e) {
        Engine::Debug::LogError(std::string(name) + " Packet Exception : " + e.Message());
        return std::nullopt;
    }
}

}  // namespace

// Reads first and applies afterwards, so nothing in the match is touched until the whole body has
// been read and checked.
void PacketHandler::OnReceive(MECHANISM_PACKET_TYPE type, Net::PacketRead& reader) {
    std::optional<MechanismRecord> record;
    try {
        record = Read(type, reader);
    } catch (const std::exception&) {
        // A body cut short is dropped; the runner items have logged theirs.
        return;
    }
    // Empty for a rejected body, for a runner item cut short and for a packet type that Read does
    // not handle.
    if (!record) return;
    try {
        MPlaySetter::Apply(*record);
    } catch (const std::exception& e) {
        // The fixed step goes on; the record is lost.
        Engine::Debug::LogError(
            Text::Format("[PACKET] received record of type {0} failed: {1}", static_cast<int>(type), e.what()));
    }
}

// An unhandled type returns without taking anything from the reader.
std::optional<MechanismRecord> PacketHandler::Read(MECHANISM_PACKET_TYPE type, Net::PacketRead& reader) {
    switch (type) {
        case MECHANISM_PACKET_TYPE::RUNNER_BASE_REACH: return OnRunnerBaseReach(reader);
        case MECHANISM_PACKET_TYPE::RUNNER_CHANGE_TO_BASE: return OnRunnerChangeToBase(reader);
        case MECHANISM_PACKET_TYPE::DEFENDER_RUN_TO_BASE: return OnDefenderRunToBase(reader);
        case MECHANISM_PACKET_TYPE::DEFENDER_THROW: return OnDefenderThrow(reader);
        case MECHANISM_PACKET_TYPE::DEFENDER_TAG: return OnDefenderTag(reader);
        case MECHANISM_PACKET_TYPE::DEFENDER_FORMATION_BEHAV: return OnDefenderFormationBehav(reader);
        default: return std::nullopt;  // no received message carries the others
    }
}

std::optional<MechanismRecord> PacketHandler::OnRunnerBaseReach(Net::PacketRead& reader) {
    // Both bytes are taken before either is checked, so a short body counts as cut short and not
    // as a bad slot.
    const int slot = reader.ReadByte();
    const int reachBase = reader.ReadByte();
    const std::optional<Role> role = RunnerRole(slot);
    if (!role) return Reject("runner base reach", Text::Format("slot {0}", slot));
    if (!IsRunnerBase(reachBase)) return Reject("runner base reach", Text::Format("base {0}", reachBase));
    EventRunnerBaseReach e;
    e.attackerRole = static_cast<std::uint8_t>(slot);
    e.position = *role;
    // The body carries no direction, so the field stays at None.
    e.runState = RunDirection::None;
    e.reachBase = static_cast<MBaseType>(reachBase);
    return e;
}

std::optional<MechanismRecord> PacketHandler::OnRunnerChangeToBase(Net::PacketRead& reader) {
    // These two bytes are read outside LoggedRead, so a body that ends within them is left to the
    // catch in OnReceive.
    const int slot = reader.ReadByte();
    const int kind = reader.ReadByte();
    const bool stateItem = kind <= LastStateKind;
    // An unknown kind is ignored without a log line, and before the slot is looked at.
    if (!stateItem && kind != MoveKind && kind != MotionKind) return std::nullopt;
    const std::optional<Role> role = RunnerRole(slot);
    if (!role) return Reject("runner item", Text::Format("slot {0}", slot));
    // The state item needs the kind as well, because there it is the direction; for the other two
    // its work is done once the branch is chosen.
    if (stateItem) return OnRunnerChangeState(reader, *role, kind);
    if (kind == MoveKind) return OnRunnerMoveEvent(reader, *role);
    return OnRunnerMotionEvent(reader, *role);
}

std::optional<MechanismRecord> PacketHandler::OnRunnerChangeState(Net::PacketRead& reader, Role role, int kind) {
    return LoggedRead("RunnerState", [&]() -> std::optional<MechanismRecord> {
        // The three floats must still be read, or the state byte after them would be taken from
        // the wrong place.
        reader.ReadFloat();  // the runner's position: the receiver keeps its own
        reader.ReadFloat();
        reader.ReadFloat();
        const int state = reader.ReadByte();
        const float enterTime = reader.ReadFloat();
        const float exitTime = reader.ReadFloat();
        // The kind is known to be below Move, but RunDirection covers a narrower range, so it is
        // checked again before the cast below.
        if (!Between(kind, static_cast<int>(RunDirection::None), static_cast<int>(RunDirection::OnBaseH))) {
            return Reject("runner state", Text::Format("direction {0}", kind));
        }
        // The upper end is RunnerState::total itself, which lets the over-leading hold through;
        // the state therefore stays an int.
        if (!Between(state, static_cast<int>(RunnerState::none), OverLeadHold)) {
            return Reject("runner state", Text::Format("state {0}", state));
        }
        if (!Finite(enterTime, exitTime)) return Reject("runner state", "time not finite");
        RunnerStateChange change;
        // The runner items leave this at 0 for every slot; MPlaySetter finds the runner by
        // playerRole.
        change.record.attackerRole = 0;
        change.record.playerRole = role;
        change.record.state = state;
        change.record.enterTime = enterTime;
        change.record.exitTime = exitTime;
        change.direction = static_cast<RunDirection>(kind);
        return change;
    });
}

std::optional<MechanismRecord> PacketHandler::OnRunnerMoveEvent(Net::PacketRead& reader, Role role) {
    return LoggedRead("RunnerMove", [&]() -> std::optional<MechanismRecord> {
        RunnerMoveEvent e;
        e.endPos.x = reader.ReadFloat();
        e.endPos.y = reader.ReadFloat();
        e.endPos.z = reader.ReadFloat();
        // targetBase + 10 x moveType, plus 100 when the runner does not look along the move.
        const int code = reader.ReadByte();
        e.startTime = reader.ReadFloat();
        e.endTime = reader.ReadFloat();
        e.attackerRole = 0;
        e.playerRole = role;
        // A code of 123 splits into not looking along the move, move type 2 and target base 3; a
        // code of 23 differs only in that the runner does look along it.
        e.isLookAt = code < 100;
        e.moveType = code % 100 / 10;
        const int targetBase = code % 10;
        // The tens digit can be anything from 0 to 9, so it is held against the RMoveType range
        // before the record is passed on.
        if (!Between(e.moveType, static_cast<int>(RMoveType::Accel), static_cast<int>(RMoveType::RemoveMotionMove))) {
            return Reject("runner move", Text::Format("move type {0}", e.moveType));
        }
        if (!IsBase(targetBase)) return Reject("runner move", Text::Format("base {0}", targetBase));
        // One NaN or infinity in the end position or the times drops the whole move.
        if (!Finite(e.endPos.x, e.endPos.y, e.endPos.z, e.startTime, e.endTime)) {
            return Reject("runner move", "value not finite");
        }
        e.targetBase = static_cast<MBaseType>(targetBase);
        return e;
    });
}

std::optional<MechanismRecord> PacketHandler::OnRunnerMotionEvent(Net::PacketRead& reader, Role role) {
    return LoggedRead("RunnerMotion", [&]() -> std::optional<MechanismRecord> {
        const float playTime = reader.ReadFloat();
        const float param = reader.ReadFloat();
        const float detail = reader.ReadFloat();
        const int motionType = reader.ReadByte();
        // Both values must be present although they are not kept: a body that ends before them is
        // dropped as cut short.
        reader.ReadFloat();  // unused by the receiver
        reader.ReadFloat();
        if (!Between(motionType, static_cast<int>(RMotionType::EventMotion), static_cast<int>(RMotionType::BatterEvent))) {
            return Reject("runner motion", Text::Format("motion type {0}", motionType));
        }
        // These two arrive as floats but are kept as whole numbers, so a param of 3.9 becomes 3.
        const std::optional<int> p = TruncatedInt(param);
        const std::optional<int> d = TruncatedInt(detail);
        // Only playTime needs the finite test, since TruncatedInt has already refused NaN and
        // infinity for the other two.
        if (!Finite(playTime) || !p || !d) return Reject("runner motion", "value not finite or out of range");
        RunnerMotionEvent e;
        e.attackerRole = 0;
        e.playerRole = role;
        e.motionType = motionType;
        e.playTime = playTime;
        e.param = *p;
        e.detail = *d;
        return e;
    });
}

std::optional<MechanismRecord> PacketHandler::OnDefenderRunToBase(Net::PacketRead& reader) {
    // The role and base stay plain ints until they have passed their checks and are cast at the
    // end.
    const int role = reader.ReadByte();
    const int base = reader.ReadByte();
    EventDefenderRunToBase e;
    e.fStartTime = reader.ReadFloat();
    e.fEndTime = reader.ReadFloat();
    e.fStartPosX = reader.ReadFloat();
    e.fStartPosZ = reader.ReadFloat();
    e.fEndPosX = reader.ReadFloat();
    e.fEndPosZ = reader.ReadFloat();
    e.MoveType = reader.ReadInt32();
    const std::string who = Text::Format("run to base of role {0}", role);
    // Fielders are roles 1 to 9, so a runner's role, 10 to 13, is refused here.
    if (!IsFielderRole(role) || !IsBase(base)) return Reject(who, Text::Format("role or base {0}", base));
    if (!Finite(e.fStartTime, e.fEndTime, e.fStartPosX, e.fStartPosZ, e.fEndPosX, e.fEndPosZ)) {
        return Reject(who, "value not finite");
    }
    e.playerRole = static_cast<Role>(role);
    e.TargetBase = static_cast<MBaseType>(base);
    return e;
}

std::optional<MechanismRecord> PacketHandler::OnDefenderThrow(Net::PacketRead& reader) {
    const int from = reader.ReadByte();
    const int to = reader.ReadByte();
    const int base = reader.ReadByte();
    // The reads below follow the layout of the body, so moving or leaving out one shifts every
    // value after it.
    EventDefenderThrow e;
    e.targetPosition.x = reader.ReadFloat();
    e.targetPosition.y = reader.ReadFloat();
    e.targetPosition.z = reader.ReadFloat();
    e.fThrowStartTime = reader.ReadFloat();
    e.fBallStartTime = reader.ReadFloat();
    e.fBallReachTime = reader.ReadFloat();
    e.WaitTime = reader.ReadFloat();
    e.fThrowAngle = reader.ReadFloat();
    e.fThrowSpeed = reader.ReadFloat();
    e.bThrowWide = reader.ReadBoolean();
    e.bThrowBound = reader.ReadBoolean();
    e.bOnBaseCatch = reader.ReadBoolean();
    e.bTargetRunCatch = reader.ReadBoolean();
    e.motionParameter = reader.ReadInt32();
    e.catchMotionParameter = reader.ReadInt32();
    e.isRounding = reader.ReadBoolean();
    const std::string who = Text::Format("throw {0} to {1}", from, to);
    // The message names only the base because both roles are already in the record's name.
    if (!IsFielderRole(from) || !IsFielderRole(to) || !IsBase(base)) {
        return Reject(who, Text::Format("role or base {0}", base));
    }
    const Engine::Vector3 p = e.targetPosition;
    if (!Finite(p.x, p.y, p.z, e.fThrowStartTime, e.fBallStartTime, e.fBallReachTime, e.WaitTime, e.fThrowAngle,
                e.fThrowSpeed)) {
        return Reject(who, "value not finite");
    }
    e.throwPlayerRole = static_cast<Role>(from);
    e.throwTargetRole = static_cast<Role>(to);
    e.targetBase = static_cast<MBaseType>(base);
    return e;
}

std::optional<MechanismRecord> PacketHandler::OnDefenderTag(Net::PacketRead& reader) {
    const int tagger = reader.ReadByte();
    const int base = reader.ReadByte();
    const int tagType = reader.ReadByte();
    const int target = reader.ReadByte();
    EventDefenderTag e;
    e.startTime = reader.ReadFloat();
    e.endTime = reader.ReadFloat();
    e.motionParameter = reader.ReadInt32();
    const std::string who = Text::Format("tag of role {0}", tagger);
    // The target is a role and not a slot: 0 stands for no runner, and 10 to 13 map back to slots
    // 0 to 3. A target of 12 gives slot 2 and passes, while 9 gives -1 and 14 gives 4, and both
    // are refused.
    const bool runnerOrNone = target == 0 || RunnerRole(target - static_cast<int>(Role::ePP_BATTER)).has_value();
    if (!IsFielderRole(tagger) || !IsBase(base) || !runnerOrNone) {
        return Reject(who, Text::Format("role, base or runner {0}, {1}", base, target));
    }
    // The tag type is range-checked but stays an int in the record.
    if (!Between(tagType, static_cast<int>(BASE_TAG_TYPE::Base_Tag_Cast), static_cast<int>(BASE_TAG_TYPE::Base_Tag_Cancel))) {
        return Reject(who, Text::Format("tag type {0}", tagType));
    }
    if (!Finite(e.startTime, e.endTime)) return Reject(who, "time not finite");
    e.tagPlayer = static_cast<Role>(tagger);
    e.tagBase = static_cast<MBaseType>(base);
    e.tagType = tagType;
    // A target of 0 is passed on as role value 0, so the receiver still sees that no runner was
    // named.
    e.tagTargetPlayer = static_cast<Role>(target);
    return e;
}

std::optional<MechanismRecord> PacketHandler::OnDefenderFormationBehav(Net::PacketRead& reader) {
    EventFormationBehav e;
    e.defenseRole = reader.ReadByte();
    e.actionType = reader.ReadByte();
    e.startTime = reader.ReadFloat();
    e.endTime = reader.ReadFloat();
    e.posX = reader.ReadFloat();
    e.posZ = reader.ReadFloat();
    // The event checks itself here, so its rules for role, kind and finite values lie in IsValid
    // and not among the helpers above.
    if (!e.IsValid()) {
        return Reject(Text::Format("formation behaviour of role {0}", e.defenseRole),
                      Text::Format("kind {0} or a value not finite", e.actionType));
    }
    return e;
}

}  // namespace Vesk::Mechanism
