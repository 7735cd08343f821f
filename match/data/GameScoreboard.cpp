/*
 * Keeps the inning clock and the line score, and decides when a game is over. Runs enter the
 * per-inning score of one side, then RefreshRuns copies both totals into the shared records, where
 * awayScore and homeScore read them. Reset has to come first: the inning limit starts at 0, and
 * until it is set SetInning and SetInningScore ignore every inning.
 */
#include "match/data/GameScoreboard.h"

namespace Match {

void GameScoreboard::Reset(int startInning, int endInning, int gameMaxInning) {
    inning_ = startInning;
    inningType_ = InningType::Top;
    endInning_ = endInning;
    inningLimit_ = gameMaxInning;
    awayInningScore_ = ScoreInfo(12);
    homeInningScore_ = ScoreInfo(12);
    // New records replace the old ones, so a holder of the earlier pointers keeps the old values
    // and has to fetch these again.
    awayRecord_ = std::make_shared<BaseRecord>();
    homeRecord_ = std::make_shared<BaseRecord>();
}

void GameScoreboard::SetInning(int value) {
    if (InLimit(value)) inning_ = value;
}

void GameScoreboard::SetInningType(InningType value) {
    if (value != InningType::Max) inningType_ = value;
}

void GameScoreboard::RefreshRuns() {
    awayRecord_->SetRuns(awayInningScore_.GetTotalScore());
    homeRecord_->SetRuns(homeInningScore_.GetTotalScore());
}

void GameScoreboard::AddScore(int value, InningType inningType) {
    (inningType == InningType::Top ? awayInningScore_ : homeInningScore_).AddInningScore(inning_, value);
    RefreshRuns();
}

void GameScoreboard::SetInningScore(int inning, InningType innType, int score) {
    if (!InLimit(inning) || innType == InningType::Max) return;
    (innType == InningType::Top ? awayInningScore_ : homeInningScore_).SetInningScore(inning, score);
    RefreshRuns();
}

int GameScoreboard::GetInningScore(int inning, InningType innType) const {
    if (!InLimit(inning)) return 0;
    if (innType == InningType::Top) return awayInningScore_.GetInningScore(inning);
    if (innType == InningType::Bottom) return homeInningScore_.GetInningScore(inning);
    return 0;
}

int GameScoreboard::GetInningScore(int inning, bool isAway) const {
    return GetInningScore(inning, isAway ? InningType::Top : InningType::Bottom);
}

// Bottom of the 9th becomes top of the 10th. The limit plays no part here; IsGameEnd applies it.
void GameScoreboard::ChangeInning() {
    if (inningType_ == InningType::Top) {
        inningType_ = InningType::Bottom;
    } else {
        inningType_ = InningType::Top;
        ++inning_;
    }
}

bool GameScoreboard::IsGameEnd(int outCount) const {
    if (inning_ < endInning_) return false;
    const int home = homeScore();
    const int away = awayScore();
    // With the home side ahead after the top of the last inning, its own half need not be played.
    if (inningType_ == InningType::Top) return outCount >= 3 && home > away;
    if (home > away) return true;  // walk-off
    if (outCount < 3) return false;
    // With an end of 9 and a limit of 12, 3-3 after nine plays on, while 3-3 after twelve ends as
    // a draw.
    return away > home || inning_ >= inningLimit_;
}

std::unique_ptr<GameScoreboard> GameScoreboard::Clone() const {
    auto copy = std::make_unique<GameScoreboard>();
    copy->Reset(1, endInning_, inningLimit_);
    copy->inning_ = inning_;
    copy->inningType_ = inningType_;
    copy->awayInningScore_ = awayInningScore_.Clone();
    copy->homeInningScore_ = homeInningScore_.Clone();
    // The records are copied by value, because sharing the pointers would let later runs in one
    // scoreboard show up in the other.
    copy->awayRecord_ = std::make_shared<BaseRecord>(*awayRecord_);
    copy->homeRecord_ = std::make_shared<BaseRecord>(*homeRecord_);
    return copy;
}

}  // namespace Match
