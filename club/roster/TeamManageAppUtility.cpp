/*
 * Supplies the picked card's id and the short labels for lineup items. Pitchers are labelled by
 * their place in a fixed order, batters by field position, with fixed text or text from the table
 * utility.
 */
#include "club/roster/TeamManageAppUtility.h"

#include "club/card/PlayerBase.h"
#include "tables/Utility.h"

#include <array>
#include <string_view>

namespace TeamManage::App {

namespace {

constexpr int OtherPositionString = 900061;

// Five starters, four relief groups, the set-up man and the closer.
constexpr std::array<std::string_view, 11> PitcherNames = {"선발", "선발", "선발", "선발", "선발", "필승조",
                                                            "승리조", "추격조", "패전조", "셋업", "마무리"};

}  // namespace

int Utility::selectUID() { return selPlayer ? selPlayer->uniqueID() : 0; }

std::string Utility::GetLineupItemPitcherName(int slotIndex) {
    // The range test comes before the unsigned cast, which would turn -1 into a huge index. Places
    // 0 to 4 share the starter label, 10 is the closer and 11 gives "--".
    if (slotIndex < 0 || slotIndex >= static_cast<int>(PitcherNames.size())) return "--";
    return std::string(PitcherNames[static_cast<std::size_t>(slotIndex)]);
}

std::string Utility::GetLineupItemBatterName(PlayerPosition batterPos) {
    switch (batterPos) {
        case PlayerPosition::DH: return "DH";
        case PlayerPosition::C: return "C";
        case PlayerPosition::FB: return "1B";
        case PlayerPosition::SB: return "2B";
        case PlayerPosition::TB: return "3B";
        case PlayerPosition::SS: return "SS";
        case PlayerPosition::LF: return "LF";
        case PlayerPosition::CF: return "CF";
        case PlayerPosition::RF: return "RF";
        // Positions without a field label, such as BENCH, end up here.
        default: return Manage::Utility::GetString(OtherPositionString);
    }
}

std::optional<std::string> Utility::GetLineupItemBatterPositionName(PlayerPosition batterpos) {
    if (batterpos == PlayerPosition::Max) return Manage::Utility::GetPositionName(PlayerPosition::Max);
    return Manage::Utility::GetPositionNameENG(batterpos);
}

}  // namespace TeamManage::App
