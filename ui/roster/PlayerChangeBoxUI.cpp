/*
 * Lets the user pick a card to replace a lineup card or to fill an open slot. Open activates the
 * box and Apply resets it, building one PlayerChangeCardUI row per candidate. A tap on a row goes
 * from its PlayerDualCard through the row's onClickCard to the box's OnClickCard, which stores
 * selectPlayer and enables the change button. That button hands the choice to onClickChange when
 * orgPlayer is set and to onClickRegist otherwise. The filters only show and hide the rows in
 * lstItem. Init has to come before Apply, because it creates the pool and connects the callbacks.
 */
#include "ui/roster/PlayerChangeBoxUI.h"

#include "club/card/PlayerBase.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/cards/PlayerDualCard.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"
#include "ui/message/BoxFrameUI.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/roster/PlayerFilterUI.h"
#include "ui/roster/PlayerTeamBuffUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/units/UnitStringUI.h"

// uiCard, player and toolTipUI are not registered, as they are filled at run time. isItemUI is
// registered, but Apply overwrites it.
VESK_COMPONENT(PlayerChangeCardUI, "PlayerChangeCardUI", UIBase) {
    f.Field("go_Card", &PlayerChangeCardUI::go_Card);
    f.Field("pivot_BuffTooltip", &PlayerChangeCardUI::pivot_BuffTooltip);
    f.Field("sprite_Select", &PlayerChangeCardUI::sprite_Select);
    f.Field("sprite_buff", &PlayerChangeCardUI::sprite_buff);
    f.Field("isItemUI", &PlayerChangeCardUI::isItemUI);
}

VESK_COMPONENT(PlayerChangeBoxUI, "PlayerChangeBoxUI", UIBase) {
    f.Field("stringUI", &PlayerChangeBoxUI::stringUI);
    f.Field("uiFrame", &PlayerChangeBoxUI::uiFrame);
    f.Field("orgGroup", &PlayerChangeBoxUI::orgGroup);
    f.Field("uiOrgCardUI", &PlayerChangeBoxUI::uiOrgCardUI);
    f.Field("openGroup", &PlayerChangeBoxUI::openGroup);
    f.Field("label_OpenDesc", &PlayerChangeBoxUI::label_OpenDesc);
    f.Field("uiSelectCardUI", &PlayerChangeBoxUI::uiSelectCardUI);
    f.Field("go_Item", &PlayerChangeBoxUI::go_Item);
    f.Field("button_TurnCard", &PlayerChangeBoxUI::button_TurnCard);
    f.Field("button_Change", &PlayerChangeBoxUI::button_Change);
    f.Field("label_Change", &PlayerChangeBoxUI::label_Change);
    f.Field("uiKindFilter", &PlayerChangeBoxUI::uiKindFilter);
    f.Field("uiTeamFilter", &PlayerChangeBoxUI::uiTeamFilter);
}

namespace {

constexpr int ChangeBoxDepth = 940;
constexpr int ChangeTitle = 1101043;
constexpr int ChangeDesc = 1101044;
constexpr int ChangeLabel = 1101045;
constexpr int RegistTitle = 1101060;
constexpr int RegistDesc = 1101033;
constexpr int RegistLabel = 1101059;
// Indexed by filter value, with All at 0, so the order must follow KindType, and TeamNames must
// follow TeamType. Value 2, for example, gives 1101056 here and 1101069 below.
constexpr int KindNames[] = {1040001, 1101055, 1101056, 1101066, 1101067};
constexpr int TeamNames[] = {1040002, 1101068, 1101069, 1101070, 1101071};
// Lies just past the filter values 0 to 4, so a card of this class matches no specific choice and
// is listed only under All.
constexpr int OtherClass = 5;

// The lambda runs during static initialization and registers the click handlers by name. Its
// result is never read, hence maybe_unused.
[[maybe_unused]] const bool changeBoxMethods = [] {
    Engine::Methods<PlayerChangeCardUI>::Register("OnClickCard", &PlayerChangeCardUI::OnClickCard);
    Engine::Methods<PlayerChangeCardUI>::Register("OnClickBuffToolTip", &PlayerChangeCardUI::OnClickBuffToolTip);
    Engine::Methods<PlayerChangeBoxUI>::Register("OnClickTunCard", &PlayerChangeBoxUI::OnClickTunCard);
    Engine::Methods<PlayerChangeBoxUI>::Register("OnClickChange", &PlayerChangeBoxUI::OnClickChange);
    Engine::Methods<PlayerChangeBoxUI>::Register("Close", &PlayerChangeBoxUI::Close);
    return true;
}();

// Gives 3 for 3, but 5 for 0, -1 or 9. A card's class is therefore never 0, the value that stands
// for All.
int ClassOf(int value) { return value >= 1 && value <= 4 ? value : OtherClass; }

}  // namespace

void PlayerChangeCardUI::Init() {
    // Init may run more than once on the same row, so the prefab is fetched only while uiCard is
    // empty.
    if (!uiCard && go_Card) uiCard = UIUtil::GetPrefab<PlayerDualCard>(go_Card.get(), UIResc("PlayerCard", "PlayerDualCard"), true);
    if (!uiCard) return;
    const Engine::Ref<PlayerChangeCardUI> self(this);
    // The card passed in is ignored: OnClickCard reports the row's own player.
    uiCard->onClickCard = [self](const std::shared_ptr<PlayerBase>&) {
        if (self) self->OnClickCard();
    };
}

// Expects Init to have run, since the card face is drawn by uiCard. The buff marks fill from the
// front: with three marks and a count of 2, marks 0 and 1 are on and mark 2 is off. A null card
// turns them all off. Any earlier selection mark is cleared too.
void PlayerChangeCardUI::Apply(const std::shared_ptr<PlayerBase>& card, bool isItem) {
    player = card;
    isItemUI = isItem;
    if (uiCard) uiCard->Apply(card);
    const int buffs = card ? card->teamBuff.count() : 0;
    for (size_t i = 0; i < sprite_buff.size(); ++i) UIUtil::SetActive(sprite_buff[i].get(), static_cast<int>(i) < buffs);
    UIUtil::SetActive(sprite_Select.get(), false);
}

// Also false when there is no uiCard; OnSwitchCard does nothing in that case, so callers need not
// tell the two apart.
bool PlayerChangeCardUI::isFrontCard() const { return uiCard && uiCard->isFront(); }

void PlayerChangeCardUI::OnSwitchCard() {
    if (uiCard) uiCard->OnSwitchCard();
}

int PlayerChangeCardUI::playerTID() const { return player ? player->playerTID() : 0; }

void PlayerChangeCardUI::SetSelect(bool value) { UIUtil::SetActive(sprite_Select.get(), value); }

void PlayerChangeCardUI::OnClickCard() {
    if (onClickCard) onClickCard(player);
}

void PlayerChangeCardUI::OnClickBuffToolTip() {
    if (!player || player->teamBuff.count() < 1) return;
    // The bubble hangs on the pivot if the template has one, otherwise on the row itself. List
    // rows and the two large cards use opposite alignments, chosen by the isItem flag given to
    // Apply.
    ToolTipUI* bubble = ToolTipUI::Active(pivot_BuffTooltip ? pivot_BuffTooltip.get() : gameObject(),
                                          UIResc("PlayerManagement/PlayerBuffToolTipUI"),
                                          isItemUI ? ToolTipUI::AlignType::UpCenter : ToolTipUI::AlignType::DownCenter,
                                          true, true, 1);
    // Stored before the null check, so a failed activation also drops the reference to an earlier
    // bubble.
    toolTipUI = bubble;
    if (!bubble) return;
    if (auto* content = bubble->gameObject()->GetComponentInChildren<PlayerBuffToolTipUI>(true)) content->Apply(player.get());
}

// Neither this nor Apply touches the three callbacks. Those set on the box for an earlier opening
// stay in place until the caller replaces them on the returned pointer, which is null when
// activation fails.
PlayerChangeBoxUI* PlayerChangeBoxUI::Open(int index, const std::shared_ptr<PlayerBase>& card, const CardList* candidates) {
    auto* box = MainUI::ActiveUI<PlayerChangeBoxUI>(eUIRootType::Overlay, UI::PlayerChangeBoxUI,
                                                    UIResc("PlayerManagement", "PlayerChangeBoxUI"), ChangeBoxDepth, true, false);
    if (box) box->Apply(index, card, candidates);
    return box;
}

// Looks the box up without activating it, so the call does nothing when there is no box.
void PlayerChangeBoxUI::OnClose() {
    if (auto* box = MainUI::GetUI<PlayerChangeBoxUI>(UI::PlayerChangeBoxUI)) box->Close();
}

int PlayerChangeBoxUI::GetKindName(int value) { return value >= 0 && value <= 4 ? KindNames[value] : 0; }

int PlayerChangeBoxUI::GetTeamName(int value) { return value >= 0 && value <= 4 ? TeamNames[value] : 0; }

int PlayerChangeBoxUI::KindClassOf(const PlayerBase& card) { return ClassOf(static_cast<int>(card.cardKind())); }

int PlayerChangeBoxUI::TeamClassOf(const PlayerBase& card) { return ClassOf(card.teamGroupTID()); }

void PlayerChangeBoxUI::Init() {
    if (uiOrgCardUI) uiOrgCardUI->Init();
    if (uiSelectCardUI) uiSelectCardUI->Init();
    // The callbacks below hold this Ref and test it on each call instead of capturing a bare this.
    const Engine::Ref<PlayerChangeBoxUI> self(this);
    if (uiKindFilter) {
        uiKindFilter->Init();
        uiKindFilter->onClickItem = [self](int value) {
            if (self) self->OnClickKindFilter(value);
        };
    }
    if (uiTeamFilter) {
        uiTeamFilter->Init();
        uiTeamFilter->onClickItem = [self](int value) {
            if (self) self->OnClickTeamFilter(value);
        };
    }
    lstItem.clear();
    // Without the template goPool is not assigned here, and SetCardItem cannot build rows without
    // a pool.
    if (Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("PlayerManagement", "PlayerChangeCardUI"))) {
        goPool = GameObjectPool::MakeComponent(gameObject(), templ, 10, 10);
    } else {
        Engine::Debug::LogError("[PlayerChangeBoxUI] PlayerChangeCardUI template is missing");
    }
    Unit::UnitStringUI::Set(stringUI.get(), 0, ChangeLabel);
}

// A null card means an open slot is being filled. The order matters: orgPlayer is set before
// SetTurnCardButton reads it, and both filters return to All before SetCardItem, whose closing
// RefreshFilter would otherwise hide new rows by the last opening's filter.
void PlayerChangeBoxUI::Apply(int index, const std::shared_ptr<PlayerBase>& card, const CardList* candidates) {
    lineupIndex = index;
    orgPlayer = card;
    selectPlayer.reset();
    kindType = KindType::All;
    teamType = TeamType::All;
    SetOrgCard(card);
    UIUtil::SetActive(openGroup.get(), true);
    UIUtil::SetActive(uiSelectCardUI.get(), false);
    SetCardItem(candidates);
    SetFilter();
    // Nothing is selected yet; OnClickCard enables the button again.
    UIUtil::SetButtonEnabled(button_Change.get(), false);
    SetTurnCardButton(false);
    for (const auto& item : lstItem) {
        if (item) item->SetSelect(false);
    }
}

// Switches the title, description and button text between replacing a card and registering one,
// and hides the original card's group when there is none.
void PlayerChangeBoxUI::SetOrgCard(const std::shared_ptr<PlayerBase>& card) {
    if (uiFrame) uiFrame->SetTitle(card ? ChangeTitle : RegistTitle);
    UIUtil::SetText(label_OpenDesc.get(), card ? ChangeDesc : RegistDesc);
    UIUtil::SetText(label_Change.get(), card ? ChangeLabel : RegistLabel);
    UIUtil::SetActive(orgGroup.get(), card != nullptr);
    if (card && uiOrgCardUI) uiOrgCardUI->Apply(card, false);
}

void PlayerChangeBoxUI::SetCardItem(const CardList* candidates) {
    // Null means "keep the rows there are", while an empty list removes them all.
    if (!candidates) return;
    if (goPool && go_Item) goPool->Remove(go_Item.get());
    // Cleared even when the pool or the container is absent, so lstItem does not go on naming rows
    // of the previous list.
    lstItem.clear();
    if (!goPool || !go_Item) return;
    const Engine::Ref<PlayerChangeBoxUI> self(this);
    for (const auto& card : *candidates) {
        auto* item = goPool->AddChild<PlayerChangeCardUI>(ListRect());
        if (!item) continue;
        item->onClickCard = [self](const std::shared_ptr<PlayerBase>& chosen) {
            if (self) self->OnClickCard(chosen);
        };
        // Must precede Apply: Init creates the uiCard that Apply fills, and a new row would
        // otherwise show no card.
        item->Init();
        // True marks it as a list row, which decides the side its buff tooltip opens on.
        item->Apply(card, true);
        lstItem.emplace_back(item);
    }
    // The new rows have to follow the filters in force, as SetCardItem can also be called apart
    // from Apply.
    RefreshFilter();
}

// Items keep a unit scale on the list: the zero depth of a plain UI attach leaves their rect
// degenerate for the hit test, which then reports them under every point.
Engine::RectTransform* PlayerChangeBoxUI::ListRect() const {
    // Null as well when the container's transform is not a RectTransform.
    return go_Item ? dynamic_cast<Engine::RectTransform*>(go_Item->transform()) : nullptr;
}

// A row stays visible only if it passes both filters. With kind Star (2) and team All, a card of
// kind class 2 passes and one of class 5 is hidden. A row without a card passes only when both are
// All. selectPlayer is left alone, so a selected card stays selected while its row is hidden.
void PlayerChangeBoxUI::RefreshFilter() {
    const int kind = static_cast<int>(kindType);
    const int team = static_cast<int>(teamType);
    for (const auto& item : lstItem) {
        if (!item) continue;
        const PlayerBase* card = item->player.get();
        const bool kindPasses = kindType == KindType::All || (card && KindClassOf(*card) == kind);
        const bool teamPasses = teamType == TeamType::All || (card && TeamClassOf(*card) == team);
        item->SetActive(kindPasses && teamPasses);
    }
}

// Fills five choices, values 0 to 4, which is the range the two name functions cover. Fill also
// closes both lists.
void PlayerChangeBoxUI::SetFilter() {
    if (uiKindFilter) uiKindFilter->Fill(static_cast<int>(kindType), filterItemCount, &GetKindName);
    if (uiTeamFilter) uiTeamFilter->Fill(static_cast<int>(teamType), filterItemCount, &GetTeamName);
}

void PlayerChangeBoxUI::SetTurnCardButton(bool on) {
    // Filling an open slot has no card to turn with: the button stays hidden, whatever the
    // template or the last opening left.
    if (!orgPlayer) {
        UIUtil::SetActive(button_TurnCard.get(), false);
        return;
    }
    UIUtil::SetActive(button_TurnCard.get(), on);
    // Done whatever the value of on, so an original card left turned shows its front again on each
    // new opening and each new selection.
    if (uiOrgCardUI && !uiOrgCardUI->isFrontCard()) uiOrgCardUI->OnSwitchCard();
}

// May be called repeatedly: each tap replaces the previous selection, and nothing is sent until
// OnClickChange.
void PlayerChangeBoxUI::OnClickCard(const std::shared_ptr<PlayerBase>& card) {
    if (!card) return;
    selectPlayer = card;
    UIUtil::SetActive(openGroup.get(), false);
    UIUtil::SetActive(uiSelectCardUI.get(), true);
    if (uiSelectCardUI) uiSelectCardUI->Apply(card, false);
    for (const auto& item : lstItem) {
        // Compares playerTID, not the pointer, so rows that share a TID are marked together.
        if (item) item->SetSelect(item->playerTID() == card->playerTID());
    }
    UIUtil::SetButtonEnabled(button_Change.get(), true);
    SetTurnCardButton(true);
}

// Turns both large cards with one click; a side that holds no card is skipped.
void PlayerChangeBoxUI::OnClickTunCard() {
    if (orgPlayer && uiOrgCardUI) uiOrgCardUI->OnSwitchCard();
    if (selectPlayer && uiSelectCardUI) uiSelectCardUI->OnSwitchCard();
}

void PlayerChangeBoxUI::OnClickKindFilter(int value) {
    // Max is exclusive: 4 is accepted and 5 refused, which keeps the cast within the named
    // choices.
    if (value < 0 || value >= static_cast<int>(KindType::Max)) return;
    kindType = static_cast<KindType>(value);
    RefreshFilter();
}

void PlayerChangeBoxUI::OnClickTeamFilter(int value) {
    if (value < 0 || value >= static_cast<int>(TeamType::Max)) return;
    teamType = static_cast<TeamType>(value);
    RefreshFilter();
}

// Leaves the box open after reporting, so closing it is up to the callback's owner. Only the
// open-slot callback gets lineupIndex; a replacement reports just the chosen card.
void PlayerChangeBoxUI::OnClickChange() {
    if (!selectPlayer) return;
    if (orgPlayer) {
        if (onClickChange) onClickChange(selectPlayer);
        else Engine::Debug::LogError("[PlayerChangeBoxUI] onClickChange is not set");
        return;
    }
    if (onClickRegist) onClickRegist(lineupIndex, selectPlayer);
    else Engine::Debug::LogError("[PlayerChangeBoxUI] onClickRegist is not set");
}

// Every way of closing, including Shuts and the static OnClose, passes here and so calls
// onClickCancel. The callback runs while the box is still active.
void PlayerChangeBoxUI::Close() {
    if (onClickCancel) onClickCancel();
    SetActive(false);
}

bool PlayerChangeBoxUI::Shuts() {
    Close();
    return true;
}
