#include "tests/base/net/body/BodyCases.h"

#include "base/net/body/IngameBodies.h"

#include <string>

namespace IngameBodiesTestLocal {

namespace {

using namespace Net;
using BodyCases::Case;

// The turn of a match with nothing changed: the half and its runs, two reserved bytes, five empty
// record lists, the pitch count, batting order and count, three empty bases, no decision
// pitchers, no pattern, no play-by-play and two empty staffs: sixty bytes.
Body::TurnReport BareTurn() {
    Body::TurnReport turn;
    turn.playInning = 3;
    turn.playInningType = 1;
    turn.playInningScore = 2;
    return turn;
}
const std::string BareTurnHex =
    "03 01 0200 0000  00 00 00 00 00  00000000 00 00 00 00"
    "  0000000000000000 0000000000000000 0000000000000000  00000000 00000000 00000000  00 00  00  00 00";

// A turn with an entry in every list.
Body::TurnReport FullTurn() {
    Body::TurnReport turn;
    turn.playInning = 9;
    turn.playInningType = 1;
    turn.playInningScore = 2;
    turn.records.awayPitchers = {{1101, 3, 1}};
    turn.records.homeBatters = {{2105, 0, 4}};
    turn.records.userStreaks = {{2105, 2, 3, 7}};
    turn.pitchCount = 17;
    turn.batterIndex = 4;
    turn.outCount = 2;
    turn.strikeCount = 1;
    turn.ballCount = 3;
    turn.tail.runners[0] = {2103, 1101};
    turn.tail.winPitcherID = 1101;
    Body::PlayPatternZone zone;
    zone.isPitcher = true;
    for (int i = 0; i < Body::PlayPatternZone::LocationCount; ++i) {
        zone.total[i] = static_cast<std::int16_t>(i + 1);
        zone.count[i] = static_cast<std::int16_t>(i);
    }
    turn.tail.playPattern.zones = {zone};
    turn.tail.playPattern.directions = {{1, {4, 5, 6}}};
    turn.tail.situations = {{2105, 9, Match::InningType::Bottom, 7, 0, PlayerPosition::FB, 4, 80, 2}};
    turn.tail.awayStamina = {{1101, 12, 1250}};
    return turn;
}
const std::string FullTurnHex =
    "09 01 0200 0000"
    "  01 4d040000 03 01  00  00  01 39080000 00 04  01 39080000 02 0300 0700"
    "  11000000 04 02 01 03"
    "  37080000 4d040000 0000000000000000 0000000000000000  4d040000 00000000 00000000"
    "  01 01 00 0100 0000 0200 0100 0300 0200 0400 0300 0500 0400 0600 0500 0700 0600 0800 0700 0900 0800"
    "  01 01 0400 0500 0600"
    "  01 39080000 09 01 07 00 03 04 50 02"
    "  01 4d040000 0c e204  00";

// The stage comes first.
const Case<Body::N_INGAME_TURNEND> bareTurn{"N_INGAME_TURNEND", {1001, BareTurn()}, "e9030000 " + BareTurnHex};
const Case<Body::N_INGAME_TURNEND> fullTurn{"N_INGAME_TURNEND full", {1001, FullTurn()}, "e9030000 " + FullTurnHex};
// Then the away and home runs.
const Case<Body::N_INGAME_GAMEEND> gameEnd{"N_INGAME_GAMEEND", {1002, FullTurn(), 1, 3},
                                           "ea030000 " + FullTurnHex + " 0100 0300"};

// 24 inning runs, two reserved bytes, five empty lists, the half, two pitch counts, two batting
// orders, the count and a bare tail: 113 bytes.
Body::N_INGAME_HIGHLIGHT_SKIPPED Highlight() {
    Body::N_INGAME_HIGHLIGHT_SKIPPED report;
    report.topRuns[0] = 2;
    report.bottomRuns[11] = 1;
    report.playInning = 12;
    report.awayPitchCount = 30;
    report.awayBattingOrder = 3;
    report.homeBattingOrder = 5;
    report.outCount = 1;
    report.ballCount = 2;
    return report;
}
const Case<Body::N_INGAME_HIGHLIGHT_SKIPPED> highlight{
    "N_INGAME_HIGHLIGHT_SKIPPED", Highlight(),
    "0200 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000"
    "  0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0100  0000  00 00 00 00 00"
    "  0c 00 0000  1e000000 00000000 03 05 01 00 02"
    "  0000000000000000 0000000000000000 0000000000000000  00000000 00000000 00000000  00 00  00  00 00"};

const Case<Body::N_INGAME_HOLDCONDITION> hold{"N_INGAME_HOLDCONDITION", {1, 250}, "01 fa000000"};
const Case<Body::N_INGAME_PLAYTYPE_CHANGE> playType{"N_INGAME_PLAYTYPE_CHANGE", {1}, "01"};
const Case<Body::R_INGAME_INNING_CHANGE> inningChange{"R_INGAME_INNING_CHANGE", {1, 5}, "01 05"};
const Case<Body::A_INGAME_INNING_CHANGE> inningChanged{"A_INGAME_INNING_CHANGE", {1, 5}, "00 01 05"};
// The side, a count, then per change the inning and the cards going out and in.
const Case<Body::N_INGAME_PLAYER_CHANGE> playerChange{"N_INGAME_PLAYER_CHANGE", {1, {{6, 20022, 20023}}},
                                                      "01 01 06 364e0000 374e0000"};
const Case<Body::N_INGAME_PLAYER_CHANGE> noChange{"N_INGAME_PLAYER_CHANGE none", {}, "00 00"};

}  // namespace

}  // namespace IngameBodiesTestLocal
