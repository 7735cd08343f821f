#include "base/net/body/VersusBodies.h"

#include "base/net/body/BodyCheck.h"

#include <limits>

namespace Net::BodyAx {

namespace {

using Vesk::Mechanism::IsFielder;

template <std::size_t N>
void ReadFloats(PacketRead& reader, std::array<float, N>& values, std::string_view field) {
    for (float& v : values) v = ReadFinite(reader, field);
}

template <std::size_t N>
void WriteFloats(PacketWriter& writer, const std::array<float, N>& values) {
    for (const float v : values) writer.Serialize(v);
}

template <class T, std::size_t N>
void ReadArray(PacketRead& reader, std::array<T, N>& values) {
    for (T& v : values) v = ReadValue<T>(reader);
}

template <class T, std::size_t N>
void WriteArray(PacketWriter& writer, const std::array<T, N>& values) {
    for (const T& v : values) WriteValue(writer, v);
}

// A half that a match can turn to: Top or Bottom.
Match::InningType ReadHalf(PacketRead& reader) {
    const auto half = ReadMember<Match::InningType>(reader, "inning type");
    if (half == Match::InningType::Max) RefuseField("inning type", static_cast<int>(half));
    return half;
}

E_PLAYER_POSITION ReadFielder(PacketRead& reader, std::string_view field, bool orNone = false) {
    const std::uint8_t raw = reader.ReadByte();
    const auto role = static_cast<E_PLAYER_POSITION>(raw);
    if ((orNone && role == E_PLAYER_POSITION::ePP_NONE) || IsFielder(role)) return role;
    RefuseField(field, raw);
}

// Batter 0 and the runners 1 to 3; `orNone` also lets 10, no runner, through.
std::uint8_t ReadRunnerIndex(PacketRead& reader, bool orNone) {
    const std::uint8_t index = reader.ReadByte();
    if (index <= 3 || (orNone && index == 10)) return index;
    RefuseField("runner index", index);
}

}  // namespace

void Substitution::Read(PacketRead& reader) {
    inning = reader.ReadByte();
    outCardTID = reader.ReadInt32();
    inCardTID = reader.ReadInt32();
}

void Substitution::Write(PacketWriter& writer) const {
    writer.Serialize(inning);
    writer.Serialize(outCardTID);
    writer.Serialize(inCardTID);
}

// --- Users' states and match-state synchronisation ---

void N_PLAYER_STATUS::Read(PacketRead& reader) { status = ReadMember<Match::MatchPlayerStatus>(reader, "state"); }
void N_PLAYER_STATUS::Write(PacketWriter& writer) const { WriteValue(writer, status); }

void E_PLAYER_STATUS::Read(PacketRead& reader) {
    awayUnused = reader.ReadInt32();
    away = ReadMember<Match::MatchPlayerStatus>(reader, "away state");
    awayValue = reader.ReadByte();
    homeUnused = reader.ReadInt32();
    home = ReadMember<Match::MatchPlayerStatus>(reader, "home state");
    homeValue = reader.ReadByte();
}

void E_PLAYER_STATUS::Write(PacketWriter& writer) const {
    writer.Serialize(awayUnused);
    WriteValue(writer, away);
    writer.Serialize(awayValue);
    writer.Serialize(homeUnused);
    WriteValue(writer, home);
    writer.Serialize(homeValue);
}

void N_MATCH_STATUS::Read(PacketRead& reader) { status = ReadMember<Match::MatchStatus>(reader, "phase"); }
void N_MATCH_STATUS::Write(PacketWriter& writer) const { WriteValue(writer, status); }

void E_MATCH_INFO_VERSUS::InningScore::Read(PacketRead& reader) {
    inning = reader.ReadByte();
    inningType = reader.ReadByte();
    runs = reader.ReadInt16();
}

void E_MATCH_INFO_VERSUS::InningScore::Write(PacketWriter& writer) const {
    writer.Serialize(inning);
    writer.Serialize(inningType);
    writer.Serialize(runs);
}

void E_MATCH_INFO_VERSUS::Change::Read(PacketRead& reader) {
    unused = reader.ReadInt32();
    change.Read(reader);
}

void E_MATCH_INFO_VERSUS::Change::Write(PacketWriter& writer) const {
    writer.Serialize(unused);
    change.Write(writer);
}

void E_MATCH_INFO_VERSUS::Runner::Read(PacketRead& reader) {
    cardTID = reader.ReadInt32();
    pitcherTID = reader.ReadInt32();
}

void E_MATCH_INFO_VERSUS::Runner::Write(PacketWriter& writer) const {
    writer.Serialize(cardTID);
    writer.Serialize(pitcherTID);
}

void E_MATCH_INFO_VERSUS::Read(PacketRead& reader) {
    watch = reader.ReadByte();
    matchStatus = ReadMember<Match::MatchStatus>(reader, "phase");
    homePitchCount = reader.ReadInt32();
    awayPitchCount = reader.ReadInt32();
    homeBattingIndex = reader.ReadByte();
    awayBattingIndex = reader.ReadByte();
    inningType = ReadHalf(reader);
    inning = reader.ReadByte();
    outs = reader.ReadByte();
    strikes = reader.ReadByte();
    balls = reader.ReadByte();
    // The scoreboard's count is 16 bits wide; a negative one cannot be a count.
    const std::int16_t n = reader.ReadInt16();
    if (n < 0) RefuseField("inning score count", n);
    scores.clear();
    for (std::int16_t i = 0; i < n; ++i) scores.push_back(ReadValue<InningScore>(reader));
    homePitchers = ReadList<Body::PlayerRecordEntry>(reader);
    homeBatters = ReadList<Body::PlayerRecordEntry>(reader);
    awayPitchers = ReadList<Body::PlayerRecordEntry>(reader);
    awayBatters = ReadList<Body::PlayerRecordEntry>(reader);
    awayChanges = ReadList<Change>(reader);
    homeChanges = ReadList<Change>(reader);
    ReadArray(reader, runners);
    winPitcherID = reader.ReadInt32();
    losePitcherID = reader.ReadInt32();
    savePitcherID = reader.ReadInt32();
    homePauseCount = reader.ReadInt32();
    awayPauseCount = reader.ReadInt32();
}

void E_MATCH_INFO_VERSUS::Write(PacketWriter& writer) const {
    writer.Serialize(watch);
    WriteValue(writer, matchStatus);
    writer.Serialize(homePitchCount);
    writer.Serialize(awayPitchCount);
    writer.Serialize(homeBattingIndex);
    writer.Serialize(awayBattingIndex);
    WriteValue(writer, inningType);
    writer.Serialize(inning);
    writer.Serialize(outs);
    writer.Serialize(strikes);
    writer.Serialize(balls);
    if (scores.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        writer.Refuse("a list of " + std::to_string(scores.size()) + " inning scores");
        return;
    }
    writer.Serialize(static_cast<std::int16_t>(scores.size()));
    for (const InningScore& score : scores) score.Write(writer);
    WriteList(writer, homePitchers);
    WriteList(writer, homeBatters);
    WriteList(writer, awayPitchers);
    WriteList(writer, awayBatters);
    WriteList(writer, awayChanges);
    WriteList(writer, homeChanges);
    WriteArray(writer, runners);
    writer.Serialize(winPitcherID);
    writer.Serialize(losePitcherID);
    writer.Serialize(savePitcherID);
    writer.Serialize(homePauseCount);
    writer.Serialize(awayPauseCount);
}

void E_MATCH_BATTER_ADMISSION::Read(PacketRead& reader) {
    battingIndex = reader.ReadByte();
    ReadArray(reader, counts);
    ReadArray(reader, runners);
    inning = reader.ReadByte();
    inningType = ReadHalf(reader);
}

void E_MATCH_BATTER_ADMISSION::Write(PacketWriter& writer) const {
    writer.Serialize(battingIndex);
    WriteArray(writer, counts);
    WriteArray(writer, runners);
    writer.Serialize(inning);
    WriteValue(writer, inningType);
}

void E_MATCH_RUNNER_INFO::Read(PacketRead& reader) {
    ReadArray(reader, runners);
    inning = reader.ReadByte();
    inningType = ReadHalf(reader);
}

void E_MATCH_RUNNER_INFO::Write(PacketWriter& writer) const {
    WriteArray(writer, runners);
    writer.Serialize(inning);
    WriteValue(writer, inningType);
}

void E_MATCH_INNING_CHANGE::Read(PacketRead& reader) {
    battingIndex = reader.ReadByte();
    side = reader.ReadByte();
    unused = reader.ReadByte();
    ReadArray(reader, awayLine);
    ReadArray(reader, homeLine);
    awayRuns = reader.ReadByte();
    homeRuns = reader.ReadByte();
}

void E_MATCH_INNING_CHANGE::Write(PacketWriter& writer) const {
    writer.Serialize(battingIndex);
    writer.Serialize(side);
    writer.Serialize(unused);
    WriteArray(writer, awayLine);
    WriteArray(writer, homeLine);
    writer.Serialize(awayRuns);
    writer.Serialize(homeRuns);
}

void E_MATCH_GAME_SCORE::Read(PacketRead& reader) {
    awayRuns = reader.ReadByte();
    homeRuns = reader.ReadByte();
}

void E_MATCH_GAME_SCORE::Write(PacketWriter& writer) const {
    writer.Serialize(awayRuns);
    writer.Serialize(homeRuns);
}

void E_MATCH_TEAM_ADJUST::Lineup::Read(PacketRead& reader) {
    cardTID = reader.ReadInt32();
    position = reader.ReadByte();
    lineupIndex = reader.ReadByte();
    unused1 = reader.ReadByte();
    unused2 = reader.ReadByte();
}

void E_MATCH_TEAM_ADJUST::Lineup::Write(PacketWriter& writer) const {
    writer.Serialize(cardTID);
    writer.Serialize(position);
    writer.Serialize(lineupIndex);
    writer.Serialize(unused1);
    writer.Serialize(unused2);
}

void E_MATCH_TEAM_ADJUST::Read(PacketRead& reader) {
    side = reader.ReadByte();
    lineup = ReadList<Lineup>(reader);
    changes = ReadList<Substitution>(reader);
}

void E_MATCH_TEAM_ADJUST::Write(PacketWriter& writer) const {
    writer.Serialize(side);
    WriteList(writer, lineup);
    WriteList(writer, changes);
}

void N_MATCH_SITUATION::Read(PacketRead& reader) { entries = ReadList<Body::SituationEntry>(reader); }
void N_MATCH_SITUATION::Write(PacketWriter& writer) const { WriteList(writer, entries); }

void E_MATCH_SITUATION::Entry::Read(PacketRead& reader) {
    sequence = reader.ReadInt32();
    entry.Read(reader);
}

void E_MATCH_SITUATION::Entry::Write(PacketWriter& writer) const {
    writer.Serialize(sequence);
    entry.Write(writer);
}

void E_MATCH_SITUATION::Read(PacketRead& reader) { entries = ReadList<Entry>(reader); }
void E_MATCH_SITUATION::Write(PacketWriter& writer) const { WriteList(writer, entries); }

void N_MATCH_EMOTICON::Read(PacketRead& reader) {
    emoticonID = reader.ReadInt32();
    isAttackTeam = reader.ReadBoolean();
}

void N_MATCH_EMOTICON::Write(PacketWriter& writer) const {
    writer.Serialize(emoticonID);
    writer.Serialize(isAttackTeam);
}

void E_BM_USER_OUT::Read(PacketRead& reader) {
    paneltyType = reader.ReadByte();
    unused = reader.ReadInt32();
}

void E_BM_USER_OUT::Write(PacketWriter& writer) const {
    writer.Serialize(paneltyType);
    writer.Serialize(unused);
}

void E_VERSUS_BUFF_SYNC::Entry::Read(PacketRead& reader) {
    id = reader.ReadInt32();
    first = reader.ReadByte();
    second = reader.ReadByte();
}

void E_VERSUS_BUFF_SYNC::Entry::Write(PacketWriter& writer) const {
    writer.Serialize(id);
    writer.Serialize(first);
    writer.Serialize(second);
}

void E_VERSUS_BUFF_SYNC::Read(PacketRead& reader) {
    value = reader.ReadInt32();
    firstList = ReadList<Entry>(reader);
    secondList = ReadList<Entry>(reader);
}

void E_VERSUS_BUFF_SYNC::Write(PacketWriter& writer) const {
    writer.Serialize(value);
    WriteList(writer, firstList);
    WriteList(writer, secondList);
}

// --- Pitch and play exchange ---

namespace {

// The pick-off base of a pitch: a base, or Max for none.
Match::BaseType ReadHoldBase(PacketRead& reader) {
    const auto base = ReadMember<Match::BaseType>(reader, "pick-off base");
    if (base == Match::BaseType::None) RefuseField("pick-off base", 0);
    return base;
}

// The pitcher's half comes in two parts, the pitch and its release; the combined throw carries
// the batter's half between them.
template <class P>
void ReadPitch(PacketRead& reader, P& p) {
    p.pitchTID = reader.ReadInt32();
    p.ballReachTime = ReadFinite(reader, "ball reach time");
    p.ballMovement = ReadFinite(reader, "ball movement");
    p.reserved1 = ReadFinite(reader, "reserved");
    p.reserved2 = ReadFinite(reader, "reserved");
    p.pitchX = ReadFinite(reader, "pitch x");
    p.pitchY = ReadFinite(reader, "pitch y");
}

template <class P>
void WritePitch(PacketWriter& writer, const P& p) {
    writer.Serialize(p.pitchTID);
    for (const float v : {p.ballReachTime, p.ballMovement, p.reserved1, p.reserved2, p.pitchX, p.pitchY})
        writer.Serialize(v);
}

template <class P>
void ReadRelease(PacketRead& reader, P& p) {
    p.carelessPitch = ReadMember<CarelessPitchType>(reader, "careless pitch");
    p.pitchRelease = ReadMember<Match::PitchRelease>(reader, "pitch release");
    p.holdBase = ReadHoldBase(reader);
    p.walk = reader.ReadBoolean();
}

template <class P>
void WriteRelease(PacketWriter& writer, const P& p) {
    WriteValue(writer, p.carelessPitch);
    WriteValue(writer, p.pitchRelease);
    WriteValue(writer, p.holdBase);
    writer.Serialize(p.walk);
}

template <class S>
void ReadSteals(PacketRead& reader, S& s) {
    ReadFloats(reader, s.stealDelay, "steal delay");
    ReadArray(reader, s.stealCode);
}

template <class S>
void WriteSteals(PacketWriter& writer, const S& s) {
    WriteFloats(writer, s.stealDelay);
    WriteArray(writer, s.stealCode);
}

}  // namespace

void N_MATCH_PREPARE2THROW_PITCHER_COMPLETE::Read(PacketRead& reader) {
    ReadPitch(reader, *this);
    ReadRelease(reader, *this);
}

void N_MATCH_PREPARE2THROW_PITCHER_COMPLETE::Write(PacketWriter& writer) const {
    WritePitch(writer, *this);
    WriteRelease(writer, *this);
}

void N_MATCH_PREPARE2THROW_BATTER_COMPLETE::Read(PacketRead& reader) { ReadSteals(reader, *this); }
void N_MATCH_PREPARE2THROW_BATTER_COMPLETE::Write(PacketWriter& writer) const { WriteSteals(writer, *this); }

E_MATCH_THROW E_MATCH_THROW::Combine(const N_MATCH_PREPARE2THROW_PITCHER_COMPLETE& pitcher,
                                     const N_MATCH_PREPARE2THROW_BATTER_COMPLETE& batter) {
    return {pitcher.pitchTID, pitcher.ballReachTime, pitcher.ballMovement, pitcher.reserved1, pitcher.reserved2,
            pitcher.pitchX,   pitcher.pitchY,        batter.stealDelay,    batter.stealCode, pitcher.carelessPitch,
            pitcher.pitchRelease, pitcher.holdBase, pitcher.walk};
}

void E_MATCH_THROW::Read(PacketRead& reader) {
    ReadPitch(reader, *this);
    ReadSteals(reader, *this);
    ReadRelease(reader, *this);
}

void E_MATCH_THROW::Write(PacketWriter& writer) const {
    WritePitch(writer, *this);
    WriteSteals(writer, *this);
    WriteRelease(writer, *this);
}

void E_MATCH_PREPARE2THROW_BATTER_COMPLETE::Read(PacketRead& reader) {
    swingzoneArea = ReadMember<SwingzoneArea>(reader, "swing zone");
}

void E_MATCH_PREPARE2THROW_BATTER_COMPLETE::Write(PacketWriter& writer) const { WriteValue(writer, swingzoneArea); }

void N_MATCH_BALL_COUNT::Read(PacketRead& reader) {
    decreaseStamina = reader.ReadBoolean();
    strikes = reader.ReadByte();
    balls = reader.ReadByte();
    staminaUsed = reader.ReadInt16();
}

void N_MATCH_BALL_COUNT::Write(PacketWriter& writer) const {
    writer.Serialize(decreaseStamina);
    writer.Serialize(strikes);
    writer.Serialize(balls);
    writer.Serialize(staminaUsed);
}

void E_MATCH_BALL_COUNT::Read(PacketRead& reader) {
    outs = reader.ReadByte();
    strikes = reader.ReadByte();
    balls = reader.ReadByte();
    pitchCount = reader.ReadUInt16();
    ReadArray(reader, records);
}

void E_MATCH_BALL_COUNT::Write(PacketWriter& writer) const {
    writer.Serialize(outs);
    writer.Serialize(strikes);
    writer.Serialize(balls);
    writer.Serialize(pitchCount);
    WriteArray(writer, records);
}

void N_MATCH_BUNT::Read(PacketRead& reader) {
    isBuntReady = reader.ReadBoolean();
    buntType = ReadMember<Match::BuntType>(reader, "bunt type");
}

void N_MATCH_BUNT::Write(PacketWriter& writer) const {
    writer.Serialize(isBuntReady);
    WriteValue(writer, buntType);
}

void Swing::Read(PacketRead& reader) {
    hitX = ReadFinite(reader, "hit x");
    hitY = ReadFinite(reader, "hit y");
    hitZ = ReadFinite(reader, "hit z");
    LHValue = ReadFinite(reader, "LH");
    LRValue = ReadFinite(reader, "LR");
    hitForce = ReadFinite(reader, "hit force");
    indicatorX = ReadFinite(reader, "indicator x");
    indicatorY = ReadFinite(reader, "indicator y");
    swingType = ReadMember<Vesk::Mechanism::batter_swing>(reader, "swing type");
    zone = ReadMember<Vesk::Mechanism::strikezoneArea>(reader, "strike zone");
    hitSlice = reader.ReadBoolean();
    sliceAngle = ReadFinite(reader, "slice angle");
    slicePoint = ReadFinite(reader, "slice point");
    hitResult = ReadMember<Match::HitResult>(reader, "hit result");
    foul = reader.ReadBoolean();
}

void Swing::Write(PacketWriter& writer) const {
    writer.Serialize(hitX);
    writer.Serialize(hitY);
    writer.Serialize(hitZ);
    writer.Serialize(LHValue);
    writer.Serialize(LRValue);
    writer.Serialize(hitForce);
    writer.Serialize(indicatorX);
    writer.Serialize(indicatorY);
    WriteValue(writer, swingType);
    WriteValue(writer, zone);
    writer.Serialize(hitSlice);
    writer.Serialize(sliceAngle);
    writer.Serialize(slicePoint);
    WriteValue(writer, hitResult);
    writer.Serialize(foul);
}

void SwingCatch::Read(PacketRead& reader) {
    hitBallCatchType = ReadMember<Vesk::Mechanism::HITBALL_CATCH_TYPE>(reader, "batted-ball catch type");
    role = ReadFielder(reader, "catch role");
    catchType = reader.ReadByte();
    speedType = reader.ReadByte();
    direction = reader.ReadByte();
    moveType = reader.ReadByte();
    fly = reader.ReadBoolean();
    fencePlay = reader.ReadBoolean();
    x = ReadFinite(reader, "catch x");
    z = ReadFinite(reader, "catch z");
    height = ReadFinite(reader, "catch height");
    time = ReadFinite(reader, "catch time");
    catchAngle = ReadFinite(reader, "catch angle");
    ballSpeed = ReadFinite(reader, "ball speed");
    averageSpeed = ReadFinite(reader, "average speed");
    remainTime = ReadFinite(reader, "remaining time");
    motionParameter = reader.ReadInt32();
}

void SwingCatch::Write(PacketWriter& writer) const {
    WriteValue(writer, hitBallCatchType);
    WriteValue(writer, role);
    writer.Serialize(catchType);
    writer.Serialize(speedType);
    writer.Serialize(direction);
    writer.Serialize(moveType);
    writer.Serialize(fly);
    writer.Serialize(fencePlay);
    for (const float v : {x, z, height, time, catchAngle, ballSpeed, averageSpeed, remainTime}) writer.Serialize(v);
    writer.Serialize(motionParameter);
}

namespace {

constexpr std::uint8_t WithCatch = 1;
// The catch block after its flag: six bytes, two bools, eight floats, an int32.
constexpr int CatchBlockBytes = 6 + 2 + 8 * 4 + 4;

}  // namespace

void N_MATCH_SWING::Read(PacketRead& reader) {
    swing.Read(reader);
    if (reader.ReadByte() == WithCatch) {
        catchInfo = ReadValue<SwingCatch>(reader);
    } else {
        catchInfo.reset();
        reader.ReadBytes(CatchBlockBytes);  // the zeros of the fixed length
    }
}

void N_MATCH_SWING::Write(PacketWriter& writer) const {
    swing.Write(writer);
    writer.Serialize(catchInfo ? WithCatch : std::uint8_t{0});
    if (catchInfo) {
        catchInfo->Write(writer);
        return;
    }
    for (int i = 0; i < CatchBlockBytes; ++i) writer.Serialize(std::uint8_t{0});
}

void E_MATCH_SWING::Read(PacketRead& reader) {
    swing.Read(reader);
    catchInfo.reset();
    if (reader.ReadByte() == WithCatch) catchInfo = ReadValue<SwingCatch>(reader);
}

void E_MATCH_SWING::Write(PacketWriter& writer) const {
    swing.Write(writer);
    writer.Serialize(catchInfo ? WithCatch : std::uint8_t{0});
    if (catchInfo) catchInfo->Write(writer);
}

void N_MATCH_HIT::Read(PacketRead& reader) { hitResult = ReadMember<Match::HitResult>(reader, "hit result"); }
void N_MATCH_HIT::Write(PacketWriter& writer) const { WriteValue(writer, hitResult); }

void N_MATCH_THROWEND::Read(PacketRead& reader) {
    hitResult = ReadMember<Match::HitResult>(reader, "hit result");
    wildPitch = reader.ReadBoolean();
    x = ReadFinite(reader, "wild pitch x");
    y = ReadFinite(reader, "wild pitch y");
    lh = ReadFinite(reader, "wild pitch LH");
    lr = ReadFinite(reader, "wild pitch LR");
    power = ReadFinite(reader, "wild pitch power");
}

void N_MATCH_THROWEND::Write(PacketWriter& writer) const {
    WriteValue(writer, hitResult);
    writer.Serialize(wildPitch);
    for (const float v : {x, y, lh, lr, power}) writer.Serialize(v);
}

void N_MATCH_SWITCH_DEFFORM::Read(PacketRead& reader) { shiftFormTID = reader.ReadInt32(); }
void N_MATCH_SWITCH_DEFFORM::Write(PacketWriter& writer) const { writer.Serialize(shiftFormTID); }

void N_MATCH_DEFENDER_ERROR::Read(PacketRead& reader) { errorCardTID = reader.ReadInt32(); }
void N_MATCH_DEFENDER_ERROR::Write(PacketWriter& writer) const { writer.Serialize(errorCardTID); }

// --- Pause, substitution and the in-game turn reports ---

void N_MATCH_PAUSE::Read(PacketRead& reader) {
    bDecease = reader.ReadBoolean();
    pause = reader.ReadBoolean();
    bAway = reader.ReadByte();
}

void N_MATCH_PAUSE::Write(PacketWriter& writer) const {
    writer.Serialize(bDecease);
    writer.Serialize(pause);
    writer.Serialize(bAway);
}

void E_MATCH_PAUSE::Read(PacketRead& reader) {
    homePause = reader.ReadBoolean();
    awayPause = reader.ReadBoolean();
    homeCount = reader.ReadInt32();
    awayCount = reader.ReadInt32();
}

void E_MATCH_PAUSE::Write(PacketWriter& writer) const {
    writer.Serialize(homePause);
    writer.Serialize(awayPause);
    writer.Serialize(homeCount);
    writer.Serialize(awayCount);
}

void N_MATCH_PLAYER_CHANGE::Read(PacketRead& reader) {
    bAway = reader.ReadBoolean();
    changes = ReadList<Substitution>(reader);
}

void N_MATCH_PLAYER_CHANGE::Write(PacketWriter& writer) const {
    writer.Serialize(bAway);
    WriteList(writer, changes);
}

void E_MATCH_PLAYER_CHANGE::Read(PacketRead& reader) {
    code = reader.ReadByte();
    away = reader.ReadBoolean();
    changes.clear();
    if (code == 0) changes = ReadList<Substitution>(reader);
}

void E_MATCH_PLAYER_CHANGE::Write(PacketWriter& writer) const {
    writer.Serialize(code);
    writer.Serialize(away);
    if (code == 0) WriteList(writer, changes);
}

void N_MATCH_INGAME_TURNEND::Runner::Read(PacketRead& reader) {
    cardTID = reader.ReadInt32();
    pitcherTID = reader.ReadInt32();
}

void N_MATCH_INGAME_TURNEND::Runner::Write(PacketWriter& writer) const {
    writer.Serialize(cardTID);
    writer.Serialize(pitcherTID);
}

void N_MATCH_INGAME_TURNEND::Stamina::Read(PacketRead& reader) {
    cardTID = reader.ReadInt32();
    statValue = reader.ReadByte();
}

void N_MATCH_INGAME_TURNEND::Stamina::Write(PacketWriter& writer) const {
    writer.Serialize(cardTID);
    writer.Serialize(statValue);
}

void N_MATCH_INGAME_TURNEND::Read(PacketRead& reader) {
    playInningScore = reader.ReadByte();
    pitcherStamina = reader.ReadInt16();
    pitchCount = reader.ReadInt32();
    batterIndex = reader.ReadByte();
    gameNo = reader.ReadInt32();
    hitResult = ReadMember<Match::HitResult>(reader, "hit result");
    outCount = reader.ReadByte();
    strikeCount = reader.ReadByte();
    ballCount = reader.ReadByte();
    homePitchers = ReadList<Body::PlayerRecordEntry>(reader);
    homeBatters = ReadList<Body::PlayerRecordEntry>(reader);
    awayPitchers = ReadList<Body::PlayerRecordEntry>(reader);
    awayBatters = ReadList<Body::PlayerRecordEntry>(reader);
    situations = ReadList<Body::SituationEntry>(reader);
    ReadArray(reader, runners);
    winPitcherID = reader.ReadInt32();
    losePitcherID = reader.ReadInt32();
    savePitcherID = reader.ReadInt32();
    stamina = ReadList<Stamina>(reader);
}

void N_MATCH_INGAME_TURNEND::Write(PacketWriter& writer) const {
    writer.Serialize(playInningScore);
    writer.Serialize(pitcherStamina);
    writer.Serialize(pitchCount);
    writer.Serialize(batterIndex);
    writer.Serialize(gameNo);
    WriteValue(writer, hitResult);
    writer.Serialize(outCount);
    writer.Serialize(strikeCount);
    writer.Serialize(ballCount);
    WriteList(writer, homePitchers);
    WriteList(writer, homeBatters);
    WriteList(writer, awayPitchers);
    WriteList(writer, awayBatters);
    WriteList(writer, situations);
    WriteArray(writer, runners);
    writer.Serialize(winPitcherID);
    writer.Serialize(losePitcherID);
    writer.Serialize(savePitcherID);
    WriteList(writer, stamina);
}

void R_MATCH_INGAME_INNING_CHANGE::Read(PacketRead& reader) {
    gameNo = reader.ReadInt32();
    playInningType = ReadMember<Match::InningType>(reader, "inning type");
    playInning = reader.ReadByte();
}

void R_MATCH_INGAME_INNING_CHANGE::Write(PacketWriter& writer) const {
    writer.Serialize(gameNo);
    WriteValue(writer, playInningType);
    writer.Serialize(playInning);
}

void A_MATCH_INGAME_INNING_CHANGE::Read(PacketRead& reader) {
    inningType = ReadMember<Match::InningType>(reader, "inning type");
    inning = reader.ReadByte();
}

void A_MATCH_INGAME_INNING_CHANGE::Write(PacketWriter& writer) const {
    WriteValue(writer, inningType);
    writer.Serialize(inning);
}

void R_MATCH_INGAME_PLAYER_CHANGE::Read(PacketRead& reader) {
    fieldType = ReadMember<Match::FieldType>(reader, "field type");
    changes = ReadList<Substitution>(reader);
}

void R_MATCH_INGAME_PLAYER_CHANGE::Write(PacketWriter& writer) const {
    WriteValue(writer, fieldType);
    WriteList(writer, changes);
}

void A_MATCH_INGAME_PLAYER_CHANGE::Read(PacketRead& reader) {
    side = reader.ReadByte();
    changes = ReadList<Substitution>(reader);
}

void A_MATCH_INGAME_PLAYER_CHANGE::Write(PacketWriter& writer) const {
    writer.Serialize(side);
    WriteList(writer, changes);
}

// --- Mechanism relay messages ---

void N_MATCH_ATTACKER_CHANGE_TOBASE::Read(PacketRead& reader) {
    runnerIndex = ReadRunnerIndex(reader, false);
    runState = reader.ReadByte();
    runnerX = ReadFinite(reader, "runner position");
    runnerY = ReadFinite(reader, "runner position");
    runnerZ = ReadFinite(reader, "runner position");
    targetBase = reader.ReadByte();
    eventTime = ReadFinite(reader, "time");
    endTime = ReadFinite(reader, "time");
}

void N_MATCH_ATTACKER_CHANGE_TOBASE::Write(PacketWriter& writer) const {
    writer.Serialize(runnerIndex);
    writer.Serialize(runState);
    for (const float v : {runnerX, runnerY, runnerZ}) writer.Serialize(v);
    writer.Serialize(targetBase);
    writer.Serialize(eventTime);
    writer.Serialize(endTime);
}

void N_MATCH_ATTACKER_BASE_REACH::Read(PacketRead& reader) {
    runnerIndex = ReadRunnerIndex(reader, true);
    currentBase = ReadMember<MBaseType>(reader, "base");
    reachBase = ReadMember<MBaseType>(reader, "base");
}

void N_MATCH_ATTACKER_BASE_REACH::Write(PacketWriter& writer) const {
    writer.Serialize(runnerIndex);
    WriteValue(writer, currentBase);
    WriteValue(writer, reachBase);
}

void N_MATCH_DEFENDER_RUN_TO_BASE::Read(PacketRead& reader) {
    role = ReadFielder(reader, "fielder");
    base = ReadMember<MBaseType>(reader, "base");
    startTime = ReadFinite(reader, "run to base");
    time = ReadFinite(reader, "run to base");
    startX = ReadFinite(reader, "run to base");
    startZ = ReadFinite(reader, "run to base");
    endX = ReadFinite(reader, "run to base");
    endZ = ReadFinite(reader, "run to base");
    moveType = reader.ReadInt32();
}

void N_MATCH_DEFENDER_RUN_TO_BASE::Write(PacketWriter& writer) const {
    WriteValue(writer, role);
    WriteValue(writer, base);
    for (const float v : {startTime, time, startX, startZ, endX, endZ}) writer.Serialize(v);
    writer.Serialize(moveType);
}

void N_MATCH_DEFENDER_THROW::Read(PacketRead& reader) {
    throwPlayer = ReadFielder(reader, "thrower");
    targetPlayer = ReadFielder(reader, "target", true);
    targetBase = ReadMember<MBaseType>(reader, "target base");
    for (float* v : {&targetX, &targetY, &targetZ, &time, &ballStartTime, &realReachTime, &waitTime, &LHAngle, &speed})
        *v = ReadFinite(reader, "throw");
    isThrowWide = reader.ReadBoolean();
    isThrowBound = reader.ReadBoolean();
    isOnBaseCatch = reader.ReadBoolean();
    isRunCatch = reader.ReadBoolean();
    motionParameter = reader.ReadInt32();
    catchFlags = reader.ReadInt32();
    isRounding = reader.ReadBoolean();
}

void N_MATCH_DEFENDER_THROW::Write(PacketWriter& writer) const {
    WriteValue(writer, throwPlayer);
    WriteValue(writer, targetPlayer);
    WriteValue(writer, targetBase);
    for (const float v : {targetX, targetY, targetZ, time, ballStartTime, realReachTime, waitTime, LHAngle, speed})
        writer.Serialize(v);
    for (const bool b : {isThrowWide, isThrowBound, isOnBaseCatch, isRunCatch}) writer.Serialize(b);
    writer.Serialize(motionParameter);
    writer.Serialize(catchFlags);
    writer.Serialize(isRounding);
}

void N_MATCH_DEFENDER_BASE_REACH::Read(PacketRead& reader) {
    runnerIndex = reader.ReadByte();
    throwErrorPlayer = reader.ReadByte();
    out = reader.ReadBoolean();
}

void N_MATCH_DEFENDER_BASE_REACH::Write(PacketWriter& writer) const {
    writer.Serialize(runnerIndex);
    writer.Serialize(throwErrorPlayer);
    writer.Serialize(out);
}

void N_MATCH_TAG::Read(PacketRead& reader) {
    tagger = ReadFielder(reader, "tagger");
    base = ReadMember<MBaseType>(reader, "base");
    tagType = ReadMember<Vesk::Mechanism::BASE_TAG_TYPE>(reader, "tag type");
    const std::uint8_t runner = reader.ReadByte();
    if (runner != 0 && (runner < 10 || runner > 13)) RefuseField("runner", runner);
    targetRunner = static_cast<E_PLAYER_POSITION>(runner);
    startTime = ReadFinite(reader, "tag time");
    time = ReadFinite(reader, "tag time");
    motionParameter = reader.ReadInt32();
}

void N_MATCH_TAG::Write(PacketWriter& writer) const {
    WriteValue(writer, tagger);
    WriteValue(writer, base);
    WriteValue(writer, tagType);
    WriteValue(writer, targetRunner);
    writer.Serialize(startTime);
    writer.Serialize(time);
    writer.Serialize(motionParameter);
}

void N_MATCH_FORMATION_BEHAV::Read(PacketRead& reader) {
    role = ReadFielder(reader, "fielder");
    actionType = ReadMember<Vesk::Mechanism::FIELD_FORMATION_BEHAVIOUR>(reader, "action");
    startTime = ReadFinite(reader, "formation");
    endTime = ReadFinite(reader, "formation");
    endX = ReadFinite(reader, "formation");
    endZ = ReadFinite(reader, "formation");
}

void N_MATCH_FORMATION_BEHAV::Write(PacketWriter& writer) const {
    WriteValue(writer, role);
    WriteValue(writer, actionType);
    for (const float v : {startTime, endTime, endX, endZ}) writer.Serialize(v);
}

// --- The latency probe ---

void E_MATCH_LATENCY::Read(PacketRead& reader) {
    probe = reader.ReadUInt32();
    latency = reader.ReadUInt32();
}

void E_MATCH_LATENCY::Write(PacketWriter& writer) const {
    writer.Serialize(probe);
    writer.Serialize(latency);
}

void N_MATCH_LATENCY::Read(PacketRead& reader) { probe = reader.ReadUInt32(); }
void N_MATCH_LATENCY::Write(PacketWriter& writer) const { writer.Serialize(probe); }

}  // namespace Net::BodyAx
