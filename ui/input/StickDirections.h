#pragma once

#include "base/EnumNames.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

// The eight directions of a virtual joystick, clockwise from up.
VESK_ENUM(StickDirections, int,
          (None, -1), (Up, 0), (Right_Up, 1), (Right, 2), (Right_Down, 3), (Down, 4), (Left_Down, 5), (Left, 6),
          (Left_Up, 7))

// Where a joystick's input came from.
VESK_ENUM(InputType, int, (None, -1), (Input_Touch, 0), (Input_Mouse, 1))

// The geometry both joysticks share: screen positions in pixels, y upwards.
namespace StickGeometry {

// Degrees of to - from counter-clockwise from the x axis, 0 to below 360.
float Angle(Engine::Vector2 from, Engine::Vector2 to);
// The point with each coordinate clamped into the rectangle.
Engine::Vector2 Confine(const Engine::Rect& rect, Engine::Vector2 point);
// None within the dead zone (a distance not above deadZone); else the 45-degree sector of the
// angle, centred on its direction.
StickDirections Direction(float angle, float distance, float deadZone);

}  // namespace StickGeometry
