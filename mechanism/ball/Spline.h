#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

// A pitch path through control points: cubic Hermite with half-difference tangents, except
// that height and depth follow the quadratic through the next three points in the early
// segments. Points live in the path's own frame; FindPosition places them in the field.
// The ball manager owns one and refits it for every pitch.
class Spline {
public:
    // Copies the first n points (fewer when the list is shorter); the ratio goes back to 0.
    bool Initialize(int n, const std::vector<Engine::Vector3>& points);

    void SetRatio(float ratio) { m_fRatio = ratio; }
    float GetRatio() const { return m_fRatio; }
    void SetThrowRatio(float ratio) { m_fThrowRatio = ratio; }
    void SetRotation(Engine::Quaternion rotation) { m_Rotation = rotation; }
    Engine::Quaternion GetRotation() const { return m_Rotation; }
    void SetApplyRotate(bool apply) { m_bApplyRotate = apply; }
    bool GetApplyRotate() const { return m_bApplyRotate; }
    void SetStartPos(Engine::Vector3 start) { m_StartPos = start; }
    Engine::Vector3 GetStartPos() const { return m_StartPos; }

    // Path-frame point at u (0..1; 1 and beyond give the end). Zero before Initialize.
    Engine::Vector3 FindSplinePoint(float u) const;
    Engine::Vector3 FindABSPosition(float u) const { return FindSplinePoint(u); }
    // Field point: rotated and offset when that is switched on.
    Engine::Vector3 FindPosition(float u) const;
    Engine::Vector3 FindPosition(Engine::Quaternion rotation, Engine::Vector3 start, float u) const;
    static Engine::Vector3 tangent(Engine::Vector3 p1, Engine::Vector3 p2) { return (p1 - p2) / 2.0f; }

    int GetNumPoints() const { return m_OrigNumPoints; }
    const std::vector<Engine::Vector3>& GetPoints() const { return m_OrigPoints; }
    bool IsInitialized() const { return bInitialize; }

    bool isTool = false;

private:
    // Out-of-range indexes read the nearest end point: a path of one or two points, or a
    // negative u, must not read past the list.
    Engine::Vector3 Point(int i) const;

    int m_OrigNumPoints = 0;
    std::vector<Engine::Vector3> m_OrigPoints;
    Engine::Quaternion m_Rotation = Engine::Quaternion::identity;
    Engine::Vector3 m_StartPos;
    float m_fRatio = 0.0f;
    bool bInitialize = false;
    bool m_bApplyRotate = false;
    float m_fThrowRatio = 1.0f;
};
