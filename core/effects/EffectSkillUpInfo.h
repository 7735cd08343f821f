#pragma once

#include "core/effects/EventActionBase.h"

#include <functional>

// A skill learned (isNew) or raised, shown in the skill-up box.
class EffectSkillUpInfo : public EventActionBase {
public:
    EventActionType type() const override { return EventActionType::SkillUp; }
    void Action() override { OpenBox(openBox, "SkillUpFxBoxUI"); }

    void SetSkillID(int value) { skillID = value; }
    void SetSkillLevel(int value) { skillLevel = value; }
    void SetIsNew(bool value) { isNew = value; }

    int skillID = 0;
    int skillLevel = 0;
    bool isNew = false;

    // SkillUpFxBoxUI.Open, bound by the box; true when it opened. The box calls Finish on close.
    static inline std::function<bool(EffectSkillUpInfo&)> openBox;
};
