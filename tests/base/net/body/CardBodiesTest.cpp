/*
 * Registers the layouts of the card messages: locking, tendency nodes, enchanting and pieces.
 * Nothing is tested here directly; constructing a Case stores its value and bytes, and the
 * catalogue test later writes and reads them. Requests start with their first field, while answers
 * start with a result byte of 00. Integers are little-endian, and lists follow a one-byte count.
 */
#include "tests/base/net/body/BodyCases.h"

#include "base/net/body/CardBodies.h"

namespace CardBodiesTestLocal {

namespace {

using namespace Net;
using BodyCases::Case;

// Card 201 (c9), node 11 to 13, piece 9.
const Case<Body::R_PLAYER_LOCK> lockOne{"R_PLAYER_LOCK one", {.lock = 1, .cardIDs = {201}}, "01 01 c9000000"};
// A request has no result byte, so these two zeros are the lock flag and the count.
const Case<Body::R_PLAYER_LOCK> lockNone{"R_PLAYER_LOCK none", {.lock = 0, .cardIDs = {}}, "00 00"};
// Result 00, lock 01, count 02, then the two card ids.
const Case<Body::A_PLAYER_LOCK> lockedTwo{"A_PLAYER_LOCK two", {.lock = 1, .cardIDs = {201, 202}},
                                          "00 01 02 c9000000 ca000000"};
// One zero more than the request: result, lock, count.
const Case<Body::A_PLAYER_LOCK> lockedNone{"A_PLAYER_LOCK none", {.lock = 0, .cardIDs = {}}, "00 00 00"};

const Case<Body::R_PLAYER_TENDENCY_NEW> tendencyNew{"R_PLAYER_TENDENCY_NEW", {.cardID = 201, .nodeNo = 11},
                                                    "c9000000 0b000000"};
// The unused int32 is part of the layout. Without it the written bytes would be four short, and a
// reader that skipped it would leave four bytes unread.
const Case<Body::A_PLAYER_TENDENCY_NEW> tendencyNewAnswer{
    "A_PLAYER_TENDENCY_NEW", {.cardID = 201, .nodeNo = 11, .unused = 0}, "00 c9000000 0b000000 00000000"};
const Case<Body::R_PLAYER_TENDENCY_LEVELUP> tendencyLevel{"R_PLAYER_TENDENCY_LEVELUP", {.cardID = 201, .nodeNo = 12},
                                                          "c9000000 0c000000"};
// points is a single byte between int32 fields, so the message takes 1 + 4 + 4 + 1 + 4 = 14 bytes.
const Case<Body::A_PLAYER_TENDENCY_LEVELUP> tendencyLevelAnswer{
    "A_PLAYER_TENDENCY_LEVELUP", {.cardID = 201, .nodeNo = 12, .points = 3, .unused = 0},
    "00 c9000000 0c000000 03 00000000"};
const Case<Body::R_PLAYER_TENDENCY_LINE_NEW> tendencyLine{
    "R_PLAYER_TENDENCY_LINE_NEW", {.cardID = 201, .targetNodeNo = 13}, "c9000000 0d000000"};
// unused is 7 here, not 0, so a body that wrote a fixed zero or dropped the field on reading would
// fail.
const Case<Body::A_PLAYER_TENDENCY_LINE_NEW> tendencyLineAnswer{
    "A_PLAYER_TENDENCY_LINE_NEW", {.cardID = 201, .nodeNo = 13, .points = 2, .unused = 7},
    "00 c9000000 0d000000 02 07000000"};
// Item 601 (0x259); money 1000 gold (0x3e8), 50 cash.
const Case<Body::R_PLAYER_TENDENCY_CLEAR> tendencyClear{"R_PLAYER_TENDENCY_CLEAR", {.cardID = 201, .itemTID = 601},
                                                        "c9000000 59020000"};
// The money pair puts gold before cash, the reverse of A_USER_NAME, where cash comes first.
const Case<Body::A_PLAYER_TENDENCY_CLEAR> tendencyCleared{
    "A_PLAYER_TENDENCY_CLEAR", {.cardID = 201, .itemTID = 601, .remainCount = 4, .money = {.gold = 1000, .cash = 50}},
    "00 c9000000 59020000 04000000 e8030000 32000000"};

const Case<Body::R_PLAYER_ENCHANT_UP> enchant{"R_PLAYER_ENCHANT_UP", {.cardID = 201}, "c9000000"};
// Copies and enchant are int32, slot and level one byte each. The four values differ, so two
// swapped fields would show up in the bytes.
const Case<Body::A_PLAYER_ENCHANT_UP> enchanted{
    "A_PLAYER_ENCHANT_UP", {.cardID = 201, .copies = 3, .enchant = 2, .skillSlot = 1, .skillLevel = 4},
    "00 c9000000 03000000 02000000 01 04"};

const Case<Body::R_PLAYER_STUFF_EQUIP> equip{"R_PLAYER_STUFF_EQUIP", {.cardID = 201, .stuffUID = 9}, "c9000000 09000000"};
const Case<Body::A_PLAYER_STUFF_EQUIP> equipped{"A_PLAYER_STUFF_EQUIP", {.cardID = 201, .stuffUID = 9},
                                                "00 c9000000 09000000"};
const Case<Body::R_PLAYER_STUFF_UNEQUIP> unequip{"R_PLAYER_STUFF_UNEQUIP", {.cardID = 201, .stuffUID = 9},
                                                 "c9000000 09000000"};
// Equipping and unequipping have the same bytes, in the request and in the answer; only the
// message number tells them apart, and the hex text does not contain it.
const Case<Body::A_PLAYER_STUFF_UNEQUIP> unequipped{"A_PLAYER_STUFF_UNEQUIP", {.cardID = 201, .stuffUID = 9},
                                                    "00 c9000000 09000000"};

// Recipe 5101 (0x13ed); piece 78 of table id 3101 (0xc1d); items 401, 402 (0x191, 0x192).
const Case<Body::R_PLAYER_STUFF_MAKE> make{"R_PLAYER_STUFF_MAKE", {.makeTID = 5101}, "ed130000"};
// The two lists differ in entry size: a stat is two bytes (00 05), a material two int32. So the
// count 01 is followed by 2 bytes and the count 02 by 16. Gold 900 is 0x384, written 84030000. The
// two string pieces join into one, and Hex ignores the space between them.
const Case<Body::A_PLAYER_STUFF_MAKE> made{"A_PLAYER_STUFF_MAKE",
                                           {.stuffUID = 78,
                                            .stuffTID = 3101,
                                            .stats = {{.type = 0, .value = 5}},
                                            .materials = {{.itemTID = 401, .count = 1}, {.itemTID = 402, .count = 2}},
                                            .money = {.gold = 900, .cash = 10}},
                                           "00 4e000000 1d0c0000 01 00 05 02 91010000 01000000 92010000 02000000"
                                           " 84030000 0a000000"};
// Without stats or materials the money pair follows the two counts.
const Case<Body::A_PLAYER_STUFF_MAKE> madeBare{
    "A_PLAYER_STUFF_MAKE bare", {.stuffUID = 78, .stuffTID = 3101, .stats = {}, .materials = {}, .money = {}},
    "00 4e000000 1d0c0000 00 00 00000000 00000000"};

const Case<Body::R_PLAYER_STUFF_RELEASE> release{"R_PLAYER_STUFF_RELEASE", {.stuffUID = 9}, "09000000"};
// Returned items use the same id and count pair as the materials of A_PLAYER_STUFF_MAKE. Gold 400
// is 0x190.
const Case<Body::A_PLAYER_STUFF_RELEASE> released{
    "A_PLAYER_STUFF_RELEASE", {.stuffUID = 9, .items = {{.itemTID = 402, .count = 1}}, .money = {.gold = 400, .cash = 0}},
    "00 09000000 01 92010000 01000000 90010000 00000000"};
// The count byte stays when the list is empty, so the money begins at byte 6 and the message takes
// 14 bytes.
const Case<Body::A_PLAYER_STUFF_RELEASE> releasedBare{
    "A_PLAYER_STUFF_RELEASE bare", {.stuffUID = 9, .items = {}, .money = {.gold = 400, .cash = 0}},
    "00 09000000 00 90010000 00000000"};

}  // namespace

}  // namespace CardBodiesTestLocal
