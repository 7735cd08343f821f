/*
 * Turns control points into a position along the path for a ratio u. Initialize copies the points,
 * FindSplinePoint evaluates the curve in the path's own frame, and both FindPosition forms place
 * that result in the field. Rotation, start and depth scale survive a refit, so values set for an
 * earlier path apply until they are set again.
 */
#include "mechanism/ball/Spline.h"

#include <algorithm>
#include <cmath>

using Engine::Quaternion;
using Engine::Vector3;

bool Spline::Initialize(int n, const std::vector<Vector3>& points) {
    const int count = std::clamp(n, 0, static_cast<int>(points.size()));
    m_OrigPoints.assign(points.begin(), points.begin() + count);
    m_OrigNumPoints = count;
    m_fRatio = 0.0f;
    bInitialize = true;
    return true;
}

Vector3 Spline::Point(int i) const {
    if (m_OrigPoints.empty()) return Vector3::zero;
    return m_OrigPoints[static_cast<size_t>(std::clamp(i, 0, m_OrigNumPoints - 1))];
}

Vector3 Spline::FindSplinePoint(float u) const {
    if (!bInitialize || m_OrigNumPoints == 0) return Vector3::zero;
    const int n = m_OrigNumPoints;
    int a = 0;
    float b = 0.0f;
    if (u >= 1.0f) {
        a = n - 2;
        b = 1.0f;
    } else {
        // With 5 points and u = 0.6, x is 2.4: segment 2, 0.4 of the way along.
        const float x = static_cast<float>(n - 1) * u;
        a = static_cast<int>(std::trunc(x));
        b = x - static_cast<float>(a);
    }

    Vector3 m0;
    Vector3 m1;
    if (a == 0) {
        m0 = tangent(Point(1), Point(0));
        m1 = tangent(Point(2), Point(0));
    } else if (a > 0 && a < n - 2) {
        m0 = tangent(Point(a + 1), Point(a - 1));
        m1 = tangent(Point(a + 2), Point(a));
    } else if (a == n - 2) {
        m0 = tangent(Point(a + 1), Point(a - 1));
        m1 = tangent(Point(a + 1), Point(a));
    }

    const Vector3 pa = Point(a);
    const Vector3 pb = Point(a + 1);
    const float ib = 1.0f - b;
    Vector3 p = pa * (ib * ib * (1.0f + 2.0f * b)) + m0 * (b * ib * ib) + pb * (b * b * (3.0f - 2.0f * b)) +
                m1 * (b * b * (b - 1.0f));

    if (a < n - 3) {
        // Height and depth of the early segments bend like the pitch's own parabola.
        const Vector3 pc = Point(a + 2);
        const Vector3 d0 = pb - pa;
        const Vector3 d1 = pc - pb;
        // k vanishes at b = 0 and b = 1, so the segment still meets its points; heights 0, 1, 4 at
        // b = 0.5 give 0 + 0.5 - 0.25 = 0.25.
        const float k = b * (b - 1.0f) / 2.0f;
        p.y = pa.y + b * d0.y + k * (d1.y - d0.y);
        p.z = pa.z + b * d0.z + k * (d1.z - d0.z);
    }
    // Scales depth before any rotation or offset, so the start position is not stretched.
    p.z *= m_fThrowRatio;
    return p;
}

Vector3 Spline::FindPosition(float u) const {
    const Vector3 p = FindSplinePoint(u);
    return m_bApplyRotate ? m_Rotation * p + m_StartPos : p;
}

Vector3 Spline::FindPosition(Quaternion rotation, Vector3 start, float u) const {
    return rotation * FindSplinePoint(u) + start;
}
