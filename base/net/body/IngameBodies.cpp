#include "base/net/body/IngameBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

namespace {

// The two reserved zero bytes after a report's half or its inning runs.
struct Reserved {
    void Read(PacketRead& reader) { ReadFields(reader, first, second); }
    void Write(PacketWriter& writer) const { WriteFields(writer, std::uint8_t{0}, std::uint8_t{0}); }
    std::uint8_t first = 0;
    std::uint8_t second = 0;
};

}  // namespace

void ReportRecords::Read(PacketRead& reader) { ReadFields(reader, awayPitchers, homePitchers, awayBatters, homeBatters, userStreaks); }
void ReportRecords::Write(PacketWriter& writer) const {
    WriteFields(writer, awayPitchers, homePitchers, awayBatters, homeBatters, userStreaks);
}

void ReportTail::Read(PacketRead& reader) {
    ReadFields(reader, runners, winPitcherID, losePitcherID, savePitcherID, playPattern, situations, awayStamina, homeStamina);
}
void ReportTail::Write(PacketWriter& writer) const {
    WriteFields(writer, runners, winPitcherID, losePitcherID, savePitcherID, playPattern, situations, awayStamina, homeStamina);
}

void TurnReport::Read(PacketRead& reader) {
    Reserved reserved;
    ReadFields(reader, playInning, playInningType, playInningScore, reserved, records, pitchCount, batterIndex, outCount,
               strikeCount, ballCount, tail);
}
void TurnReport::Write(PacketWriter& writer) const {
    WriteFields(writer, playInning, playInningType, playInningScore, Reserved{}, records, pitchCount, batterIndex, outCount,
                strikeCount, ballCount, tail);
}

void N_INGAME_TURNEND::Read(PacketRead& reader) { ReadFields(reader, stageID, turn); }
void N_INGAME_TURNEND::Write(PacketWriter& writer) const { WriteFields(writer, stageID, turn); }

void N_INGAME_GAMEEND::Read(PacketRead& reader) { ReadFields(reader, stageID, turn, awayRuns, homeRuns); }
void N_INGAME_GAMEEND::Write(PacketWriter& writer) const { WriteFields(writer, stageID, turn, awayRuns, homeRuns); }

void N_INGAME_HIGHLIGHT_SKIPPED::Read(PacketRead& reader) {
    Reserved reserved;
    ReadFields(reader, topRuns, bottomRuns, reserved, records, playInning, playInningType, playInningScore, awayPitchCount,
               homePitchCount, awayBattingOrder, homeBattingOrder, outCount, strikeCount, ballCount, tail);
}
void N_INGAME_HIGHLIGHT_SKIPPED::Write(PacketWriter& writer) const {
    WriteFields(writer, topRuns, bottomRuns, Reserved{}, records, playInning, playInningType, playInningScore, awayPitchCount,
                homePitchCount, awayBattingOrder, homeBattingOrder, outCount, strikeCount, ballCount, tail);
}

void N_INGAME_HOLDCONDITION::Read(PacketRead& reader) { ReadFields(reader, side, holdCondition); }
void N_INGAME_HOLDCONDITION::Write(PacketWriter& writer) const { WriteFields(writer, side, holdCondition); }

void N_INGAME_PLAYTYPE_CHANGE::Read(PacketRead& reader) { ReadFields(reader, playType); }
void N_INGAME_PLAYTYPE_CHANGE::Write(PacketWriter& writer) const { WriteFields(writer, playType); }

void R_INGAME_INNING_CHANGE::Read(PacketRead& reader) { ReadFields(reader, inningType, inning); }
void R_INGAME_INNING_CHANGE::Write(PacketWriter& writer) const { WriteFields(writer, inningType, inning); }

void A_INGAME_INNING_CHANGE::Read(PacketRead& reader) { ReadFields(reader, inningType, inning); }
void A_INGAME_INNING_CHANGE::Write(PacketWriter& writer) const { WriteFields(writer, inningType, inning); }

void N_INGAME_PLAYER_CHANGE::Read(PacketRead& reader) { ReadFields(reader, side, changes); }
void N_INGAME_PLAYER_CHANGE::Write(PacketWriter& writer) const { WriteFields(writer, side, changes); }

}  // namespace Net::Body
