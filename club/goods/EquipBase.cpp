/*
 * Records the use and period state of an owned thing, with the constructor going through Modify so
 * that both follow the same rule for starting the timer.
 */
#include "club/goods/EquipBase.h"

namespace User {

EquipBase::EquipBase(int tid, bool used, bool period, int hours, int seconds) : TID(tid) {
    Modify(used, period, hours, seconds);
}

void EquipBase::Modify(bool used, bool period, int hours, int seconds) {
    isUsed = used;
    isPeriod = period;
    expireHour = hours;
    remainExpireSecond = seconds;
    if (isUsed && isPeriod) expireTimer.Active(seconds);
}

}  // namespace User
