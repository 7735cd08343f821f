/*
 * Registers the layouts of the messages that spend experience items and jokers, for the catalogue
 * test to write and read back. Answers begin with a result byte of 00, requests do not.
 */
#include "tests/base/net/body/BodyCases.h"

#include "base/net/body/ItemBodies.h"

namespace ItemBodiesTestLocal {

namespace {

using namespace Net;
using BodyCases::Case;

const Case<Body::R_ITEM_TEAM_EXP_USE> teamExp{"R_ITEM_TEAM_EXP_USE", {.itemTID = 3, .count = 2}, "03000000 02000000"};
// Three int32 come before the count, and their values 1, 2 and 3 fix their order. One entry makes
// 1 + 12 + 1 + 8 = 22 bytes.
const Case<Body::A_ITEM_TEAM_EXP_USE> teamExpAnswer{
    "A_ITEM_TEAM_EXP_USE", {.first = 1, .second = 2, .third = 3, .entries = {{.itemTID = 4, .count = 5}}},
    "00 01000000 02000000 03000000 01 04000000 05000000"};
const Case<Body::A_ITEM_TEAM_EXP_USE> teamExpAnswerNone{
    "A_ITEM_TEAM_EXP_USE none", {.first = 1, .second = 2, .third = 3, .entries = {}},
    "00 01000000 02000000 03000000 00"};

// Card 201 (c9), experience item 301 (0x12d), joker 50001 (0xc351), player 10002 (0x2712).
const Case<Body::R_ITEM_PLAYER_EXP_USE> playerExp{"R_ITEM_PLAYER_EXP_USE", {.cardID = 201, .itemTID = 301, .count = 4},
                                                  "c9000000 2d010000 04000000"};
// The new field exp (1500, 0x5dc) stands between card and item, so the answer is not the request
// with a field added at the end.
const Case<Body::A_ITEM_PLAYER_EXP_USE> playerExpAnswer{
    "A_ITEM_PLAYER_EXP_USE", {.cardID = 201, .exp = 1500, .itemTID = 301, .remainCount = 2},
    "00 c9000000 dc050000 2d010000 02000000"};
const Case<Body::R_ITEM_JOKER_EXCHANGE_CARD> jokerForCopies{
    "R_ITEM_JOKER_EXCHANGE_CARD", {.cardID = 201, .itemTID = 50001, .itemCount = 2}, "c9000000 51c30000 02000000"};
// The third number is what remains of the item, where the request carries how many to spend.
const Case<Body::A_ITEM_JOKER_EXCHANGE_CARD> jokerForCopiesAnswer{
    "A_ITEM_JOKER_EXCHANGE_CARD", {.cardID = 201, .itemTID = 50001, .remainCount = 3, .copies = 5},
    "00 c9000000 51c30000 03000000 05000000"};
const Case<Body::R_CARD_EXCHANGE_ITEM_JOKER> cardForJoker{"R_CARD_EXCHANGE_ITEM_JOKER", {.cardID = 201}, "c9000000"};
const Case<Body::A_CARD_EXCHANGE_ITEM_JOKER> cardForJokerAnswer{
    "A_CARD_EXCHANGE_ITEM_JOKER", {.cardID = 201, .itemTID = 50001, .itemCount = 10}, "00 c9000000 51c30000 0a000000"};
const Case<Body::R_ITEM_USE_JOKER> useJoker{"R_ITEM_USE_JOKER", {.cardID = 10002}, "12270000"};
// Here the item comes before the card, unlike the exchange messages above. A skillIndex of -1
// travels as ffffffff, so the field has to be read as signed.
const Case<Body::A_ITEM_USE_JOKER> usedJoker{
    "A_ITEM_USE_JOKER", {.itemTID = 50001, .used = 1, .cardID = 10002, .unused = 0, .skillIndex = -1},
    "00 51c30000 01000000 12270000 00000000 ffffffff"};

}  // namespace

}  // namespace ItemBodiesTestLocal
