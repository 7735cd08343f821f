#include "ui/items/JokerSelectBoxUI.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "tables/Utility.h"
#include "tables/card/PlayerTBL.h"
#include "ui/cards/CardUtility.h"
#include "ui/cards/PlayerBackCard.h"
#include "ui/cards/PlayerCard.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ScreenAnswers.h"
#include "ui/framework/UIUtil.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/toolkit/UILabel.h"

#include <string>

VESK_COMPONENT(JokerSelectBoxUI, "JokerSelectBoxUI", UIBase) {
    f.Field("listUI", &JokerSelectBoxUI::listUI);
    f.Field("lstFilter", &JokerSelectBoxUI::lstFilter);
    f.Field("lstSort", &JokerSelectBoxUI::lstSort);
}

VESK_COMPONENT(JokerConfirmBoxUI, "JokerConfirmBoxUI", UIBase) {
    f.Field("cardRoot", &JokerConfirmBoxUI::cardRoot);
    f.Field("backCardRoot", &JokerConfirmBoxUI::backCardRoot);
    f.Field("label_Team", &JokerConfirmBoxUI::label_Team);
    f.Field("label_Year", &JokerConfirmBoxUI::label_Year);
    f.Field("label_Position", &JokerConfirmBoxUI::label_Position);
    f.Field("label_LR", &JokerConfirmBoxUI::label_LR);
    f.Field("label_PlayerName", &JokerConfirmBoxUI::label_PlayerName);
    f.Field("label_TeamValue", &JokerConfirmBoxUI::label_TeamValue);
    f.Field("label_YearValue", &JokerConfirmBoxUI::label_YearValue);
    f.Field("label_PositionValue", &JokerConfirmBoxUI::label_PositionValue);
    f.Field("label_LRValue", &JokerConfirmBoxUI::label_LRValue);
    f.Field("label_PlayerNameValue", &JokerConfirmBoxUI::label_PlayerNameValue);
    f.Field("label_Title", &JokerConfirmBoxUI::label_Title);
    f.Field("label_Notice", &JokerConfirmBoxUI::label_Notice);
    f.Field("label_CancelBtn", &JokerConfirmBoxUI::label_CancelBtn);
    f.Field("label_OKBtn", &JokerConfirmBoxUI::label_OKBtn);
}

namespace {

constexpr int NoticeString = 1060214;
constexpr Joker::SortType SortTypes[] = {Joker::SortType::Rating, Joker::SortType::Team, Joker::SortType::Year,
                                         Joker::SortType::Position, Joker::SortType::Hand, Joker::SortType::Name};
constexpr int SortTitles[] = {1060208, 1060209, 1060210, 1060211, 1060212, 1060213};
constexpr Joker::FilterType FilterTypes[] = {Joker::FilterType::Team, Joker::FilterType::Year, Joker::FilterType::Position};

[[maybe_unused]] const bool jokerBoxMethods = [] {
    Engine::Methods<JokerSelectBoxUI>::Register("OnClose", &JokerSelectBoxUI::OnClose);
    Engine::Methods<JokerConfirmBoxUI>::Register("OnClickOK", &JokerConfirmBoxUI::OnClickOK);
    Engine::Methods<JokerConfirmBoxUI>::Register("OnClose", &JokerConfirmBoxUI::OnClose);
    return true;
}();

int TermOf(const Joker::TermsInfo& terms, Joker::FilterType type) {
    switch (type) {
        case Joker::FilterType::Team: return terms.teamGroupTID;
        case Joker::FilterType::Year: return terms.year;
        default: return terms.position;
    }
}

}  // namespace

JokerSelectBoxUI* JokerSelectBoxUI::Open(int cardKind, SendUseJoker send) {
    auto* box = MainUI::ActiveUI<JokerSelectBoxUI>(eUIRootType::Overlay, UI::JokerSelectBoxUI,
                                                   UIResc("ItemUI/Joker", "JokerSelectBoxUI"), Depth, true, false);
    if (!box) {
        Engine::Debug::LogError("[JokerSelectBoxUI] the box ItemUI/Joker/JokerSelectBoxUI could not be opened");
        return nullptr;
    }
    box->sendUseJoker = std::move(send);
    box->Apply(cardKind);
    return box;
}

void JokerSelectBoxUI::Close() {
    if (auto* box = MainUI::GetUI<JokerSelectBoxUI>(UI::JokerSelectBoxUI)) box->SetActive(false);
}

void JokerSelectBoxUI::Init() {
    if (JokerSelectPlayerListUI* list = listUI.get()) {
        list->lstBase.clear();
        UIUtil::SetText(list->label_Notice.get(), NoticeString);
        if (list->uiScrollRect) list->uiScrollRect->Init();
        list->onClickItem = [this](const std::shared_ptr<PlayerBase>& card) { OnClickPlayer(card); };
    }
    setInfo = Joker::SetInfo();
    termsInfo = Joker::TermsInfo();
    for (std::size_t i = 0; i < lstSort.size() && i < std::size(SortTypes); ++i) {
        JokerSortItem* sort = lstSort[i].get();
        if (!sort) continue;
        sort->sortType = SortTypes[i];
        UIUtil::SetText(sort->label_Title.get(), SortTitles[i]);
        sort->onClick = [this](JokerSortItem::SortState state, Joker::SortType type) { OnClickSort(state, type); };
    }
    for (const auto& filter : lstFilter) {
        if (!filter) continue;
        filter->lstButton.clear();
        filter->onClickItem = [this](Joker::FilterType type, int value) { OnClickFilterItem(type, value); };
        filter->onClick = [this](Joker::FilterType type) { OnClickFilterRoot(type); };
    }
}

void JokerSelectBoxUI::Apply(int cardKind) {
    termsInfo = Joker::TermsInfo();
    termsInfo.SetCardKind(cardKind);
    for (const auto& sort : lstSort)
        if (sort) sort->SetState(JokerSortItem::SortState::None);
    Refresh();
    const std::vector<int>* values[] = {&setInfo.lstTeamGroupTID, &setInfo.lstYear, &setInfo.lstPosition};
    for (std::size_t i = 0; i < lstFilter.size() && i < std::size(FilterTypes); ++i) {
        if (lstFilter[i]) lstFilter[i]->Apply(FilterTypes[i], *values[i]);
    }
}

void JokerSelectBoxUI::Refresh() {
    JokerSelectPlayerListUI* list = listUI.get();
    if (!list) return;
    list->Show(setInfo.GetPlayerList(termsInfo));
    for (const auto& sort : lstSort) {
        if (sort && sort->state != JokerSortItem::SortState::None) {
            list->Apply(sort->state, sort->sortType);
            return;
        }
    }
    list->Apply(JokerSortItem::SortState::DESCEND, Joker::SortType::Rating);
}

void JokerSelectBoxUI::OnClickFilterItem(Joker::FilterType type, int value) {
    for (const auto& filter : lstFilter) {
        if (!filter) continue;
        filter->ShowTitle();
        filter->CloseTab();
    }
    switch (type) {
        case Joker::FilterType::Team: termsInfo.SetTeamGroupTID(value); break;
        case Joker::FilterType::Year: termsInfo.SetYear(value); break;
        case Joker::FilterType::Position: termsInfo.SetPosition(value); break;
    }
    for (const auto& filter : lstFilter) {
        if (!filter) continue;
        filter->ShowChoice(TermOf(termsInfo, filter->type));
        filter->CloseTab();
    }
    Refresh();
}

void JokerSelectBoxUI::OnClickFilterRoot(Joker::FilterType type) { OnClickFilterItem(type, -1); }

void JokerSelectBoxUI::OnClickSort(JokerSortItem::SortState state, Joker::SortType type) {
    for (const auto& sort : lstSort)
        if (sort && sort->sortType != type) sort->SetState(JokerSortItem::SortState::None);
    if (!listUI) return;
    if (state == JokerSortItem::SortState::None) {
        listUI->Apply(JokerSortItem::SortState::None, Joker::SortType::Rating);
    } else {
        listUI->Apply(state, type);
    }
}

void JokerSelectBoxUI::OnClickPlayer(const std::shared_ptr<PlayerBase>& card) { JokerConfirmBoxUI::Open(card, sendUseJoker); }

void JokerSelectBoxUI::OnClose() { SetActive(false); }

bool JokerSelectBoxUI::Shuts() {
    OnClose();
    return true;
}

JokerConfirmBoxUI* JokerConfirmBoxUI::Open(const std::shared_ptr<PlayerBase>& card, JokerSelectBoxUI::SendUseJoker send) {
    auto* box = MainUI::ActiveUI<JokerConfirmBoxUI>(eUIRootType::Overlay, UI::JokerConfirmBoxUI,
                                                    UIResc("ItemUI/Joker", "JokerConfirmBoxUI"), Depth, true, false);
    if (!box) {
        Engine::Debug::LogError("[JokerConfirmBoxUI] the box ItemUI/Joker/JokerConfirmBoxUI could not be opened");
        return nullptr;
    }
    box->sendUseJoker = std::move(send);
    box->Apply(card);
    return box;
}

void JokerConfirmBoxUI::Init() {
    UIUtil::SetText(label_Title.get(), 1060201);
    UIUtil::SetText(label_Notice.get(), 1060206);
    UIUtil::SetText(label_CancelBtn.get(), 1001002);
    UIUtil::SetText(label_OKBtn.get(), 1001001);
    UIUtil::SetText(label_Team.get(), 1060202);
    UIUtil::SetText(label_Year.get(), 1060210);
    UIUtil::SetText(label_Position.get(), 1060211);
    UIUtil::SetText(label_LR.get(), 1060212);
    UIUtil::SetText(label_PlayerName.get(), 1060203);
    if (cardRoot) cardUI = Card::Utility::CreatePlayerCard(cardRoot.get(), std::shared_ptr<PlayerBase>());
    if (backCardRoot) backCardUI = UIUtil::GetPrefab<PlayerBackCard>(backCardRoot.get(), UIResc("PlayerCard", "PlayerBackCard"));
}

void JokerConfirmBoxUI::Apply(const std::shared_ptr<PlayerBase>& card) {
    if (!card) return;
    playerTID = card->uniqueID();
    if (cardUI) cardUI->Apply(card);
    if (backCardUI) backCardUI->Apply(card);
    const PlayerData* row = card->playerData();
    if (!row) return;
    UIUtil::SetText(label_TeamValue.get(), Manage::Utility::GetTeamNameFromTeamTID(row->teamTID, false));
    UIUtil::SetText(label_YearValue.get(), "{0}", row->year);
    UIUtil::SetText(label_PositionValue.get(), Manage::Utility::GetPositionName(card->mainPosition()).value_or(""));
    UIUtil::SetText(label_LRValue.get(), Card::Utility::GetHandName(card.get()).value_or(""));
    UIUtil::SetText(label_PlayerNameValue.get(), card->fullName());
}

void JokerConfirmBoxUI::OnClickOK() {
    if (playerTID <= 0) return;
    if (LinkSet(static_cast<bool>(sendUseJoker), "JokerConfirmBoxUI", "sendUseJoker")) sendUseJoker(playerTID);
    SetActive(false);
}

void JokerConfirmBoxUI::OnClose() { SetActive(false); }

bool JokerConfirmBoxUI::Shuts() {
    OnClose();
    return true;
}
