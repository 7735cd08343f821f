/*
 * Lists the clubs' buff decks and handles buying one. Open passes the links in, which registers
 * the box for the deck-open answer, and then draws a row per record of TeamBuffManager's
 * lstDeckInfo. A purchase goes out through links.sendDeckOpen, and the rows are redrawn when the
 * answer calls Refresh. Clear ends the registration and empties the manager's list, which is
 * shared state and not the box's own.
 */
#include "ui/teambuff/TeamDeckSelectBoxUI.h"

#include "base/net/PROTOCOL_TYPE.h"
#include "club/account/AccountUtility.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamDeckInfo.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tables/Utility.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/overlay/ToastUI.h"
#include "ui/teambuff/TeamBuffBoxUI.h"
#include "ui/teambuff/TeamDeckSelectItemUI.h"

VESK_COMPONENT(TeamDeckSelectBoxUI, "TeamDeckSelectBoxUI", UIBase) {
    f.Field("go_Item", &TeamDeckSelectBoxUI::go_Item);
}

namespace {

constexpr int DeckSelectDepth = 930;
constexpr Net::PROTOCOL_TYPE DeckOpenAnswer = Net::PROTOCOL_TYPE::A_TEAM_DECK_OPEN;
constexpr int DeckSelectNoMoneyString = 1010030;
constexpr float ToastSeconds = 2.0f;

[[maybe_unused]] const bool deckBoxMethods = [] {
    Engine::Methods<TeamDeckSelectBoxUI>::Register("OnClickClose", &TeamDeckSelectBoxUI::OnClickClose);
    return true;
}();

}  // namespace

TeamDeckSelectBoxUI* TeamDeckSelectBoxUI::Open(const TeamBuffLinks& links) {
    auto* box = MainUI::ActiveUI<TeamDeckSelectBoxUI>(eUIRootType::Overlay, UI::TeamDeckSelectBoxUI,
                                                      UIResc("TeamBuff", "TeamDeckSelectBoxUI"), DeckSelectDepth, true, false);
    if (!box) return nullptr;
    // Comes before Apply so that the answer is registered by the time the rows can be clicked.
    box->SetLinks(links);
    box->Apply();
    return box;
}

void TeamDeckSelectBoxUI::Close() {
    if (auto* box = MainUI::GetUI<TeamDeckSelectBoxUI>(UI::TeamDeckSelectBoxUI)) box->SetActive(false);
}

void TeamDeckSelectBoxUI::Init() {
    lstItem.clear();
    if (Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("TeamBuff", "TeamDeckSelectItemUI"))) {
        goPool = GameObjectPool::MakeComponent(gameObject(), templ, 10, 5);
    } else {
        Engine::Debug::LogError("[TeamDeckSelectBoxUI] TeamDeckSelectItemUI template is missing");
    }
}

void TeamDeckSelectBoxUI::SetLinks(const TeamBuffLinks& value) {
    // Has to come before links is overwritten: the old registration must be cleared through the
    // links it was made with.
    ClearRegist();
    links = value;
    ScreenAnswers answers = links.answers.For(UI::TeamDeckSelectBoxUI);
    const Engine::Ref<TeamDeckSelectBoxUI> self(this);
    answers.On(DeckOpenAnswer, [self] {
        if (self) self->Refresh();
    });
    // ClearRegist reads this flag and leaves the slot alone when linked() reported false.
    registered_ = answers.linked();
}

void TeamDeckSelectBoxUI::ClearRegist() {
    if (registered_) links.answers.For(UI::TeamDeckSelectBoxUI).Clear();
    registered_ = false;
}

// Rebuilds both the list and the rows; Refresh updates the list but keeps the rows it finds.
void TeamDeckSelectBoxUI::Apply() {
    TeamBuffManager::Inst().SetDeckInfoList();
    SetItem();
}

void TeamDeckSelectBoxUI::SetItem() {
    if (goPool && go_Item) goPool->Remove(go_Item.get());
    lstItem.clear();
    if (!goPool || !go_Item) return;
    const Engine::Ref<TeamDeckSelectBoxUI> self(this);
    for (const TeamDeckInfo& record : TeamBuffManager::Inst().lstDeckInfo) {
        auto* item = goPool->AddChild<TeamDeckSelectItemUI>(go_Item.get());
        // A skipped row would shift the later ones against the manager's list, which Refresh
        // matches by index.
        if (!item) continue;
        item->onClickItem = [self](int club) {
            if (self) self->OnClickItem(club);
        };
        item->onClickBuy = [self](const TeamDeckInfo& r) {
            if (self) self->OnClickBuy(r);
        };
        item->onClickLock = [self](const TeamDeckInfo& r) {
            if (self) self->OnClickLock(r);
        };
        item->onClickSelect = [self](int club) {
            if (self) self->OnClickSelect(club);
        };
        item->Init();
        item->Apply(record);
        lstItem.emplace_back(item);
    }
}

void TeamDeckSelectBoxUI::Refresh() {
    TeamBuffManager& manager = TeamBuffManager::Inst();
    manager.SetDeckInfoList();
    // With 10 rows and 12 records, ten rows are redrawn and the last two records stay out until
    // Apply. Redrawing a row also takes away its highlight, since the item's Apply calls
    // SetSelect(false).
    const std::size_t count = std::min(lstItem.size(), manager.lstDeckInfo.size());
    for (std::size_t i = 0; i < count; ++i)
        if (lstItem[i]) lstItem[i]->Apply(manager.lstDeckInfo[i]);
}

void TeamDeckSelectBoxUI::OnClickItem(int teamGroupTID) {
    if (teamGroupTID <= 0) return;
    // This box hides before the club's tree opens with the same links.
    SetActive(false);
    TeamBuffBoxUI::Open(teamGroupTID, links);
}

void TeamDeckSelectBoxUI::OnClickBuy(const TeamDeckInfo& record) {
    // Checked before the request, so a player who is short gets the toast at once and nothing is
    // sent.
    if (!Manage::Utility::CheckUserMoney(record.costType(), record.costValue())) {
        ToastUI::Active(DeckSelectNoMoneyString, ToastSeconds);
        return;
    }
    if (!links.sendDeckOpen) {
        Engine::Debug::LogError("[TeamDeckSelectBoxUI] sendDeckOpen is not set");
        return;
    }
    // The club's TID is what the request takes as deckID.
    links.sendDeckOpen(record.teamGroupTID());
}

void TeamDeckSelectBoxUI::OnClickLock(const TeamDeckInfo& record) {
    // Uses the same string and value that the row writes into label_LockDesc.
    ToastUI::Active(Manage::Utility::GetStringFormat(record.openStringID(), record.openValue()), ToastSeconds);
}

void TeamDeckSelectBoxUI::OnClickSelect(int teamGroupTID) {
    if (teamGroupTID <= 0) return;
    for (const auto& item : lstItem)
        if (item) item->SetSelect(item->teamGroupTID() == teamGroupTID);
}

void TeamDeckSelectBoxUI::Clear() {
    lstItem.clear();
    TeamBuffManager::Inst().lstDeckInfo.clear();
    // From here on a late answer no longer reaches this box.
    ClearRegist();
    UIBase::Clear();
}

void TeamDeckSelectBoxUI::OnClickClose() { SetActive(false); }

bool TeamDeckSelectBoxUI::Shuts() {
    // Hiding does not end the registration, so Refresh can still run until Clear or the next
    // SetLinks.
    SetActive(false);
    return true;
}
