/*
 * Draws one owned piece of equipment as a list entry and hands a tap on it to whoever filled in
 * onClickItem. Apply has to come first, because it stores the entry that the id query and the tap
 * handler read later. The selection mark does not depend on that entry and is switched separately.
 */
#include "ui/stuff/StuffItemUI.h"

#include "club/stuff/StuffBase.h"
#include "club/stuff/StuffUtility.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tables/progression/StuffListTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UISpriteAtlas.h"

VESK_COMPONENT(StuffItemUI, "StuffItemUI", UIBase) {
    f.Field("texture_Icon", &StuffItemUI::texture_Icon);
    f.Field("sprite_Frame", &StuffItemUI::sprite_Frame);
    f.Field("label_Name", &StuffItemUI::label_Name);
    f.Field("label_Rating", &StuffItemUI::label_Rating);
    f.Field("label_Option", &StuffItemUI::label_Option);
    f.Field("img_Select", &StuffItemUI::img_Select);
}

namespace {

constexpr int ItemRatingString = 1050303;

[[maybe_unused]] const bool stuffItemMethods = [] {
    Engine::Methods<StuffItemUI>::Register("OnClickItem", &StuffItemUI::OnClickItem);
    return true;
}();

}  // namespace

void StuffItemUI::Apply(const std::shared_ptr<StuffBase>& entry) {
    const StuffData* row = entry ? entry->stuffData() : nullptr;
    // An entry without a design row is refused before anything changes, so a piece applied earlier
    // stays both drawn and clickable.
    if (!row) return;
    stuffBase = entry;
    UIUtil::SetRawImage(texture_Icon.get(), "Texture/StuffIcon", row->icon);
    UIUtil::SetSpritePatchImage(sprite_Frame.get(), SpriteAtlasType::Item, row->iconBG, false);
    UIUtil::SetText(label_Name.get(), Manage::StuffUtility::GetStuffGradeByName(row->grade, row->nameStr));
    UIUtil::SetText(label_Rating.get(), ItemRatingString, entry->GetRating());
    const std::vector<AddStatData>* stats = entry->lstAddStat();
    // A null stat list gives an empty string, which wipes the text a previous piece left in this
    // label.
    UIUtil::SetText(label_Option.get(), stats ? Manage::StuffUtility::GetStuffAddStat(*stats) : std::string());
}

void StuffItemUI::SetSelected(bool value) { UIUtil::SetActive(img_Select.get(), value); }

// Gives 0 until Apply has accepted a piece.
int StuffItemUI::uniqueID() const { return stuffBase ? stuffBase->uID() : 0; }

void StuffItemUI::OnClickItem() {
    if (onClickItem && stuffBase) onClickItem(stuffBase);
}
