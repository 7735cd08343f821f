#pragma once

#include "base/EnumNames.h"

// The season header; a new one arrives with each load.
class SeasonInfo {
public:
    VESK_ENUM_NESTED(SeriesType, int, (INVALID, -1), (NONE, 0), (PANNENT_RACE, 1))

    bool bPlaying() const { return playCount > 0; }

    SeriesType seriesType = SeriesType::INVALID;
    int seasonLevel = 0;
    int teamID = 0;
    int roundNo = 0;  // from 0
    int matchNo = 0;  // from 0
    int playCount = 0;  // games left in the running batch
    int playSpeed = 0;
    int playRosterNo = 0;
};
