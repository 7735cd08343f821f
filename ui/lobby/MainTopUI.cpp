#include "ui/lobby/MainTopUI.h"

#include "club/account/UserInfo.h"
#include "club/teambuff/TeamRating.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"

VESK_COMPONENT(MainTopUI, "MainTopUI", UIBase) {
    f.Field("goTeamInfo", &MainTopUI::goTeamInfo);
    f.Field("label_TeamLevel", &MainTopUI::label_TeamLevel);
    f.Field("label_TeamName", &MainTopUI::label_TeamName);
    f.Field("label_RatingValue", &MainTopUI::label_RatingValue);
    f.Field("label_CashValue", &MainTopUI::label_CashValue);
    f.Field("label_GoldValue", &MainTopUI::label_GoldValue);
}

namespace {

constexpr int Depth = 950;
constexpr int LevelString = 1021001;
constexpr int RatingString = 1021002;

}  // namespace

void MainTopUI::Active(bool show) {
    if (!instance) {
        instance = Engine::Ref<MainTopUI>(
            MainUI::ActiveUI<MainTopUI>(eUIRootType::Camera, UI::MainTopUI, UIResc("Common", "MainTopUI"), Depth, true, true));
        if (!instance) return;
        instance->Apply();
    }
    instance->SetActive(show);
    instance->SetTeamInfo();
}

void MainTopUI::Hide() {
    if (instance) instance->SetActive(false);
}

void MainTopUI::Refresh() {
    if (instance) instance->Apply();
}

void MainTopUI::RefreshMoney() { Refresh(); }

void MainTopUI::Init() {
    UIUtil::SetText(label_CashValue.get(), "0");
    UIUtil::SetText(label_GoldValue.get(), "0");
}

void MainTopUI::Apply() {
    SetMoney();
    SetTeamInfo();
}

void MainTopUI::SetMoney() {
    UIUtil::SetText(label_CashValue.get(), Manage::Utility::GetMoneyText(UserInfo::cash()));
    UIUtil::SetText(label_GoldValue.get(), Manage::Utility::GetMoneyText(UserInfo::gameMoney()));
}

void MainTopUI::SetTeamInfo() {
    UIUtil::SetActive(goTeamInfo.get(), true);
    if (UserInfo::account()) {
        UIUtil::SetText(label_TeamLevel.get(), Manage::Utility::GetStringFormat(LevelString, Manage::Utility::GetMoneyText(UserInfo::accountLevel())));
        UIUtil::SetText(label_TeamName.get(), UserInfo::accountName());
    }
    UIUtil::SetText(label_RatingValue.get(),
                    Manage::Utility::GetStringFormat(RatingString, Manage::Utility::GetMoneyText(Manage::Rating::TeamRating::GetRatingByTeamManage())));
}
