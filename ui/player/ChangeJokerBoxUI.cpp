/*
 * Lets the player pick how many jokers go into a card and passes the pick to a callback. Both Open
 * overloads show the box through Show and hand the card and joker item to Apply, which sizes the
 * sliders. Moving slider_Use calls OnValueChanged, which redraws the counts through ApplyCounts,
 * as Apply does too. OnClickChange then reads the slider and calls onClickChange, which the opener
 * must have set, since Open does not.
 */
#include "ui/player/ChangeJokerBoxUI.h"

#include "base/SpriteAtlasType.h"
#include "club/card/PlayerBase.h"
#include "club/goods/Prices.h"
#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tables/content/ItemTBL.h"
#include "tables/define/PlayerDefineKindTBL.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "ui/cards/CardUtility.h"
#include "ui/cards/PlayerCard.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <algorithm>
#include <cmath>

VESK_COMPONENT(ChangeJokerBoxUI, "ChangeJokerBoxUI", UIBase) {
    f.Field("goCardRoot", &ChangeJokerBoxUI::goCardRoot);
    f.Field("texture_Joker", &ChangeJokerBoxUI::texture_Joker);
    f.Field("sprite_EnchantBG", &ChangeJokerBoxUI::sprite_EnchantBG);
    f.Field("label_Desc", &ChangeJokerBoxUI::label_Desc);
    f.Field("label_JokerCard", &ChangeJokerBoxUI::label_JokerCard);
    f.Field("label_JokerCount", &ChangeJokerBoxUI::label_JokerCount);
    f.Field("label_CardCount", &ChangeJokerBoxUI::label_CardCount);
    f.Field("label_UseCount", &ChangeJokerBoxUI::label_UseCount);
    f.Field("label_Change", &ChangeJokerBoxUI::label_Change);
    f.Field("label_Enchant", &ChangeJokerBoxUI::label_Enchant);
    f.Field("slider_Card", &ChangeJokerBoxUI::slider_Card);
    f.Field("slider_Add", &ChangeJokerBoxUI::slider_Add);
    f.Field("slider_Use", &ChangeJokerBoxUI::slider_Use);
    f.Field("btn_Change", &ChangeJokerBoxUI::btn_Change);
}

namespace {

constexpr int ChangeJokerDescString = 1050100;
constexpr int ChangeString = 1050102;
constexpr int ChangeJokerCountString = 1050097;
constexpr int ChangeJokerEnchantString = 1102005;
constexpr int ChangeJokerCardCountString = 1050511;
constexpr int ChangeJokerDepth = 930;

// The initialiser runs during static initialisation, so both handlers are registered by name
// without an explicit call. The names are plain strings and do not follow when a method is
// renamed.
[[maybe_unused]] const bool jokerBoxMethods = [] {
    Engine::Methods<ChangeJokerBoxUI>::Register("OnClickChange", &ChangeJokerBoxUI::OnClickChange);
    Engine::Methods<ChangeJokerBoxUI>::Register("OnClose", &ChangeJokerBoxUI::OnClose);
    return true;
}();

}  // namespace

ChangeJokerBoxUI* ChangeJokerBoxUI::Show() {
    return MainUI::ActiveUI<ChangeJokerBoxUI>(eUIRootType::Overlay, UI::ChangeJokerBoxUI,
                                              UIResc("PlayerDetailUI", "ChangeJokerBoxUI"), ChangeJokerDepth, true, false);
}

ChangeJokerBoxUI* ChangeJokerBoxUI::Open(const std::shared_ptr<PlayerBase>& card) {
    ChangeJokerBoxUI* box = Show();
    // The box is already shown here, so a null card or a kind without a row still returns it, only
    // with no new data applied.
    if (!box || !card) return box;
    const PlayerDefineKindData* kind = PlayerDefineKindTBL::GetData(static_cast<int>(card->cardKind()));
    if (!kind) return box;
    box->Apply(ItemManager::Inst().GetItemBase(kind->jokerItemID), card);
    return box;
}

ChangeJokerBoxUI* ChangeJokerBoxUI::Open(const std::shared_ptr<ItemBase>& item, const std::shared_ptr<PlayerBase>& card) {
    ChangeJokerBoxUI* box = Show();
    if (box) box->Apply(item, card);
    return box;
}

void ChangeJokerBoxUI::Close() {
    if (auto* box = MainUI::GetUI<ChangeJokerBoxUI>(UI::ChangeJokerBoxUI)) box->SetActive(false);
}

void ChangeJokerBoxUI::Init() {
    playerCard = Card::Utility::CreatePlayerCard(goCardRoot.get(), std::shared_ptr<PlayerBase>());
    UIUtil::SetText(label_Desc.get(), ChangeJokerDescString);
    UIUtil::SetText(label_Change.get(), ChangeString);
    UIUtil::SetSpritePatchImage(sprite_EnchantBG.get(), SpriteAtlasType::PlayerSkill, "PS_SKILL_CARD_S", false);
    if (slider_Use) slider_Use->onValueChanged.AddListener(this, &ChangeJokerBoxUI::OnValueChanged);
}

void ChangeJokerBoxUI::Apply(const std::shared_ptr<ItemBase>& item, const std::shared_ptr<PlayerBase>& card) {
    if (!item || !card) return;
    itemBase = item;
    playerBase = card;
    if (playerCard) playerCard->Apply(card);
    const int kind = static_cast<int>(card->cardKind());
    if (const PlayerEnchantData* next = PlayerEnchantTBL::GetData(kind, card->playerEnchant() + 1)) {
        const ItemData* row = item->itemData;
        UIUtil::SetText(label_JokerCard.get(), row ? row->itemName() : std::string());
        UIUtil::SetText(label_JokerCount.get(), ChangeJokerCountString, item->itemCount);
        UIUtil::SetText(label_Enchant.get(), ChangeJokerEnchantString, card->playerEnchant());
        // A card already holding more copies than the step needs takes no jokers.
        const int need = Prices::EnchantCopies(*next);
        // Capped by both the jokers owned and the copies lacking: 8 jokers with 4 of 10 copies
        // held give min(8, 6) = 6, while 12 of 10 held give -2, raised to 0.
        const int useMax = std::max(0, std::min(item->itemCount, need - card->playerCount));
        // slider_Card is set before slider_Use because OnValueChanged reads the held and needed
        // copies back from it; a change event raised by the next line would otherwise work with
        // the former card's numbers.
        UIUtil::SetSlider(slider_Card.get(), card->playerCount, 0, need);
        // The use slider starts at its upper end, so the largest useful number is preselected.
        UIUtil::SetSlider(slider_Use.get(), useMax, 0, useMax);
        // Called directly as well, so the labels and the button are right even if setting the
        // slider raises no event.
        ApplyCounts(card->playerCount, need, useMax);
    }
    UIUtil::SetRawImage(texture_Joker.get(), "Texture/ItemIcon", "PM_JOKER_CARD_DUMMY");
}

void ChangeJokerBoxUI::OnValueChanged(float value) {
    if (!slider_Card) return;
    // slider_Card doubles as the store for the held copies (its value) and the needed copies (its
    // maxValue).
    ApplyCounts(UIUtil::IntPart(slider_Card->value()), UIUtil::IntPart(slider_Card->maxValue()), UIUtil::IntPart(value));
}

// With 4 held, 10 needed and 6 used, the text gets 10 and 10 and slider_Add goes to 10 while
// slider_Card stays at 4, so the stretch between them is the gain. At 0 used the button is
// disabled.
void ChangeJokerBoxUI::ApplyCounts(int held, int needed, int useCount) {
    UIUtil::SetText(label_UseCount.get(), Manage::Utility::GetNumberString(useCount));
    UIUtil::SetText(label_CardCount.get(), ChangeJokerCardCountString, held + useCount, needed);
    UIUtil::SetSlider(slider_Add.get(), held + useCount, 0, needed);
    UIUtil::SetButtonEnabled(btn_Change.get(), useCount > 0);
}

void ChangeJokerBoxUI::OnClickChange() {
    if (!playerBase || !itemBase) return;
    if (!onClickChange) {
        Engine::Debug::LogError("[ChangeJokerBoxUI] onClickChange is not set");
        return;
    }
    onClickChange(playerBase->uniqueID(), itemBase->itemID(), slider_Use ? UIUtil::IntPart(slider_Use->value()) : 0);
}

void ChangeJokerBoxUI::OnClose() { SetActive(false); }

// True reports the back key as used up, here by closing the box.
bool ChangeJokerBoxUI::Shuts() {
    SetActive(false);
    return true;
}
