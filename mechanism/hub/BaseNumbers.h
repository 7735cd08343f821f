#pragma once

#include "base/play/MBaseType.h"

#include <algorithm>

// Bases as numbers: None 0, first to third base 1..3, home plate 4.
namespace Vesk::Mechanism {

constexpr int BaseNumber(MBaseType b) { return static_cast<int>(b); }

// The base of a number, clamped to 0..4.
constexpr MBaseType BaseAt(int n) { return static_cast<MBaseType>(std::clamp(n, 0, 4)); }

// First, second, third base or home plate, the bases a runner can stand on.
constexpr bool IsRealBase(MBaseType b) { return b >= MBaseType::Base1 && b <= MBaseType::BaseH; }

constexpr MBaseType RealBases[] = {MBaseType::Base1, MBaseType::Base2, MBaseType::Base3, MBaseType::BaseH};

}  // namespace Vesk::Mechanism
