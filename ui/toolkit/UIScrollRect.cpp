/*
 * Makes the scroll view's own image transparent on awaking and can move each enabled axis back to
 * its start.
 */
#include "ui/toolkit/UIScrollRect.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace Vesk::UI {

void UIScrollRect::Awake() {
    // Only the alpha is 0; the image component itself stays enabled.
    if (auto* image = GetComponent<Engine::Image>()) image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    Engine::ScrollRect::Awake();
}

void UIScrollRect::ResetPosition() {
    if (horizontal()) SetHorizontalNormalizedPosition(0.0f);
    if (vertical()) SetVerticalNormalizedPosition(1.0f);
}

}  // namespace Vesk::UI

VESK_COMPONENT(Vesk::UI::UIScrollRect, "Vesk.UI.UIScrollRect", Engine::ScrollRect) {}
