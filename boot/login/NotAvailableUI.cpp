/*
 * Shows one notice whose title and description depend on the reason for the break. Open activates
 * the notice, keeps it in notUI for Quit and passes the reason to Apply, which picks a pair of
 * text ids. A touch loads the login scene.
 */
#include "boot/login/NotAvailableUI.h"

#include "core/flow/AppScene.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UILabel.h"

#include <string_view>

VESK_COMPONENT(NotAvailableUI, "NotAvailableUI", UIBase) {
    f.Field("label_Title", &NotAvailableUI::label_Title);
    f.Field("label_Desc", &NotAvailableUI::label_Desc);
}

namespace {
[[maybe_unused]] const bool notAvailableMethods =
    (Engine::Methods<NotAvailableUI>::Register("OnClickTouch", &NotAvailableUI::OnClickTouch), true);
}  // namespace

NotAvailableUI* NotAvailableUI::Open(BreakType b) {
    NotAvailableUI* notice = MainUI::ActiveUI<NotAvailableUI>(eUIRootType::Overlay, UI::NotAvailableUI,
                                                              UIResc("Common/Network", "NotAvailableUI"), 1000, true, false);
    notUI = notice;
    // Applied at each Open, so a notice used again shows the new reason; without a notice, notUI
    // and the result are both null.
    if (notice) notice->Apply(b);
    return notice;
}

void NotAvailableUI::Quit() {
    if (notUI) notUI->SetActive(false);
}

void NotAvailableUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Title.get(), std::string_view());
    UIUtil::SetText(label_Desc.get(), std::string_view());
}

void NotAvailableUI::Apply(BreakType bt) {
    // This pair stands for any break type without a case below; Break_BlockUser, for example,
    // replaces it with 900975 and 999015.
    int title = 900957;
    int desc = 999017;
    switch (bt) {
        case BreakType::Break_LoginOverlap:
            title = 900974;
            desc = 999014;
            break;
        case BreakType::Break_NetworkDelay:
            title = 900976;
            desc = 999016;
            break;
        case BreakType::Break_BlockUser:
            title = 900975;
            desc = 999015;
            break;
        default:
            break;
    }
    UIUtil::SetText(label_Title.get(), title);
    UIUtil::SetText(label_Desc.get(), desc);
}

void NotAvailableUI::OnClickTouch() { AppScene::Load(SceneType::LoginScene, true); }
