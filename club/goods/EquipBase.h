#pragma once

#include "tables/ExpireTimer.h"

namespace User {

// One owned thing that can be worn, with an optional period that starts when it is first used.
class EquipBase {
public:
    EquipBase(int tid, bool used, bool period, int hours, int seconds);
    virtual ~EquipBase() = default;

    // The timer starts (now plus the seconds) only for a used, periodic thing.
    void Modify(bool used, bool period, int hours, int seconds);
    // Worn only while valid.
    void SetEquipState(bool flag) { isEquip = flag && isValid; }

    bool isExpire() const { return expireTimer.isExpire(); }

    int TID = 0;
    bool isUsed = false;
    bool isPeriod = false;
    int expireHour = 0;
    int remainExpireSecond = 0;
    ExpireTimer expireTimer;
    bool isValid = false;
    bool isEquip = false;
};

}  // namespace User
