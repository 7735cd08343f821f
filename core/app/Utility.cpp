/*
 * Turns a pitch release into display text by computing a string id from its numeric value.
 */
#include "core/app/Utility.h"

namespace Manage {

std::string Utility::GetPitchReleaseResultString(Match::PitchRelease release) {
    const int value = static_cast<int>(release);
    // Ids fall as the value rises: 0 gives 910256 and 3 gives 910253; anything outside 0 to 3 asks
    // for string 0.
    return value >= 0 && value <= 3 ? GetString(910256 - value) : GetString(0);
}

}  // namespace Manage
