#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// The part of a vector along a layout axis: 0 is horizontal, any other axis vertical.
inline float& OnAxis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float OnAxis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float OnAxis(const Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace Engine
