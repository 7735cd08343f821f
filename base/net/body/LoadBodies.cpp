/*
 * Reads and writes the four load messages and the records nested in their lists. LoadCard and
 * LoadRoster end in a fixed array and have no tied field list, so their Read and Write name the
 * fields by hand; the other types pass Tie() to the shared helpers. In those two, a field added or
 * moved has to change alike in both methods, or the values after it shift.
 */
#include "base/net/body/LoadBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

void LoadUniform::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void LoadUniform::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void E_LOAD_GAMEDATA::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_LOAD_GAMEDATA::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void LoadStuff::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void LoadStuff::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void E_LOAD_ITEMDATA::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_LOAD_ITEMDATA::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void LoadTimer::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void LoadTimer::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void E_LOAD_BUFFDATA::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_LOAD_BUFFDATA::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void LoadCard::Read(PacketRead& reader) {
    ReadFields(reader, cardID, count, enchant, exp, unused, isNew, acquired, locked);
    // Exactly SkillSlots bytes are taken, with no count ahead of them. The reference matters: a
    // plain copy would leave the array at zero.
    for (std::uint8_t& level : skills) level = reader.ReadByte();
}
void LoadCard::Write(PacketWriter& writer) const {
    WriteFields(writer, cardID, count, enchant, exp, unused, isNew, acquired, locked);
    // The element type has to stay the one ReadByte delivers, so that both sides agree on the
    // size.
    for (const std::uint8_t level : skills) writer.Serialize(level);
}

void LoadTendency::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void LoadTendency::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void LoadRoster::Read(PacketRead& reader) {
    ReadFields(reader, rosterNo, uniformTID);
    // Closed and empty slots travel too, so the place in the array stays the slot: 0, -1, -1, -1
    // means the first is open and empty and the rest are closed.
    for (std::int32_t& buff : buffs) buff = reader.ReadInt32();
}
void LoadRoster::Write(PacketWriter& writer) const {
    WriteFields(writer, rosterNo, uniformTID);
    for (const std::int32_t buff : buffs) writer.Serialize(buff);
}

void LoadLineup::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void LoadLineup::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void E_LOAD_CARDDATA::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_LOAD_CARDDATA::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

}  // namespace Net::Body
