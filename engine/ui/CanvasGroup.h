#pragma once

#include "engine/object/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Serialized.h"

namespace Engine {

class GameObject;

// Alpha, input and hit blocking for an object and everything below it. Groups multiply up the
// hierarchy until one that ignores its parents. Changing `interactable` tells the selectables
// below at once, as their look depends on it.
class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float value);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    // The product of the enabled groups' alphas on and above the object.
    static float EffectiveAlpha(const GameObject& object);
    // False when an enabled group on or above the object (up to one that ignores its parents)
    // is not interactable.
    static bool AllowsInteraction(const GameObject& object);

private:
    VESK_SERIALIZED(CanvasGroup);

    void NotifyChanged();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine
