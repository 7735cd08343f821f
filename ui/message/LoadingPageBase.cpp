/*
 * Opens, updates and closes the two loading pages, each kept in its class's own static main. Both
 * go through the same two templates and differ only in type, slot and resource name. Open comes
 * first: Doing and Close do nothing while main is empty.
 */
#include "ui/message/LoadingPageBase.h"

#include "tables/Utility.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"

VESK_COMPONENT(LoadingPageBase, "LoadingPageBase", UIBase) {
    f.Field("txtTip", &LoadingPageBase::txtTip);
    f.Field("sldLoadingBar", &LoadingPageBase::sldLoadingBar);
}
// The pages add no fields; the bar and tip come from the base they name.
VESK_COMPONENT(GameLoadingPageUI, "GameLoadingPageUI", LoadingPageBase) {}
VESK_COMPONENT(LoadingPageUI, "LoadingPageUI", LoadingPageBase) {}

namespace {

// An open page is reused, so a second Open only sets the bar back to 0 and draws another tip.
// Nothing is applied if no page could be made.
template <class Page>
void OpenPage(Engine::Ref<Page>& main, UI slot, const char* name) {
    if (!main) main = MainUI::ActiveUI<Page>(eUIRootType::Overlay, slot, UIResc("Common", name), 920, true, true);
    if (Page* page = main.get()) {
        page->ApplyLoadingBar(0.0f);
        page->ApplyTip();
    }
}

template <class Page>
void ClosePage(Engine::Ref<Page>& main, UI slot) {
    if (!main) return;
    // Emptied before the removal, so Doing no longer reaches the page.
    main = nullptr;
    MainUI::RemoveUI(slot);
}

}  // namespace

void LoadingPageBase::ApplyLoadingBar(float value) {
    if (sldLoadingBar) sldLoadingBar->SetValue(value);
}

// The flag is ignored: a tip is drawn for either value.
void LoadingPageBase::ApplyTip(bool) {
    if (txtTip) UIUtil::SetText(txtTip.get(), Manage::Utility::GetRandomStringTip());
}

void GameLoadingPageUI::Open() { OpenPage(main, UI::GameLoadingPage, "GameLoadingPageUI"); }

void GameLoadingPageUI::Doing(float progress) {
    if (main) main->ApplyLoadingBar(progress);
}

void GameLoadingPageUI::Close() { ClosePage(main, UI::GameLoadingPage); }

void LoadingPageUI::Open() { OpenPage(main, UI::LoadingPage, "LoadingPageUI"); }

void LoadingPageUI::Doing(float progress) {
    if (main) main->ApplyLoadingBar(progress);
}

void LoadingPageUI::Close() { ClosePage(main, UI::LoadingPage); }
