#pragma once

#include "base/Singleton.h"
#include "club/season/MatchSvrInfo.h"
#include "club/season/SeasonInfo.h"
#include "club/season/SeasonRank.h"
#include "club/season/SeasonRecord.h"
#include "club/season/SeasonRound.h"
#include "club/roster/MatchInfo.h"

#include <cstdint>
#include <memory>
#include <string_view>

// The client's record of the season that the servers play: header, league table, players'
// records, finished games, the match server and the live snapshot. The season messages write
// it; the season screens read it.
class SeasonManager : public Singleton<SeasonManager> {
public:
    // The league is always these four clubs: firstLeagueTeamID plus 0 to 3.
    static constexpr int firstLeagueTeamID = 202001;
    static constexpr int leagueTeamCount = 4;

    void Initialize();
    void Destroy();

    // A full reset for a loaded season; the league and its record books are the four clubs.
    void Start(std::shared_ptr<SeasonInfo> info);
    // Only the header is replaced.
    void Refrash(std::shared_ptr<SeasonInfo> info) { seasonInfo = std::move(info); }
    // Stores the match server only when the address passes MatchSvrAddress::Check.
    bool SetMatchServer(std::int32_t matchUID, std::uint8_t matchMode, std::string_view address, std::uint16_t port);
    // The user's side of a finished game; null when neither side is the user's club.
    const SeasonRound::Round* GetUserRound(int matchNo) const;

    std::shared_ptr<SeasonInfo> seasonInfo;
    std::shared_ptr<SeasonRank> seasonRank;
    std::shared_ptr<SeasonRecord> seasonRecord;
    std::shared_ptr<SeasonRound> seasonRound;
    std::shared_ptr<MatchSvrInfo> matchSvr;
    std::shared_ptr<Match::MatchInfo> matchInfo;

protected:
    SeasonManager() = default;
};
