#pragma once

namespace Vesk::Mechanism {

class BallManager;

// What the hub and its events ask of the ball manager, which derives from it and
// is built by the hub; tests hand a fake to Instance::Initialize.
class IBallManager {
public:
    // The ball type of a pitch still on its way.
    static constexpr int PitchBall = 0;

    virtual ~IBallManager() = default;

    // The concrete manager, or null for any other: per-step code asks this instead of casting.
    virtual BallManager* AsBallManager() { return nullptr; }

    virtual void Initialize() = 0;
    virtual int ballType() const = 0;
    // The live batted ball as the runners read it: the flight time (s) until it has covered a
    // ground distance, and whether it has touched the ground.
    virtual float BallDistanceTime(float distance) const = 0;
    virtual bool BallImpacted() const = 0;
};

}  // namespace Vesk::Mechanism
