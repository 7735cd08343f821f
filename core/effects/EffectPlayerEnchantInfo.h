#pragma once

#include "core/effects/EventActionBase.h"

#include <functional>

// An enchant result: the step and the level cap before and after.
class EffectPlayerEnchantInfo : public EventActionBase {
public:
    EventActionType type() const override { return EventActionType::PlayerEnchant; }
    void Action() override { OpenBox(openBox, "EffectPlayerEnchantBoxUI"); }

    int prevEnchant = 0;
    int currEnchant = 0;
    int prevMaxLevel = 0;
    int currMaxLevel = 0;

    // EffectPlayerEnchantBoxUI.Open, bound by the box; true when it opened.
    static inline std::function<bool(EffectPlayerEnchantInfo&)> openBox;
};
