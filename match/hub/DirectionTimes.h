#pragma once

#include "base/EnumNames.h"

#include <functional>

namespace Match {

VESK_ENUM(IngameDirectionInfo, int, (None, 0), (Direction_StadiumInfo_Time, 1), (Direction_TeamInfo_Time, 2),
          (Direction_PitcherAdmission_Time, 3), (Direction_BatterAdmission_Time, 4), (Direction_Homerun_Time, 5),
          (Direction_Score_Time, 6), (Direction_ChangeInning_Time, 7), (Direction_ChangePlayer_Time, 8),
          (Direction_Pause_Time, 9), (Direction_GameEnd_Time, 10), (Direction_GameExit_Time, 11))

// The cut-scene lengths and skip lock-outs of the match states. One per match, held by the match
// manager: the direction table's rows unless the manager was given other lookups.
class DirectionTimes {
public:
    using Lookup = std::function<float(IngameDirectionInfo)>;

    // Empty lookups read the direction table.
    explicit DirectionTimes(Lookup playTime = {}, Lookup skipDelayTime = {});

    float GetPlayTime(IngameDirectionInfo row) const;
    float GetSkipDelayTime(IngameDirectionInfo row) const;

private:
    Lookup playTime_;
    Lookup skipDelayTime_;
};

}  // namespace Match
