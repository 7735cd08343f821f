#pragma once

#include "engine/math/Vector3.h"

// Field geometry seen from above: the ground is the plane y = 0, distances in metres.
namespace Vesk::Mechanism {

// The point of the ground below (or above) a position.
inline Engine::Vector3 Ground(Engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

// The distance between two positions along the ground, heights left out.
inline float GroundDistance(Engine::Vector3 a, Engine::Vector3 b) {
    return Engine::Vector3::Distance(Ground(a), Ground(b));
}

// The unit direction along the ground from one position toward another.
inline Engine::Vector3 GroundDirection(Engine::Vector3 from, Engine::Vector3 to) {
    return (Ground(to) - Ground(from)).normalized();
}

// Degrees in one radian, as a float: the throw and play angles have always used this value,
// one float below Engine::Mathf::Rad2Deg, so the match keeps its bytes.
constexpr float RadToDeg = 57.2957763671875f;

}  // namespace Vesk::Mechanism
