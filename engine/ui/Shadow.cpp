/*
 * Gives a UI graphic drop shadows by rewriting its mesh after it is built. ModifyMesh pulls the
 * triangle vertices out of the VertexHelper into the shared scratch vector, ApplyShadow turns a
 * range into tinted copies and appends the untouched originals, and the result goes back into the
 * helper. Setters store their value and mark the graphic's vertices dirty so that the mesh is
 * built again.
 */
#include "engine/ui/Shadow.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

constexpr float MaxEffectDistance = 600.0f;

}  // namespace

// One vector serves every effect, so its contents hold only until the next effect fills it; keep
// no reference to its elements.
std::vector<UIVertex>& Shadow::Stream() {
    static std::vector<UIVertex> stream;
    return stream;
}

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::SetGraphicDirty() const {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void Shadow::SetEffectColor(Color value) {
    effectColor_ = value;
    SetGraphicDirty();
}

// Clamps each axis by itself: (1000, -2) is stored as (600, -2).
void Shadow::SetEffectDistance(Vector2 value) {
    effectDistance_ = {std::clamp(value.x, -MaxEffectDistance, MaxEffectDistance),
                       std::clamp(value.y, -MaxEffectDistance, MaxEffectDistance)};
    SetGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    useGraphicAlpha_ = value;
    SetGraphicDirty();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& verts, Color color, int start, int end, float x, float y) const {
    // The originals move to the end, so they draw over their shadow.
    for (int i = start; i < end; ++i) {
        // A copy by value, since push_back may reallocate and would invalidate a reference into
        // verts.
        UIVertex v = verts[static_cast<size_t>(i)];
        verts.push_back(v);
        v.position.x += x;
        v.position.y += y;
        Color32 c(color);
        // Slot i still holds the original here, so this reads the graphic's own alpha. An effect
        // alpha of 128 over a vertex alpha of 128 gives 128 * 128 / 255 = 64.
        if (useGraphicAlpha_) c.a = static_cast<std::uint8_t>(c.a * verts[static_cast<size_t>(i)].color.a / 255);
        v.color = c;
        verts[static_cast<size_t>(i)] = v;
    }
}

void Shadow::ApplyCopies(std::vector<UIVertex>& stream, std::span<const Vector2> factors) const {
    int start = 0;
    for (const Vector2 f : factors) {
        const int end = static_cast<int>(stream.size());
        ApplyShadow(stream, effectColor_, start, end, effectDistance_.x * f.x, effectDistance_.y * f.y);
        // The originals just appended begin at the old end, so the next factor shadows them and
        // not the finished copies.
        start = end;
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex>& stream = Stream();
    vh.GetUIVertexStream(stream);
    ApplyShadow(stream, effectColor_, 0, static_cast<int>(stream.size()), effectDistance_.x, effectDistance_.y);
    vh.AddUIVertexTriangleStream(stream);
}

// Each pass works on the originals that the pass before appended. With 6 vertices the ranges are
// [0, 6), [6, 12), [12, 18) and [18, 24), which leaves 30 vertices with the originals in the last
// 6.
void Outline::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex>& stream = Stream();
    vh.GetUIVertexStream(stream);
    const int count = static_cast<int>(stream.size());
    const Vector2 d = effectDistance();
    int start = 0;
    int end = count;
    ApplyShadow(stream, effectColor(), start, end, d.x, d.y);
    start = end;
    end = static_cast<int>(stream.size());
    ApplyShadow(stream, effectColor(), start, end, d.x, -d.y);
    start = end;
    end = static_cast<int>(stream.size());
    ApplyShadow(stream, effectColor(), start, end, -d.x, d.y);
    start = end;
    end = static_cast<int>(stream.size());
    ApplyShadow(stream, effectColor(), start, end, -d.x, -d.y);
    vh.AddUIVertexTriangleStream(stream);
}

}  // namespace Engine

VESK_COMPONENT(Engine::BaseMeshEffect, "Engine.BaseMeshEffect", Engine::UIBehaviour) { f.Abstract(); }

VESK_COMPONENT_FIELDS(Engine::Shadow, "Engine.Shadow", Engine::BaseMeshEffect) {
    f.Field("effectColor", &Engine::Shadow::effectColor_);
    f.Field("effectDistance", &Engine::Shadow::effectDistance_);
    f.Field("useGraphicAlpha", &Engine::Shadow::useGraphicAlpha_);
}

VESK_COMPONENT(Engine::Outline, "Engine.Outline", Engine::Shadow) {}
