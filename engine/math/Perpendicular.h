#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

// Any unit vector at right angles to the unit vector v.
Vector3 AnyPerpendicular(Vector3 v);

}  // namespace Engine
