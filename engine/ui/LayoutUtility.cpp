/*
 * Resolves one layout value from the components on a rectangle's object, in a single scan that
 * carries the best value and its priority so far. The size getters differ only in the property
 * they pass to it, with axis 0 meaning width and any other axis height.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace Engine {

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, float (*property)(const ILayoutElement&),
                                       float defaultValue) {
    const GameObject* go = rect.gameObject();
    // Without an object the result is 0, whatever `defaultValue` says.
    if (!go) return 0.0f;
    float value = defaultValue;
    int maxPriority = std::numeric_limits<int>::min();
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        auto* element = dynamic_cast<const ILayoutElement*>(c);
        if (!element) continue;
        if (auto* b = c->AsBehaviour(); b && !b->isActiveAndEnabled()) continue;
        const int priority = element->layoutPriority();
        if (priority < maxPriority) continue;
        const float v = property(*element);
        // A negative value means "not set". It is skipped before maxPriority rises, so an element
        // that leaves the value open does not hide those of lower priority: priority 1 with -1,
        // then priority 0 with 40 and 60, gives 60.
        if (v < 0.0f) continue;
        if (priority > maxPriority) {
            value = v;
            maxPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // The two lookups are independent and may be decided by different elements; the larger wins,
    // so a minimum of 80 with a preferred 50 gives 80.
    if (axis == 0) {
        return std::max(GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f),
                        GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f));
    }
    return std::max(GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f),
                    GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace Engine
