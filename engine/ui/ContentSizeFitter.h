#pragma once

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

// Sizes its own rectangle to the minimum or preferred size of its object's layout elements
// (a text's, a group's), per axis.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode value);
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
    void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    VESK_SERIALIZED(ContentSizeFitter);

    void HandleSelfFittingAlongAxis(int axis);
    void SetDirty();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace Engine
