/*
 * Reads and writes the small records that several message bodies share. A record with a plain
 * layout passes its tied field list to ReadTied and WriteTied. SituationEntry and PlayPatternZone
 * spell their fields out instead, the first because two enum values are checked on the way in, the
 * second because its two arrays travel interleaved. In those two, Read and Write must be changed
 * together.
 */
#include "base/net/body/Records.h"

#include "base/net/body/BodyCheck.h"
#include "base/net/body/BodyFields.h"

namespace Net::Body {

// The club's card, item, mail and shop records.

void MoneyPair::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void MoneyPair::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void ItemEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void ItemEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void ContentEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void ContentEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void StatEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void StatEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The records of the season and team messages.

void MoneyTotal::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void MoneyTotal::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// Neither direction asks whether the figures are a pitcher's or a batter's: the whole array
// travels in both cases.
void SeasonRecord::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void SeasonRecord::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The match reports' records.

void PlayerRecordEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void PlayerRecordEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void SituationEntry::Read(PacketRead& reader) {
    ReadFields(reader, cardTID, inning);
    inningType = ReadMember<Match::InningType>(reader, "inning type");
    // The reserved byte is stored and not skipped, so Write can send the same value back.
    ReadFields(reader, situation, reserved);
    position = ReadMember<PlayerPosition>(reader, "position");
    // Max is itself a member of the enum, so a test for membership alone would let it through; it
    // marks no position and needs this check of its own. None is accepted.
    if (position == PlayerPosition::Max) RefuseField("position", static_cast<int>(position));
    ReadFields(reader, index, overall, extraValue);
}

// Nothing is checked on the way out, so the caller has to keep position off Max, which Read
// refuses.
void SituationEntry::Write(PacketWriter& writer) const {
    WriteFields(writer, cardTID, inning, inningType, situation, reserved, position, index, overall, extraValue);
}

// The nine locations as pairs: a location's total, then its count.
void PlayPatternZone::Read(PacketRead& reader) {
    ReadFields(reader, isPitcher, isLeft);
    // The order is total[0], count[0], total[1], count[1] and so on to count[8]: 18 values for
    // nine locations. Both arrays hold the same type, so reading one whole array after the other
    // would raise no type error but mix totals with counts.
    for (int i = 0; i < LocationCount; ++i) ReadFields(reader, total[i], count[i]);
}

void PlayPatternZone::Write(PacketWriter& writer) const {
    WriteFields(writer, isPitcher, isLeft);
    // Has to pair the values just as Read does.
    for (int i = 0; i < LocationCount; ++i) WriteFields(writer, total[i], count[i]);
}

void PlayPatternDirection::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void PlayPatternDirection::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void PlayPattern::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void PlayPattern::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The account and login records.

void PlayerCardRecord::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void PlayerCardRecord::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The other blocks of a watched campaign match's reports.

void StreakRecordEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void StreakRecordEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void RunnerEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void RunnerEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The two parts are moved as they are and not joined: 12 and 34 stand for 12.34 points.
void PitcherStaminaEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void PitcherStaminaEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void PlayerChangeEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void PlayerChangeEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

}  // namespace Net::Body
