#pragma once

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

// Clips what is below it to its own rectangle, without a graphic; hit tests below it count only
// inside that rectangle.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

private:
    VESK_SERIALIZED(RectMask2D);
};

}  // namespace Engine
