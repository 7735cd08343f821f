/*
 * Sends the season requests and turns season answers and match-server events into the state
 * SeasonManager holds. Requests pass their few fields through Send; answers come in through Recv
 * or OnRecv and fill the season info, the ranks and the records. Events use EventSpec and write
 * into the shared matchInfo, seasonInfo and seasonRound, which are created on the spot when
 * absent. E_MATCH_INFO has to arrive before E_MATCH_TURN for the turn's team values to land,
 * because a turn looks teams up and adds none. Fields are read in wire order, so moving one read
 * shifts whatever follows it.
 */
#include "net/GProtocol.h"

#include "club/season/SeasonManager.h"
#include "engine/log/Debug.h"

#include <array>

namespace Net {

namespace {

using Match::InningType;

// The match-server events read no result byte and keep locks and overlay as they are.
constexpr RecvSpec EventSpec{.unlock = false, .overlay = false, .resultByte = false};

// A_SEASON_LOAD and A_SEASON both read this block, so a change of order or width here affects the
// two packets together. Five 32-bit fields and three single bytes make 5 * 4 + 3 = 23 bytes.
std::shared_ptr<SeasonInfo> ReadSeasonInfo(PacketRead& reader) {
    auto info = std::make_shared<SeasonInfo>();
    info->seriesType = static_cast<SeasonInfo::SeriesType>(reader.ReadInt32());
    info->seasonLevel = reader.ReadByte();
    info->teamID = reader.ReadInt32();
    info->roundNo = reader.ReadInt32();
    info->matchNo = reader.ReadInt32();
    info->playCount = reader.ReadByte();
    info->playSpeed = reader.ReadInt32();
    info->playRosterNo = reader.ReadByte();
    return info;
}

// Strikes come before balls on the wire.
struct InningState {
    int inningNo = 0;
    InningType inningType = InningType::Top;
    int outs = 0;
    int strikes = 0;
    int balls = 0;
};

// Shared by E_MATCH_INFO and E_MATCH_TURN. The values travel by name in the struct because
// UpdateInfo and RefreshInfo take balls before strikes, the reverse of the wire: outs, strikes,
// balls arriving as 2, 1, 3 are passed on as 2, 3, 1.
InningState ReadInningState(PacketRead& reader) {
    InningState state;
    state.inningNo = reader.ReadByte();
    state.inningType = static_cast<InningType>(reader.ReadByte());
    state.outs = reader.ReadByte();
    state.strikes = reader.ReadByte();
    state.balls = reader.ReadByte();
    return state;
}

// An entry is three bytes, one half inning with its runs, so a count of 2 reads six bytes. A count
// of 0 leaves the scores as they are.
void ReadScores(PacketRead& reader, Match::MatchInfo& match) {
    const std::uint8_t count = GProtocol::ReadCount(reader);
    for (std::uint8_t i = 0; i < count; ++i) {
        const int inningNo = reader.ReadByte();
        const auto inningType = static_cast<InningType>(reader.ReadByte());
        const int runs = reader.ReadByte();
        match.UpdateScore(inningNo, inningType, runs);
    }
}

// No count precedes this block: bases 1 to 3 are read whether occupied or not. The pitcher comes
// before the runner, and as both are 32-bit IDs, swapping the two reads would still compile and
// mix them up.
void ReadRunners(PacketRead& reader, Match::MatchInfo& match) {
    for (int baseNo = 1; baseNo <= 3; ++baseNo) {
        const std::int32_t pitcherID = reader.ReadInt32();
        const std::int32_t runnerID = reader.ReadInt32();
        match.UpdateRunner(baseNo, pitcherID, runnerID);
    }
}

void ReadRecords(PacketRead& reader) {
    const std::uint8_t count = GProtocol::ReadCount(reader);
    SeasonManager& season = SeasonManager::Inst();
    for (std::uint8_t i = 0; i < count; ++i) {
        // The record is read before the null test so that its bytes are consumed even when there
        // is no seasonRecord to update. Otherwise the next entry would start in the wrong place.
        const auto record = GProtocol::ReadSeasonRecord(reader);
        if (season.seasonRecord) season.seasonRecord->UpdateRecord(record);
    }
}

// The live snapshot the events write into; a snapshot arriving before the season load gets a
// season match of its own, so the body is still read through and shown.
Match::MatchInfo& LiveMatch() {
    SeasonManager& season = SeasonManager::Inst();
    if (!season.matchInfo) season.matchInfo = std::make_shared<Match::MatchInfo>(Match::GameMode::Season);
    // The reference shares no ownership, so it holds good only while season.matchInfo keeps this
    // object.
    return *season.matchInfo;
}

// Creates an empty SeasonInfo when none is held, so the small answers below can store their one or
// two fields even before A_SEASON_LOAD has come. Fields the caller does not set then keep their
// defaults.
SeasonInfo& HeldInfo() {
    SeasonManager& season = SeasonManager::Inst();
    if (!season.seasonInfo) season.seasonInfo = std::make_shared<SeasonInfo>();
    return *season.seasonInfo;
}

// The lambda refers to the value parameter on this stack frame, so Send has to run it before
// returning.
Result SendByte(PROTOCOL_TYPE type, std::uint8_t value) {
    return GProtocol::Send(SendSpec::Game(type), {}, [&](PacketWriter& writer) { writer.Serialize(value); });
}

}  // namespace

// A nullptr in place of the writer callback means the request adds no fields of its own.
Result GProtocol::OnSend_R_SEASON_LOAD() { return Send(SendSpec::Game(PROTOCOL_TYPE::R_SEASON_LOAD), {}, nullptr); }

Result GProtocol::OnSend_R_SEASON() { return Send(SendSpec::Game(PROTOCOL_TYPE::R_SEASON), {}, nullptr); }

// Written out instead of going through SendByte, which would cut the ID to eight bits: team 300
// would leave as 44.
Result GProtocol::OnSend_R_SEASON_UPDATE_TEAM(std::int32_t teamID) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_SEASON_UPDATE_TEAM), {},
                [&](PacketWriter& writer) { writer.Serialize(teamID); });
}

Result GProtocol::OnSend_R_SEASON_BEGIN(std::uint8_t seasonLevel) {
    return SendByte(PROTOCOL_TYPE::R_SEASON_BEGIN, seasonLevel);
}

Result GProtocol::OnSend_R_SEASON_UPDATE_ROSTERNO(std::uint8_t rosterNo) {
    return SendByte(PROTOCOL_TYPE::R_SEASON_UPDATE_ROSTERNO, rosterNo);
}

Result GProtocol::OnSend_R_SEASON_MATCHSTART(std::uint8_t playCount) {
    return SendByte(PROTOCOL_TYPE::R_SEASON_MATCHSTART, playCount);
}

// The one request here that uses SendSpec::Match instead of SendSpec::Game. It also asks for no
// lock and no overlay, so a status change does not hold up other requests.
Result GProtocol::OnSend_N_USER_STATUS(std::uint8_t userStatus) {
    return Send(SendSpec::Match(PROTOCOL_TYPE_AX::N_USER_STATUS).NoLock().NoOverlay(), {},
                [&](PacketWriter& writer) { writer.Serialize(userStatus); });
}

Result GProtocol::OnRecv_A_SEASON_LOAD(PacketRead& reader) {
    return Recv(reader, {.resultByte = false}, [](PacketRead& r) {
        SeasonManager& season = SeasonManager::Inst();
        // Start comes before the rest because the loop below uses seasonRank without a null test,
        // and ReadRecords drops its records when seasonRecord is null.
        season.Start(ReadSeasonInfo(r));
        const std::uint8_t teams = ReadCount(r);
        for (std::uint8_t i = 0; i < teams; ++i) {
            const std::int32_t teamID = r.ReadInt32();
            const std::int32_t rank = r.ReadInt32();
            // Wins, losses and draws are single bytes, so each tops out at 255, while the ID and
            // the rank are 32-bit.
            const int wins = r.ReadByte();
            const int losses = r.ReadByte();
            const int draws = r.ReadByte();
            season.seasonRank->Update(SeasonRank::Team(teamID, rank, wins, losses, draws));
        }
        ReadRecords(r);
    });
}

// The body is the same block that opens A_SEASON_LOAD, without ranks or records, so the manager is
// refreshed and not started again.
Result GProtocol::OnRecv_A_SEASON(PacketRead& reader) {
    OnRecv(reader, {.resultByte = false});
    SeasonManager::Inst().Refrash(ReadSeasonInfo(reader));
    return Result::OK;
}

// The money follows the team ID on the wire, so the ID has to be read first although the two
// updates do not depend on each other.
Result GProtocol::OnRecv_A_SEASON_UPDATE_TEAM(PacketRead& reader) {
    return Recv(reader, {}, [](PacketRead& r) {
        HeldInfo().teamID = r.ReadInt32();
        Apply(ReadMoneyPair(r));
    });
}

Result GProtocol::OnRecv_A_SEASON_BEGIN(PacketRead& reader) {
    return Recv(reader, {}, [](PacketRead& r) {
        SeasonInfo& info = HeldInfo();
        info.seasonLevel = r.ReadByte();
        // The answer carries the level but no series type, so the starting series is set here.
        info.seriesType = SeasonInfo::SeriesType::PANNENT_RACE;
    });
}

Result GProtocol::OnRecv_A_SEASON_UPDATE_ROSTERNO(PacketRead& reader) {
    return Recv(reader, {}, [](PacketRead& r) { HeldInfo().playRosterNo = r.ReadByte(); });
}

// The answer's playCount is stored, not the one the request sent, so the server's value is what
// the client goes on with.
Result GProtocol::OnRecv_A_SEASON_MATCHSTART(PacketRead& reader) {
    return Recv(reader, {}, [](PacketRead& r) {
        SeasonInfo& info = HeldInfo();
        info.playCount = r.ReadByte();
        info.playSpeed = r.ReadInt32();
    });
}

// Works with the Result directly, unlike the Recv handlers, because a refused address must still
// be able to turn it into a failure. The spec leaves resultByte alone, so a result is read here,
// and a failing one returns before the body is touched.
Result GProtocol::OnRecv_E_MATCH_SERVER(PacketRead& reader) {
    Result result = OnRecv(reader, {.unlock = false, .overlay = false});
    if (!result.isOK()) return result;
    const std::int32_t matchUID = reader.ReadInt32();
    const std::uint8_t matchMode = reader.ReadByte();
    const std::string address = reader.ReadStringA();
    const std::uint16_t port = reader.ReadUInt16();
    // SetMatchServer runs after the whole body is read. When it returns false the address is
    // logged and the caller gets ClientFailed in place of the server's success.
    if (!SeasonManager::Inst().SetMatchServer(matchUID, matchMode, address, port)) {
        Engine::Debug::LogError("#Network : E_MATCH_SERVER names an address that cannot be reached: " + address + ":" +
                                std::to_string(port));
        result.SetClientResult(Result::ClientFailed);
    }
    return result;
}

// The full snapshot. Order matters beyond the wire: teams have to be in the match before players
// can be attached to them, and players before the lineup can place them.
Result GProtocol::OnRecv_E_MATCH_INFO(PacketRead& reader) {
    return Recv(reader, EventSpec, [](PacketRead& r) {
        Match::MatchInfo& match = LiveMatch();
        const InningState state = ReadInningState(r);
        const std::int32_t speed = r.ReadInt32();
        const std::int32_t playTime = r.ReadInt32();
        const double startDate = r.ReadDouble();
        match.UpdateInfo(state.inningNo, state.inningType, state.outs, state.balls, state.strikes, speed, playTime,
                         startDate);
        // Two teams come with no count in front. The local team gets its four buff values before
        // match.UpdateTeam receives it, so the match is handed a complete team.
        for (int side = 0; side < 2; ++side) {
            Match::MatchInfo::Team team;
            const std::int32_t teamID = r.ReadInt32();
            const std::int32_t emblemID = r.ReadInt32();
            const std::int32_t uniformID = r.ReadInt32();
            const int batterIndex = r.ReadByte();
            const int pitchCount = r.ReadUInt16();
            team.UpdateTeam(teamID, emblemID, uniformID, batterIndex, pitchCount);
            for (int buff = 0; buff < 4; ++buff) team.UpdateBuff(r.ReadInt32());
            match.UpdateTeam(team);
        }
        const std::uint8_t players = ReadCount(r);
        for (std::uint8_t i = 0; i < players; ++i) {
            Match::MatchInfo::Player player;
            player.teamID = r.ReadInt32();
            player.playerID = r.ReadInt32();
            player.exp = r.ReadInt32();
            player.enchant = r.ReadInt32();
            player.count = r.ReadInt32();
            player.pos = r.ReadByte();
            player.idx = r.ReadByte();
            // A player whose teamID matches no team is dropped after its fields are read, which
            // keeps the reader in step.
            if (Match::MatchInfo::Team* team = match.FindTeam(player.teamID)) team->UpdatePlayer(player);
        }
        const std::uint8_t lineup = ReadCount(r);
        for (std::uint8_t i = 0; i < lineup; ++i) {
            const std::int32_t teamID = r.ReadInt32();
            const std::int32_t playerID = r.ReadInt32();
            const int position = r.ReadByte();
            const int index = r.ReadByte();
            Match::MatchInfo::Team* team = match.FindTeam(teamID);
            // An unknown team gives nullptr here, so this one test covers both a missing team and
            // a missing player.
            if (Match::MatchInfo::Player* player = team ? team->FindPlayer(playerID) : nullptr)
                player->UpdateLineUp(position, index);
        }
        ReadScores(r, match);
        ReadRunners(r, match);
    });
}

// The smaller update after a snapshot: it carries no speed, start date, buffs or players. Values
// for a team the match does not know are read and dropped.
Result GProtocol::OnRecv_E_MATCH_TURN(PacketRead& reader) {
    return Recv(reader, EventSpec, [](PacketRead& r) {
        Match::MatchInfo& match = LiveMatch();
        const InningState state = ReadInningState(r);
        const std::int32_t playTime = r.ReadInt32();
        match.RefreshInfo(state.inningNo, state.inningType, state.outs, state.balls, state.strikes, playTime);
        for (int side = 0; side < 2; ++side) {
            const std::int32_t teamID = r.ReadInt32();
            const int batterIndex = r.ReadByte();
            const int pitchCount = r.ReadUInt16();
            if (Match::MatchInfo::Team* team = match.FindTeam(teamID)) team->Refresh(batterIndex, pitchCount);
        }
        ReadScores(r, match);
        ReadRunners(r, match);
    });
}

Result GProtocol::OnRecv_E_MATCH_END(PacketRead& reader) {
    return Recv(reader, EventSpec, [](PacketRead& r) {
        SeasonManager& season = SeasonManager::Inst();
        const std::int32_t matchNo = r.ReadInt32();
        HeldInfo().matchNo = matchNo;
        if (!season.seasonRound) season.seasonRound = std::make_shared<SeasonRound>();
        // The first block belongs to the Top side and the second to the Bottom side. The packet
        // does not name the side, so this order is what tells them apart; both rounds share the
        // one matchNo read above.
        for (InningType side : {InningType::Top, InningType::Bottom}) {
            SeasonRound::Round round;
            round.matchNo = matchNo;
            round.inningType = side;
            round.teamID = r.ReadInt32();
            round.score = r.ReadInt32();
            round.roundResult = r.ReadByte();
            round.pitcherID = r.ReadInt32();
            round.playSecond = r.ReadInt32();
            season.seasonRound->UpdateRound(round);
        }
        ReadRecords(r);
    });
}

// Moves the held season on to the round and play count the server names; nothing is counted up
// locally.
Result GProtocol::OnRecv_E_ROUND_END(PacketRead& reader) {
    return Recv(reader, EventSpec, [](PacketRead& r) {
        SeasonInfo& info = HeldInfo();
        info.roundNo = r.ReadInt32();
        info.playCount = r.ReadByte();
    });
}

}  // namespace Net
