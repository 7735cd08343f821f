#include "base/net/body/Records.h"

#include "base/net/body/BodyCheck.h"
#include "base/net/body/BodyFields.h"

namespace Net::Body {

// The club's card, item, mail and shop records.

void MoneyPair::Read(PacketRead& reader) { ReadFields(reader, gold, cash); }
void MoneyPair::Write(PacketWriter& writer) const { WriteFields(writer, gold, cash); }

void ItemEntry::Read(PacketRead& reader) { ReadFields(reader, itemTID, count); }
void ItemEntry::Write(PacketWriter& writer) const { WriteFields(writer, itemTID, count); }

void ContentEntry::Read(PacketRead& reader) { ReadFields(reader, kind, contentID, count); }
void ContentEntry::Write(PacketWriter& writer) const { WriteFields(writer, kind, contentID, count); }

void StatEntry::Read(PacketRead& reader) { ReadFields(reader, type, value); }
void StatEntry::Write(PacketWriter& writer) const { WriteFields(writer, type, value); }

// The records of the season and team messages.

void MoneyTotal::Read(PacketRead& reader) { ReadFields(reader, type, total); }
void MoneyTotal::Write(PacketWriter& writer) const { WriteFields(writer, type, total); }

void SeasonRecord::Read(PacketRead& reader) { ReadFields(reader, teamTID, playerTID, values); }
void SeasonRecord::Write(PacketWriter& writer) const { WriteFields(writer, teamTID, playerTID, values); }

// The match reports' records.

void PlayerRecordEntry::Read(PacketRead& reader) {
    cardTID = reader.ReadInt32();
    recordType = reader.ReadByte();
    recordValue = reader.ReadByte();
}

void PlayerRecordEntry::Write(PacketWriter& writer) const {
    writer.Serialize(cardTID);
    writer.Serialize(recordType);
    writer.Serialize(recordValue);
}

void SituationEntry::Read(PacketRead& reader) {
    cardTID = reader.ReadInt32();
    inning = reader.ReadByte();
    inningType = ReadMember<Match::InningType>(reader, "inning type");
    situation = reader.ReadByte();
    reserved = reader.ReadByte();
    position = ReadMember<PlayerPosition>(reader, "position");
    if (position == PlayerPosition::Max) RefuseField("position", static_cast<int>(position));
    index = reader.ReadByte();
    overall = reader.ReadByte();
    extraValue = reader.ReadByte();
}

void SituationEntry::Write(PacketWriter& writer) const {
    writer.Serialize(cardTID);
    writer.Serialize(inning);
    WriteValue(writer, inningType);
    writer.Serialize(situation);
    writer.Serialize(reserved);
    WriteValue(writer, position);
    writer.Serialize(index);
    writer.Serialize(overall);
    writer.Serialize(extraValue);
}

void PlayPatternZone::Read(PacketRead& reader) {
    isPitcher = reader.ReadBoolean();
    isLeft = reader.ReadBoolean();
    for (int i = 0; i < LocationCount; ++i) {
        total[i] = reader.ReadInt16();
        count[i] = reader.ReadInt16();
    }
}

void PlayPatternZone::Write(PacketWriter& writer) const {
    writer.Serialize(isPitcher);
    writer.Serialize(isLeft);
    for (int i = 0; i < LocationCount; ++i) {
        writer.Serialize(total[i]);
        writer.Serialize(count[i]);
    }
}

void PlayPatternDirection::Read(PacketRead& reader) {
    index = reader.ReadByte();
    for (std::int16_t& value : direction) value = reader.ReadInt16();
}

void PlayPatternDirection::Write(PacketWriter& writer) const {
    writer.Serialize(index);
    for (const std::int16_t value : direction) writer.Serialize(value);
}

void PlayPattern::Read(PacketRead& reader) {
    zones = ReadList<PlayPatternZone>(reader);
    directions = ReadList<PlayPatternDirection>(reader);
}

void PlayPattern::Write(PacketWriter& writer) const {
    WriteList(writer, zones);
    WriteList(writer, directions);
}

}  // namespace Net::Body
