/*
 * Turns the device's safe area into anchor fractions of the screen and puts them on a
 * RectTransform. The screen size is taken in the constructors, while the safe area is read on each
 * GetAnchor call. Start picks the target before it calls Apply, which does nothing without one.
 */
#include "ui/decor/SafeArea.h"

#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace {

Engine::Vector2 ScreenSize() {
    return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

}  // namespace

SafeArea::SafeArea() : screen(ScreenSize()) {}

SafeArea::SafeArea(const SafeArea& other)
    : Engine::MonoBehaviour(other), isSafeArea(other.isSafeArea), rectTransform(other.rectTransform), screen(ScreenSize()) {}

void SafeArea::Start() {
    // A target set in the template wins; the cast gives null when the object has a plain
    // transform.
    if (!rectTransform) rectTransform = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(transform()));
    Apply();
}

void SafeArea::Apply() {
    Engine::RectTransform* panel = rectTransform.get();
    if (!panel) return;
    const SafeAreaAnchor anchor = GetAnchor(isSafeArea);
    panel->SetAnchorMin(anchor.anchorMin());
    panel->SetAnchorMax(anchor.anchorMax());
}

SafeArea::SafeAreaAnchor SafeArea::GetAnchor(bool fitInside) const {
    const Engine::Rect s = Engine::Screen::safeArea();
    const float W = screen.x;
    const float H = screen.y;
    // An empty safe area (or screen) would collapse the panel or divide by zero: full screen.
    if (s.width <= 0.0f || s.height <= 0.0f || W <= 0.0f || H <= 0.0f) return {Engine::Vector2::zero, Engine::Vector2::one};
    // On a 1000 by 2000 screen with a safe area at y 100 and height 1800, the vertical anchors are
    // 0.05 and 0.95.
    if (fitInside) return {{s.x / W, s.y / H}, {(s.x + s.width) / W, (s.y + s.height) / H}};
    // The same screen gives -0.05 and 2000 / 1900, about 1.053, so the panel reaches past both
    // edges of its parent.
    return {{-(s.x / W), -(s.y / H)}, {W / (s.x + s.width), H / (s.y + s.height)}};
}

VESK_COMPONENT(SafeArea, "SafeArea", Engine::MonoBehaviour) {
    f.Field("isSafeArea", &SafeArea::isSafeArea);
    f.Field("rectTransform", &SafeArea::rectTransform);
}
