/*
 * Stores a mesh as a vertex list plus an index list, and converts it to and from a flat triangle
 * stream. Mesh effects rely on that round trip: a quad of 4 vertices and 6 indices becomes 6
 * stream vertices, and comes back as 6 vertices with indices 0 to 5.
 */
#include "engine/ui/VertexHelper.h"

namespace Engine {

// Clearing a vector keeps its capacity, so a rebuild of similar size need not allocate again.
void VertexHelper::Clear() {
    verts_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    verts_.push_back(v);
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    // Read before the vertices are added. With 4 already present, the triangles are 4, 5, 6 and 6,
    // 7, 4.
    const int start = currentVertCount();
    for (const UIVertex& v : quad) verts_.push_back(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

// An index out of range leaves the caller's vertex as it was.
void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
    if (index >= 0 && index < currentVertCount()) vertex = verts_[static_cast<size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    if (index >= 0 && index < currentVertCount()) verts_[static_cast<size_t>(index)] = vertex;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    for (int i : indices_) {
        if (i >= 0 && i < currentVertCount()) stream.push_back(verts_[static_cast<size_t>(i)]);
    }
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // The stream must not be this helper's own vertices(), which this call empties.
    Clear();
    for (const UIVertex& v : stream) {
        // The index is taken before the push, so it names the vertex about to be added.
        indices_.push_back(currentVertCount());
        verts_.push_back(v);
    }
}

}  // namespace Engine
