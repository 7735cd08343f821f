/*
 * Shows a box with a toast, holds it for CloseSeconds, then hides it and runs the caller's finish
 * once. Open passes the callback to Apply, which starts the timer; the timer, the close button and
 * Shuts all end in OnClickClose, where isClose decides whether closing is allowed yet.
 */
#include "ui/campaign/EffectCampaignUnLockBoxUI.h"

#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "ui/framework/MainUI.h"
#include "ui/overlay/ToastUI.h"

VESK_COMPONENT(EffectCampaignUnLockBoxUI, "EffectCampaignUnLockBoxUI", UIBase) {}

namespace {
[[maybe_unused]] const bool unlockBoxMethods =
    (Engine::Methods<EffectCampaignUnLockBoxUI>::Register("OnClickClose", &EffectCampaignUnLockBoxUI::OnClickClose), true);

constexpr int UnlockBoxDepth = 930;
constexpr int OpenedString = 1061037;
}  // namespace

EffectCampaignUnLockBoxUI* EffectCampaignUnLockBoxUI::Open(std::function<void()> finish) {
    auto* box = MainUI::ActiveUI<EffectCampaignUnLockBoxUI>(eUIRootType::Overlay, UI::EffectCampaignUnLockBoxUI,
                                                            UIResc("Campaign", "EffectCampaignUnLockBoxUI"), UnlockBoxDepth, true, false);
    if (!box) {
        Engine::Debug::LogError("[Campaign] the unlock box Campaign/EffectCampaignUnLockBoxUI could not be opened");
        return nullptr;
    }
    box->Apply(std::move(finish));
    return box;
}

void EffectCampaignUnLockBoxUI::Apply(std::function<void()> finish) {
    onFinish = std::move(finish);
    // A box used before may still hold true here, which would let it be closed at once.
    isClose = false;
    ToastUI::Active(OpenedString, ToastUI::defaultSeconds);
    StartCoroutine(doCloseTimer());
}

Engine::Task EffectCampaignUnLockBoxUI::doCloseTimer() {
    co_await Engine::WaitForSeconds(CloseSeconds);
    isClose = true;
    OnClickClose();
}

void EffectCampaignUnLockBoxUI::OnClickClose() {
    if (!isClose) return;
    SetActive(false);
    if (onFinish) {
        // The callback is moved out and cleared before it runs, so a finish that opens the box
        // again can store a new one without losing it.
        std::function<void()> finish = std::move(onFinish);
        onFinish = nullptr;
        finish();
    }
}

bool EffectCampaignUnLockBoxUI::Shuts() {
    // During the wait this call does nothing, yet the result is still true.
    OnClickClose();
    return true;
}
