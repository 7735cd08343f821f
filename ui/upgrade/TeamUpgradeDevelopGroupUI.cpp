/*
 * Fills the development page of an upgrade node and keeps its countdown, immediate price and
 * colours current. Apply stores the node and draws everything once; from then on Update redraws
 * only what moves while the node develops, and asks to close once the node is finished. The button
 * handlers pass the stored node out through callbacks, with the price on the immediate one. The
 * node is held as a raw pointer, so it must outlive its time on the page.
 */
#include "ui/upgrade/TeamUpgradeDevelopGroupUI.h"

#include "base/Format.h"
#include "base/text/StringUtil.h"
#include "club/account/UserInfo.h"
#include "club/teambuff/TeamUpgradeRuneBase.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/content/GameCommonTBL.h"
#include "tables/progression/DevelopmentPrice.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/message/BoxFrameUI.h"
#include "ui/upgrade/TeamUpgradeMoneyIcon.h"

VESK_COMPONENT(TeamUpgradeDevelopGroupUI, "TeamUpgradeDevelopGroupUI", UIBase) {
    f.Field("label_DescTitle", &TeamUpgradeDevelopGroupUI::label_DescTitle);
    f.Field("label_Desc", &TeamUpgradeDevelopGroupUI::label_Desc);
    f.Field("label_Value", &TeamUpgradeDevelopGroupUI::label_Value);
    f.Field("label_TimeTitle", &TeamUpgradeDevelopGroupUI::label_TimeTitle);
    f.Field("label_Time", &TeamUpgradeDevelopGroupUI::label_Time);
    f.Field("label_RatingTitle", &TeamUpgradeDevelopGroupUI::label_RatingTitle);
    f.Field("label_Rating", &TeamUpgradeDevelopGroupUI::label_Rating);
    f.Field("label_Fast", &TeamUpgradeDevelopGroupUI::label_Fast);
    f.Field("label_Develop", &TeamUpgradeDevelopGroupUI::label_Develop);
    f.Field("label_DevelopValue", &TeamUpgradeDevelopGroupUI::label_DevelopValue);
    f.Field("img_DevelopIcon", &TeamUpgradeDevelopGroupUI::img_DevelopIcon);
    f.Field("img_ImmediateIcon", &TeamUpgradeDevelopGroupUI::img_ImmediateIcon);
    f.Field("label_ImmediateValue", &TeamUpgradeDevelopGroupUI::label_ImmediateValue);
    f.Field("label_Immediate", &TeamUpgradeDevelopGroupUI::label_Immediate);
    f.Field("boxUI", &TeamUpgradeDevelopGroupUI::boxUI);
}

namespace {

using TeamUpgrade::State;

[[maybe_unused]] const bool developMethods = [] {
    using M = Engine::Methods<TeamUpgradeDevelopGroupUI>;
    M::Register("OnClickDevelop", &TeamUpgradeDevelopGroupUI::OnClickDevelop);
    M::Register("OnClickImmediate", &TeamUpgradeDevelopGroupUI::OnClickImmediate);
    return true;
}();

constexpr int ShortColor = 6;
constexpr int EnoughColor = 98;

std::int64_t RemainSeconds(const TeamUpgradeRuneBase& node) { return TeamBuff::WholeSeconds(node.time.totalSeconds()); }

}  // namespace

int TeamUpgradeDevelopGroupUI::ImmediatePrice(std::int64_t remainSeconds) {
    return TeamBuff::FinishNowPrice(remainSeconds, GameCommonTBL::GetData(GameCommonType::BasicAccelProgressValue));
}

// Carriage returns and line feeds go separately, with no space put in their place: "A\r\nB"
// becomes "AB".
std::string TeamUpgradeDevelopGroupUI::TitleText(int nameID) {
    return Text::Replace(Text::Replace(Manage::Utility::GetString(nameID), "\r", ""), "\n", "");
}

// The operator's number serves twice: as the enum value that picks the format, and as the string
// id of the operator's own text.
std::string TeamUpgradeDevelopGroupUI::ValueText(int operatorString, int value) {
    switch (static_cast<TeamUpgrade::OperatorType>(operatorString)) {
        case TeamUpgrade::OperatorType::Add:
            return Manage::Utility::GetStringFormat(1020019, value, Manage::Utility::GetString(operatorString));
        case TeamUpgrade::OperatorType::Increase:
        case TeamUpgrade::OperatorType::Deduction:
            return Manage::Utility::GetStringFormat(1020020, value, Manage::Utility::GetString(operatorString));
        default: return {};
    }
}

void TeamUpgradeDevelopGroupUI::Init() {
    UIUtil::SetText(label_DescTitle.get(), 1020006);
    UIUtil::SetText(label_TimeTitle.get(), 1020007);
    UIUtil::SetText(label_RatingTitle.get(), 1020008);
}

bool TeamUpgradeDevelopGroupUI::IsDeveloping() const { return runeBase && runeBase->state == State::Developing; }

void TeamUpgradeDevelopGroupUI::Apply(TeamUpgradeRuneBase* node) {
    runeBase = node;
    // Forgets the second last drawn; otherwise a new node with the same seconds left, say 90 after
    // 90, would keep the texts written below instead of its countdown.
    shownSeconds_ = -1;
    if (!node || !node->data) return;
    const TeamUpgradeData& row = *node->data;
    if (boxUI) boxUI->SetTitle(TitleText(row.name));
    UIUtil::SetText(label_Desc.get(), row.desc);
    UIUtil::SetText(label_Value.get(), ValueText(static_cast<int>(row.operatorString), row.value));
    // For a developing node SetImmediateValue overwrites this with the running countdown.
    UIUtil::SetText(label_Time.get(), Manage::Utility::ToTimeString(node->upgradeRemainTime()));
    UIUtil::SetText(label_Rating.get(), 1020012, row.rating);
    TeamUpgradeMoneyIcon(img_DevelopIcon.get(), row.upgradeCostType);
    UIUtil::SetText(label_Develop.get(), 1020009);
    UIUtil::SetText(label_DevelopValue.get(), Manage::Utility::GetMoneyText(row.upgradeCostValue));
    UIUtil::SetText(label_Fast.get(), 1020011);
    TeamUpgradeMoneyIcon(img_ImmediateIcon.get(), row.ImmediateCostType);
    UIUtil::SetText(label_Immediate.get(), 1020010);
    const bool developing = IsDeveloping();
    if (developing) {
        SetImmediateValue();
    } else {
        developImmediateValue = ImmediatePrice(RemainSeconds(*node));
        // Outside development the price is the node's own completion cost, the same amount
        // OnClickImmediate sends.
        UIUtil::SetText(label_ImmediateValue.get(), Manage::Utility::GetMoneyText(node->completeCostValue()));
    }
    UIUtil::SetActive(img_DevelopIcon.get(), !developing);
    UIUtil::SetActive(label_DevelopValue.get(), !developing);
    UIUtil::SetActive(label_Fast.get(), developing);
    SetColors();
}

void TeamUpgradeDevelopGroupUI::SetImmediateValue() {
    if (!runeBase) return;
    const std::int64_t seconds = RemainSeconds(*runeBase);
    // Worked out on every call, ahead of the early return, because SetColors and OnClickImmediate
    // read it. With 125 seconds left, the first call after Apply writes the texts, further calls
    // at 125 stop below, and 124 writes them again.
    developImmediateValue = ImmediatePrice(seconds);
    // The texts change once a second; a frame in between allocates nothing.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    UIUtil::SetText(label_ImmediateValue.get(), "{0}", developImmediateValue);
    UIUtil::SetText(label_Time.get(), Manage::Utility::ToExpireTimerString(runeBase->time));
}

void TeamUpgradeDevelopGroupUI::SetColors() {
    if (!runeBase || !runeBase->data) return;
    const TeamUpgradeData& row = *runeBase->data;
    // Must choose the price the same way as OnClickImmediate, or the colour would judge another
    // amount than the one sent.
    const int immediate = IsDeveloping() ? developImmediateValue : runeBase->completeCostValue();
    // Having exactly the price is enough: 100 against 100 gives EnoughColor, 99 gives ShortColor.
    UIUtil::SetColor(label_ImmediateValue.get(), UserInfo::GetMoney(row.ImmediateCostType) < immediate ? ShortColor : EnoughColor);
    UIUtil::SetColor(label_DevelopValue.get(),
                     UserInfo::GetMoney(row.upgradeCostType) < row.upgradeCostValue ? ShortColor : EnoughColor);
}

void TeamUpgradeDevelopGroupUI::Update() {
    if (!runeBase) return;
    // TeamUpgradeNodeUI::Update sets this state on the node it holds when the time runs out; a
    // page holding the same node then closes itself.
    if (runeBase->state == State::DevelopComplete && runeBase->time.isExpire()) {
        if (onClose) onClose();
        return;
    }
    // Once the time is over but the state still says Developing, the page keeps its last texts and
    // waits for the state to change.
    if (!IsDeveloping() || runeBase->time.isExpire()) return;
    SetImmediateValue();
    // Runs on each such frame, not once a second, so the colours follow the player's money as well
    // as the price.
    SetColors();
}

void TeamUpgradeDevelopGroupUI::OnClickDevelop() {
    if (runeBase && onClickDevelop) onClickDevelop(runeBase);
}

void TeamUpgradeDevelopGroupUI::OnClickImmediate() {
    if (!runeBase || !onClickImmeidate) return;
    onClickImmeidate(runeBase, IsDeveloping() ? developImmediateValue : runeBase->completeCostValue());
}
