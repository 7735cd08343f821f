#pragma once

#include <cstdint>

namespace Vesk::Mechanism {

// One formation behaviour as it travels between the clients: the fielder's role, the kind, its
// times on the sender's defence clock and its end point on the ground (y is always 0).
struct EventFormationBehav {
    std::uint8_t defenseRole = 0;
    std::uint8_t actionType = 0;
    float startTime = 0.0f;
    float endTime = 0.0f;
    float posX = 0.0f;
    float posZ = 0.0f;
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
