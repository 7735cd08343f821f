#pragma once

#include "base/play/MatchTypes.h"
#include "tables/GameLevel.h"

namespace Match {

// The settings handed to a match. A plain value the match data owns; zeros until Reset.
class SetInfo {
public:
    // The defaults of a new match: designated hitter on, innings 1 to 9, extra innings to the
    // edition's most innings.
    void Reset();
    void SetStadium(int tid) { stadiumTID_ = tid; }
    int stadiumTID() const { return stadiumTID_; }

    int gameNo = 0;
    int seasonNo = 0;
    GameLevel gameLevel = GameLevel::VeryEasy;
    BallCountRule gameRule = BallCountRule::Normal;
    PlayStyle playStyle = PlayStyle::All;
    int weatherTID = 0;
    int timeTID = 0;
    float temperature = 0.0f;
    bool isWithDH = false;
    bool isAllStar = false;
    int startInning = 0;
    int endInning = 0;
    int extendedInning = 0;
    bool isTieBreak = false;
    int tieBreakStartInning = 0;
    int tieBreak2BRunner = 0;
    bool isCalledGame = false;
    int calledGameScoreGap = 0;
    int calledGameInning = 0;

private:
    int stadiumTID_ = 0;
};

}  // namespace Match
