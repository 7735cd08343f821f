/*
 * Picks the animation controller, wait clips, parts role and left-handedness for a card in the
 * player view. Missing data gives an empty name, the batter role or false rather than an error.
 */
#include "ui/player/PlayerViewMotion.h"

#include "club/card/PlayerBase.h"
#include "club/card/PlayerHand.h"
#include "tables/card/PlayerTBL.h"

#include <array>

namespace {

// Indexed by the pitcher hand code, so the order is fixed: code 0 gives P_R, code 3 gives P_L.
constexpr std::array<std::string_view, 6> pitcherControllers = {"P_R", "P11000001", "P11000002",
                                                                 "P_L", "P11000004", "P11000005"};

}  // namespace

std::string PlayerViewMotion::GetControllerName(const PlayerBase& card) {
    if (!card.playerData()) return {};
    if (card.IsPitcher()) {
        const int hand = static_cast<int>(card.pitcherHand());
        // Guards the array access: a code of -1 or 6 gives an empty name.
        if (hand < 0 || hand >= static_cast<int>(pitcherControllers.size())) return {};
        return std::string(pitcherControllers[static_cast<size_t>(hand)]);
    }
    switch (card.playerHand()) {
        case PlayerHand::RTLH:
        case PlayerHand::LTLH:
        case PlayerHand::RTBH:
        // The two BH hands share B_L with the LH hands.
        case PlayerHand::LTBH: return "B_L";
        case PlayerHand::RTRH:
        case PlayerHand::LTRH: return "B_R";
        default: return {};
    }
}

bool PlayerViewMotion::IsWaitClip(bool pitcher, std::string_view clipName) {
    return !pitcher || clipName.find("WindUpPosition_Wait") != std::string_view::npos;
}

Vesk::Mechanism::E_PLAYER_POSITION PlayerViewMotion::GetPartsRole(const PlayerBase& card) {
    const PlayerData* row = card.playerData();
    return row && row->IsPitcher() ? Vesk::Mechanism::E_PLAYER_POSITION::ePP_P
                                   : Vesk::Mechanism::E_PLAYER_POSITION::ePP_BATTER;
}

bool PlayerViewMotion::IsLeftHand(const PlayerBase& card) {
    const PlayerData* row = card.playerData();
    return row && row->IsLeftHand();
}
