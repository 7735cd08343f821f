/*
 * Manages the items of a scroll view through an object pool built from one template.
 * MakeGameObjectPool gets the template and the pool when first needed; AddItem takes objects from
 * the pool into the content, and the remove methods hand them back through DestroyItem. Indexes
 * given to FindItem and RemoveItem are child positions in the content, not positions in list_.
 * Most methods do nothing until the pool, the content and the template are all there.
 */
#include "ui/scroll/UnitScrollRectUI.h"

#include "base/scene/GameObjectUtil.h"
#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace Unit {

Engine::RectTransform* UnitScrollRectUI::content() const {
    const Engine::ScrollRect* scroll = scrollRectObject.get();
    return scroll ? scroll->content() : nullptr;
}

bool UnitScrollRectUI::isValid() const { return goPool_ && content() && itemObject_; }

void UnitScrollRectUI::Init() { MakeGameObjectPool(10, 5); }

// Can be called repeatedly: each part is made only if it is missing. The counts of the call that
// creates the pool are therefore the ones that hold, and later counts have no effect on it.
void UnitScrollRectUI::MakeGameObjectPool(int initCnt, int stepCnt) {
    if (!itemObject_) {
        // A positive id replaces the resource set before; otherwise itemResc is used as it stands.
        if (templateId > 0) itemResc = UIResc(templateId);
        itemObject_ = Engine::Ref<Engine::GameObject>(itemResc.GetObject());
        if (!itemObject_) {
            Engine::Debug::LogError("[SCROLLRECT] Not Found ItemUI !!!!!!");
            return;
        }
    }
    if (!goPool_) goPool_ = Engine::Ref<GameObjectPool>(GameObjectPool::MakeComponent(gameObject(), itemObject_.get(), initCnt, stepCnt));
    if (!listMade_) {
        // A negative count would turn into a huge size_t, so it is raised to 0.
        list_.reserve(static_cast<size_t>(std::max(initCnt, 0)));
        listMade_ = true;
    }
}

Engine::GameObject* UnitScrollRectUI::AddItem() {
    if (!isValid()) {
        // Makes the pool on demand, so AddItem also works without Init. The second check covers a
        // template that was not found or a scroll view without content.
        MakeGameObjectPool(10, 5);
        if (!isValid()) return nullptr;
    }
    Engine::GameObject* item = goPool_->AddChild(content());
    if (!item) return nullptr;
    GameObjectUtil::AttachObject_UGUI(content()->gameObject(), item);
    item->SetLayer(gameObject()->layer());
    list_.emplace_back(item);
    return item;
}

Engine::GameObject* UnitScrollRectUI::FindItem(int idx) const {
    if (!isValid()) return nullptr;
    const Engine::RectTransform* c = content();
    if (idx < 0 || idx >= c->childCount()) return nullptr;
    return c->GetChild(idx)->gameObject();
}

void UnitScrollRectUI::RemoveItem(int idx) {
    if (!isValid()) return;
    const Engine::RectTransform* c = content();
    if (idx < 0 || idx >= c->childCount()) return;
    DestroyItem(c->GetChild(idx));
}

void UnitScrollRectUI::RemoveAll() {
    if (!isValid()) return;
    const Engine::RectTransform* c = content();
    while (c->childCount() > 0) {
        const int before = c->childCount();
        // Takes child 0 each time, because the remaining children move down as one leaves.
        DestroyItem(c->GetChild(0));
        // A child the pool did not take back would hold the loop for ever.
        if (c->childCount() >= before) break;
    }
}

void UnitScrollRectUI::DestroyItem(Engine::Transform* item) {
    if (!isValid() || !item) return;
    Engine::GameObject* go = item->gameObject();
    // The entry leaves list_ before the pool gets the object, so list_ does not go on holding an
    // object that is free for reuse.
    std::erase_if(list_, [go](const Engine::Ref<Engine::GameObject>& listed) { return listed.get() == go; });
    goPool_->Delete(go);
}

void UnitScrollRectUI::ResetPosition() {
    if (!isValid()) return;
    // Only one axis is zeroed: x when the view scrolls horizontally, even if it also scrolls
    // vertically, and otherwise y.
    Engine::RectTransform* c = content();
    Engine::Vector2 position = c->anchoredPosition();
    (scrollRectObject->horizontal() ? position.x : position.y) = 0.0f;
    c->SetAnchoredPosition(position);
}

void UnitScrollRectUI::Reposition() {
    // Only sets a flag; LateUpdate does the rebuild, so several requests in one frame cost a
    // single layout pass.
    if (isValid()) isReposition = true;
}

void UnitScrollRectUI::LateUpdate() {
    if (!isReposition) return;
    isReposition = false;
    if (Engine::RectTransform* c = content()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*c);
}

void UnitScrollRectUI::SetEnable(bool bEnable) {
    if (Engine::ScrollRect* scroll = scrollRectObject.get()) scroll->SetEnabled(bEnable);
}

// Gives 0 without a template, which leaves the position tests with no tolerance.
float UnitScrollRectUI::TemplateWidth() const {
    const Engine::GameObject* item = itemObject_.get();
    const auto* rt = item ? dynamic_cast<const Engine::RectTransform*>(item->transform()) : nullptr;
    return rt ? rt->rect().width : 0.0f;
}

bool UnitScrollRectUI::IsStartPosition() const {
    if (!isValid() || !scrollRectObject->horizontal()) return false;
    return content()->anchoredPosition().x >= -(TemplateWidth() * 0.5f);
}

bool UnitScrollRectUI::IsEndPosition() const {
    if (!isValid()) return false;
    const Engine::ScrollRect* scroll = scrollRectObject.get();
    const Engine::RectTransform* c = content();
    const Engine::RectTransform* own = scroll->rectTransform();
    const Engine::Rect view = own ? own->rect() : Engine::Rect();
    if (scroll->horizontal()) {
        // The template's width stands for the last item's. With a view of 300, content of 1000 and
        // a template of 100, the end counts as reached from -650, half an item before -700.
        return c->anchoredPosition().x <= (view.width - c->rect().width) + TemplateWidth() * 0.5f;
    }
    // No half-item tolerance here: content 1000 high in a view of 400 has to reach 600.
    if (scroll->vertical()) return c->anchoredPosition().y >= c->rect().height - view.height;
    return false;
}

}  // namespace Unit

VESK_COMPONENT_FIELDS(Unit::UnitScrollRectUI, "Unit.UnitScrollRectUI", UIBase) {
    f.Field("scrollRectObject", &Unit::UnitScrollRectUI::scrollRectObject);
    // A template assigned through this field is used directly, and templateId is then not looked
    // at.
    f.Field("itemObject", &Unit::UnitScrollRectUI::itemObject_);
    f.Field("templateId", &Unit::UnitScrollRectUI::templateId);
}
