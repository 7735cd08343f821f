/*
 * Lets the player spend experience items on a card, previews the outcome and animates the gain.
 * Apply loads expInfo, which the item list, the slider and the preview share; an item tap or
 * slider move changes it and redraws from it. OnClickUse records the state before the use and
 * calls onClickUse. Refresh, given the updated card, plays PlayEffect from that record to the new
 * total, which ends in Apply. OnClickUse therefore has to come before Refresh, and isEffect blocks
 * item taps, use and closing while the animation runs.
 */
#include "ui/player/PlayerExpBoxUI.h"

#include "club/card/PlayerBase.h"
#include "club/items/ItemBase.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/progression/PlayerLevelupExpTBL.h"
#include "ui/cards/CardUtility.h"
#include "ui/cards/PlayerCard.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToastUI.h"
#include "ui/player/PlayerExpItemUI.h"

#include <algorithm>
#include <cmath>

VESK_TYPE(PlayerExpBoxUI::ItemSliderGroup, "PlayerExpBoxUI.ItemSliderGroup", void) {
    f.Field("slider", &PlayerExpBoxUI::ItemSliderGroup::slider);
    f.Field("label_itemCount", &PlayerExpBoxUI::ItemSliderGroup::label_itemCount);
}

VESK_TYPE(PlayerExpBoxUI::ExpGroup, "PlayerExpBoxUI.ExpGroup", void) {
    f.Field("slider_Curr", &PlayerExpBoxUI::ExpGroup::slider_Curr);
    f.Field("label_CurrLv", &PlayerExpBoxUI::ExpGroup::label_CurrLv);
    f.Field("label_CurrExp", &PlayerExpBoxUI::ExpGroup::label_CurrExp);
    f.Field("goNextGroup", &PlayerExpBoxUI::ExpGroup::goNextGroup);
    f.Field("slider_Next", &PlayerExpBoxUI::ExpGroup::slider_Next);
    f.Field("label_NextLv", &PlayerExpBoxUI::ExpGroup::label_NextLv);
    f.Field("label_NextExp", &PlayerExpBoxUI::ExpGroup::label_NextExp);
    f.Field("label_DiffLv", &PlayerExpBoxUI::ExpGroup::label_DiffLv);
    f.Field("label_DiffExp", &PlayerExpBoxUI::ExpGroup::label_DiffExp);
}

VESK_COMPONENT(PlayerExpBoxUI, "PlayerExpBoxUI", UIBase) {
    f.Field("cardRoot", &PlayerExpBoxUI::cardRoot);
    f.Field("itemRoot", &PlayerExpBoxUI::itemRoot);
    f.Field("img_ItemMask", &PlayerExpBoxUI::img_ItemMask);
    f.Field("btn_Raycast", &PlayerExpBoxUI::btn_Raycast);
    f.Field("btn_Use", &PlayerExpBoxUI::btn_Use);
    f.Field("label_Use", &PlayerExpBoxUI::label_Use);
    f.Field("currentGroup", &PlayerExpBoxUI::currentGroup);
    f.Field("effectGroup", &PlayerExpBoxUI::effectGroup);
    f.Field("effectSlider", &PlayerExpBoxUI::effectSlider);
    f.Field("label_EffectExp", &PlayerExpBoxUI::label_EffectExp);
    f.Field("label_EffectLv", &PlayerExpBoxUI::label_EffectLv);
    f.Field("itemSliderGroup", &PlayerExpBoxUI::itemSliderGroup);
    f.Field("expGroup", &PlayerExpBoxUI::expGroup);
    f.Field("playTime", &PlayerExpBoxUI::playTime);
}

namespace {

constexpr int ExpBoxDepth = 930;
constexpr int GainString = 1030101;
constexpr int ExpBoxLevelString = 1030102;
constexpr int ExpBoxExpString = 1030103;
constexpr int UseString = 1030105;
constexpr int DiffLevelString = 1030107;
constexpr int NextLevelString = 1030108;
constexpr int NextExpString = 1030109;
constexpr int CapString = 1050099;
constexpr int PoolFirst = 5;
constexpr int PoolStep = 3;

[[maybe_unused]] const bool expBoxMethods = [] {
    using M = Engine::Methods<PlayerExpBoxUI>;
    M::Register("OnClickUse", &PlayerExpBoxUI::OnClickUse);
    M::Register("OnClose", &PlayerExpBoxUI::OnClose);
    return true;
}();

std::string Number(int value) { return Manage::Utility::GetNumberString(value); }

}  // namespace

void PlayerExpBoxUI::ItemSliderGroup::Apply(const PlayerExpInfo& info) {
    const int held = info.selectItem ? info.selectItem->itemCount : 0;
    // No more can be chosen than are held or needed: 10 held and 4 needed give a range of 0 to 4.
    // The outer max keeps a negative need from turning the range round. The slider starts at the
    // top, so the largest useful amount is the default.
    const int most = std::max(0, std::min(held, info.needItem()));
    UIUtil::SetSlider(slider.get(), most, 0, most);
    UIUtil::SetText(label_itemCount.get(), Number(value()));
}

void PlayerExpBoxUI::ItemSliderGroup::SetSliderValue(int count) {
    if (Engine::Slider* s = slider.get()) s->SetValue(static_cast<float>(count));
}

// Without a slider the count is 0, which leaves the use button disabled.
int PlayerExpBoxUI::ItemSliderGroup::value() const { return slider ? UIUtil::IntPart(slider->value()) : 0; }

void PlayerExpBoxUI::ExpGroup::Apply(const PlayerExpInfo& info) {
    UIUtil::SetSlider(slider_Curr.get(), info.currExp(), 0, info.maxExp());
    UIUtil::SetText(label_CurrLv.get(), ExpBoxLevelString, info.currLevel());
    UIUtil::SetText(label_CurrExp.get(), ExpBoxExpString, info.currExp(), info.maxExp());
    const int gain = info.addTotalExp();
    // The next group is filled even when hidden; with no gain there is nothing to preview.
    UIUtil::SetActive(goNextGroup.get(), gain > 0);
    UIUtil::SetSlider(slider_Next.get(), info.addNextExp(), 0, info.nextMaxExp());
    UIUtil::SetText(label_NextLv.get(), NextLevelString, info.nextLevel());
    UIUtil::SetText(label_NextExp.get(), NextExpString, info.addNextExp(), info.nextMaxExp());
    UIUtil::SetText(label_DiffLv.get(), DiffLevelString, info.diffLevel());
    // The level difference shows only when the gain reaches another level; from 5 to 5 it stays
    // hidden.
    UIUtil::SetActive(label_DiffLv.get(), info.currLevel() < info.nextLevel());
    UIUtil::SetText(label_DiffExp.get(), GainString, Number(gain));
}

PlayerExpBoxUI* PlayerExpBoxUI::Open(const std::shared_ptr<PlayerBase>& card) {
    auto* box = MainUI::ActiveUI<PlayerExpBoxUI>(eUIRootType::Overlay, UI::PlayerExpBoxUI,
                                                 UIResc("PlayerExpUI", "PlayerExpBoxUI"), ExpBoxDepth, true, false);
    if (box) box->Apply(card);
    return box;
}

void PlayerExpBoxUI::Init() {
    expInfo = PlayerExpInfo();
    lstItem.clear();
    lstItemData.clear();
    if (Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("PlayerExpUI", "PlayerExpItemUI"))) {
        goPool = GameObjectPool::MakeComponent(gameObject(), templ, PoolFirst, PoolStep);
    } else {
        Engine::Debug::LogError("[PlayerExpBoxUI] PlayerExpItemUI template is missing");
    }
    playerCard = Card::Utility::CreatePlayerCard(cardRoot.get(), std::shared_ptr<PlayerBase>());
    UIUtil::SetText(label_Use.get(), UseString);
    if (Engine::Slider* s = itemSliderGroup.slider.get()) s->onValueChanged.AddListener(this, &PlayerExpBoxUI::OnValueChanged);
}

void PlayerExpBoxUI::Apply(const std::shared_ptr<PlayerBase>& card) {
    // Items go back to the pool before the lists are cleared and SetItems adds new ones; otherwise
    // each Apply would add another set below the old. This runs before the null check, so a null
    // card empties the list.
    if (goPool && itemRoot) goPool->Remove(itemRoot.get());
    lstItem.clear();
    lstItemData.clear();
    if (!card) return;
    expInfo.SetPlayerBase(card);
    lstItemData = expInfo.GetItemList();
    // The first item starts out chosen. With an empty list the choice is null, and the slider's
    // range becomes 0 to 0.
    expInfo.SetSelectItem(lstItemData.empty() ? nullptr : lstItemData.front());
    if (lstItemData.empty()) Engine::Debug::LogError("[PlayerExpBoxUI] the item table lists no experience item");
    FillDisplays();
    if (playerCard) playerCard->Apply(card);
    SetItems();
    SetSelects();
    UIUtil::SetActive(currentGroup.get(), true);
    UIUtil::SetActive(effectGroup.get(), false);
    UIUtil::SetActive(img_ItemMask.get(), false);
}

// The slider first: its value is the preview's count, whether or not setting it raised a change.
void PlayerExpBoxUI::FillDisplays() {
    itemSliderGroup.Apply(expInfo);
    // If setting the slider already raised the change, this is a second run with the same count,
    // which gives the same result.
    OnValueChanged(static_cast<float>(itemSliderGroup.value()));
}

void PlayerExpBoxUI::SetItems() {
    if (!goPool || !itemRoot) return;
    Engine::Ref<PlayerExpBoxUI> self(this);
    for (const auto& data : lstItemData) {
        auto* item = goPool->AddChild<PlayerExpItemUI>(itemRoot.get());
        if (!item) continue;
        item->Apply(data);
        item->onClickItem = [self](const std::shared_ptr<ItemBase>& chosen) {
            if (auto* box = self.get()) box->OnClickItem(chosen);
        };
        lstItem.emplace_back(item);
    }
}

void PlayerExpBoxUI::SetSelects() {
    // Zero stands for no choice. Each item gets the chosen ID, so the one chosen before is updated
    // too.
    const int chosen = expInfo.selectItem ? expInfo.selectItem->itemID() : 0;
    for (const auto& item : lstItem) {
        if (item) item->SetSelect(chosen);
    }
}

void PlayerExpBoxUI::OnClickItem(const std::shared_ptr<ItemBase>& item) {
    // A new choice during the effect would redraw the preview and move the slider under the
    // animation.
    if (!item || isEffect) return;
    expInfo.SetSelectItem(item);
    SetSelects();
    FillDisplays();
}

void PlayerExpBoxUI::OnValueChanged(float value) {
    const int count = UIUtil::IntPart(value);
    // The count must be in expInfo before the preview is drawn and the button is set, since both
    // read it from there.
    expInfo.SetUseItem(count);
    UIUtil::SetText(itemSliderGroup.label_itemCount.get(), Number(count));
    expGroup.Apply(expInfo);
    UIUtil::SetButtonEnabled(btn_Use.get(), expInfo.useItem > 0);
}

// Keeps the state that PlayEffect starts from. It has to run before the use is sent, because the
// card that comes back already holds the new experience. prevExp and prevMaxExp are the bar's
// value and range, while prevTotalExp is the running total that the level table is searched with.
void PlayerExpBoxUI::SetEffectSlider() {
    UIUtil::SetSlider(effectSlider.get(), expInfo.currExp(), 0, expInfo.maxExp());
    prevExp = expInfo.currExp();
    prevLevel = expInfo.currLevel();
    prevTotalExp = expInfo.playerBase ? expInfo.playerBase->playerExp() : 0;
    prevMaxExp = expInfo.maxExp();
}

void PlayerExpBoxUI::OnClickUse() {
    const auto& card = expInfo.playerBase;
    if (!card || isEffect) return;
    SetEffectSlider();
    // At the top level the player gets a message and nothing is sent.
    if (card->playerLevel() == card->GetMaxLevel()) {
        ToastUI::Active(CapString, ToastUI::defaultSeconds);
        return;
    }
    if (!onClickUse) {
        Engine::Debug::LogError("[PlayerExpBoxUI] onClickUse is not set");
        return;
    }
    onClickUse(card->playerTID(), expInfo.selectItem ? expInfo.selectItem->itemID() : 0, expInfo.useItem);
}

void PlayerExpBoxUI::OnClose() {
    if (!isEffect) SetActive(false);
}

// Returns true even when OnClose keeps the box open because the effect is running.
bool PlayerExpBoxUI::Shuts() {
    OnClose();
    return true;
}

void PlayerExpBoxUI::Refresh(const std::shared_ptr<PlayerBase>& card) {
    if (!card) return;
    expInfo.SetPlayerBase(card);
    UIUtil::SetActive(effectGroup.get(), true);
    UIUtil::SetActive(currentGroup.get(), false);
    // An effect still running is stopped first, as two would drive the same slider and labels.
    StopCoroutine(effectTask_);
    effectTask_ = StartCoroutine(PlayEffect(card));
}

int PlayerExpBoxUI::LevelOf(int totalExp) const {
    const int kind = expInfo.playerBase ? static_cast<int>(expInfo.playerBase->cardKind()) : 0;
    const PlayerLevelupExpData* row = PlayerLevelupExpTBL::GetDataByExp(kind, totalExp);
    // A total that the table has no row for falls back to the level before the use.
    return row ? row->level : prevLevel;
}

void PlayerExpBoxUI::SetEffectLabels(int level, int exp, int maxExp) {
    UIUtil::SetText(label_EffectLv.get(), ExpBoxLevelString, level);
    UIUtil::SetText(label_EffectExp.get(), ExpBoxExpString, exp, maxExp);
}

void PlayerExpBoxUI::SetEffectMode(bool on) {
    isEffect = on;
    // The raycast target and the item mask switch in opposite directions: during the effect the
    // mask is up and btn_Raycast takes no hits.
    if (btn_Raycast) btn_Raycast->SetRaycastTarget(!on);
    UIUtil::SetActive(img_ItemMask.get(), on);
}

// The card is taken by value, so the coroutine owns a share of it across the frames it waits.
Engine::Task PlayerExpBoxUI::PlayEffect(std::shared_ptr<PlayerBase> card) {
    SetEffectMode(true);
    SetEffectLabels(LevelOf(prevTotalExp), prevExp, prevMaxExp);
    const int kind = static_cast<int>(card->cardKind());
    // The card already has its new total here, so the difference from the recorded one is the
    // gain.
    const float gain = static_cast<float>(card->playerExp() - prevTotalExp);
    // A zero play time would divide by zero: the effect then ends at once, as for no gain.
    if (gain > 0.0f && playTime > 0.0f) {
        float added = 0.0f;
        float barValue = effectSlider ? effectSlider->value() : 0.0f;
        float barMax = effectSlider ? effectSlider->maxValue() : 0.0f;
        while (added <= gain) {
            // One frame's share of the gain, so the run lasts about playTime whatever the amount:
            // 300 experience over 2 seconds adds 7.5 in a frame of 0.05 seconds. The fractions
            // stay in added and barValue and are cut only for the lookup and the labels.
            const float step = Engine::Time::deltaTime() * gain / playTime;
            added += step;
            barValue += step;
            const int reached = prevTotalExp + UIUtil::IntPart(added);
            const PlayerLevelupExpData* row = PlayerLevelupExpTBL::GetDataByExp(kind, reached);
            // The bar counts within one level, so once full it takes the range of the level
            // reached. With prevExp 100, nextExp 250 and a total of 130 it restarts at 30 of 150.
            // Working from the total also covers a frame that passes several levels.
            if (row && barValue >= barMax) {
                const int span = row->nextExp - row->prevExp;
                // The kind's top level has no span: the bar stays full there.
                barMax = span > 0 ? static_cast<float>(span) : 1.0f;
                barValue = span > 0 ? static_cast<float>(reached - row->prevExp) : 1.0f;
            }
            if (Engine::Slider* s = effectSlider.get()) {
                s->SetMaxValue(barMax);
                s->SetValue(barValue);
            }
            SetEffectLabels(row ? row->level : prevLevel, UIUtil::IntPart(barValue), UIUtil::IntPart(barMax));
            co_await Engine::WaitForNextFrame();
        }
    }
    SetEffectMode(false);
    // Brings back the normal view and draws it from the card's real totals, not from the animated
    // sums.
    Apply(card);
}
