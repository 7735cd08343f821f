/*
 * Pairs the requests and answers for decks, team buffs, upgrades, badges and uniforms with their
 * bytes on the wire. Ids, amounts and times are int32 with the low byte first; slots, flags and
 * currencies are single bytes. The answers start with a result byte, 00 here, that is not part of
 * the body value. A price is a currency byte, 00 for gold and 01 for cash, followed by its amount.
 */
#include "tests/base/net/body/BodyCases.h"

#include "base/net/body/TeamBodies.h"

namespace TeamBodiesTestLocal {

namespace {

using namespace Net::Body;
using BodyCases::Case;

// Ids on the wire: deck 2, buffs 111101 (fdb10100) to 111103, runes 101 (65000000), 102 and 902
// (86030000), item 301 (2d010000), uniform 12, badge 4.
const Case<R_TEAM_DECK_OPEN> deckOpen{"R_TEAM_DECK_OPEN", {2}, "02000000"};
// The price as a pair: 01 for cash, then 900 (0x384) as 84030000.
const Case<A_TEAM_DECK_OPEN> deckOpened{"A_TEAM_DECK_OPEN", {2, {MoneyType::Cash, 900}}, "00 02000000 01 84030000"};
const Case<R_TEAM_BUFF_NEW> buffNew{"R_TEAM_BUFF_NEW", {111101, MoneyType::Cash}, "fdb10100 01"};
// Buff, price, then the seconds left: 5000 gold is 88130000 and 3600 s is 100e0000.
const Case<A_TEAM_BUFF_NEW> buffStarted{"A_TEAM_BUFF_NEW", {111101, {MoneyType::Gold, 5000}, 3600},
                                        "00 fdb10100 00 88130000 100e0000"};
const Case<R_TEAM_UPGRADE_NEW> upgradeNew{"R_TEAM_UPGRADE_NEW", {101, MoneyType::Gold}, "65000000 00"};
// Bought at once: no time to run.
const Case<A_TEAM_UPGRADE_NEW> upgradeBought{"A_TEAM_UPGRADE_NEW", {101, {MoneyType::Cash, 20}, 0},
                                             "00 65000000 01 14000000 00000000"};
// Finished with money: the buff id and two zero int32, 12 bytes.
const Case<R_TEAM_BUFF_FAST_PRODUCT> buffFinish{"R_TEAM_BUFF_FAST_PRODUCT money", {111102, 0, 0},
                                                "feb10100 00000000 00000000"};
// With items: id, item, count.
const Case<R_TEAM_BUFF_FAST_PRODUCT> buffSpeedUp{"R_TEAM_BUFF_FAST_PRODUCT items", {111102, 301, 3},
                                                 "feb10100 2d010000 03000000"};
// The answer repeats the item and its count before the price, and ends with the time still to run:
// 1800 s is 08070000.
const Case<A_TEAM_BUFF_FAST_PRODUCT> buffSpedUp{"A_TEAM_BUFF_FAST_PRODUCT", {111102, {301, 3}, {MoneyType::Cash, 80}, 1800},
                                                "00 feb10100 2d010000 03000000 01 50000000 08070000"};
const Case<R_TEAM_UPGRADE_FAST_PRODUCT> upgradeSpeedUp{"R_TEAM_UPGRADE_FAST_PRODUCT", {102, 301, 2},
                                                       "66000000 2d010000 02000000"};
// Paid with money alone, so item and count are zero but still take their 8 bytes. The closing zero
// means no time is left.
const Case<A_TEAM_UPGRADE_FAST_PRODUCT> upgradeFinished{"A_TEAM_UPGRADE_FAST_PRODUCT", {102, {0, 0}, {MoneyType::Cash, 70}, 0},
                                                        "00 66000000 00000000 00000000 01 46000000 00000000"};
const Case<R_TEAM_BUFF_UPDATE> buffTake{"R_TEAM_BUFF_UPDATE", {111103}, "ffb10100"};
// The middle 1 is one byte while the last number is an int32, so the body is 1+4+1+4 = 10 bytes.
const Case<A_TEAM_BUFF_UPDATE> buffTaken{"A_TEAM_BUFF_UPDATE", {111103, 1, 0}, "00 ffb10100 01 00000000"};
const Case<R_TEAM_UPGRADE_UPDATE> upgradeTake{"R_TEAM_UPGRADE_UPDATE", {902}, "86030000"};
const Case<A_TEAM_UPGRADE_UPDATE> upgradeTaken{"A_TEAM_UPGRADE_UPDATE", {902, 1, 0}, "00 86030000 01 00000000"};
// The buff id is followed by two single bytes; the values 1 and 2 differ so that swapping them
// would show.
const Case<R_TEAM_BUFF_SLOT_EQUIP> slotEquip{"R_TEAM_BUFF_SLOT_EQUIP", {111101, 1, 2}, "fdb10100 01 02"};
const Case<A_TEAM_BUFF_SLOT_EQUIP> slotEquipped{"A_TEAM_BUFF_SLOT_EQUIP", {111101, 1, 2}, "00 fdb10100 01 02"};
// Names the place by the same two bytes as the equip request, without the buff id.
const Case<R_TEAM_BUFF_SLOT_UNEQUIP> slotUnequip{"R_TEAM_BUFF_SLOT_UNEQUIP", {1, 2}, "01 02"};
const Case<A_TEAM_BUFF_SLOT_UNEQUIP> slotEmptied{"A_TEAM_BUFF_SLOT_UNEQUIP", {1, 2}, "00 01 02"};
const Case<R_BADGE_EQUIP> badge{"R_BADGE_EQUIP", {4, MoneyType::Cash}, "04000000 01"};
const Case<A_BADGE_EQUIP> badged{"A_BADGE_EQUIP", {4, {MoneyType::Cash, 150}}, "00 04000000 01 96000000"};
const Case<R_UNIFORM_BUY> uniformBuy{"R_UNIFORM_BUY", {12, 7}, "0c000000 07000000"};
// Limited for seven days (604800 s), paid in gold.
const Case<A_UNIFORM_BUY> uniformLimited{"A_UNIFORM_BUY limited", {12, A_UNIFORM_BUY::Limited, {MoneyType::Gold, 900}, 604800},
                                         "00 0c000000 01 00 84030000 803a0900"};
// Unlimited is 02 and cash 01. The time of -1 travels as ffffffff, so the field has to stay signed
// to be read back as -1.
const Case<A_UNIFORM_BUY> uniformForEver{"A_UNIFORM_BUY for ever", {12, A_UNIFORM_BUY::Unlimited, {MoneyType::Cash, 30}, -1},
                                         "00 0c000000 02 01 1e000000 ffffffff"};
// The uniform id is an int32, the second value a byte, unlike the purchase request above, where
// both are int32.
const Case<R_UNIFORM_EQUIP> uniformEquip{"R_UNIFORM_EQUIP", {12, 2}, "0c000000 02"};
const Case<A_UNIFORM_EQUIP> uniformWorn{"A_UNIFORM_EQUIP", {12, 2}, "00 0c000000 02"};

}  // namespace

}  // namespace TeamBodiesTestLocal
