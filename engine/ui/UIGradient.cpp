/*
 * Tints a graphic's generated vertices with a two-colour gradient. The setters store a value and
 * mark the graphic dirty; ModifyMesh then reads those values when the mesh is built. It changes
 * vertex colours only, leaving positions and triangles as they were, so the blend between vertices
 * is left to interpolation.
 */
#include "engine/ui/UIGradient.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

#include <cmath>

namespace Engine {

void UIGradient::SetDirection(Direction value) {
    direction_ = value;
    SetGraphicDirty();
}

void UIGradient::SetColor1(Color value) {
    color1_ = value;
    SetGraphicDirty();
}

void UIGradient::SetColor2(Color value) {
    color2_ = value;
    SetGraphicDirty();
}

void UIGradient::SetRotation(float value) {
    rotation_ = value;
    SetGraphicDirty();
}

void UIGradient::SetOffset(float value) {
    // One unit of offset moves the blend by half the rectangle, so -1 to 1 covers a half shift
    // either way.
    offset_ = Mathf::Clamp(value, -1.0f, 1.0f);
    SetGraphicDirty();
}

void UIGradient::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect();
    // The size is a divisor below, so an empty rectangle, or a missing rect transform, leaves the
    // mesh untouched.
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    float angle = 0.0f;
    // Angles run from the positive x axis towards positive y, so Vertical puts color1 at the
    // lowest y and color2 at the highest.
    switch (direction_) {
        case Direction::Horizontal: angle = 0.0f; break;
        case Direction::Vertical: angle = 90.0f; break;
        case Direction::Angle: angle = rotation_; break;
        case Direction::Diagonal: angle = 45.0f; break;
    }
    const float rad = angle * Mathf::Deg2Rad;
    const Vector2 dir(std::cos(rad), std::sin(rad));
    UIVertex v;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.PopulateUIVertex(v, i);
        // 0 at the rectangle's start side, 1 at its end, along the direction.
        const Vector2 local((v.position.x - r.center().x) / r.width, (v.position.y - r.center().y) / r.height);
        // The dot product is 0 at the centre, so 0.5 makes that the midpoint. With offset 1 the
        // centre gives 0 + 0.5 + 0.5 = 1, already fully color2. The clamp is needed even without
        // an offset: at 45 degrees a corner gives about 0.71 + 0.5 = 1.21.
        const float t = Mathf::Clamp01(Vector2::Dot(local, dir) + 0.5f + offset_ * 0.5f);
        const Color tint = Color::Lerp(color1_, color2_, t);
        v.color = Color32(static_cast<Color>(v.color) * tint);
        vh.SetUIVertex(v, i);
    }
}

VESK_REGISTER_ENUM(UIGradient::Direction, "Engine.UIGradient.Direction", {"Horizontal", UIGradient::Direction::Horizontal},
                   {"Vertical", UIGradient::Direction::Vertical}, {"Angle", UIGradient::Direction::Angle},
                   {"Diagonal", UIGradient::Direction::Diagonal})

VESK_COMPONENT_FIELDS(Engine::UIGradient, "Engine.UIGradient", Engine::BaseMeshEffect) {
    f.Field("direction", &UIGradient::direction_);
    f.Field("color1", &UIGradient::color1_);
    f.Field("color2", &UIGradient::color2_);
    f.Field("rotation", &UIGradient::rotation_);
    f.Field("offset", &UIGradient::offset_);
}

}  // namespace Engine
