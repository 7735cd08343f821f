#include "base/net/body/RosterBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

void LineupEntry::Read(PacketRead& reader) { ReadFields(reader, cardID, index, position); }
void LineupEntry::Write(PacketWriter& writer) const { WriteFields(writer, cardID, index, position); }

void LineupSlot::Read(PacketRead& reader) { ReadFields(reader, index, cardID, position); }
void LineupSlot::Write(PacketWriter& writer) const { WriteFields(writer, index, cardID, position); }

void R_ROSTER_CHANGE::Read(PacketRead& reader) { ReadFields(reader, rosterNo); }
void R_ROSTER_CHANGE::Write(PacketWriter& writer) const { WriteFields(writer, rosterNo); }

void A_ROSTER_CHANGE::Read(PacketRead& reader) { ReadFields(reader, rosterNo); }
void A_ROSTER_CHANGE::Write(PacketWriter& writer) const { WriteFields(writer, rosterNo); }

void R_ROSTER_COPY::Read(PacketRead& reader) { ReadFields(reader, sourceNo, destNo); }
void R_ROSTER_COPY::Write(PacketWriter& writer) const { WriteFields(writer, sourceNo, destNo); }

void A_ROSTER_COPY::Read(PacketRead& reader) { ReadFields(reader, sourceNo, destNo); }
void A_ROSTER_COPY::Write(PacketWriter& writer) const { WriteFields(writer, sourceNo, destNo); }

void R_LINEUP_CHANGE_PLAYER::Read(PacketRead& reader) { ReadFields(reader, cardID, rosterNo, index, position); }
void R_LINEUP_CHANGE_PLAYER::Write(PacketWriter& writer) const { WriteFields(writer, cardID, rosterNo, index, position); }

void A_LINEUP_CHANGE_PLAYER::Read(PacketRead& reader) { ReadFields(reader, unused, cardID, rosterNo, index, position); }
void A_LINEUP_CHANGE_PLAYER::Write(PacketWriter& writer) const { WriteFields(writer, unused, cardID, rosterNo, index, position); }

void R_LINEUP_SWAP_LINEINDEX::Read(PacketRead& reader) { ReadFields(reader, rosterNo, firstIndex, secondIndex); }
void R_LINEUP_SWAP_LINEINDEX::Write(PacketWriter& writer) const { WriteFields(writer, rosterNo, firstIndex, secondIndex); }

void A_LINEUP_SWAP_LINEINDEX::Read(PacketRead& reader) { ReadFields(reader, rosterNo, first, second); }
void A_LINEUP_SWAP_LINEINDEX::Write(PacketWriter& writer) const { WriteFields(writer, rosterNo, first, second); }

void R_LINEUP_SWAP_PLAYER::Read(PacketRead& reader) { ReadFields(reader, rosterNo, firstCardID, secondCardID); }
void R_LINEUP_SWAP_PLAYER::Write(PacketWriter& writer) const { WriteFields(writer, rosterNo, firstCardID, secondCardID); }

void A_LINEUP_SWAP_PLAYER::Read(PacketRead& reader) { ReadFields(reader, rosterNo, first, second); }
void A_LINEUP_SWAP_PLAYER::Write(PacketWriter& writer) const { WriteFields(writer, rosterNo, first, second); }

void R_LINEUP_SWAP_POSITION::Read(PacketRead& reader) { ReadFields(reader, rosterNo, firstCardID, secondCardID); }
void R_LINEUP_SWAP_POSITION::Write(PacketWriter& writer) const { WriteFields(writer, rosterNo, firstCardID, secondCardID); }

void A_LINEUP_SWAP_POSITION::Read(PacketRead& reader) { ReadFields(reader, rosterNo, first, second); }
void A_LINEUP_SWAP_POSITION::Write(PacketWriter& writer) const { WriteFields(writer, rosterNo, first, second); }

void R_LINEUP_OPTIMIZE::Read(PacketRead& reader) { ReadFields(reader, rosterNo, slots); }
void R_LINEUP_OPTIMIZE::Write(PacketWriter& writer) const { WriteFields(writer, rosterNo, slots); }

void A_LINEUP_OPTIMIZE::Read(PacketRead& reader) { ReadFields(reader, rosterNo, slots); }
void A_LINEUP_OPTIMIZE::Write(PacketWriter& writer) const { WriteFields(writer, rosterNo, slots); }

}  // namespace Net::Body
