#pragma once

namespace Engine {

class ILayoutElement;
class RectTransform;

// The layout sizes of a rectangle, as the layout elements on its object give them: the element
// with the highest priority that sets a value decides; among equal priorities, the largest.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
    static float GetLayoutProperty(const RectTransform& rect, float (*property)(const ILayoutElement&),
                                   float defaultValue);
};

}  // namespace Engine
