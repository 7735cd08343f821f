/*
 * Shows one lineup slot as a filled card, an open slot or a locked one, and passes taps on through
 * callbacks. Init creates the card widget once; without it the labels and groups are still
 * updated, but the card steps are skipped. Apply then takes a lineup entry and runs its steps in a
 * fixed order, since SetState also sets the dimming that Apply lifts afterwards. The card of the
 * last entry is kept in player, which taps and playerTID read later.
 */
#include "ui/roster/PlayerRosterCardUI.h"

#include "club/card/PlayerBase.h"
#include "club/roster/UserTeamManager.h"
#include "club/teambuff/TeamRating.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "tables/define/PlayerDefineLineupPositionTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "ui/cards/CardUtility.h"
#include "ui/cards/PlayerCard.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToastUI.h"
#include "ui/toolkit/UILabel.h"

VESK_COMPONENT(PlayerRosterCardUI, "PlayerRosterCardUI", UIBase) {
    f.Field("slotPosition", &PlayerRosterCardUI::slotPosition);
    f.Field("go_Card", &PlayerRosterCardUI::go_Card);
    f.Field("lockGroup", &PlayerRosterCardUI::lockGroup);
    f.Field("openGroup", &PlayerRosterCardUI::openGroup);
    f.Field("label_SlotIndex", &PlayerRosterCardUI::label_SlotIndex);
    f.Field("label_Position", &PlayerRosterCardUI::label_Position);
    f.Field("sprite_Dim", &PlayerRosterCardUI::sprite_Dim);
}

namespace {

[[maybe_unused]] const bool rosterCardMethods = [] {
    Engine::Methods<PlayerRosterCardUI>::Register("OnClickOpen", &PlayerRosterCardUI::OnClickOpen);
    Engine::Methods<PlayerRosterCardUI>::Register("OnClickLock", &PlayerRosterCardUI::OnClickLock);
    return true;
}();

// True for DH or a position from C to RF. The range test relies on the fielding positions lying
// next to each other in the enum.
bool IsStartingBatter(const PlayerBase& card) {
    const int pos = card.lineupPosition();
    return pos == static_cast<int>(PlayerPosition::DH) ||
           (pos >= static_cast<int>(PlayerPosition::C) && pos <= static_cast<int>(PlayerPosition::RF));
}

}  // namespace

void PlayerRosterCardUI::Init() {
    // slotPosition is the key of the table row; without a row the label keeps its text.
    if (const PlayerDefineLineupPositionData* row = PlayerDefineLineupPositionTBL::GetData(slotPosition)) {
        UIUtil::SetText(label_Position.get(), row->shortStrTID);
    }
    // Created once and with no player; the real card comes later through SetCard. A second Init
    // reuses the widget.
    if (!uiCard && go_Card) uiCard = Card::Utility::CreatePlayerCard(go_Card.get(), std::shared_ptr<PlayerBase>());
    if (!uiCard) return;
    const Engine::Ref<PlayerRosterCardUI> self(this);
    // The card passed in is ignored, and OnClickCard reports player instead.
    uiCard->onClickCard = [self](const std::shared_ptr<PlayerBase>&) {
        if (self) self->OnClickCard();
    };
}

// 0 stands for an empty slot.
int PlayerRosterCardUI::playerTID() const { return player ? player->playerTID() : 0; }

void PlayerRosterCardUI::Apply(const Roster::PlayerLineupInfo* entry) {
    if (!entry) return;
    // Taken over even when null, so an emptied slot no longer reports its former card.
    player = entry->playerBase;
    SetCard(*entry);
    SetOrderIndex(*entry);
    SetState(*entry);
    // An empty slot ends undimmed: SetState dims what it cannot select.
    SetDim(false);
    SetAddRating(*entry);
}

void PlayerRosterCardUI::SetCard(const Roster::PlayerLineupInfo& entry) {
    // For an empty slot the old picture stays in the widget; SetState hides it.
    if (!entry.playerBase || !uiCard) return;
    uiCard->Apply(entry.playerBase);
    uiCard->SetActiveLock(entry.playerBase->isLock);
    uiCard->SetUseTween(true);
}

void PlayerRosterCardUI::SetOrderIndex(const Roster::PlayerLineupInfo& entry) {
    if (entry.playerBase && IsStartingBatter(*entry.playerBase)) {
        // The slot index counts from 0 and the label from 1, so index 0 shows "1." and index 8
        // shows "9.".
        UIUtil::SetText(label_SlotIndex.get(), "{0}.", entry.playerBase->slotIndex() + 1);
    } else {
        // Clears the number left by an earlier entry when the slot is now empty or holds no
        // starting batter.
        UIUtil::SetText(label_SlotIndex.get(), std::string_view());
    }
}

// At most one of card, lock group and open group is shown. isOpen matters only without a card, so
// a filled slot never shows as locked.
void PlayerRosterCardUI::SetState(const Roster::PlayerLineupInfo& entry) {
    const bool has = entry.playerBase != nullptr;
    if (uiCard) uiCard->SetActiveCard(has);
    UIUtil::SetActive(lockGroup.get(), !has && !entry.isOpen);
    UIUtil::SetActive(openGroup.get(), !has && entry.isOpen);
    SetSelect(has, Card::SelectType::None);
}

// Dimming is the reverse of isValid. Without a card widget the dimming is not touched either.
void PlayerRosterCardUI::SetSelect(bool isValid, Card::SelectType type) {
    if (!uiCard) return;
    uiCard->SetSelected(isValid, type);
    SetDim(!isValid);
}

void PlayerRosterCardUI::SetDim(bool value) { UIUtil::SetActive(sprite_Dim.get(), value); }

void PlayerRosterCardUI::SetAddRating(const Roster::PlayerLineupInfo& entry) {
    if (!uiCard) return;
    uiCard->SetAddRating(IsActiveByAddRating(&entry), GetAddRating(&entry), addRatingString);
}

// The added rating shows if the roster has uniform data, a card is present, and either a team buff
// is equipped or the uniform matches the badge. A matching badge alone is enough; with neither, it
// stays hidden.
bool PlayerRosterCardUI::IsActiveByAddRating(const Roster::PlayerLineupInfo* entry) {
    if (!entry) return false;
    const std::shared_ptr<Roster> roster = UserTeamManager::Inst().FindRoster(entry->rosterNo);
    if (!roster || !roster->uniData) return false;
    if (!roster->isEquipTeamBuff() && !roster->uniData->IsUniformBadgeSet(UserTeamManager::Inst().badgeID())) return false;
    return entry->playerBase && entry->playerBase->playerTID() > 0;
}

int PlayerRosterCardUI::GetAddRating(const Roster::PlayerLineupInfo* entry) {
    if (!entry) return 0;
    const std::shared_ptr<Roster> roster = UserTeamManager::Inst().FindRoster(entry->rosterNo);
    if (!roster) return 0;
    // An empty slot gets here too, because SetAddRating evaluates both arguments whether or not
    // the rating is shown; the card passed is then null.
    return Manage::Rating::TeamRating::GetAddRating(UserTeamManager::Inst().badgeID(), roster.get(),
                                                    entry->playerBase.get());
}

void PlayerRosterCardUI::OnClickCard() {
    // player is null for an empty slot, so the receiver has to allow for that; the hub's
    // OnClickCard returns on null.
    if (onClickCard) onClickCard(player);
}

void PlayerRosterCardUI::OnClickOpen() {
    // Reports the slot's own position, since an open slot has no card to ask for an index.
    if (onClickOpen) onClickOpen(static_cast<int>(slotPosition));
}

// A locked slot answers with a toast alone and calls no callback.
void PlayerRosterCardUI::OnClickLock() { ToastUI::Active(lockedToast, 2.0f, true); }
