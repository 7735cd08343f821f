/*
 * Keeps a count of overlapping show and hide calls for the overlay instance held in main.
 * SetActive moves the count and restarts activeTimer; while the count is above zero, Update runs
 * both timers, cycles the dots in the text and reveals the indicator after a second. Active and
 * Break do nothing when main is empty.
 */
#include "ui/overlay/WaitingUI.h"

#include "engine/loop/Time.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"

VESK_COMPONENT(WaitingUI, "WaitingUI", UIBase) {
    f.Field("text_Waiting", &WaitingUI::text_Waiting);
    f.Field("go_Waiting", &WaitingUI::go_Waiting);
}

namespace {
const MainUI::OverlayBinding boundWaiting = MainUI::BindOverlay(UI::Waiting, MainUI::OverlayBindingOf<WaitingUI>());
}  // namespace

WaitingUI::WaitingUI(const WaitingUI& other)
    : UIBase(other), text_Waiting(other.text_Waiting), go_Waiting(other.go_Waiting) {}

void WaitingUI::Active(bool value, std::string_view text) {
    WaitingUI* overlay = main.get();
    if (!overlay) return;
    overlay->SetText(text);
    overlay->SetActive(value, false);
}

void WaitingUI::Break() {
    if (WaitingUI* overlay = main.get()) overlay->SetActive(false, true);
}

void WaitingUI::SetActive(bool value, bool force) {
    if (force) {
        activeCount = 0;
        ShowIndicator(false);
    } else if (value || activeCount >= 1) {
        // Nested shows need as many hides: two shows and one hide leave 1, so the indicator is not
        // hidden and its delay restarts from zero.
        activeCount += value ? 1 : -1;
        if (activeCount < 1) {
            ShowIndicator(false);
        } else {
            activeTimer = 0.0f;
        }
    } else {
        // A hide at count zero lands here, so the count does not drop below zero.
        ShowIndicator(false);
    }
    // The overlay follows the last call; the count only decides the indicator.
    UIBase::SetActive(value);
}

void WaitingUI::SetText(std::string_view text) { UIUtil::SetText(text_Waiting.get(), text); }

void WaitingUI::Init() {
    activeCount = 0;
    activeTimer = 0.0f;
    timer = 0.0f;
    isRealActive = false;
    ShowIndicator(false);
}

void WaitingUI::Update() {
    if (activeCount < 1) return;
    const float dt = Engine::Time::deltaTime();
    timer += dt;
    activeTimer += dt;
    // The highest threshold is tested first, since 3.1 also exceeds 2 and 1. After the reset the
    // three dots stay until timer passes 1 again.
    if (timer > 3.0f) {
        timer = 0.0f;
        SetText("Waiting...");
    } else if (timer > 2.0f) {
        SetText("Waiting..");
    } else if (timer > 1.0f) {
        SetText("Waiting.");
    }
    if (activeTimer > 1.0f) {
        activeTimer = 0.0f;
        ShowIndicator(true);
    }
}

void WaitingUI::ShowIndicator(bool value) { UIUtil::SetActive(go_Waiting.get(), value); }
