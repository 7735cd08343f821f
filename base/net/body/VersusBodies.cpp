/*
 * Reads and writes the match messages, field by field in wire order. A Write puts its fields out
 * in the order its Read takes them, so the two must be changed together. Values are tested on
 * reading: enums through ReadMember, floats through ReadFinites, and halves, fielders and runners
 * through local helpers that end in RefuseField. Writing sends the fields as they stand, apart
 * from a limit on the number of inning scores. Bodies without such tests mostly go through Tie().
 * The pitcher's and the batter's messages before a pitch are joined by Combine into one
 * E_MATCH_THROW, which shares their reading helpers.
 */
#include "base/net/body/VersusBodies.h"

#include "base/Format.h"
#include "base/net/body/BodyCheck.h"
#include "base/net/body/BodyFields.h"

#include <limits>

namespace Net::BodyAx {

namespace {

using Vesk::Mechanism::IsFielder;

// Floats that must be finite, in the order given.
template <class... F>
void ReadFinites(PacketRead& reader, std::string_view field, F&... values) {
    ((values = ReadFinite(reader, field)), ...);
}

// An array argument picks this overload over the pack above, as the more specialised template. The
// elements share one field name, so a refusal does not tell which of them failed.
template <std::size_t N>
void ReadFinites(PacketRead& reader, std::string_view field, std::array<float, N>& values) {
    for (float& v : values) v = ReadFinite(reader, field);
}

// A half that a match can turn to: Top or Bottom.
Match::InningType ReadHalf(PacketRead& reader) {
    const auto half = ReadMember<Match::InningType>(reader, "inning type");
    // Max is a member of the enum, so it is refused here separately. The in-game inning change
    // messages further down call ReadMember alone and do not make this test.
    if (half == Match::InningType::Max) RefuseField("inning type", static_cast<int>(half));
    return half;
}

// With orNone set, ePP_NONE passes as well as the fielders; the target of a throw uses this. No
// value is returned after RefuseField, so that call must not come back.
E_PLAYER_POSITION ReadFielder(PacketRead& reader, std::string_view field, bool orNone = false) {
    const std::uint8_t raw = reader.ReadByte();
    const auto role = static_cast<E_PLAYER_POSITION>(raw);
    if ((orNone && role == E_PLAYER_POSITION::ePP_NONE) || IsFielder(role)) return role;
    RefuseField(field, raw);
}

// Batter 0 and the runners 1 to 3; `orNone` also lets 10, no runner, through.
std::uint8_t ReadRunnerIndex(PacketRead& reader, bool orNone) {
    const std::uint8_t index = reader.ReadByte();
    // 0 to 3 always pass and 10 only with orNone; 4 to 9 and 11 upwards are refused either way.
    if (index <= 3 || (orNone && index == 10)) return index;
    RefuseField("runner index", index);
}

}  // namespace


// --- Users' states and match-state synchronisation ---

void N_PLAYER_STATUS::Read(PacketRead& reader) { status = ReadMember<Match::MatchPlayerStatus>(reader, "state"); }
void N_PLAYER_STATUS::Write(PacketWriter& writer) const { WriteFields(writer, status); }

// The three fields of the away side come first, then the same three for the home side. Only the
// two states are tested; the unused integers and the value bytes are kept as they came, so Write
// can put them back in their places.
void E_PLAYER_STATUS::Read(PacketRead& reader) {
    awayUnused = reader.ReadInt32();
    away = ReadMember<Match::MatchPlayerStatus>(reader, "away state");
    awayValue = reader.ReadByte();
    homeUnused = reader.ReadInt32();
    home = ReadMember<Match::MatchPlayerStatus>(reader, "home state");
    homeValue = reader.ReadByte();
}

void E_PLAYER_STATUS::Write(PacketWriter& writer) const {
    WriteFields(writer, awayUnused, away, awayValue, homeUnused, home, homeValue);
}

void N_MATCH_STATUS::Read(PacketRead& reader) { status = ReadMember<Match::MatchStatus>(reader, "phase"); }
void N_MATCH_STATUS::Write(PacketWriter& writer) const { WriteFields(writer, status); }

// Called once for each score by the hand-written loops of the enclosing message, so a change to
// this layout also moves everything that follows the list there.
void E_MATCH_INFO_VERSUS::InningScore::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_MATCH_INFO_VERSUS::InningScore::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void E_MATCH_INFO_VERSUS::Change::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_MATCH_INFO_VERSUS::Change::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }


// The message falls into three stretches: the state of play up to the balls, the inning scores
// with their own count, then line-ups, runners, deciding pitchers and pause counts.
void E_MATCH_INFO_VERSUS::Read(PacketRead& reader) {
    watch = reader.ReadByte();
    matchStatus = ReadMember<Match::MatchStatus>(reader, "phase");
    ReadFields(reader, homePitchCount, awayPitchCount, homeBattingIndex, awayBattingIndex);
    // The half stands between the batting indices and the inning, so ReadFields is split around it
    // to let ReadHalf test it.
    inningType = ReadHalf(reader);
    ReadFields(reader, inning, outs, strikes, balls);
    // The scores' count is 16 bits wide; a negative one cannot be a count.
    const std::int16_t n = reader.ReadInt16();
    // Zero is fine and gives an empty list. Without this test a count of -1 would skip the loop
    // and pass for an empty list too.
    if (n < 0) RefuseField("inning score count", n);
    scores.clear();
    // Scores are appended, so the clear above keeps those of an earlier read from staying in
    // front. At the largest count, 32767, the loop stops when i equals n, before i could overflow.
    for (std::int16_t i = 0; i < n; ++i) scores.push_back(ReadValue<InningScore>(reader));
    ReadFields(reader, homePitchers, homeBatters, awayPitchers, awayBatters, awayChanges, homeChanges, runners,
               winPitcherID, losePitcherID, savePitcherID, homePauseCount, awayPauseCount);
}

void E_MATCH_INFO_VERSUS::Write(PacketWriter& writer) const {
    WriteFields(writer, watch, matchStatus, homePitchCount, awayPitchCount, homeBattingIndex, awayBattingIndex,
                inningType, inning, outs, strikes, balls);
    // 32767 is the largest count that fits. With 32768 scores the cast below would give -32768,
    // which Read refuses, so the writer is told to refuse the body and the remaining fields are
    // left out.
    if (scores.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        writer.Refuse(Text::Format("a list of {0} inning scores", scores.size()));
        return;
    }
    writer.Serialize(static_cast<std::int16_t>(scores.size()));
    for (const InningScore& score : scores) score.Write(writer);
    WriteFields(writer, homePitchers, homeBatters, awayPitchers, awayBatters, awayChanges, homeChanges, runners,
                winPitcherID, losePitcherID, savePitcherID, homePauseCount, awayPauseCount);
}

// Here the inning number comes before its half, the reverse of E_MATCH_INFO_VERSUS.
void E_MATCH_BATTER_ADMISSION::Read(PacketRead& reader) {
    ReadFields(reader, battingIndex, counts, runners, inning);
    inningType = ReadHalf(reader);
}

void E_MATCH_BATTER_ADMISSION::Write(PacketWriter& writer) const {
    WriteFields(writer, battingIndex, counts, runners, inning, inningType);
}

// Ends as the batter admission does, with the inning and then its half.
void E_MATCH_RUNNER_INFO::Read(PacketRead& reader) {
    ReadFields(reader, runners, inning);
    inningType = ReadHalf(reader);
}

void E_MATCH_RUNNER_INFO::Write(PacketWriter& writer) const { WriteFields(writer, runners, inning, inningType); }

// The away side comes before the home side in both pairs: first the two lines, then the two run
// counts. The unused field still holds its place between the side and the lines.
void E_MATCH_INNING_CHANGE::Read(PacketRead& reader) {
    ReadFields(reader, battingIndex, side, unused, awayLine, homeLine, awayRuns, homeRuns);
}

void E_MATCH_INNING_CHANGE::Write(PacketWriter& writer) const {
    WriteFields(writer, battingIndex, side, unused, awayLine, homeLine, awayRuns, homeRuns);
}

void E_MATCH_GAME_SCORE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_MATCH_GAME_SCORE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The two unused fields are carried both ways; leaving them out on one side would shift whatever
// is read next.
void E_MATCH_TEAM_ADJUST::Lineup::Read(PacketRead& reader) {
    ReadFields(reader, cardTID, position, lineupIndex, unused1, unused2);
}

void E_MATCH_TEAM_ADJUST::Lineup::Write(PacketWriter& writer) const {
    WriteFields(writer, cardTID, position, lineupIndex, unused1, unused2);
}

void E_MATCH_TEAM_ADJUST::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_MATCH_TEAM_ADJUST::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void N_MATCH_SITUATION::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void N_MATCH_SITUATION::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void E_MATCH_SITUATION::Entry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_MATCH_SITUATION::Entry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void E_MATCH_SITUATION::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_MATCH_SITUATION::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void N_MATCH_EMOTICON::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void N_MATCH_EMOTICON::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void E_BM_USER_OUT::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_BM_USER_OUT::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void E_VERSUS_BUFF_SYNC::Entry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_VERSUS_BUFF_SYNC::Entry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void E_VERSUS_BUFF_SYNC::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_VERSUS_BUFF_SYNC::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// --- Pitch and play exchange ---

namespace {

// The pick-off base of a pitch: a base, or Max for none.
Match::BaseType ReadHoldBase(PacketRead& reader) {
    const auto base = ReadMember<Match::BaseType>(reader, "pick-off base");
    // None passes ReadMember as a member, so it needs its own refusal; no pick-off is expressed by
    // Max, not by None.
    if (base == Match::BaseType::None) RefuseField("pick-off base", 0);
    return base;
}

// The pitcher's half comes in two parts, the pitch and its release; the combined throw carries
// the batter's half between them.
template <class P>
void ReadPitch(PacketRead& reader, P& p) {
    // P is the pitcher's message or the combined throw, which work alike because their members
    // have the same names. A field added here therefore enters both messages.
    p.pitchTID = reader.ReadInt32();
    // The two reserved floats must be finite as well, although they are only carried along.
    ReadFinites(reader, "pitch", p.ballReachTime, p.ballMovement, p.reserved1, p.reserved2, p.pitchX, p.pitchY);
}

template <class P>
void WritePitch(PacketWriter& writer, const P& p) {
    // Must keep the order of ReadPitch: neighbouring floats swapped on one side would still be
    // read without complaint, as the wrong values.
    WriteFields(writer, p.pitchTID, p.ballReachTime, p.ballMovement, p.reserved1, p.reserved2, p.pitchX, p.pitchY);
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
    // The base is sent untested, so whoever fills the message must set Max for no pick-off; None
    // would be refused by ReadHoldBase at the other end.
    WriteFields(writer, p.carelessPitch, p.pitchRelease, p.holdBase, p.walk);
}

template <class S>
void ReadSteals(PacketRead& reader, S& s) {
    // Shared by the batter's message and the combined throw. There is no writing counterpart: both
    // Write methods list stealDelay and stealCode themselves and must keep this order.
    ReadFinites(reader, "steal delay", s.stealDelay);
    ReadFields(reader, s.stealCode);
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
void N_MATCH_PREPARE2THROW_BATTER_COMPLETE::Write(PacketWriter& writer) const {
    WriteFields(writer, stealDelay, stealCode);
}

// Joins the two messages into one throw by copying values, without testing them again; both inputs
// are left unchanged.
E_MATCH_THROW E_MATCH_THROW::Combine(const N_MATCH_PREPARE2THROW_PITCHER_COMPLETE& pitcher,
                                     const N_MATCH_PREPARE2THROW_BATTER_COMPLETE& batter) {
    // The values are placed by position: seven of the pitch, two of the steals, four of the
    // release. This must follow the member order of E_MATCH_THROW, because two neighbouring floats
    // exchanged here would still compile.
    return {pitcher.pitchTID,     pitcher.ballReachTime, pitcher.ballMovement, pitcher.reserved1,
            pitcher.reserved2,    pitcher.pitchX,        pitcher.pitchY,       batter.stealDelay,
            batter.stealCode,     pitcher.carelessPitch, pitcher.pitchRelease, pitcher.holdBase,
            pitcher.walk};
}

// The steals stand between pitch and release, so these three calls cannot be reordered without
// changing the message.
void E_MATCH_THROW::Read(PacketRead& reader) {
    ReadPitch(reader, *this);
    ReadSteals(reader, *this);
    ReadRelease(reader, *this);
}

void E_MATCH_THROW::Write(PacketWriter& writer) const {
    WritePitch(writer, *this);
    WriteFields(writer, stealDelay, stealCode);
    WriteRelease(writer, *this);
}

// Carries only the swing zone, unlike the N_ message of the same name, which carries the steals.
void E_MATCH_PREPARE2THROW_BATTER_COMPLETE::Read(PacketRead& reader) {
    swingzoneArea = ReadMember<SwingzoneArea>(reader, "swing zone");
}

void E_MATCH_PREPARE2THROW_BATTER_COMPLETE::Write(PacketWriter& writer) const { WriteFields(writer, swingzoneArea); }

void N_MATCH_BALL_COUNT::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void N_MATCH_BALL_COUNT::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void E_MATCH_BALL_COUNT::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_MATCH_BALL_COUNT::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void N_MATCH_BUNT::Read(PacketRead& reader) {
    isBuntReady = reader.ReadBoolean();
    // The type is read whatever the flag says, so it must name a member even when isBuntReady is
    // false.
    buntType = ReadMember<Match::BuntType>(reader, "bunt type");
}

void N_MATCH_BUNT::Write(PacketWriter& writer) const { WriteFields(writer, isBuntReady, buntType); }

// The tests follow the wire order: eight floats, two enums, the slice flag with its two floats,
// then the result and the foul flag. The slice values are present even when hitSlice is false and
// must be finite then too.
void Swing::Read(PacketRead& reader) {
    ReadFinites(reader, "swing", hitX, hitY, hitZ, LHValue, LRValue, hitForce, indicatorX, indicatorY);
    swingType = ReadMember<Vesk::Mechanism::batter_swing>(reader, "swing type");
    zone = ReadMember<Vesk::Mechanism::strikezoneArea>(reader, "strike zone");
    hitSlice = reader.ReadBoolean();
    ReadFinites(reader, "slice", sliceAngle, slicePoint);
    hitResult = ReadMember<Match::HitResult>(reader, "hit result");
    foul = reader.ReadBoolean();
}

void Swing::Write(PacketWriter& writer) const {
    WriteFields(writer, hitX, hitY, hitZ, LHValue, LRValue, hitForce, indicatorX, indicatorY, swingType, zone,
                hitSlice, sliceAngle, slicePoint, hitResult, foul);
}

// The role is read without orNone, so a catch must name a fielder. A field added or widened here
// must also be counted in CatchBlockBytes, since N_MATCH_SWING sends that many bytes in place of a
// missing catch.
void SwingCatch::Read(PacketRead& reader) {
    hitBallCatchType = ReadMember<Vesk::Mechanism::HITBALL_CATCH_TYPE>(reader, "batted-ball catch type");
    role = ReadFielder(reader, "catch role");
    ReadFields(reader, catchType, speedType, direction, moveType, fly, fencePlay);
    ReadFinites(reader, "catch", x, z, height, time, catchAngle, ballSpeed, averageSpeed, remainTime);
    motionParameter = reader.ReadInt32();
}

void SwingCatch::Write(PacketWriter& writer) const {
    WriteFields(writer, hitBallCatchType, role, catchType, speedType, direction, moveType, fly, fencePlay, x, z,
                height, time, catchAngle, ballSpeed, averageSpeed, remainTime, motionParameter);
}

namespace {

// Only exactly 1 announces a catch. Both swing readers take any other flag, 2 for example, as no
// catch and do not refuse it.
constexpr std::uint8_t WithCatch = 1;
// The catch block after its flag: six bytes, two bools, eight floats, an int32.
constexpr int CatchBlockBytes = 6 + 2 + 8 * 4 + 4;

}  // namespace

// This form has a fixed length: the swing, the flag and then 6 + 2 + 32 + 4 = 44 bytes, filled by
// a catch or by padding. E_MATCH_SWING has no padding, so the two forms cannot be read by each
// other's code.
void N_MATCH_SWING::Read(PacketRead& reader) {
    swing.Read(reader);
    if (reader.ReadByte() == WithCatch) {
        catchInfo = ReadValue<SwingCatch>(reader);
    } else {
        // Drops a catch left in the object by an earlier read. The padding must still be consumed,
        // or the reader would stand 44 bytes short of the end of the body; its values are not
        // looked at.
        catchInfo.reset();
        reader.ReadBytes(CatchBlockBytes);  // the zeros of the fixed length
    }
}

void N_MATCH_SWING::Write(PacketWriter& writer) const {
    swing.Write(writer);
    // Both arms are std::uint8_t, so the flag goes out as one byte; with a plain 0 the expression
    // would be an int.
    writer.Serialize(catchInfo ? WithCatch : std::uint8_t{0});
    if (catchInfo) {
        catchInfo->Write(writer);
        // Without this return the padding would follow a real catch and make the body 44 bytes too
        // long.
        return;
    }
    for (int i = 0; i < CatchBlockBytes; ++i) writer.Serialize(std::uint8_t{0});
}

void E_MATCH_SWING::Read(PacketRead& reader) {
    swing.Read(reader);
    // Reset before the flag is read, so any flag but 1 leaves the body without a catch, and
    // nothing more is read.
    catchInfo.reset();
    if (reader.ReadByte() == WithCatch) catchInfo = ReadValue<SwingCatch>(reader);
}

void E_MATCH_SWING::Write(PacketWriter& writer) const {
    swing.Write(writer);
    writer.Serialize(catchInfo ? WithCatch : std::uint8_t{0});
    if (catchInfo) catchInfo->Write(writer);
}

void N_MATCH_HIT::Read(PacketRead& reader) { hitResult = ReadMember<Match::HitResult>(reader, "hit result"); }
void N_MATCH_HIT::Write(PacketWriter& writer) const { WriteFields(writer, hitResult); }

void N_MATCH_THROWEND::Read(PacketRead& reader) {
    hitResult = ReadMember<Match::HitResult>(reader, "hit result");
    wildPitch = reader.ReadBoolean();
    // The five floats are in the message even when wildPitch is false, and must be finite then
    // too.
    ReadFinites(reader, "wild pitch", x, y, lh, lr, power);
}

void N_MATCH_THROWEND::Write(PacketWriter& writer) const { WriteFields(writer, hitResult, wildPitch, x, y, lh, lr, power); }

void N_MATCH_SWITCH_DEFFORM::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void N_MATCH_SWITCH_DEFFORM::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void N_MATCH_DEFENDER_ERROR::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void N_MATCH_DEFENDER_ERROR::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// --- Pause, substitution and the in-game turn reports ---

void N_MATCH_PAUSE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void N_MATCH_PAUSE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void E_MATCH_PAUSE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_MATCH_PAUSE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void N_MATCH_PLAYER_CHANGE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void N_MATCH_PLAYER_CHANGE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void E_MATCH_PLAYER_CHANGE::Read(PacketRead& reader) {
    ReadFields(reader, code, away);
    // Cleared whatever the code is: only code 0 is followed by a list, and another code read into
    // a used object must not leave the earlier changes in place.
    changes.clear();
    if (code == 0) ReadFields(reader, changes);
}

void E_MATCH_PLAYER_CHANGE::Write(PacketWriter& writer) const {
    WriteFields(writer, code, away);
    // Has to be the same condition as in Read. Changes held together with another code are not
    // sent, so they do not survive a write and a read.
    if (code == 0) WriteFields(writer, changes);
}


void N_MATCH_INGAME_TURNEND::Stamina::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void N_MATCH_INGAME_TURNEND::Stamina::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The hit result stands after gameNo and needs ReadMember, so the plain fields are read in two
// groups around it. Write needs no such break and lists all of them in one call; a new field must
// take the same place in both.
void N_MATCH_INGAME_TURNEND::Read(PacketRead& reader) {
    ReadFields(reader, playInningScore, pitcherStamina, pitchCount, batterIndex, gameNo);
    hitResult = ReadMember<Match::HitResult>(reader, "hit result");
    ReadFields(reader, outCount, strikeCount, ballCount, homePitchers, homeBatters, awayPitchers, awayBatters,
               situations, runners, winPitcherID, losePitcherID, savePitcherID, stamina);
}

void N_MATCH_INGAME_TURNEND::Write(PacketWriter& writer) const {
    WriteFields(writer, playInningScore, pitcherStamina, pitchCount, batterIndex, gameNo, hitResult, outCount,
                strikeCount, ballCount, homePitchers, homeBatters, awayPitchers, awayBatters, situations, runners,
                winPitcherID, losePitcherID, savePitcherID, stamina);
}

void R_MATCH_INGAME_INNING_CHANGE::Read(PacketRead& reader) {
    gameNo = reader.ReadInt32();
    playInningType = ReadMember<Match::InningType>(reader, "inning type");
    playInning = reader.ReadByte();
}

void R_MATCH_INGAME_INNING_CHANGE::Write(PacketWriter& writer) const {
    WriteFields(writer, gameNo, playInningType, playInning);
}

// The answer gives the half and then the inning, as the request does, but without the game number
// that leads the request.
void A_MATCH_INGAME_INNING_CHANGE::Read(PacketRead& reader) {
    inningType = ReadMember<Match::InningType>(reader, "inning type");
    inning = reader.ReadByte();
}

void A_MATCH_INGAME_INNING_CHANGE::Write(PacketWriter& writer) const { WriteFields(writer, inningType, inning); }

// The field type is tested before the list of changes is read, so a refused type stops the reading
// there.
void R_MATCH_INGAME_PLAYER_CHANGE::Read(PacketRead& reader) {
    fieldType = ReadMember<Match::FieldType>(reader, "field type");
    ReadFields(reader, changes);
}

void R_MATCH_INGAME_PLAYER_CHANGE::Write(PacketWriter& writer) const { WriteFields(writer, fieldType, changes); }

void A_MATCH_INGAME_PLAYER_CHANGE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_MATCH_INGAME_PLAYER_CHANGE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// --- Mechanism relay messages ---

void N_MATCH_ATTACKER_CHANGE_TOBASE::Read(PacketRead& reader) {
    // This message needs an actual batter or runner, so 10 is refused here, while the base-reach
    // message below accepts it.
    runnerIndex = ReadRunnerIndex(reader, false);
    runState = reader.ReadByte();
    ReadFinites(reader, "runner position", runnerX, runnerY, runnerZ);
    // The target base is taken as a raw byte, like runState above; it is not tested against
    // MBaseType as the bases of the next message are.
    targetBase = reader.ReadByte();
    ReadFinites(reader, "time", eventTime, endTime);
}

void N_MATCH_ATTACKER_CHANGE_TOBASE::Write(PacketWriter& writer) const {
    WriteFields(writer, runnerIndex, runState, runnerX, runnerY, runnerZ, targetBase, eventTime, endTime);
}

void N_MATCH_ATTACKER_BASE_REACH::Read(PacketRead& reader) {
    runnerIndex = ReadRunnerIndex(reader, true);
    // Both bases are refused under the same field name, so the refusal alone does not tell which
    // of them was wrong.
    currentBase = ReadMember<MBaseType>(reader, "base");
    reachBase = ReadMember<MBaseType>(reader, "base");
}

void N_MATCH_ATTACKER_BASE_REACH::Write(PacketWriter& writer) const {
    WriteFields(writer, runnerIndex, currentBase, reachBase);
}

void N_MATCH_DEFENDER_RUN_TO_BASE::Read(PacketRead& reader) {
    role = ReadFielder(reader, "fielder");
    base = ReadMember<MBaseType>(reader, "base");
    ReadFinites(reader, "run to base", startTime, time, startX, startZ, endX, endZ);
    // Four bytes wide here, whereas the moveType in SwingCatch is one of that block's six single
    // bytes.
    moveType = reader.ReadInt32();
}

void N_MATCH_DEFENDER_RUN_TO_BASE::Write(PacketWriter& writer) const {
    WriteFields(writer, role, base, startTime, time, startX, startZ, endX, endZ, moveType);
}

void N_MATCH_DEFENDER_THROW::Read(PacketRead& reader) {
    throwPlayer = ReadFielder(reader, "thrower");
    // Only the target may be ePP_NONE; the thrower above must be a fielder. The target base
    // follows either way and must be a member of MBaseType.
    targetPlayer = ReadFielder(reader, "target", true);
    targetBase = ReadMember<MBaseType>(reader, "target base");
    // Nine floats, all of which must be finite; the flags and the motion parameter after them are
    // taken without a test here.
    ReadFinites(reader, "throw", targetX, targetY, targetZ, time, ballStartTime, realReachTime, waitTime, LHAngle, speed);
    ReadFields(reader, isThrowWide, isThrowBound, isOnBaseCatch, isRunCatch, motionParameter, catchFlags, isRounding);
}

void N_MATCH_DEFENDER_THROW::Write(PacketWriter& writer) const {
    WriteFields(writer, throwPlayer, targetPlayer, targetBase, targetX, targetY, targetZ, time, ballStartTime,
                realReachTime, waitTime, LHAngle, speed, isThrowWide, isThrowBound, isOnBaseCatch, isRunCatch,
                motionParameter, catchFlags, isRounding);
}

void N_MATCH_DEFENDER_BASE_REACH::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void N_MATCH_DEFENDER_BASE_REACH::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void N_MATCH_TAG::Read(PacketRead& reader) {
    tagger = ReadFielder(reader, "tagger");
    base = ReadMember<MBaseType>(reader, "base");
    tagType = ReadMember<Vesk::Mechanism::BASE_TAG_TYPE>(reader, "tag type");
    const std::uint8_t runner = reader.ReadByte();
    // The runner is coded differently from ReadRunnerIndex: 0 or 10 to 13 pass, while 1, 9 and 14
    // are refused. The test comes before the cast, so targetRunner only receives one of these five
    // values from a read.
    if (runner != 0 && (runner < 10 || runner > 13)) RefuseField("runner", runner);
    targetRunner = static_cast<E_PLAYER_POSITION>(runner);
    ReadFinites(reader, "tag time", startTime, time);
    motionParameter = reader.ReadInt32();
}

void N_MATCH_TAG::Write(PacketWriter& writer) const {
    WriteFields(writer, tagger, base, tagType, targetRunner, startTime, time, motionParameter);
}

// Gives only the end point of the move, whereas N_MATCH_DEFENDER_RUN_TO_BASE also carries the
// start.
void N_MATCH_FORMATION_BEHAV::Read(PacketRead& reader) {
    role = ReadFielder(reader, "fielder");
    actionType = ReadMember<Vesk::Mechanism::FIELD_FORMATION_BEHAVIOUR>(reader, "action");
    ReadFinites(reader, "formation", startTime, endTime, endX, endZ);
}

void N_MATCH_FORMATION_BEHAV::Write(PacketWriter& writer) const {
    WriteFields(writer, role, actionType, startTime, endTime, endX, endZ);
}

// --- The latency probe ---

void E_MATCH_LATENCY::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_MATCH_LATENCY::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// Like E_MATCH_LATENCY, goes through Tie() alone, so its field list sets the order for both
// directions.
void N_MATCH_LATENCY::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void N_MATCH_LATENCY::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

}  // namespace Net::BodyAx
