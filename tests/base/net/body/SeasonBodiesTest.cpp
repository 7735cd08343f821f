/*
 * Pairs season message bodies with the hex text of the bytes they take on the wire, covering both
 * the Body messages and the BodyAx ones of the match server. Each case holds a name, a body value
 * and that text, where spaces only group the digits. Integers travel with the low byte first, and
 * a list starts with a one-byte count. Values shared by several cases come from small builder
 * functions, and their bytes from macros, so a builder and its macro have to change together.
 */
#include "tests/base/net/body/BodyCases.h"

#include "base/net/body/SeasonBodies.h"

namespace SeasonBodiesTestLocal {

namespace {

using namespace Net;
using BodyCases::Case;

// Clubs 202001 (11150300) and 202003 (13150300); players 10001 (11270000) to 10003.
const Body::SeasonInfoRecord Info{1, 3, 202003, 2, 5, 0, 2, 1};
// The eight fields of Info in order: int32, byte, three int32, byte, int32, byte, which makes
// 4+1+12+1+4+1 = 23 bytes. It is a macro because adjacent string literals join, so a case can
// append its own bytes after it.
#define INFO "01000000 03 13150300 02000000 05000000 00 02000000 01"

// Fills the values with consecutive numbers from first, so that a swapped, skipped or repeated
// field shows up in the bytes. With first = 1 the values are those spelled out in ONE_TO_18.
Body::SeasonRecord Counting(std::int32_t teamTID, std::int32_t playerTID, std::int32_t first) {
    Body::SeasonRecord record{teamTID, playerTID, {}};
    for (std::int32_t& value : record.values) value = first++;
    return record;
}
// Eighteen int32, 72 bytes; with the two ids before them a player's record takes 80 bytes. The
// list matches Counting only when that is called with first = 1.
#define ONE_TO_18                                                                                                  \
    "01000000 02000000 03000000 04000000 05000000 06000000 07000000 08000000 09000000 0a000000 0b000000 0c000000 " \
    "0d000000 0e000000 0f000000 10000000 11000000 12000000"

const Case<Body::R_SEASON_LOAD> load{"R_SEASON_LOAD", {}, ""};
// No result byte: the 23-byte header, the league table, the players' records.
const Case<Body::A_SEASON_LOAD> loaded{"A_SEASON_LOAD", {Info, {{202003, 1, 4, 1, 0}}, {Counting(202003, 10001, 1)}},
                                       INFO " 01 13150300 01000000 04 01 00  01 13150300 11270000 " ONE_TO_18};
// Both lists still send their count byte when empty, so the body is 23 + 2 = 25 bytes.
const Case<Body::A_SEASON_LOAD> loadedEmpty{"A_SEASON_LOAD empty", {Info, {}, {}}, INFO " 00 00"};
const Case<Body::R_SEASON> season{"R_SEASON", {}, ""};
const Case<Body::A_SEASON> seasonInfo{"A_SEASON", {Info}, INFO};
const Case<Body::R_SEASON_UPDATE_TEAM> team{"R_SEASON_UPDATE_TEAM", {202001}, "11150300"};
// The leading 00 is the result byte, which has no field in the body value; the club id and the two
// int32, 100 (0x64) and 5, follow it.
const Case<Body::A_SEASON_UPDATE_TEAM> teamBooked{"A_SEASON_UPDATE_TEAM", {202001, {100, 5}}, "00 11150300 64000000 05000000"};
const Case<Body::R_SEASON_BEGIN> begin{"R_SEASON_BEGIN", {3}, "03"};
const Case<Body::A_SEASON_BEGIN> begun{"A_SEASON_BEGIN", {3}, "00 03"};
const Case<Body::R_SEASON_UPDATE_ROSTERNO> roster{"R_SEASON_UPDATE_ROSTERNO", {2}, "02"};
const Case<Body::A_SEASON_UPDATE_ROSTERNO> rosterSet{"A_SEASON_UPDATE_ROSTERNO", {2}, "00 02"};
const Case<Body::R_SEASON_MATCHSTART> start{"R_SEASON_MATCHSTART", {3}, "03"};
const Case<Body::A_SEASON_MATCHSTART> started{"A_SEASON_MATCHSTART", {3, 1}, "00 03 01000000"};
// The address is ASCII text: a character count, one byte each; port 12345.
const Case<Body::E_MATCH_SERVER> matchServer{"E_MATCH_SERVER", {77, 1, "127.0.0.1", 12345},
                                             "00 4d000000 01 0900 3132372e302e302e31 3930"};

// The match server's login answer: user key, the address as UTF-16 text, port 9000.
const Case<BodyAx::A_ACCOUNT_LOGIN> matchLogin{"AX A_ACCOUNT_LOGIN", {7, "h", 9000}, "00 07000000 0200 6800 2823"};

// Builds the snapshot with or without its list entries. The two teams are set in both forms
// because they are a fixed pair without a count, and so are the three runner slots, which go out
// as zeros when unset.
BodyAx::E_MATCH_INFO FullState(bool entries) {
    BodyAx::E_MATCH_INFO info;
    info.inning = {1, 0, 0, 0, 0};
    info.playSpeed = 2;
    info.playTimeMs = 999;
    info.startDate = 45000.5;
    info.teams = {{{202003, 1, 2, 0, 0, {1, 2, 3, 4}}, {202001, 3, 4, 5, 300, {0, 0, 0, 0}}}};
    if (entries) {
        info.players = {{202003, 10001, 5, 1, 1, 2, 0}};
        info.lineup = {{202003, 10001, 7, 3}};
        info.scores = {{1, 0, 2}};
        info.runners[0] = {1001, 10011};
    }
    return info;
}
// The part both snapshots share: five inning bytes, speed, time, the start date as a double, then
// 31 bytes for each team, 83 bytes in all. The last team number before the four int32 is an int16:
// 300 is 2c01.
#define STATE_AND_TEAMS                                                                                     \
    "01 00 00 00 00  02000000 e7030000 0000000010f9e540 "                                                   \
    "13150300 01000000 02000000 00 0000 01000000 02000000 03000000 04000000 "                               \
    "11150300 03000000 04000000 05 2c01 00000000 00000000 00000000 00000000 "
const Case<BodyAx::E_MATCH_INFO> fullState{
    "AX E_MATCH_INFO", FullState(true),
    STATE_AND_TEAMS "01 13150300 11270000 05000000 01000000 01000000 02 00  01 13150300 11270000 07 03  01 01 00 02 "
                    "e9030000 1b270000 00000000 00000000 00000000 00000000"};
// Three zero counts, then 24 zero bytes for three runner slots of two int32 each: 83 + 3 + 24 =
// 110 bytes.
const Case<BodyAx::E_MATCH_INFO> bareState{"AX E_MATCH_INFO empty", FullState(false),
                                           STATE_AND_TEAMS "00 00 00 " "000000000000000000000000000000000000000000000000"};

// Inning 7, bottom, 2 outs, strike 1, balls 3, 61 s in: without scores, 48 bytes.
const Case<BodyAx::E_MATCH_TURN> turn{"AX E_MATCH_TURN",
                                      {{7, 1, 2, 1, 3}, 61000, {{{202003, 4, 57}, {202001, 2, 12}}}, {}, {}},
                                      "07 01 02 01 03 48ee0000 13150300 04 3900 11150300 02 0c00 00 "
                                      "000000000000000000000000000000000000000000000000"};
// One score entry adds three bytes to the 48, giving 51. The runner sits in the middle slot, so
// the bytes also fix the order of the slots.
const Case<BodyAx::E_MATCH_TURN> turnScored{"AX E_MATCH_TURN scored",
                                            {{1, 0, 1, 0, 0}, 20000, {{{202003, 1, 5}, {202001, 0, 0}}}, {{1, 0, 1}},
                                             {{{0, 0}, {1001, 10012}, {0, 0}}}},
                                            "01 00 01 00 00 204e0000 13150300 01 0500 11150300 00 0000 01 01 00 01 "
                                            "00000000 00000000 e9030000 1c270000 00000000 00000000"};
const Case<BodyAx::N_USER_STATUS> watching{"AX N_USER_STATUS", {4}, "04"};

// The two sides are always sent; the flag decides only whether the list of player records has an
// entry.
BodyAx::E_MATCH_END GameEnd(bool records) {
    BodyAx::E_MATCH_END end;
    end.matchNo = 4;
    end.sides = {{{202003, 5, 0, 10001, 600}, {202001, 2, 1, 10002, 600}}};
    if (records) end.records = {Counting(202001, 10003, 1)};
    return end;
}
// The match number and two sides of 17 bytes, 38 bytes in all; 600 is 58020000. The count of the
// records follows in each case.
#define GAME_END "04000000 13150300 05000000 00 11270000 58020000 11150300 02000000 01 12270000 58020000 "
const Case<BodyAx::E_MATCH_END> gameEnd{"AX E_MATCH_END", GameEnd(true), GAME_END "01 11150300 13270000 " ONE_TO_18};
const Case<BodyAx::E_MATCH_END> gameEndBare{"AX E_MATCH_END without records", GameEnd(false), GAME_END "00"};
const Case<BodyAx::E_ROUND_END> roundEnd{"AX E_ROUND_END", {3, 2}, "03000000 02"};

}  // namespace

}  // namespace SeasonBodiesTestLocal
