/*
 * Switches between two panels by whether a piece is given, and hands a given piece on to the item
 * widget.
 */
#include "ui/stuff/StuffGroupUI.h"

#include "club/stuff/StuffBase.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIUtil.h"
#include "ui/stuff/StuffItemUI.h"

VESK_COMPONENT(StuffGroupUI, "StuffGroupUI", UIBase) {
    f.Field("goEmptyGroup", &StuffGroupUI::goEmptyGroup);
    f.Field("goItemGroup", &StuffGroupUI::goItemGroup);
    f.Field("uiItem", &StuffGroupUI::uiItem);
    f.Field("label_Empty", &StuffGroupUI::label_Empty);
}

void StuffGroupUI::Init() { UIUtil::SetText(label_Empty.get(), EmptyString); }

void StuffGroupUI::Apply(const std::shared_ptr<StuffBase>& entry) {
    UIUtil::SetActive(goEmptyGroup.get(), !entry);
    UIUtil::SetActive(goItemGroup.get(), entry != nullptr);
    // Without an entry the item widget keeps its last piece, which stays out of sight because its
    // group is hidden above.
    if (entry && uiItem) uiItem->Apply(entry);
}
