/*
 * Pairs the versus-match bodies with their wire bytes, then tests what reading and writing refuse.
 * Builder functions supply full sample bodies for the cases, and the refusal test takes those
 * samples and spoils one field of each. Events often wrap the matching notice, hence the doubled
 * braces, and then carry the same bytes. Enum values, flags and most small counts are single
 * bytes, and floats are four-byte IEEE values. The closing tests cover the warning for a dropped
 * body, the choice of a body type by number and the limit on a list's length.
 */
#include "tests/base/net/body/BodyCases.h"

#include "base/net/body/BodyCheck.h"
#include "base/net/body/Catalogue.h"
#include "base/net/body/VersusBodies.h"
#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace VersusBodiesTestLocal {

namespace {

using namespace Net::BodyAx;
using BodyCases::Case;
using Net::Body::PlayerRecordEntry;
using Net::Body::SituationEntry;
using Match::InningType;
using Match::MatchStatus;
namespace Mech = Vesk::Mechanism;
using Role = Mech::E_PLAYER_POSITION;

// Card ids as they travel: 7001 59 1b 00 00, 7101 bd 1b 00 00, 7102 be 1b 00 00.
constexpr int Pitcher = 7001;
constexpr int Batter = 7101;
constexpr int Substitute = 7102;

// --- Users' states and match-state synchronisation ---

const Case<N_PLAYER_STATUS> playerStatus{"N_PLAYER_STATUS", {Match::MatchPlayerStatus::Loading}, "03"};
// The server's int32 each side, the state and the batters that side's pitcher has faced.
const Case<E_PLAYER_STATUS> playerStatusEvent{
    "E_PLAYER_STATUS",
    {0x01020304, Match::MatchPlayerStatus::Play, 3, 0, Match::MatchPlayerStatus::View, 4},
    "04030201 05 03  00000000 06 04"};
const Case<N_MATCH_STATUS> matchStatus{"N_MATCH_STATUS", {MatchStatus::Start}, "03"};
// The inner braces are the notice's own fields, and the event sends them with nothing added.
const Case<E_MATCH_STATUS> matchStatusEvent{"E_MATCH_STATUS", {{MatchStatus::Intro}}, "06"};

// Gives neighbouring fields different values where it can, so that two fields swapped on the wire
// change the bytes. It also serves the refusal test, which alters only the half and expects the
// whole snapshot to be refused.
E_MATCH_INFO_VERSUS Snapshot() {
    E_MATCH_INFO_VERSUS info;
    info.watch = 1;
    info.matchStatus = MatchStatus::Wait;
    info.homePitchCount = 12;
    info.awayPitchCount = 7;
    info.homeBattingIndex = 2;
    info.awayBattingIndex = 3;
    info.inningType = InningType::Bottom;
    info.inning = 4;
    info.outs = 1;
    info.strikes = 2;
    info.balls = 3;
    info.scores = {{1, 0, 2}, {1, 1, 0}};
    info.homePitchers = {{Pitcher, 5, 9}};
    info.awayBatters = {{Batter, 1, 3}};
    // An entry is an int32, here 0, and then the substitution: a byte and two card ids, 13 bytes.
    // In the expected bytes this away list comes first of the two change lists.
    info.awayChanges = {{0, {3, Batter, Substitute}}};
    info.runners = {{{Batter, Pitcher}, {0, 0}, {0, 0}}};
    info.winPitcherID = Pitcher;
    info.homePauseCount = 2;
    info.awayPauseCount = 3;
    return info;
}
// Watch, phase, pitch counts, batting indexes, half, inning and count; the scores with an int16
// count; four record lists, two change lists, three runners, three decision pitchers, two pauses.
const Case<E_MATCH_INFO_VERSUS> snapshot{
    "E_MATCH_INFO versus", Snapshot(),
    "01 19 0c000000 07000000 02 03 01 04 01 02 03"
    " 0200 01 00 0200  01 01 0000"
    " 01 591b0000 05 09  00  00  01 bd1b0000 01 03"
    " 01 00000000 03 bd1b0000 be1b0000  00"
    " bd1b0000 591b0000  00000000 00000000  00000000 00000000"
    " 591b0000 00000000 00000000  02000000 03000000"};
// Only the phase is set; the rest keeps the body's defaults, which the case below pins down as
// zeros.
E_MATCH_INFO_VERSUS EmptySnapshot() {
    E_MATCH_INFO_VERSUS info;
    info.matchStatus = MatchStatus::Ready;
    return info;
}
// The 88 digits are 44 zero bytes: 24 for three runners, 12 for three decision pitchers and 8 for
// two pause counts. The score count takes two bytes even when empty. The adjacent literals join
// first, and the string is then appended to the result.
const Case<E_MATCH_INFO_VERSUS> emptySnapshot{
    "E_MATCH_INFO versus, empty", EmptySnapshot(),
    "00 02 00000000 00000000 00 00 00 00 00 00 00  0000  00 00 00 00  00 00" + std::string(88, '0')};

// The five numbers in the first inner braces are int16, while the 4 before them and the 5 after
// the cards are single bytes. The empty middle card slot is sent as zero, since the three slots
// have no count.
const Case<E_MATCH_BATTER_ADMISSION> batterAdmission{
    "E_MATCH_BATTER_ADMISSION", {4, {3, 1, 0, 0, 1}, {Batter, 0, Substitute}, 5, InningType::Top},
    "04 0300 0100 0000 0000 0100  bd1b0000 00000000 be1b0000  05 00"};
const Case<E_MATCH_RUNNER_INFO> runnerInfo{"E_MATCH_RUNNER_INFO", {{0, Batter, 0}, 2, InningType::Bottom},
                                           "00000000 bd1b0000 00000000 02 01"};
// Batting index, side, a byte not used, both sides' hits, errors and walks, both scores.
const Case<E_MATCH_INNING_CHANGE> inningChange{"E_MATCH_INNING_CHANGE", {2, 1, 0, {5, 1, 2}, {3, 0, 1}, 4, 6},
                                               "02 01 00  0500 0100 0200  0300 0000 0100  04 06"};
const Case<E_MATCH_GAME_SCORE> gameScore{"E_MATCH_GAME_SCORE", {3, 2}, "03 02"};
// Two lists, each with its own count byte: a pitcher's record of one card and four bytes, then a
// substitution of one byte and two cards. The new card 7002 is 5a1b0000.
const Case<E_MATCH_TEAM_ADJUST> teamAdjust{"E_MATCH_TEAM_ADJUST",
                                           {1, {{Pitcher, 1, 8, 0, 0}}, {{6, Pitcher, 7002}}},
                                           "01  01 591b0000 01 08 00 00  01 06 591b0000 5a1b0000"};
const Case<E_MATCH_TEAM_ADJUST> emptyTeamAdjust{"E_MATCH_TEAM_ADJUST, empty", {0, {}, {}}, "00 00 00"};
// Each entry: card, inning, half, situation, the reserved 1, position, index, overall, extra.
const Case<N_MATCH_SITUATION> situation{
    "N_MATCH_SITUATION",
    {{{Batter, 3, InningType::Bottom, 4, 1, PlayerPosition::SS, 2, 70, 0},
      {Pitcher, 3, InningType::Bottom, 13, 1, PlayerPosition::None, 0, 0, 0}}},
    "02  bd1b0000 03 01 04 01 06 02 46 00  591b0000 03 01 0d 01 ff 00 00 00"};
// Each event entry puts an int32, here 12 (0c000000), before the same twelve-byte situation record
// the notice uses.
const Case<E_MATCH_SITUATION> situationEvent{
    "E_MATCH_SITUATION", {{{12, {Batter, 3, InningType::Top, 0, 0, PlayerPosition::CF, 1, 2, 3}}}},
    "01 0c000000 bd1b0000 03 00 00 00 08 01 02 03"};
const Case<N_MATCH_EMOTICON> emoticon{"N_MATCH_EMOTICON", {5, true}, "05000000 01"};
const Case<E_MATCH_EMOTICON> emoticonEvent{"E_MATCH_EMOTICON", {{9, false}}, "09000000 00"};
const Case<E_BM_USER_OUT> userOut{"E_BM_USER_OUT", {2, 0}, "02 00000000"};
// The second list is empty and is sent as its count alone, the final 00.
const Case<E_VERSUS_BUFF_SYNC> buffSync{"E_VERSUS_BUFF_SYNC", {1, {{7, 1, 2}}, {}}, "01000000 01 07000000 01 02 00"};

// --- Pitch and play exchange ---

N_MATCH_PREPARE2THROW_PITCHER_COMPLETE PitcherHalf() {
    // BaseType::Max, sent as 05, fills the pick-off base. The refusal test changes this base to
    // None and expects the whole throw to be refused, so the two values are not interchangeable.
    return {3, 0.5f, 0.25f, 0, 0, 1.0f, -1.0f, CarelessPitchType::HitByPitch, Match::PitchRelease::Good,
            Match::BaseType::Max, false};
}
// Three steal delays as floats, then three single bytes; the event places these 15 bytes whole in
// the middle of the pitcher's.
N_MATCH_PREPARE2THROW_BATTER_COMPLETE BatterHalf() { return {{1.0f, 0, 0}, {3, 0, 2}}; }

const Case<N_MATCH_PREPARE2THROW_PITCHER_COMPLETE> pitcherHalf{
    "N_MATCH_PREPARE2THROW_PITCHER_COMPLETE", PitcherHalf(),
    "03000000 0000003f 0000803e 00000000 00000000 0000803f 000080bf 01 02 05 00"};
const Case<N_MATCH_PREPARE2THROW_BATTER_COMPLETE> batterHalf{"N_MATCH_PREPARE2THROW_BATTER_COMPLETE", BatterHalf(),
                                                             "0000803f 00000000 00000000 03 00 02"};
// The pitcher's fields around the batter's.
const Case<E_MATCH_THROW> pitch{"E_MATCH_THROW", E_MATCH_THROW::Combine(PitcherHalf(), BatterHalf()),
                                "03000000 0000003f 0000803e 00000000 00000000 0000803f 000080bf"
                                " 0000803f 00000000 00000000 03 00 02  01 02 05 00"};
const Case<E_MATCH_PREPARE2THROW> prepare{"E_MATCH_PREPARE2THROW", {}, ""};
const Case<E_MATCH_PREPARE2THROW_PITCHER_COMPLETE> pitcherComplete{"E_MATCH_PREPARE2THROW_PITCHER_COMPLETE", {}, ""};
// Unlike the pitcher's event, which is empty, this one carries the swing zone as one byte. The
// refusal test sends 11 in the same place.
const Case<E_MATCH_PREPARE2THROW_BATTER_COMPLETE> batterComplete{"E_MATCH_PREPARE2THROW_BATTER_COMPLETE",
                                                                 {SwingzoneArea::Mid_center}, "05"};
// 7.25 of stamina used: 725 hundredths.
const Case<N_MATCH_BALL_COUNT> ballCount{"N_MATCH_BALL_COUNT", {false, 1, 4, 725}, "00 01 04 d502"};
// The fourth number is an int16 (13 is 0d00), and the seven counters after it are single bytes
// without a count in front, so the body has a fixed 12 bytes.
const Case<E_MATCH_BALL_COUNT> ballCountEvent{"E_MATCH_BALL_COUNT", {2, 2, 4, 13, {3, 1, 2, 0, 0, 0, 0}},
                                              "02 02 04 0d00 03 01 02 00 00 00 00"};
const Case<N_MATCH_BUNT> bunt{"N_MATCH_BUNT", {true, Match::BuntType::Right}, "01 01"};
const Case<E_MATCH_BUNT> buntEvent{"E_MATCH_BUNT", {{false, Match::BuntType::Left}}, "00 00"};

// Eight floats, the swing type, the zone and a flag, two more floats, the hit result and a last
// flag: 32+3+8+2 = 45 bytes.
Swing TheSwing() {
    return {1.0f, 0.5f, 2.0f, 0.25f, -1.0f, 3.0f, 0, 0.5f, Mech::batter_swing::hit_power,
            Mech::strikezoneArea::mid_center, true, 2.0f, 0, Match::HitResult::GroundBall, false};
}
// Eight single bytes, eight floats and an int32: 44 bytes, or 45 with the flag that announces the
// catch.
SwingCatch TheCatch() {
    return {Mech::HITBALL_CATCH_TYPE::EasyOutfieldFly_Long, Role::ePP_CF, 2, 1, 3, 4, true, false, 1.0f, 2.0f, 0.5f,
            3.0f, 0.25f, 4.0f, -1.0f, 0, 7};
}
// This string and CatchHex stand above the cases that join them because objects at namespace scope
// in one source file are initialized in the order they are defined. A case placed higher would
// read a string not yet built.
const std::string SwingHex =
    "0000803f 0000003f 00000040 0000803e 000080bf 00004040 00000000 0000003f 01 05 01 00000040 00000000 0a 00";
// Starts with the 01 that says a catch follows, so it can be appended directly to SwingHex.
const std::string CatchHex =
    "01  05 08 02 01 03 04 01 00"
    " 0000803f 00000040 0000003f 00004040 0000803e 00008040 000080bf 00000000 07000000";

// Without a catch the notice still carries the block, as zeros: 90 bytes either way.
const Case<N_MATCH_SWING> swing{"N_MATCH_SWING", {TheSwing(), std::nullopt}, SwingHex + " 00" + std::string(88, '0')};
// With the catch present, notice and event carry the same 90 bytes; the two layouts differ only
// when it is absent.
const Case<N_MATCH_SWING> swingCaught{"N_MATCH_SWING with a catch", {TheSwing(), TheCatch()}, SwingHex + CatchHex};
// The event carries the catch only after its flag.
const Case<E_MATCH_SWING> swingEvent{"E_MATCH_SWING", {TheSwing(), std::nullopt}, SwingHex + " 00"};
const Case<E_MATCH_SWING> swingEventCaught{"E_MATCH_SWING with a catch", {TheSwing(), TheCatch()},
                                           SwingHex + CatchHex};
// Changes nothing but the swing type, to show that a missed swing still sends every other field.
Swing NoSwing() {
    Swing s = TheSwing();
    s.swingType = Mech::batter_swing::none;
    return s;
}
// The swing type none travels as ff, so a check of the field has to let that value through along
// with the small numbers. The length stays 45 bytes plus the catch flag.
const Case<E_MATCH_SWING> noSwing{"E_MATCH_SWING without a swing", {NoSwing(), std::nullopt},
                                  "0000803f 0000003f 00000040 0000803e 000080bf 00004040 00000000 0000003f ff 05 01 "
                                  "00000040 00000000 0a 00 00"};
const Case<N_MATCH_HIT> hit{"N_MATCH_HIT", {Match::HitResult::Strike}, "01"};
const Case<E_MATCH_HIT> hitEvent{"E_MATCH_HIT", {}, ""};
// NotOut is 0e, 14. The refusal test uses 15, the next number, as a value outside the enum.
const Case<N_MATCH_THROWEND> throwEnd{"N_MATCH_THROWEND", {Match::HitResult::NotOut, true, 1.0f, 2.0f, 0.5f, 0.25f, 3.0f},
                                      "0e 01 0000803f 00000040 0000003f 0000803e 00004040"};
const Case<E_MATCH_THROWEND> throwEndEvent{"E_MATCH_THROWEND", {{Match::HitResult::Ball, false, 0, 0, 0, 0, 0}},
                                           "02 00" + std::string(40, '0')};
const Case<N_MATCH_SWITCH_DEFFORM> shift{"N_MATCH_SWITCH_DEFFORM", {0x01020304}, "04030201"};
const Case<E_MATCH_SWITCH_DEFFORM> shiftEvent{"E_MATCH_SWITCH_DEFFORM", {{7}}, "07000000"};
const Case<N_MATCH_DEFENDER_ERROR> defenderError{"N_MATCH_DEFENDER_ERROR", {Batter}, "bd1b0000"};

// One zone and two directions. The zone keeps totals and counts in two separate arrays of nine,
// but the wire interleaves them pair by pair: total 1 with count 1 gives 0100 0100, total 2 with
// count 0 gives 0200 0000.
N_MATCH_PLAYPATTERN Pattern() {
    N_MATCH_PLAYPATTERN notice;
    notice.pattern.zones = {{true, false, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 0, 1, 0, 1, 0, 1, 0, 1}}};
    notice.pattern.directions = {{0, {1, 2, 3}}, {1, {0, 0, 4}}};
    return notice;
}
// A zone: pitcher and left flags, then nine pairs of total and count; a direction: its index and
// three counts; all counts int16.
const Case<N_MATCH_PLAYPATTERN> pattern{
    "N_MATCH_PLAYPATTERN", Pattern(),
    "01 01 00  0100 0100 0200 0000 0300 0100 0400 0000 0500 0100 0600 0000 0700 0100 0800 0000 0900 0100"
    " 02  00 0100 0200 0300  01 0000 0000 0400"};
// Two zero counts, one for the zones and one for the directions.
const Case<N_MATCH_PLAYPATTERN> noPattern{"N_MATCH_PLAYPATTERN without a pattern", {}, "00 00"};

// --- Pause, substitution and the in-game turn reports ---

const Case<N_MATCH_PAUSE> pause{"N_MATCH_PAUSE", {true, true, 1}, "01 01 01"};
// The two numbers are int32 here, whereas the notice above sends its single number as a byte.
const Case<E_MATCH_PAUSE> pauseEvent{"E_MATCH_PAUSE", {true, false, 2, 3}, "01 00 02000000 03000000"};
const Case<N_MATCH_PLAYER_CHANGE> change{"N_MATCH_PLAYER_CHANGE", {true, {{2, 7, 9}}}, "01 01 02 07000000 09000000"};
const Case<N_MATCH_PLAYER_CHANGE> noChange{"N_MATCH_PLAYER_CHANGE, empty", {false, {}}, "00 00"};
// Code 0 is the form that carries the list: code, side, count, then the substitutions.
const Case<E_MATCH_PLAYER_CHANGE> changeEvent{"E_MATCH_PLAYER_CHANGE", {0, true, {{2, 7, 9}}},
                                              "00 01 01 02 07000000 09000000"};
// Any other code: the side follows it, no list.
const Case<E_MATCH_PLAYER_CHANGE> changeHeld{"E_MATCH_PLAYER_CHANGE still paused", {2, false, {}}, "02 00"};

// Fills one entry in each kind of block and leaves the away pitchers and home batters empty. The
// game number 0x01020304 has four different bytes, so a wrong byte order shows at once.
N_MATCH_INGAME_TURNEND TurnEnd() {
    N_MATCH_INGAME_TURNEND report;
    report.playInningScore = 2;
    report.pitcherStamina = 725;
    report.pitchCount = 12;
    report.batterIndex = 3;
    report.gameNo = 0x01020304;
    report.hitResult = Match::HitResult::Homerun;
    report.outCount = 1;
    report.ballCount = 2;
    report.homePitchers = {{Pitcher, 1, 3}};
    report.awayBatters = {{Batter, 6, 1}};
    report.situations = {{Batter, 1, InningType::Top, 3, 0, PlayerPosition::CF, 1, 0, 0}};
    report.runners = {{{Batter, Pitcher}, {0, 0}, {0, 0}}};
    report.winPitcherID = Pitcher;
    report.stamina = {{Pitcher, 40}};
    return report;
}
const Case<N_MATCH_INGAME_TURNEND> turnEnd{
    "N_MATCH_INGAME_TURNEND", TurnEnd(),
    "02 d502 0c000000 03 04030201 0c 01 00 02"
    "  01 591b0000 01 03  00  00  01 bd1b0000 06 01"
    "  01 bd1b0000 01 00 03 00 08 01 00 00"
    "  bd1b0000 591b0000 00000000 00000000 00000000 00000000"
    "  591b0000 00000000 00000000  01 591b0000 28"};
// Nothing to report: the head, five empty blocks, six int32 zeros for the runners, three for the
// decisions and an empty stamina block.
const Case<N_MATCH_INGAME_TURNEND> emptyTurnEnd{"N_MATCH_INGAME_TURNEND, empty", {},
                                                "00 0000 00000000 00 00000000 00 00 00 00  00 00 00 00 00" +
                                                    std::string(48 + 24, '0') + " 00"};
// The game number is an int32, the half and the inning are bytes. The answer below puts a result
// byte first and does not repeat the number.
const Case<R_MATCH_INGAME_INNING_CHANGE> inningRequest{"R_MATCH_INGAME_INNING_CHANGE",
                                                       {0x01020304, InningType::Bottom, 5}, "04030201 01 05"};
const Case<A_MATCH_INGAME_INNING_CHANGE> inningAnswer{"A_MATCH_INGAME_INNING_CHANGE", {InningType::Bottom, 1},
                                                      "00 01 01"};
const Case<R_MATCH_INGAME_PLAYER_CHANGE> changeRequest{"R_MATCH_INGAME_PLAYER_CHANGE",
                                                       {Match::FieldType::Home, {{1, 11, 12}}},
                                                       "01 01 01 0b000000 0c000000"};
// The first 00 is the result byte, which the body value does not hold; the side, the list count
// and the substitution follow.
const Case<A_MATCH_INGAME_PLAYER_CHANGE> changeAnswer{"A_MATCH_INGAME_PLAYER_CHANGE", {1, {{1, 11, 12}}},
                                                      "00 01 01 01 0b000000 0c000000"};

// --- Mechanism relay messages ---

// A move to second (type 3, no look-at): 2 + 30 + 100.
const Case<N_MATCH_ATTACKER_CHANGE_TOBASE> runnerMove{"N_MATCH_ATTACKER_CHANGE_TOBASE",
                                                      {1, 50, 1.0f, 2.0f, 3.0f, 132, 1.0f, 1.5f},
                                                      "01 32 0000803f 00000040 00004040 84 0000803f 0000c03f"};
const Case<E_MATCH_ATTACKER_CHANGE_TOBASE> runnerMotion{"E_MATCH_ATTACKER_CHANGE_TOBASE",
                                                        {{0, 75, 0.25f, 2.0f, -1.0f, 4, 0, 0}},
                                                        "00 4b 0000803e 00000040 000080bf 04 00000000 00000000"};
// Three single bytes: the runner's index and two bases.
const Case<N_MATCH_ATTACKER_BASE_REACH> baseReach{"N_MATCH_ATTACKER_BASE_REACH",
                                                  {2, Mech::MBaseType::Base2, Mech::MBaseType::Base2}, "02 02 02"};
// The index here is 10, yet the refusal test expects 4 to be refused, so the field's rule is not
// simply an upper limit of 10.
const Case<E_MATCH_ATTACKER_BASE_REACH> baseReachEvent{
    "E_MATCH_ATTACKER_BASE_REACH", {{10, Mech::MBaseType::None, Mech::MBaseType::None}}, "0a 00 00"};
// Two bytes for role and base, six floats and an int32, 30 bytes. The closing 1 is therefore
// 01000000 and not a single byte.
const Case<N_MATCH_DEFENDER_RUN_TO_BASE> runToBase{
    "N_MATCH_DEFENDER_RUN_TO_BASE", {Role::ePP_1B, Mech::MBaseType::Base1, 0.5f, 1.5f, -1.0f, 2.0f, 0, 3.0f, 1},
    "03 01 0000003f 0000c03f 000080bf 00000040 00000000 00004040 01000000"};
const Case<E_MATCH_DEFENDER_RUN_TO_BASE> runToBaseEvent{
    "E_MATCH_DEFENDER_RUN_TO_BASE", {{Role::ePP_SS, Mech::MBaseType::Base2, 0, 1.0f, 0, 0, 0, 0, 0}},
    "06 02 00000000 0000803f 00000000 00000000 00000000 00000000 00000000"};
// Three bytes, nine floats, four flags, two int32 and the rounding flag: 3+36+4+8+1 = 52 bytes.
// The second int32, 261, is 05010000, which a one-byte field could not hold.
const Case<N_MATCH_DEFENDER_THROW> defenderThrow{
    "N_MATCH_DEFENDER_THROW",
    {Role::ePP_SS, Role::ePP_1B, Mech::MBaseType::Base1, 1.0f, 0.5f, 2.0f, 0.25f, 0.5f, 1.0f, 0, 3.0f, 4.0f, true,
     false, true, false, 11, 261, false},
    "06 03 01 0000803f 0000003f 00000040 0000803e 0000003f 0000803f 00000000 00004040 00008040"
    " 01 00 01 00 0b000000 05010000 00"};
// Sets just the fields a rounding throw needs here and leaves the rest at their defaults. The
// refusal test reuses it with a runner as the target.
N_MATCH_DEFENDER_THROW Rounding() {
    N_MATCH_DEFENDER_THROW rounding;
    rounding.throwPlayer = Role::ePP_CF;
    rounding.targetPlayer = Role::ePP_SS;
    rounding.time = 2.0f;
    rounding.motionParameter = 4;
    rounding.isRounding = true;
    return rounding;
}
// A rounding throw has the throw's 52 bytes; only the last bool tells it apart.
const Case<E_MATCH_DEFENDER_THROW> roundingThrow{"E_MATCH_DEFENDER_THROW rounding", {Rounding()},
                                                 "08 06 00" + std::string(24, '0') + " 00000040" +
                                                     std::string(40, '0') + " 00000000 04000000 00000000 01"};
const Case<N_MATCH_DEFENDER_BASE_REACH> forcePlay{"N_MATCH_DEFENDER_BASE_REACH", {10, 0, true}, "0a 00 01"};
const Case<E_MATCH_DEFENDER_BASE_REACH> forcePlayEvent{"E_MATCH_DEFENDER_BASE_REACH", {{1, 6, false}}, "01 06 00"};
const Case<N_MATCH_DEFENDER_BASE_TAG> tagPlay{"N_MATCH_DEFENDER_BASE_TAG", {{2, 0, true}}, "02 00 01"};
const Case<E_MATCH_DEFENDER_BASE_TAG> tagPlayEvent{"E_MATCH_DEFENDER_BASE_TAG", {{3, 4, false}}, "03 04 00"};
// The target role is a runner, 0b, and the last field is an int32: 70001 is 71110100.
const Case<N_MATCH_TAG> tag{"N_MATCH_TAG",
                            {Role::ePP_SS, Mech::MBaseType::Base2, Mech::BASE_TAG_TYPE::Base_Tag_Cast,
                             Role::ePP_RUNNER_1B, 0.5f, 1.5f, 70001},
                            "06 02 01 0b 0000003f 0000c03f 71110100"};
// Role ePP_NONE, sent as 00, stands for a tag with no target. The refusal test puts a fielder in
// this place instead, which is not accepted.
const Case<E_MATCH_TAG> tagEvent{"E_MATCH_TAG without a runner",
                                 {{Role::ePP_2B, Mech::MBaseType::Base1, Mech::BASE_TAG_TYPE::Base_Tag_Cancel,
                                   Role::ePP_NONE, 0, 0, 0}},
                                 "04 01 03 00 00000000 00000000 00000000"};
// Role and action are single bytes, followed by four floats: 18 bytes.
const Case<N_MATCH_FORMATION_BEHAV> formation{
    "N_MATCH_FORMATION_BEHAV", {Role::ePP_CF, Mech::FIELD_FORMATION_BEHAVIOUR::Dash_To_Ball, 0.25f, 1.0f, -1.0f, 2.0f},
    "08 03 0000803e 0000803f 000080bf 00000040"};
const Case<E_MATCH_FORMATION_BEHAV> formationEvent{
    "E_MATCH_FORMATION_BEHAV", {{Role::ePP_P, Mech::FIELD_FORMATION_BEHAVIOUR::Base_Ready, 0, 0, 0, 0}},
    "01 0b 00000000 00000000 00000000 00000000"};

// --- The latency probe ---

const Case<E_MATCH_LATENCY> latency{"E_MATCH_LATENCY", {7, 250}, "07000000 fa000000"};
// The answer carries just the first number of the probe, not the 250 that came with it.
const Case<N_MATCH_LATENCY> latencyAnswer{"N_MATCH_LATENCY", {7}, "07000000"};

// --- Fields that refuse their body ---

template <Net::MessageBody B>
std::function<void(Net::PacketRead&)> Reads() {
    return [](Net::PacketRead& reader) { Net::ReadBody<B>(reader); };
}

// Writes a body, including one with values its reader refuses. The rows are built outside
// EXPECT_THROW, so the bad value has to pass the writer for the reader to be the one tested.
template <Net::MessageBody B>
std::vector<std::uint8_t> Bytes(const B& body) {
    return Net::MessageBytes(body);
}

// Each row holds a body with one bad value and expects the read to throw MalformedBodyException.
// Most rows start from a body that is otherwise well formed, so that the named field is the reason
// for the refusal.
TEST(VersusBodies, AValueItsFieldCannotCarryRefusesTheBody) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    N_MATCH_THROWEND wild{};
    wild.x = inf;
    Swing nanSwing = TheSwing();
    nanSwing.hitY = nan;
    SwingCatch byRunner = TheCatch();
    byRunner.role = Role::ePP_RUNNER_1B;
    E_MATCH_THROW pickOffNone = E_MATCH_THROW::Combine(PitcherHalf(), BatterHalf());
    pickOffNone.holdBase = Match::BaseType::None;
    E_MATCH_THROW nanDelay = E_MATCH_THROW::Combine(PitcherHalf(), BatterHalf());
    // Spoils the last of the three delays, so a check that stopped after the first would not be
    // enough.
    nanDelay.stealDelay[2] = nan;
    E_MATCH_INFO_VERSUS noHalf = Snapshot();
    noHalf.inningType = InningType::Max;
    N_MATCH_DEFENDER_THROW toARunner = Rounding();
    toARunner.targetPlayer = Role::ePP_RUNNER_2B;
    // A local row type that hides BodyCases::Case inside this test. The bytes are stored already
    // written, and the reader type sits in the function beside them.
    struct Case {
        const char* name;
        std::function<void(Net::PacketRead&)> read;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"phase outside MatchStatus", Reads<E_MATCH_STATUS>(), {29}},
        {"user state outside MatchPlayerStatus", Reads<E_PLAYER_STATUS>(),
         Bytes(E_PLAYER_STATUS{0, static_cast<Match::MatchPlayerStatus>(8), 0, 0, Match::MatchPlayerStatus::Play, 0})},
        {"the half Max", Reads<E_MATCH_RUNNER_INFO>(), Bytes(E_MATCH_RUNNER_INFO{{0, 0, 0}, 1, InningType::Max})},
        {"snapshot in no half", Reads<E_MATCH_INFO_VERSUS>(), Bytes(noHalf)},
        {"hit result outside HitResult", Reads<E_MATCH_THROWEND>(),
         Bytes(E_MATCH_THROWEND{{static_cast<Match::HitResult>(15), false, 0, 0, 0, 0, 0}})},
        {"an infinite wild pitch", Reads<N_MATCH_THROWEND>(), Bytes(wild)},
        {"bunt type 2", Reads<E_MATCH_BUNT>(), Bytes(E_MATCH_BUNT{{true, static_cast<Match::BuntType>(2)}})},
        {"swing type 7", Reads<E_MATCH_SWING>(),
         Bytes(E_MATCH_SWING{[] {
                                 Swing s = TheSwing();
                                 s.swingType = static_cast<Mech::batter_swing>(7);
                                 return s;
                             }(),
                             std::nullopt})},
        {"a swing not finite", Reads<E_MATCH_SWING>(), Bytes(E_MATCH_SWING{nanSwing, std::nullopt})},
        {"a catch by a runner", Reads<N_MATCH_SWING>(), Bytes(N_MATCH_SWING{TheSwing(), byRunner})},
        {"pick-off base None", Reads<E_MATCH_THROW>(), Bytes(pickOffNone)},
        {"a steal delay not finite", Reads<E_MATCH_THROW>(), Bytes(nanDelay)},
        {"a throw to a runner", Reads<E_MATCH_DEFENDER_THROW>(), Bytes(E_MATCH_DEFENDER_THROW{toARunner})},
        {"a tag by a runner", Reads<E_MATCH_TAG>(),
         Bytes(E_MATCH_TAG{{Role::ePP_RUNNER_2B, Mech::MBaseType::Base1, Mech::BASE_TAG_TYPE::Base_Tag_Cast,
                            Role::ePP_NONE, 0, 0, 0}})},
        {"a tag of a fielder", Reads<E_MATCH_TAG>(),
         Bytes(E_MATCH_TAG{{Role::ePP_SS, Mech::MBaseType::Base1, Mech::BASE_TAG_TYPE::Base_Tag_Cast, Role::ePP_2B, 0,
                            0, 0}})},
        {"a run to base 9", Reads<E_MATCH_DEFENDER_RUN_TO_BASE>(),
         Bytes(E_MATCH_DEFENDER_RUN_TO_BASE{{Role::ePP_SS, static_cast<Mech::MBaseType>(9), 0, 0, 0, 0, 0, 0, 0}})},
        {"runner index 7", Reads<E_MATCH_ATTACKER_CHANGE_TOBASE>(),
         Bytes(E_MATCH_ATTACKER_CHANGE_TOBASE{{7, 50, 0, 0, 0, 0, 0, 0}})},
        {"base reach of index 4", Reads<E_MATCH_ATTACKER_BASE_REACH>(),
         Bytes(E_MATCH_ATTACKER_BASE_REACH{{4, Mech::MBaseType::Base1, Mech::MBaseType::Base1}})},
        {"position Max", Reads<E_MATCH_SITUATION>(),
         Bytes(E_MATCH_SITUATION{{{1, {Batter, 1, InningType::Top, 0, 0, PlayerPosition::Max, 0, 0, 0}}}})},
        {"formation action 200", Reads<E_MATCH_FORMATION_BEHAV>(),
         Bytes(E_MATCH_FORMATION_BEHAV{
             {Role::ePP_CF, static_cast<Mech::FIELD_FORMATION_BEHAVIOUR>(200), 0, 0, 0, 0}})},
        {"swing zone 11", Reads<E_MATCH_PREPARE2THROW_BATTER_COMPLETE>(), {11}},
        {"a negative score count", Reads<E_MATCH_INFO_VERSUS>(), BodyCases::Hex("00 02 00000000 00000000 00 00 00 00 00 00 00 ffff")},
    };
    // Every row gets a fresh reader over its own bytes, and SCOPED_TRACE adds the row's name to a
    // failure, as all rows share one EXPECT_THROW line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Net::PacketRead reader(Net::SERVER_TYPE::ASERVER, 0, c.bytes);
        EXPECT_THROW(c.read(reader), Net::MalformedBodyException);
    }
}

// Separates two kinds of failure. A complete body with a bad value is dropped with a warning that
// names the message and the value, while a body that ends too early throws EndOfStreamException
// through ReadOrDrop to the caller.
TEST(VersusBodies, ReadOrDropWarnsOfAMalformedBodyAndAShortOneStillThrows) {
    // Has to exist before the first read, or the warning would be logged before anything captures
    // it.
    Engine::LogCapture log;
    Net::PacketRead bad(Net::SERVER_TYPE::ASERVER, 0, {29});
    EXPECT_FALSE(Net::ReadOrDrop<E_MATCH_STATUS>(bad));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Recv - E_MATCH_STATUS dropped, bad phase 29"));
    // A game score needs two bytes, one for each side, so a single 0 runs out at the second.
    Net::PacketRead shortBody(Net::SERVER_TYPE::ASERVER, 0, {0});
    EXPECT_THROW(Net::ReadOrDrop<E_MATCH_GAME_SCORE>(shortBody), Net::EndOfStreamException);
}

// Looks a body type up by its number and checks that the type found is E_MATCH_INFO. The versus
// snapshot therefore has to be read by naming its type, as the rows above do.
TEST(VersusBodies, ADispatchByNumberFindsTheSeasonsSnapshotNotTheVersusOne) {
    // Starts as false so that the test also fails if the visitor is never called. The visitor gets
    // no body, just the type as its template argument.
    bool season = false;
    EXPECT_TRUE(Net::VisitBody(Net::AllBodies{}, Net::SERVER_TYPE::ASERVER,
                               static_cast<std::uint16_t>(Net::PROTOCOL_TYPE_AX::E_MATCH_INFO),
                               [&]<class B>() { season = std::is_same_v<B, E_MATCH_INFO>; }));
    EXPECT_TRUE(season);
}

// A list's count is one byte, so 255 is the most it can state; 256 would wrap to 00 and leave the
// reader taking the entries for other fields. The writer marks itself refused and logs an error
// instead of throwing.
TEST(VersusBodies, AListOfMoreThan255ChangesRefusesTheNotice) {
    Engine::LogCapture log;
    // 256 zeroed substitutions, the smallest list that does not fit.
    N_MATCH_PLAYER_CHANGE notice{false, std::vector<Substitution>(256)};
    Net::PacketWriter writer(Net::NumberOf<N_MATCH_PLAYER_CHANGE>());
    Net::WriteMessage(writer, notice);
    EXPECT_TRUE(writer.IsRefused());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "a list of 256 entries refused"));
}

}  // namespace

}  // namespace VersusBodiesTestLocal
