#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

// Keeps its rectangle at an aspect ratio (width / height): one side follows the other, or the
// rectangle fits inside or covers its parent.
class AspectRatioFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class AspectMode { None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2, FitInParent = 3, EnvelopeParent = 4 };

    AspectMode aspectMode() const { return aspectMode_; }
    void SetAspectMode(AspectMode value);
    float aspectRatio() const { return aspectRatio_; }
    void SetAspectRatio(float value);

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    void OnEnable() override { UpdateRect(); }
    void OnRectTransformDimensionsChange() override { UpdateRect(); }

private:
    VESK_SERIALIZED(AspectRatioFitter);

    void UpdateRect();
    Vector2 ParentSize() const;
    float SizeDeltaToProduceSize(float size, int axis) const;

    AspectMode aspectMode_ = AspectMode::None;
    float aspectRatio_ = 1.0f;
    bool updating_ = false;
};

}  // namespace Engine
