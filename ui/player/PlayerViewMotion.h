#pragma once

#include "base/play/E_PLAYER_POSITION.h"

#include <string>
#include <string_view>

class PlayerBase;

// How the player view stands and dresses a card: the controller whose clips give its standing
// motion, which of those clips go into the view's wait slot, and the role its parts are put on
// in. The card's own pitcher test (main position P counts) picks the motion, the player row's
// (only SP, RP and CP) the role.
class PlayerViewMotion {
public:
    PlayerViewMotion() = delete;

    static constexpr std::string_view viewControllerPath = "Player/Animator/PlayerView";
    static constexpr std::string_view viewControllerName = "PlayerViewAni";
    static constexpr std::string_view motionPath = "Player/Animator/PlayerSpecial/Common";
    static constexpr std::string_view waitSlot = "D_wait1";

    // Empty without a player row or for an unknown hand code.
    static std::string GetControllerName(const PlayerBase& card);
    // A pitcher's wind-up waits; every clip of a batter's controller.
    static bool IsWaitClip(bool pitcher, std::string_view clipName);
    static Vesk::Mechanism::E_PLAYER_POSITION GetPartsRole(const PlayerBase& card);
    static bool IsLeftHand(const PlayerBase& card);
};
