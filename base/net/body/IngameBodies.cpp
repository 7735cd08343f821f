/*
 * Reads and writes the match reports declared in IngameBodies.h. Bodies with a VESK_FIELDS line go
 * through ReadTied and WriteTied, and a nested part such as the turn, the records or the tail uses
 * its own Read and Write. TurnReport and N_INGAME_HIGHLIGHT_SKIPPED list their fields by hand,
 * because two reserved bytes sit between fields and have no member in the struct.
 */
#include "base/net/body/IngameBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

namespace {

// The two reserved zero bytes after a report's half or its inning runs.
struct Reserved {
    // Whatever the two bytes hold is accepted and then dropped, while Write sends zeros and
    // ignores the members. The explicit uint8_t makes each zero one byte wide and not an int.
    void Read(PacketRead& reader) { ReadFields(reader, first, second); }
    void Write(PacketWriter& writer) const { WriteFields(writer, std::uint8_t{0}, std::uint8_t{0}); }
    std::uint8_t first = 0;
    std::uint8_t second = 0;
};

}  // namespace

// The first four lists share one type, so a changed order would compile and mix up sides or roles.
void ReportRecords::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void ReportRecords::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void ReportTail::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void ReportTail::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void TurnReport::Read(PacketRead& reader) {
    // Only moves the reader past the two bytes; without it the records would start two bytes
    // early.
    Reserved reserved;
    ReadFields(reader, playInning, playInningType, playInningScore, reserved, records, pitchCount, batterIndex, outCount,
               strikeCount, ballCount, tail);
}
// Must list the fields in the same order as Read; nothing checks that the two agree.
void TurnReport::Write(PacketWriter& writer) const {
    WriteFields(writer, playInning, playInningType, playInningScore, Reserved{}, records, pitchCount, batterIndex, outCount,
                strikeCount, ballCount, tail);
}

void N_INGAME_TURNEND::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void N_INGAME_TURNEND::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The final runs follow the whole turn, whose length varies with its lists.
void N_INGAME_GAMEEND::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void N_INGAME_GAMEEND::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void N_INGAME_HIGHLIGHT_SKIPPED::Read(PacketRead& reader) {
    Reserved reserved;
    ReadFields(reader, topRuns, bottomRuns, reserved, records, playInning, playInningType, playInningScore, awayPitchCount,
               homePitchCount, awayBattingOrder, homeBattingOrder, outCount, strikeCount, ballCount, tail);
}
void N_INGAME_HIGHLIGHT_SKIPPED::Write(PacketWriter& writer) const {
    WriteFields(writer, topRuns, bottomRuns, Reserved{}, records, playInning, playInningType, playInningScore, awayPitchCount,
                homePitchCount, awayBattingOrder, homeBattingOrder, outCount, strikeCount, ballCount, tail);
}

void N_INGAME_HOLDCONDITION::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void N_INGAME_HOLDCONDITION::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void N_INGAME_PLAYTYPE_CHANGE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void N_INGAME_PLAYTYPE_CHANGE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The type of the half comes before the inning here, the reverse of TurnReport.
void R_INGAME_INNING_CHANGE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_INGAME_INNING_CHANGE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_INGAME_INNING_CHANGE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_INGAME_INNING_CHANGE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void N_INGAME_PLAYER_CHANGE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void N_INGAME_PLAYER_CHANGE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

}  // namespace Net::Body
