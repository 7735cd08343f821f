#pragma once

#include "base/scene/IState.h"
#include "club/stuff/StuffInfo.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/stuff/StuffManagerLinks.h"

#include <functional>
#include <vector>

class InfiniteScrollRect;
class StuffMakingItemUI;
namespace Engine {
class RectTransform;
}
namespace Unit {
class UnitScrollRectUI;
}

// The making page of the equipment manager: every recipe in table order through a recycling
// list, each with its materials, price and make button.
class StuffMakingBoxUI : public UIBase, public IState, public IStuffAdjust {
public:
    void Init() override;
    void Apply(const Stuff::MakingInfo& info);
    void UpdateItems(Engine::RectTransform* item, int realIndex);
    void Adjust(Stuff::ManagerInfo& info) override;
    void OnClickMake(const StuffMakingData& recipe);
    void Enter() override;
    void Execute() override {}
    void Exit() override { SetActive(false); }

    std::vector<StuffMakingItemUI*> rows() const;

    Engine::Ref<Unit::UnitScrollRectUI> unitScroll;
    Engine::Ref<InfiniteScrollRect> infiniteScroll;
    Stuff::MakingInfo makingInfo;
    int selectTID = 0;
    std::function<void()> onEnter;
    std::function<void(const StuffMakingData&)> onClickMake;

private:
    bool scrollStarted_ = false;
};
