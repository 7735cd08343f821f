/*
 * Declares a page that is a widget, a state with Enter and Exit, and a target for equipment
 * adjustments in one. Its links and callbacks are public and are set from outside, while the
 * progress of the scroll view's start is kept private.
 */
#pragma once

#include "base/scene/IState.h"
#include "club/stuff/StuffInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/stuff/StuffInvenParts.h"
#include "ui/stuff/StuffManagerLinks.h"

#include <functional>
#include <memory>
#include <vector>

class InfiniteScrollRect;
class ToolTipUI;
namespace Engine {
class RectTransform;
}
namespace Unit {
class UnitScrollRectUI;
}

// The inventory page of the equipment manager: the owned pieces in rows of five, filtered by
// grade and part, a selection, and per piece a tool tip leading to its wearer or its release.
class StuffInvenBoxUI : public UIBase, public IState, public IStuffAdjust {
public:
    // Has to equal the number of widgets in a row's lstUnit, from which FillRow computes the first
    // entry. With four widgets, row 1 would start at entry 4 although the row count assumes 5.
    static constexpr int RowSize = 5;

    void Init() override;
    bool Shuts() override;
    void Enter() override;
    void Execute() override {}
    void Exit() override;
    void Adjust(Stuff::ManagerInfo& info) override;

    void SetScrollList();
    void Apply() { SetScrollList(); }
    void SetInfiniteScroll(int count);
    void UpdateItems(Engine::RectTransform* item, int realIndex);
    void OnFilterTab(int index, StuffFilterType type);
    void OnItem(const std::shared_ptr<StuffBase>& entry);
    void OnDetailPopup(const std::shared_ptr<StuffBase>& entry, ToolTipUI* toolTip);
    void OnClickResolve(const std::shared_ptr<StuffBase>& entry, ToolTipUI* toolTip);
    void OnClickFilterCloser();
    void OnClose();
    void ResetFilter();

    Engine::Ref<Unit::UnitScrollRectUI> unitScroll;
    Engine::Ref<InfiniteScrollRect> infiniteScroll;
    std::vector<Engine::Ref<StuffInvenFilterUI>> lstFilter;
    Engine::Ref<Engine::GameObject> goEmpty;
    Engine::Ref<Engine::GameObject> goFilterCloser;
    // The row widgets of the last fill, not one per five entries; a widget's position here says
    // nothing about the index it shows after scrolling.
    std::vector<Engine::Ref<StuffInvenGroupItemUI>> lstRow;
    std::shared_ptr<Stuff::InvenInfo> invenInfo;
    StuffManagerLinks links;
    std::function<void()> onEnter;
    std::function<void(bool isForce)> onClose;

private:
    void FillRow(StuffInvenGroupItemUI* row, int realIndex);
    void CloseFilterTabs();

    bool scrollStarted_ = false;
};
