/*
 * Takes a snapshot of a match at its end and tells from it who won. GatherBy pulls the scoreboard,
 * the play-by-play, the play pattern, the team records and the pitcher ids out of the game
 * manager; the two user id queries then work from the stored scores and team records alone. A
 * source that is absent leaves a null pointer or a 0, so readers need no live match but must
 * accept those values.
 */
#include "match/record/GameResult.h"

#include "club/card/PlayerBase.h"
#include "club/records/TeamRecord.h"
#include "club/records/UserPlayPattern.h"
#include "club/roster/TeamInfo.h"
#include "match/hub/GameManager.h"
#include "match/record/GameRecorder.h"
#include "match/state/GameInfo.h"
#include "match/state/Team.h"

namespace Match {

namespace {

// Reads the starter from the team's roster info, not from the recorder, so the id can be had even
// without a recorder. A missing team, info or card gives 0.
int StarterOf(const Team* team) {
    const TeamInfo* info = team ? team->teamInfo().get() : nullptr;
    const auto card = info ? info->startPitcher() : nullptr;
    return card ? card->playerTID() : 0;
}

}  // namespace

// A null manager leaves the old contents untouched; otherwise each field handled here is
// overwritten, with null or 0 where its source is missing.
void GameResult::GatherBy(const GameManager* gMgr) {
    if (!gMgr) return;
    const GameInfo* info = gMgr->gameInfo();
    const GameScoreboard* board = info ? info->gameScore() : nullptr;
    gameScore_ = board ? std::shared_ptr<GameScoreboard>(board->Clone()) : nullptr;

    const GameRecorder* rec = gMgr->gameRecorder();
    const RecordLinks* links = rec ? &rec->links() : nullptr;
    const GameSituation* log = links ? links->gameSituation : nullptr;
    gameSituation_ = log ? std::shared_ptr<GameSituation>(log->Clone()) : nullptr;
    // One result serves every stage of a campaign: a match without a play pattern or a
    // starter must not hand on the previous match's.
    const auto& pattern = links ? links->userPlayPattern : nullptr;
    userPlayPattern_ = pattern ? pattern->Clone() : nullptr;

    awayTeamRecord_ = rec && rec->awayTeam() ? rec->awayTeam()->GetTeamRecord() : nullptr;
    homeTeamRecord_ = rec && rec->homeTeam() ? rec->homeTeam()->GetTeamRecord() : nullptr;
    winPitcherTID = rec ? rec->winPitcherUID() : 0;
    losePitcherTID = rec ? rec->losePitcherUID() : 0;
    savePitcherTID = rec ? rec->savePitcherUID() : 0;
    awayStarterTID = StarterOf(gMgr->awayTeam());
    homeStarterTID = StarterOf(gMgr->homeTeam());
}

void GameResult::Clear() {
    gameScore_.reset();
    gameSituation_.reset();
    userPlayPattern_.reset();
    awayTeamRecord_.reset();
    homeTeamRecord_.reset();
    winPitcherTID = losePitcherTID = savePitcherTID = 0;
    awayStarterTID = homeStarterTID = 0;
}

void GameResult::CopyTo(GameResult& gRst) const {
    gRst.gameScore_ = gameScore_;
    gRst.gameSituation_ = gameSituation_;
    gRst.userPlayPattern_ = userPlayPattern_;
    gRst.awayTeamRecord_ = awayTeamRecord_;
    gRst.homeTeamRecord_ = homeTeamRecord_;
    gRst.winPitcherTID = winPitcherTID;
    gRst.losePitcherTID = losePitcherTID;
    gRst.savePitcherTID = savePitcherTID;
    gRst.awayStarterTID = awayStarterTID;
    gRst.homeStarterTID = homeStarterTID;
}

// The sign of away minus home picks the side: 5 to 3 gives 2 and the away user, 3 to 5 gives -2
// and the home user. A 0 can mean a tie, no scoreboard, or a winning side without a team record.
int GameResult::winUserID() const {
    const int delta = awayDeltaScore();
    if (delta > 0) return awayTeamRecord_ ? awayTeamRecord_->userID() : 0;
    if (delta < 0) return homeTeamRecord_ ? homeTeamRecord_->userID() : 0;
    return 0;
}

// The same sign test with the sides swapped: 5 to 3 names the home user.
int GameResult::loseUserID() const {
    const int delta = awayDeltaScore();
    if (delta > 0) return homeTeamRecord_ ? homeTeamRecord_->userID() : 0;
    if (delta < 0) return awayTeamRecord_ ? awayTeamRecord_->userID() : 0;
    return 0;
}

}  // namespace Match
