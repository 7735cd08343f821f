#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Serialized.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIResc.h"

#include <vector>

namespace Engine {
class ScrollRect;
}

namespace Unit {

// The standard list panel: item objects taken from a pool and placed under a scroll view's
// content, where the content's layout group arranges them. The pool (a component on this
// object) owns the free copies; listed items are children of the content.
class UnitScrollRectUI : public UIBase {
public:
    UnitScrollRectUI() = default;
    UnitScrollRectUI(const UnitScrollRectUI&) = delete;
    UnitScrollRectUI& operator=(const UnitScrollRectUI&) = delete;

    Engine::ScrollRect* scrollRect() const { return scrollRectObject.get(); }
    void setScrollRect(Engine::ScrollRect* value) { scrollRectObject = Engine::Ref<Engine::ScrollRect>(value); }
    Engine::GameObject* itemObject() const { return itemObject_.get(); }
    void setItemObject(Engine::GameObject* value) { itemObject_ = Engine::Ref<Engine::GameObject>(value); }
    GameObjectPool* goPool() const { return goPool_.get(); }
    const std::vector<Engine::Ref<Engine::GameObject>>& list() const { return list_; }

    Engine::RectTransform* content() const;
    int count() const { return static_cast<int>(list_.size()); }
    bool isValid() const;

    void Init() override;
    // Loads the template when missing (logged when it cannot be found), then makes the pool
    // and the list when missing.
    void MakeGameObjectPool(int initCnt, int stepCnt);

    Engine::GameObject* AddItem();
    template <class T>
    T* AddItem() {
        Engine::GameObject* item = AddItem();
        return item ? item->GetComponent<T>() : nullptr;
    }
    // The content's child at idx in child order, whoever added it.
    Engine::GameObject* FindItem(int idx) const;
    template <class T>
    T* FindItem(int idx) const {
        if (!isValid()) return nullptr;
        Engine::GameObject* item = FindItem(idx);
        return item ? item->GetComponent<T>() : nullptr;
    }
    void RemoveItem(int idx);
    // The first child whose component T is this very component; none when no child has it.
    template <class T>
    void RemoveItem(T* component);
    void RemoveAll();
    // Unlists the item and gives it back to the pool.
    void DestroyItem(Engine::Transform* item);

    void ResetPosition();
    // Rebuilds the content's layout once, after this frame's updates.
    void Reposition();
    void SetEnable(bool bEnable);
    bool IsStartPosition() const;
    bool IsEndPosition() const;

    void LateUpdate() override;

    int templateId = 0;
    UIResc itemResc;
    bool isReposition = false;

private:
    VESK_SERIALIZED(UnitScrollRectUI);

    float TemplateWidth() const;

    Engine::Ref<Engine::ScrollRect> scrollRectObject;
    Engine::Ref<Engine::GameObject> itemObject_;
    Engine::Ref<GameObjectPool> goPool_;
    std::vector<Engine::Ref<Engine::GameObject>> list_;
    bool listMade_ = false;
};

template <class T>
void UnitScrollRectUI::RemoveItem(T* component) {
    if (!isValid() || !component) return;
    const Engine::RectTransform* c = content();
    for (int i = 0; i < c->childCount(); ++i) {
        Engine::Transform* child = c->GetChild(i);
        if (child->gameObject()->GetComponent<T>() == component) {
            DestroyItem(child);
            return;
        }
    }
}

}  // namespace Unit
