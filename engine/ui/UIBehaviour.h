#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

namespace Engine {

class RectTransform;

// Base of the UI toolkit's components: the notifications the layout pass and the rect
// transforms send (size changes, parent and children changes, canvas group changes).
class UIBehaviour : public MonoBehaviour {
public:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour& other) : MonoBehaviour(other) {}
    UIBehaviour& operator=(const UIBehaviour& other) {
        MonoBehaviour::operator=(other);
        return *this;
    }

    virtual bool IsActive() const { return isActiveAndEnabled(); }
    bool IsDestroyed() const { return !IsAlive(); }

    // The object's transform as a rect transform; null for a plain transform.
    RectTransform* rectTransform() const;

    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    virtual void OnCanvasGroupChanged() {}
    virtual void OnCanvasHierarchyChanged() {}
    virtual void OnDidApplyAnimationProperties() {}

private:
    // The transform last cast, and what the cast gave: an object's plain transform can be
    // replaced by a rect transform, which the Ref then tells.
    mutable Ref<Transform> castTransform_;
    mutable RectTransform* castRect_ = nullptr;
};

}  // namespace Engine
