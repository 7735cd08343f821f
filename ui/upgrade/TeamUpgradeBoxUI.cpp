/*
 * Runs the team upgrade tree as an overlay box, from clicks to server requests to redraws. A click
 * on a node either takes a finished development or opens the develop box, whose callbacks come
 * back here and send requests through the functions in links. The server's answers arrive through
 * links.answers and close the child boxes, redraw the tree or send a follow-up update. selectBase
 * remembers the clicked node for the acceleration step, which is not told the node itself. Links
 * must be set before requests can go out, which Open does before the first Apply.
 */
#include "ui/upgrade/TeamUpgradeBoxUI.h"

#include "base/net/PROTOCOL_TYPE.h"
#include "club/account/AccountUtility.h"
#include "club/teambuff/AccelProgressItemInfo.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/teambuff/TeamUpgradeRuneBase.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/content/GameCommonTBL.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "ui/accel/AccelProgressBoxUI.h"
#include "ui/anim/UIZoomInOut.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/message/MessageUI.h"
#include "ui/overlay/ToastUI.h"
#include "ui/framework/ScreenAnswers.h"
#include "ui/upgrade/TeamUpgradeDevelopBoxUI.h"
#include "ui/upgrade/TeamUpgradeGroupUI.h"
#include "ui/upgrade/TeamUpgradePreviewBoxUI.h"

VESK_COMPONENT(TeamUpgradeBoxUI, "TeamUpgradeBoxUI", UIBase) {
    f.Field("label_Title", &TeamUpgradeBoxUI::label_Title);
    f.Field("label_Preview", &TeamUpgradeBoxUI::label_Preview);
    f.Field("groupUI", &TeamUpgradeBoxUI::groupUI);
    f.Field("uiZoom", &TeamUpgradeBoxUI::uiZoom);
}

namespace {

using TeamUpgrade::State;

constexpr std::string_view Owner = "TeamUpgradeBoxUI";
constexpr int UpgradeBoxDepth = 920;
constexpr Net::PROTOCOL_TYPE NewAnswer = Net::PROTOCOL_TYPE::A_TEAM_UPGRADE_NEW;
constexpr Net::PROTOCOL_TYPE FastAnswer = Net::PROTOCOL_TYPE::A_TEAM_UPGRADE_FAST_PRODUCT;
constexpr Net::PROTOCOL_TYPE UpdateAnswer = Net::PROTOCOL_TYPE::A_TEAM_UPGRADE_UPDATE;
constexpr int StartedString = 1020016;
constexpr int NoMoneyString = 1020025;
constexpr int OneAtATimeString = 1020031;
constexpr int AccelUsedString = 1010034;
constexpr float Seconds = 2.0f;

// Exists so that its initializer runs at program start and registers the two handlers by name.
// Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool upgradeBoxMethods = [] {
    using M = Engine::Methods<TeamUpgradeBoxUI>;
    M::Register("OnClickPreView", &TeamUpgradeBoxUI::OnClickPreView);
    M::Register("OnClose", &TeamUpgradeBoxUI::OnClose);
    return true;
}();

// 0 stays gold and 1 cash; any other money type only passes a price of 0 or less.
int CheckedType(int type) { return type == 0 || type == 1 ? type : static_cast<int>(MoneyType::Max); }

}  // namespace

TeamUpgradeBoxUI* TeamUpgradeBoxUI::Open(const TeamUpgradeLinks& links) {
    auto* box = MainUI::ActiveUI<TeamUpgradeBoxUI>(eUIRootType::Overlay, UI::TeamUpgradeBoxUI,
                                                   UIResc("TeamUpgradeUI", "TeamUpgradeBoxUI"), UpgradeBoxDepth, true, false);
    if (!box) return nullptr;
    box->SetLinks(links);
    box->Apply();
    box->SetZoom(true);
    return box;
}

void TeamUpgradeBoxUI::Close() {
    if (auto* box = MainUI::GetUI<TeamUpgradeBoxUI>(UI::TeamUpgradeBoxUI)) box->OnClose();
}

// The callback is stored in groupUI, so it holds a Ref and tests it before each call instead of
// relying on a raw this. The other callbacks in this class follow the same pattern.
void TeamUpgradeBoxUI::Init() {
    if (groupUI) {
        const Engine::Ref<TeamUpgradeBoxUI> self(this);
        groupUI->onClickItem = [self](TeamUpgradeRuneBase* node) {
            if (self) self->OnClickItem(node);
        };
    }
    UIUtil::SetText(label_Title.get(), 1020001);
    UIUtil::SetText(label_Preview.get(), 1020002);
}

void TeamUpgradeBoxUI::SetLinks(const TeamUpgradeLinks& value) {
    // Must come before links is overwritten, because it clears the handlers through the old
    // links.answers. After the assignment they could no longer be reached from here.
    ClearRegist();
    links = value;
    const Engine::Ref<TeamUpgradeBoxUI> self(this);
    links.answers.On<TeamUpgradeRuneBase>(NewAnswer, [self](std::shared_ptr<TeamUpgradeRuneBase> node) {
        if (self) self->OnUpgradeNew(node);
    });
    links.answers.On<TeamUpgradeRuneBase>(UpdateAnswer, [self](std::shared_ptr<TeamUpgradeRuneBase>) {
        if (self) self->OnUpgradeUpdate();
    });
    links.answers.On<TeamUpgradeRuneBase>(FastAnswer, [self](std::shared_ptr<TeamUpgradeRuneBase> node) {
        if (self) self->OnFastProduct(node);
    });
    // Records whether the answers are really linked, so that ClearRegist clears only after a
    // registration that took hold.
    registered_ = links.answers.linked();
}

// Dropping the flag makes a second call do nothing, so SetLinks and Clear may both call this in
// any order.
void TeamUpgradeBoxUI::ClearRegist() {
    if (registered_) links.answers.Clear();
    registered_ = false;
}

void TeamUpgradeBoxUI::Apply() {
    if (groupUI) groupUI->Apply();
}

void TeamUpgradeBoxUI::SetZoom(bool value) {
    if (uiZoom) uiZoom->SetIsZoom(value);
}

void TeamUpgradeBoxUI::OnClickItem(TeamUpgradeRuneBase* node) {
    if (!node || !node->data) return;
    // A prevUID of 0 marks a node with no predecessor. For others the preceding node must exist
    // and be complete, or the click is ignored without a message.
    if (node->data->prevUID != 0) {
        const TeamUpgradeRuneBase* prev = TeamUpgradeManager::Inst().GetRuneBase(node->data->prevUID);
        if (!prev || !prev->isComplete()) return;  // locked
    }
    // Set ahead of both branches below, since OnClickAccel later sends this node's id. It is a raw
    // pointer to a node the upgrade manager owns.
    selectBase = node;
    // A finished development needs no choice from the player, so the update goes out at once and
    // the develop box is not opened.
    if (node->state == State::DevelopComplete) {
        SendUpdate(node->tID);
        return;
    }
    // The tree's zoom goes off while the develop box is up; that box's close callback passes the
    // value to set afterwards.
    SetZoom(false);
    TeamUpgradeDevelopBoxUI* box = TeamUpgradeDevelopBoxUI::Open(node);
    if (!box) return;
    const Engine::Ref<TeamUpgradeBoxUI> self(this);
    box->onClickDevelop = [self](TeamUpgradeRuneBase* n) {
        if (self) self->OnClickDevelop(n);
    };
    box->onClickImmediate = [self](TeamUpgradeRuneBase* n, int price) {
        if (self) self->OnClickImmediate(n, price);
    };
    box->onClickClose = [self](bool zoom) {
        if (self) self->SetZoom(zoom);
    };
}

// A developing node leads to the acceleration box and an untouched one starts its development.
// Nodes in other states do nothing here.
void TeamUpgradeBoxUI::OnClickDevelop(TeamUpgradeRuneBase* node) {
    if (!node || !node->data) return;
    if (node->state == State::Developing) {
        OnOpenAccelProgressBoxUI(node);
        return;
    }
    if (node->state != State::NoneDevelop) return;
    // Asks the manager about the whole tree, not this node, as only one development may run at a
    // time.
    if (!TeamUpgradeManager::Inst().IsPossibleDevelop()) {
        ToastUI::Active(OneAtATimeString, Seconds);
        return;
    }
    // An ordinary start and an immediate purchase use the same request; the money type passed with
    // the node id is the difference between them.
    if (LinkSet(static_cast<bool>(links.sendUpgradeNew), Owner, "sendUpgradeNew"))
        links.sendUpgradeNew(node->tID, static_cast<int>(node->data->upgradeCostType));
}

void TeamUpgradeBoxUI::OnClickImmediate(TeamUpgradeRuneBase* node, int price) {
    if (!node || !node->data) return;
    // The price is used for this local check alone. The requests below carry no price.
    if (!Manage::Utility::CheckUserMoney(node->data->ImmediateCostType, price)) {
        ToastUI::Active(NoMoneyString, Seconds);
        return;
    }
    // A node past NoneDevelop is finished through the fast product request with 0 for both item
    // count and item id, which sets it apart from the item use in OnClickAccel. An untouched node
    // goes through the new-upgrade request instead.
    if (node->state != State::NoneDevelop) {
        if (LinkSet(static_cast<bool>(links.sendFastProduct), Owner, "sendFastProduct")) links.sendFastProduct(node->tID, 0, 0);
        return;
    }
    if (LinkSet(static_cast<bool>(links.sendUpgradeNew), Owner, "sendUpgradeNew"))
        links.sendUpgradeNew(node->tID, static_cast<int>(node->data->ImmediateCostType));
}

void TeamUpgradeBoxUI::OnOpenAccelProgressBoxUI(TeamUpgradeRuneBase* node) {
    if (!node) return;
    // Closing the develop box first also matters for the answer: OnFastProduct tells an immediate
    // finish from an acceleration by which box is active.
    if (MainUI::IsActiveUI(UI::TeamUpgradeDevelopBoxUI)) TeamUpgradeDevelopBoxUI::Close();
    AccelProgressBoxUI* box = AccelProgressBoxUI::Open(node->time.expireTime());
    if (!box) return;
    const Engine::Ref<TeamUpgradeBoxUI> self(this);
    box->onClickAccel = [self](const AccelProgressItemInfo& kind) {
        if (self) self->OnClickAccel(kind);
    };
}

void TeamUpgradeBoxUI::OnClickAccel(const AccelProgressItemInfo& kind) {
    const int type = CheckedType(GameCommonTBL::GetData(GameCommonType::TeamNameChangeMoneyType));
    if (!Manage::Utility::CheckUserMoney(type, kind.useCash)) {
        ToastUI::Active(NoMoneyString, Seconds);
        return;
    }
    // The chosen kind names an item and a count but no node, so the target is the node last
    // accepted by OnClickItem. Without one, nothing is sent.
    if (selectBase && LinkSet(static_cast<bool>(links.sendFastProduct), Owner, "sendFastProduct"))
        links.sendFastProduct(selectBase->tID, kind.useCount(), kind.itemID());
}

void TeamUpgradeBoxUI::OnClickPreView() {
    SetZoom(false);
    TeamUpgradePreviewBoxUI* box = TeamUpgradePreviewBoxUI::Open();
    if (!box) return;
    const Engine::Ref<TeamUpgradeBoxUI> self(this);
    box->onClickClose = [self](bool zoom) {
        if (self) self->SetZoom(zoom);
    };
}

void TeamUpgradeBoxUI::OnClickCompleteDevelop(TeamUpgradeRuneBase* node) {
    if (node) SendUpdate(node->tID);
}

void TeamUpgradeBoxUI::SendUpdate(int runeTID) {
    if (LinkSet(static_cast<bool>(links.sendUpgradeUpdate), Owner, "sendUpgradeUpdate")) links.sendUpgradeUpdate(runeTID);
}

void TeamUpgradeBoxUI::OnUpgradeNew(const std::shared_ptr<TeamUpgradeRuneBase>& node) {
    // Closed before the null test, so the develop box goes away even when the answer carries no
    // node.
    TeamUpgradeDevelopBoxUI::Close();
    if (!node) return;
    // Bought at once: the server reported no time left, so the result is taken straight away.
    if (node->time.isExpire()) {
        SendUpdate(node->tID);
        return;
    }
    if (node->data) ToastUI::Active(Manage::Utility::GetStringFormat(StartedString, Manage::Utility::GetString(node->data->name)), Seconds);
    // Only the started node changed, so it alone is refreshed and not the whole tree.
    if (groupUI) groupUI->Refresh(node.get());
}

// Redraws the whole tree, since completing one node can unlock those that name it as their
// prevUID.
void TeamUpgradeBoxUI::OnUpgradeUpdate() {
    TeamUpgradeDevelopBoxUI::Close();
    Apply();
}

void TeamUpgradeBoxUI::OnFastProduct(const std::shared_ptr<TeamUpgradeRuneBase>& node) {
    // An active develop box means the player paid to finish. If the time is now up, the result is
    // requested and the method returns early; the redraw then follows with OnUpgradeUpdate.
    if (MainUI::IsActiveUI(UI::TeamUpgradeDevelopBoxUI)) {
        TeamUpgradeDevelopBoxUI::Close();
        if (node && node->time.isExpire()) {
            SendUpdate(node->tID);
            return;
        }
    }
    // On the acceleration path no update is sent, even if the time has run out. The player
    // collects the result by clicking the node once its state is DevelopComplete.
    if (MainUI::IsActiveUI(UI::AccelProgressBoxUI)) {
        MessageUI::Active(AccelUsedString, MessageUI::Type::Finish, Seconds);
        AccelProgressBoxUI::Close();
    }
    if (groupUI && node) groupUI->Refresh(node.get());
}

// Takes the develop box down too, as its callbacks act on this one. The answer handlers stay
// registered until Clear or the next SetLinks.
void TeamUpgradeBoxUI::OnClose() {
    TeamUpgradeDevelopBoxUI::Close();
    SetActive(false);
}

void TeamUpgradeBoxUI::Clear() {
    // Removes the answer handlers before the base class clears its own part.
    ClearRegist();
    UIBase::Clear();
}

bool TeamUpgradeBoxUI::Shuts() {
    OnClose();
    return true;
}
