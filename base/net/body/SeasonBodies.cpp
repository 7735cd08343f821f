/*
 * Reads and writes the season bodies for the game server (Net::Body) and the match server
 * (Net::BodyAx). Nearly all of them pass their Tie() list to ReadTied or WriteTied, so the header
 * alone sets their layout. E_MATCH_SERVER is the exception: its fields are written out by hand in
 * both directions, and those two methods must be changed together.
 */
#include "base/net/body/SeasonBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

void SeasonInfoRecord::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void SeasonInfoRecord::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void SeasonRankEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void SeasonRankEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// One call covers the header record, the league table and the players' records, in the order of
// the struct's list.
void A_SEASON_LOAD::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_SEASON_LOAD::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_SEASON::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_SEASON::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_SEASON_UPDATE_TEAM::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_SEASON_UPDATE_TEAM::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_SEASON_UPDATE_TEAM::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_SEASON_UPDATE_TEAM::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_SEASON_BEGIN::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_SEASON_BEGIN::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_SEASON_BEGIN::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_SEASON_BEGIN::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_SEASON_UPDATE_ROSTERNO::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_SEASON_UPDATE_ROSTERNO::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_SEASON_UPDATE_ROSTERNO::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_SEASON_UPDATE_ROSTERNO::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_SEASON_MATCHSTART::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_SEASON_MATCHSTART::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_SEASON_MATCHSTART::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_SEASON_MATCHSTART::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The address is ASCII text.
void E_MATCH_SERVER::Read(PacketRead& reader) {
    // The fields are read in three steps because the string in the middle needs its own call. The
    // reader moves forward with each step, so the order here has to match Write exactly.
    ReadFields(reader, matchUID, matchMode);
    // Takes the address as ASCII. A string in a tied list, such as the address in A_ACCOUNT_LOGIN,
    // is UTF-16 text instead, so moving this field into a tied list would change its format: nine
    // characters are 9 bytes of text in ASCII but 18 in UTF-16.
    matchSvrAdress = reader.ReadStringA();
    // Can only be read once the string is done, since the port's place in the packet depends on
    // the length of the address.
    ReadFields(reader, matchSvrPort);
}
// Mirrors Read step by step: uid and mode, then the address, then the port. As there is no shared
// list here, a new field must be added to both methods at the same place.
void E_MATCH_SERVER::Write(PacketWriter& writer) const {
    WriteFields(writer, matchUID, matchMode);
    // SerializeA is the counterpart of ReadStringA; using another string call on one side only
    // would make the port come out wrong too.
    writer.SerializeA(matchSvrAdress);
    WriteFields(writer, matchSvrPort);
}

}  // namespace Net::Body

namespace Net::BodyAx {

// The address here goes through the tied list like the numbers around it, which is why this body
// needs no steps of its own.
void A_ACCOUNT_LOGIN::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_ACCOUNT_LOGIN::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void InningState::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void InningState::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void ScoreEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void ScoreEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void RunnerEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void RunnerEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void MatchTeamEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void MatchTeamEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void MatchPlayerEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void MatchPlayerEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// This is BodyAx::LineupEntry, with a team and a player in it. The struct of the same name in
// Net::Body has other fields and its own Read and Write.
void LineupEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void LineupEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void E_MATCH_INFO::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_MATCH_INFO::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void TurnTeamEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void TurnTeamEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void E_MATCH_TURN::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_MATCH_TURN::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void N_USER_STATUS::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void N_USER_STATUS::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void RoundEntry::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void RoundEntry::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The records in this list are of the type that A_SEASON_LOAD uses, so a layout change to that
// type affects messages from both servers.
void E_MATCH_END::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_MATCH_END::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void E_ROUND_END::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void E_ROUND_END::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

}  // namespace Net::BodyAx
