/*
 * Fills one entry of an item list with the item's worth, held count, icon and frame, and passes a
 * tap on to whoever set onClickItem. Apply stores the item first; the selection mark and the tap
 * both work from that stored item, so Apply has to run before either has an effect.
 */
#include "ui/player/PlayerExpItemUI.h"

#include "base/SpriteAtlasType.h"
#include "club/items/ItemBase.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/content/ItemTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UISpriteAtlas.h"

VESK_COMPONENT(PlayerExpItemUI, "PlayerExpItemUI", UIBase) {
    f.Field("label_Exp", &PlayerExpItemUI::label_Exp);
    f.Field("label_Count", &PlayerExpItemUI::label_Count);
    f.Field("img_Icon", &PlayerExpItemUI::img_Icon);
    f.Field("spriteAtlas_BG", &PlayerExpItemUI::spriteAtlas_BG);
    f.Field("goSelect", &PlayerExpItemUI::goSelect);
}

namespace {

constexpr int ExpItemExpString = 1030101;

[[maybe_unused]] const bool expItemMethods = [] {
    Engine::Methods<PlayerExpItemUI>::Register("OnClickItem", &PlayerExpItemUI::OnClickItem);
    return true;
}();

}  // namespace

int PlayerExpItemUI::itemTID() const { return itemBase ? itemBase->itemID() : 0; }

void PlayerExpItemUI::Apply(const std::shared_ptr<ItemBase>& item) {
    itemBase = item;
    if (!item) return;
    const ItemData* row = item->itemData;
    UIUtil::SetText(label_Exp.get(), ExpItemExpString, Manage::Utility::GetNumberString(row ? row->itemEffectValue : 0));
    UIUtil::SetText(label_Count.get(), Manage::Utility::GetNumberString(item->itemCount));
    // Without a table row the worth reads 0 and the count is still right, but the frame and icon
    // keep their former pictures.
    if (!row) return;
    UIUtil::SetSpritePatchImage(spriteAtlas_BG.get(), SpriteAtlasType::Item, row->itemBG, false);
    UIUtil::SetRawImage(img_Icon.get(), "Texture/ItemIcon", row->itemIcon);
}

void PlayerExpItemUI::SetSelect(int selectedItemID) {
    // itemTID gives 0 for an empty entry, so the itemBase test stops it from matching a
    // selectedItemID of 0.
    UIUtil::SetActive(goSelect.get(), itemBase && itemTID() == selectedItemID);
}

void PlayerExpItemUI::OnClickItem() {
    if (onClickItem && itemBase) onClickItem(itemBase);
}
