/*
 * Lets a hit test through only where the screen point lies in the object's rectangle; when
 * inactive or without a rect transform, it lets every point through.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return true;
    const RectTransform* rt = rectTransform();
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

}  // namespace Engine

VESK_COMPONENT_FIELDS(Engine::RectMask2D, "Engine.RectMask2D", Engine::UIBehaviour) {}
