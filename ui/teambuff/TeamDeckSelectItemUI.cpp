/*
 * Draws one club's row in the deck list and reports its clicks. Apply keeps the record in
 * deckInfo, sets name and background, and lets SetState choose between three looks: locked, for
 * sale and bought. The click handlers give the box the club's TID or the whole record, and do
 * nothing before the first Apply or while their callback is unset. Apply also runs on rows already
 * shown, so SetState has to switch groups, colours and grey effects both on and off.
 */
#include "ui/teambuff/TeamDeckSelectItemUI.h"

#include "base/SpriteAtlasType.h"
#include "club/account/AccountUtility.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"
#include "tables/Utility.h"
#include "tables/content/TeamGroupTBL.h"
#include "tables/progression/TeamBuffTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/UIUtility.h"
#include "ui/overlay/ToastUI.h"
#include "ui/units/UnitStringUI.h"

#include <algorithm>
#include <cmath>

VESK_COMPONENT(TeamDeckSelectItemUI, "TeamDeckSelectItemUI", UIBase) {
    f.Field("stringUI", &TeamDeckSelectItemUI::stringUI);
    f.Field("label_TeamName", &TeamDeckSelectItemUI::label_TeamName);
    f.Field("sprite_TeamBG", &TeamDeckSelectItemUI::sprite_TeamBG);
    f.Field("lockGroup", &TeamDeckSelectItemUI::lockGroup);
    f.Field("label_LockDesc", &TeamDeckSelectItemUI::label_LockDesc);
    f.Field("achieveGroup", &TeamDeckSelectItemUI::achieveGroup);
    f.Field("uiSlider_Achieve", &TeamDeckSelectItemUI::uiSlider_Achieve);
    f.Field("label_AchievePer", &TeamDeckSelectItemUI::label_AchievePer);
    f.Field("costGroup", &TeamDeckSelectItemUI::costGroup);
    f.Field("sprite_CostType", &TeamDeckSelectItemUI::sprite_CostType);
    f.Field("button_Cost", &TeamDeckSelectItemUI::button_Cost);
    f.Field("label_Cost", &TeamDeckSelectItemUI::label_Cost);
    f.Field("selectGroup", &TeamDeckSelectItemUI::selectGroup);
    f.Field("greyEffects", &TeamDeckSelectItemUI::greyEffects);
}

namespace {

using TeamBuff::DeckState;

constexpr int AchieveString = 1010003;
constexpr int LockColor = 96;
constexpr int PlainColor = 98;
constexpr int ShortColor = 6;

[[maybe_unused]] const bool deckItemMethods = [] {
    Engine::Methods<TeamDeckSelectItemUI>::Register("OnClickItem", &TeamDeckSelectItemUI::OnClickItem);
    Engine::Methods<TeamDeckSelectItemUI>::Register("OnClickBuy", &TeamDeckSelectItemUI::OnClickBuy);
    Engine::Methods<TeamDeckSelectItemUI>::Register("OnClickLock", &TeamDeckSelectItemUI::OnClickLock);
    Engine::Methods<TeamDeckSelectItemUI>::Register("OnClickSelect", &TeamDeckSelectItemUI::OnClickSelect);
    return true;
}();

// Whole percent of the club's buffs complete; 0 for a club without buff rows.
int AchievePercent(int complete, int total) {
    if (total <= 0) return 0;
    // The cast keeps the fraction, and the clamp limits a count above the total to 100 percent.
    // Rounding down keeps a nearly finished club below 100: 199 of 200 gives 99.5 and shows 99.
    const float share = std::clamp(static_cast<float>(complete) / static_cast<float>(total), 0.0f, 1.0f);
    return static_cast<int>(std::floor(share * 100.0f));
}

}  // namespace

void TeamDeckSelectItemUI::Init() { Unit::UnitStringUI::Set(stringUI.get(), 0, 1010002); }

void TeamDeckSelectItemUI::Apply(const TeamDeckInfo& record) {
    deckInfo = record;
    const int club = record.teamGroupTID();
    UIUtil::SetText(label_TeamName.get(), Manage::Utility::GetTeamName(club, UnitEnum::Length::Full));
    // Without a table row the background stays as it was.
    if (const TeamGroupData* group = TeamGroupTBL::GetData(club))
        UIUtil::SetSpritePatchImage(sprite_TeamBG.get(), SpriteAtlasType::TeamBuff, group->largeImgName, false);
    SetState(record);
    // A redraw through the box's Refresh therefore drops the selection too.
    SetSelect(false);
}

void TeamDeckSelectItemUI::SetState(const TeamDeckInfo& record) {
    const DeckState state = record.state;
    const bool locked = state == DeckState::Lock;
    // Possible is the state of a club already bought: its progress is shown and its cost hidden.
    const bool bought = state == DeckState::Possible;
    UIUtil::SetActive(lockGroup.get(), locked);
    // Written in every state, though lockGroup is visible only for a locked club.
    UIUtil::SetText(label_LockDesc.get(), Manage::Utility::GetStringFormat(record.openStringID(), record.openValue()));
    UIUtil::SetActive(achieveGroup.get(), bought);
    if (bought) {
        const TeamBuffListData* rows = TeamBuffTBL::GetDataListByTeamID(record.teamGroupTID());
        // A club without buff rows gets a total of 0, and so a slider range of 0 to 0 and 0
        // percent.
        const int total = rows ? static_cast<int>(rows->count()) : 0;
        UIUtil::SetSlider(uiSlider_Achieve.get(), record.completeCount, 0, total);
        UIUtil::SetText(label_AchievePer.get(), AchieveString, AchievePercent(record.completeCount, total));
    }
    // Passing locked also turns the effects off again once a club is no longer locked.
    for (const auto& effect : greyEffects)
        if (effect) effect->SetEnabled(locked);
    UIUtil::SetButtonEnabled(button_Cost.get(), !locked);
    UIUtil::SetColor(label_Cost.get(), locked ? LockColor : PlainColor);
    UIUtil::SetColor(sprite_CostType.get(), locked ? LockColor : PlainColor);
    UIUtil::SetActive(costGroup.get(), !bought);
    // The cost group is hidden by now, so price, icon and money check can be left out.
    if (bought) return;
    UIUtil::SetText(label_Cost.get(), Manage::Utility::GetNumberString(record.costValue()));
    Manage::Utility::SetMoneyIcon(sprite_CostType.get(), record.costType(), false);
    // Only a club for sale is measured against the player's money; a locked one keeps the
    // LockColor set above. With a price of 500 and 300 in hand, the label turns to ShortColor.
    if (state == DeckState::Open) {
        const bool pay = Manage::Utility::CheckUserMoney(record.costType(), record.costValue());
        UIUtil::SetColor(label_Cost.get(), pay ? PlainColor : ShortColor);
    }
}

// The box calls this on its rows in turn, so that selecting one clears the others.
void TeamDeckSelectItemUI::SetSelect(bool value) { UIUtil::SetActive(selectGroup.get(), value); }

void TeamDeckSelectItemUI::OnClickItem() {
    if (deckInfo && onClickItem && teamGroupTID() > 0) onClickItem(teamGroupTID());
}

void TeamDeckSelectItemUI::OnClickBuy() {
    // The state is not looked at here: SetState disables button_Cost on a locked row, and the box
    // checks the money.
    if (deckInfo && onClickBuy) onClickBuy(*deckInfo);
}

void TeamDeckSelectItemUI::OnClickLock() {
    if (deckInfo && onClickLock) onClickLock(*deckInfo);
}

void TeamDeckSelectItemUI::OnClickSelect() {
    if (deckInfo && onClickSelect && teamGroupTID() > 0) onClickSelect(teamGroupTID());
}
