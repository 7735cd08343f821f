/*
 * Finds a UI component's rect transform through a cached cast, and registers UIBehaviour and
 * RectTransform with the component registry. The rect's settings are registered as getter and
 * setter pairs rather than as fields, so a value written through the registry passes through the
 * same setters that code calls.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* UIBehaviour::rectTransform() const {
    Transform* t = transform();
    if (!t) return nullptr;
    // The cast runs again only when the object's transform differs from the one seen last. A plain
    // transform stores null beside its own reference, so that answer is cached too. castTransform_
    // and castRect_ must change together.
    if (castTransform_.get() != t) {
        castTransform_ = Ref<Transform>(t);
        castRect_ = dynamic_cast<RectTransform*>(t);
    }
    return castRect_;
}

}  // namespace Engine

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(Engine::UIBehaviour, "Engine.UIBehaviour", Engine::MonoBehaviour) { f.Abstract(); }

VESK_COMPONENT(Engine::RectTransform, "Engine.RectTransform", Engine::Transform) {
    using Engine::RectTransform;
    using Engine::Vector2;
    f.Property<Vector2>(
        "anchorMin", [](const RectTransform& r) { return r.anchorMin(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchorMin(v); });
    f.Property<Vector2>(
        "anchorMax", [](const RectTransform& r) { return r.anchorMax(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchorMax(v); });
    f.Property<Vector2>(
        "anchoredPosition", [](const RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
    f.Property<Vector2>(
        "sizeDelta", [](const RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
    f.Property<Vector2>(
        "pivot", [](const RectTransform& r) { return r.pivot(); }, [](RectTransform& r, Vector2 v) { r.SetPivot(v); });
}
