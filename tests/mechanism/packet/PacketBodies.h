/*
 * Builds the byte bodies of match packets and feeds them to PacketHandler. The helpers fill the Ax
 * message structs and serialise them with Net::MessageBytes, so the byte layout follows the
 * message definitions and is not repeated here. Enumeration fields are taken as plain ints, which
 * lets a test send a role, base or kind outside the valid range. A finished Body can be padded
 * with Byte or shortened with Cut before it goes to Reader or Receive.
 */
#pragma once

#include "base/net/MECHANISM_PACKET_TYPE.h"
#include "base/net/PacketRead.h"
#include "base/net/body/VersusBodies.h"
#include "mechanism/offense/RMotionInfo.h"
#include "mechanism/offense/RMoveInfo.h"
#include "mechanism/packet/PacketHandler.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PacketTest {

using namespace Vesk::Mechanism;
using Type = MECHANISM_PACKET_TYPE;
using Role = E_PLAYER_POSITION;
using B = MBaseType;
using u8 = std::uint8_t;
namespace Ax = Net::BodyAx;

// A relayed body: the bytes of a message, which a test may cut short or pad.
class Body {
public:
    Body() = default;
    explicit Body(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    // Keeps the low eight bits of v and returns the body itself, so calls can be chained.
    Body& Byte(int v) {
        bytes_.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    // The body without its last n bytes.
    Body Cut(std::size_t n) const {
        // Works on a copy and stops at empty: a 3-byte body cut by 2 keeps one byte, and cut by 5
        // keeps none.
        Body cut = *this;
        cut.bytes_.resize(bytes_.size() > n ? bytes_.size() - n : 0);
        return cut;
    }

private:
    std::vector<std::uint8_t> bytes_;
};

// The event as the match server relays it; a test may give values outside their fields.
template <Net::MessageBody E>
Body Of(const E& event) {
    return Body(Net::MessageBytes(event));
}

inline Net::PacketRead Reader(std::vector<std::uint8_t> bytes) {
    // The reader gets its own bytes, so a Body can be read again from the start.
    return Net::PacketRead(Net::SERVER_TYPE::ASERVER, 0, std::move(bytes));
}

inline void Receive(Type type, const Body& body) {
    Net::PacketRead reader = Reader(body.Bytes());
    PacketHandler::OnReceive(type, reader);
}

// The bodies of the six received kinds, with the values a test overrides.
inline u8 U8(int v) { return static_cast<u8>(v); }
inline Body BaseReach(int slot, int base) {
    return Of(Ax::E_MATCH_ATTACKER_BASE_REACH{{U8(slot), static_cast<B>(base), static_cast<B>(base)}});
}
// One 23-byte layout (two bytes, three floats, a byte, two floats) carries states, moves and
// motions; the kind byte tells them apart.
inline Body RunnerItem(int slot, int kind, float x, float y, float z, int target, float t1, float t2) {
    return Of(Ax::E_MATCH_ATTACKER_CHANGE_TOBASE{{U8(slot), U8(kind), x, y, z, U8(target), t1, t2}});
}
// The kind byte is the direction itself, and the point (1, 0, 2) is filler.
inline Body StateItem(int slot, int direction, int state, float enter, float exit) {
    return RunnerItem(slot, direction, 1, 0, 2, state, enter, exit);
}
// Kind 50 marks a move. The code packs its parts as decimal digits: in 123 the 1 turns look-at
// off, 2 is the move type and 3 the base.
inline Body MoveItem(int slot, int code, float start, float end, float x = 3, float z = 30) {
    return RunnerItem(slot, 50, x, 0, z, code, start, end);
}
// Kind 75 marks a motion. The three point floats carry time, param and detail, the byte before the
// last floats carries the motion type, and the two 9s are filler.
inline Body MotionItem(int slot, int motionType, float time, float param, float detail) {
    return RunnerItem(slot, 75, time, param, detail, motionType, 9, 9);
}
inline Body RunToBase(int role, int base, float start, float end, float sx, float sz, float ex, float ez, int move) {
    return Of(Ax::E_MATCH_DEFENDER_RUN_TO_BASE{
        {static_cast<Role>(role), static_cast<B>(base), start, end, sx, sz, ex, ez, move}});
}
// The defaults make a throw that decodes, so a test can change one field and know what caused a
// rejection.
struct ThrowFields {
    int from = 6, to = 3, base = 1;
    float x = 19.1f, y = 1.0f, z = 19.4f;
    float throwStart = 0.1f, ballStart = 0.6f, ballReach = 0.9f, wait = 0.0f, angle = 5.0f, speed = 30.0f;
    bool wide = false, bound = false, onBase = true, runCatch = false;
    int motion = 11, flags = 0;
    bool rounding = false;
};
inline Body Throw(const ThrowFields& t) {
    return Of(Ax::E_MATCH_DEFENDER_THROW{{static_cast<Role>(t.from), static_cast<Role>(t.to), static_cast<B>(t.base),
                                          t.x, t.y, t.z, t.throwStart, t.ballStart, t.ballReach, t.wait, t.angle,
                                          t.speed, t.wide, t.bound, t.onBase, t.runCatch, t.motion, t.flags,
                                          t.rounding}});
}
// A target of 0 is a tag without a runner.
inline Body Tag(int tagger, int base, int type, int target, float start, float end, int motion) {
    return Of(Ax::E_MATCH_TAG{{static_cast<Role>(tagger), static_cast<B>(base), static_cast<BASE_TAG_TYPE>(type),
                               static_cast<Role>(target), start, end, motion}});
}
inline Body Formation(int role, int kind, float start, float end, float x, float z) {
    return Of(Ax::E_MATCH_FORMATION_BEHAV{
        {static_cast<Role>(role), static_cast<FIELD_FORMATION_BEHAVIOUR>(kind), start, end, x, z}});
}

}  // namespace PacketTest
