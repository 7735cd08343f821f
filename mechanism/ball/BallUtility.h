#pragma once

class BallPhysics;

namespace Vesk {

class BallUtility {
public:
    // Fair or foul from a launched ball's path: a first landing behind home is foul, a first
    // piece over the home-run checker is fair; otherwise the point is judged where the ball has
    // covered the distance from home to first base, or where it ends if it never does. A piece
    // index judges that piece's end instead. A point on a foul line is foul.
    static bool CheckFoulBall(const BallPhysics* ball, int index);
    // Fair territory: z > |x|.
    static bool IsFairPoint(float x, float z) { return z > (x < 0.0f ? -x : x); }
};

}  // namespace Vesk
