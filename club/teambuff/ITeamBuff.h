#pragma once

#include "base/EnumNames.h"

struct TeamBuffData;

namespace TeamBuff {

// Progress: in development, perhaps ended and waiting to be taken. Possible: can be developed
// now. None: not reachable yet.
VESK_ENUM(BuffState, int, (Progress, 0), (Complete, 1), (Possible, 2), (None, 3))

// A team buff as owned (TeamBuffBase) or as shown in a club's tree (TeamBuffInfo).
class ITeamBuff {
public:
    virtual ~ITeamBuff() = default;

    virtual const TeamBuffData* buffData() const = 0;
    virtual int buffTID() const = 0;
    virtual BuffState state() const = 0;
    virtual void SetState(BuffState state) = 0;
};

}  // namespace TeamBuff
