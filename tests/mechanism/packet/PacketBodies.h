#pragma once

#include "base/net/MECHANISM_PACKET_TYPE.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"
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

// A relayed body as the peer writes it, field by field.
class Body {
public:
    Body& Byte(int v) { return Put(static_cast<std::uint8_t>(v)); }
    Body& Bool(bool v) { return Put(v); }
    Body& Float(float v) { return Put(v); }
    Body& Int(int v) { return Put(static_cast<std::int32_t>(v)); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    // The body without its last n bytes.
    Body Cut(std::size_t n) const {
        Body cut = *this;
        cut.bytes_.resize(bytes_.size() > n ? bytes_.size() - n : 0);
        return cut;
    }

private:
    template <class T>
    Body& Put(T value) {
        Net::PacketWriter w(0);
        w.Serialize(value);
        bytes_.insert(bytes_.end(), w.Body().begin(), w.Body().end());
        return *this;
    }
    std::vector<std::uint8_t> bytes_;
};

inline Net::PacketRead Reader(std::vector<std::uint8_t> bytes) {
    return Net::PacketRead(Net::SERVER_TYPE::ASERVER, 0, std::move(bytes));
}

inline void Receive(Type type, const Body& body) {
    Net::PacketRead reader = Reader(body.Bytes());
    PacketHandler::OnReceive(type, reader);
}

// The bodies of the six received kinds, with the values a test overrides.
inline Body BaseReach(int slot, int base) { return Body().Byte(slot).Byte(base); }
inline Body StateItem(int slot, int direction, int state, float enter, float exit) {
    return Body().Byte(slot).Byte(direction).Float(1).Float(0).Float(2).Byte(state).Float(enter).Float(exit);
}
inline Body MoveItem(int slot, int code, float start, float end, float x = 3, float z = 30) {
    return Body().Byte(slot).Byte(50).Float(x).Float(0).Float(z).Byte(code).Float(start).Float(end);
}
inline Body MotionItem(int slot, int motionType, float time, float param, float detail) {
    return Body().Byte(slot).Byte(75).Float(time).Float(param).Float(detail).Byte(motionType).Float(9).Float(9);
}
inline Body RunToBase(int role, int base, float start, float end, float sx, float sz, float ex, float ez, int move) {
    return Body().Byte(role).Byte(base).Float(start).Float(end).Float(sx).Float(sz).Float(ex).Float(ez).Int(move);
}
struct ThrowFields {
    int from = 6, to = 3, base = 1;
    float x = 19.1f, y = 1.0f, z = 19.4f;
    float throwStart = 0.1f, ballStart = 0.6f, ballReach = 0.9f, wait = 0.0f, angle = 5.0f, speed = 30.0f;
    bool wide = false, bound = false, onBase = true, runCatch = false;
    int motion = 11, flags = 0;
    bool rounding = false;
};
inline Body Throw(const ThrowFields& t) {
    return Body()
        .Byte(t.from).Byte(t.to).Byte(t.base)
        .Float(t.x).Float(t.y).Float(t.z)
        .Float(t.throwStart).Float(t.ballStart).Float(t.ballReach).Float(t.wait).Float(t.angle).Float(t.speed)
        .Bool(t.wide).Bool(t.bound).Bool(t.onBase).Bool(t.runCatch)
        .Int(t.motion).Int(t.flags)
        .Bool(t.rounding);
}
inline Body Tag(int tagger, int base, int type, int target, float start, float end, int motion) {
    return Body().Byte(tagger).Byte(base).Byte(type).Byte(target).Float(start).Float(end).Int(motion);
}
inline Body Formation(int role, int kind, float start, float end, float x, float z) {
    return Body().Byte(role).Byte(kind).Float(start).Float(end).Float(x).Float(z);
}

}  // namespace PacketTest
