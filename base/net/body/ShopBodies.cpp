#include "base/net/body/ShopBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

void ProductEntry::Read(PacketRead& reader) { ReadFields(reader, prdUID, prdType, prdSeq, itemID, itemCount, buyMethod, buyAmount, saleAmount, buyMaxCount, buyNowCount, remainSeconds); }
void ProductEntry::Write(PacketWriter& writer) const { WriteFields(writer, prdUID, prdType, prdSeq, itemID, itemCount, buyMethod, buyAmount, saleAmount, buyMaxCount, buyNowCount, remainSeconds); }

void R_SHOPPRODUCT_LIST::Read(PacketRead& reader) { ReadFields(reader, productGroup); }
void R_SHOPPRODUCT_LIST::Write(PacketWriter& writer) const { WriteFields(writer, productGroup); }

void A_SHOPPRODUCT_LIST::Read(PacketRead& reader) { ReadFields(reader, products); }
void A_SHOPPRODUCT_LIST::Write(PacketWriter& writer) const { WriteFields(writer, products); }

void R_SHOPPRODUCT_PURCHASE::Read(PacketRead& reader) { ReadFields(reader, prdUID, count); }
void R_SHOPPRODUCT_PURCHASE::Write(PacketWriter& writer) const { WriteFields(writer, prdUID, count); }

void A_SHOPPRODUCT_PURCHASE::Read(PacketRead& reader) { ReadFields(reader, prdUID, purchaseItemID, purchaseItemCount, added, item, money); }
void A_SHOPPRODUCT_PURCHASE::Write(PacketWriter& writer) const { WriteFields(writer, prdUID, purchaseItemID, purchaseItemCount, added, item, money); }

void R_ITEM_USE::Read(PacketRead& reader) { ReadFields(reader, itemTID, count); }
void R_ITEM_USE::Write(PacketWriter& writer) const { WriteFields(writer, itemTID, count); }

void A_ITEM_USE::Read(PacketRead& reader) { ReadFields(reader, itemTID, used, rewards, exp, money); }
void A_ITEM_USE::Write(PacketWriter& writer) const { WriteFields(writer, itemTID, used, rewards, exp, money); }

}  // namespace Net::Body
