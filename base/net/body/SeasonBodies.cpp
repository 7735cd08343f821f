#include "base/net/body/SeasonBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

void SeasonInfoRecord::Read(PacketRead& reader) {
    ReadFields(reader, seriesType, seasonLevel, teamID, roundNo, matchNo, playCount, playSpeed, playRosterNo);
}
void SeasonInfoRecord::Write(PacketWriter& writer) const {
    WriteFields(writer, seriesType, seasonLevel, teamID, roundNo, matchNo, playCount, playSpeed, playRosterNo);
}

void SeasonRankEntry::Read(PacketRead& reader) { ReadFields(reader, teamID, rank, wins, losses, draws); }
void SeasonRankEntry::Write(PacketWriter& writer) const { WriteFields(writer, teamID, rank, wins, losses, draws); }

void A_SEASON_LOAD::Read(PacketRead& reader) { ReadFields(reader, info, ranks, records); }
void A_SEASON_LOAD::Write(PacketWriter& writer) const { WriteFields(writer, info, ranks, records); }

void A_SEASON::Read(PacketRead& reader) { ReadFields(reader, info); }
void A_SEASON::Write(PacketWriter& writer) const { WriteFields(writer, info); }

void R_SEASON_UPDATE_TEAM::Read(PacketRead& reader) { ReadFields(reader, teamID); }
void R_SEASON_UPDATE_TEAM::Write(PacketWriter& writer) const { WriteFields(writer, teamID); }

void A_SEASON_UPDATE_TEAM::Read(PacketRead& reader) { ReadFields(reader, teamID, money); }
void A_SEASON_UPDATE_TEAM::Write(PacketWriter& writer) const { WriteFields(writer, teamID, money); }

void R_SEASON_BEGIN::Read(PacketRead& reader) { ReadFields(reader, seasonLevel); }
void R_SEASON_BEGIN::Write(PacketWriter& writer) const { WriteFields(writer, seasonLevel); }

void A_SEASON_BEGIN::Read(PacketRead& reader) { ReadFields(reader, seasonLevel); }
void A_SEASON_BEGIN::Write(PacketWriter& writer) const { WriteFields(writer, seasonLevel); }

void R_SEASON_UPDATE_ROSTERNO::Read(PacketRead& reader) { ReadFields(reader, rosterNo); }
void R_SEASON_UPDATE_ROSTERNO::Write(PacketWriter& writer) const { WriteFields(writer, rosterNo); }

void A_SEASON_UPDATE_ROSTERNO::Read(PacketRead& reader) { ReadFields(reader, rosterNo); }
void A_SEASON_UPDATE_ROSTERNO::Write(PacketWriter& writer) const { WriteFields(writer, rosterNo); }

void R_SEASON_MATCHSTART::Read(PacketRead& reader) { ReadFields(reader, playCount); }
void R_SEASON_MATCHSTART::Write(PacketWriter& writer) const { WriteFields(writer, playCount); }

void A_SEASON_MATCHSTART::Read(PacketRead& reader) { ReadFields(reader, playCount, playSpeed); }
void A_SEASON_MATCHSTART::Write(PacketWriter& writer) const { WriteFields(writer, playCount, playSpeed); }

// The address is ASCII text.
void E_MATCH_SERVER::Read(PacketRead& reader) {
    ReadFields(reader, matchUID, matchMode);
    matchSvrAdress = reader.ReadStringA();
    ReadFields(reader, matchSvrPort);
}
void E_MATCH_SERVER::Write(PacketWriter& writer) const {
    WriteFields(writer, matchUID, matchMode);
    writer.SerializeA(matchSvrAdress);
    WriteFields(writer, matchSvrPort);
}

}  // namespace Net::Body

namespace Net::BodyAx {

void A_ACCOUNT_LOGIN::Read(PacketRead& reader) { ReadFields(reader, userKey, address, port); }
void A_ACCOUNT_LOGIN::Write(PacketWriter& writer) const { WriteFields(writer, userKey, address, port); }

void InningState::Read(PacketRead& reader) { ReadFields(reader, inningNo, inningType, outs, strikes, balls); }
void InningState::Write(PacketWriter& writer) const { WriteFields(writer, inningNo, inningType, outs, strikes, balls); }

void ScoreEntry::Read(PacketRead& reader) { ReadFields(reader, inningNo, inningType, runs); }
void ScoreEntry::Write(PacketWriter& writer) const { WriteFields(writer, inningNo, inningType, runs); }

void RunnerEntry::Read(PacketRead& reader) { ReadFields(reader, pitcherID, runnerID); }
void RunnerEntry::Write(PacketWriter& writer) const { WriteFields(writer, pitcherID, runnerID); }

void MatchTeamEntry::Read(PacketRead& reader) { ReadFields(reader, teamID, emblemID, uniformID, batterIndex, pitchCount, buffs); }
void MatchTeamEntry::Write(PacketWriter& writer) const {
    WriteFields(writer, teamID, emblemID, uniformID, batterIndex, pitchCount, buffs);
}

void MatchPlayerEntry::Read(PacketRead& reader) { ReadFields(reader, teamID, playerID, exp, enchant, count, position, lineupIndex); }
void MatchPlayerEntry::Write(PacketWriter& writer) const {
    WriteFields(writer, teamID, playerID, exp, enchant, count, position, lineupIndex);
}

void LineupEntry::Read(PacketRead& reader) { ReadFields(reader, teamID, playerID, position, lineupIndex); }
void LineupEntry::Write(PacketWriter& writer) const { WriteFields(writer, teamID, playerID, position, lineupIndex); }

void E_MATCH_INFO::Read(PacketRead& reader) {
    ReadFields(reader, inning, playSpeed, playTimeMs, startDate, teams, players, lineup, scores, runners);
}
void E_MATCH_INFO::Write(PacketWriter& writer) const {
    WriteFields(writer, inning, playSpeed, playTimeMs, startDate, teams, players, lineup, scores, runners);
}

void TurnTeamEntry::Read(PacketRead& reader) { ReadFields(reader, teamID, batterIndex, pitchCount); }
void TurnTeamEntry::Write(PacketWriter& writer) const { WriteFields(writer, teamID, batterIndex, pitchCount); }

void E_MATCH_TURN::Read(PacketRead& reader) { ReadFields(reader, inning, playTimeMs, teams, scores, runners); }
void E_MATCH_TURN::Write(PacketWriter& writer) const { WriteFields(writer, inning, playTimeMs, teams, scores, runners); }

void N_USER_STATUS::Read(PacketRead& reader) { ReadFields(reader, userStatus); }
void N_USER_STATUS::Write(PacketWriter& writer) const { WriteFields(writer, userStatus); }

void RoundEntry::Read(PacketRead& reader) { ReadFields(reader, teamID, score, roundResult, pitcherID, playSeconds); }
void RoundEntry::Write(PacketWriter& writer) const { WriteFields(writer, teamID, score, roundResult, pitcherID, playSeconds); }

void E_MATCH_END::Read(PacketRead& reader) { ReadFields(reader, matchNo, sides, records); }
void E_MATCH_END::Write(PacketWriter& writer) const { WriteFields(writer, matchNo, sides, records); }

void E_ROUND_END::Read(PacketRead& reader) { ReadFields(reader, roundNo, playCount); }
void E_ROUND_END::Write(PacketWriter& writer) const { WriteFields(writer, roundNo, playCount); }

}  // namespace Net::BodyAx
