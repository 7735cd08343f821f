#pragma once

class BallPhysics;

namespace Vesk::Mechanism {

class DPlayer;

// When a chaser meets a loose ball, in the ball's own time (seconds since the loose ball left).
class DLoseBallCatchFunc {
public:
    // The chaser runs at safe speed after `defaultDelay`; the ball keeps rolling meanwhile. A ball
    // out of reach inside the sampled window answers 10 s after the delay.
    static float CalcLoseBallCatchTime(const DPlayer& player, const BallPhysics& ball, float defaultDelay);
};

}  // namespace Vesk::Mechanism
