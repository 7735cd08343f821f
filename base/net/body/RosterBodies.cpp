/*
 * Turns the roster and lineup messages into packet bytes and back. Each Read and Write hands the
 * object's Tie(), the field list its struct declares with VESK_FIELDS, to ReadTied or WriteTied,
 * so one list sets the order for both directions. A layout change therefore belongs in the header,
 * and the bodies here stay as they are when a field is added there. The two slot records come
 * first, and later messages carry them as fields or as vector elements.
 */
#include "base/net/body/RosterBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

// LineupEntry has no message number of its own. The three swap answers list it among their fields,
// so a change to its layout changes all three of them.
void LineupEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void LineupEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void LineupSlot::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void LineupSlot::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_ROSTER_CHANGE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_ROSTER_CHANGE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_ROSTER_CHANGE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_ROSTER_CHANGE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_ROSTER_COPY::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_ROSTER_COPY::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_ROSTER_COPY::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_ROSTER_COPY::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_LINEUP_CHANGE_PLAYER::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_LINEUP_CHANGE_PLAYER::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// Reads five values where the request has four, because the answer's list starts with the extra
// `unused` integer.
void A_LINEUP_CHANGE_PLAYER::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_LINEUP_CHANGE_PLAYER::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_LINEUP_SWAP_LINEINDEX::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_LINEUP_SWAP_LINEINDEX::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_LINEUP_SWAP_LINEINDEX::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_LINEUP_SWAP_LINEINDEX::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_LINEUP_SWAP_PLAYER::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_LINEUP_SWAP_PLAYER::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_LINEUP_SWAP_PLAYER::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_LINEUP_SWAP_PLAYER::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_LINEUP_SWAP_POSITION::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_LINEUP_SWAP_POSITION::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_LINEUP_SWAP_POSITION::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_LINEUP_SWAP_POSITION::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The slots vector goes through the same call as the plain byte before it, so no loop over the
// slots is written here.
void R_LINEUP_OPTIMIZE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_LINEUP_OPTIMIZE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_LINEUP_OPTIMIZE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_LINEUP_OPTIMIZE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

}  // namespace Net::Body
