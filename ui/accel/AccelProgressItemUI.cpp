/*
 * Fills one entry of the speed-up list from the item table and passes clicks to a callback. Apply
 * stores the kind that OnClickItem later hands over, so a click before the first Apply does
 * nothing.
 */
#include "ui/accel/AccelProgressItemUI.h"

#include "base/SpriteAtlasType.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/content/ItemTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UISpriteAtlas.h"

VESK_COMPONENT(AccelProgressItemUI, "AccelProgressItemUI", UIBase) {
    f.Field("texture_Item", &AccelProgressItemUI::texture_Item);
    f.Field("spriteAtlas_BG", &AccelProgressItemUI::spriteAtlas_BG);
    f.Field("label_Count", &AccelProgressItemUI::label_Count);
    f.Field("go_Select", &AccelProgressItemUI::go_Select);
}

namespace {

// Binds the method to its name, so that it can be found by that string.
[[maybe_unused]] const bool accelItemMethods = [] {
    Engine::Methods<AccelProgressItemUI>::Register("OnClickItem", &AccelProgressItemUI::OnClickItem);
    return true;
}();

}  // namespace

void AccelProgressItemUI::Apply(const AccelProgressItemInfo& kind) {
    info = kind;
    // Without a table row the icon and frame stay as they were, while the count is still updated.
    if (const ItemData* row = ItemTBL::GetData(kind.itemID())) {
        UIUtil::SetRawImage(texture_Item.get(), "Texture/ItemIcon", row->itemIcon);
        UIUtil::SetSpritePatchImage(spriteAtlas_BG.get(), SpriteAtlasType::Item, row->itemBG, false);
    }
    UIUtil::SetText(label_Count.get(), Manage::Utility::GetNumberString(kind.itemTotalCount()));
}

void AccelProgressItemUI::SetSelect(bool value) { UIUtil::SetActive(go_Select.get(), value); }

void AccelProgressItemUI::OnClickItem() {
    // The handler receives a reference to this entry's own copy, so an Apply on this entry during
    // the call changes what it refers to.
    if (info && onClickItem) onClickItem(*info);
}
