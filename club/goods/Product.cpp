#include "club/goods/Product.h"

#include "engine/platform/WallClock.h"

void Product::Timer::Active(int seconds) { expireTime_ = Engine::WallClock::Now().AddSeconds(seconds); }

// Expired at the moment itself: a sale of 0 seconds is over at once.
bool Product::Timer::isExpire() const { return expireTime_ <= Engine::WallClock::Now(); }

bool Product::IsValid() const {
    if (prdType == Type::Limited && buyNowCount >= buyMaxCount) return false;
    return !timer.isExpire();
}
