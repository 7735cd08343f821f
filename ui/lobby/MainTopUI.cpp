/*
 * Keeps the shared top bar in step with the account: the two moneys, plus either the lobby's or
 * the campaign's group. Showing the bar, Refresh and each registered answer all lead to Apply,
 * which reads UserInfo afresh and asks links.inCampaign which group to fill. SetLinks replaces the
 * links and moves the answer registrations along with them. The slider and the percentage both
 * come from GetExpRange, so they agree on where the level begins.
 */
#include "ui/lobby/MainTopUI.h"

#include "base/Format.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "club/account/UserInfo.h"
#include "club/teambuff/TeamRating.h"
#include "club/uniform/TeamUniformUtility.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/progression/TeamBadgeTBL.h"
#include "tables/progression/TeamLevelTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"

#include <cmath>

VESK_COMPONENT(MainTopUI, "MainTopUI", UIBase) {
    f.Field("goTeamInfo", &MainTopUI::goTeamInfo);
    f.Field("texture_Badge", &MainTopUI::texture_Badge);
    f.Field("label_TeamLevel", &MainTopUI::label_TeamLevel);
    f.Field("slider_TeamExp", &MainTopUI::slider_TeamExp);
    f.Field("label_TeamName", &MainTopUI::label_TeamName);
    f.Field("label_RatingValue", &MainTopUI::label_RatingValue);
    f.Field("label_CashValue", &MainTopUI::label_CashValue);
    f.Field("label_GoldValue", &MainTopUI::label_GoldValue);
    f.Field("goContentGroup", &MainTopUI::goContentGroup);
    f.Field("content_Badge", &MainTopUI::content_Badge);
    f.Field("content_TeamLevel", &MainTopUI::content_TeamLevel);
    f.Field("content_TeamExp", &MainTopUI::content_TeamExp);
    f.Field("label_TeamExpPercent", &MainTopUI::label_TeamExpPercent);
    f.Field("label_ContentName", &MainTopUI::label_ContentName);
}

namespace {

constexpr int Depth = 950;
constexpr int LevelString = 1021001;
constexpr int RatingString = 1021002;
constexpr int ExpPercentString = 1021024;
constexpr int ContentNameString = 1061033;

using P = Net::PROTOCOL_TYPE;

// The answers after which the bar redraws, in the order it registers them.
constexpr P RefreshAnswers[] = {
    P::A_USER_NAME,
    P::A_BADGE_EQUIP,
    P::A_UNIFORM_BUY,
    P::A_TEAM_UPGRADE_UPDATE,
    P::A_TEAM_BUFF_UPDATE,
    P::A_PLAYER_TENDENCY_CLEAR,
    P::A_PLAYER_TENDENCY_NEW,
    P::A_PLAYER_TENDENCY_LEVELUP,
    P::A_PLAYER_TENDENCY_LINE_NEW,
    P::A_CARD_EXCHANGE_ITEM_JOKER,
    P::A_PLAYER_ENCHANT_UP,
    P::A_ITEM_USE,
    P::A_PLAYER_STUFF_EQUIP,
    P::A_PLAYER_STUFF_UNEQUIP,
    P::A_PLAYER_STUFF_MAKE,
    P::A_PLAYER_STUFF_RELEASE,
    P::A_ITEM_USE_JOKER,
    P::A_MAIL_RECV,
};

// The lambda runs once while the program's statics are set up, which makes the two button methods
// known by name; the bool exists only to trigger it.
[[maybe_unused]] const bool topMethods = [] {
    Engine::Methods<MainTopUI>::Register("OnClickMoveShop", &MainTopUI::OnClickMoveShop);
    Engine::Methods<MainTopUI>::Register("OnClickAccount", &MainTopUI::OnClickAccount);
    return true;
}();

// Shared by both buttons: an unset link is logged by name and the tap does nothing more.
void Open(const char* name, const std::function<void()>& open) {
    if (!open) {
        Engine::Debug::LogError(Text::Format("[MainTopUI] {0} is not set; the button opens nothing", name));
        return;
    }
    open();
}

// A badge without a row or a texture leaves the image as it was.
void SetBadge(Engine::RawImage* image) {
    if (!image) return;
    const TeamBadgeData* row = TeamBadgeTBL::GetData(UserInfo::accountBadgeID());
    if (!row) return;
    if (auto texture = TeamUniform::Utility::GetBadgeImage(row->rescName)) UIUtil::SetRawImage(image, texture);
}

void SetSlider(Engine::Slider* slider, const MainTopUI::ExpRange& range) {
    if (!slider) return;
    // Maximum first: a new range below the old one would otherwise clamp the minimum.
    slider->SetMaxValue(static_cast<float>(range.max));
    slider->SetMinValue(static_cast<float>(range.min));
    slider->SetValue(static_cast<float>(range.value));
}

std::string LevelText() {
    return Manage::Utility::GetStringFormat(LevelString, Manage::Utility::GetMoneyText(UserInfo::accountLevel()));
}

}  // namespace

bool MainTopUI::Make() {
    // A live bar is reused, so calling this again is cheap. After a failed attempt instance stays
    // empty and the next call tries once more.
    if (instance) return true;
    instance = Engine::Ref<MainTopUI>(
        MainUI::ActiveUI<MainTopUI>(eUIRootType::Camera, UI::MainTopUI, UIResc("Common", "MainTopUI"), Depth, true, true));
    if (!instance) Engine::Debug::LogError("[MainTopUI] the top bar Common/MainTopUI could not be opened");
    return static_cast<bool>(instance);
}

void MainTopUI::Active(bool show) {
    if (!Make()) return;
    instance->SetActive(show);
    // Each scene makes its screen anew, after the bar: shown again, the bar comes in front of
    // it, or the screen's background would take the presses meant for the bar's buttons.
    if (show) instance->transform()->SetAsLastSibling();
    // Runs for a hidden bar as well, so inCampaign is asked even when show is false.
    instance->Apply();
}

void MainTopUI::Active(bool show, const Links& value) {
    // The links before the first filling: the scene's group depends on them.
    if (!Make()) return;
    instance->SetLinks(value);
    // Active calls Make again, which returns at once because the bar already exists.
    Active(show);
}

void MainTopUI::Hide() {
    if (instance) instance->SetActive(false);
}

void MainTopUI::Refresh() {
    if (instance) instance->Apply();
}

// Redraws the whole bar, not just the money labels, so the level and rating are refreshed too.
void MainTopUI::RefreshMoney() { Refresh(); }

void MainTopUI::Init() {
    UIBase::Init();
    // Placeholders until the first Apply reads the account's money.
    if (label_CashValue) label_CashValue->SetText("0");
    if (label_GoldValue) label_GoldValue->SetText("0");
}

void MainTopUI::Clear() {
    ClearAnswers();
    UIBase::Clear();
}

void MainTopUI::SetLinks(const Links& value) {
    // Has to come before the assignment: ClearAnswers works through links.answers, and once links
    // is replaced the old registrations can no longer be reached from here.
    ClearAnswers();
    links = value;
    RegistAnswers();
}

void MainTopUI::RegistAnswers() {
    const Engine::Ref<MainTopUI> self(this);
    // Each answer redraws everything through Apply, whatever it changed. The handler tests self
    // first, as an answer may arrive after the bar is gone.
    for (const P answer : RefreshAnswers) {
        links.answers.On(answer, [self] {
            if (self) self->Apply();
        });
    }
    // Remembers whether the answers were really linked; ClearAnswers does nothing otherwise, which
    // also makes a second call harmless.
    registered_ = links.answers.linked();
}

void MainTopUI::ClearAnswers() {
    if (!registered_) return;
    registered_ = false;
    links.answers.Clear();
}

void MainTopUI::Apply() {
    SetMoney();
    SetActiveSceneType();
}

void MainTopUI::OnClickMoveShop() { Open("openShop", links.openShop); }

void MainTopUI::OnClickAccount() { Open("openTeamManagement", links.openTeamManagement); }

void MainTopUI::SetMoney() {
    if (label_CashValue) label_CashValue->SetText(Manage::Utility::GetMoneyText(UserInfo::cash()));
    if (label_GoldValue) label_GoldValue->SetText(Manage::Utility::GetMoneyText(UserInfo::gameMoney()));
}

void MainTopUI::SetActiveSceneType() {
    // The scene is asked for anew on each Apply rather than remembered, so one bar can move
    // between lobby and campaign. An unset callback falls back to the lobby's group.
    if (links.inCampaign) {
        isContentinfo = links.inCampaign();
    } else {
        Engine::Debug::LogError("[MainTopUI] inCampaign is not set; the bar shows the lobby's group");
        isContentinfo = false;
    }
    // Only the group about to be shown is filled. The other may hold old values while hidden and
    // is refilled when its turn comes.
    if (isContentinfo)
        SetContentInfo();
    else
        SetTeamInfo();
    UIUtil::SetActive(goTeamInfo.get(), !isContentinfo);
    UIUtil::SetActive(goContentGroup.get(), isContentinfo);
}

// For example, at level 3 with totals of 300 for level 2 and 700 for level 3, 500 experience gives
// min 300, max 700 and value 500, halfway along the slider.
MainTopUI::ExpRange MainTopUI::GetExpRange() {
    ExpRange range;
    const int level = UserInfo::accountLevel();
    if (level > 1) {
        if (const TeamLevelData* before = TeamLevelTBL::GetDataByLevel(level - 1)) range.min = before->totalExp;
    }
    // Without a row for the level, max and need stay 0, and GetExpPercentText then answers "0".
    if (const TeamLevelData* row = TeamLevelTBL::GetDataByLevel(level)) {
        range.max = row->totalExp;
        range.need = row->needExp;
    }
    range.value = UserInfo::accountExp();
    return range;
}

std::string MainTopUI::GetExpPercentText(const ExpRange& range) {
    // A level that needs no experience (a broken row, or none) shows 0 rather than dividing.
    if (range.need <= 0) return "0";
    // Measured from the level's start against needExp, not against max. With min 300, need 300 and
    // value 350 this is 16.66..., tenths becomes 166, and the text is "16.6".
    const double percent = static_cast<double>(range.value - range.min) / static_cast<double>(range.need) * 100.0;
    // Cut, not rounded: 99.96 percent shows as 99.9, so the text doesn't claim 100 before the
    // level is full.
    const long long tenths = static_cast<long long>(std::trunc(percent * 10.0));
    const long long whole = tenths / 10;
    // The remainder takes the sign of tenths, so it is turned positive before it goes behind the
    // point.
    const long long decimal = tenths % 10 < 0 ? -(tenths % 10) : tenths % 10;
    // A whole part of 0 can't carry a minus: tenths of -7 would read "0.7" without this, and gives
    // "-0.7" with it. From -1.0 downwards the whole part brings its own sign.
    const std::string sign = tenths < 0 && whole == 0 ? "-" : "";
    // A zero decimal is left off, so 500 tenths reads "50" and not "50.0".
    return decimal != 0 ? Text::Format("{0}{1}.{2}", sign, whole, decimal) : Text::Format("{0}{1}", sign, whole);
}

void MainTopUI::SetTeamInfo() {
    // Without an account the badge, level, experience and name stay as they were, while the rating
    // below is still written.
    if (UserInfo::account()) {
        SetBadge(texture_Badge.get());
        if (label_TeamLevel) label_TeamLevel->SetText(LevelText());
        SetSlider(slider_TeamExp.get(), GetExpRange());
        // The club's name is the user's own text: shown as it is, never read as markup.
        if (label_TeamName) label_TeamName->SetText(UserInfo::accountName());
    }
    if (label_RatingValue)
        label_RatingValue->SetText(Manage::Utility::GetStringFormat(
            RatingString, Manage::Utility::GetMoneyText(Manage::Rating::TeamRating::GetRatingByTeamManage())));
}

void MainTopUI::SetContentInfo() {
    if (!UserInfo::account()) return;
    SetBadge(content_Badge.get());
    if (content_TeamLevel) content_TeamLevel->SetText(LevelText());
    // Read once, so the slider and the percentage show the same moment.
    const ExpRange range = GetExpRange();
    SetSlider(content_TeamExp.get(), range);
    if (label_TeamExpPercent) label_TeamExpPercent->SetText(Manage::Utility::GetStringFormat(ExpPercentString, GetExpPercentText(range)));
    if (label_ContentName) label_ContentName->SetText(Manage::Utility::GetString(ContentNameString));
}
