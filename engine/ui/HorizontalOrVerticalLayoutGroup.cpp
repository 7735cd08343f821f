/*
 * Shared arithmetic for laying children out in one line, along either axis. CalcAlongAxis sums up
 * what the children need and stores the totals through SetLayoutInputForAxis; SetChildrenAlongAxis
 * reads those totals back and hands out the real size, so for each axis the calculation has to run
 * first. Both get their per-child numbers from GetChildSizes, which keeps the totals and the
 * placement in agreement. Along the line sizes add up, across it the largest child decides.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/LayoutAxis.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
    if (spacing_ == value) return;
    spacing_ = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
    if (childForceExpandWidth_ == value) return;
    childForceExpandWidth_ = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    if (childForceExpandHeight_ == value) return;
    childForceExpandHeight_ = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    if (childControlWidth_ == value) return;
    childControlWidth_ = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    if (childControlHeight_ == value) return;
    childControlHeight_ = value;
    SetDirty();
}

// Without size control the child's current size serves as both minimum and preferred, so it
// neither shrinks nor grows. With control the values come from LayoutUtility.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize,
                                                    bool childForceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = OnAxis(child.sizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Force expand gives a child a share of at least 1 in the spare space but leaves a larger
    // share alone: 0 becomes 1, 3 stays 3.
    if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the line: axis 1 for a horizontal group, axis 0 for a
    // vertical one.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after each child, so the last is taken off: children of 50 and 70
    // with spacing 10 and padding 20 give 20 + 60 + 80 - 10 = 150. An empty group added none and
    // keeps just its padding.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Preferred is kept from falling below minimum, which the interpolation in
    // SetChildrenAlongAxis builds on.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = OnAxis(rectTransform()->rect().size(), axis);
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    if (alongOtherAxis) {
        const float innerSize = size - static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
        for (RectTransform* child : rectChildren_) {
            float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // Across the line each child is fitted by itself. With 180 inside the padding, minimum
            // 50 and preferred 100, a child with no flexible share gets 100, one with a share gets
            // the full 180.
            const float requiredSpace = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            const float startOffset = GetStartOffset(axis, requiredSpace);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, startOffset, requiredSpace);
            } else {
                // The child keeps its size and is only moved inside its cell: a cell of 180, a
                // child of 80 and alignment 0.5 shift it by 50.
                const float offsetInCell = (requiredSpace - OnAxis(child->sizeDelta(), axis)) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, startOffset + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    const float totalMin = GetTotalMinSize(axis);
    const float totalPreferred = GetTotalPreferredSize(axis);
    const float totalFlexible = GetTotalFlexibleSize(axis);
    // With nothing flexible to take up the spare room, the whole line is moved according to the
    // alignment. The stored total includes padding, which is taken off before asking for the
    // offset.
    if (totalFlexible == 0.0f && totalPreferred < size) {
        pos = GetStartOffset(axis, totalPreferred - static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical()));
    }
    float minMaxLerp = 0.0f;
    // How far the line gets from minimum to preferred: totals of 100 and 200 in a size of 150 give
    // 0.5, so a child with 40 and 80 gets 60. Equal totals would divide by zero and leave it at 0.
    if (totalMin != totalPreferred) minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    float itemFlexibleMultiplier = 0.0f;
    // Room beyond the preferred total is split per unit of flexible share: size 300, preferred 200
    // and a total share of 2 give 50 for each unit.
    if (size > totalPreferred && totalFlexible > 0.0f) itemFlexibleMultiplier = (size - totalPreferred) / totalFlexible;
    for (RectTransform* child : rectChildren_) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - OnAxis(child->sizeDelta(), axis)) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Moves on by the cell's size, not the child's own, so a child that keeps its size does
        // not shift the ones after it.
        pos += childSize + spacing_;
    }
}

VESK_COMPONENT_FIELDS(Engine::HorizontalOrVerticalLayoutGroup, "Engine.HorizontalOrVerticalLayoutGroup",
                      Engine::LayoutGroup) {
    f.Abstract();
    f.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing_);
    f.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth_);
    f.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight_);
    f.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth_);
    f.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight_);
}

}  // namespace Engine
