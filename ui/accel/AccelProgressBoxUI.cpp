/*
 * Shows a popup in which the user picks a kind of acceleration item and, with a slider, how many
 * to spend on a running timer. Open shows the box and calls Apply, which rebuilds the kinds, their
 * list items, the slider range and the texts from the end time. Slider moves and item clicks both
 * end in OnValueChanged, which refreshes texts, buttons, price and colours in that order. What was
 * chosen is handed to the onClickAccel callback, and Update hides the box once the timer expires.
 */
#include "ui/accel/AccelProgressBoxUI.h"

#include "base/Format.h"
#include "base/values/Saturated.h"
#include "club/account/AccountUtility.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/content/GameCommonTBL.h"
#include "tables/progression/DevelopmentPrice.h"
#include "ui/accel/AccelProgressItemUI.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"
#include "ui/message/MessageBoxUI.h"

#include <algorithm>
#include <cmath>

// The quoted names are the keys the fields are registered under, separate from the C++ member
// names, so data that refers to a field has to use the same spelling.
VESK_COMPONENT(AccelProgressBoxUI, "AccelProgressBoxUI", UIBase) {
    f.Field("label_RemainTime", &AccelProgressBoxUI::label_RemainTime);
    f.Field("label_Accel", &AccelProgressBoxUI::label_Accel);
    f.Field("label_Count", &AccelProgressBoxUI::label_Count);
    f.Field("slider", &AccelProgressBoxUI::slider);
    f.Field("goRoot", &AccelProgressBoxUI::goRoot);
    f.Field("btn_Accel", &AccelProgressBoxUI::btn_Accel);
    f.Field("btn_Dia", &AccelProgressBoxUI::btn_Dia);
    f.Field("img_Dia", &AccelProgressBoxUI::img_Dia);
    f.Field("label_Cancel", &AccelProgressBoxUI::label_Cancel);
    f.Field("label_AccelProgress", &AccelProgressBoxUI::label_AccelProgress);
    f.Field("label_Dia", &AccelProgressBoxUI::label_Dia);
}

namespace {

constexpr int Depth = 930;
constexpr int RemainString = 1030001;
constexpr int AccelString = 1030003;
constexpr int AccelProgressString = 1030004;
constexpr int WasteString = 1030005;
constexpr int CancelString = 1001002;
// Colour ids: Off for the progress label while no owned item can be used, On for the normal state,
// Short for a price the user's money does not cover.
constexpr int OffColor = 96;
constexpr int OnColor = 98;
constexpr int ShortColor = 6;

// The variable exists only for its initializer, which registers the two click handlers by name
// during static initialization.
[[maybe_unused]] const bool accelBoxMethods = [] {
    Engine::Methods<AccelProgressBoxUI>::Register("OnClickAccel", &AccelProgressBoxUI::OnClickAccel);
    Engine::Methods<AccelProgressBoxUI>::Register("OnClickClose", &AccelProgressBoxUI::OnClickClose);
    return true;
}();

}  // namespace

// Applies the end time on each call, so a box that is opened again starts from fresh state. The
// result can be null.
AccelProgressBoxUI* AccelProgressBoxUI::Open(Engine::DateTime endTime) {
    auto* box = MainUI::ActiveUI<AccelProgressBoxUI>(eUIRootType::Overlay, UI::AccelProgressBoxUI,
                                                     UIResc("Common/AccelDevelop", "AccelProgressBoxUI"), Depth, true, false);
    if (box) box->Apply(endTime);
    return box;
}

void AccelProgressBoxUI::Close() {
    if (auto* box = MainUI::GetUI<AccelProgressBoxUI>(UI::AccelProgressBoxUI)) box->SetActive(false);
}

// Sets up what outlasts a single opening: the item pool, the fixed texts and the slider listener.
// Without the template the pool stays unset, and Apply then creates no list items.
void AccelProgressBoxUI::Init() {
    info.Reset();
    lstItem.clear();
    if (Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("Common/AccelDevelop", "AccelProgressItemUI"))) {
        goPool = GameObjectPool::MakeComponent(gameObject(), templ, 10, 5);
    } else {
        Engine::Debug::LogError("[AccelProgressBoxUI] AccelProgressItemUI template is missing");
    }
    UIUtil::SetText(label_Cancel.get(), CancelString);
    UIUtil::SetText(label_AccelProgress.get(), AccelProgressString);
    if (slider) slider->onValueChanged.AddListener(this, &AccelProgressBoxUI::OnValueChanged);
}

// Null when nothing is selected, so callers test it. The pointer leads into info's list and must
// not be kept across a change to that list.
AccelProgressItemInfo* AccelProgressBoxUI::selectInfo() {
    if (selectIndex_ < 0 || selectIndex_ >= static_cast<int>(info.lstItemInfo.size())) return nullptr;
    return &info.lstItemInfo[static_cast<std::size_t>(selectIndex_)];
}

// Drops the fraction and never goes below 0: 59.9 seconds left count as 59, an expired timer as 0.
std::int64_t AccelProgressBoxUI::RemainSeconds() const {
    const double seconds = remainTime.totalSeconds();
    return seconds > 0.0 ? static_cast<std::int64_t>(std::floor(seconds)) : 0;
}

int AccelProgressBoxUI::SliderValue() const { return slider ? static_cast<int>(std::lround(slider->value())) : 0; }

void AccelProgressBoxUI::Apply(Engine::DateTime endTime) {
    // The old items go back before the lists are cleared, so a second opening does not add to the
    // first one's rows.
    if (goPool && goRoot) goPool->Remove(goRoot.get());
    info.Reset();
    lstItem.clear();
    selectIndex_ = -1;
    remainTime.Active(endTime);
    info.AddAccelItems();
    // A kind that saves no time would make the slider's range divide by 0: it is not offered.
    std::erase_if(info.lstItemInfo, [](const AccelProgressItemInfo& kind) { return kind.accelSeconds <= 0; });
    info.SetRemainSeconds(Math::SaturatedInt(RemainSeconds()));
    // RemainSeconds is never negative, so -1 differs from any real value and forces the text to be
    // written now.
    shownSeconds_ = -1;
    ShowRemainTime();
    // The click callbacks hold a Ref and test it before use, because an item may outlive the
    // moment it was set up in.
    const Engine::Ref<AccelProgressBoxUI> self(this);
    for (const AccelProgressItemInfo& kind : info.lstItemInfo) {
        AccelProgressItemUI* item = goPool && goRoot ? goPool->AddChild<AccelProgressItemUI>(goRoot.get()) : nullptr;
        if (!item) continue;
        item->onClickItem = [self](const AccelProgressItemInfo& chosen) {
            if (self) self->OnClickItem(chosen);
        };
        item->Init();
        item->Apply(kind);
        lstItem.emplace_back(item);
    }
    // Starts with the first kind, then follows the first item really shown, which can belong to a
    // later kind if an earlier one got no item.
    if (!info.lstItemInfo.empty()) selectIndex_ = 0;
    if (!lstItem.empty() && lstItem.front()) {
        const int firstID = lstItem.front()->itemID();
        for (std::size_t i = 0; i < info.lstItemInfo.size(); ++i) {
            if (info.lstItemInfo[i].itemID() == firstID) {
                selectIndex_ = static_cast<int>(i);
                break;
            }
        }
    }
    MarkSelection();
    // Setting the bounds does not notify the listener, so the steps after it refresh the rest by
    // hand and read the slider only once its new value is in place.
    SetSliderBounds();
    SetButtons();
    SetCashPrice();
    SetCashColor();
    AccelProgressItemInfo* kind = selectInfo();
    const int value = SliderValue();
    const int count = kind ? std::min(value, kind->itemTotalCount()) : 0;
    if (kind) kind->itemUnit.SetUseCount(count);
    UIUtil::SetButtonEnabled(btn_Accel.get(), count > 0);
    UIUtil::SetColor(label_AccelProgress.get(), count < 1 ? OffColor : OnColor);
    UIUtil::SetText(label_Count.get(), Manage::Utility::GetNumberString(value));
    UIUtil::SetText(label_Accel.get(), AccelString, Manage::Utility::ToTimeString(kind ? Math::SaturatedInt(kind->accelTotalSeconds()) : 0));
}

void AccelProgressBoxUI::ShowRemainTime() {
    // Rewritten only when the shown second changes, so an idle frame makes no text.
    const std::int64_t seconds = RemainSeconds();
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    UIUtil::SetText(label_RemainTime.get(), RemainString, Manage::Utility::ToExpireTimerString(remainTime));
}

void AccelProgressBoxUI::MarkSelection() {
    const AccelProgressItemInfo* kind = selectInfo();
    const int chosen = kind ? kind->itemID() : 0;
    for (const auto& item : lstItem)
        if (item) item->SetSelect(kind && item->itemID() == chosen);
}

// The range reaches the number of items that covers the remaining time, the last one perhaps only
// in part. With 250 seconds left and 60 per item, four fit whole and one more covers the rest, so
// the maximum is 5. The divisions rely on Apply having removed kinds that save no time.
void AccelProgressBoxUI::SetSliderBounds() {
    const AccelProgressItemInfo* kind = selectInfo();
    if (!slider) return;
    if (!kind) {
        UIUtil::SetSlider(slider.get(), 0, 0, 0);
        return;
    }
    const std::int64_t remain = RemainSeconds();
    const std::int64_t fit = remain / kind->accelSeconds;
    const std::int64_t part = remain % kind->accelSeconds > 0 ? 1 : 0;
    // Starts at the most items that waste nothing, limited to what is owned: 4 in that example
    // with ten owned, 3 with three. When not even one fits whole, as with 30 seconds left, it
    // starts at 1 if one is owned.
    const std::int64_t start = std::min<std::int64_t>(fit > 0 ? fit : part, kind->itemTotalCount());
    slider->SetMaxValue(static_cast<float>(fit + part));
    slider->SetMinValue(0.0f);
    slider->SetValueWithoutNotify(static_cast<float>(std::max<std::int64_t>(start, 0)));
}

// The count label stops at the owned number while the use count gets the full slider value: with 3
// owned and the slider at 5, the label shows 3 and SetUseCount receives 5. The count is set before
// the saved time is read.
void AccelProgressBoxUI::SetTextValue() {
    AccelProgressItemInfo* kind = selectInfo();
    const int value = SliderValue();
    const int owned = kind ? kind->itemTotalCount() : 0;
    UIUtil::SetText(label_Count.get(), Manage::Utility::GetNumberString(owned < value ? owned : value));
    if (kind) kind->itemUnit.SetUseCount(value);
    const std::int64_t saved = kind ? kind->accelTotalSeconds() : 0;
    UIUtil::SetText(label_Accel.get(), AccelString, Manage::Utility::ToTimeString(Math::SaturatedInt(saved)));
    UIUtil::SetButtonEnabled(btn_Accel.get(), saved > 0);
}

// Exactly one of the two buttons shows. With 3 owned, a slider at 3 keeps the accelerate button
// and 4 switches to the one with the price; without a selected kind the accelerate button stays.
void AccelProgressBoxUI::SetButtons() {
    const AccelProgressItemInfo* kind = selectInfo();
    const bool missing = kind && kind->itemTotalCount() < SliderValue();
    UIUtil::SetActive(btn_Accel.get(), !missing);
    UIUtil::SetActive(btn_Dia.get(), missing);
}

// Only the shortfall is priced: with 3 owned and the slider at 5, two items. The price stays in
// result, 0 when nothing is missing, where SetCashColor reads it.
void AccelProgressBoxUI::SetCashPrice() {
    AccelProgressItemInfo* kind = selectInfo();
    const int value = SliderValue();
    result = 0;
    if (kind && kind->itemTotalCount() < value) {
        result = TeamBuff::MissingItemsPrice(kind->accelSeconds, value - kind->itemTotalCount(),
                                             GameCommonTBL::GetData(GameCommonType::BasicAccelProgressValue));
    }
    if (kind) kind->SetUseCash(result);
    UIUtil::SetText(label_Dia.get(), "{0}", result);
}

// Needs the price SetCashPrice has just stored, so it has to run after it.
void AccelProgressBoxUI::SetCashColor() {
    const int moneyType = GameCommonTBL::GetData(GameCommonType::TeamNameChangeMoneyType);
    UIUtil::SetColor(label_Dia.get(), Manage::Utility::CheckUserMoney(moneyType, result) ? OnColor : ShortColor);
    UIUtil::SetColor(img_Dia.get(), OnColor);
}

void AccelProgressBoxUI::OnValueChanged(float) {
    SetTextValue();
    SetButtons();
    SetCashPrice();
    SetCashColor();
    if (const AccelProgressItemInfo* kind = selectInfo())
        Engine::Debug::Log(Text::Format(" useCount : {0}", kind->useCount()));
}

// Finds the clicked kind again by item id, since the selection is an index into info's list; an
// unknown id leaves the selection as it was.
void AccelProgressBoxUI::OnClickItem(const AccelProgressItemInfo& kind) {
    for (std::size_t i = 0; i < info.lstItemInfo.size(); ++i) {
        if (info.lstItemInfo[i].itemID() != kind.itemID()) continue;
        selectIndex_ = static_cast<int>(i);
        break;
    }
    MarkSelection();
    SetSliderBounds();
    // The whole change runs even when the new kind starts at the same value: the owned count
    // that decides the buttons and the price is the new kind's.
    OnValueChanged(slider ? slider->value() : 0.0f);
}

void AccelProgressBoxUI::OnClickAccel() {
    const AccelProgressItemInfo* kind = selectInfo();
    if (!kind) return;
    // Asks first when the items would save more than is left: 120 seconds saved against 100
    // remaining opens the question, while an exact match is sent at once.
    if (remainTime.totalSeconds() < static_cast<double>(kind->accelTotalSeconds())) {
        const Engine::Ref<AccelProgressBoxUI> self(this);
        MessageBoxUI::Open(
            MsgType::OkCancel,
            [self](MsgID answer) {
                // Any answer but Cancel sends. The box may be gone by then, hence the Ref.
                if (answer != MsgID::Cancel && self) self->SendChoice();
            },
            WasteString, 900958, 900951, 900952);
        return;
    }
    SendChoice();
}

// Reads the selection anew, because time may have passed since the click. Whoever opens the box
// must set onClickAccel; without it the choice is logged as an error and dropped. The box stays
// open after sending.
void AccelProgressBoxUI::SendChoice() {
    const AccelProgressItemInfo* kind = selectInfo();
    if (!kind) return;
    if (!onClickAccel) {
        Engine::Debug::LogError("[AccelProgressBoxUI] onClickAccel is not set");
        return;
    }
    onClickAccel(*kind);
}

void AccelProgressBoxUI::OnClickClose() { SetActive(false); }

bool AccelProgressBoxUI::Shuts() {
    SetActive(false);
    return true;
}

void AccelProgressBoxUI::Update() {
    // At expiry an open message box is closed along with this one, so the waste question cannot be
    // answered for a timer that has run out.
    if (remainTime.isExpire()) {
        SetActive(false);
        if (MessageBoxUI::main && MessageBoxUI::main->isActive()) MessageBoxUI::Close(false);
        return;
    }
    ShowRemainTime();
}
