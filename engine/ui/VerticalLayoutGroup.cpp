/*
 * Lays out children in a column by passing each layout step to the shared base with its axis, 0
 * for horizontal and 1 for vertical, and true for a vertical group.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/serialize/ComponentRegistry.h"

namespace Engine {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The LayoutGroup step runs before this group's own calculation, and only in the horizontal
    // pass.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace Engine

VESK_COMPONENT(Engine::VerticalLayoutGroup, "Engine.VerticalLayoutGroup", Engine::HorizontalOrVerticalLayoutGroup) {}
