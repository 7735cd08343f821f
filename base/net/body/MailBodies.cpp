#include "base/net/body/MailBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

void MailEntry::Read(PacketRead& reader) { ReadFields(reader, mailUID, mailTID, canRemove, attached, unlimited, remainSeconds); }
void MailEntry::Write(PacketWriter& writer) const { WriteFields(writer, mailUID, mailTID, canRemove, attached, unlimited, remainSeconds); }

void R_MAIL_LIST::Read(PacketRead& reader) { ReadFields(reader, pageNo); }
void R_MAIL_LIST::Write(PacketWriter& writer) const { WriteFields(writer, pageNo); }

void A_MAIL_LIST::Read(PacketRead& reader) { ReadFields(reader, pageNo, total, mails); }
void A_MAIL_LIST::Write(PacketWriter& writer) const { WriteFields(writer, pageNo, total, mails); }

void R_MAIL_VIEW::Read(PacketRead& reader) { ReadFields(reader, mailUID); }
void R_MAIL_VIEW::Write(PacketWriter& writer) const { WriteFields(writer, mailUID); }

void A_MAIL_VIEW::Read(PacketRead& reader) { ReadFields(reader, mailUID, wroteDate, custom, contents); }
void A_MAIL_VIEW::Write(PacketWriter& writer) const { WriteFields(writer, mailUID, wroteDate, custom, contents); }

void R_MAIL_RECV::Read(PacketRead& reader) { ReadFields(reader, mailUIDs); }
void R_MAIL_RECV::Write(PacketWriter& writer) const { WriteFields(writer, mailUIDs); }

void A_MAIL_RECV::Read(PacketRead& reader) { ReadFields(reader, mailUIDs, contents); }
void A_MAIL_RECV::Write(PacketWriter& writer) const { WriteFields(writer, mailUIDs, contents); }

void R_MAIL_REMOVE::Read(PacketRead&) {}
void R_MAIL_REMOVE::Write(PacketWriter&) const {}

void A_MAIL_REMOVE::Read(PacketRead&) {}
void A_MAIL_REMOVE::Write(PacketWriter&) const {}

}  // namespace Net::Body
