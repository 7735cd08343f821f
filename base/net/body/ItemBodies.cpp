/*
 * Reads and writes the ten item message bodies by running each one through the field list tied in
 * its struct. Read gives ReadTied the body's Tie(), and Write gives the same Tie() to WriteTied,
 * so both directions follow one field order. No field is named here: a change to a body's layout
 * is made in its struct alone.
 */
#include "base/net/body/ItemBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

void R_ITEM_TEAM_EXP_USE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_ITEM_TEAM_EXP_USE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// Tie() has to reach the members themselves here; with copies, the values read would be lost. In
// the const Write it only has to let them be looked at.
void A_ITEM_TEAM_EXP_USE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_ITEM_TEAM_EXP_USE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_ITEM_PLAYER_EXP_USE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_ITEM_PLAYER_EXP_USE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_ITEM_PLAYER_EXP_USE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_ITEM_PLAYER_EXP_USE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_ITEM_JOKER_EXCHANGE_CARD::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_ITEM_JOKER_EXCHANGE_CARD::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_ITEM_JOKER_EXCHANGE_CARD::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_ITEM_JOKER_EXCHANGE_CARD::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_CARD_EXCHANGE_ITEM_JOKER::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_CARD_EXCHANGE_ITEM_JOKER::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_CARD_EXCHANGE_ITEM_JOKER::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_CARD_EXCHANGE_ITEM_JOKER::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_ITEM_USE_JOKER::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_ITEM_USE_JOKER::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_ITEM_USE_JOKER::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_ITEM_USE_JOKER::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

}  // namespace Net::Body
