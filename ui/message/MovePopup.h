#pragma once

#include "base/values/IAction.h"
#include "ui/framework/UI.h"

// An app-shell move that closes every open screen; the slot and tabs it is made with are kept.
class MovePopup : public IAction {
public:
    MovePopup(UI ui, int tabIndex, int subTabIndex = 0) : uiType(ui), tab(tabIndex), subTab(subTabIndex) {}

    void Action() override;

    UI uiType = UI::Max;
    int tab = 0;
    int subTab = 0;
};
