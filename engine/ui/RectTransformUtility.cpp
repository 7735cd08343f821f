/*
 * Turns screen points into rays, points on a rectangle's plane and local coordinates, and mirrors,
 * swaps or measures rect layouts. The hit tests form a chain: a point becomes a ray, the ray meets
 * the rectangle's plane, and the world hit is solved into local x and y. A miss travels up as an
 * empty optional, which the bool forms turn into false and a zero point. Nothing is kept between
 * calls; the flips write to the transforms they are given.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/LayoutAxis.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Grows min and max by the corners of t and of everything below it, measured in root's space. A
// transform that is not a RectTransform adds no corners, but its children are still visited. The
// any flag tells the caller whether a corner was found at all.
void Encapsulate(const Transform& root, const Transform& t, Vector3& min, Vector3& max, bool& any) {
    if (const auto* rt = dynamic_cast<const RectTransform*>(&t)) {
        const Matrix4x4 toRoot = root.worldToLocalMatrix() * rt->localToWorldMatrix();
        for (const Vector3& c : rt->GetLocalCorners()) {
            const Vector3 p = toRoot.MultiplyPoint3x4(c);
            min = Vector3::Min(min, p);
            max = Vector3::Max(max, p);
            any = true;
        }
    }
    for (int i = 0; i < t.childCount(); ++i) Encapsulate(root, *t.GetChild(i), min, max, any);
}

}  // namespace

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera) return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    // Without a camera the ray runs along z through the point. It starts 100 units before z = 0,
    // so a canvas near zero lies ahead of it.
    return Ray({screenPoint.x, screenPoint.y, -100.0f}, Vector3::forward);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vector3 p = camera->WorldToScreenPoint(worldPoint);
    return {p.x, p.y};
}

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    // The plane follows the rectangle's rotation and position; its size plays no part, so a hit
    // may lie outside the edges.
    const Plane plane(rect.rotation() * Vector3::back, rect.position());
    float distance = 0.0f;
    if (!plane.Raycast(ray, distance)) return std::nullopt;
    return ray.GetPoint(distance);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
    const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world) return std::nullopt;
    // The point lies in the rectangle's plane, so its local x and y come from the plane's two
    // world axes alone. The full inverse would not do: a flat depth scale (z = 0, common on
    // pooled rows) leaves the matrix without one, and every point then landed on the origin.
    const Matrix4x4& toWorld = rect.localToWorldMatrix();
    const Vector3 axisX = toWorld.MultiplyVector(Vector3(1.0f, 0.0f, 0.0f));
    const Vector3 axisY = toWorld.MultiplyVector(Vector3(0.0f, 1.0f, 0.0f));
    // The offset from the local origin is a * axisX + b * axisY. Its dot product with each axis
    // gives two equations in a and b, which also work when the axes are not perpendicular. With
    // axisX (2, 0, 0), axisY (0, 2, 0) and offset (6, 4, 0): xx = yy = 4, xy = 0, det = 16, px =
    // 12, py = 8, so the local point is (3, 2).
    const Vector3 offset = *world - toWorld.MultiplyPoint3x4(Vector3::zero);
    const double xx = Vector3::Dot(axisX, axisX);
    const double yy = Vector3::Dot(axisY, axisY);
    const double xy = Vector3::Dot(axisX, axisY);
    // The limit below is relative to xx * yy, so small but well-formed scales pass while parallel
    // axes fail. The negated comparison also turns away NaN.
    const double det = xx * yy - xy * xy;
    // Scaled to nothing in x or y, the rectangle holds no point.
    if (!(det > 1e-12 * xx * yy) || !std::isfinite(det)) return std::nullopt;
    const double px = Vector3::Dot(offset, axisX);
    const double py = Vector3::Dot(offset, axisY);
    return Vector2(static_cast<float>((px * yy - py * xy) / det), static_cast<float>((py * xx - px * xy) / det));
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    const std::optional<Vector3> p = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    // A miss overwrites the output too: it becomes zero and does not keep the caller's value.
    worldPoint = p.value_or(Vector3::zero);
    return p.has_value();
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    const std::optional<Vector2> p = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    localPoint = p.value_or(Vector2::zero);
    return p.has_value();
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    return local && rect.rect().Contains(*local);
}

void RectTransformUtility::FlipLayoutOnAxis(RectTransform& rect, int axis, bool keepPositioning, bool recursive) {
    if (recursive) {
        for (int i = 0; i < rect.childCount(); ++i) {
            // Children are mirrored in full even when keepPositioning is set, as the flag covers
            // the outermost rectangle alone.
            if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) FlipLayoutOnAxis(*child, axis, false, true);
        }
    }
    Vector2 pivot = rect.pivot();
    OnAxis(pivot, axis) = 1.0f - OnAxis(pivot, axis);
    rect.SetPivot(pivot);
    if (keepPositioning) return;
    Vector2 position = rect.anchoredPosition();
    OnAxis(position, axis) = -OnAxis(position, axis);
    rect.SetAnchoredPosition(position);
    Vector2 anchorMin = rect.anchorMin();
    Vector2 anchorMax = rect.anchorMax();
    // The anchors trade roles, so the old low is saved before it is overwritten: 0.1..0.4 becomes
    // 0.6..0.9, and min stays at or below max.
    const float low = OnAxis(anchorMin, axis);
    OnAxis(anchorMin, axis) = 1.0f - OnAxis(anchorMax, axis);
    OnAxis(anchorMax, axis) = 1.0f - low;
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
}

void RectTransformUtility::FlipLayoutAxes(RectTransform& rect, bool keepPositioning, bool recursive) {
    if (recursive) {
        for (int i = 0; i < rect.childCount(); ++i) {
            if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) FlipLayoutAxes(*child, false, true);
        }
    }
    auto swap = [](Vector2 v) { return Vector2(v.y, v.x); };
    // Pivot and size swap whatever the flag says: a size delta of (200, 50) becomes (50, 200).
    rect.SetPivot(swap(rect.pivot()));
    rect.SetSizeDelta(swap(rect.sizeDelta()));
    if (keepPositioning) return;
    rect.SetAnchoredPosition(swap(rect.anchoredPosition()));
    rect.SetAnchorMin(swap(rect.anchorMin()));
    rect.SetAnchorMax(swap(rect.anchorMax()));
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child) {
    // The limits start inverted, so the first corner replaces both.
    constexpr float big = std::numeric_limits<float>::max();
    Vector3 min(big, big, big);
    Vector3 max(-big, -big, -big);
    bool any = false;
    Encapsulate(root, child, min, max, any);
    if (!any) return Bounds(Vector3::zero, Vector3::zero);
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

Vector2 RectTransformUtility::PixelAdjustPoint(Vector2 point, const Transform&, bool pixelPerfect) {
    if (!pixelPerfect) return point;
    // std::round takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return {std::round(point.x), std::round(point.y)};
}

}  // namespace Engine
