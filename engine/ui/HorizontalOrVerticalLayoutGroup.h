#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in a row or a column: along the axis they follow each other with spacing, across it
// each fills or aligns in the inner height or width. With control of a size the children's
// layout sizes set their sizes; with force expand the free space goes to them as if each were
// flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float value);
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool value);
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool value);
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool value);
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool value);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    VESK_SERIALIZED(HorizontalOrVerticalLayoutGroup);

    void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool childForceExpand, float& min,
                       float& preferred, float& flexible) const;

    float spacing_ = 0.0f;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
};

}  // namespace Engine
