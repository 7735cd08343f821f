#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace Engine {

class Camera;
class RectTransform;
class Transform;

// Conversions between screen points and rect transforms. A null camera means a screen-space
// overlay canvas, whose world units are screen pixels.
class RectTransformUtility {
public:
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // The point on the rectangle's plane under the screen point; nullopt when the plane is not hit.
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                     const Camera* camera);
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                     const Camera* camera);
    // Out-parameter forms, as callers of the original write them.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera = nullptr);

    // Mirrors the pivot (and, unless keepPositioning, the anchors and anchored position) on an axis.
    static void FlipLayoutOnAxis(RectTransform& rect, int axis, bool keepPositioning, bool recursive);
    static void FlipLayoutAxes(RectTransform& rect, bool keepPositioning, bool recursive);
    // The bounds of `child` and everything below it in `root`'s local space.
    static Bounds CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child);
    static Vector2 PixelAdjustPoint(Vector2 point, const Transform& elementTransform, bool pixelPerfect);
};

}  // namespace Engine
