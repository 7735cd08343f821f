#pragma once

#include "engine/ui/Serialized.h"
#include "engine/ui/Shadow.h"

namespace Engine {

// The UI effects' shadow: the engine shadow with a choice of style. Shadow3 stacks three copies
// (the distance, its x alone and its y alone) for a solid drop; Outline draws the four
// diagonals and Outline8 adds the four sides.
class UIShadow : public Shadow {
public:
    enum class ShadowStyle { None = 0, Shadow = 1, Outline = 2, Outline8 = 3, Shadow3 = 4 };

    ShadowStyle style() const { return style_; }
    void SetStyle(ShadowStyle value);

    void ModifyMesh(VertexHelper& vh) override;

private:
    VESK_SERIALIZED(UIShadow);

    ShadowStyle style_ = ShadowStyle::Shadow;
};

// The extra UI views' outline: eight copies around the graphic (diagonals and sides), which
// closes the gaps the four-copy outline leaves at thick distances.
class SmoothOutline : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace Engine
