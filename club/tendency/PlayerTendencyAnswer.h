#pragma once

#include <cstdint>
#include <vector>

// The tendency parts of the server's answers and of the bulk card load, as their codecs read
// them, and the one way each is written into the cards. Every card is found through
// Manage::TendencyUtility::FindCard; an unknown card id is ignored.
namespace PlayerTendencyAnswer {

// E_LOAD_CARDDATA, after the cards: one entry per developed node.
struct LoadEntry {
    std::int32_t playerID = 0;
    std::int32_t nodeNo = 0;
    std::uint8_t point = 0;
};

// A_PLAYER_TENDENCY_NEW (7203): the node gets 1 point.
struct NewBody {
    std::int32_t playerID = 0;
    std::int32_t nodeNo = 0;
    std::int32_t value = 0;  // not used
};

// A_PLAYER_TENDENCY_LEVELUP (7205) and A_PLAYER_TENDENCY_LINE_NEW (7207): the node gets the
// points sent; for the line answer its path is completed with it.
struct PointBody {
    std::int32_t playerID = 0;
    std::int32_t nodeNo = 0;
    std::uint8_t point = 0;
    std::int32_t value = 0;  // not used
};

// A_PLAYER_TENDENCY_CLEAR (7209).
struct ClearBody {
    std::int32_t playerID = 0;
    std::int32_t useItemID = 0;  // below 1: paid with money
    std::int32_t remainCount = 0;
    std::int32_t remainGold = 0;
    std::int32_t remainCash = 0;
};

void ApplyLoad(const std::vector<LoadEntry>& entries);
void ApplyNew(const NewBody& body);
void ApplyLevelUp(const PointBody& body);
void ApplyLineNew(const PointBody& body);
// Logs the five values, sets money or the item count, resets the card's tree and takes off
// everything it wears.
void ApplyClear(const ClearBody& body);

}  // namespace PlayerTendencyAnswer
