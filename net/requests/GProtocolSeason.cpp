/*
 * Runs the season from its load to the end of a match. Ordinary answers fill SeasonManager's
 * season info, ranks and records, while the match-server events feed a live MatchInfo: a full
 * snapshot from E_MATCH_INFO, then smaller refreshes from E_MATCH_TURN. At the end of a match the
 * results go into the season rounds and records. The handlers share the SeasonManager singleton,
 * and LiveMatch and HeldInfo create the part they need when it is not there yet, so an early
 * packet has somewhere to go.
 */
#include "net/requests/GProtocol.h"

#include "base/Format.h"
#include "club/season/SeasonManager.h"
#include "engine/log/Debug.h"

namespace Net {

namespace {

using Match::InningType;

// The match-server events read no result byte and keep locks and overlay as they are.
constexpr RecvSpec EventSpec{.unlock = false, .overlay = false, .resultByte = false};

// Makes a new object each time, so a load or refresh replaces the whole info instead of mixing old
// and new fields.
std::shared_ptr<SeasonInfo> MakeSeasonInfo(const Body::SeasonInfoRecord& record) {
    auto info = std::make_shared<SeasonInfo>();
    info->seriesType = static_cast<SeasonInfo::SeriesType>(record.seriesType);
    info->seasonLevel = record.seasonLevel;
    info->teamID = record.teamID;
    info->roundNo = record.roundNo;
    info->matchNo = record.matchNo;
    info->playCount = record.playCount;
    info->playSpeed = record.playSpeed;
    info->playRosterNo = record.playRosterNo;
    return info;
}

void ApplyScores(const std::vector<BodyAx::ScoreEntry>& scores, Match::MatchInfo& match) {
    for (const BodyAx::ScoreEntry& score : scores)
        match.UpdateScore(score.inningNo, static_cast<InningType>(score.inningType), score.runs);
}

void ApplyRunners(const std::array<BodyAx::RunnerEntry, 3>& runners, Match::MatchInfo& match) {
    // Bases are numbered from 1 but the array from 0: runners[0] is first base and runners[2] is
    // third. All three are written on each event, so a base that has emptied is updated as well.
    for (int base = 0; base < 3; ++base) match.UpdateRunner(base + 1, runners[base].pitcherID, runners[base].runnerID);
}

void ApplyRecords(const std::vector<Body::SeasonRecord>& records) {
    SeasonManager& season = SeasonManager::Inst();
    // Without a record holder the records are dropped; unlike the match and the info, it is not
    // created here.
    if (!season.seasonRecord) return;
    for (const Body::SeasonRecord& record : records) season.seasonRecord->UpdateRecord(GProtocol::MakeSeasonRecord(record));
}

// The live snapshot the events write into; a snapshot arriving before the season load gets a
// season match of its own, so the body is still read through and shown.
Match::MatchInfo& LiveMatch() {
    // The reference points into the object SeasonManager holds, so use it within the handler and
    // do not keep it: replacing matchInfo may end its life.
    SeasonManager& season = SeasonManager::Inst();
    if (!season.matchInfo) season.matchInfo = std::make_shared<Match::MatchInfo>(Match::GameMode::Season);
    return *season.matchInfo;
}

// Lets an answer that carries a single field be stored before any season load. The other fields
// then keep the defaults of a new SeasonInfo until a full info arrives.
SeasonInfo& HeldInfo() {
    SeasonManager& season = SeasonManager::Inst();
    if (!season.seasonInfo) season.seasonInfo = std::make_shared<SeasonInfo>();
    return *season.seasonInfo;
}

}  // namespace

Result GProtocol::OnSend_R_SEASON_LOAD() { return Send(Body::R_SEASON_LOAD{}); }

Result GProtocol::OnSend_R_SEASON() { return Send(Body::R_SEASON{}); }

Result GProtocol::OnSend_R_SEASON_UPDATE_TEAM(std::int32_t teamID) { return Send(Body::R_SEASON_UPDATE_TEAM{teamID}); }

Result GProtocol::OnSend_R_SEASON_BEGIN(std::uint8_t seasonLevel) { return Send(Body::R_SEASON_BEGIN{seasonLevel}); }

Result GProtocol::OnSend_R_SEASON_UPDATE_ROSTERNO(std::uint8_t rosterNo) {
    return Send(Body::R_SEASON_UPDATE_ROSTERNO{rosterNo});
}

Result GProtocol::OnSend_R_SEASON_MATCHSTART(std::uint8_t playCount) { return Send(Body::R_SEASON_MATCHSTART{playCount}); }

Result GProtocol::OnSend_N_USER_STATUS(std::uint8_t userStatus) {
    // A notice rather than a request: it takes no lock and shows no overlay, so it does not hold
    // up the player or other sends.
    return Send(SendSpec::Of<BodyAx::N_USER_STATUS>().NoLock().NoOverlay(), BodyAx::N_USER_STATUS{userStatus});
}

Result GProtocol::OnRecv_A_SEASON_LOAD(PacketRead& reader) {
    return RecvBody<Body::A_SEASON_LOAD>(reader, {}, [](const Body::A_SEASON_LOAD& answer) {
        SeasonManager& season = SeasonManager::Inst();
        // Start has to come first: the ranks below are written through seasonRank with no check of
        // their own, and ApplyRecords skips everything if there is no record holder.
        season.Start(MakeSeasonInfo(answer.info));
        for (const Body::SeasonRankEntry& team : answer.ranks)
            season.seasonRank->Update(SeasonRank::Team(team.teamID, team.rank, team.wins, team.losses, team.draws));
        ApplyRecords(answer.records);
    });
}

Result GProtocol::OnRecv_A_SEASON(PacketRead& reader) {
    return RecvBody<Body::A_SEASON>(reader, {}, [](const Body::A_SEASON& answer) {
        // Passes on the info alone; ranks and records are not part of this answer and are handled
        // only by the season load.
        SeasonManager::Inst().Refrash(MakeSeasonInfo(answer.info));
    });
}

Result GProtocol::OnRecv_A_SEASON_UPDATE_TEAM(PacketRead& reader) {
    return RecvBody<Body::A_SEASON_UPDATE_TEAM>(reader, {}, [](const Body::A_SEASON_UPDATE_TEAM& answer) {
        HeldInfo().teamID = answer.teamID;
        // Changing the team can touch the balance, so the money from the answer is applied along
        // with it.
        Apply(answer.money);
    });
}

Result GProtocol::OnRecv_A_SEASON_BEGIN(PacketRead& reader) {
    return RecvBody<Body::A_SEASON_BEGIN>(reader, {}, [](const Body::A_SEASON_BEGIN& answer) {
        SeasonInfo& info = HeldInfo();
        info.seasonLevel = answer.seasonLevel;
        // The series type is set here and not read from the answer, so a begun season starts in
        // this series whatever the info held before.
        info.seriesType = SeasonInfo::SeriesType::PANNENT_RACE;
    });
}

Result GProtocol::OnRecv_A_SEASON_UPDATE_ROSTERNO(PacketRead& reader) {
    return RecvBody<Body::A_SEASON_UPDATE_ROSTERNO>(reader, {}, [](const Body::A_SEASON_UPDATE_ROSTERNO& answer) {
        HeldInfo().playRosterNo = answer.rosterNo;
    });
}

Result GProtocol::OnRecv_A_SEASON_MATCHSTART(PacketRead& reader) {
    return RecvBody<Body::A_SEASON_MATCHSTART>(reader, {}, [](const Body::A_SEASON_MATCHSTART& answer) {
        SeasonInfo& info = HeldInfo();
        info.playCount = answer.playCount;
        info.playSpeed = answer.playSpeed;
    });
}

Result GProtocol::OnRecv_E_MATCH_SERVER(PacketRead& reader) {
    Body::E_MATCH_SERVER named;
    // Leaves locks and overlay alone like the match events, but keeps the default for the result
    // byte, so EventSpec cannot be used in its place.
    Result result = Recv(reader, {.unlock = false, .overlay = false}, named);
    if (!result.isOK()) return result;
    if (!SeasonManager::Inst().SetMatchServer(named.matchUID, named.matchMode, named.matchSvrAdress, named.matchSvrPort)) {
        Engine::Debug::LogError(Text::Format("#Network : E_MATCH_SERVER names an address that cannot be reached: {0}:{1}",
                                             named.matchSvrAdress, named.matchSvrPort));
        // The server's answer was OK, but the match cannot go on without a server to connect to.
        // Marking a client failure lets the caller see that from the result alone.
        result.SetClientResult(Result::ClientFailed);
    }
    return result;
}

Result GProtocol::OnRecv_E_MATCH_INFO(PacketRead& reader) {
    return RecvBody<BodyAx::E_MATCH_INFO>(reader, EventSpec, [](const BodyAx::E_MATCH_INFO& event) {
        // The steps below build on each other: teams go into the match first, players are then
        // placed in their team, and lineup entries look up both. In another order the lookups
        // return null and the entries are lost.
        Match::MatchInfo& match = LiveMatch();
        const BodyAx::InningState& state = event.inning;
        match.UpdateInfo(state.inningNo, static_cast<InningType>(state.inningType), state.outs, state.balls, state.strikes,
                         event.playSpeed, event.playTimeMs, event.startDate);
        for (const BodyAx::MatchTeamEntry& side : event.teams) {
            Match::MatchInfo::Team team;
            team.UpdateTeam(side.teamID, side.emblemID, side.uniformID, side.batterIndex, side.pitchCount);
            // The team is completed with its buffs before it is handed to the match below.
            for (const std::int32_t buff : side.buffs) team.UpdateBuff(buff);
            match.UpdateTeam(team);
        }
        for (const BodyAx::MatchPlayerEntry& entry : event.players) {
            Match::MatchInfo::Player player;
            player.teamID = entry.teamID;
            player.playerID = entry.playerID;
            player.exp = entry.exp;
            player.enchant = entry.enchant;
            player.count = entry.count;
            player.pos = entry.position;
            player.idx = entry.lineupIndex;
            // A player whose teamID matches neither team sent is left out.
            if (Match::MatchInfo::Team* team = match.FindTeam(player.teamID)) team->UpdatePlayer(player);
        }
        for (const BodyAx::LineupEntry& entry : event.lineup) {
            Match::MatchInfo::Team* team = match.FindTeam(entry.teamID);
            // A missing team and a missing player both end in null, so one test covers the two
            // cases and the entry is skipped.
            if (Match::MatchInfo::Player* player = team ? team->FindPlayer(entry.playerID) : nullptr)
                player->UpdateLineUp(entry.position, entry.lineupIndex);
        }
        ApplyScores(event.scores, match);
        ApplyRunners(event.runners, match);
    });
}

Result GProtocol::OnRecv_E_MATCH_TURN(PacketRead& reader) {
    return RecvBody<BodyAx::E_MATCH_TURN>(reader, EventSpec, [](const BodyAx::E_MATCH_TURN& event) {
        Match::MatchInfo& match = LiveMatch();
        const BodyAx::InningState& state = event.inning;
        // Unlike the full snapshot, a turn carries no play speed or start date, so the values from
        // the last E_MATCH_INFO are not passed again.
        match.RefreshInfo(state.inningNo, static_cast<InningType>(state.inningType), state.outs, state.balls, state.strikes,
                          event.playTimeMs);
        // Only the batter index and pitch count move within a turn; players, buffs and uniforms
        // stay as the snapshot left them. A team the match does not know is skipped, which is the
        // case for each team when a turn comes before any snapshot.
        for (const BodyAx::TurnTeamEntry& side : event.teams)
            if (Match::MatchInfo::Team* team = match.FindTeam(side.teamID)) team->Refresh(side.batterIndex, side.pitchCount);
        ApplyScores(event.scores, match);
        ApplyRunners(event.runners, match);
    });
}

Result GProtocol::OnRecv_E_MATCH_END(PacketRead& reader) {
    return RecvBody<BodyAx::E_MATCH_END>(reader, EventSpec, [](const BodyAx::E_MATCH_END& event) {
        SeasonManager& season = SeasonManager::Inst();
        HeldInfo().matchNo = event.matchNo;
        if (!season.seasonRound) season.seasonRound = std::make_shared<SeasonRound>();
        for (const InningType side : {InningType::Top, InningType::Bottom}) {
            // The enum value serves as the index into sides, so Top and Bottom must keep matching
            // the order in which the body stores the two halves.
            const BodyAx::RoundEntry& entry = event.sides[static_cast<std::size_t>(side)];
            SeasonRound::Round round;
            round.matchNo = event.matchNo;
            round.inningType = side;
            round.teamID = entry.teamID;
            round.score = entry.score;
            round.roundResult = entry.roundResult;
            round.pitcherID = entry.pitcherID;
            round.playSecond = entry.playSeconds;
            // Each match end gives two rounds under the same matchNo, one for each half, told
            // apart by inningType.
            season.seasonRound->UpdateRound(round);
        }
        // Comes after the rounds and does not affect them: with no record holder the records are
        // dropped, yet the rounds are kept.
        ApplyRecords(event.records);
    });
}

Result GProtocol::OnRecv_E_ROUND_END(PacketRead& reader) {
    return RecvBody<BodyAx::E_ROUND_END>(reader, EventSpec, [](const BodyAx::E_ROUND_END& event) {
        SeasonInfo& info = HeldInfo();
        // Both numbers are taken as the server states them and are not counted up here, so a
        // repeated event leaves the same info.
        info.roundNo = event.roundNo;
        info.playCount = event.playCount;
    });
}

}  // namespace Net
