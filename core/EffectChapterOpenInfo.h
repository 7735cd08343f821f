#pragma once

#include "core/EventActionBase.h"

#include <functional>

// A newly opened campaign chapter.
class EffectChapterOpenInfo : public EventActionBase {
public:
    EventActionType type() const override { return EventActionType::ChapterOpen; }
    void Action() override { OpenBox(openBox, "EffectCampaignUnLockBoxUI"); }

    // EffectCampaignUnLockBoxUI.Open, bound by the box; true when it opened.
    static inline std::function<bool(EffectChapterOpenInfo&)> openBox;
};
