#include "engine/render/Gizmos.h"

namespace Engine {

namespace {

std::vector<GizmoLine>& Lines() {
    static std::vector<GizmoLine> lines;
    return lines;
}

}  // namespace

Color Gizmos::color = Color::white;

const std::vector<GizmoLine>& Gizmos::RunPass(const std::function<void()>& draw) {
    Lines().clear();
    color = Color::white;
    if (draw) draw();
    return Lines();
}

const std::vector<GizmoLine>& Gizmos::lastPass() { return Lines(); }

void Gizmos::Reset() {
    Lines().clear();
    color = Color::white;
}

void Gizmos::DrawLine(Vector3 from, Vector3 to) { Lines().push_back({from, to, color}); }

}  // namespace Engine
