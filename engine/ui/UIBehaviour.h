#pragma once

#include "engine/object/MonoBehaviour.h"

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
};

}  // namespace Engine
