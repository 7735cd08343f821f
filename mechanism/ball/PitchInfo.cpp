/*
 * Puts a pitch back to its neutral state around the strike zone and prints its values as one line
 * of text.
 */
#include "mechanism/ball/PitchInfo.h"

#include "base/Format.h"
#include "match/MatchUtility.h"

namespace Match {

namespace {
std::string F3(Engine::Vector2 v) { return Text::Format("({0:F3}, {1:F3})", v.x, v.y); }
}  // namespace

void PitchInfo::Reset() {
    // Read afresh at each reset, so the target follows the zone in force now; only x and y are
    // kept, the depth is dropped.
    const Engine::Vector3 center = MatchUtility::strikeZoneCenter();
    pitchTID = 0;
    pitchPos = indicatorPos = Engine::Vector2{center.x, center.y};
    indicatorStartPos = Engine::Vector2{};
    ballSpeedRatio = ballReachTime = 0.0f;
    pitchRelease = PitchRelease::Max;
    carelessPitch = CarelessPitchType::Max;
    ballMovement = 0.0f;
}

std::string PitchInfo::ToString() const {
    return Text::Format("{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}", pitchTID, F3(pitchPos), F3(indicatorPos),
                        pitchRelease, carelessPitch, ballSpeedRatio, ballReachTime, ballMovement);
}

}  // namespace Match
