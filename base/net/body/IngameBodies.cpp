#include "base/net/body/IngameBodies.h"

namespace Net::Body {

namespace {

void ReadReserved(PacketRead& reader) {
    reader.ReadByte();
    reader.ReadByte();
}

void WriteReserved(PacketWriter& writer) {
    writer.Serialize(std::uint8_t{0});
    writer.Serialize(std::uint8_t{0});
}

}  // namespace

void ReportRecords::Read(PacketRead& reader) {
    awayPitchers = ReadList<PlayerRecordEntry>(reader);
    homePitchers = ReadList<PlayerRecordEntry>(reader);
    awayBatters = ReadList<PlayerRecordEntry>(reader);
    homeBatters = ReadList<PlayerRecordEntry>(reader);
    userStreaks = ReadList<StreakRecordEntry>(reader);
}

void ReportRecords::Write(PacketWriter& writer) const {
    WriteList(writer, awayPitchers);
    WriteList(writer, homePitchers);
    WriteList(writer, awayBatters);
    WriteList(writer, homeBatters);
    WriteList(writer, userStreaks);
}

void ReportTail::Read(PacketRead& reader) {
    for (RunnerEntry& runner : runners) runner.Read(reader);
    winPitcherID = reader.ReadInt32();
    losePitcherID = reader.ReadInt32();
    savePitcherID = reader.ReadInt32();
    playPattern.Read(reader);
    situations = ReadList<SituationEntry>(reader);
    awayStamina = ReadList<PitcherStaminaEntry>(reader);
    homeStamina = ReadList<PitcherStaminaEntry>(reader);
}

void ReportTail::Write(PacketWriter& writer) const {
    for (const RunnerEntry& runner : runners) runner.Write(writer);
    writer.Serialize(winPitcherID);
    writer.Serialize(losePitcherID);
    writer.Serialize(savePitcherID);
    playPattern.Write(writer);
    WriteList(writer, situations);
    WriteList(writer, awayStamina);
    WriteList(writer, homeStamina);
}

void TurnReport::Read(PacketRead& reader) {
    playInning = reader.ReadByte();
    playInningType = reader.ReadByte();
    playInningScore = reader.ReadInt16();
    ReadReserved(reader);
    records.Read(reader);
    pitchCount = reader.ReadInt32();
    batterIndex = reader.ReadByte();
    outCount = reader.ReadByte();
    strikeCount = reader.ReadByte();
    ballCount = reader.ReadByte();
    tail.Read(reader);
}

void TurnReport::Write(PacketWriter& writer) const {
    writer.Serialize(playInning);
    writer.Serialize(playInningType);
    writer.Serialize(playInningScore);
    WriteReserved(writer);
    records.Write(writer);
    writer.Serialize(pitchCount);
    writer.Serialize(batterIndex);
    writer.Serialize(outCount);
    writer.Serialize(strikeCount);
    writer.Serialize(ballCount);
    tail.Write(writer);
}

void N_INGAME_TURNEND::Read(PacketRead& reader) {
    stageID = reader.ReadInt32();
    turn.Read(reader);
}

void N_INGAME_TURNEND::Write(PacketWriter& writer) const {
    writer.Serialize(stageID);
    turn.Write(writer);
}

void N_INGAME_GAMEEND::Read(PacketRead& reader) {
    stageID = reader.ReadInt32();
    turn.Read(reader);
    awayRuns = reader.ReadInt16();
    homeRuns = reader.ReadInt16();
}

void N_INGAME_GAMEEND::Write(PacketWriter& writer) const {
    writer.Serialize(stageID);
    turn.Write(writer);
    writer.Serialize(awayRuns);
    writer.Serialize(homeRuns);
}

void N_INGAME_HIGHLIGHT_SKIPPED::Read(PacketRead& reader) {
    for (std::int16_t& runs : topRuns) runs = reader.ReadInt16();
    for (std::int16_t& runs : bottomRuns) runs = reader.ReadInt16();
    ReadReserved(reader);
    records.Read(reader);
    playInning = reader.ReadByte();
    playInningType = reader.ReadByte();
    playInningScore = reader.ReadInt16();
    awayPitchCount = reader.ReadInt32();
    homePitchCount = reader.ReadInt32();
    awayBattingOrder = reader.ReadByte();
    homeBattingOrder = reader.ReadByte();
    outCount = reader.ReadByte();
    strikeCount = reader.ReadByte();
    ballCount = reader.ReadByte();
    tail.Read(reader);
}

void N_INGAME_HIGHLIGHT_SKIPPED::Write(PacketWriter& writer) const {
    for (const std::int16_t runs : topRuns) writer.Serialize(runs);
    for (const std::int16_t runs : bottomRuns) writer.Serialize(runs);
    WriteReserved(writer);
    records.Write(writer);
    writer.Serialize(playInning);
    writer.Serialize(playInningType);
    writer.Serialize(playInningScore);
    writer.Serialize(awayPitchCount);
    writer.Serialize(homePitchCount);
    writer.Serialize(awayBattingOrder);
    writer.Serialize(homeBattingOrder);
    writer.Serialize(outCount);
    writer.Serialize(strikeCount);
    writer.Serialize(ballCount);
    tail.Write(writer);
}

void N_INGAME_HOLDCONDITION::Read(PacketRead& reader) {
    side = reader.ReadByte();
    holdCondition = reader.ReadInt32();
}

void N_INGAME_HOLDCONDITION::Write(PacketWriter& writer) const {
    writer.Serialize(side);
    writer.Serialize(holdCondition);
}

void N_INGAME_PLAYTYPE_CHANGE::Read(PacketRead& reader) { playType = reader.ReadByte(); }

void N_INGAME_PLAYTYPE_CHANGE::Write(PacketWriter& writer) const { writer.Serialize(playType); }

void R_INGAME_INNING_CHANGE::Read(PacketRead& reader) {
    inningType = reader.ReadByte();
    inning = reader.ReadByte();
}

void R_INGAME_INNING_CHANGE::Write(PacketWriter& writer) const {
    writer.Serialize(inningType);
    writer.Serialize(inning);
}

void A_INGAME_INNING_CHANGE::Read(PacketRead& reader) {
    inningType = reader.ReadByte();
    inning = reader.ReadByte();
}

void A_INGAME_INNING_CHANGE::Write(PacketWriter& writer) const {
    writer.Serialize(inningType);
    writer.Serialize(inning);
}

void N_INGAME_PLAYER_CHANGE::Read(PacketRead& reader) {
    side = reader.ReadByte();
    changes = ReadList<PlayerChangeEntry>(reader);
}

void N_INGAME_PLAYER_CHANGE::Write(PacketWriter& writer) const {
    writer.Serialize(side);
    WriteList(writer, changes);
}

}  // namespace Net::Body
