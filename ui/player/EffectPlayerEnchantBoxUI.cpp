/*
 * Shows an enchant result and holds it on screen until its animations have played. Open passes the
 * effect to Apply, which stores it, starts the clock and fills the labels. Close, reached directly
 * or from Shuts, checks that clock, then hides the box and runs the stored finish callback.
 */
#include "ui/player/EffectPlayerEnchantBoxUI.h"

#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"

#include <utility>

VESK_COMPONENT(EffectPlayerEnchantBoxUI, "EffectPlayerEnchantBoxUI", UIBase) {
    f.Field("label_Title", &EffectPlayerEnchantBoxUI::label_Title);
    f.Field("label_Desc", &EffectPlayerEnchantBoxUI::label_Desc);
    f.Field("label_PrevEnchant", &EffectPlayerEnchantBoxUI::label_PrevEnchant);
    f.Field("label_CurrEnchant", &EffectPlayerEnchantBoxUI::label_CurrEnchant);
    f.Field("label_PrevMaxLv", &EffectPlayerEnchantBoxUI::label_PrevMaxLv);
    f.Field("label_CurrMaxLv", &EffectPlayerEnchantBoxUI::label_CurrMaxLv);
}

namespace {

constexpr int EnchantFxTitleString = 1050107;
constexpr int EnchantFxDescString = 1050108;
constexpr int EnchantFxEnchantString = 1050018;
constexpr int MaxLevelString = 1050109;
constexpr int EnchantFxDepth = 930;

[[maybe_unused]] const bool enchantBoxMethods = [] {
    Engine::Methods<EffectPlayerEnchantBoxUI>::Register("Close", &EffectPlayerEnchantBoxUI::Close);
    return true;
}();

}  // namespace

bool EffectPlayerEnchantBoxUI::Open(PlayerEnchantEffect effect) {
    auto* box = MainUI::ActiveUI<EffectPlayerEnchantBoxUI>(eUIRootType::Overlay, UI::EffectPlayerEnchantBoxUI,
                                                           UIResc("PlayerDetailUI", "EffectPlayerEnchantBoxUI"), EnchantFxDepth,
                                                           true, false);
    // On false no box was shown and effect.finish has not been called.
    if (!box) return false;
    box->Apply(std::move(effect));
    return true;
}

void EffectPlayerEnchantBoxUI::Init() {
    UIUtil::SetText(label_Title.get(), EnchantFxTitleString);
    UIUtil::SetText(label_Desc.get(), EnchantFxDescString);
}

void EffectPlayerEnchantBoxUI::Apply(PlayerEnchantEffect effect) {
    enchantInfo = std::move(effect);
    clock.Start();
    // Measured anew for each effect from the box's own hierarchy; with a longest clip of 2.5
    // seconds, Close does nothing during the first 2.5.
    clock.closeTime = EffectClock::LongestClip(gameObject());
    UIUtil::SetText(label_PrevEnchant.get(), EnchantFxEnchantString, enchantInfo.prevEnchant);
    UIUtil::SetText(label_CurrEnchant.get(), EnchantFxEnchantString, enchantInfo.currEnchant);
    UIUtil::SetText(label_PrevMaxLv.get(), MaxLevelString, enchantInfo.prevMaxLevel);
    UIUtil::SetText(label_CurrMaxLv.get(), MaxLevelString, enchantInfo.currMaxLevel);
}

void EffectPlayerEnchantBoxUI::Close() {
    if (!clock.IsOver()) return;
    // Taken out of enchantInfo first, so a second Close finds it empty and it runs at most once.
    // Hiding comes before the call, so a finish that opens the box again is not undone.
    const std::function<void()> finish = std::exchange(enchantInfo.finish, nullptr);
    SetActive(false);
    if (finish) finish();
}

bool EffectPlayerEnchantBoxUI::Shuts() {
    // The key counts as handled even when Close refuses because the clock is still running.
    Close();
    return true;
}
