#include "club/records/RecordUtility.h"

#include "club/records/RecordCalc.h"

#include <cmath>

namespace Manage::Record {

float Utility::ERA(int games, int pruns, int outs) {
    if (outs == 0) return 0.0f;
    return RecordCalc::ERA(games, pruns, outs);
}

float Utility::Inning(int outs) { return static_cast<float>(outs) / 3.0f; }

int Utility::AB(int bat, int sacrificeHit, int balls, int ballD) { return RecordCalc::AB(bat, sacrificeHit, balls, ballD); }

float Utility::AVG(int hit, int ab) {
    const float value = static_cast<float>(hit) / static_cast<float>(ab);
    return std::isnan(value) ? 0.0f : value;
}

float Utility::AVG(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr) {
    return RecordCalc::AVG(RecordCalc::HIT(hit1, hit2, hit3, hr), RecordCalc::AB(bat, sacrificeHit, balls, ballD));
}

}  // namespace Manage::Record
