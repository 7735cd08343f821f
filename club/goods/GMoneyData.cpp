/*
 * Keeps an amount beside its checkpoint, with sums and differences worked out unsigned because
 * signed overflow is undefined in C++.
 */
#include "club/goods/GMoneyData.h"

#include <cstdint>

void GMoneyData::Reset() {
    previous_ = 0;
    _money.set(0);
}

void GMoneyData::AddValue(int value) {
    // Adding 1 to 2147483647 gives -2147483648.
    const auto sum = static_cast<std::uint32_t>(_money.get()) + static_cast<std::uint32_t>(value);
    _money.set(static_cast<int>(sum));
}

int GMoneyData::GetChangedValue() const {
    return static_cast<int>(static_cast<std::uint32_t>(_money.get()) - static_cast<std::uint32_t>(previous_));
}
