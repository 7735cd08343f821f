/*
 * Prepares a hidden list with a fixed number of rows and answers a tap on it with a message box.
 */
#include "ui/teamselect/TeamSelectYearUI.h"

#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/UIUtil.h"
#include "ui/message/MessageBoxUI.h"
#include "ui/scroll/UnitScrollRectUI.h"

VESK_COMPONENT(TeamSelectYearUI, "TeamSelectYearUI", UIBase) {
    f.Field("unitScrollRect", &TeamSelectYearUI::unitScrollRect);
}

namespace {
[[maybe_unused]] const bool teamSelectYearMethods =
    (Engine::Methods<TeamSelectYearUI>::Register("OnClickList", &TeamSelectYearUI::OnClickList), true);
}  // namespace

void TeamSelectYearUI::Init() {
    // Reset ahead of the early return, so the flag is right even without a list.
    isOpen = false;
    Unit::UnitScrollRectUI* list = unitScrollRect.get();
    if (!list) return;
    list->Init();
    // The list is initialised before it is hidden, and the rows are added while it is inactive.
    UIUtil::SetActive(list->gameObject(), false);
    for (int i = 0; i < ItemCount; ++i) list->AddItem();
}

void TeamSelectYearUI::OnClickList() { MessageBoxUI::Open(MsgType::Ok, 900200, 900958, 900951, 900952); }
