/*
 * Registers the layouts of the roster and lineup messages and adds one size test of its own.
 * Roster numbers, slot indexes and positions are single bytes, card ids are int32. The order of a
 * slot depends on the message: swap answers put the card first, whole lineups put the index first,
 * so the two slot forms cannot be exchanged although both take six bytes.
 */
#include "tests/base/net/body/BodyCases.h"

#include "base/net/body/RosterBodies.h"

#include <gtest/gtest.h>

namespace RosterBodiesTestLocal {

namespace {

using namespace Net;
using BodyCases::Case;

const Case<Body::R_ROSTER_CHANGE> change{"R_ROSTER_CHANGE", {.rosterNo = 2}, "02"};
const Case<Body::A_ROSTER_CHANGE> changed{"A_ROSTER_CHANGE", {.rosterNo = 2}, "00 02"};
// Source before destination; different numbers make a swapped pair visible.
const Case<Body::R_ROSTER_COPY> copy{"R_ROSTER_COPY", {.sourceNo = 1, .destNo = 3}, "01 03"};
const Case<Body::A_ROSTER_COPY> copied{"A_ROSTER_COPY", {.sourceNo = 1, .destNo = 3}, "00 01 03"};

// Card 201 (c9) into slot 4 of roster 1 at position 6.
const Case<Body::R_LINEUP_CHANGE_PLAYER> changePlayer{
    "R_LINEUP_CHANGE_PLAYER", {.cardID = 201, .rosterNo = 1, .index = 4, .position = 6}, "c9000000 01 04 06"};
// The unused int32 comes straight after the result byte, ahead of the card, so the card id starts
// at byte 5. The request has no such field.
const Case<Body::A_LINEUP_CHANGE_PLAYER> changedPlayer{
    "A_LINEUP_CHANGE_PLAYER", {.unused = 0, .cardID = 201, .rosterNo = 1, .index = 4, .position = 6},
    "00 00000000 c9000000 01 04 06"};

// The swap answers: cards 10 and 11 at slots 2 and 5.
const Case<Body::R_LINEUP_SWAP_LINEINDEX> swapIndex{"R_LINEUP_SWAP_LINEINDEX",
                                                    {.rosterNo = 1, .firstIndex = 2, .secondIndex = 5}, "01 02 05"};
// The request names two indexes, but the answer gives the full slots: card, index, position, for
// the first and then the second.
const Case<Body::A_LINEUP_SWAP_LINEINDEX> swappedIndex{
    "A_LINEUP_SWAP_LINEINDEX",
    {.rosterNo = 1, .first = {.cardID = 10, .index = 2, .position = 6}, .second = {.cardID = 11, .index = 5, .position = 7}},
    "00 01 0a000000 02 06 0b000000 05 07"};
const Case<Body::R_LINEUP_SWAP_PLAYER> swapPlayer{"R_LINEUP_SWAP_PLAYER",
                                                  {.rosterNo = 1, .firstCardID = 10, .secondCardID = 11},
                                                  "01 0a000000 0b000000"};
// Compared with the index swap above, the cards have changed places while index 2 with position 6
// and index 5 with position 7 stay as they were.
const Case<Body::A_LINEUP_SWAP_PLAYER> swappedPlayer{
    "A_LINEUP_SWAP_PLAYER",
    {.rosterNo = 1, .first = {.cardID = 11, .index = 2, .position = 6}, .second = {.cardID = 10, .index = 5, .position = 7}},
    "00 01 0b000000 02 06 0a000000 05 07"};
const Case<Body::R_LINEUP_SWAP_POSITION> swapPosition{"R_LINEUP_SWAP_POSITION",
                                                      {.rosterNo = 3, .firstCardID = 10, .secondCardID = 11},
                                                      "03 0a000000 0b000000"};
// Here cards and indexes stay and the positions change places: card 10 has 7 and card 11 has 6.
const Case<Body::A_LINEUP_SWAP_POSITION> swappedPosition{
    "A_LINEUP_SWAP_POSITION",
    {.rosterNo = 3, .first = {.cardID = 10, .index = 2, .position = 7}, .second = {.cardID = 11, .index = 5, .position = 6}},
    "00 03 0a000000 02 07 0b000000 05 06"};

// Slots of a whole lineup put the index first: cards 100 and 101 (0x64, 0x65).
const Case<Body::R_LINEUP_OPTIMIZE> optimize{
    "R_LINEUP_OPTIMIZE",
    {.rosterNo = 2, .slots = {{.index = 0, .cardID = 100, .position = 1}, {.index = 1, .cardID = 101, .position = 2}}},
    "02 02 00 64000000 01 01 65000000 02"};
// The first byte is roster 2, not a count; the count is the 00 after it.
const Case<Body::R_LINEUP_OPTIMIZE> optimizeNone{"R_LINEUP_OPTIMIZE none", {.rosterNo = 2, .slots = {}}, "02 00"};
const Case<Body::A_LINEUP_OPTIMIZE> optimized{
    "A_LINEUP_OPTIMIZE", {.rosterNo = 2, .slots = {{.index = 0, .cardID = 100, .position = 1}}}, "00 02 01 00 64000000 01"};
const Case<Body::A_LINEUP_OPTIMIZE> optimizedNone{"A_LINEUP_OPTIMIZE none", {.rosterNo = 2, .slots = {}}, "00 02 00"};

// Checks the size of a full batting order of nine, which the short cases above do not reach: one
// byte for the roster, one for the count and six for each slot, 2 + 54 = 56.
TEST(RosterBodies, NineOptimizedSlotsTakeFiftySixBytes) {
    Body::R_LINEUP_OPTIMIZE request{.rosterNo = 1, .slots = {}};
    // The index needs the cast because braces do not allow an int variable to narrow to a byte.
    for (int i = 0; i < 9; ++i)
        request.slots.push_back({.index = static_cast<std::uint8_t>(i), .cardID = 100 + i, .position = 1});
    EXPECT_EQ(MessageBytes(request).size(), 2u + 9u * 6u);
}

}  // namespace

}  // namespace RosterBodiesTestLocal
