#pragma once

#include <cstdint>

// Where a card stands in a lineup: the roster slot index and the field position played from
// it, both -1 when the card is in no slot. A plain value each card owns; it mirrors the slot
// of the roster that last wrote it.
class PlayerLineupUnit {
public:
    std::int32_t batterIndex() const { return lineupIndex; }
    // Pitcher slots start at index 14; a card in no slot gives -15.
    std::int32_t pitcherIndex() const { return lineupIndex - 14; }
    void SetLineupIndex(int index) { lineupIndex = index; }
    void SetLineupPosition(int position) { lineupPosition = position; }
    void Reset() {
        lineupIndex = -1;
        lineupPosition = -1;
    }
    PlayerLineupUnit Clone() const { return *this; }

    std::int32_t lineupIndex = -1;
    std::int32_t lineupPosition = -1;  // a PlayerPosition
};
