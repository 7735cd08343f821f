#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {
class GridLayoutGroup;
class HorizontalLayoutGroup;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace Engine

// What the two recycling scroll views share: the content's layout groups, the spacing and grid
// row width they measure once, the axis, and the recorded content position that moves with
// the content when a view is recycled.
class LayoutScrollRect : public Engine::ScrollRect {
public:
    LayoutScrollRect() = default;
    LayoutScrollRect(const LayoutScrollRect&) = delete;
    LayoutScrollRect& operator=(const LayoutScrollRect&) = delete;

    Engine::RectTransform* rectTransform();
    // Looked up again on each use while missing.
    Engine::HorizontalLayoutGroup* horisontalLayout();
    Engine::VerticalLayoutGroup* vertialLayout();
    Engine::GridLayoutGroup* gridLayout();
    // With both axes or neither, neither holds and nothing is recycled.
    bool isHorizontal() const { return horizontal() && !vertical(); }
    bool isVertical() const { return vertical() && !horizontal(); }
    // Measured once: the last of the horizontal, vertical and grid spacings present.
    float contentSpacing();
    // Measured once: the grid's constraint count, 1 without a grid.
    int contentConstraintCount();
    // A step along the axis as a move of the content: (-value, 0) or (0, value).
    Engine::Vector2 GetVector(float value) const;
    float GetDimension(Engine::Vector2 vector) const;

    Engine::Vector2 prevPosition() const { return mPrevPosition; }
    const Engine::Bounds& viewBoundsMeasured() const { return mViewBounds; }

    using Engine::ScrollRect::SetNormalizedPosition;

    // Kept at zero.
    Engine::Vector2 dragOffset;

protected:
    void UpdatePrevData() override;
    // mViewBounds: the viewport's rectangle in its own space.
    void MeasureViewBounds();
    // Moves the content, the recorded position and a drag's start together, so a drag goes on
    // smoothly after a view was moved.
    void ShiftContent(Engine::Vector2 by);
    // The sibling at index as a rect transform, or none.
    Engine::RectTransform* ContentChild(int index) const;

    Engine::Bounds mViewBounds;
    Engine::Vector2 mPrevPosition;

private:
    Engine::Ref<Engine::RectTransform> mRectTransform;
    Engine::Ref<Engine::HorizontalLayoutGroup> mHLayout;
    Engine::Ref<Engine::VerticalLayoutGroup> mVLayout;
    Engine::Ref<Engine::GridLayoutGroup> mGLayout;
    float mContentSpacing = -1.0f;
    int mContentConstraintCount = 0;
};
