#pragma once

#include <cstring>
#include <type_traits>

namespace Engine {

// Bit for bit, so that a value which is NaN somewhere still counts as unchanged and -0 is not
// taken for +0: the test a cache of float inputs needs. Only for types made of floats alone,
// which have no padding bytes.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace Engine
