#include "base/net/body/CardBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

void R_PLAYER_LOCK::Read(PacketRead& reader) { ReadFields(reader, lock, cardIDs); }
void R_PLAYER_LOCK::Write(PacketWriter& writer) const { WriteFields(writer, lock, cardIDs); }

void A_PLAYER_LOCK::Read(PacketRead& reader) { ReadFields(reader, lock, cardIDs); }
void A_PLAYER_LOCK::Write(PacketWriter& writer) const { WriteFields(writer, lock, cardIDs); }

void R_PLAYER_TENDENCY_NEW::Read(PacketRead& reader) { ReadFields(reader, cardID, nodeNo); }
void R_PLAYER_TENDENCY_NEW::Write(PacketWriter& writer) const { WriteFields(writer, cardID, nodeNo); }

void A_PLAYER_TENDENCY_NEW::Read(PacketRead& reader) { ReadFields(reader, cardID, nodeNo, unused); }
void A_PLAYER_TENDENCY_NEW::Write(PacketWriter& writer) const { WriteFields(writer, cardID, nodeNo, unused); }

void R_PLAYER_TENDENCY_LEVELUP::Read(PacketRead& reader) { ReadFields(reader, cardID, nodeNo); }
void R_PLAYER_TENDENCY_LEVELUP::Write(PacketWriter& writer) const { WriteFields(writer, cardID, nodeNo); }

void A_PLAYER_TENDENCY_LEVELUP::Read(PacketRead& reader) { ReadFields(reader, cardID, nodeNo, points, unused); }
void A_PLAYER_TENDENCY_LEVELUP::Write(PacketWriter& writer) const { WriteFields(writer, cardID, nodeNo, points, unused); }

void R_PLAYER_TENDENCY_LINE_NEW::Read(PacketRead& reader) { ReadFields(reader, cardID, targetNodeNo); }
void R_PLAYER_TENDENCY_LINE_NEW::Write(PacketWriter& writer) const { WriteFields(writer, cardID, targetNodeNo); }

void A_PLAYER_TENDENCY_LINE_NEW::Read(PacketRead& reader) { ReadFields(reader, cardID, nodeNo, points, unused); }
void A_PLAYER_TENDENCY_LINE_NEW::Write(PacketWriter& writer) const { WriteFields(writer, cardID, nodeNo, points, unused); }

void R_PLAYER_TENDENCY_CLEAR::Read(PacketRead& reader) { ReadFields(reader, cardID, itemTID); }
void R_PLAYER_TENDENCY_CLEAR::Write(PacketWriter& writer) const { WriteFields(writer, cardID, itemTID); }

void A_PLAYER_TENDENCY_CLEAR::Read(PacketRead& reader) { ReadFields(reader, cardID, itemTID, remainCount, money); }
void A_PLAYER_TENDENCY_CLEAR::Write(PacketWriter& writer) const { WriteFields(writer, cardID, itemTID, remainCount, money); }

void R_PLAYER_ENCHANT_UP::Read(PacketRead& reader) { ReadFields(reader, cardID); }
void R_PLAYER_ENCHANT_UP::Write(PacketWriter& writer) const { WriteFields(writer, cardID); }

void A_PLAYER_ENCHANT_UP::Read(PacketRead& reader) { ReadFields(reader, cardID, copies, enchant, skillSlot, skillLevel); }
void A_PLAYER_ENCHANT_UP::Write(PacketWriter& writer) const { WriteFields(writer, cardID, copies, enchant, skillSlot, skillLevel); }

void R_PLAYER_STUFF_EQUIP::Read(PacketRead& reader) { ReadFields(reader, cardID, stuffUID); }
void R_PLAYER_STUFF_EQUIP::Write(PacketWriter& writer) const { WriteFields(writer, cardID, stuffUID); }

void A_PLAYER_STUFF_EQUIP::Read(PacketRead& reader) { ReadFields(reader, cardID, stuffUID); }
void A_PLAYER_STUFF_EQUIP::Write(PacketWriter& writer) const { WriteFields(writer, cardID, stuffUID); }

void R_PLAYER_STUFF_UNEQUIP::Read(PacketRead& reader) { ReadFields(reader, cardID, stuffUID); }
void R_PLAYER_STUFF_UNEQUIP::Write(PacketWriter& writer) const { WriteFields(writer, cardID, stuffUID); }

void A_PLAYER_STUFF_UNEQUIP::Read(PacketRead& reader) { ReadFields(reader, cardID, stuffUID); }
void A_PLAYER_STUFF_UNEQUIP::Write(PacketWriter& writer) const { WriteFields(writer, cardID, stuffUID); }

void R_PLAYER_STUFF_MAKE::Read(PacketRead& reader) { ReadFields(reader, makeTID); }
void R_PLAYER_STUFF_MAKE::Write(PacketWriter& writer) const { WriteFields(writer, makeTID); }

void A_PLAYER_STUFF_MAKE::Read(PacketRead& reader) { ReadFields(reader, stuffUID, stuffTID, stats, materials, money); }
void A_PLAYER_STUFF_MAKE::Write(PacketWriter& writer) const { WriteFields(writer, stuffUID, stuffTID, stats, materials, money); }

void R_PLAYER_STUFF_RELEASE::Read(PacketRead& reader) { ReadFields(reader, stuffUID); }
void R_PLAYER_STUFF_RELEASE::Write(PacketWriter& writer) const { WriteFields(writer, stuffUID); }

void A_PLAYER_STUFF_RELEASE::Read(PacketRead& reader) { ReadFields(reader, stuffUID, items, money); }
void A_PLAYER_STUFF_RELEASE::Write(PacketWriter& writer) const { WriteFields(writer, stuffUID, items, money); }

}  // namespace Net::Body
