/*
 * Restricts hit tests to the object's rectangle while the mask is active, and marks the graphic's
 * material dirty when the mask is switched on or off or its show flag changes.
 */
#include "engine/ui/Mask.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

void Mask::SetShowMaskGraphic(bool value) {
    if (showMaskGraphic_ == value) return;
    showMaskGraphic_ = value;
    if (Graphic* g = graphic()) g->SetMaterialDirty();
}

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const { return IsActive() && graphic() != nullptr; }

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    // A disabled mask restricts nothing, so every point passes; a missing rect transform is
    // treated the same way below.
    if (!isActiveAndEnabled()) return true;
    const RectTransform* rt = rectTransform();
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

// Hands the base material back unchanged, whether or not the mask is enabled.
std::shared_ptr<Material> Mask::GetModifiedMaterial(std::shared_ptr<Material> baseMaterial) { return baseMaterial; }

void Mask::OnEnable() {
    if (Graphic* g = graphic()) g->SetMaterialDirty();
}

void Mask::OnDisable() {
    if (Graphic* g = graphic()) g->SetMaterialDirty();
}

}  // namespace Engine

VESK_COMPONENT_FIELDS(Engine::Mask, "Engine.Mask", Engine::UIBehaviour) {
    f.Field("showMaskGraphic", &Engine::Mask::showMaskGraphic_);
}
