/*
 * Shows one level in development with its remaining time and the current price of finishing it at
 * once. Open stores the model and calls Apply, which fills the texts and starts the countdown;
 * Update then drives SetTimer until the level expires, lets go of level and model, calls onRefresh
 * and hides the box. Clicks hand the level to the opener's callbacks, and nothing is sent or
 * charged here. info is a raw pointer, so model, or else the caller, has to keep the level alive.
 */
#include "ui/teambuff/TeamBuffProgressBoxUI.h"

#include "club/account/AccountUtility.h"
#include "club/teambuff/TeamBuffInfo.h"
#include "club/teambuff/TeamBuffInfoList.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/content/GameCommonTBL.h"
#include "tables/progression/DevelopmentPrice.h"
#include "tables/progression/TeamBuffTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/UIUtility.h"
#include "ui/message/BoxFrameUI.h"
#include "ui/units/UnitStringUI.h"

#include <cmath>

VESK_COMPONENT(TeamBuffProgressBoxUI, "TeamBuffProgressBoxUI", UIBase) {
    f.Field("stringUI", &TeamBuffProgressBoxUI::stringUI);
    f.Field("uiFrame", &TeamBuffProgressBoxUI::uiFrame);
    f.Field("label_Desc", &TeamBuffProgressBoxUI::label_Desc);
    f.Field("label_RemainTime", &TeamBuffProgressBoxUI::label_RemainTime);
    f.Field("label_Rating", &TeamBuffProgressBoxUI::label_Rating);
    f.Field("sprite_CompleteCostType", &TeamBuffProgressBoxUI::sprite_CompleteCostType);
    f.Field("label_Complete", &TeamBuffProgressBoxUI::label_Complete);
}

namespace {

constexpr int BuffProgressDepth = 940;
constexpr int ProgressRatingString = 1010014;
constexpr int PayString = 1010022;
constexpr int ShortString = 1010021;

// Initialising this constant runs the lambda, which is its only purpose. The names are separate
// strings, so renaming a method leaves its registered name unchanged.
[[maybe_unused]] const bool progressBoxMethods = [] {
    Engine::Methods<TeamBuffProgressBoxUI>::Register("OnClickAccel", &TeamBuffProgressBoxUI::OnClickAccel);
    Engine::Methods<TeamBuffProgressBoxUI>::Register("OnClickComplete", &TeamBuffProgressBoxUI::OnClickComplete);
    Engine::Methods<TeamBuffProgressBoxUI>::Register("Close", &TeamBuffProgressBoxUI::Close);
    return true;
}();

}  // namespace

TeamBuffProgressBoxUI* TeamBuffProgressBoxUI::Open(TeamBuff::TeamBuffInfo* level,
                                                   std::shared_ptr<TeamBuff::TeamBuffInfoList> model) {
    auto* box = MainUI::ActiveUI<TeamBuffProgressBoxUI>(eUIRootType::Overlay, UI::TeamBuffProgressBoxUI,
                                                        UIResc("TeamBuff", "TeamBuffProgressBoxUI"), BuffProgressDepth, true, false);
    if (!box) return nullptr;
    // Stored before Apply takes the raw pointer. A null model also releases the one held from an
    // earlier Open, and the caller then has to keep the level alive.
    box->model = std::move(model);
    box->Apply(level);
    return box;
}

void TeamBuffProgressBoxUI::OnClose() {
    if (auto* box = MainUI::GetUI<TeamBuffProgressBoxUI>(UI::TeamBuffProgressBoxUI)) box->SetActive(false);
}

int TeamBuffProgressBoxUI::FinishPrice(double remainSeconds) {
    return TeamBuff::FinishNowPrice(TeamBuff::WholeSeconds(remainSeconds),
                                    GameCommonTBL::GetData(GameCommonType::BasicAccelProgressValue));
}

void TeamBuffProgressBoxUI::Init() {
    const int texts[] = {1010011, 1010024, 1010013, 1010023};
    // The array position is the slot in stringUI: 1010013 goes to slot 2.
    for (int i = 0; i < 4; ++i) Unit::UnitStringUI::Set(stringUI.get(), i, texts[i]);
}

void TeamBuffProgressBoxUI::Apply(TeamBuff::TeamBuffInfo* level) {
    info = level;
    const TeamBuffData* row = level ? level->buffData() : nullptr;
    // A level that has already expired is drawn but not followed, so Update neither refreshes nor
    // hides the box for it.
    isUpdate = row && !level->isExpire();
    if (!row) return;
    if (uiFrame) uiFrame->SetTitle(Manage::Utility::GetStringFormat(row->nameTID, row->conditionValue));
    UIUtil::SetText(label_Desc.get(), Manage::Utility::GetString(row->descTID));
    UIUtil::SetText(label_Rating.get(), ProgressRatingString, row->TRating, row->PRating);
    Manage::Utility::SetMoneyIcon(sprite_CompleteCostType.get(), row->completeCostType, false);
    UIUtil::SetText(label_Complete.get(), Manage::Utility::GetNumberString(row->completeCostValue));
    // SetTimer never computes a second below 0, so -1 forces a full draw even if the new level
    // stands at the same second as the last one.
    shownSeconds_ = -1;
    SetTimer();
}

void TeamBuffProgressBoxUI::SetTimer() {
    if (!info || !info->buffData()) return;
    const ExpireTimer& timer = info->progressInfo.timer;
    const double remain = timer.totalSeconds();
    // The texts change only with the shown second: an idle frame writes nothing.
    const std::int64_t second = remain > 0.0 ? static_cast<std::int64_t>(std::floor(remain)) : 0;
    // With 61.8 s and then 61.2 s left, both give 61 and the second call stops here; 60.9 s gives
    // 60 and redraws. The money check below runs at the same pace.
    if (second == shownSeconds_) return;
    shownSeconds_ = second;
    UIUtil::SetText(label_RemainTime.get(), Manage::Utility::ToExpireTimerString(timer));
    const int price = FinishPrice(remain);
    const bool pay = Manage::Utility::CheckUserMoney(info->buffData()->completeCostType, price);
    UIUtil::SetText(label_Complete.get(), pay ? PayString : ShortString, Manage::Utility::GetNumberString(price));
}

void TeamBuffProgressBoxUI::Update() {
    if (!isUpdate || !info) return;
    SetTimer();
    if (!info->isExpire()) return;
    // Cleared before onRefresh, so a later Update cannot ask for the refresh a second time.
    isUpdate = false;
    // The refresh rebuilds the model: this box lets go of the old one.
    info = nullptr;
    // info is nulled first because it may point into this model, which is freed here if the box
    // was its last owner.
    model.reset();
    if (onRefresh) {
        onRefresh();
    } else {
        Engine::Debug::LogError("[TeamBuffProgressBoxUI] onRefresh is not set");
    }
    SetActive(false);
}

void TeamBuffProgressBoxUI::OnClickAccel() {
    if (!info) return;
    // The box hides before the callback runs, and also when none is set; OnClickComplete leaves it
    // open.
    SetActive(false);
    if (onClickAccel) {
        onClickAccel(info);
    } else {
        Engine::Debug::LogError("[TeamBuffProgressBoxUI] onClickAccel is not set");
    }
}

void TeamBuffProgressBoxUI::OnClickComplete() {
    if (!info) return;
    if (onClickComplete) {
        onClickComplete(info);
    } else {
        Engine::Debug::LogError("[TeamBuffProgressBoxUI] onClickComplete is not set");
    }
}

void TeamBuffProgressBoxUI::Close() { SetActive(false); }

bool TeamBuffProgressBoxUI::Shuts() {
    SetActive(false);
    return true;
}
