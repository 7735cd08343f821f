#include "base/net/body/ItemBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

void R_ITEM_TEAM_EXP_USE::Read(PacketRead& reader) { ReadFields(reader, itemTID, count); }
void R_ITEM_TEAM_EXP_USE::Write(PacketWriter& writer) const { WriteFields(writer, itemTID, count); }

void A_ITEM_TEAM_EXP_USE::Read(PacketRead& reader) { ReadFields(reader, first, second, third, entries); }
void A_ITEM_TEAM_EXP_USE::Write(PacketWriter& writer) const { WriteFields(writer, first, second, third, entries); }

void R_ITEM_PLAYER_EXP_USE::Read(PacketRead& reader) { ReadFields(reader, cardID, itemTID, count); }
void R_ITEM_PLAYER_EXP_USE::Write(PacketWriter& writer) const { WriteFields(writer, cardID, itemTID, count); }

void A_ITEM_PLAYER_EXP_USE::Read(PacketRead& reader) { ReadFields(reader, cardID, exp, itemTID, remainCount); }
void A_ITEM_PLAYER_EXP_USE::Write(PacketWriter& writer) const { WriteFields(writer, cardID, exp, itemTID, remainCount); }

void R_ITEM_JOKER_EXCHANGE_CARD::Read(PacketRead& reader) { ReadFields(reader, cardID, itemTID, itemCount); }
void R_ITEM_JOKER_EXCHANGE_CARD::Write(PacketWriter& writer) const { WriteFields(writer, cardID, itemTID, itemCount); }

void A_ITEM_JOKER_EXCHANGE_CARD::Read(PacketRead& reader) { ReadFields(reader, cardID, itemTID, remainCount, copies); }
void A_ITEM_JOKER_EXCHANGE_CARD::Write(PacketWriter& writer) const { WriteFields(writer, cardID, itemTID, remainCount, copies); }

void R_CARD_EXCHANGE_ITEM_JOKER::Read(PacketRead& reader) { ReadFields(reader, cardID); }
void R_CARD_EXCHANGE_ITEM_JOKER::Write(PacketWriter& writer) const { WriteFields(writer, cardID); }

void A_CARD_EXCHANGE_ITEM_JOKER::Read(PacketRead& reader) { ReadFields(reader, cardID, itemTID, itemCount); }
void A_CARD_EXCHANGE_ITEM_JOKER::Write(PacketWriter& writer) const { WriteFields(writer, cardID, itemTID, itemCount); }

void R_ITEM_USE_JOKER::Read(PacketRead& reader) { ReadFields(reader, cardID); }
void R_ITEM_USE_JOKER::Write(PacketWriter& writer) const { WriteFields(writer, cardID); }

void A_ITEM_USE_JOKER::Read(PacketRead& reader) { ReadFields(reader, itemTID, used, cardID, unused, skillIndex); }
void A_ITEM_USE_JOKER::Write(PacketWriter& writer) const { WriteFields(writer, itemTID, used, cardID, unused, skillIndex); }

}  // namespace Net::Body
