/*
 * Fills the detail tool tip's single label with an item's name and the string looked up by id; a
 * tip without the label logs an error and stays unchanged.
 */
#include "ui/items/ItemDetailTooltipUI.h"

#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"

#include <string>

VESK_COMPONENT(ItemDetailTooltipUI, "ItemDetailTooltipUI", UIBaseTooltip) {
    f.Field("label_ItemTooltipDesc", &ItemDetailTooltipUI::label_ItemTooltipDesc);
}

void ItemDetailTooltipUI::Apply(std::string_view itemName, int tooltipTID) {
    if (!label_ItemTooltipDesc) {
        Engine::Debug::LogError("[ItemDetailTooltipUI] the tool tip has no label_ItemTooltipDesc");
        return;
    }
    label_ItemTooltipDesc->SetText(std::string(itemName) + "\n\n" + Manage::Utility::GetString(tooltipTID));
}
