/*
 * Turns one formation behaviour into its fixed 18-byte form and back, and judges whether its
 * fields lie in range. Write and Read use the same offsets, so a change to one must be matched in
 * the other. Read checks the length alone and does not call IsValid.
 */
#include "mechanism/formation/DFieldFormationRecieved.h"

#include "base/play/FormationEnums.h"

#include <bit>
#include <cmath>

namespace Vesk::Mechanism {

namespace {

void PutFloat(std::uint8_t* out, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // Shifting the bits fixes the byte order whatever the host's own order is: 1.0f is 0x3F800000
    // and goes out as 00 00 80 3F.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

float GetFloat(const std::uint8_t* in) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    return std::bit_cast<float>(bits);
}

}  // namespace

bool EventFormationBehav::IsValid() const {
    // The limit is this named enumerator, so a kind added after it stays invalid until this line
    // changes.
    constexpr int lastKind = static_cast<int>(FIELD_FORMATION_BEHAVIOUR::Second_Base_Cover_RELAY);
    return defenseRole >= 1 && defenseRole <= 9 && actionType <= lastKind && std::isfinite(startTime) &&
           std::isfinite(endTime) && std::isfinite(posX) && std::isfinite(posZ);
}

std::array<std::uint8_t, EventFormationBehav::WireSize> EventFormationBehav::Write() const {
    std::array<std::uint8_t, WireSize> out{};
    out[0] = defenseRole;
    out[1] = actionType;
    PutFloat(&out[2], startTime);
    PutFloat(&out[6], endTime);
    PutFloat(&out[10], posX);
    PutFloat(&out[14], posZ);
    return out;
}

std::optional<EventFormationBehav> EventFormationBehav::Read(std::span<const std::uint8_t> body) {
    if (body.size() < WireSize) return std::nullopt;
    EventFormationBehav r;
    r.defenseRole = body[0];
    r.actionType = body[1];
    r.startTime = GetFloat(&body[2]);
    r.endTime = GetFloat(&body[6]);
    r.posX = GetFloat(&body[10]);
    r.posZ = GetFloat(&body[14]);
    return r;
}

}  // namespace Vesk::Mechanism
