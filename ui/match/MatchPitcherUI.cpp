/*
 * Hides the pitcher panel on every state entry, passing the entry on only if it still reports
 * active.
 */
#include "ui/match/MatchPitcherUI.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(MatchPitcherUI, "MatchPitcherUI", UIManager) {}

void MatchPitcherUI::OnEnter(Match::GameStateType state) {
    SetActive(state);
    if (isActive()) PassEnter(state);
}

void MatchPitcherUI::SetActive(Match::GameStateType) { UIManager::SetActive(false); }
