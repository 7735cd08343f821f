#pragma once

#include "engine/math/Color.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Serialized.h"

namespace Engine {

// Tints the graphic's vertices from one colour to another across its rectangle (horizontally,
// vertically, at an angle, or between opposite corners), multiplying their colours.
class UIGradient : public BaseMeshEffect {
public:
    enum class Direction { Horizontal = 0, Vertical = 1, Angle = 2, Diagonal = 3 };

    Direction direction() const { return direction_; }
    void SetDirection(Direction value);
    Color color1() const { return color1_; }
    void SetColor1(Color value);
    Color color2() const { return color2_; }
    void SetColor2(Color value);
    // Degrees, for Angle.
    float rotation() const { return rotation_; }
    void SetRotation(float value);
    // Moves the blend along the direction, -1..1.
    float offset() const { return offset_; }
    void SetOffset(float value);

    void ModifyMesh(VertexHelper& vh) override;

private:
    VESK_SERIALIZED(UIGradient);

    Direction direction_ = Direction::Vertical;
    Color color1_ = Color::white;
    Color color2_ = Color::white;
    float rotation_ = 0.0f;
    float offset_ = 0.0f;
};

}  // namespace Engine
