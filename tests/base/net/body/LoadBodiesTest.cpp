#include "tests/base/net/body/BodyCases.h"

#include "base/net/body/LoadBodies.h"

#include <gtest/gtest.h>

namespace LoadBodiesTestLocal {

namespace {

using namespace Net;
using BodyCases::Case;

Body::E_LOAD_GAMEDATA GameData(std::vector<Body::LoadUniform> uniforms) {
    return {.accountID = 7,
            .accountName = "Aces",
            .accountRating = 321,
            .accountExp = 450,
            .badgeID = 2,
            .teamGroupTID = 1,
            .selectRosterNo = 1,
            .nameChangeCount = 1,
            .money = {.gold = 1200, .cash = 50},
            .createDate = 46000.25,
            .uniforms = std::move(uniforms)};
}

// Account id, name, rating, experience, badge, team group, roster byte, name changes, gold,
// cash, creation date, then the uniforms: id, ownership byte, seconds.
const Case<Body::E_LOAD_GAMEDATA> gameData{
    "E_LOAD_GAMEDATA", GameData({{12, 2, 0}, {13, 1, 3600}}),
    "07000000 0800 41006300 65007300 41010000 c2010000 02000000 01000000 01 01000000 b0040000 32000000 "
    "000000000876e640 02 0c000000 02 00000000 0d000000 01 100e0000"};
const Case<Body::E_LOAD_GAMEDATA> gameDataNoUniform{
    "E_LOAD_GAMEDATA without uniforms", GameData({}),
    "07000000 0800 41006300 65007300 41010000 c2010000 02000000 01000000 01 01000000 b0040000 32000000 "
    "000000000876e640 00"};

// Items (id, count), then pieces: uid, table id, owner card, stats (type byte, value byte).
const Case<Body::E_LOAD_ITEMDATA> itemData{
    "E_LOAD_ITEMDATA",
    {.items = {{1, 5}}, .stuff = {{.uID = 1, .stuffTID = 3101, .ownerCardID = 10001, .stats = {{0, 3}, {9, 1}}}}},
    "01 01000000 05000000 01 01000000 1d0c0000 11270000 02 00 03 09 01"};
const Case<Body::E_LOAD_ITEMDATA> itemDataEmpty{"E_LOAD_ITEMDATA empty", {}, "00 00"};

// Decks, then upgrade runes and buffs, each id, state byte, seconds.
const Case<Body::E_LOAD_BUFFDATA> buffData{
    "E_LOAD_BUFFDATA", {.decks = {1}, .upgrades = {{101, 1, 0}}, .buffs = {{111101, 0, 3600}, {111102, 3, 0}}},
    "01 01000000 01 65000000 01 00000000 02 fdb10100 00 100e0000 feb10100 03 00000000"};

Body::LoadCard Card() {
    Body::LoadCard card;
    card.cardID = 10001;
    card.count = 2;
    card.enchant = 1;
    card.exp = 50;
    card.isNew = 1;
    card.acquired = 45000.5;
    card.locked = 1;
    card.skills = {3, 0, 0, 0, 1};
    return card;
}

// Cards (id, copies, enchant, experience, an unused int32, new mark, date, lock, five skill
// levels), tendency nodes (card, node, points), rosters (number, uniform, four buff slots) and
// lineup slots (roster, position, index, card).
const Case<Body::E_LOAD_CARDDATA> cardData{
    "E_LOAD_CARDDATA",
    {.cards = {Card()},
     .tendencies = {{10001, 4, 2}},
     .rosters = {{.rosterNo = 1, .uniformTID = 11, .buffs = {111101, 0, -1, -1}}},
     .lineups = {{1, 2, 0, 10001}, {1, 13, 9, -1}}},
    "01 11270000 02000000 01000000 32000000 00000000 01 0000000010f9e540 01 0300000001 "
    "01 11270000 04000000 02 "
    "01 01 0b000000 fdb10100 00000000 ffffffff ffffffff "
    "02 01 02 00 11270000 01 0d 09 ffffffff"};
const Case<Body::E_LOAD_CARDDATA> cardDataEmpty{"E_LOAD_CARDDATA empty", {}, "00 00 00 00"};

}  // namespace

}  // namespace LoadBodiesTestLocal
