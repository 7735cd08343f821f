/*
 * Reads and writes the shop and item bodies by passing each struct's Tie() list to ReadTied or
 * WriteTied, so the header's field order is the packet order in both directions.
 */
#include "base/net/body/ShopBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

void ProductEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void ProductEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_SHOPPRODUCT_LIST::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_SHOPPRODUCT_LIST::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The whole answer is a vector of ProductEntry, so a changed product layout changes this message
// too.
void A_SHOPPRODUCT_LIST::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_SHOPPRODUCT_LIST::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_SHOPPRODUCT_PURCHASE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_SHOPPRODUCT_PURCHASE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_SHOPPRODUCT_PURCHASE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_SHOPPRODUCT_PURCHASE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_ITEM_USE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_ITEM_USE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The rewards vector stands before the experience and the money, so where those two lie in the
// packet depends on the number of rewards.
void A_ITEM_USE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_ITEM_USE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

}  // namespace Net::Body
