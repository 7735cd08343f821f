#pragma once

#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/ColorGradient.h"
#include "engine/ui/Serialized.h"

namespace Engine {

// The extra UI views' gradient: a keyed colour ramp laid across the graphic's rectangle
// (horizontally, vertically, radially from the centre or as a diamond), blended into the
// vertex colours by override, add or multiply. The offset moves the ramp along its axis (-1..1).
class KeyedGradient : public BaseMeshEffect {
public:
    enum class Blend { Override = 0, Add = 1, Multiply = 2 };
    enum class Type { Horizontal = 0, Vertical = 1, Radial = 2, Diamond = 3 };

    const ColorGradient& effectGradient() const { return gradient_; }
    void SetEffectGradient(ColorGradient value);
    Blend blendMode() const { return blend_; }
    void SetBlendMode(Blend value);
    float offset() const { return offset_; }
    void SetOffset(float value);
    Type gradientType() const { return type_; }
    void SetGradientType(Type value);

    void ModifyMesh(VertexHelper& vh) override;

private:
    VESK_SERIALIZED(KeyedGradient);

    ColorGradient gradient_;
    Blend blend_ = Blend::Multiply;
    float offset_ = 0.0f;
    Type type_ = Type::Horizontal;
};

// The extra UI views' simple gradient: one colour at the top of the rectangle, another at the
// bottom, multiplied into the vertex colours.
class SimpleGradient : public BaseMeshEffect {
public:
    Color topColor() const { return top_; }
    void SetTopColor(Color value);
    Color bottomColor() const { return bottom_; }
    void SetBottomColor(Color value);

    void ModifyMesh(VertexHelper& vh) override;

private:
    VESK_SERIALIZED(SimpleGradient);

    Color top_ = Color::white;
    Color bottom_ = Color::black;
};

}  // namespace Engine
