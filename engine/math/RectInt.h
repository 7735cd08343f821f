/*
 * Stores a corner and a signed size, and works out ordered edges from them on demand. Contains,
 * Overlaps and ClampToBounds read those edges and not the raw members, so a negative width or
 * height works throughout.
 */
#pragma once

namespace Engine {

// An integer rectangle (pixel areas): (x, y) is the min corner, max edges are outside.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int x_, int y_, int width_, int height_) : x(x_), y(y_), width(width_), height(height_) {}

    // With x = 5 and width = -3 the area runs from 2 to 5, so xMin is 2 and xMax is 5.
    constexpr int xMin() const { return width < 0 ? x + width : x; }
    constexpr int yMin() const { return height < 0 ? y + height : y; }
    constexpr int xMax() const { return width < 0 ? x : x + width; }
    constexpr int yMax() const { return height < 0 ? y : y + height; }

    constexpr bool Contains(int px, int py) const {
        return px >= xMin() && py >= yMin() && px < xMax() && py < yMax();
    }
    constexpr bool Overlaps(const RectInt& other) const {
        return other.xMin() < xMax() && other.xMax() > xMin() && other.yMin() < yMax() && other.yMax() > yMin();
    }
    // Shrinks this rectangle to the part inside bounds (empty when they do not overlap).
    constexpr void ClampToBounds(const RectInt& bounds);
};

// Compares the stored members, so two rectangles covering the same area with opposite signs of
// width are unequal.
constexpr bool operator==(const RectInt& a, const RectInt& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const RectInt& a, const RectInt& b) { return !(a == b); }

// All the edges are read before any member is written, because they are computed from those
// members.
constexpr void RectInt::ClampToBounds(const RectInt& bounds) {
    const int minX = xMin() > bounds.xMin() ? xMin() : bounds.xMin();
    const int minY = yMin() > bounds.yMin() ? yMin() : bounds.yMin();
    int maxX = xMax() < bounds.xMax() ? xMax() : bounds.xMax();
    int maxY = yMax() < bounds.yMax() ? yMax() : bounds.yMax();
    // Without overlap the max edge falls below the min edge: 0 to 10 clamped to 20 to 30 gives 20
    // and 10. Raising it yields width 0 at x = 20, never a negative size.
    if (maxX < minX) maxX = minX;
    if (maxY < minY) maxY = minY;
    x = minX;
    y = minY;
    width = maxX - minX;
    height = maxY - minY;
}

}  // namespace Engine
