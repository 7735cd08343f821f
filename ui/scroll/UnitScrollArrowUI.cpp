/*
 * Switches two arrow objects on or off according to how far a scroll view's content has moved.
 * Init looks up the view, the content and the first and last items; FixedUpdate then compares the
 * content's position with their sizes at each physics step. The references are kept but the sizes
 * are read anew, so resized content is followed, while items put in later as first or last are
 * not. A view that scrolls along both axes, or along neither, shows no arrows.
 */
#include "ui/scroll/UnitScrollArrowUI.h"

#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Unit {

// Each missing part is logged and ends the attempt. isInit_ is set only after the last lookup, so
// a failed call can be repeated, for example once the content has its first item.
void UnitScrollArrowUI::Init() {
    if (isInit_) return;
    Engine::ScrollRect* scroll = targetScroll.get();
    if (!scroll) {
        Engine::Debug::LogError("[ UnitScrollArrowUI ] Please setting target scroll !!");
        return;
    }
    if (!scroll->rectTransform()) {
        Engine::Debug::LogError("[ UnitScrollArrowUI ] Please setting target scroll RectTransform !!");
        return;
    }
    scrollRect = Engine::Ref<Engine::RectTransform>(scroll->rectTransform());
    targetContent = Engine::Ref<Engine::RectTransform>(scroll->content());
    Engine::RectTransform* content = targetContent.get();
    if (!content) {
        Engine::Debug::LogError("[ UnitScrollArrowUI ] Please setting target scroll's content !!");
        return;
    }
    Engine::Transform* first = content->childCount() > 0 ? content->GetChild(0) : nullptr;
    if (!first) {
        Engine::Debug::LogError("[ UnitScrollArrowUI ] Please setting target scroll's child item !!");
        return;
    }
    auto* firstRect = dynamic_cast<Engine::RectTransform*>(first);
    if (!firstRect) {
        Engine::Debug::LogError("[ UnitScrollArrowUI ] Please setting target scroll's child item recttransfom !!");
        return;
    }
    minItemRect = Engine::Ref<Engine::RectTransform>(firstRect);
    // The check on the first child guarantees at least one child, so this index is valid; with a
    // single child, first and last are the same item.
    auto* lastRect = dynamic_cast<Engine::RectTransform*>(content->GetChild(content->childCount() - 1));
    if (!lastRect) {
        Engine::Debug::LogError("[ UnitScrollArrowUI ] Please setting target scroll's child item UI !!");
        return;
    }
    maxItemRect = Engine::Ref<Engine::RectTransform>(lastRect);
    isInit_ = true;
}

void UnitScrollArrowUI::Start() {
    // With the flag off, Init has to be called from elsewhere, which suits content that is filled
    // after Start.
    if (isPlayOnStart) Init();
}

void UnitScrollArrowUI::FixedUpdate() {
    // Without a target the arrows keep their present state.
    if (!targetScroll) return;
    if (Engine::GameObject* min = moreMinObject.get()) {
        const bool show = IsMoreMin();
        // SetActive is called only when the state differs, not at every step.
        if (min->activeSelf() != show) min->SetActive(show);
    }
    if (Engine::GameObject* max = moreMaxObject.get()) {
        const bool show = IsMoreMax();
        if (max->activeSelf() != show) max->SetActive(show);
    }
}

bool UnitScrollArrowUI::OnlyHorizontal() const {
    const Engine::ScrollRect* s = targetScroll.get();
    return s && s->horizontal() && !s->vertical();
}

bool UnitScrollArrowUI::OnlyVertical() const {
    const Engine::ScrollRect* s = targetScroll.get();
    return s && s->vertical() && !s->horizontal();
}

// Each end test needs the measurements of Init; without them the end counts as reached.
bool UnitScrollArrowUI::HorizontalStart() const {
    const Engine::RectTransform* c = targetContent.get();
    const Engine::RectTransform* first = minItemRect.get();
    if (!c || !first) return true;
    // The start counts as reached within half an item. With a first item 100 wide the limit is
    // -50: at x -30 the arrow stays hidden, at -80 it shows.
    return c->anchoredPosition().x >= -(first->rect().width * 0.5f);
}

bool UnitScrollArrowUI::HorizontalEnd() const {
    const Engine::RectTransform* c = targetContent.get();
    const Engine::RectTransform* last = maxItemRect.get();
    const Engine::RectTransform* view = scrollRect.get();
    if (!c || !last || !view) return true;
    // With a view 300 wide, content 1000 and a last item of 100, the content is fully scrolled at
    // -700 and the end counts as reached from -650. Content narrower than the view gives a
    // positive limit, so at x 0 there is no arrow.
    return c->anchoredPosition().x <= view->rect().width - c->rect().width + last->rect().width * 0.5f;
}

bool UnitScrollArrowUI::VerticalStart() const {
    const Engine::RectTransform* c = targetContent.get();
    const Engine::RectTransform* first = minItemRect.get();
    if (!c || !first) return true;
    // The vertical position grows as the content moves up, so the sign is opposite to the
    // horizontal test: a first item 80 high gives a limit of 40.
    return c->anchoredPosition().y <= first->rect().height * 0.5f;
}

bool UnitScrollArrowUI::VerticalEnd() const {
    const Engine::RectTransform* c = targetContent.get();
    const Engine::RectTransform* last = maxItemRect.get();
    const Engine::RectTransform* view = scrollRect.get();
    if (!c || !last || !view) return true;
    // With a view 400 high, content 1000 and a last item of 80, this is -(400 - 1000 + 40), so the
    // end counts as reached from 560, half an item before the full 600.
    return c->anchoredPosition().y >= -(view->rect().height - c->rect().height + last->rect().height * 0.5f);
}

bool UnitScrollArrowUI::IsMoreMin() const {
    // The end tests return true when a reference is missing, so the negation keeps the arrow
    // hidden until Init has found the parts.
    if (OnlyHorizontal()) return !HorizontalStart();
    if (OnlyVertical()) return !VerticalStart();
    return false;
}

bool UnitScrollArrowUI::IsMoreMax() const {
    if (OnlyHorizontal()) return !HorizontalEnd();
    if (OnlyVertical()) return !VerticalEnd();
    return false;
}

}  // namespace Unit

VESK_REGISTER_ENUM(Unit::UnitScrollArrowUI::Direction, "Unit.UnitScrollArrowUI.Direction",
                   {"Horizontal", Unit::UnitScrollArrowUI::Direction::Horizontal},
                   {"Vertical", Unit::UnitScrollArrowUI::Direction::Vertical},
                   {"Both", Unit::UnitScrollArrowUI::Direction::Both})

VESK_COMPONENT(Unit::UnitScrollArrowUI, "Unit.UnitScrollArrowUI", UIBase) {
    f.Field("targetScroll", &Unit::UnitScrollArrowUI::targetScroll);
    f.Field("moreMinObject", &Unit::UnitScrollArrowUI::moreMinObject);
    f.Field("moreMaxObject", &Unit::UnitScrollArrowUI::moreMaxObject);
    f.Field("isPlayOnStart", &Unit::UnitScrollArrowUI::isPlayOnStart);
}
