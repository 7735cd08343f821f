/*
 * Finds the graphic and its material in Start, then calls the derived class's WriteValues from
 * Update. Derived classes reach the material through the Read and Write helpers, which test for it
 * themselves and so can be called before Start has run.
 */
#include "ui/decor/ShaderValueAnimator.h"

#include "base/Format.h"
#include "engine/asset/Material.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "ui/decor/OwnMaterial.h"

void ShaderValueAnimator::Start() {
    graphic_ = Engine::Ref<Engine::Graphic>(GetComponent<Engine::Graphic>());
    animat_ = OwnMaterial(graphic_.get());
    // The graphic is tested first because OwnMaterial also gives null without a graphic; this way
    // a single message names the real cause.
    if (!graphic_) {
        Engine::Debug::LogError(Text::Format("[UIFX] {0} : Not found Graphic", gameObject()->name()));
    } else if (!animat_) {
        Engine::Debug::LogError(Text::Format("[UIFX] {0} : Not found Material", gameObject()->name()));
    }
}

void ShaderValueAnimator::Update() {
    // After a failed Start the component stays in place and each update does nothing, so the error
    // is logged once and not every frame.
    if (animat_) WriteValues();
}

float ShaderValueAnimator::ReadFloat(std::string_view property) const {
    return animat_ ? animat_->GetFloat(property) : 0.0f;
}

Engine::Color ShaderValueAnimator::ReadColor(std::string_view property) const {
    return animat_ ? animat_->GetColor(property) : Engine::Color::clear;
}

Engine::Vector4 ShaderValueAnimator::ReadVector(std::string_view property) const {
    return animat_ ? animat_->GetVector(property) : Engine::Vector4::zero;
}

// The write helpers can be const because they change the material and not the component.
void ShaderValueAnimator::WriteFloat(std::string_view property, float value) const {
    if (animat_) animat_->SetFloat(property, value);
}

void ShaderValueAnimator::WriteColor(std::string_view property, Engine::Color value) const {
    if (animat_) animat_->SetColor(property, value);
}

void ShaderValueAnimator::WriteVector(std::string_view property, Engine::Vector4 value) const {
    if (animat_) animat_->SetVector(property, value);
}

VESK_COMPONENT(ShaderValueAnimator, "ShaderValueAnimator", Engine::MonoBehaviour) { f.Abstract(); }
