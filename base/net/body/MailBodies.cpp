/*
 * Reads and writes the mailbox bodies and the entries of a mail page. Types with fields go through
 * Tie() in both directions, which keeps the two orders equal; the two removal bodies have no
 * fields, and their methods do nothing.
 */
#include "base/net/body/MailBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

void MailEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void MailEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_MAIL_LIST::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_MAIL_LIST::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_MAIL_LIST::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_MAIL_LIST::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_MAIL_VIEW::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_MAIL_VIEW::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_MAIL_VIEW::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_MAIL_VIEW::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_MAIL_RECV::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_MAIL_RECV::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_MAIL_RECV::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_MAIL_RECV::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// Nothing is taken from the reader, which stays where it was.
void R_MAIL_REMOVE::Read(PacketRead&) {}
void R_MAIL_REMOVE::Write(PacketWriter&) const {}

// The result byte is no member of the body, so there is nothing to read here either.
void A_MAIL_REMOVE::Read(PacketRead&) {}
void A_MAIL_REMOVE::Write(PacketWriter&) const {}

}  // namespace Net::Body
