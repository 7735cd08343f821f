#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace Engine {

// An axis-aligned rectangle: position (x, y) is its minimum corner. The x/y/width/height members
// are stored; the min/max/center setters move edges and keep the others where they were.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static const Rect zero;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // Moving one edge keeps the opposite edge in place.
    constexpr void SetXMin(float value) { const float oldMax = xMax(); x = value; width = oldMax - x; }
    constexpr void SetYMin(float value) { const float oldMax = yMax(); y = value; height = oldMax - y; }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr void SetPosition(Vector2 value) { x = value.x; y = value.y; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr void SetSize(Vector2 value) { width = value.x; height = value.y; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr void SetCenter(Vector2 value) { x = value.x - width / 2.0f; y = value.y - height / 2.0f; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr void SetMin(Vector2 value) { SetXMin(value.x); SetYMin(value.y); }
    constexpr void SetMax(Vector2 value) { SetXMax(value.x); SetYMax(value.y); }
    constexpr void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX; y = newY; width = newWidth; height = newHeight;
    }

    // Min edges inside, max edges outside. allowInverse also accepts a negative width or height.
    bool Contains(Vector2 point) const;
    bool Contains(Vector3 point) const { return Contains(Vector2(point.x, point.y)); }
    bool Contains(Vector3 point, bool allowInverse) const;
    // Touching edges do not overlap.
    bool Overlaps(const Rect& other) const;
    bool Overlaps(const Rect& other, bool allowInverse) const;

    // "(x:0.00, y:0.00, width:0.00, height:0.00)" by default.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    // (0, 0) is the min corner and (1, 1) the max corner; coordinates are clamped to [0, 1].
    static Vector2 NormalizedToPoint(const Rect& rectangle, Vector2 normalizedRectCoordinates);
    static Vector2 PointToNormalized(const Rect& rectangle, Vector2 point);
};

// Exact, member by member.
constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& out, const Rect& r);

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace Engine
