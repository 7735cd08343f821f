/*
 * Makes the season's shared parts, refills them when a season loads and joins the header with the
 * finished games. Start leaves the rank table and the record books holding the league's clubs and
 * no rounds. That order matters for later messages, because SeasonRank::Update and
 * SeasonRecord::UpdateRecord skip a club that was not added.
 */
#include "club/season/SeasonManager.h"

#include "club/season/MatchSvrAddress.h"

void SeasonManager::Initialize() {
    seasonInfo = std::make_shared<SeasonInfo>();
    seasonRank = std::make_shared<SeasonRank>();
    seasonRecord = std::make_shared<SeasonRecord>();
    seasonRound = std::make_shared<SeasonRound>();
    matchSvr = std::make_shared<MatchSvrInfo>();
    matchInfo.reset();
}

void SeasonManager::Destroy() {
    seasonInfo.reset();
    seasonRank.reset();
    seasonRecord.reset();
    seasonRound.reset();
    matchSvr.reset();
    matchInfo.reset();
}

void SeasonManager::Start(std::shared_ptr<SeasonInfo> info) {
    // A load may arrive before the start-up ran; the parts are made then.
    if (!seasonRank) seasonRank = std::make_shared<SeasonRank>();
    if (!seasonRecord) seasonRecord = std::make_shared<SeasonRecord>();
    if (!seasonRound) seasonRound = std::make_shared<SeasonRound>();
    // Cleared in place rather than replaced, so a screen holding one of these pointers sees the
    // emptied part.
    seasonRank->Clear();
    seasonRecord->Clear();
    seasonRound->Clear();
    seasonInfo = std::move(info);
    matchInfo = std::make_shared<Match::MatchInfo>(Match::GameMode::Season);
    for (int i = 0; i < leagueTeamCount; ++i) {
        // Ids 202001 to 202004, with rank and counts at 0 until an update arrives.
        seasonRank->Add(SeasonRank::Team(firstLeagueTeamID + i));
        seasonRecord->Add(firstLeagueTeamID + i);
    }
}

bool SeasonManager::SetMatchServer(std::int32_t matchUID, std::uint8_t matchMode, std::string_view address,
                                   std::uint16_t port) {
    // Checked before the first write, so a refused address leaves the earlier server whole.
    if (!MatchSvrAddress::Check(address, port)) return false;
    if (!matchSvr) matchSvr = std::make_shared<MatchSvrInfo>();
    matchSvr->matchUID = matchUID;
    matchSvr->matchMode = matchMode;
    matchSvr->matchSvrAdress = std::string(address);
    matchSvr->matchSvrPort = port;
    return true;
}

const SeasonRound::Round* SeasonManager::GetUserRound(int matchNo) const {
    if (!seasonInfo || !seasonRound) return nullptr;
    // A game is stored once per side, so both are tried.
    for (Match::InningType side : {Match::InningType::Top, Match::InningType::Bottom}) {
        const SeasonRound::Round* round = seasonRound->FindRound(side, matchNo);
        if (round && round->teamID == seasonInfo->teamID) return round;
    }
    return nullptr;
}
