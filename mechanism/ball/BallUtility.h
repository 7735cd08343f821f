#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

class Attribute;
class BallPhysics;

namespace Engine {
class CastRegion;
class GameObject;
}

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

    // The first collider on the mask between start and end. With the sphere flag a ball-sized
    // sphere is swept instead of a ray. Without a hit: zero point and normal, no object.
    // The object and attribute are valid for the caller's statement only.
    static bool IsBallCollideToObject(int layerMask, Engine::Vector3 start, Engine::Vector3 end,
                                      Engine::Vector3& contactPoint, Engine::GameObject*& hitObject,
                                      Attribute*& attribute, Engine::Vector3& normal, bool sphere = false);
    // The same ray test among the colliders of a region the segment lies in (a sweep's arc).
    static bool IsBallCollideToObject(const Engine::CastRegion& region, Engine::Vector3 start, Engine::Vector3 end,
                                      Engine::Vector3& contactPoint, Engine::GameObject*& hitObject,
                                      Attribute*& attribute, Engine::Vector3& normal);

    // The strike zone's centre on the situation board; the board's default without a mechanism.
    static Engine::Vector3 strikeZoneCenter();
    // The strike zone as the board keeps it: left edge, lower edge, width, height.
    static Engine::Rect strikeZoneSize();
};

}  // namespace Vesk
