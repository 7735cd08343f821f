#pragma once

#include "base/net/MECHANISM_PACKET_TYPE.h"
#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/PacketRead.h"
#include "base/play/CarelessPitchType.h"
#include "base/play/MatchDataTypes.h"
#include "base/play/MatchTypes.h"
#include "base/play/PitchRelease.h"
#include "base/play/PlayerPosition.h"
#include "base/play/SwingzoneArea.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The bodies of the versus events the match server relays from the other client. Each is read
// whole and checked before anything is applied: an enumeration value outside its members or a
// float that is not finite makes the body unreadable, and the message is dropped with a warning.
namespace Net::Versus {

// Reads fields and remembers the first one that fails its check.
class BodyReader {
public:
    explicit BodyReader(PacketRead& reader) : reader_(reader) {}

    std::uint8_t Byte() { return reader_.ReadByte(); }
    bool Bool() { return reader_.ReadBoolean(); }
    std::int16_t Int16() { return reader_.ReadInt16(); }
    std::uint16_t UInt16() { return reader_.ReadUInt16(); }
    std::int32_t Int32() { return reader_.ReadInt32(); }
    float Float(const char* field);
    // A byte that must be a member of E; `none` is the value a byte 255 stands for (-1 members).
    template <class E>
    E Enum(const char* field, std::optional<int> none = std::nullopt) {
        const int raw = reader_.ReadByte();
        const int value = (none && raw == 0xFF) ? *none : raw;
        const E e = static_cast<E>(value);
        if (!EnumIsDefined(e)) Fail(field, std::to_string(raw));
        return e;
    }
    void Fail(const char* field, const std::string& value);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    PacketRead& reader_;
    std::string error_;
};

// Logs the drop of an unreadable body; false.
bool Drop(PROTOCOL_TYPE_AX type, const BodyReader& body);

struct PlayerStatus {
    Match::MatchPlayerStatus away = Match::MatchPlayerStatus::Init;
    int awayValue = 0;
    Match::MatchPlayerStatus home = Match::MatchPlayerStatus::Init;
    int homeValue = 0;
    static std::optional<PlayerStatus> Read(PacketRead& reader);
};

struct MatchStatusEvent {
    Match::MatchStatus phase = Match::MatchStatus::Init;
    static std::optional<MatchStatusEvent> Read(PacketRead& reader);
};

struct BatterAdmission {
    int battingIndex = 0;
    std::array<int, 5> counts{};  // at-bats, singles, doubles, triples, home runs
    std::array<int, 3> runners{};
    int inning = 0;
    Match::InningType inningType = Match::InningType::Top;
    static std::optional<BatterAdmission> Read(PacketRead& reader);
};

struct RunnerInfo {
    std::array<int, 3> runners{};
    int inning = 0;
    Match::InningType inningType = Match::InningType::Top;
    static std::optional<RunnerInfo> Read(PacketRead& reader);
};

struct InningChange {
    int battingIndex = 0;
    bool home = false;
    std::array<int, 3> awayLine{};  // hits, errors, walks
    std::array<int, 3> homeLine{};
    int awayRuns = 0;
    int homeRuns = 0;
    static std::optional<InningChange> Read(PacketRead& reader);
};

struct GameScore {
    int awayRuns = 0;
    int homeRuns = 0;
    static std::optional<GameScore> Read(PacketRead& reader);
};

struct Substitution {
    int inning = 0;
    int outCardTID = 0;
    int inCardTID = 0;
};

struct TeamAdjust {
    struct Entry {
        int cardTID = 0;
        int position = 0;  // checked when applied: a value outside PlayerPosition skips the entry
        int lineupIndex = 0;
    };
    bool home = false;
    std::vector<Entry> lineup;
    std::vector<Substitution> changes;
    static std::optional<TeamAdjust> Read(PacketRead& reader);
};

struct Situation {
    struct Entry {
        int sequence = 0;
        int cardTID = 0;
        int inning = 0;
        Match::InningType inningType = Match::InningType::Top;
        int situation = 0;
        PlayerPosition position = PlayerPosition::None;
        int index = 0;
        int overall = 0;
        int extraValue = 0;
    };
    std::vector<Entry> entries;
    static std::optional<Situation> Read(PacketRead& reader);
};

struct Emoticon {
    int id = 0;
    bool attackTeam = false;
    static std::optional<Emoticon> Read(PacketRead& reader);
};

struct UserOut {
    int paneltyType = 0;
    static std::optional<UserOut> Read(PacketRead& reader);
};

// Read and dropped: the client keeps nothing of it.
bool ReadBuffSync(PacketRead& reader);

struct BallCount {
    int outs = 0, strikes = 0, balls = 0;
    int pitchCount = 0;
    std::array<int, 7> records{};  // Outs, ER, PHit, PHomerun, Balls, BallD, OpponentBat
    static std::optional<BallCount> Read(PacketRead& reader);
};

struct Throw {
    int pitchTID = 0;
    float ballReachTime = 0, ballMovement = 0;
    float pitchX = 0, pitchY = 0;
    std::array<float, 3> stealDelay{};
    std::array<int, 3> stealCode{};
    CarelessPitchType carelessPitch = CarelessPitchType::CenterPitch;
    Match::PitchRelease pitchRelease = Match::PitchRelease::Normal;
    Match::BaseType holdBase = Match::BaseType::Max;
    bool walk = false;
    static std::optional<Throw> Read(PacketRead& reader);
};

struct BatterComplete {
    SwingzoneArea zone = SwingzoneArea::None;
    static std::optional<BatterComplete> Read(PacketRead& reader);
};

struct Bunt {
    bool pressed = false;
    Match::BuntType type = Match::BuntType::Left;
    static std::optional<Bunt> Read(PacketRead& reader);
};

struct Catch {
    int hitBallCatchType = 0, role = 0, catchType = 0, speedType = 0, direction = 0, moveType = 0;
    bool fly = false, fencePlay = false;
    float x = 0, z = 0, height = 0, time = 0, catchAngle = 0, ballSpeed = 0, averageSpeed = 0, remainTime = 0;
    int motionParameter = 0;
};

struct Swing {
    float hitX = 0, hitY = 0, hitZ = 0;
    float LHValue = 0, LRValue = 0, hitForce = 0;
    float indicatorX = 0, indicatorY = 0;
    int swingType = 0;
    int zone = 0;
    bool hitSlice = false;
    float sliceAngle = 0, slicePoint = 0;
    Match::HitResult hitResult = Match::HitResult::None;
    bool foul = false;
    std::optional<Catch> catchInfo;
    static std::optional<Swing> Read(PacketRead& reader);
};

struct ThrowEnd {
    Match::HitResult hitResult = Match::HitResult::None;
    bool wildPitch = false;
    float x = 0, y = 0, lh = 0, lr = 0, power = 0;
    static std::optional<ThrowEnd> Read(PacketRead& reader);
};

struct SwitchDefForm {
    int shiftFormTID = 0;
    static std::optional<SwitchDefForm> Read(PacketRead& reader);
};

struct Pause {
    bool homePause = false, awayPause = false;
    int homeCount = 0, awayCount = 0;
    static std::optional<Pause> Read(PacketRead& reader);
};

// A substitution answer: the result byte, the side and, when the result is OK, the changes.
struct PlayerChange {
    int serverCode = 0;
    bool away = false;
    std::vector<Substitution> changes;
    static std::optional<PlayerChange> Read(PacketRead& reader, bool sideAsByte);
};

struct InningChangeAnswer {
    int serverCode = 0;
    Match::InningType inningType = Match::InningType::Top;
    int inning = 0;
    static std::optional<InningChangeAnswer> Read(PacketRead& reader);
};

struct Judgement {
    int runnerIndex = 0;
    bool out = false;
    static std::optional<Judgement> Read(PacketRead& reader);
};

// Checks a mechanism record relayed by the other client on a copy of its reader (roles, bases,
// record kinds and floats); the record itself is read by the mechanism. False: drop it.
bool CheckRelay(PROTOCOL_TYPE_AX type, Vesk::Mechanism::MECHANISM_PACKET_TYPE kind, const PacketRead& reader);

// Reads the body of a versus event as its handler would, applying nothing (the fuzz target).
void ReadEvent(PROTOCOL_TYPE_AX type, PacketRead& reader);

}  // namespace Net::Versus

// The versus bodies have readers only so far; their types come with the writers.
namespace Net::BodyAx {

using VersusBodies = BodyList<>;

}  // namespace Net::BodyAx
