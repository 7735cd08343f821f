#pragma once

#include "base/values/KvSvSet.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vesk {

template <class T>
struct KvSvName;
template <> struct KvSvName<uint8_t> { static constexpr std::string_view value = "KVSvByte"; };
template <> struct KvSvName<int16_t> { static constexpr std::string_view value = "KvSvShort"; };
template <> struct KvSvName<int32_t> { static constexpr std::string_view value = "KvSvInt"; };
template <> struct KvSvName<int64_t> { static constexpr std::string_view value = "KvSvLong"; };
template <> struct KvSvName<float> { static constexpr std::string_view value = "KvSvFloat"; };
template <> struct KvSvName<double> { static constexpr std::string_view value = "KvSvDouble"; };

// One number kept in plain form. A holder made with the flag set refuses add and sub, so the
// number can only be replaced as a whole with set (the account's money is held so).
template <class T>
class KvSv {
public:
    explicit KvSv(bool bIsSp = false) : isSp(bIsSp) {}

    T get() const { return oVar; }
    bool set(T value) {
        oVar = value;
        return true;
    }
    bool add(T value) {
        if (isSp) return Refuse(" : add isn't possible");
        oVar = Sum(oVar, value);
        return true;
    }
    bool sub(T value) {
        if (isSp) return Refuse(" : sub isn't possible");
        oVar = Difference(oVar, value);
        return true;
    }

private:
    static bool Refuse(std::string_view what) {
        std::string message(KvSvName<T>::value);
        message += what;
        return KvSvSet::LogBreak(message);
    }
    // Integers wrap at their own width; the sums go through the unsigned type so nothing overflows.
    static T Sum(T a, T b) {
        if constexpr (std::is_integral_v<T>) {
            using U = std::make_unsigned_t<T>;
            return static_cast<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
        } else {
            return a + b;
        }
    }
    static T Difference(T a, T b) {
        if constexpr (std::is_integral_v<T>) {
            using U = std::make_unsigned_t<T>;
            return static_cast<T>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)));
        } else {
            return a - b;
        }
    }

    T oVar{};
    bool isSp = false;
};

using KvSvByte = KvSv<uint8_t>;
using KvSvShort = KvSv<int16_t>;
using KvSvInt = KvSv<int32_t>;
using KvSvLong = KvSv<int64_t>;
using KvSvFloat = KvSv<float>;
using KvSvDouble = KvSv<double>;

}  // namespace Vesk
