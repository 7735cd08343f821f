/*
 * Declares a layout element whose answers are plain stored values. The getters hand them to the
 * layout through the ILayoutElement and ILayoutIgnorer interfaces, and both the setters and the
 * lifecycle hooks request a rebuild when those answers may have changed.
 */
#pragma once

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

// Sizes set by hand for the layout (priority 1, above graphics and groups); -1 leaves a value
// to the other elements. `ignoreLayout` takes the object out of its parent's layout group.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value);
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float value);
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float value);
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float value);
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float value);
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float value);
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float value);
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int value);

    // Nothing to compute in either pass: the sizes are stored, not derived from children or
    // content.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    // Turning the element on or off changes which sizes count, so both ask for a new layout.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }
    // Animation may write the fields directly, past the setters and their change test, so the
    // rebuild is requested unconditionally.
    void OnDidApplyAnimationProperties() override { SetDirty(); }

private:
    VESK_SERIALIZED(LayoutElement);

    // Takes the member by reference, so the six size setters share one compare, store and mark
    // step.
    void Set(float& field, float value);
    void SetDirty();

    bool ignoreLayout_ = false;
    // Negative means not set, which differs from 0, a real size of nothing.
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

}  // namespace Engine
