/*
 * Recolours a graphic's vertices by where they lie in its rectangle, either from a keyed ramp or
 * from two colours. The setters store a value and mark the graphic dirty, and the colours
 * themselves are worked out in ModifyMesh, which reads each vertex, changes only its colour and
 * writes it back. The registrations at the end tie enum values and fields to their names.
 */
#include "engine/ui/KeyedGradient.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

#include <cmath>
#include <utility>

namespace Engine {

void KeyedGradient::SetEffectGradient(ColorGradient value) {
    gradient_ = std::move(value);
    SetGraphicDirty();
}

void KeyedGradient::SetBlendMode(Blend value) {
    blend_ = value;
    SetGraphicDirty();
}

void KeyedGradient::SetOffset(float value) {
    // One unit is the whole length of the ramp, so the limits shift it by at most one full length
    // either way.
    offset_ = Mathf::Clamp(value, -1.0f, 1.0f);
    SetGraphicDirty();
}

void KeyedGradient::SetGradientType(Type value) {
    type_ = value;
    SetGraphicDirty();
}

void KeyedGradient::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect();
    // Both sizes are divisors below, so an empty rectangle, or a missing RectTransform, leaves the
    // mesh as it was.
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    UIVertex v;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.PopulateUIVertex(v, i);
        // -0.5..0.5 across the rectangle on each axis.
        const float x = (v.position.x - r.center().x) / r.width;
        const float y = (v.position.y - r.center().y) / r.height;
        float t = 0.0f;
        // Horizontal and Vertical run from 0 at the left or bottom edge to 1 at the opposite one.
        // Radial and Diamond are 0 at the centre and 1 at the middle of an edge; at a corner (0.5,
        // 0.5) they reach about 1.41 and 2.
        switch (type_) {
            case Type::Horizontal: t = x + 0.5f; break;
            case Type::Vertical: t = y + 0.5f; break;
            case Type::Radial: t = std::sqrt(x * x + y * y) * 2.0f; break;
            case Type::Diamond: t = (std::fabs(x) + std::fabs(y)) * 2.0f; break;
        }
        // Subtracting moves the ramp forward: with an offset of 0.25, the colour keyed at 0
        // appears where t is 0.25.
        const Color tint = gradient_.Evaluate(t - offset_);
        const Color base = static_cast<Color>(v.color);
        // Override needs no branch: the ramp's colour simply replaces the vertex colour.
        Color out = tint;
        if (blend_ == Blend::Add) out = base + tint;
        if (blend_ == Blend::Multiply) out = base * tint;
        v.color = Color32(out);
        vh.SetUIVertex(v, i);
    }
}

void SimpleGradient::SetTopColor(Color value) {
    top_ = value;
    SetGraphicDirty();
}

void SimpleGradient::SetBottomColor(Color value) {
    bottom_ = value;
    SetGraphicDirty();
}

void SimpleGradient::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect();
    // Width plays no part in this gradient, so only the height, the divisor below, has to be
    // positive.
    if (r.height <= 0.0f) return;
    UIVertex v;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.PopulateUIVertex(v, i);
        // In a rectangle 200 high, a vertex 50 above the bottom gets t = 0.25, a quarter of the
        // way from the bottom colour to the top one. Vertices outside the rectangle take the
        // nearer end's colour.
        const float t = Mathf::Clamp01((v.position.y - r.yMin()) / r.height);
        v.color = Color32(static_cast<Color>(v.color) * Color::Lerp(bottom_, top_, t));
        vh.SetUIVertex(v, i);
    }
}

VESK_REGISTER_ENUM(KeyedGradient::Blend, "Engine.KeyedGradient.Blend", {"Override", KeyedGradient::Blend::Override},
                   {"Add", KeyedGradient::Blend::Add}, {"Multiply", KeyedGradient::Blend::Multiply})
VESK_REGISTER_ENUM(KeyedGradient::Type, "Engine.KeyedGradient.Type", {"Horizontal", KeyedGradient::Type::Horizontal},
                   {"Vertical", KeyedGradient::Type::Vertical}, {"Radial", KeyedGradient::Type::Radial},
                   {"Diamond", KeyedGradient::Type::Diamond})

VESK_COMPONENT_FIELDS(Engine::KeyedGradient, "Engine.KeyedGradient", Engine::BaseMeshEffect) {
    f.Field("blendMode", &KeyedGradient::blend_);
    f.Field("offset", &KeyedGradient::offset_);
    f.Field("gradientType", &KeyedGradient::type_);
}

VESK_COMPONENT_FIELDS(Engine::SimpleGradient, "Engine.SimpleGradient", Engine::BaseMeshEffect) {
    f.Field("topColor", &SimpleGradient::top_);
    f.Field("bottomColor", &SimpleGradient::bottom_);
}

}  // namespace Engine
