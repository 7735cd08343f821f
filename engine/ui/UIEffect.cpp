/*
 * Holds the settings of a material effect and applies them to a copy of the graphic's material.
 * The setters and the enable and disable hooks only store state and mark the material dirty;
 * GetModifiedMaterial does the work when it is asked for the material. It reads the settings at
 * that moment, so a change shows up only in a material requested after it.
 */
#include "engine/ui/UIEffect.h"

#include "engine/asset/Material.h"
#include "engine/math/Mathf.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace Engine {

Graphic* UIEffect::graphic() const { return GetComponent<Graphic>(); }

// Does nothing on an object without a graphic, so the setters can be called before one is added.
void UIEffect::SetMaterialDirty() const {
    if (Graphic* g = graphic()) g->SetMaterialDirty();
}

void UIEffect::SetEffectMode(EffectMode value) {
    effectMode_ = value;
    SetMaterialDirty();
}

void UIEffect::SetColorMode(ColorMode value) {
    colorMode_ = value;
    SetMaterialDirty();
}

// The factor is clamped before it is stored: 1.7 becomes 1 and -0.2 becomes 0.
void UIEffect::SetEffectFactor(float value) {
    effectFactor_ = Mathf::Clamp01(value);
    SetMaterialDirty();
}

void UIEffect::SetColorFactor(float value) {
    colorFactor_ = Mathf::Clamp01(value);
    SetMaterialDirty();
}

std::shared_ptr<Material> UIEffect::GetModifiedMaterial(std::shared_ptr<Material> baseMaterial) {
    // A disabled component or mode None hands back the same pointer, with no copy made. Together
    // with the dirty mark in OnDisable, this is how a graphic gets its plain material back.
    if (!isActiveAndEnabled() || !baseMaterial || effectMode_ == EffectMode::None) return baseMaterial;
    // The floats go on a clone because other graphics may share the base material. Modes travel as
    // their enum numbers, so Sepia is written as 2.0.
    auto material = std::static_pointer_cast<Material>(baseMaterial->Clone());
    material->SetFloat("_EffectMode", static_cast<float>(effectMode_));
    material->SetFloat("_EffectFactor", effectFactor_);
    material->SetFloat("_ColorMode", static_cast<float>(colorMode_));
    material->SetFloat("_ColorFactor", colorFactor_);
    return material;
}

VESK_REGISTER_ENUM(UIEffect::EffectMode, "Engine.UIEffect.EffectMode", {"None", UIEffect::EffectMode::None},
                   {"Grayscale", UIEffect::EffectMode::Grayscale}, {"Sepia", UIEffect::EffectMode::Sepia},
                   {"Nega", UIEffect::EffectMode::Nega}, {"Pixel", UIEffect::EffectMode::Pixel})
VESK_REGISTER_ENUM(UIEffect::ColorMode, "Engine.UIEffect.ColorMode", {"Multiply", UIEffect::ColorMode::Multiply},
                   {"Fill", UIEffect::ColorMode::Fill}, {"Add", UIEffect::ColorMode::Add},
                   {"Subtract", UIEffect::ColorMode::Subtract})

VESK_COMPONENT_FIELDS(Engine::UIEffect, "Engine.UIEffect", Engine::UIBehaviour) {
    f.Field("effectMode", &UIEffect::effectMode_);
    f.Field("colorMode", &UIEffect::colorMode_);
    f.Field("effectFactor", &UIEffect::effectFactor_);
    f.Field("colorFactor", &UIEffect::colorFactor_);
}

}  // namespace Engine
