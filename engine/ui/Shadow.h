#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Serialized.h"

#include <span>
#include <vector>

namespace Engine {

// A copy of the graphic's mesh behind it, moved by the effect distance and tinted with the
// effect colour (its alpha times the graphic's when useGraphicAlpha).
class Shadow : public BaseMeshEffect {
public:
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color value);
    Vector2 effectDistance() const { return effectDistance_; }
    // Each component at most 600 away.
    void SetEffectDistance(Vector2 value);
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& vh) override;

protected:
    // Turns vertices [start, end) into a tinted copy moved by (x, y) and appends the originals.
    void ApplyShadow(std::vector<struct UIVertex>& verts, Color color, int start, int end, float x, float y) const;
    // One tinted copy of the original per factor of the effect distance, in order; the original
    // ends up last (on top).
    void ApplyCopies(std::vector<struct UIVertex>& stream, std::span<const Vector2> factors) const;
    // The scratch vertices every shadow effect edits a mesh in; kept, so it allocates once warm.
    static std::vector<struct UIVertex>& Stream();

private:
    VESK_SERIALIZED(Shadow);

    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

// Four shadows, one at each diagonal of the effect distance.
class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace Engine
