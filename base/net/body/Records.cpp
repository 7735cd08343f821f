#include "base/net/body/Records.h"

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

}  // namespace Net::Body
