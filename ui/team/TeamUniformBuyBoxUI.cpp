/*
 * Shows the purchase options of one uniform and sends the buy request for the chosen one. Open
 * activates the overlay, stores the links, which also subscribes to the purchase answer, and then
 * applies the uniform. Apply keeps its own copy of the uniform and resets the choice, Adjust fills
 * the panels from that copy, and OnSelect derives the chosen option, its mark and its price from
 * the index. When the answer arrives, the copy is refreshed from the manager, redrawn, and the box
 * hides.
 */
#include "ui/team/TeamUniformBuyBoxUI.h"

#include "base/net/PROTOCOL_TYPE.h"
#include "club/account/AccountUtility.h"
#include "club/uniform/TeamUniformManager.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/progression/UniformListTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/UIUtility.h"

using BuyCostInfoUI = TeamUniformBuyBoxUI::BuyCostInfoUI;

VESK_COMPONENT(BuyCostInfoUI, "TeamUniformBuyBoxUI.BuyCostInfoUI", UIBase) {
    f.Field("sprite_CostType", &BuyCostInfoUI::sprite_CostType);
    f.Field("label_CostValue", &BuyCostInfoUI::label_CostValue);
    f.Field("sprite_Selected", &BuyCostInfoUI::sprite_Selected);
    f.Field("label_AddDate", &BuyCostInfoUI::label_AddDate);
    f.Field("sprite_UnlimitedIcon", &BuyCostInfoUI::sprite_UnlimitedIcon);
}

VESK_COMPONENT(TeamUniformBuyBoxUI, "TeamUniformBuyBoxUI", UIBase) {
    f.Field("uiUniformInfo", &TeamUniformBuyBoxUI::uiUniformInfo);
    f.Field("uiCostInfos", &TeamUniformBuyBoxUI::uiCostInfos);
    f.Field("button_BuyOK", &TeamUniformBuyBoxUI::button_BuyOK);
    f.Field("sprite_BuyOKCostType", &TeamUniformBuyBoxUI::sprite_BuyOKCostType);
    f.Field("label_BuyOKCostValue", &TeamUniformBuyBoxUI::label_BuyOKCostValue);
}

namespace {

constexpr std::string_view UniformBuyBoxOwner = "TeamUniformBuyBoxUI";
constexpr int UniformBuyBoxDepth = 920;
constexpr Net::PROTOCOL_TYPE UniformBuyAnswer = Net::PROTOCOL_TYPE::A_UNIFORM_BUY;
constexpr int DaysString = 1021205;
constexpr int CanPayColor = 97;
constexpr int ShortColor = 6;

[[maybe_unused]] const bool buyBoxMethods = [] {
    using M = Engine::Methods<TeamUniformBuyBoxUI>;
    M::Register("OnSelectBuyIndex_00", &TeamUniformBuyBoxUI::OnSelectBuyIndex_00);
    M::Register("OnSelectBuyIndex_01", &TeamUniformBuyBoxUI::OnSelectBuyIndex_01);
    M::Register("OnSelectBuyIndex_02", &TeamUniformBuyBoxUI::OnSelectBuyIndex_02);
    M::Register("OnClickBuyOK", &TeamUniformBuyBoxUI::OnClickBuyOK);
    M::Register("OnClose", &TeamUniformBuyBoxUI::OnClose);
    return true;
}();

void SetCostIcon(Engine::Image* image, MoneyType type) {
    UIUtil::SetSpriteImage(image, Manage::Utility::GetSpriteAtlas(SpriteAtlasType::Common_New),
                           Manage::Utility::GetMoneyIconName(type, true), false);
}

}  // namespace

// A null option is remembered, but the widgets keep what they showed before. The sign of timeVal
// picks the display: 30 shows the day label with 30 and hides the unlimited icon, while -1 hides
// the label and shows the icon. Zero still counts as a number of days.
void BuyCostInfoUI::Apply(const UniformBuyData* data) {
    buyData = data;
    if (!data) return;
    SetCostIcon(sprite_CostType.get(), data->costType);
    UIUtil::SetText(label_CostValue.get(), Manage::Utility::GetMoneyText(data->costValue));
    UIUtil::SetActive(label_AddDate.get(), data->timeVal >= 0);
    if (data->timeVal >= 0) UIUtil::SetText(label_AddDate.get(), DaysString, data->timeVal);
    UIUtil::SetActive(sprite_UnlimitedIcon.get(), data->timeVal < 0);
}

TeamUniformBuyBoxUI* TeamUniformBuyBoxUI::Open(const TeamUniform::UniformInfo& info, const TeamManageLinks& links) {
    auto* box = MainUI::ActiveUI<TeamUniformBuyBoxUI>(eUIRootType::Overlay, UI::TeamUniformBuyBoxUI,
                                                      UIResc("TeamManagement", "TeamUniformBuyBoxUI"), UniformBuyBoxDepth, true, false);
    if (!box) return nullptr;
    box->SetLinks(links);
    box->Apply(info);
    return box;
}

void TeamUniformBuyBoxUI::CloseBox() {
    if (auto* box = MainUI::GetUI<TeamUniformBuyBoxUI>(UI::TeamUniformBuyBoxUI)) box->OnClose();
}

void TeamUniformBuyBoxUI::Init() { UIUtil::SetText(gameObject(), "Label_UniformBuyCancel", 1001002); }

// Stores the links and moves the answer subscription to them. An existing subscription is cleared
// first, so calling this again for a reopened box does not leave the earlier handler in place.
void TeamUniformBuyBoxUI::SetLinks(const TeamManageLinks& value) {
    links = value;
    const Engine::Ref<TeamUniformBuyBoxUI> self(this);
    if (answers_.linked()) answers_.Clear();
    answers_ = links.answers.For(UI::TeamUniformBuyBoxUI);
    answers_.On(UniformBuyAnswer, [self] {
        if (!self || !self->uniInfo) return;
        // The box holds a copy of the uniform, so a change in the manager does not reach it by
        // itself. The new base must be set before Adjust, or the redraw would show the state from
        // before the purchase.
        self->uniInfo->SetUniformBase(TeamUniformManager::Inst().GetUniform(self->uniInfo->tID()));
        self->Adjust();
        self->OnClose();
    });
}

// Resets the choice before Adjust, because Adjust selects whatever selIndex_ holds; otherwise the
// option picked for the previous uniform would carry over.
void TeamUniformBuyBoxUI::Apply(const TeamUniform::UniformInfo& info) {
    uniInfo = info;
    selIndex_ = 0;
    Adjust();
}

// Redraws from the stored copy and keeps the current choice, so it also serves after a purchase.
// Does nothing until Apply has supplied a uniform. Without a table row the options receive null.
void TeamUniformBuyBoxUI::Adjust() {
    if (!uniInfo) return;
    if (uiUniformInfo) uiUniformInfo->Apply(&*uniInfo);
    const UniformListData* row = uniInfo->uniData;
    for (std::size_t i = 0; i < uiCostInfos.size(); ++i)
        if (uiCostInfos[i]) uiCostInfos[i]->Apply(row ? row->GetBuyDataByIndex(static_cast<int>(i)) : nullptr);
    OnSelect(selIndex_);
}

// Looks the option up again from the index each time, so selBuyData follows the current row. The
// marks are set by comparing positions: index 1 marks the second option and unmarks the others. A
// null option returns before the price is drawn.
void TeamUniformBuyBoxUI::OnSelect(int index) {
    selIndex_ = index;
    selBuyData = uniInfo && uniInfo->uniData ? uniInfo->uniData->GetBuyDataByIndex(index) : nullptr;
    for (std::size_t i = 0; i < uiCostInfos.size(); ++i)
        if (uiCostInfos[i]) UIUtil::SetActive(uiCostInfos[i]->sprite_Selected.get(), static_cast<int>(i) == index);
    UIUtil::SetButtonEnabled(button_BuyOK.get(), true);
    if (!selBuyData) return;
    SetCostIcon(sprite_BuyOKCostType.get(), selBuyData->costType);
    UIUtil::SetText(label_BuyOKCostValue.get(), Manage::Utility::GetMoneyText(selBuyData->costValue));
    UIUtil::SetColor(label_BuyOKCostValue.get(),
                     Manage::Utility::CheckUserMoney(selBuyData->costType, selBuyData->costValue) ? CanPayColor : ShortColor);
}

void TeamUniformBuyBoxUI::OnClickBuyOK() {
    if (!LinkSet(static_cast<bool>(links.sendUniformBuy), UniformBuyBoxOwner, "sendUniformBuy")) return;
    // Sent without a money check: the server answers a purchase the account cannot pay.
    links.sendUniformBuy(uniInfo ? uniInfo->tID() : 0, selBuyData ? selBuyData->timeVal : 0);
}

void TeamUniformBuyBoxUI::Update() {
    if (uniInfo && uiUniformInfo) uiUniformInfo->UpdateRemainTime();
}

// Only hides the box. The answer subscription stays until Clear or the next SetLinks.
void TeamUniformBuyBoxUI::OnClose() { SetActive(false); }

void TeamUniformBuyBoxUI::Clear() {
    if (answers_.linked()) answers_.Clear();
    UIBase::Clear();
}

bool TeamUniformBuyBoxUI::Shuts() {
    SetActive(false);
    return true;
}
