#pragma once

#include "core/effects/EventActionBase.h"

#include <functional>
#include <memory>

class StuffBase;

// A crafted equipment item, shown in the crafting result box; the box refreshes the equipment
// screens through onRefreshUI before it finishes the effect. The item is shared with the
// account's equipment list.
class EffectStuffMakingInfo : public EventActionBase {
public:
    explicit EffectStuffMakingInfo(std::shared_ptr<StuffBase> stuff) : stuffBase(std::move(stuff)) {}

    EventActionType type() const override { return EventActionType::StuffMaking; }
    void Action() override { OpenBox(openBox, "ResultStuffMakingBoxUI"); }

    std::shared_ptr<StuffBase> stuffBase;
    std::function<void()> onRefreshUI;

    // ResultStuffMakingBoxUI.Open, bound by the box; true when it opened.
    static inline std::function<bool(EffectStuffMakingInfo&)> openBox;

protected:
    // Without the box the screens still learn of the new item.
    void NoBox(std::string_view boxName) override {
        if (onRefreshUI) onRefreshUI();
        EventActionBase::NoBox(boxName);
    }
};
