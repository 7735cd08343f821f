/*
 * Shows one upgrade node in an overlay box and switches between two pages, development and
 * completion, by whether the node is complete. Open activates the box and applies the node; Init
 * wires the pages' buttons to the box, which passes develop and immediate requests on to its
 * opener's callbacks. Both the OK button and the development page's close request end in
 * OnClickClose, which hides the box and tells the opener.
 */
#include "ui/upgrade/TeamUpgradeDevelopBoxUI.h"

#include "club/teambuff/TeamUpgradeRuneBase.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/upgrade/TeamUpgradeCompleteGroupUI.h"
#include "ui/upgrade/TeamUpgradeDevelopGroupUI.h"

VESK_COMPONENT(TeamUpgradeDevelopBoxUI, "TeamUpgradeDevelopBoxUI", UIBase) {
    f.Field("developGroupUI", &TeamUpgradeDevelopBoxUI::developGroupUI);
    f.Field("completeGroupUI", &TeamUpgradeDevelopBoxUI::completeGroupUI);
}

namespace {

constexpr int UpgradeDevelopDepth = 920;

[[maybe_unused]] const bool developBoxMethods = [] {
    Engine::Methods<TeamUpgradeDevelopBoxUI>::Register("OnClickClose", &TeamUpgradeDevelopBoxUI::OnClickClose);
    return true;
}();

}  // namespace

TeamUpgradeDevelopBoxUI* TeamUpgradeDevelopBoxUI::Open(TeamUpgradeRuneBase* node) {
    auto* box = MainUI::ActiveUI<TeamUpgradeDevelopBoxUI>(eUIRootType::Overlay, UI::TeamUpgradeDevelopBoxUI,
                                                          UIResc("TeamUpgradeUI", "TeamUpgradeDevelopBoxUI"), UpgradeDevelopDepth, true, false);
    if (box) box->Apply(node);
    return box;
}

void TeamUpgradeDevelopBoxUI::Close() {
    if (auto* box = MainUI::GetUI<TeamUpgradeDevelopBoxUI>(UI::TeamUpgradeDevelopBoxUI)) box->OnClickClose();
}

void TeamUpgradeDevelopBoxUI::Init() {
    // The page callbacks test this handle before use, and read the box's own callbacks at click
    // time, so an opener may set those after Init.
    const Engine::Ref<TeamUpgradeDevelopBoxUI> self(this);
    if (developGroupUI) {
        developGroupUI->onClickDevelop = [self](TeamUpgradeRuneBase* node) {
            if (self && self->onClickDevelop) self->onClickDevelop(node);
        };
        developGroupUI->onClickImmeidate = [self](TeamUpgradeRuneBase* node, int price) {
            if (self && self->onClickImmediate) self->onClickImmediate(node, price);
        };
        developGroupUI->onClose = [self] {
            if (self) self->OnClickClose();
        };
        developGroupUI->Init();
    }
    if (completeGroupUI) {
        completeGroupUI->onClickOK = [self] {
            if (self) self->OnClickClose();
        };
        completeGroupUI->Init();
    }
}

void TeamUpgradeDevelopBoxUI::SetActiveGroup(TeamUpgradeRuneBase* node) {
    // A null node counts as not complete, so the development page is shown and gets the null.
    const bool complete = node && node->isComplete();
    UIUtil::SetActive(developGroupUI.get(), !complete);
    UIUtil::SetActive(completeGroupUI.get(), complete);
}

void TeamUpgradeDevelopBoxUI::Apply(TeamUpgradeRuneBase* node) {
    SetActiveGroup(node);
    if (node && node->isComplete()) {
        if (completeGroupUI) completeGroupUI->Apply(node);
    } else if (developGroupUI) {
        developGroupUI->Apply(node);
    }
}

void TeamUpgradeDevelopBoxUI::Refresh(TeamUpgradeRuneBase* node) {
    if (isActive()) Apply(node);
}

void TeamUpgradeDevelopBoxUI::OnClickClose() {
    // Taken first: the callback may open this box again.
    const std::function<void(bool)> closed = onClickClose;
    // Hidden before the callback runs; the other way round, a box reopened by the callback would
    // be hidden again at once.
    SetActive(false);
    if (closed) closed(true);
}

// A close through this override takes the button's path, so the opener's callback runs then too.
bool TeamUpgradeDevelopBoxUI::Shuts() {
    OnClickClose();
    return true;
}
