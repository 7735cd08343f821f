#pragma once

#include "core/effects/EventActionBase.h"

#include <functional>
#include <utility>

// A newly opened campaign chapter.
class EffectChapterOpenInfo : public EventActionBase {
public:
    using Opener = std::function<bool(EffectChapterOpenInfo&)>;

    // The scene that queues the effect hands in the box's opener; without one the shared link.
    explicit EffectChapterOpenInfo(Opener open = nullptr) : open_(std::move(open)) {}

    EventActionType type() const override { return EventActionType::ChapterOpen; }
    void Action() override { OpenBox(open_ ? open_ : openBox, "EffectCampaignUnLockBoxUI"); }

    // EffectCampaignUnLockBoxUI.Open, bound by the box; true when it opened.
    static inline Opener openBox;

private:
    Opener open_;
};
