/*
 * Runs the buff tree of one club: it builds the model, hands it to the tree, opens the detail
 * boxes and turns their clicks into server requests. Open must set the links before applying the
 * club, and Apply leads to Refresh, which rebuilds the model, the tree and the club strip in that
 * order. Requests change nothing locally; the answers registered in SetLinks close boxes, show
 * messages and refresh. A level whose timer has already expired in an answer triggers an update
 * request first, and the refresh follows with that request's answer.
 */
#include "ui/teambuff/TeamBuffBoxUI.h"

#include "base/net/PROTOCOL_TYPE.h"
#include "club/account/AccountUtility.h"
#include "club/teambuff/AccelProgressItemInfo.h"
#include "club/teambuff/TeamBuffBase.h"
#include "club/teambuff/TeamBuffInfoList.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TermsMatch.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/progression/TeamBuffCardKindTBL.h"
#include "tables/progression/TeamBuffTBL.h"
#include "ui/accel/AccelProgressBoxUI.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/message/MessageUI.h"
#include "ui/overlay/ToastUI.h"
#include "ui/teambuff/TeamBuffCompleteBoxUI.h"
#include "ui/teambuff/TeamBuffDeckSelectUI.h"
#include "ui/teambuff/TeamBuffDevelopBoxUI.h"
#include "ui/teambuff/TeamBuffProgressBoxUI.h"
#include "ui/teambuff/TeamBuffTreeUI.h"

#include <string_view>

VESK_COMPONENT(TeamBuffBoxUI, "TeamBuffBoxUI", UIBase) {
    f.Field("uiTree", &TeamBuffBoxUI::uiTree);
    f.Field("label_Title", &TeamBuffBoxUI::label_Title);
    f.Field("uiDeckSelect", &TeamBuffBoxUI::uiDeckSelect);
}

namespace {

using TeamBuff::BuffState;
using TeamBuff::CardKindOpenType;

constexpr int BuffBoxDepth = 920;
constexpr Net::PROTOCOL_TYPE BuffNewAnswer = Net::PROTOCOL_TYPE::A_TEAM_BUFF_NEW;
constexpr Net::PROTOCOL_TYPE FastProductAnswer = Net::PROTOCOL_TYPE::A_TEAM_BUFF_FAST_PRODUCT;
constexpr Net::PROTOCOL_TYPE BuffUpdateAnswer = Net::PROTOCOL_TYPE::A_TEAM_BUFF_UPDATE;
constexpr int TitleString = 1010025;
constexpr int OneAtATimeString = 1010027;
constexpr int BuffBoxNoMoneyString = 1010030;
constexpr int NoCashString = 1020025;
constexpr int StartedString = 1010032;
constexpr int TakenString = 1010028;
constexpr int AccelUsedString = 1010034;
constexpr float Seconds = 2.0f;
constexpr int NormalKind = 1;
constexpr int StarKind = 2;
constexpr int MvpKind = 3;

[[maybe_unused]] const bool buffBoxMethods = [] {
    Engine::Methods<TeamBuffBoxUI>::Register("OnClickClose", &TeamBuffBoxUI::OnClickClose);
    return true;
}();

// Translates an open type into the card kinds whose completed buffs count towards it. NormalStar,
// for example, gives kinds 1 and 2, so buffs of kind 3 add nothing. An unknown type gives an empty
// list and therefore a count of zero.
std::vector<int> CountedKinds(int openType) {
    switch (static_cast<CardKindOpenType>(openType)) {
        case CardKindOpenType::Normal: return {NormalKind};
        case CardKindOpenType::NormalStar: return {NormalKind, StarKind};
        case CardKindOpenType::NormalStarMVP: return {NormalKind, StarKind, MvpKind};
        case CardKindOpenType::Star: return {StarKind};
        case CardKindOpenType::StarMVP: return {StarKind, MvpKind};
        case CardKindOpenType::MVP: return {MvpKind};
        default: return {};
    }
}

// Guards each send: the request is made only if its link is set, and the name tells LinkSet which
// one was asked for.
template <class F>
bool Call(const F& link, std::string_view name) {
    return LinkSet(static_cast<bool>(link), "TeamBuffBoxUI", name);
}

}  // namespace

TeamBuffBoxUI* TeamBuffBoxUI::Open(int teamGroupTID, const TeamBuffLinks& links) {
    auto* box = MainUI::ActiveUI<TeamBuffBoxUI>(eUIRootType::Overlay, UI::TeamBuffBoxUI, UIResc("TeamBuff", "TeamBuffBoxUI"),
                                                BuffBoxDepth, true, false);
    if (!box) return nullptr;
    box->SetLinks(links);
    box->Apply(teamGroupTID);
    return box;
}

void TeamBuffBoxUI::Close() {
    if (auto* box = MainUI::GetUI<TeamBuffBoxUI>(UI::TeamBuffBoxUI)) box->SetActive(false);
}

// Hooks the tree and the strip up to this box. The callbacks are assigned before each child's own
// Init runs, and they hold a Ref that is tested on each call, since a child may call back when
// this box is gone.
void TeamBuffBoxUI::Init() {
    const Engine::Ref<TeamBuffBoxUI> self(this);
    if (uiTree) {
        uiTree->onClickDevelopBuff = [self](const Chain& chain, TeamBuff::TeamBuffInfo* level) {
            if (self) self->OnOpenDevelopBoxUI(chain, level);
        };
        uiTree->onClickCompelteBuff = [self](TeamBuff::TeamBuffInfo* level) {
            if (self) self->OnOpenCompleteBoxUI(level);
        };
        uiTree->onClickProgressBuff = [self](TeamBuff::TeamBuffInfo* level) {
            if (self) self->OnOpenProgressBoxUI(level);
        };
        uiTree->onClickFinishDevelopBuff = [self](TeamBuff::TeamBuffInfo* level) {
            if (self) self->OnClickFinishDevelop(level);
        };
        uiTree->onRefresh = [self] {
            if (self) self->Refresh();
        };
        uiTree->Init();
    }
    if (uiDeckSelect) {
        uiDeckSelect->onClickItem = [self](int club) {
            if (self) self->OnClickDeckItem(club);
        };
        uiDeckSelect->Init();
    }
}

void TeamBuffBoxUI::SetLinks(const TeamBuffLinks& value) {
    // Must run before links is overwritten, because ClearRegist reaches the old registration
    // through the old links. After the assignment it would clear the slot of the new ones instead.
    ClearRegist();
    links = value;
    ScreenAnswers answers = links.answers.For(UI::TeamBuffBoxUI);
    const Engine::Ref<TeamBuffBoxUI> self(this);
    answers.On<TeamBuffBase>(BuffNewAnswer, [self](std::shared_ptr<TeamBuffBase> buff) {
        if (self) self->OnBuffNew(buff);
    });
    answers.On(BuffUpdateAnswer, [self] {
        if (self) self->OnBuffUpdate();
    });
    answers.On<TeamBuffBase>(FastProductAnswer, [self](std::shared_ptr<TeamBuffBase> buff) {
        if (self) self->OnFastProduct(buff);
    });
    // Remembers whether there is a registration to undo, so that ClearRegist can be called
    // repeatedly or before any links were set.
    registered_ = answers.linked();
}

void TeamBuffBoxUI::ClearRegist() {
    if (registered_) links.answers.For(UI::TeamBuffBoxUI).Clear();
    registered_ = false;
}

void TeamBuffBoxUI::Apply(int teamGroupTID) {
    teamID = teamGroupTID;
    UIUtil::SetText(label_Title.get(), TitleString, Manage::Utility::GetTeamName(teamID, UnitEnum::Length::Full));
    Refresh();
}

// The order matters: SetTree passes on the infoList that SetInfo has just built. Each refresh
// makes a new model, so level pointers taken from the earlier one stay valid only while someone
// still holds that model.
void TeamBuffBoxUI::Refresh() {
    SetInfo();
    SetTree();
    SetDeck();
}

// Adds up the completed buffs over the counted kinds. With 3 completed in kind 1 and 2 in kind 2,
// NormalStar gives 5, while Star gives 2. The zeros in the terms leave the group type and group
// unrestricted.
int TeamBuffBoxUI::CountOpenType(int teamGroupTID, int openType) {
    int count = 0;
    for (const int kind : CountedKinds(openType)) {
        const TeamBuff::TermsInfo terms = TeamBuff::MakeTermsInfo(teamGroupTID, kind, 0, 0);
        count += static_cast<int>(TeamBuffManager::Inst().GetTeamBuffBaseList(terms, BuffState::Complete).size());
    }
    return count;
}

// Builds the model in a local pointer and publishes it only when finished: owned buffs first, then
// the list of opened card kinds, then the states that depend on that list. A club without table
// rows leaves infoList as it was.
void TeamBuffBoxUI::SetInfo() {
    const TeamBuffListData* rows = TeamBuffTBL::GetDataListByTeamID(teamID);
    if (!rows) return;
    auto list = std::make_shared<TeamBuff::TeamBuffInfoList>(rows);
    list->SetBase(TeamBuffManager::Inst().GetTeamBuffBaseList(TeamBuff::MakeTermsInfo(teamID, 0, 0, 0)));
    std::vector<int> opened;
    for (const TeamBuffSortData& entry : list->lstSortData) {
        const TeamBuffCardKindData* row = TeamBuffCardKindTBL::GetData(teamID, entry.cardKind);
        // Reaching the required count is enough: with an openValue of 5, a count of 5 opens the
        // kind and 4 does not. A kind without a row is not added to the list.
        if (row && CountOpenType(teamID, static_cast<int>(row->openType)) >= row->openValue) opened.push_back(entry.cardKind);
    }
    list->SetState(opened);
    infoList = std::move(list);
}

void TeamBuffBoxUI::SetTree() {
    if (uiTree) uiTree->Apply(infoList);
}

void TeamBuffBoxUI::SetDeck() {
    TeamBuffManager& manager = TeamBuffManager::Inst();
    // Opened without the deck selection before it (or after that box was removed), there are
    // no records to recompute: the strip would stay empty.
    if (manager.lstDeckInfo.empty()) manager.SetDeckInfoList();
    // Recomputes the states of the deck records, so it has to follow the filling of an empty list
    // and precede the strip's Apply, which shows them.
    manager.SetDeckState();
    if (!uiDeckSelect) return;
    uiDeckSelect->Apply(manager.lstDeckInfo);
    uiDeckSelect->SetSelect(teamID);
}

// The model goes along with the level because the level pointer belongs to it, and a Refresh may
// replace infoList while the box is open.
void TeamBuffBoxUI::OnOpenDevelopBoxUI(const Chain& chain, TeamBuff::TeamBuffInfo* level) {
    TeamBuffDevelopBoxUI* box = TeamBuffDevelopBoxUI::Open(chain, level, infoList);
    if (!box) return;
    const Engine::Ref<TeamBuffBoxUI> self(this);
    box->onClickDevelop = [self](TeamBuff::TeamBuffInfo* l) {
        if (self) self->OnClickDevelop(l);
    };
    box->onClickComplete = [self](TeamBuff::TeamBuffInfo* l) {
        if (self) self->OnClickComplete(l);
    };
}

void TeamBuffBoxUI::OnOpenCompleteBoxUI(TeamBuff::TeamBuffInfo* level) { TeamBuffCompleteBoxUI::Open(level); }

void TeamBuffBoxUI::OnOpenProgressBoxUI(TeamBuff::TeamBuffInfo* level) {
    TeamBuffProgressBoxUI* box = TeamBuffProgressBoxUI::Open(level, infoList);
    if (!box) return;
    const Engine::Ref<TeamBuffBoxUI> self(this);
    box->onClickComplete = [self](TeamBuff::TeamBuffInfo* l) {
        if (self) self->OnClickAccelComplete(l);
    };
    box->onClickAccel = [self](TeamBuff::TeamBuffInfo* l) {
        if (self) self->OnOpenAcceclBoxUI(l);
    };
    box->onRefresh = [self] {
        if (self) self->Refresh();
    };
}

void TeamBuffBoxUI::OnClickFinishDevelop(TeamBuff::TeamBuffInfo* level) {
    if (level) SendUpdate(level->buffTID());
}

// Common path for developing a level and for buying it outright. A running development is tested
// before the money, so a user who fails both tests sees only the first toast. The price serves
// this local check alone; the request carries the buff ID and the cost type.
void TeamBuffBoxUI::StartDevelopment(TeamBuff::TeamBuffInfo* level, int costType, int price) {
    if (!level) return;
    if (!TeamBuffManager::Inst().GetTeamBuffBaseList(BuffState::Progress).empty()) {
        ToastUI::Active(OneAtATimeString, Seconds);
        return;
    }
    if (!Manage::Utility::CheckUserMoney(costType, price)) {
        ToastUI::Active(BuffBoxNoMoneyString, Seconds);
        return;
    }
    if (Call(links.sendBuffNew, "sendBuffNew")) links.sendBuffNew(level->buffTID(), costType);
}

void TeamBuffBoxUI::OnClickDevelop(TeamBuff::TeamBuffInfo* level) {
    const TeamBuffData* row = level ? level->buffData() : nullptr;
    if (row) StartDevelopment(level, row->upgradeCostType, row->upgradeCostValue);
}

// Differs from OnClickDevelop only in the cost type and price. The price comes from the level, not
// straight from the row.
void TeamBuffBoxUI::OnClickComplete(TeamBuff::TeamBuffInfo* level) {
    const TeamBuffData* row = level ? level->buffData() : nullptr;
    if (row) StartDevelopment(level, row->completeCostType, level->GetCompleteCostValue());
}

// Finishing with cash shares its request with the item speed-up; the zero count and zero item ID
// say that no item is used.
void TeamBuffBoxUI::OnClickAccelComplete(TeamBuff::TeamBuffInfo* level) {
    if (level && Call(links.sendFastProduct, "sendFastProduct")) links.sendFastProduct(level->buffTID(), 0, 0);
}

void TeamBuffBoxUI::OnOpenAcceclBoxUI(TeamBuff::TeamBuffInfo* level) {
    if (!level) return;
    // Keeps the model alive together with the level. Answers can replace infoList while the
    // speed-up box is open, and the raw level pointer would dangle without this shared owner.
    accel_ = AccelBoxUI{infoList, level};
    AccelProgressBoxUI* box = AccelProgressBoxUI::Open(level->progressTimer());
    if (!box) return;
    const Engine::Ref<TeamBuffBoxUI> self(this);
    box->onClickAccel = [self](const AccelProgressItemInfo& offer) {
        if (self && self->accel_.info) self->OnClickAccel(self->accel_.info, offer);
    };
}

// An offer may need cash as well as items, so the cash is checked before sending. The item count
// and item ID then go out with the buff ID.
void TeamBuffBoxUI::OnClickAccel(TeamBuff::TeamBuffInfo* level, const AccelProgressItemInfo& offer) {
    if (!level) return;
    if (!Manage::Utility::CheckUserMoney(MoneyType::Cash, offer.useCash)) {
        ToastUI::Active(NoCashString, Seconds);
        return;
    }
    if (Call(links.sendFastProduct, "sendFastProduct")) links.sendFastProduct(level->buffTID(), offer.useCount(), offer.itemID());
}

void TeamBuffBoxUI::SendUpdate(int buffTID) {
    if (Call(links.sendBuffUpdate, "sendBuffUpdate")) links.sendBuffUpdate(buffTID);
}

void TeamBuffBoxUI::OnBuffNew(const std::shared_ptr<TeamBuffBase>& buff) {
    TeamBuffDevelopBoxUI::OnClose();
    // Bought at once: the server reported no time left, so the level is taken at once.
    if (buff && buff->timer().isExpire()) {
        // Returns without a message or refresh, because the answer to this update shows its own
        // message and rebuilds the tree.
        SendUpdate(buff->buffTID());
        return;
    }
    MessageUI::Active(StartedString, MessageUI::Type::Check, Seconds);
    Refresh();
}

// Last step of taking a level, whether the user clicked a finished one or the box sent the update
// itself after an expired timer.
void TeamBuffBoxUI::OnBuffUpdate() {
    MessageUI::Active(TakenString, MessageUI::Type::Finish, Seconds);
    Refresh();
}

// One answer serves both ways of shortening a development, so the open boxes decide what happens.
// With the progress box active, it is hidden, and an expired timer leads straight to taking the
// level. If time remains, the code goes on to close an active speed-up box with a message and then
// refreshes.
void TeamBuffBoxUI::OnFastProduct(const std::shared_ptr<TeamBuffBase>& buff) {
    auto* progress = MainUI::GetUI<TeamBuffProgressBoxUI>(UI::TeamBuffProgressBoxUI);
    if (progress && progress->isActive()) {
        progress->SetActive(false);
        if (buff && buff->timer().isExpire()) {
            SendUpdate(buff->buffTID());
            return;
        }
    }
    auto* accel = MainUI::GetUI<AccelProgressBoxUI>(UI::AccelProgressBoxUI);
    if (accel && accel->isActive()) {
        MessageUI::Active(AccelUsedString, MessageUI::Type::Finish, Seconds);
        AccelProgressBoxUI::Close();
    }
    Refresh();
}

// Switching clubs is a full Apply, so the title, model, tree and strip selection change together.
void TeamBuffBoxUI::OnClickDeckItem(int teamGroupTID) { Apply(teamGroupTID); }

void TeamBuffBoxUI::Clear() {
    // Drops the answer handlers before the base class clears the rest; hiding the box alone keeps
    // them registered.
    ClearRegist();
    UIBase::Clear();
}

void TeamBuffBoxUI::OnClickClose() { SetActive(false); }

bool TeamBuffBoxUI::Shuts() {
    SetActive(false);
    return true;
}
