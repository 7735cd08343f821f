/*
 * Turns the fit mode of each axis into a size for the object's own rectangle. Setters, enabling
 * and dimension changes only mark the rectangle for a layout rebuild; the size is written when
 * SetLayoutHorizontal or SetLayoutVertical is called.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    if (horizontalFit_ == value) return;
    horizontalFit_ = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    if (verticalFit_ == value) return;
    verticalFit_ = value;
    SetDirty();
}

// Axis 0 is horizontal and 1 vertical. An Unconstrained axis returns before any write, so its size
// stays as set elsewhere.
void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    const FitMode fitting = axis == 0 ? horizontalFit_ : verticalFit_;
    RectTransform* rt = rectTransform();
    if (fitting == FitMode::Unconstrained || !rt) return;
    const float size = fitting == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::OnDisable() {
    // Marks directly instead of through SetDirty, whose IsActive check could drop the request
    // while the component is being switched off.
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void ContentSizeFitter::SetDirty() {
    if (!IsActive()) return;
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

VESK_REGISTER_ENUM(ContentSizeFitter::FitMode, "Engine.ContentSizeFitter.FitMode",
          {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained}, {"MinSize", ContentSizeFitter::FitMode::MinSize},
          {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize})

VESK_COMPONENT_FIELDS(Engine::ContentSizeFitter, "Engine.ContentSizeFitter", Engine::UIBehaviour) {
    // Bound straight to the members, so values set this way pass by the setters and their
    // SetDirty.
    f.Field("horizontalFit", &ContentSizeFitter::horizontalFit_);
    f.Field("verticalFit", &ContentSizeFitter::verticalFit_);
}

}  // namespace Engine
