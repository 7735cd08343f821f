/*
 * Runs the badge box from opening to the server's answer. Open hands in the links and fills the
 * grid, a click on a badge shows it large, and the change button checks the choice and sends the
 * request. Nothing is marked as equipped on sending: the answer triggers Refresh, which reads the
 * equipped badge from UserInfo again. Grid items come from a pool, so Apply gives the old ones
 * back before it adds new ones.
 */
#include "ui/team/TeamBadgeBoxUI.h"

#include "base/net/PROTOCOL_TYPE.h"
#include "club/account/AccountUtility.h"
#include "club/account/UserInfo.h"
#include "club/uniform/TeamUniformUtility.h"
#include "engine/asset/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/progression/TeamBadgeTBL.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/UIUtility.h"
#include "ui/overlay/ToastUI.h"
#include "ui/team/TeamBadgeItemUI.h"

VESK_COMPONENT(TeamBadgeBoxUI, "TeamBadgeBoxUI", UIBase) {
    f.Field("texture_SelectBadge", &TeamBadgeBoxUI::texture_SelectBadge);
    f.Field("label_SelectName", &TeamBadgeBoxUI::label_SelectName);
    f.Field("label_SelectDesc", &TeamBadgeBoxUI::label_SelectDesc);
    f.Field("sprite_CostType", &TeamBadgeBoxUI::sprite_CostType);
    f.Field("label_Change", &TeamBadgeBoxUI::label_Change);
    f.Field("button_Change", &TeamBadgeBoxUI::button_Change);
    f.Field("go_Item", &TeamBadgeBoxUI::go_Item);
}

namespace {

constexpr std::string_view BadgeBoxOwner = "TeamBadgeBoxUI";
constexpr int BadgeBoxDepth = 930;
constexpr Net::PROTOCOL_TYPE BadgeBoxEquipAnswer = Net::PROTOCOL_TYPE::A_BADGE_EQUIP;
constexpr int PriceString = 1021023;
constexpr int ShortString = 1021019;
constexpr int EquippedToast = 1021020;
constexpr int NoMoneyToast = 1021021;
constexpr int ChangedToast = 1021022;

[[maybe_unused]] const bool badgeBoxMethods = [] {
    using M = Engine::Methods<TeamBadgeBoxUI>;
    M::Register("OnClickChnage", &TeamBadgeBoxUI::OnClickChnage);
    M::Register("OnClickClose", &TeamBadgeBoxUI::OnClickClose);
    return true;
}();

}  // namespace

// SetLinks and Apply run on each successful call, so a box that is opened again gets the new links
// and a grid built anew.
TeamBadgeBoxUI* TeamBadgeBoxUI::Open(const TeamManageLinks& links) {
    auto* box = MainUI::ActiveUI<TeamBadgeBoxUI>(eUIRootType::Overlay, UI::TeamBadgeBoxUI,
                                                 UIResc("TeamManagement", "TeamBadgeBoxUI"), BadgeBoxDepth, true, false);
    if (!box) return nullptr;
    box->SetLinks(links);
    box->Apply();
    return box;
}

void TeamBadgeBoxUI::Close() {
    if (auto* box = MainUI::GetUI<TeamBadgeBoxUI>(UI::TeamBadgeBoxUI)) box->SetActive(false);
}

void TeamBadgeBoxUI::Init() {
    lstItem.clear();
    // Without the template no pool is made here. While goPool is null, Apply skips the grid but
    // still calls Refresh, which fills the large view.
    if (Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("TeamManagement", "TeamBadgeItemUI"))) {
        goPool = GameObjectPool::MakeComponent(gameObject(), templ, 20, 10);
    } else {
        Engine::Debug::LogError("[TeamBadgeBoxUI] TeamBadgeItemUI template is missing");
    }
}

void TeamBadgeBoxUI::SetLinks(const TeamManageLinks& value) {
    links = value;
    const Engine::Ref<TeamBadgeBoxUI> self(this);
    // The old registration is dropped before answers_ is replaced by the one from the new links.
    if (answers_.linked()) answers_.Clear();
    answers_ = links.answers.For(UI::TeamBadgeBoxUI);
    // The handler holds a Ref to the box instead of a bare pointer. The toast appears in either
    // case; the refresh needs the box to exist still.
    answers_.On(BadgeBoxEquipAnswer, [self] {
        ToastUI::Active(ChangedToast, ToastUI::defaultSeconds);
        if (self) self->Refresh();
    });
}

void TeamBadgeBoxUI::Apply() {
    selectData.reset();
    // Give the items back to the pool before the list forgets them.
    if (goPool && go_Item) goPool->Remove(go_Item.get());
    lstItem.clear();
    if (goPool && go_Item) {
        const Engine::Ref<TeamBadgeBoxUI> self(this);
        for (const auto& [id, row] : TeamBadgeTBL::GetDataList()) {
            auto* item = goPool->AddChild<TeamBadgeItemUI>(go_Item.get());
            if (!item) continue;
            item->onClickItem = [self](int badgeID) {
                if (self) self->OnClickItem(badgeID);
            };
            item->Init();
            item->Apply(row);
            lstItem.emplace_back(item);
        }
    }
    // Has to follow the loop, because each item's Apply switches both of its marks off.
    Refresh();
}

void TeamBadgeBoxUI::SetEquipMarks() {
    const int equipped = UserInfo::accountBadgeID();
    for (const auto& item : lstItem)
        if (item) item->SetEquip(item->badgeID() == equipped);
}

// Also moves the choice to the equipped badge. If that ID has no row, OnClickItem returns early
// and the choice stays as it was; after Apply that means no choice.
void TeamBadgeBoxUI::Refresh() {
    SetEquipMarks();
    OnClickItem(UserInfo::accountBadgeID());
}

bool TeamBadgeBoxUI::CanPay(const TeamBadgeData& row) {
    // Types 0 and 1 are passed on as they are, any other becomes MoneyType::Max. A row with type 7
    // and price 100 is thus checked against Max and cannot be paid, while with price 0 it can.
    const int type = row.costType == 0 || row.costType == 1 ? row.costType : static_cast<int>(MoneyType::Max);
    return Manage::Utility::CheckUserMoney(type, row.costValue);
}

// An ID without a row changes nothing, neither the choice nor the marks.
void TeamBadgeBoxUI::OnClickItem(int badgeID) {
    const TeamBadgeData* row = TeamBadgeTBL::GetData(badgeID);
    if (!row) return;
    selectData = row->badgeID;
    const bool equipped = row->badgeID == UserInfo::accountBadgeID();
    UIUtil::SetRawImage(texture_SelectBadge.get(), TeamUniform::Utility::GetBadgeImage(row->rescName));
    UIUtil::SetText(label_SelectName.get(), row->nameID);
    UIUtil::SetText(label_SelectDesc.get(), row->descID);
    UIUtil::SetButtonEnabled(button_Change.get(), !equipped);
    // The condition groups as (CanPay or equipped). At a price of 500 with 300 in hand the label
    // uses ShortString, but the equipped badge keeps PriceString at any balance.
    UIUtil::SetText(label_Change.get(), CanPay(*row) || equipped ? PriceString : ShortString,
                    Manage::Utility::GetMoneyText(row->costValue));
    Manage::Utility::SetMoneyIcon(sprite_CostType.get(), row->costType, true);
    for (const auto& item : lstItem)
        if (item) item->SetSelect(item->badgeID() == row->badgeID);
}

void TeamBadgeBoxUI::OnClickChnage() {
    if (!selectData) return;
    const TeamBadgeData* row = TeamBadgeTBL::GetData(*selectData);
    if (!row) return;
    // Tested before the money, so an equipped badge the user could not pay for gives the equipped
    // toast and not the one about money.
    if (row->badgeID == UserInfo::accountBadgeID()) {
        ToastUI::Active(EquippedToast, ToastUI::defaultSeconds);
        return;
    }
    if (!CanPay(*row)) {
        ToastUI::Active(NoMoneyToast, ToastUI::defaultSeconds);
        return;
    }
    // The link is tested first because calling an empty std::function throws.
    if (LinkSet(static_cast<bool>(links.sendBadgeEquip), BadgeBoxOwner, "sendBadgeEquip"))
        links.sendBadgeEquip(row->badgeID, row->costType);
}

void TeamBadgeBoxUI::OnClickClose() { SetActive(false); }

void TeamBadgeBoxUI::Clear() {
    lstItem.clear();
    // Ends the registration for the equip answer, so that it no longer reaches this box after
    // clearing.
    if (answers_.linked()) answers_.Clear();
    UIBase::Clear();
}

bool TeamBadgeBoxUI::Shuts() {
    SetActive(false);
    return true;
}
