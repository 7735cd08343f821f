#include "base/net/body/LoadBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

void LoadUniform::Read(PacketRead& reader) { ReadFields(reader, uniformTID, ownership, seconds); }
void LoadUniform::Write(PacketWriter& writer) const { WriteFields(writer, uniformTID, ownership, seconds); }

void E_LOAD_GAMEDATA::Read(PacketRead& reader) {
    ReadFields(reader, accountID, accountName, accountRating, accountExp, badgeID, teamGroupTID, selectRosterNo,
               nameChangeCount, money, createDate, uniforms);
}
void E_LOAD_GAMEDATA::Write(PacketWriter& writer) const {
    WriteFields(writer, accountID, accountName, accountRating, accountExp, badgeID, teamGroupTID, selectRosterNo,
                nameChangeCount, money, createDate, uniforms);
}

void LoadStuff::Read(PacketRead& reader) { ReadFields(reader, uID, stuffTID, ownerCardID, stats); }
void LoadStuff::Write(PacketWriter& writer) const { WriteFields(writer, uID, stuffTID, ownerCardID, stats); }

void E_LOAD_ITEMDATA::Read(PacketRead& reader) { ReadFields(reader, items, stuff); }
void E_LOAD_ITEMDATA::Write(PacketWriter& writer) const { WriteFields(writer, items, stuff); }

void LoadTimer::Read(PacketRead& reader) { ReadFields(reader, tID, state, seconds); }
void LoadTimer::Write(PacketWriter& writer) const { WriteFields(writer, tID, state, seconds); }

void E_LOAD_BUFFDATA::Read(PacketRead& reader) { ReadFields(reader, decks, upgrades, buffs); }
void E_LOAD_BUFFDATA::Write(PacketWriter& writer) const { WriteFields(writer, decks, upgrades, buffs); }

void LoadCard::Read(PacketRead& reader) {
    ReadFields(reader, cardID, count, enchant, exp, unused, isNew, acquired, locked);
    for (std::uint8_t& level : skills) level = reader.ReadByte();
}
void LoadCard::Write(PacketWriter& writer) const {
    WriteFields(writer, cardID, count, enchant, exp, unused, isNew, acquired, locked);
    for (const std::uint8_t level : skills) writer.Serialize(level);
}

void LoadTendency::Read(PacketRead& reader) { ReadFields(reader, cardID, nodeNo, points); }
void LoadTendency::Write(PacketWriter& writer) const { WriteFields(writer, cardID, nodeNo, points); }

void LoadRoster::Read(PacketRead& reader) {
    ReadFields(reader, rosterNo, uniformTID);
    for (std::int32_t& buff : buffs) buff = reader.ReadInt32();
}
void LoadRoster::Write(PacketWriter& writer) const {
    WriteFields(writer, rosterNo, uniformTID);
    for (const std::int32_t buff : buffs) writer.Serialize(buff);
}

void LoadLineup::Read(PacketRead& reader) { ReadFields(reader, rosterNo, position, index, cardID); }
void LoadLineup::Write(PacketWriter& writer) const { WriteFields(writer, rosterNo, position, index, cardID); }

void E_LOAD_CARDDATA::Read(PacketRead& reader) { ReadFields(reader, cards, tendencies, rosters, lineups); }
void E_LOAD_CARDDATA::Write(PacketWriter& writer) const { WriteFields(writer, cards, tendencies, rosters, lineups); }

}  // namespace Net::Body
