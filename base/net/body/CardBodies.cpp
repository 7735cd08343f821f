/*
 * Reads and writes the card message bodies declared in CardBodies.h. Each method hands the
 * struct's Tie(), which comes from its VESK_FIELDS line, to ReadTied or WriteTied, so one field
 * list serves both directions and they cannot drift apart. To change what a message carries, edit
 * the struct and its VESK_FIELDS line; the code here stays as it is. The result byte that the
 * answers declare is not in Tie(), so nothing here reads or writes it.
 */
#include "base/net/body/CardBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

// Tie() is used on a changeable object here and on a const one in Write, so it has to work for
// both.
void R_PLAYER_LOCK::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_PLAYER_LOCK::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_PLAYER_LOCK::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_PLAYER_LOCK::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_PLAYER_TENDENCY_NEW::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_PLAYER_TENDENCY_NEW::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The trailing unused value is in the field list too, so it is read and written like the others.
void A_PLAYER_TENDENCY_NEW::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_PLAYER_TENDENCY_NEW::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_PLAYER_TENDENCY_LEVELUP::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_PLAYER_TENDENCY_LEVELUP::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_PLAYER_TENDENCY_LEVELUP::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_PLAYER_TENDENCY_LEVELUP::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_PLAYER_TENDENCY_LINE_NEW::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_PLAYER_TENDENCY_LINE_NEW::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_PLAYER_TENDENCY_LINE_NEW::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_PLAYER_TENDENCY_LINE_NEW::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_PLAYER_TENDENCY_CLEAR::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_PLAYER_TENDENCY_CLEAR::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The money pair is one entry of the field list and is moved as a whole, after the three integers.
void A_PLAYER_TENDENCY_CLEAR::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_PLAYER_TENDENCY_CLEAR::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_PLAYER_ENCHANT_UP::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_PLAYER_ENCHANT_UP::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_PLAYER_ENCHANT_UP::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_PLAYER_ENCHANT_UP::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_PLAYER_STUFF_EQUIP::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_PLAYER_STUFF_EQUIP::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_PLAYER_STUFF_EQUIP::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_PLAYER_STUFF_EQUIP::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_PLAYER_STUFF_UNEQUIP::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_PLAYER_STUFF_UNEQUIP::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_PLAYER_STUFF_UNEQUIP::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_PLAYER_STUFF_UNEQUIP::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_PLAYER_STUFF_MAKE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_PLAYER_STUFF_MAKE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// Two lists lie between the ids and the money, so where the money starts depends on how many stats
// and materials were sent. The fields can only be read from front to back.
void A_PLAYER_STUFF_MAKE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_PLAYER_STUFF_MAKE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_PLAYER_STUFF_RELEASE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_PLAYER_STUFF_RELEASE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_PLAYER_STUFF_RELEASE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_PLAYER_STUFF_RELEASE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

}  // namespace Net::Body
