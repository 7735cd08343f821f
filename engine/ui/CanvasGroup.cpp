/*
 * Combines group settings on demand by walking from an object up its parents, and announces a
 * change by walking down from the group. The upward walks read the live fields of enabled groups
 * at every call, so no combined value is kept that could go stale. Only a real change of
 * interactable or of the parent cut-off sends the notice; alpha is stored silently.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

namespace {

// Inactive or disabled behaviours are passed over, but their children are still visited. A nested
// group that ignores its parents does not end the walk either.
void NotifySubtree(Transform* t) {
    GameObject* go = t->gameObject();
    for (int i = 0; i < go->componentCount(); ++i) {
        auto* b = dynamic_cast<UIBehaviour*>(go->GetComponentAt(i));
        if (b && b->isActiveAndEnabled()) b->OnCanvasGroupChanged();
    }
    for (int i = 0; i < t->childCount(); ++i) NotifySubtree(t->GetChild(i));
}

}  // namespace

void CanvasGroup::SetAlpha(float value) { alpha_ = Mathf::Clamp01(value); }

void CanvasGroup::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    NotifyChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (ignoreParentGroups_ == value) return;
    ignoreParentGroups_ = value;
    NotifyChanged();
}

void CanvasGroup::NotifyChanged() {
    if (transform()) NotifySubtree(transform());
}

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) const { return blocksRaycasts_; }

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1.0f;
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        bool stop = false;
        for (int i = 0; i < go->componentCount(); ++i) {
            auto* g = dynamic_cast<const CanvasGroup*>(go->GetComponentAt(i));
            if (!g || !g->enabled()) continue;
            a *= g->alpha_;
            stop = stop || g->ignoreParentGroups_;
        }
        // Tested once the whole object is read, so component order does not matter: two groups of
        // 0.5 on one object give 0.25 even if the first ignores its parents.
        if (stop) break;
    }
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        bool stop = false;
        for (int i = 0; i < go->componentCount(); ++i) {
            auto* g = dynamic_cast<const CanvasGroup*>(go->GetComponentAt(i));
            if (!g || !g->enabled()) continue;
            // Comes before the parent cut-off is read, so a group that is not interactable blocks
            // its object even when it ignores its parents.
            if (!g->interactable_) return false;
            stop = stop || g->ignoreParentGroups_;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace Engine

VESK_COMPONENT_FIELDS(Engine::CanvasGroup, "Engine.CanvasGroup", Engine::Behaviour) {
    using Engine::CanvasGroup;
    f.Field("alpha", &CanvasGroup::alpha_);
    f.Field("interactable", &CanvasGroup::interactable_);
    f.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
    f.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}
