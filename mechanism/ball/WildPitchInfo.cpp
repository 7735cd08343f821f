/*
 * Prints a wild pitch as one labelled line, with the position to three decimals.
 */
#include "mechanism/ball/WildPitchInfo.h"

#include "base/Format.h"

namespace Match {

std::string WildPitchInfo::ToString() const {
    return Text::Format("WP({0}), LH({1}), LR({2}), PW({3}), POS({4})", active, lh, lr, power,
                        Text::Format("({0:F3}, {1:F3}, {2:F3})", pos.x, pos.y, pos.z));
}

}  // namespace Match
