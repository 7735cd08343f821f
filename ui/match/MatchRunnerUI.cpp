/*
 * Shows the runner panel during pitch and play states while the user's team attacks. Visibility is
 * decided on state entry alone, so a change of sides takes effect at the next entry. Followers are
 * told of each entry, even when the panel is hidden.
 */
#include "ui/match/MatchRunnerUI.h"

#include "engine/serialize/ComponentRegistry.h"
#include "match/hub/Instance.h"
#include "match/state/Team.h"

VESK_COMPONENT(MatchRunnerUI, "MatchRunnerUI", UIManager) {}

bool MatchRunnerUI::IsShownIn(Match::GameStateType state) {
    using S = Match::GameStateType;
    switch (state) {
        case S::Ready2Hit:
        case S::ThrowWait:
        case S::ThrowStart:
        case S::Throw:
        case S::Hit:
        case S::ThrowEnd:
        case S::Control:
        case S::ControlEnd:
        case S::TurnEnd:
            break;
        default:
            return false;
    }
    // Without an attacking team the panel stays hidden.
    const Match::Team* attack = Match::Instance::attackTeam();
    return attack && attack->isMyTeam();
}

void MatchRunnerUI::OnEnter(Match::GameStateType state) {
    SetActive(state);
    PassEnter(state);
}

void MatchRunnerUI::SetActive(Match::GameStateType state) { UIManager::SetActive(IsShownIn(state)); }
