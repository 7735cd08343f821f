/*
 * Draws the club's card from the account, roster and table data and passes the player's requests
 * on through the links. Open hands the box its links, which registers the server answers, and then
 * draws it; each answer draws the whole card again, so no click handler changes a label itself. A
 * name change travels from the name box's callback to SendNameChange and out through sendUserName,
 * and its answer closes the name box. The badge and uniform boxes are opened with the same links,
 * while the buff and upgrade screens are reached through callbacks in them.
 */
#include "ui/team/TeamManagementBoxUI.h"

#include "base/Format.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "club/account/AccountUtility.h"
#include "club/account/UserInfo.h"
#include "club/roster/UserTeamManager.h"
#include "club/teambuff/TeamRating.h"
#include "club/uniform/TeamUniformUtility.h"
#include "engine/asset/Texture2D.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/content/GameCommonTBL.h"
#include "tables/progression/TeamBadgeTBL.h"
#include "tables/progression/TeamLevelTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/message/MessageUI.h"
#include "ui/overlay/ToastUI.h"
#include "ui/team/TeamBadgeBoxUI.h"
#include "ui/team/TeamNameChangeBoxUI.h"
#include "ui/team/TeamUniformBoxUI.h"
#include "ui/toolkit/UISpriteAtlas.h"

VESK_COMPONENT(TeamManagementBoxUI, "TeamManagementBoxUI", UIBase) {
    f.Field("sprite_TeamTopLogo", &TeamManagementBoxUI::sprite_TeamTopLogo);
    f.Field("texture_TeamBadge", &TeamManagementBoxUI::texture_TeamBadge);
    f.Field("label_AccountName", &TeamManagementBoxUI::label_AccountName);
    f.Field("label_RatingValue", &TeamManagementBoxUI::label_RatingValue);
    f.Field("label_TeamLevel", &TeamManagementBoxUI::label_TeamLevel);
    f.Field("label_TeamExpValue", &TeamManagementBoxUI::label_TeamExpValue);
    f.Field("label_TeamExpPercent", &TeamManagementBoxUI::label_TeamExpPercent);
    f.Field("slider_TeamExp", &TeamManagementBoxUI::slider_TeamExp);
    f.Field("label_AccountCreate", &TeamManagementBoxUI::label_AccountCreate);
    f.Field("arrayTeamLogoFx", &TeamManagementBoxUI::arrayTeamLogoFx);
}

namespace {

constexpr std::string_view ManagementBoxOwner = "TeamManagementBoxUI";
constexpr int ManagementBoxDepth = 920;
constexpr Net::PROTOCOL_TYPE NameAnswer = Net::PROTOCOL_TYPE::A_USER_NAME;
constexpr Net::PROTOCOL_TYPE ManagementBadgeAnswer = Net::PROTOCOL_TYPE::A_BADGE_EQUIP;
constexpr Net::PROTOCOL_TYPE UniformAnswer = Net::PROTOCOL_TYPE::A_UNIFORM_BUY;
constexpr Net::PROTOCOL_TYPE UpgradeUpdateAnswer = Net::PROTOCOL_TYPE::A_TEAM_UPGRADE_UPDATE;
constexpr Net::PROTOCOL_TYPE BuffUpdateAnswer = Net::PROTOCOL_TYPE::A_TEAM_BUFF_UPDATE;
constexpr int LevelString = 1021001;
constexpr int RatingString = 1021002;
constexpr int CreateString = 1021013;
constexpr int NoMoneyString = 1021309;
constexpr int NameRefusedString = 1021314;

// The initializer runs the lambda during static initialization, which is what registers the
// handlers. The bool only gives the call a place to stand, hence maybe_unused.
[[maybe_unused]] const bool hubMethods = [] {
    using M = Engine::Methods<TeamManagementBoxUI>;
    M::Register("OnClickNameChange", &TeamManagementBoxUI::OnClickNameChange);
    M::Register("OnClickBadge", &TeamManagementBoxUI::OnClickBadge);
    M::Register("OnClickTeamBuff", &TeamManagementBoxUI::OnClickTeamBuff);
    M::Register("OnClickTeamUpgrade", &TeamManagementBoxUI::OnClickTeamUpgrade);
    M::Register("OnClickTeamUniform", &TeamManagementBoxUI::OnClickTeamUniform);
    M::Register("OnClickTeamRecord", &TeamManagementBoxUI::OnClickTeamRecord);
    M::Register("OnClickClose", &TeamManagementBoxUI::OnClickClose);
    return true;
}();

}  // namespace

TeamManagementBoxUI* TeamManagementBoxUI::Open(const TeamManageLinks& links) {
    auto* box = MainUI::ActiveUI<TeamManagementBoxUI>(eUIRootType::Overlay, UI::TeamManagementBoxUI,
                                                      UIResc("TeamManagement", "TeamManagementBoxUI"), ManagementBoxDepth, true, false);
    if (!box) return nullptr;
    // Links come before the draw: once Apply has run, the answers that would make the card out of
    // date are already being listened for.
    box->SetLinks(links);
    box->Apply();
    return box;
}

void TeamManagementBoxUI::Close() {
    if (auto* box = MainUI::GetUI<TeamManagementBoxUI>(UI::TeamManagementBoxUI)) box->SetActive(false);
}

void TeamManagementBoxUI::Init() {
    // These captions have no serialized field, so they are addressed by the child's name under
    // this box.
    UIUtil::SetText(gameObject(), "Label_TeamBuff", 1021009);
    UIUtil::SetText(gameObject(), "Label_TeamUpgrade", 1021010);
    UIUtil::SetText(gameObject(), "Label_TeamUniform", 1021011);
    UIUtil::SetText(gameObject(), "Label_TeamRecord", 1021012);
}

void TeamManagementBoxUI::SetLinks(const TeamManageLinks& value) {
    links = value;
    // The callbacks hold a Ref and test it on each call instead of capturing a bare this, because
    // an answer may arrive when the box no longer exists.
    const Engine::Ref<TeamManagementBoxUI> self(this);
    const auto reapply = [self] {
        if (self) self->Apply();
    };
    // SetLinks can run again on the same box, so the registrations made through the earlier links
    // are removed before answers_ is overwritten.
    if (answers_.linked()) answers_.Clear();
    answers_ = links.answers.For(UI::TeamManagementBoxUI);
    // The name box is closed before self is tested, so it goes away even when there is no card
    // left to redraw.
    answers_.On(NameAnswer, [self] {
        TeamNameChangeBoxUI::OnClose();
        if (self) self->Apply();
    });
    answers_.On(ManagementBadgeAnswer, reapply);
    answers_.On(UniformAnswer, reapply);
    answers_.On(UpgradeUpdateAnswer, reapply);
    answers_.On(BuffUpdateAnswer, reapply);
}

// Reads every value afresh and keeps no copy, which is why any answer can simply call it again.
void TeamManagementBoxUI::Apply() {
    SetLogo();
    if (label_AccountName) label_AccountName->SetText(UserInfo::accountName());  // literal, never markup
    SetBadge();
    UIUtil::SetText(label_RatingValue.get(), RatingString,
                    Manage::Utility::GetMoneyText(Manage::Rating::TeamRating::GetRatingByTeamManage()));
    UIUtil::SetText(label_TeamLevel.get(), LevelString, Manage::Utility::GetMoneyText(UserInfo::accountLevel()));
    SetLevel();
    const Engine::DateTime created = UserInfo::createDate();
    UIUtil::SetText(label_AccountCreate.get(), CreateString, created.Year(), created.Month(), created.Day());
}

void TeamManagementBoxUI::SetLogo() {
    const int group = UserTeamManager::Inst().teamGroupTID;
    // The group number is padded to three digits: group 7 gives MT_TEAMBG_007.
    if (sprite_TeamTopLogo) sprite_TeamTopLogo->SetSpriteName(Text::Format("MT_TEAMBG_{0:D3}", group));
    // Effect i belongs to group i + 1, so group 3 lights index 2 alone. A group of 0 or one past
    // the end of the array switches all the effects off.
    for (std::size_t i = 0; i < arrayTeamLogoFx.size(); ++i)
        UIUtil::SetActive(arrayTeamLogoFx[i].get(), static_cast<int>(i) + 1 == group);
}

void TeamManagementBoxUI::SetBadge() {
    // A badge without a row keeps the picture shown before.
    const TeamBadgeData* badge = TeamBadgeTBL::GetData(UserInfo::accountBadgeID());
    if (badge) UIUtil::SetRawImage(texture_TeamBadge.get(), TeamUniform::Utility::GetBadgeImage(badge->rescName));
}

// Works in tenths: 37 of 80 gives 37000 / 80 = 462, which splits into 46 and 2 and reads "46.2%".
// The multiplication comes first to keep the decimal, so exp has to stay below about 9.2e15 for
// the product to fit 64 bits.
std::string TeamManagementBoxUI::ExpPercentText(std::int64_t exp, std::int64_t needExp) {
    if (needExp == 0) return "0%";
    // Tenths of a percent, truncated toward zero, in whole numbers so no float rounding shows.
    const std::int64_t tenths = exp * 1000 / needExp;
    const std::int64_t whole = tenths / 10;
    const std::int64_t part = tenths % 10;
    // Only needed between 0 and -1 percent, where the whole part is 0 and loses the sign: -5
    // tenths gives "-0.5%". At -12 tenths the whole part is -1 and carries the sign itself.
    const std::string sign = tenths < 0 && whole == 0 ? "-" : "";
    // A zero decimal is left out, so 500 tenths reads "50%". The decimal is made positive because
    // the sign already stands in front.
    return part != 0 ? Text::Format("{0}{1}.{2}%", sign, whole, part < 0 ? -part : part) : Text::Format("{0}{1}%", sign, whole);
}

void TeamManagementBoxUI::SetLevel() {
    const std::int64_t exp = UserInfo::accountExp();
    if (const TeamLevelData* row = TeamLevelTBL::GetDataByExp(exp)) {
        // totalExp is the running total at the end of the level, so the level starts at totalExp -
        // needExp. With needExp 300, totalExp 1000 and exp 850 the level starts at 700, and the
        // text reads 150 / 300 with 50%.
        const std::int64_t inLevel = exp + row->needExp - row->totalExp;
        UIUtil::SetText(label_TeamExpValue.get(), std::string_view("{0} / {1}"), Manage::Utility::GetMoneyText(inLevel),
                        Manage::Utility::GetMoneyText(row->needExp));
        UIUtil::SetText(label_TeamExpPercent.get(), ExpPercentText(inLevel, row->needExp));
    } else {
        UIUtil::SetText(label_TeamExpValue.get(), std::string_view("{0} / {1}"), "-", "-");
        UIUtil::SetText(label_TeamExpPercent.get(), "0%");
    }
    // The texts above choose their row by experience and the bar chooses its row by account level,
    // so one lookup can fail while the other succeeds.
    const int level = UserInfo::accountLevel();
    const TeamLevelData* current = TeamLevelTBL::GetDataByLevel(level);
    // Without a row for the level the bar keeps its previous range and value.
    if (!current || !slider_TeamExp) return;
    const TeamLevelData* previous = level - 1 >= 1 ? TeamLevelTBL::GetDataByLevel(level - 1) : nullptr;
    // The bar runs over running totals, not over the experience inside the level: from 700 to 1000
    // with exp 850 it stands halfway. Level 1 has no row before it and starts at 0. The bounds are
    // set before the value so that the value meets the new range.
    slider_TeamExp->SetMinValue(previous ? static_cast<float>(previous->totalExp) : 0.0f);
    slider_TeamExp->SetMaxValue(static_cast<float>(current->totalExp));
    slider_TeamExp->SetValueWithoutNotify(static_cast<float>(exp));
}

// Checks the name, then the money, and only then sends. The name box stays open after a refusal,
// so the player can correct the entry, and also after sending, until the name answer closes it.
void TeamManagementBoxUI::SendNameChange(std::string_view typed) {
    const std::optional<std::string> name = TeamNameChangeBoxUI::CheckName(typed);
    if (!name) {
        ToastUI::Active(NameRefusedString, ToastUI::defaultSeconds);
        return;
    }
    // A free change skips the money check altogether, so an account without the currency can still
    // use it.
    if (!TeamNameChangeBoxUI::IsFreeChange() &&
        !Manage::Utility::CheckUserMoney(GameCommonTBL::GetData(GameCommonType::TeamNameChangeMoneyType),
                                         GameCommonTBL::GetData(GameCommonType::TeamNameChangeMoneyValue))) {
        ToastUI::Active(NoMoneyString, ToastUI::defaultSeconds);
        return;
    }
    // Sends the trimmed copy that CheckName returned, not the text as typed.
    if (LinkSet(static_cast<bool>(links.sendUserName), ManagementBoxOwner, "sendUserName")) links.sendUserName(*name);
}

void TeamManagementBoxUI::OnClickNameChange() {
    TeamNameChangeBoxUI* box = TeamNameChangeBoxUI::Open();
    if (!box) return;
    const Engine::Ref<TeamManagementBoxUI> self(this);
    // Assigned on every opening, after Open has returned the box; the name box itself does not
    // send anything, it only calls this.
    box->onClickChange = [self](const std::string& name) {
        if (self) self->SendNameChange(name);
    };
}

void TeamManagementBoxUI::OnClickBadge() { TeamBadgeBoxUI::Open(links); }

void TeamManagementBoxUI::OnClickTeamBuff() {
    if (LinkSet(static_cast<bool>(links.openTeamBuff), ManagementBoxOwner, "openTeamBuff")) links.openTeamBuff();
}

void TeamManagementBoxUI::OnClickTeamUpgrade() {
    if (LinkSet(static_cast<bool>(links.openTeamUpgrade), ManagementBoxOwner, "openTeamUpgrade")) links.openTeamUpgrade();
}

void TeamManagementBoxUI::OnClickTeamUniform() { TeamUniformBoxUI::Open(links); }

void TeamManagementBoxUI::OnClickTeamRecord() { MessageUI::Active("구단 기록 개발 중", MessageUI::Type::Warning, 2.0f); }

void TeamManagementBoxUI::OnClickClose() { SetActive(false); }

void TeamManagementBoxUI::Clear() {
    // The linked test covers a box that holds no links. The answers are removed before the base
    // class clears the rest.
    if (answers_.linked()) answers_.Clear();
    UIBase::Clear();
}

bool TeamManagementBoxUI::Shuts() {
    SetActive(false);
    return true;
}
