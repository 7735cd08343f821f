/*
 * Connects three queued effects to the boxes that show them. Bind sets the openBox hook of each
 * effect type, so it has to run before such an effect opens its box. A hook passes the effect's
 * values to the box together with a callback that finishes the effect.
 */
#include "core/effects/EffectBoxes.h"

#include "base/assets/AsyncAsset.h"
#include "core/effects/EffectPlayerEnchantInfo.h"
#include "core/effects/EffectSkillUpInfo.h"
#include "core/effects/EffectStuffMakingInfo.h"
#include "core/effects/EventActionManager.h"
#include "ui/player/EffectPlayerEnchantBoxUI.h"
#include "ui/player/SkillUpFxBoxUI.h"
#include "ui/stuff/ResultStuffMakingBoxUI.h"

#include <algorithm>
#include <functional>

namespace {

// A box may outlive its effect: a login empties the queue while the box still shows.
std::function<void()> FinishWhileQueued(IEventAction* effect) {
    // The effect is captured as a bare address. It is compared with the queue's entries first and
    // followed just when found there, so a late callback for a removed effect does nothing.
    return [effect] {
        const auto& events = EventActionManager::Inst().events();
        const bool queued = std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.get() == effect; });
        if (queued) effect->Finish();
    };
}

}  // namespace

void EffectBoxes::Bind() {
    EffectSkillUpInfo::openBox = [](EffectSkillUpInfo& e) {
        return SkillUpFxBoxUI::Open({e.skillID, e.skillLevel, e.isNew, FinishWhileQueued(&e)});
    };
    EffectPlayerEnchantInfo::openBox = [](EffectPlayerEnchantInfo& e) {
        return EffectPlayerEnchantBoxUI::Open(
            {e.prevEnchant, e.currEnchant, e.prevMaxLevel, e.currMaxLevel, FinishWhileQueued(&e)});
    };
    EffectStuffMakingInfo::openBox = [](EffectStuffMakingInfo& e) {
        return ResultStuffMakingBoxUI::Open({e.stuffBase, e.onRefreshUI, FinishWhileQueued(&e), AsyncAsset::Maker()});
    };
}
