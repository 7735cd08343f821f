/*
 * Wipes every setting, the stadium included, then fills in the defaults of a new match.
 */
#include "match/data/SetInfo.h"

#include "base/settings/Config.h"

namespace Match {

void SetInfo::Reset() {
    *this = SetInfo{};
    gameLevel = GameLevel::Normal;
    weatherTID = 1;
    timeTID = 1;
    isWithDH = true;
    startInning = 1;
    endInning = 9;
    extendedInning = Config::gameMaxInning();
}

}  // namespace Match
