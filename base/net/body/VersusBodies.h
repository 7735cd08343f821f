#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/body/Records.h"
#include "base/play/BASE_TAG_TYPE.h"
#include "base/play/BattedBallEnums.h"
#include "base/play/CarelessPitchType.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/FormationEnums.h"
#include "base/play/MBaseType.h"
#include "base/play/MatchDataTypes.h"
#include "base/play/MatchTypes.h"
#include "base/play/PitchRelease.h"
#include "base/play/SwingzoneArea.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The match server's versus messages: the notices one client sends, the events the server relays
// or makes of them, and the two in-game requests with their answers. A field that holds what it
// cannot carry (an enumeration value outside its members, a float that is not finite, a role or
// base outside its range) makes the body unreadable: Read throws MalformedBodyException and the
// message is dropped whole (ReadOrDrop). An event that relays a notice unchanged derives from it.
namespace Net::BodyAx {

using Vesk::Mechanism::E_PLAYER_POSITION;
using Vesk::Mechanism::MBaseType;

constexpr SERVER_TYPE Versus = SERVER_TYPE::ASERVER;

// One substitution: the inning it happens in and the two card ids, as the campaign reports carry it.
using Substitution = Body::PlayerChangeEntry;

// --- Users' states and match-state synchronisation ---

struct N_PLAYER_STATUS {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_PLAYER_STATUS;
    Match::MatchPlayerStatus status = Match::MatchPlayerStatus::Init;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const N_PLAYER_STATUS&) const = default;
};

// Both users' states; the value beside each is the number of batters that side's pitcher has
// faced. The two int32 are the server's; the client does not read them.
struct E_PLAYER_STATUS {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_PLAYER_STATUS;
    std::int32_t awayUnused = 0;
    Match::MatchPlayerStatus away = Match::MatchPlayerStatus::Init;
    std::uint8_t awayValue = 0;
    std::int32_t homeUnused = 0;
    Match::MatchPlayerStatus home = Match::MatchPlayerStatus::Init;
    std::uint8_t homeValue = 0;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const E_PLAYER_STATUS&) const = default;
};

struct N_MATCH_STATUS {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_STATUS;
    Match::MatchStatus status = Match::MatchStatus::Init;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const N_MATCH_STATUS&) const = default;
};

// The server's phase of the match.
struct E_MATCH_STATUS : N_MATCH_STATUS {
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_STATUS;
    bool operator==(const E_MATCH_STATUS&) const = default;
};

// The whole match for a client that joins or rejoins a versus match. The season mode reads the
// same number with a layout of its own (E_MATCH_INFO); the versus reader reads this one.
struct E_MATCH_INFO_VERSUS {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_INFO;
    static constexpr bool SecondLayout = true;

    struct InningScore {
        std::uint8_t inning = 0;
        std::uint8_t inningType = 0;  // halves other than top and bottom are ignored
        std::int16_t runs = 0;
        void Read(PacketRead& reader);
        void Write(PacketWriter& writer) const;
        VESK_FIELDS(inning, inningType, runs)
        bool operator==(const InningScore&) const = default;
    };
    // A substitution after its sequence number (the game result's order; unused here).
    struct Change {
        std::int32_t sequence = 0;
        Substitution change;
        void Read(PacketRead& reader);
        void Write(PacketWriter& writer) const;
        VESK_FIELDS(sequence, change)
        bool operator==(const Change&) const = default;
    };
    // A runner and the pitcher charged with him; 0 for an empty base.
    using Runner = Body::RunnerEntry;

    std::uint8_t watch = 0;  // 1: this user watches
    Match::MatchStatus matchStatus = Match::MatchStatus::Init;
    std::int32_t homePitchCount = 0;
    std::int32_t awayPitchCount = 0;
    std::uint8_t homeBattingIndex = 0;
    std::uint8_t awayBattingIndex = 0;
    Match::InningType inningType = Match::InningType::Top;  // Top or Bottom
    std::uint8_t inning = 0;
    std::uint8_t outs = 0;
    std::uint8_t strikes = 0;
    std::uint8_t balls = 0;
    std::vector<InningScore> scores;  // an int16 count
    std::vector<Body::PlayerRecordEntry> homePitchers;
    std::vector<Body::PlayerRecordEntry> homeBatters;
    std::vector<Body::PlayerRecordEntry> awayPitchers;
    std::vector<Body::PlayerRecordEntry> awayBatters;
    std::vector<Change> awayChanges;
    std::vector<Change> homeChanges;
    std::array<Runner, 3> runners{};  // first, second, third base
    std::int32_t winPitcherID = 0;
    std::int32_t losePitcherID = 0;
    std::int32_t savePitcherID = 0;
    std::int32_t homePauseCount = 0;
    std::int32_t awayPauseCount = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const E_MATCH_INFO_VERSUS&) const = default;
};

// The next batter steps in: his at-bats, singles, doubles, triples and home runs, the runners'
// card ids on first to third (0 empty) and the half. A half other than Top or Bottom refuses it.
struct E_MATCH_BATTER_ADMISSION {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_BATTER_ADMISSION;
    std::uint8_t battingIndex = 0;
    std::array<std::uint16_t, 5> counts{};
    std::array<std::int32_t, 3> runners{};
    std::uint8_t inning = 0;
    Match::InningType inningType = Match::InningType::Top;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const E_MATCH_BATTER_ADMISSION&) const = default;
};

struct E_MATCH_RUNNER_INFO {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_RUNNER_INFO;
    std::array<std::int32_t, 3> runners{};
    std::uint8_t inning = 0;
    Match::InningType inningType = Match::InningType::Top;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const E_MATCH_RUNNER_INFO&) const = default;
};

// The half is over: the batting index of the side whose order is set (0 away, else home), each
// side's hits, errors and walks, and both scores.
struct E_MATCH_INNING_CHANGE {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_INNING_CHANGE;
    std::uint8_t battingIndex = 0;
    std::uint8_t side = 0;
    std::uint8_t unused = 0;
    std::array<std::uint16_t, 3> awayLine{};  // hits, errors, walks
    std::array<std::uint16_t, 3> homeLine{};
    std::uint8_t awayRuns = 0;
    std::uint8_t homeRuns = 0;
    bool home() const { return side != 0; }
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const E_MATCH_INNING_CHANGE&) const = default;
};

struct E_MATCH_GAME_SCORE {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_GAME_SCORE;
    std::uint8_t awayRuns = 0;
    std::uint8_t homeRuns = 0;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(awayRuns, homeRuns)
    bool operator==(const E_MATCH_GAME_SCORE&) const = default;
};

// One team's lineup and substitutions (side 0 away, else home). A lineup position outside
// PlayerPosition skips its entry when applied.
struct E_MATCH_TEAM_ADJUST {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_TEAM_ADJUST;
    struct Lineup {
        std::int32_t cardTID = 0;
        std::uint8_t position = 0;
        std::uint8_t lineupIndex = 0;
        std::uint8_t unused1 = 0;
        std::uint8_t unused2 = 0;
        void Read(PacketRead& reader);
        void Write(PacketWriter& writer) const;
        bool operator==(const Lineup&) const = default;
    };
    std::uint8_t side = 0;
    std::vector<Lineup> lineup;
    std::vector<Substitution> changes;
    bool home() const { return side != 0; }
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(side, lineup, changes)
    bool operator==(const E_MATCH_TEAM_ADJUST&) const = default;
};

// The defending side's new play-by-play entries (each with the reserved byte 1).
struct N_MATCH_SITUATION {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_SITUATION;
    std::vector<Body::SituationEntry> entries;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(entries)
    bool operator==(const N_MATCH_SITUATION&) const = default;
};

// Play-by-play entries from the server, each numbered by it (below 1: the next number).
struct E_MATCH_SITUATION {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_SITUATION;
    struct Entry {
        std::int32_t sequence = 0;
        Body::SituationEntry entry;
        void Read(PacketRead& reader);
        void Write(PacketWriter& writer) const;
        VESK_FIELDS(sequence, entry)
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(entries)
    bool operator==(const E_MATCH_SITUATION&) const = default;
};

struct N_MATCH_EMOTICON {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_EMOTICON;
    std::int32_t emoticonID = 0;
    bool isAttackTeam = false;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(emoticonID, isAttackTeam)
    bool operator==(const N_MATCH_EMOTICON&) const = default;
};

struct E_MATCH_EMOTICON : N_MATCH_EMOTICON {
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_EMOTICON;
    bool operator==(const E_MATCH_EMOTICON&) const = default;
};

// A penalty for a user; 2 turns this client into a watcher.
struct E_BM_USER_OUT {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_BM_USER_OUT;
    std::uint8_t paneltyType = 0;
    std::int32_t unused = 0;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(paneltyType, unused)
    bool operator==(const E_BM_USER_OUT&) const = default;
};

// The server's buffs of both users: read and dropped, the client keeps none of it.
struct E_VERSUS_BUFF_SYNC {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_VERSUS_BUFF_SYNC;
    struct Entry {
        std::int32_t id = 0;
        std::uint8_t first = 0;
        std::uint8_t second = 0;
        void Read(PacketRead& reader);
        void Write(PacketWriter& writer) const;
        VESK_FIELDS(id, first, second)
        bool operator==(const Entry&) const = default;
    };
    std::int32_t value = 0;
    std::vector<Entry> firstList;
    std::vector<Entry> secondList;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(value, firstList, secondList)
    bool operator==(const E_VERSUS_BUFF_SYNC&) const = default;
};

// --- Pitch and play exchange ---

// The defending side's pitch; the two floats after the movement are reserved (0). The pick-off
// base is Base_1 to Base_H, or Max for none.
struct N_MATCH_PREPARE2THROW_PITCHER_COMPLETE {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_PREPARE2THROW_PITCHER_COMPLETE;
    std::int32_t pitchTID = 0;
    float ballReachTime = 0;
    float ballMovement = 0;
    float reserved1 = 0;
    float reserved2 = 0;
    float pitchX = 0;
    float pitchY = 0;
    CarelessPitchType carelessPitch = CarelessPitchType::CenterPitch;
    Match::PitchRelease pitchRelease = Match::PitchRelease::Normal;
    Match::BaseType holdBase = Match::BaseType::Max;
    bool walk = false;  // an intentional walk
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const N_MATCH_PREPARE2THROW_PITCHER_COMPLETE&) const = default;
};

// The attacking side's runners: the steal delays from first, second and third, and a code per
// runner (bit 0 steal, bit 1 over-lead).
struct N_MATCH_PREPARE2THROW_BATTER_COMPLETE {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_PREPARE2THROW_BATTER_COMPLETE;
    std::array<float, 3> stealDelay{};
    std::array<std::uint8_t, 3> stealCode{};
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const N_MATCH_PREPARE2THROW_BATTER_COMPLETE&) const = default;
};

// The two halves as one pitch: the pitcher's fields around the batter's.
struct E_MATCH_THROW {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_THROW;
    std::int32_t pitchTID = 0;
    float ballReachTime = 0;
    float ballMovement = 0;
    float reserved1 = 0;
    float reserved2 = 0;
    float pitchX = 0;
    float pitchY = 0;
    std::array<float, 3> stealDelay{};
    std::array<std::uint8_t, 3> stealCode{};
    CarelessPitchType carelessPitch = CarelessPitchType::CenterPitch;
    Match::PitchRelease pitchRelease = Match::PitchRelease::Normal;
    Match::BaseType holdBase = Match::BaseType::Max;
    bool walk = false;

    static E_MATCH_THROW Combine(const N_MATCH_PREPARE2THROW_PITCHER_COMPLETE& pitcher,
                                 const N_MATCH_PREPARE2THROW_BATTER_COMPLETE& batter);
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const E_MATCH_THROW&) const = default;
};

// An event whose body the client does not read: it carries nothing.
template <PROTOCOL_TYPE_AX N>
struct EmptyEvent {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = N;
    void Read(PacketRead&) {}
    void Write(PacketWriter&) const {}
    bool operator==(const EmptyEvent&) const = default;
};

using E_MATCH_PREPARE2THROW = EmptyEvent<PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW>;
using E_MATCH_PREPARE2THROW_PITCHER_COMPLETE = EmptyEvent<PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW_PITCHER_COMPLETE>;
using E_MATCH_HIT = EmptyEvent<PROTOCOL_TYPE_AX::E_MATCH_HIT>;

struct E_MATCH_PREPARE2THROW_BATTER_COMPLETE {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW_BATTER_COMPLETE;
    SwingzoneArea swingzoneArea = SwingzoneArea::None;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const E_MATCH_PREPARE2THROW_BATTER_COMPLETE&) const = default;
};

// The defending side's count after an intentional walk; the stamina the pitcher has used, in
// hundredths cut towards zero.
struct N_MATCH_BALL_COUNT {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_BALL_COUNT;
    bool decreaseStamina = false;
    std::uint8_t strikes = 0;
    std::uint8_t balls = 0;
    std::int16_t staminaUsed = 0;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(decreaseStamina, strikes, balls, staminaUsed)
    bool operator==(const N_MATCH_BALL_COUNT&) const = default;
};

// The count and the defending pitcher's line: Outs, ER, PHit, PHomerun, Balls, BallD, OpponentBat.
struct E_MATCH_BALL_COUNT {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_BALL_COUNT;
    std::uint8_t outs = 0;
    std::uint8_t strikes = 0;
    std::uint8_t balls = 0;
    std::uint16_t pitchCount = 0;
    std::array<std::uint8_t, 7> records{};
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(outs, strikes, balls, pitchCount, records)
    bool operator==(const E_MATCH_BALL_COUNT&) const = default;
};

struct N_MATCH_BUNT {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_BUNT;
    bool isBuntReady = false;  // true after pressing, false after releasing
    Match::BuntType buntType = Match::BuntType::Left;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const N_MATCH_BUNT&) const = default;
};

struct E_MATCH_BUNT : N_MATCH_BUNT {
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_BUNT;
    bool operator==(const E_MATCH_BUNT&) const = default;
};

// The swing: where and how the bat met the ball, and the result the attacking side computed.
struct Swing {
    float hitX = 0, hitY = 0, hitZ = 0;
    float LHValue = 0, LRValue = 0, hitForce = 0;
    float indicatorX = 0, indicatorY = 0;  // the bat indicator
    Vesk::Mechanism::batter_swing swingType = Vesk::Mechanism::batter_swing::none;  // none travels as 255
    Vesk::Mechanism::strikezoneArea zone = Vesk::Mechanism::strikezoneArea::none;
    bool hitSlice = false;
    float sliceAngle = 0, slicePoint = 0;
    Match::HitResult hitResult = Match::HitResult::None;
    bool foul = false;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const Swing&) const = default;
};

// The defence's planned catch of the batted ball, as the defending side set it up.
struct SwingCatch {
    Vesk::Mechanism::HITBALL_CATCH_TYPE hitBallCatchType = Vesk::Mechanism::HITBALL_CATCH_TYPE::None;
    E_PLAYER_POSITION role = E_PLAYER_POSITION::ePP_P;  // a fielder
    std::uint8_t catchType = 0;
    std::uint8_t speedType = 0;
    std::uint8_t direction = 0;
    std::uint8_t moveType = 0;
    bool fly = false;
    bool fencePlay = false;
    float x = 0, z = 0, height = 0, time = 0, catchAngle = 0, ballSpeed = 0, averageSpeed = 0, remainTime = 0;
    std::int32_t motionParameter = 0;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const SwingCatch&) const = default;
};

// The notice always carries the catch block (zeros without a catch), so it has one length.
struct N_MATCH_SWING {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_SWING;
    Swing swing;
    std::optional<SwingCatch> catchInfo;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const N_MATCH_SWING&) const = default;
};

// The event carries the catch only after its flag 1.
struct E_MATCH_SWING {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_SWING;
    Swing swing;
    std::optional<SwingCatch> catchInfo;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const E_MATCH_SWING&) const = default;
};

struct N_MATCH_HIT {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_HIT;
    Match::HitResult hitResult = Match::HitResult::None;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const N_MATCH_HIT&) const = default;
};

// The end of the pitch on the attacking side: the result and the wild pitch (its start x and y).
struct N_MATCH_THROWEND {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_THROWEND;
    Match::HitResult hitResult = Match::HitResult::None;
    bool wildPitch = false;
    float x = 0, y = 0, lh = 0, lr = 0, power = 0;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const N_MATCH_THROWEND&) const = default;
};

struct E_MATCH_THROWEND : N_MATCH_THROWEND {
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_THROWEND;
    bool operator==(const E_MATCH_THROWEND&) const = default;
};

struct N_MATCH_SWITCH_DEFFORM {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_SWITCH_DEFFORM;
    std::int32_t shiftFormTID = 0;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(shiftFormTID)
    bool operator==(const N_MATCH_SWITCH_DEFFORM&) const = default;
};

struct E_MATCH_SWITCH_DEFFORM : N_MATCH_SWITCH_DEFFORM {
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_SWITCH_DEFFORM;
    bool operator==(const E_MATCH_SWITCH_DEFFORM&) const = default;
};

struct N_MATCH_DEFENDER_ERROR {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_ERROR;
    std::int32_t errorCardTID = 0;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(errorCardTID)
    bool operator==(const N_MATCH_DEFENDER_ERROR&) const = default;
};

struct N_MATCH_PLAYPATTERN {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_PLAYPATTERN;
    Body::PlayPattern pattern;
    void Read(PacketRead& reader) { pattern.Read(reader); }
    void Write(PacketWriter& writer) const { pattern.Write(writer); }
    bool operator==(const N_MATCH_PLAYPATTERN&) const = default;
};

// --- Pause, substitution and the in-game turn reports ---

struct N_MATCH_PAUSE {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_PAUSE;
    bool bDecease = false;  // the time-out counts against the team
    bool pause = false;     // false resumes
    std::uint8_t bAway = 0;  // 1: the calling team is the away team
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(bDecease, pause, bAway)
    bool operator==(const N_MATCH_PAUSE&) const = default;
};

// The server's pause flags and each side's time-outs left.
struct E_MATCH_PAUSE {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_PAUSE;
    bool homePause = false;
    bool awayPause = false;
    std::int32_t homeCount = 0;
    std::int32_t awayCount = 0;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(homePause, awayPause, homeCount, awayCount)
    bool operator==(const E_MATCH_PAUSE&) const = default;
};

struct N_MATCH_PLAYER_CHANGE {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_PLAYER_CHANGE;
    bool bAway = false;  // the changing team is the away team
    std::vector<Substitution> changes;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(bAway, changes)
    bool operator==(const N_MATCH_PLAYER_CHANGE&) const = default;
};

// The server's answer to a change: its code (0 the change, 1 the pause is over, 2 still paused),
// the changing side, and the changes when the code is 0. The side follows every code.
struct E_MATCH_PLAYER_CHANGE {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE;
    std::uint8_t code = 0;
    bool away = false;
    std::vector<Substitution> changes;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const E_MATCH_PLAYER_CHANGE&) const = default;
};

// The report of a finished turn, with the records, play-by-play and runners since the last one.
struct N_MATCH_INGAME_TURNEND {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_INGAME_TURNEND;
    static constexpr PACKET_ENCRYPT_TYPE Encryption = PACKET_ENCRYPT_TYPE::pET_AES;
    using Runner = Body::RunnerEntry;  // and the pitcher charged with him
    struct Stamina {
        std::int32_t cardTID = 0;
        std::uint8_t statValue = 0;
        void Read(PacketRead& reader);
        void Write(PacketWriter& writer) const;
        VESK_FIELDS(cardTID, statValue)
        bool operator==(const Stamina&) const = default;
    };
    std::uint8_t playInningScore = 0;
    std::int16_t pitcherStamina = 0;  // hundredths, cut towards zero
    std::int32_t pitchCount = 0;
    std::uint8_t batterIndex = 0;
    std::int32_t gameNo = 0;
    Match::HitResult hitResult = Match::HitResult::None;
    std::uint8_t outCount = 0;
    std::uint8_t strikeCount = 0;
    std::uint8_t ballCount = 0;
    std::vector<Body::PlayerRecordEntry> homePitchers;
    std::vector<Body::PlayerRecordEntry> homeBatters;
    std::vector<Body::PlayerRecordEntry> awayPitchers;
    std::vector<Body::PlayerRecordEntry> awayBatters;
    std::vector<Body::SituationEntry> situations;  // reserved byte 0
    std::array<Runner, 3> runners{};  // first, second, third base
    std::int32_t winPitcherID = 0;
    std::int32_t losePitcherID = 0;
    std::int32_t savePitcherID = 0;
    std::vector<Stamina> stamina;  // the user's pitchers
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const N_MATCH_INGAME_TURNEND&) const = default;
};

struct R_MATCH_INGAME_INNING_CHANGE {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::R_MATCH_INGAME_INNING_CHANGE;
    std::int32_t gameNo = 0;
    Match::InningType playInningType = Match::InningType::Top;
    std::uint8_t playInning = 0;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const R_MATCH_INGAME_INNING_CHANGE&) const = default;
};

struct A_MATCH_INGAME_INNING_CHANGE {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::A_MATCH_INGAME_INNING_CHANGE;
    static constexpr bool ResultByte = true;
    Match::InningType inningType = Match::InningType::Top;
    std::uint8_t inning = 0;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const A_MATCH_INGAME_INNING_CHANGE&) const = default;
};

struct R_MATCH_INGAME_PLAYER_CHANGE {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::R_MATCH_INGAME_PLAYER_CHANGE;
    Match::FieldType fieldType = Match::FieldType::Away;
    std::vector<Substitution> changes;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const R_MATCH_INGAME_PLAYER_CHANGE&) const = default;
};

// The changes the server agreed to, for the side 0 away, else home.
struct A_MATCH_INGAME_PLAYER_CHANGE {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::A_MATCH_INGAME_PLAYER_CHANGE;
    static constexpr bool ResultByte = true;
    std::uint8_t side = 0;
    std::vector<Substitution> changes;
    bool away() const { return side == 0; }
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(side, changes)
    bool operator==(const A_MATCH_INGAME_PLAYER_CHANGE&) const = default;
};

// --- Mechanism relay messages ---
// A runner travels as his index (role minus 10: batter 0, runners 1 to 3), a fielder as his role
// (1 to 9), a base as its MBaseType.

// A runner's change of state, move or motion; the receiving mechanism tells them apart by
// runState (50 a move, 75 a motion, 49 or less a state).
struct N_MATCH_ATTACKER_CHANGE_TOBASE {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_ATTACKER_CHANGE_TOBASE;
    std::uint8_t runnerIndex = 0;
    std::uint8_t runState = 0;
    float runnerX = 0, runnerY = 0, runnerZ = 0;
    std::uint8_t targetBase = 0;
    float eventTime = 0, endTime = 0;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const N_MATCH_ATTACKER_CHANGE_TOBASE&) const = default;
};

struct E_MATCH_ATTACKER_CHANGE_TOBASE : N_MATCH_ATTACKER_CHANGE_TOBASE {
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_CHANGE_TOBASE;
    bool operator==(const E_MATCH_ATTACKER_CHANGE_TOBASE&) const = default;
};

// A runner has reached a base, judged by the defending side: the base twice. Index 10: no runner.
struct N_MATCH_ATTACKER_BASE_REACH {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_ATTACKER_BASE_REACH;
    std::uint8_t runnerIndex = 0;
    MBaseType currentBase = MBaseType::None;
    MBaseType reachBase = MBaseType::None;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const N_MATCH_ATTACKER_BASE_REACH&) const = default;
};

struct E_MATCH_ATTACKER_BASE_REACH : N_MATCH_ATTACKER_BASE_REACH {
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_BASE_REACH;
    bool operator==(const E_MATCH_ATTACKER_BASE_REACH&) const = default;
};

// A fielder's run to a base, on the ground plane.
struct N_MATCH_DEFENDER_RUN_TO_BASE {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_RUN_TO_BASE;
    E_PLAYER_POSITION role = E_PLAYER_POSITION::ePP_P;
    MBaseType base = MBaseType::None;
    float startTime = 0, time = 0;
    float startX = 0, startZ = 0, endX = 0, endZ = 0;
    std::int32_t moveType = 0;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const N_MATCH_DEFENDER_RUN_TO_BASE&) const = default;
};

struct E_MATCH_DEFENDER_RUN_TO_BASE : N_MATCH_DEFENDER_RUN_TO_BASE {
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_RUN_TO_BASE;
    bool operator==(const E_MATCH_DEFENDER_RUN_TO_BASE&) const = default;
};

// A throw, or an outfielder's rounding throw in the same layout (only the last bool tells them
// apart). The target fielder may be none (0).
struct N_MATCH_DEFENDER_THROW {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_THROW;
    E_PLAYER_POSITION throwPlayer = E_PLAYER_POSITION::ePP_P;
    E_PLAYER_POSITION targetPlayer = E_PLAYER_POSITION::ePP_NONE;
    MBaseType targetBase = MBaseType::None;
    float targetX = 0, targetY = 0, targetZ = 0;
    float time = 0, ballStartTime = 0, realReachTime = 0, waitTime = 0, LHAngle = 0, speed = 0;
    bool isThrowWide = false, isThrowBound = false, isOnBaseCatch = false, isRunCatch = false;
    std::int32_t motionParameter = 0;
    std::int32_t catchFlags = 0;
    bool isRounding = false;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const N_MATCH_DEFENDER_THROW&) const = default;
};

struct E_MATCH_DEFENDER_THROW : N_MATCH_DEFENDER_THROW {
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_THROW;
    bool operator==(const E_MATCH_DEFENDER_THROW&) const = default;
};

// The judgement of a force play at a base: the runner (index 10: none), the fielder charged with
// a throwing error (0 none) and the call.
struct N_MATCH_DEFENDER_BASE_REACH {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_BASE_REACH;
    std::uint8_t runnerIndex = 0;
    std::uint8_t throwErrorPlayer = 0;
    bool out = false;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(runnerIndex, throwErrorPlayer, out)
    bool operator==(const N_MATCH_DEFENDER_BASE_REACH&) const = default;
};

struct E_MATCH_DEFENDER_BASE_REACH : N_MATCH_DEFENDER_BASE_REACH {
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_REACH;
    bool operator==(const E_MATCH_DEFENDER_BASE_REACH&) const = default;
};

// The judgement of a tag play, in the force play's layout.
struct N_MATCH_DEFENDER_BASE_TAG : N_MATCH_DEFENDER_BASE_REACH {
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_BASE_TAG;
    bool operator==(const N_MATCH_DEFENDER_BASE_TAG&) const = default;
};

struct E_MATCH_DEFENDER_BASE_TAG : N_MATCH_DEFENDER_BASE_REACH {
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_TAG;
    bool operator==(const E_MATCH_DEFENDER_BASE_TAG&) const = default;
};

// A tag: the tagging fielder, the base, what the tag does, the runner (0 none) and the tag
// motion's parameter.
struct N_MATCH_TAG {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_TAG;
    E_PLAYER_POSITION tagger = E_PLAYER_POSITION::ePP_P;
    MBaseType base = MBaseType::None;
    Vesk::Mechanism::BASE_TAG_TYPE tagType = Vesk::Mechanism::BASE_TAG_TYPE::None;
    E_PLAYER_POSITION targetRunner = E_PLAYER_POSITION::ePP_NONE;
    float startTime = 0, time = 0;
    std::int32_t motionParameter = 0;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const N_MATCH_TAG&) const = default;
};

struct E_MATCH_TAG : N_MATCH_TAG {
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_TAG;
    bool operator==(const E_MATCH_TAG&) const = default;
};

// A fielder's formation behaviour, its end on the ground plane.
struct N_MATCH_FORMATION_BEHAV {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_FORMATION_BEHAV;
    E_PLAYER_POSITION role = E_PLAYER_POSITION::ePP_P;
    Vesk::Mechanism::FIELD_FORMATION_BEHAVIOUR actionType = Vesk::Mechanism::FIELD_FORMATION_BEHAVIOUR::None;
    float startTime = 0, endTime = 0, endX = 0, endZ = 0;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const N_MATCH_FORMATION_BEHAV&) const = default;
};

struct E_MATCH_FORMATION_BEHAV : N_MATCH_FORMATION_BEHAV {
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_FORMATION_BEHAV;
    bool operator==(const E_MATCH_FORMATION_BEHAV&) const = default;
};

// --- The latency probe of the game-play scene ---

struct E_MATCH_LATENCY {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_LATENCY;
    std::uint32_t probe = 0;
    std::uint32_t latency = 0;  // in the server's unit
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(probe, latency)
    bool operator==(const E_MATCH_LATENCY&) const = default;
};

// The probe sent back unchanged.
struct N_MATCH_LATENCY {
    static constexpr SERVER_TYPE Server = Versus;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_MATCH_LATENCY;
    std::uint32_t probe = 0;
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(probe)
    bool operator==(const N_MATCH_LATENCY&) const = default;
};

using VersusBodies = BodyList<
    N_PLAYER_STATUS, E_PLAYER_STATUS, N_MATCH_STATUS, E_MATCH_STATUS, E_MATCH_INFO_VERSUS, E_MATCH_BATTER_ADMISSION,
    E_MATCH_RUNNER_INFO, E_MATCH_INNING_CHANGE, E_MATCH_GAME_SCORE, E_MATCH_TEAM_ADJUST, N_MATCH_SITUATION,
    E_MATCH_SITUATION, N_MATCH_EMOTICON, E_MATCH_EMOTICON, E_BM_USER_OUT, E_VERSUS_BUFF_SYNC,
    N_MATCH_PREPARE2THROW_PITCHER_COMPLETE, N_MATCH_PREPARE2THROW_BATTER_COMPLETE, E_MATCH_THROW, E_MATCH_PREPARE2THROW,
    E_MATCH_PREPARE2THROW_PITCHER_COMPLETE, E_MATCH_PREPARE2THROW_BATTER_COMPLETE, N_MATCH_BALL_COUNT,
    E_MATCH_BALL_COUNT, N_MATCH_BUNT, E_MATCH_BUNT, N_MATCH_SWING, E_MATCH_SWING, N_MATCH_HIT, E_MATCH_HIT,
    N_MATCH_THROWEND, E_MATCH_THROWEND, N_MATCH_SWITCH_DEFFORM, E_MATCH_SWITCH_DEFFORM, N_MATCH_DEFENDER_ERROR,
    N_MATCH_PLAYPATTERN, N_MATCH_PAUSE, E_MATCH_PAUSE, N_MATCH_PLAYER_CHANGE, E_MATCH_PLAYER_CHANGE,
    N_MATCH_INGAME_TURNEND, R_MATCH_INGAME_INNING_CHANGE, A_MATCH_INGAME_INNING_CHANGE, R_MATCH_INGAME_PLAYER_CHANGE,
    A_MATCH_INGAME_PLAYER_CHANGE, N_MATCH_ATTACKER_CHANGE_TOBASE, E_MATCH_ATTACKER_CHANGE_TOBASE,
    N_MATCH_ATTACKER_BASE_REACH, E_MATCH_ATTACKER_BASE_REACH, N_MATCH_DEFENDER_RUN_TO_BASE,
    E_MATCH_DEFENDER_RUN_TO_BASE, N_MATCH_DEFENDER_THROW, E_MATCH_DEFENDER_THROW, N_MATCH_DEFENDER_BASE_REACH,
    E_MATCH_DEFENDER_BASE_REACH, N_MATCH_DEFENDER_BASE_TAG, E_MATCH_DEFENDER_BASE_TAG, N_MATCH_TAG, E_MATCH_TAG,
    N_MATCH_FORMATION_BEHAV, E_MATCH_FORMATION_BEHAV, E_MATCH_LATENCY, N_MATCH_LATENCY>;

}  // namespace Net::BodyAx
