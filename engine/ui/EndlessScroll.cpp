/*
 * Keeps a fixed set of children around the view's centre by moving them whole row lengths as the
 * content scrolls. Init records the children, axis and pitch and subscribes to the scroll view,
 * whose moves then reach Wrap through OnScroll.
 */
#include "engine/ui/EndlessScroll.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutAxis.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace Engine {

void EndlessScroll::Init() {
    ScrollRect* scroll = GetComponent<ScrollRect>();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    if (scroll_.get() != scroll) {
        // Calling Init again with the same scroll view keeps the one subscription; a different one
        // replaces it.
        if (ScrollRect* old = scroll_.get()) old->onValueChanged.Remove(scrollToken_);
        scroll_ = Ref<ScrollRect>(scroll);
        scrollToken_ = scroll->onValueChanged.Add(this, &EndlessScroll::OnScroll);
    }
    // Vertical only when the view scrolls just vertically; with both directions on, the row is
    // horizontal.
    axis_ = scroll->vertical() && !scroll->horizontal() ? 1 : 0;
    items_.clear();
    for (int i = 0; i < content->childCount(); ++i) {
        if (auto* rt = dynamic_cast<RectTransform*>(content->GetChild(i))) items_.emplace_back(rt);
    }
    // Taken from the first two children, so they must already be in place and the rest evenly
    // spaced. With fewer than two the pitch is 0 and Wrap does nothing.
    pitch_ = items_.size() >= 2 ? std::fabs(OnAxis(items_[1]->anchoredPosition(), axis_) - OnAxis(items_[0]->anchoredPosition(), axis_))
                                : 0.0f;
    if (auto* group = content->gameObject()->GetComponent<LayoutGroup>()) group->SetEnabled(false);
    if (auto* fitter = content->gameObject()->GetComponent<ContentSizeFitter>()) fitter->SetEnabled(false);
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    initialized_ = true;
}

void EndlessScroll::Wrap() {
    const ScrollRect* scroll = scroll_.get();
    const RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    if (!initialized_ || !view || pitch_ <= 0.0f) return;
    const float span = pitch_ * static_cast<float>(items_.size());
    const float centre = OnAxis(view->rect().center(), axis_);
    const Matrix4x4 toView = view->worldToLocalMatrix();
    for (const Ref<RectTransform>& ref : items_) {
        RectTransform* item = ref.get();
        if (!item) continue;
        const auto corners = item->GetWorldCorners();
        const float at = OnAxis(toView.MultiplyPoint3x4((corners[0] + corners[2]) * 0.5f), axis_);
        if (std::fabs(at - centre) <= span * 0.5f) continue;
        // Whole rows, so a long jump lands the child within half a row of the centre too.
        const float shift = std::round((centre - at) / span) * span;
        Vector2 position = item->anchoredPosition();
        (axis_ == 0 ? position.x : position.y) += shift;
        item->SetAnchoredPosition(position);
    }
}

void EndlessScroll::Start() {
    if (initOnStart && !initialized_) Init();
}

void EndlessScroll::OnDestroy() {
    // The subscription holds a plain pointer to this object, so it must end before the object
    // does.
    if (ScrollRect* scroll = scroll_.get()) scroll->onValueChanged.Remove(scrollToken_);
}

}  // namespace Engine

VESK_COMPONENT_FIELDS(Engine::EndlessScroll, "Engine.EndlessScroll", Engine::UIBehaviour) {
    f.Field("initOnStart", &EndlessScroll::initOnStart);
}
