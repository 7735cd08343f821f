#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <vector>

namespace Engine {

struct GizmoLine {
    Vector3 from;
    Vector3 to;
    Color color;

    bool operator==(const GizmoLine&) const = default;
};

// Developer line drawing in the world. Nothing is painted: a pass records the lines its
// draw routine drew, each with the colour set at the time. Main thread only.
class Gizmos {
public:
    // Runs one pass with the colour back to white; answers its lines.
    static const std::vector<GizmoLine>& RunPass(const std::function<void()>& draw);
    static const std::vector<GizmoLine>& lastPass();

    static Color color;
    static void DrawLine(Vector3 from, Vector3 to);

    // No lines, colour white.
    static void Reset();
};

}  // namespace Engine
