/*
 * Tests points and rectangles against each other, converts between absolute and normalized
 * coordinates, and formats rectangles as text. The plain tests expect a non-negative width and
 * height, and the allowInverse overloads handle negative ones.
 */
#include "engine/math/Rect.h"

#include "engine/math/FloatFormat.h"
#include "engine/math/Mathf.h"

#include <ostream>

namespace Engine {

namespace {

// The same area with a non-negative width and height.
Rect Ordered(const Rect& r) {
    // With x = 5 and width = -3 the edges are 5 and 2, so the result has x = 2 and width 3.
    return Rect::MinMaxRect(Mathf::Min(r.xMin(), r.xMax()), Mathf::Min(r.yMin(), r.yMax()),
                            Mathf::Max(r.xMin(), r.xMax()), Mathf::Max(r.yMin(), r.yMax()));
}

}  // namespace

bool Rect::Contains(Vector2 point) const {
    // Half-open edges give a shared border to one side only: of 0 to 10 and 10 to 20, just the
    // second contains 10.
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Contains(Vector3 point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    // For a negative width the stored x stays the inclusive edge: x = 5 and width = -3 accept 5
    // down to, but not including, 2.
    const bool insideX = width < 0.0f ? (point.x <= xMin() && point.x > xMax()) : (point.x >= xMin() && point.x < xMax());
    const bool insideY =
        height < 0.0f ? (point.y <= yMin() && point.y > yMax()) : (point.y >= yMin() && point.y < yMax());
    return insideX && insideY;
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    return Ordered(*this).Overlaps(Ordered(other));
}

std::string Rect::ToString() const { return ToString(""); }

std::string Rect::ToString(std::string_view format) const {
    return "(x:" + FormatFloat(x, format, 2) + ", y:" + FormatFloat(y, format, 2) +
           ", width:" + FormatFloat(width, format, 2) + ", height:" + FormatFloat(height, format, 2) + ")";
}

Vector2 Rect::NormalizedToPoint(const Rect& rectangle, Vector2 normalizedRectCoordinates) {
    // With x = 10 and width 20, a coordinate of 0.25 gives 15; PointToNormalized turns 15 back
    // into 0.25.
    return {Mathf::Lerp(rectangle.x, rectangle.xMax(), normalizedRectCoordinates.x),
            Mathf::Lerp(rectangle.y, rectangle.yMax(), normalizedRectCoordinates.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rectangle, Vector2 point) {
    return {Mathf::InverseLerp(rectangle.x, rectangle.xMax(), point.x),
            Mathf::InverseLerp(rectangle.y, rectangle.yMax(), point.y)};
}

std::ostream& operator<<(std::ostream& out, const Rect& r) { return out << r.ToString(); }

}  // namespace Engine
