#pragma once

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <vector>

namespace Engine {
class ScrollSnap;
}
class LoopScrollRect;

namespace Unit {

class UnitLoopScrollItem;
class UnitScrollRectUI;

// An endless carousel of pages: fills a list panel or an endless scroll view with items,
// couples them to a page-snapping view, reports the item a move is heading for and the one
// that arrived, and turns to the next page every animationTime seconds of game time until the
// user drags. The views are the screen's; this only wires them.
class UnitLoopScrollUI : public UIBase {
public:
    using OnChangeItem = Engine::Event<int>;

    UnitLoopScrollUI() = default;
    UnitLoopScrollUI(const UnitLoopScrollUI&) = delete;
    UnitLoopScrollUI& operator=(const UnitLoopScrollUI&) = delete;

    // The items filled, in order (an entry is none where the panel gave none).
    std::vector<UnitLoopScrollItem*> Apply(int count);
    void ChangePage(int page);
    // Takes effect at the next scheduling.
    void SetAnimation(bool bAni) { isAnimation = bAni; }
    Engine::GameObject* centerObject() const { return centerObject_.get(); }

    void NextScreen();

    Engine::Ref<UnitScrollRectUI> unitScroll;
    Engine::Ref<LoopScrollRect> uiLoopScroll;
    Engine::Ref<Engine::ScrollSnap> uiSnap;
    bool isAnimation = true;
    float animationTime = 2.0f;
    OnChangeItem onChangingItem;
    OnChangeItem onChangeItem;

private:
    // The scroll index of the endless view's child at that position, -1 without one.
    int GetCenterIndex(int page);
    void OnPageChanging(int page);
    void OnPageChanged(int page);
    void OnDragBegin();

    Engine::Ref<Engine::GameObject> centerObject_;
    bool mInit = false;
};

}  // namespace Unit
