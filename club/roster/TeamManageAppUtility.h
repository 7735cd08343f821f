#pragma once

#include "base/play/PlayerPosition.h"

#include <memory>
#include <optional>
#include <string>

class PlayerBase;

namespace TeamManage::App {

// A card picked on one screen and carried into another, and the short labels of lineup items.
// The picked card is shared with the collection and kept until cleared.
class Utility {
public:
    Utility() = delete;

    static int selectUID();  // the card id, 0 without a card
    static bool isSelPlayer() { return selPlayer != nullptr; }
    static bool IsChangeOtherScene() { return isSelPlayer(); }
    static void ClearSelPlayer() { selPlayer.reset(); }

    // The role label of a place in the eleven-pitcher order; "--" outside 0..10.
    static std::string GetLineupItemPitcherName(int slotIndex);
    // The field position's short label; any other position the text of 900061.
    static std::string GetLineupItemBatterName(PlayerPosition batterPos);
    // The localized name for Max, the common short label otherwise; nothing without a row.
    static std::optional<std::string> GetLineupItemBatterPositionName(PlayerPosition batterpos);

    static inline std::shared_ptr<PlayerBase> selPlayer;
};

}  // namespace TeamManage::App
