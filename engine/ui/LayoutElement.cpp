/*
 * Stores layout sizes set by hand and asks for a new layout when one of them changes. The size
 * setters go through Set, which drops unchanged values, and the flag and priority setters make the
 * same test themselves. Changes end in SetDirty, which marks the object's RectTransform for
 * rebuild.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutElement::Set(float& field, float value) {
    // Exact comparison: writing the same size every frame costs no rebuild, while even a tiny
    // difference asks for one.
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (ignoreLayout_ == value) return;
    ignoreLayout_ = value;
    SetDirty();
}

void LayoutElement::SetMinWidth(float value) { Set(minWidth_, value); }
void LayoutElement::SetMinHeight(float value) { Set(minHeight_, value); }
void LayoutElement::SetPreferredWidth(float value) { Set(preferredWidth_, value); }
void LayoutElement::SetPreferredHeight(float value) { Set(preferredHeight_, value); }
void LayoutElement::SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
void LayoutElement::SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }

void LayoutElement::SetLayoutPriority(int value) {
    if (layoutPriority_ == value) return;
    layoutPriority_ = value;
    SetDirty();
}

// Does not test whether the element is active, so the call from OnDisable gets through as well.
// Without a RectTransform it does nothing.
void LayoutElement::SetDirty() {
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

}  // namespace Engine

VESK_COMPONENT_FIELDS(Engine::LayoutElement, "Engine.LayoutElement", Engine::UIBehaviour) {
    using Engine::LayoutElement;
    // The strings are the registered names, kept apart from the member names, so renaming a member
    // need not change them.
    f.Field("ignoreLayout", &LayoutElement::ignoreLayout_);
    f.Field("minWidth", &LayoutElement::minWidth_);
    f.Field("minHeight", &LayoutElement::minHeight_);
    f.Field("preferredWidth", &LayoutElement::preferredWidth_);
    f.Field("preferredHeight", &LayoutElement::preferredHeight_);
    f.Field("flexibleWidth", &LayoutElement::flexibleWidth_);
    f.Field("flexibleHeight", &LayoutElement::flexibleHeight_);
    f.Field("layoutPriority", &LayoutElement::layoutPriority_);
}
