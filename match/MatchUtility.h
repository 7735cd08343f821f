#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

class Attribute;

namespace Engine {
class GameObject;
}

namespace Match {

// The match's shared helpers that the mechanism reaches.
class MatchUtility {
public:
    // The strike zone's centre on the situation board; the board's default without a mechanism.
    static Engine::Vector3 strikeZoneCenter();
    // The strike zone as the board keeps it: left edge, lower edge, width, height.
    static Engine::Rect strikeZoneSize();

    // The first collider on the mask between start and end. With the sphere flag a ball-sized
    // sphere is swept instead of a ray. Without a hit: zero point and normal, no object.
    // The object and attribute are valid for the caller's statement only.
    static bool IsBallCollideToObject(int layerMask, Engine::Vector3 start, Engine::Vector3 end,
                                      Engine::Vector3& contactPoint, Engine::GameObject*& hitObject,
                                      Attribute*& attribute, Engine::Vector3& normal, bool sphere = false);
};

}  // namespace Match
