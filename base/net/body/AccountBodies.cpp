/*
 * Reads and writes the account messages, either field by field or through ReadTied and WriteTied
 * over the struct's own field list. The wire has no tags, so each hand-written Read must name the
 * same fields, in the same order and form, as its Write. The match server's login reuses the game
 * server's and appends one field.
 */
#include "base/net/body/AccountBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

void R_ACCOUNT_LOGIN::Read(PacketRead& reader) {
    // These texts use the ASCII form, one byte per character: "abc" is 03 00 61 62 63. ReadString
    // would take the same bytes as UTF-16 and garble them.
    userID = reader.ReadStringA();
    version = reader.ReadStringA();
    deviceName = reader.ReadStringA();
    market = reader.ReadInt32();
    language = reader.ReadInt32();
    pushOption = reader.ReadInt32();
    deviceTime = reader.ReadDouble();
}

void R_ACCOUNT_LOGIN::Write(PacketWriter& writer) const {
    writer.SerializeA(userID);
    writer.SerializeA(version);
    writer.SerializeA(deviceName);
    writer.Serialize(market);
    writer.Serialize(language);
    writer.Serialize(pushOption);
    writer.Serialize(deviceTime);
}

void A_ACCOUNT_LOGIN::Read(PacketRead& reader) {
    code = reader.ReadByte();
    // Depends on the code just read. On an early return the ticket fields keep their previous
    // values, so check HasTicket() before using them.
    if (!HasTicket()) return;
    userKey = reader.ReadInt32();
    address = reader.ReadString();
    port = reader.ReadUInt16();
    loginToken = reader.ReadInt32();
}

void A_ACCOUNT_LOGIN::Write(PacketWriter& writer) const {
    writer.Serialize(code);
    // Must be the same test as in Read, or one side would expect ticket bytes the other never
    // wrote.
    if (!HasTicket()) return;
    writer.Serialize(userKey);
    writer.Serialize(std::string_view(address));
    writer.Serialize(port);
    writer.Serialize(loginToken);
}

void R_ACCOUNT_CREATE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_ACCOUNT_CREATE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void E_ACCOUNT_LOGOUT::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_ACCOUNT_LOGOUT::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_USER_NAME::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_USER_NAME::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_USER_NAME::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_USER_NAME::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_CHEAT::Read(PacketRead& reader) { command = reader.ReadStringA(); }
void R_CHEAT::Write(PacketWriter& writer) const { writer.SerializeA(command); }

void A_CHEAT::Read(PacketRead& reader) { reply = reader.ReadStringA(); }
void A_CHEAT::Write(PacketWriter& writer) const { writer.SerializeA(reply); }

}  // namespace Net::Body

namespace Net::BodyAx {

void R_ACCOUNT_LOGIN::Read(PacketRead& reader) {
    // The shared part comes first; if it throws, matchUID is left unchanged.
    login.Read(reader);
    matchUID = reader.ReadInt32();
}

void R_ACCOUNT_LOGIN::Write(PacketWriter& writer) const {
    login.Write(writer);
    writer.Serialize(matchUID);
}

}  // namespace Net::BodyAx
