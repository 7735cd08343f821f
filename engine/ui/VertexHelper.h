#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <array>
#include <vector>

namespace Engine {

struct UIVertex {
    Vector3 position;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    Vector2 uv1;

    static UIVertex simpleVert() { return {}; }
};

// The vertices and triangles a graphic generates; nothing draws them, so they are the record of
// what would be drawn. Keeps its storage across rebuilds.
class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(verts_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(Vector3 position, Color32 color, Vector2 uv0);
    void AddVert(const UIVertex& vertex) { verts_.push_back(vertex); }
    void AddTriangle(int a, int b, int c);
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
    void PopulateUIVertex(UIVertex& vertex, int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);

    // Every triangle's three vertices in a row.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Replaces the contents with a triangle stream.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    const std::vector<UIVertex>& vertices() const { return verts_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> verts_;
    std::vector<int> indices_;
};

}  // namespace Engine
