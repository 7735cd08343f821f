/*
 * Shows how near a card is to its next enchant step, with the copies owned against those needed,
 * the jokers, the levels and the skills. Apply stores the EnchantInfo it draws, and the tooltip,
 * joker and enchant taps read that copy later, so they do nothing until a card has been applied.
 * The page sends no request itself: it passes the ids to onClickEnchant and onClickChange, which
 * its owner sets.
 */
#include "ui/player/PlayerDetailEnchantGroupUI.h"

#include "base/SpriteAtlasType.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/roster/PlayerDetailInfo.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tables/content/ItemTBL.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "tables/Utility.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToastUI.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/player/ChangeJokerBoxUI.h"
#include "ui/player/PlayerSkillItemUI.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/units/UnitPlayerUI.h"

VESK_TYPE(PlayerDetailEnchantGroupUI::SkillGroup, "PlayerDetailEnchantGroupUI.SkillGroup", void) {
    f.Field("skillUIs", &PlayerDetailEnchantGroupUI::SkillGroup::skillUIs);
}

VESK_COMPONENT(PlayerDetailEnchantGroupUI, "PlayerDetailEnchantGroupUI", UIBase) {
    f.Field("playerBaseUI", &PlayerDetailEnchantGroupUI::playerBaseUI);
    f.Field("goTooltip", &PlayerDetailEnchantGroupUI::goTooltip);
    f.Field("label_Lv", &PlayerDetailEnchantGroupUI::label_Lv);
    f.Field("label_HaveCard", &PlayerDetailEnchantGroupUI::label_HaveCard);
    f.Field("label_CardCount", &PlayerDetailEnchantGroupUI::label_CardCount);
    f.Field("label_Enchant", &PlayerDetailEnchantGroupUI::label_Enchant);
    f.Field("label_EnchantValue", &PlayerDetailEnchantGroupUI::label_EnchantValue);
    f.Field("label_JokerCard", &PlayerDetailEnchantGroupUI::label_JokerCard);
    f.Field("slider", &PlayerDetailEnchantGroupUI::slider);
    f.Field("img_Slider", &PlayerDetailEnchantGroupUI::img_Slider);
    f.Field("sprite_EnchantBG", &PlayerDetailEnchantGroupUI::sprite_EnchantBG);
    f.Field("sprite_JokerIcon", &PlayerDetailEnchantGroupUI::sprite_JokerIcon);
    f.Field("btn_Enchant", &PlayerDetailEnchantGroupUI::btn_Enchant);
    f.Field("uiSkillGroup", &PlayerDetailEnchantGroupUI::uiSkillGroup);
}

namespace {

constexpr int HaveCardString = 1050091;
constexpr int EnchantGroupEnchantString = 1050096;
constexpr int EnchantGroupJokerCountString = 1050090;
constexpr int EnchantGroupCardCountString = 1050092;
constexpr int EnchantValueString = 1050018;
constexpr int EnchantGroupLevelString = 1050089;
constexpr int TopStepTipString = 1050095;
constexpr int NextStepTipString = 1050094;
constexpr int NoJokerString = 1050098;
constexpr int TopStepJokerString = 1050510;
constexpr int EnoughCopiesString = 1050509;
constexpr int ReadyColor = 11;
constexpr int NotReadyLabelColor = 99;
constexpr int NotReadyBarColor = 12;
constexpr int NoJokerColor = 96;

[[maybe_unused]] const bool enchantGroupMethods = [] {
    using M = Engine::Methods<PlayerDetailEnchantGroupUI>;
    M::Register("OnClickToolTip", &PlayerDetailEnchantGroupUI::OnClickToolTip);
    M::Register("OnClickJoker", &PlayerDetailEnchantGroupUI::OnClickJoker);
    M::Register("OnClickEnchant", &PlayerDetailEnchantGroupUI::OnClickEnchant);
    return true;
}();

}  // namespace

// Sets the texts and sprites that do not depend on the card, so Apply can leave them alone.
void PlayerDetailEnchantGroupUI::Init() {
    UIUtil::SetText(label_HaveCard.get(), HaveCardString);
    UIUtil::SetText(label_Enchant.get(), EnchantGroupEnchantString);
    UIUtil::SetSpritePatchImage(sprite_EnchantBG.get(), SpriteAtlasType::PlayerSkill, "PS_SKILL_CARD_S", false);
    UIUtil::SetSpritePatchImage(sprite_JokerIcon.get(), SpriteAtlasType::PlayerSkill, "JOKER_ICON_S", false);
}

void PlayerDetailEnchantGroupUI::Refresh(const PlayerDetail::PlayerInfo& info) { Apply(info.enchantInfo); }

// Decides the colours of the count and the bar, not whether the button works. With 5 copies
// needed, 3 are not enough and 5 are; at the top step it is true whatever the count.
bool PlayerDetailEnchantGroupUI::IsReady() const {
    return enchantInfo.playerCount() >= enchantInfo.enchantNeedCount() || enchantInfo.isMaxEnchant();
}

void PlayerDetailEnchantGroupUI::Apply(const PlayerDetail::EnchantInfo& info) {
    // Without a card the page keeps both its display and the stored info.
    if (!info.playerBase) return;
    enchantInfo = info;
    const PlayerBase& card = *enchantInfo.playerBase;
    if (playerBaseUI) playerBaseUI->Apply(&card);

    const int jokers = enchantInfo.jokerCount();
    UIUtil::SetText(label_JokerCard.get(), EnchantGroupJokerCountString, jokers);
    UIUtil::SetColor(label_JokerCard.get(), jokers < 1 ? NoJokerColor : ReadyColor);
    UIUtil::SetTextFontSize(label_JokerCard.get(), jokers < 1 ? 16 : 18);

    const bool top = enchantInfo.isMaxEnchant();
    const int need = enchantInfo.enchantNeedCount();
    // At the top step the bar gets 1 of 1 and is full whatever the copies; below it, 3 copies of 5
    // fill three fifths. The count text then shows 0 as the need at the top step.
    UIUtil::SetSlider(slider.get(), top ? 1 : enchantInfo.playerCount(), 0, top ? 1 : need);
    UIUtil::SetText(label_CardCount.get(), EnchantGroupCardCountString, enchantInfo.playerCount(), top ? 0 : need);
    const bool ready = IsReady();
    UIUtil::SetColor(label_CardCount.get(), ready ? ReadyColor : NotReadyLabelColor);
    UIUtil::SetColor(img_Slider.get(), ready ? ReadyColor : NotReadyBarColor);

    UIUtil::SetText(label_EnchantValue.get(), EnchantValueString, enchantInfo.playerEnchant());
    UIUtil::SetText(label_Lv.get(), EnchantGroupLevelString, enchantInfo.playerLv(), enchantInfo.playerMaxLv());
    const PlayerEnchantData* step = enchantInfo.enchantData();
    // Stricter than IsReady: the button also needs a step row and is off at the top step.
    // OnClickJoker reads this state later.
    UIUtil::SetButtonEnabled(btn_Enchant.get(), step && enchantInfo.playerCount() >= need && !top);

    PlayerBase::SkillBase* skills = card.playerSkill();
    const int count = skills ? skills->skillCount() : 0;
    // Loops over the slots and not the skills, so that slots left over from a card with more
    // skills are hidden. With 2 skills and 4 slots, slots 0 and 1 are filled and 2 and 3 hidden;
    // skills beyond the last slot are not shown.
    for (int i = 0; i < static_cast<int>(uiSkillGroup.skillUIs.size()); ++i) {
        PlayerSkillItemUI* item = uiSkillGroup.skillUIs[static_cast<size_t>(i)].get();
        if (!item) continue;
        const PlayerBase::SkillInfo* skill = i < count ? skills->GetSkillInfoByIndex(i) : nullptr;
        UIUtil::SetActive(item, skill != nullptr);
        if (skill) item->Apply(*skill);
    }
}

void PlayerDetailEnchantGroupUI::OnClickToolTip() {
    if (!enchantInfo.playerBase) return;
    std::string text;
    const PlayerEnchantData* step = enchantInfo.enchantData();
    // A missing step row is treated like the top step, which also guarantees that step can be read
    // in the other branch.
    if (enchantInfo.isMaxEnchant() || !step) {
        text = Manage::Utility::GetString(TopStepTipString);
    } else {
        text = Manage::Utility::GetStringFormat(NextStepTipString, step->enchant, enchantInfo.playerMaxLv(),
                                                step->maxLevel);
    }
    uiToolTip = ToolTipUI::Active(goTooltip.get(), std::string_view(text), ToolTipUI::AlignType::DownLeft);
}

// The refusals are tested in a fixed order, each ending in its own toast: no joker, top step,
// enough copies. A card at the top step with no jokers therefore gets the no-joker message.
void PlayerDetailEnchantGroupUI::OnClickJoker() {
    if (!enchantInfo.playerBase) return;
    if (enchantInfo.jokerCount() < 1) {
        const ItemData* joker = enchantInfo.itemData();
        // Without an item row the name in the message is empty.
        ToastUI::Active(std::string_view(Manage::Utility::GetStringFormat(NoJokerString, joker ? joker->itemName() : std::string())),
                        ToastUI::defaultSeconds);
        return;
    }
    if (enchantInfo.isMaxEnchant()) {
        ToastUI::Active(TopStepJokerString, ToastUI::defaultSeconds);
        return;
    }
    // Apply enables the button only when the copies suffice, so an enabled button means that no
    // joker is needed.
    if (btn_Enchant && btn_Enchant->interactable()) {
        ToastUI::Active(EnoughCopiesString, ToastUI::defaultSeconds);
        return;
    }
    ChangeJokerBoxUI* box = ChangeJokerBoxUI::Open(enchantInfo.playerBase);
    if (!box) return;
    // The joker box may outlive this page, so its callback holds a Ref and checks it when called.
    box->onClickChange = [self = Engine::Ref<PlayerDetailEnchantGroupUI>(this)](int cardID, int itemID, int count) {
        if (auto* page = self.get()) page->OnClickChange(cardID, itemID, count);
    };
}

// Only the callback and the card are checked here; the copies are judged in Apply, through the
// button's enabled state.
void PlayerDetailEnchantGroupUI::OnClickEnchant() {
    if (onClickEnchant && enchantInfo.playerBase) onClickEnchant(enchantInfo.playerBase->uniqueID());
}

// Passes on what was chosen in the joker box; PlayerDetailBoxUI turns it into the joker exchange
// request.
void PlayerDetailEnchantGroupUI::OnClickChange(int cardID, int itemID, int count) {
    if (onClickChange) onClickChange(cardID, itemID, count);
}
