#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

class Camera;

// A component that can refuse a hit on its object and everything below it (masks, canvas groups,
// images with an alpha threshold).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace Engine
