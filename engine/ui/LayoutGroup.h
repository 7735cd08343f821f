#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

#include <cstdint>
#include <vector>

namespace Engine {

class RectTransform;

// Base of the layout groups: collects the active children that take part (not ignoring the
// layout), offers its totals as a layout element, and places children from an edge. It is
// rebuilt when its size, its padding or alignment, or its set of active children changes (the
// pass compares the children with those of the last look).
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);
    LayoutGroup& operator=(const LayoutGroup&) = delete;

    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset value);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;
    float minWidth() const override { return totalMinSize_.x; }
    float preferredWidth() const override { return totalPreferredSize_.x; }
    float flexibleWidth() const override { return totalFlexibleSize_.x; }
    float minHeight() const override { return totalMinSize_.y; }
    float preferredHeight() const override { return totalPreferredSize_.y; }
    float flexibleHeight() const override { return totalFlexibleSize_.y; }
    int layoutPriority() const override { return 0; }

    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override;
    void OnDidApplyAnimationProperties() override;

    // For the layout pass: every enabled group looks whether its children changed. False when
    // none had, so no group was told.
    static bool CheckChildrenOfAll();

protected:
    float GetTotalMinSize(int axis) const { return axis == 0 ? totalMinSize_.x : totalMinSize_.y; }
    float GetTotalPreferredSize(int axis) const { return axis == 0 ? totalPreferredSize_.x : totalPreferredSize_.y; }
    float GetTotalFlexibleSize(int axis) const { return axis == 0 ? totalFlexibleSize_.x : totalFlexibleSize_.y; }
    // Where content of that size starts along the axis, from the padding and the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    void SetChildAlongAxis(RectTransform& rect, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) const;
    bool isRootLayoutGroup() const;
    void SetDirty();
    // Called by the first pass once the children to lay out are collected.
    virtual void OnChildrenCollected() {}
    // Reverses the collected children, not the hierarchy.
    void ReverseChildren();

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;

private:
    VESK_SERIALIZED(LayoutGroup);

    std::uint64_t ChildrenSignature() const;

    Vector2 totalMinSize_;
    Vector2 totalPreferredSize_;
    Vector2 totalFlexibleSize_;
    std::uint64_t childrenSignature_ = 0;
};

}  // namespace Engine
