/*
 * Runs the shared line layout with isVertical false, which makes axis 0 the one children are lined
 * up on and axis 1 the one they are fitted across.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/serialize/ComponentRegistry.h"

namespace Engine {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base step comes first, ahead of the pass over the children.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

}  // namespace Engine

VESK_COMPONENT(Engine::HorizontalLayoutGroup, "Engine.HorizontalLayoutGroup", Engine::HorizontalOrVerticalLayoutGroup) {}
