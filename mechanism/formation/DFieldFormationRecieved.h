#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Vesk::Mechanism {

// One formation behaviour as it travels between the clients: the fielder's role, the kind, its
// times on the sender's defence clock and its end point on the ground (y is always 0). On the
// wire it is 18 bytes, little-endian: role, kind, then start, end, x and z as 32-bit floats.
struct EventFormationBehav {
    static constexpr std::size_t WireSize = 18;

    std::uint8_t defenseRole = 0;
    std::uint8_t actionType = 0;
    float startTime = 0.0f;
    float endTime = 0.0f;
    float posX = 0.0f;
    float posZ = 0.0f;

    // A fielder's role 1 to 9, a behaviour kind 0 to 44 and finite numbers.
    bool IsValid() const;
    std::array<std::uint8_t, WireSize> Write() const;
    // Nothing for a body shorter than the record; extra bytes are left to the caller.
    static std::optional<EventFormationBehav> Read(std::span<const std::uint8_t> body);
};

// A behaviour received from the formation host, and whether it has been played.
class DFieldFormationRecieved {
public:
    explicit DFieldFormationRecieved(const EventFormationBehav& record) : info_(record) {}

    const EventFormationBehav& info() const { return info_; }
    bool played() const { return played_; }
    void SetPlayed(bool flag) { played_ = flag; }

private:
    EventFormationBehav info_;
    bool played_ = false;
};

}  // namespace Vesk::Mechanism
