#include "club/goods/Product.h"

bool Product::IsValid() const {
    if (prdType == Type::Limited && buyNowCount >= buyMaxCount) return false;
    return !timer.isExpire();
}
