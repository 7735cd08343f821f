/*
 * Fills one view with either a card or an item taken from a package entry. Init puts the fixed
 * sprites in place and builds the card widget, so it should run before the first Apply. Apply
 * hides both groups and picks a branch by the entry's kind, and that branch shows its own group
 * again as its last step. The view can be reused for another entry, since both branches set the
 * podium they share.
 */
#include "ui/units/UnitItemPackageContent.h"

#include "base/SpriteAtlasType.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/collection/PlayerFactory.h"
#include "club/goods/Prices.h"
#include "club/items/ItemBase.h"
#include "club/items/PackageContentInfo.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Slider.h"
#include "tables/Utility.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "ui/cards/PlayerCard.h"
#include "ui/framework/AppResc.h"
#include "ui/framework/UIUtil.h"
#include "ui/items/ItemIconUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <algorithm>

using Unit::UnitItemPackageContent;

VESK_COMPONENT(Unit::UnitItemPackageContent, "Unit.UnitItemPackageContent", UIBase) {
    f.Field("spriteAtlas_NewPlayer", &UnitItemPackageContent::spriteAtlas_NewPlayer);
    f.Field("spriteAtlas_JokerNewPlayer", &UnitItemPackageContent::spriteAtlas_JokerNewPlayer);
    f.Field("spriteAtlas_SliderFill", &UnitItemPackageContent::spriteAtlas_SliderFill);
    f.Field("spriteAtlas_EnchantBG", &UnitItemPackageContent::spriteAtlas_EnchantBG);
    f.Field("spriteAtlas_Podium", &UnitItemPackageContent::spriteAtlas_Podium);
    f.Field("label_CardCount", &UnitItemPackageContent::label_CardCount);
    f.Field("label_CardEnchant", &UnitItemPackageContent::label_CardEnchant);
    f.Field("label_CardSlider", &UnitItemPackageContent::label_CardSlider);
    f.Field("label_ItemName", &UnitItemPackageContent::label_ItemName);
    f.Field("cardUI", &UnitItemPackageContent::cardUI);
    f.Field("itemIcon", &UnitItemPackageContent::itemIcon);
    f.Field("cardGroup", &UnitItemPackageContent::cardGroup);
    f.Field("itemGroup", &UnitItemPackageContent::itemGroup);
    f.Field("cardRoot", &UnitItemPackageContent::cardRoot);
    f.Field("slider_enchant", &UnitItemPackageContent::slider_enchant);
}

namespace Unit {

namespace {

// Text ids for GetStringFormat. The first two are filled with one number, the last with two:
// copies held, then copies needed.
constexpr int EnchantString = 1102005;
constexpr int CardCountString = 1050097;
constexpr int SliderString = 1030103;

}  // namespace

void UnitItemPackageContent::Init() {
    UIBase::Init();
    UIUtil::SetSpritePatchImage(spriteAtlas_Podium.get(), SpriteAtlasType::Item, "B_ICON_PODIUM_DUMMY", false);
    UIUtil::SetSpritePatchImage(spriteAtlas_JokerNewPlayer.get(), SpriteAtlasType::Item, "B_TITLE_001", false);
    UIUtil::SetSpritePatchImage(spriteAtlas_EnchantBG.get(), SpriteAtlasType::PlayerSkill, "PS_SKILL_CARD_S", false);
    // The built widget replaces any reference cardUI held before. Without a cardRoot the earlier
    // reference stays, and if that is empty too, SetPlayerCard does nothing.
    if (cardRoot) cardUI = UIUtil::GetPrefab<PlayerCard>(cardRoot.get(), AppResc::playerCard());
}

void UnitItemPackageContent::Apply(const PackageContentInfo* content) {
    if (!content) return;
    Refresh();
    SetContentByType(*content);
}

// Each group is hidden only if its widget exists. The matching setter returns early without that
// widget, so it does not turn the group on in that case either.
void UnitItemPackageContent::Refresh() {
    if (cardUI) UIUtil::SetActive(cardGroup.get(), false);
    if (itemIcon) UIUtil::SetActive(itemGroup.get(), false);
}

void UnitItemPackageContent::SetContentByType(const PackageContentInfo& content) {
    if (content.isCard()) {
        SetPlayerCard(content);
    } else {
        SetItemIcon(content);
    }
}

void UnitItemPackageContent::SetPlayerCard(const PackageContentInfo& content) {
    if (!cardUI) return;
    std::shared_ptr<PlayerBase> card = CardManager::Inst().FindCard2CardID(content.contentID);
    // A card is built from the id only when the manager has none. If that fails too, the card
    // group stays hidden.
    if (!card) card = PlayerFactory::BuildNewCard(content.contentID);
    if (!card) return;
    SetNewPlayer(card->isNewCard);
    cardUI->Apply(card);

    // Ownership is judged by playerCount, so a card that was found but has no copies counts as
    // lacking.
    const bool owned = card->playerCount != 0;
    // The element type is spelled out because the pointers have different widget types, from which
    // braces alone could not deduce a common one.
    for (Engine::Component* part : std::initializer_list<Engine::Component*>{
             label_CardCount.get(), slider_enchant.get(), label_CardEnchant.get(), label_CardSlider.get(),
             spriteAtlas_EnchantBG.get(), spriteAtlas_Podium.get()}) {
        UIUtil::SetActive(part, owned);
    }
    UIUtil::SetActive(spriteAtlas_JokerNewPlayer.get(), !owned);

    // A card the user lacks is shown larger and lower, in place of its progress.
    Engine::Transform* t = cardUI->transform();
    // Scale and position are written in both cases, because an earlier entry may have left the
    // same widget enlarged and moved.
    t->SetLocalScale(owned ? Engine::Vector3::one : Engine::Vector3(1.35f, 1.35f, 0.0f));
    t->SetLocalPosition(owned ? Engine::Vector3::zero : Engine::Vector3(0.0f, -90.0f, 0.0f));

    const int kind = static_cast<int>(card->cardKind());
    // The cost comes from the row of the next enchant, while the maximum is tested on the current
    // one. At the maximum 0 is passed, which SetCardSlider turns into a full bar. Without a row
    // the slider is not updated.
    if (const PlayerEnchantData* row = PlayerEnchantTBL::GetData(kind, card->nextEnchant())) {
        SetCardSlider(card->playerCount,
                      PlayerEnchantTBL::IsMaxEnchant(kind, card->playerEnchant()) ? 0 : Prices::EnchantCopies(*row));
    }
    SetEnchant(card->playerEnchant());
    // This is the number received from the package, not the playerCount used for the slider.
    SetCardCount(content.contentCount);
    UIUtil::SetActive(cardGroup.get(), true);
}

void UnitItemPackageContent::SetItemIcon(const PackageContentInfo& content) {
    if (!itemIcon) return;
    auto item = std::make_shared<ItemBase>(ItemUnit(content.contentID, content.contentCount));
    itemIcon->Apply(item, ItemIconUI::Type::None);
    SetItemName(*item);
    // SetPlayerCard hides the podium for a card that is not owned, so it has to be turned on again
    // here.
    UIUtil::SetActive(spriteAtlas_Podium.get(), true);
    UIUtil::SetActive(itemGroup.get(), true);
}

void UnitItemPackageContent::SetNewPlayer(bool value) { UIUtil::SetActive(spriteAtlas_NewPlayer.get(), value); }

void UnitItemPackageContent::SetCardSlider(int owned, int needed) {
    // With 7 held and 10 needed the target is 10, the fill state 0 and the value 7. With 12 held
    // the state is 1 and the value is capped at 10, while the text still gets 12. With 5 held and
    // 0 needed the target becomes 5, so the bar is full.
    const int target = needed < 1 ? owned : needed;
    if (spriteAtlas_SliderFill) spriteAtlas_SliderFill->UpdateState(owned >= target ? 1 : 0, false);
    if (Engine::Slider* slider = slider_enchant.get()) {
        // The maximum goes first, so that the value is set against the new range and not the
        // previous entry's.
        slider->SetMaxValue(static_cast<float>(target));
        slider->SetValue(static_cast<float>(std::min(owned, target)));
        slider->SetMinValue(0.0f);
    }
    UIUtil::SetText(label_CardSlider.get(), Manage::Utility::GetStringFormat(SliderString, owned, needed));
}

void UnitItemPackageContent::SetEnchant(int level) {
    UIUtil::SetText(label_CardEnchant.get(), Manage::Utility::GetStringFormat(EnchantString, level));
}

void UnitItemPackageContent::SetCardCount(int count) {
    UIUtil::SetText(label_CardCount.get(), Manage::Utility::GetStringFormat(CardCountString, count));
}

void UnitItemPackageContent::SetItemName(const ItemBase& item) {
    // An item without table data leaves the label's earlier text in place.
    if (item.isValid() && item.itemData) UIUtil::SetText(label_ItemName.get(), item.itemData->itemName());
}

}  // namespace Unit
