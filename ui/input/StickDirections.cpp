/*
 * Turns a stick's offset into an angle and then into one of eight directions, and clamps points
 * into a rectangle. The functions keep no state; Direction expects the 0 to below 360 degrees that
 * Angle returns.
 */
#include "ui/input/StickDirections.h"

#include "engine/math/Mathf.h"

namespace StickGeometry {

float Angle(Engine::Vector2 from, Engine::Vector2 to) {
    const Engine::Vector2 v = to - from;
    const float angle = Engine::Vector2::Angle(Engine::Vector2::right, v);
    // Vector2::Angle is unsigned, so the lower half is mirrored: straight down measures 90 and
    // becomes 270, which Direction reads as Down.
    return v.y < 0.0f ? 360.0f - angle : angle;
}

Engine::Vector2 Confine(const Engine::Rect& rect, Engine::Vector2 point) {
    return {Engine::Mathf::Clamp(point.x, rect.x, rect.x + rect.width),
            Engine::Mathf::Clamp(point.y, rect.y, rect.y + rect.height)};
}

StickDirections Direction(float angle, float distance, float deadZone) {
    if (distance <= deadZone) return StickDirections::None;
    // An angle of exactly 337.5 belongs to Right: the deflection is real, so it gets a direction.
    if (angle >= 337.5f || angle < 22.5f) return StickDirections::Right;
    // The limits rise, so each test relies on the ones above it having failed.
    if (angle < 67.5f) return StickDirections::Right_Up;
    if (angle < 112.5f) return StickDirections::Up;
    if (angle < 157.5f) return StickDirections::Left_Up;
    if (angle < 202.5f) return StickDirections::Left;
    if (angle < 247.5f) return StickDirections::Left_Down;
    if (angle < 292.5f) return StickDirections::Down;
    return StickDirections::Right_Down;
}

}  // namespace StickGeometry
