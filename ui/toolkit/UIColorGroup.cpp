/*
 * Gives bounds-checked access by index to a serialized list of rect transforms.
 */
#include "ui/toolkit/UIColorGroup.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Vesk::UI {

Engine::RectTransform* UIColorGroup::operator[](int index) const {
    // An empty list refuses index 0 too, since 0 >= 0 holds.
    if (index < 0 || index >= static_cast<int>(uis.size())) return nullptr;
    return uis[static_cast<size_t>(index)].get();
}

}  // namespace Vesk::UI

VESK_COMPONENT(Vesk::UI::UIColorGroup, "Vesk.UI.UIColorGroup", Engine::MonoBehaviour) {
    f.Field("uis", &Vesk::UI::UIColorGroup::uis);
}
