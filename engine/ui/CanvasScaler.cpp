/*
 * Works out a scale factor and a pixels-per-unit value and writes both to the canvas beside it.
 * Handle does the writing, and runs on enable, at each Update and after every setter, so a new
 * setting takes effect at once. ComputeScaleFactor changes nothing but the remembered match in
 * matched_. On disable the canvas gets fixed neutral values instead.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace Engine {

namespace {

// Units to the inch, so density divided by this gives pixels per unit: 96 dpi in points is 96 /
// 72, about 1.33.
float TargetDpi(CanvasScaler::Unit unit) {
    switch (unit) {
        case CanvasScaler::Unit::Centimeters: return 2.54f;
        case CanvasScaler::Unit::Millimeters: return 25.4f;
        case CanvasScaler::Unit::Inches: return 1.0f;
        case CanvasScaler::Unit::Points: return 72.0f;
        case CanvasScaler::Unit::Picas: return 6.0f;
    }
    return 1.0f;
}

}  // namespace

Canvas* CanvasScaler::OwnCanvas() const { return canvas_.Get(*this); }

float CanvasScaler::MatchedScale(float widthScale, float heightScale) const {
    Matched& m = matched_;
    // Exact float compares are enough, as an unchanged screen and reference resolution give the
    // same quotients every frame.
    if (m.valid && m.widthScale == widthScale && m.heightScale == heightScale && m.match == matchWidthOrHeight_) {
        return m.scale;
    }
    // Averaged in log space, so matching halfway between a doubled width and an unchanged
    // height gives sqrt(2), not 1.5.
    const float logWidth = std::log2(widthScale);
    const float logHeight = std::log2(heightScale);
    // Logarithms make opposite changes cancel: scales of 2 and 0.5 matched halfway are 1 and -1,
    // which average to 0 and give 1, where a plain average gives 1.25.
    m = Matched{widthScale, heightScale, matchWidthOrHeight_,
                std::pow(2.0f, Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight_)), true};
    return m.scale;
}

float CanvasScaler::ComputeScaleFactor() const {
    const Canvas* canvas = OwnCanvas();
    // A world-space canvas ignores the scale mode and the screen altogether.
    if (canvas && canvas->renderMode() == RenderMode::WorldSpace) return dynamicPixelsPerUnit_;
    switch (uiScaleMode_) {
        case ScaleMode::ConstantPixelSize: return scaleFactor_;
        case ScaleMode::ScaleWithScreenSize: {
            const float w = static_cast<float>(Screen::width()) / referenceResolution_.x;
            const float h = static_cast<float>(Screen::height()) / referenceResolution_.y;
            switch (screenMatchMode_) {
                case ScreenMatchMode::MatchWidthOrHeight: return MatchedScale(w, h);
                // With a 1600 by 900 screen and an 800 by 600 reference the scales are 2 and 1.5.
                // Expand takes 1.5, so the whole reference area fits; Shrink takes 2, so the
                // screen spans only 450 reference units in height.
                case ScreenMatchMode::Expand: return std::min(w, h);
                case ScreenMatchMode::Shrink: return std::max(w, h);
            }
            return 1.0f;
        }
        case ScaleMode::ConstantPhysicalSize: {
            // A density of 0 would give a scale of 0, so the fallback stands in for it.
            const float dpi = Screen::dpi() == 0.0f ? fallbackScreenDPI_ : Screen::dpi();
            return dpi / TargetDpi(physicalUnit_);
        }
    }
    return 1.0f;
}

void CanvasScaler::Handle() {
    // Setters called while disabled only store their value; OnEnable applies it later.
    if (!isActiveAndEnabled()) return;
    Canvas* canvas = OwnCanvas();
    if (!canvas || !canvas->isRootCanvas()) return;
    canvas->SetScaleFactor(ComputeScaleFactor());
    float ppu = referencePixelsPerUnit_;
    // With the defaults in points this is 100 * 72 / 96 = 75.
    if (uiScaleMode_ == ScaleMode::ConstantPhysicalSize) ppu = referencePixelsPerUnit_ * TargetDpi(physicalUnit_) / defaultSpriteDPI_;
    canvas->SetReferencePixelsPerUnit(ppu);
}

void CanvasScaler::OnEnable() { Handle(); }

// Writes to the canvas directly, as Handle would either do nothing or apply the scaler's own
// settings again.
void CanvasScaler::OnDisable() {
    if (Canvas* canvas = OwnCanvas()) {
        canvas->SetScaleFactor(1.0f);
        canvas->SetReferencePixelsPerUnit(100.0f);
    }
}

// Picks up changes of screen size or density, which reach the scaler in no other way.
void CanvasScaler::Update() { Handle(); }

VESK_REGISTER_ENUM(CanvasScaler::ScaleMode, "Engine.CanvasScaler.ScaleMode",
          {"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
          {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize},
          {"ConstantPhysicalSize", CanvasScaler::ScaleMode::ConstantPhysicalSize})
VESK_REGISTER_ENUM(CanvasScaler::ScreenMatchMode, "Engine.CanvasScaler.ScreenMatchMode",
          {"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
          {"Expand", CanvasScaler::ScreenMatchMode::Expand}, {"Shrink", CanvasScaler::ScreenMatchMode::Shrink})
VESK_REGISTER_ENUM(CanvasScaler::Unit, "Engine.CanvasScaler.Unit", {"Centimeters", CanvasScaler::Unit::Centimeters},
          {"Millimeters", CanvasScaler::Unit::Millimeters}, {"Inches", CanvasScaler::Unit::Inches},
          {"Points", CanvasScaler::Unit::Points}, {"Picas", CanvasScaler::Unit::Picas})

VESK_COMPONENT_FIELDS(Engine::CanvasScaler, "Engine.CanvasScaler", Engine::UIBehaviour) {
    f.Field("uiScaleMode", &CanvasScaler::uiScaleMode_);
    f.Field("scaleFactor", &CanvasScaler::scaleFactor_);
    f.Field("referenceResolution", &CanvasScaler::referenceResolution_);
    f.Field("screenMatchMode", &CanvasScaler::screenMatchMode_);
    f.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_);
    f.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit_);
    f.Field("physicalUnit", &CanvasScaler::physicalUnit_);
    // This field, defaultSpriteDPI and dynamicPixelsPerUnit have no setter. Handle reads what it
    // needs afresh, so a value bound here counts from the next Update.
    f.Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI_);
    f.Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI_);
    f.Field("dynamicPixelsPerUnit", &CanvasScaler::dynamicPixelsPerUnit_);
}

}  // namespace Engine
