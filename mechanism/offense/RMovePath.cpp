/*
 * Turns a clock time into a position on one leg of a run, for legs that accelerate, keep a
 * constant speed or follow a curve. A constructor fixes the leg's geometry and duration, then
 * GetPathPos subtracts startTime, holds the start point before the leg begins and the end point
 * after it is over, and raises moveEnd. Asking for an earlier time gives the earlier position but
 * does not lower moveEnd again; Reset does that. The curve leg works on a row it does not own, and
 * its developer drawing goes through the same CurvePoint as the movement.
 */
#include "mechanism/offense/RMovePath.h"

#include "base/Format.h"
#include "engine/platform/Screen.h"
#include "engine/render/Gizmos.h"
#include "engine/ui/GUI.h"
#include "tables/rules/OffenseConstTBL.h"

#include <algorithm>

namespace Vesk::Mechanism {

using Engine::Vector3;

// Solves d = u*t + a*t*t/2 for a. For 27 m in 4 s from 2 m/s this is 2 * (27 - 8) / 16 = 2.375.
// When the start speed alone would cover more than the distance the result is negative and the
// runner slows down: 10 m in 2 s from 8 m/s gives -3.
AccelData::AccelData(float time, float distance, float speed) : startSpeed(speed) {
    // A zero-length time leaves no acceleration to speak of; the leg answers its end at once.
    if (time > 0.0f) accelPower = 2.0f * (distance - speed * time) / (time * time);
}

RAccelMovePath::RAccelMovePath(const RMoveInfo& moveItem, float runnerStartSpeed) {
    moveType = RMoveType::Accel;
    startTime = moveItem.startTime;
    startPos = moveItem.startPos;
    endPos = moveItem.endPos;
    reachTime = moveItem.endTime;
    isLookAt = moveItem.isLookAt;
    distance = Vector3::Distance(startPos, endPos);
    // Must come after reachTime and distance are set, since both go into the acceleration.
    accelData = AccelData(reachTime, distance, runnerStartSpeed);
}

Vector3 RAccelMovePath::GetPathPos(float fTime) {
    if (fTime < startTime) return startPos;
    // At exactly the end time the formula below still answers, with a fraction of about 1; moveEnd
    // is raised only by a later time.
    if (fTime > startTime + reachTime || reachTime <= 0.0f) {
        moveEnd = true;
        return endPos;
    }
    if (distance <= 0.0f) return endPos;
    // The distance covered becomes a fraction of the leg. With the 27 m leg in 4 s from 2 m/s, 2 s
    // in gives 4 + 4.75 = 8.75 m, a fraction of about 0.32.
    const float along = accelData.GetDistance(fTime - startTime) / distance;
    return Vector3::Lerp(startPos, endPos, along);
}

RLinearMovePath::RLinearMovePath(const RMoveInfo& moveItem) {
    Reset();
    moveType = RMoveType::Linear;
    startTime = moveItem.startTime;
    startPos = moveItem.startPos;
    endPos = moveItem.endPos;
    reachTime = moveItem.endTime;
    isLookAt = moveItem.isLookAt;
}

Vector3 RLinearMovePath::GetPathPos(float fTime) {
    const float s = fTime - startTime;
    // A leg without a duration is over as soon as it starts.
    if (s < 0.0f || (s == 0.0f && reachTime > 0.0f)) return startPos;
    // Unlike the accelerating leg, this one ends at exactly its end time. A leg with no duration
    // also returns here, so the division below has a positive reachTime.
    if (s >= reachTime) {
        moveEnd = true;
        return endPos;
    }
    return startPos + (endPos - startPos) * (s / reachTime);
}

std::string RLinearMovePath::ToString() const {
    return Text::Format("Linear Path Start Time : {0}, End Time {1}, Start Position : {2}, End Position : {3}",
                        startTime, endTime(), startPos.ToString(), endPos.ToString());
}

RCurveMovePath::RCurveMovePath(std::vector<RunPathData>* curvePathList, RunPathData* pathData, float startT,
                               float duration) {
    Reset();
    moveType = RMoveType::Curve;
    startTime = startT;
    forecastPath = curvePathList;
    currPath = pathData;
    isLookAt = true;
    if (!currPath) return;
    // Read before the row is overwritten, because the lead-in keeps its share of the whole. A row
    // of 4 s with a 1 s lead-in, fitted to 6 s, gets a 1.5 s lead-in. The row stays changed for
    // everything else that uses it.
    const float old = currPath->reachTime;
    // A row without a duration of its own keeps no lead-in time to scale.
    currPath->linearMoveTime = old > 0.0f ? std::min(currPath->linearMoveTime * duration / old, duration) : 0.0f;
    currPath->reachTime = std::max(duration, 0.0f);
}

// The lead-in is timed on its own; the remaining time is spread evenly over the length of the
// curve. At s equal to reachTime the curve part still answers, with u = 1.
Vector3 RCurveMovePath::Evaluate(const RunPathData& row, float s) {
    if (s <= 0.0f) return row.startPos;
    if (s > row.reachTime) return row.endPos;
    if (s < row.linearMoveTime) {
        return row.startPos + (row.startCurvePos - row.startPos) * (s / row.linearMoveTime);
    }
    const float curveTime = row.reachTime - row.linearMoveTime;
    const float u = curveTime > 0.0f ? (s - row.linearMoveTime) / curveTime : 1.0f;
    // totalDist includes the lead-in, so its length is taken off first. With totalDist 30, a
    // lead-in of 10 and u = 0.5, the runner is 10 along the curve.
    const float a = u * (row.totalDist - Vector3::Distance(row.startPos, row.startCurvePos));
    const int n = static_cast<int>(OffenseConstTBL::GetData(OffenseConst::DefaultBazierSectionCount));
    // Stays 1, the end of the curve, when the listed sections add up to less than the distance or
    // the section count is below 1.
    float c = 1.0f;
    // Finds the section that holds the distance and turns it into a curve parameter, as equal
    // parameter steps are not equally long. With n = 10 and sections 2 long, a distance of 5 falls
    // halfway into section 2, so c = 2.5 / 10 = 0.25.
    if (n >= 1) {
        float sum = 0.0f;
        for (std::size_t k = 0; k < row.curveSectionList.size(); ++k) {
            const float len = row.curveSectionList[k];
            if (a <= sum + len) {
                // A zero-length section is reached at its start.
                const float part = len > 0.0f ? (a - sum) / len : 0.0f;
                c = (static_cast<float>(k) + part) / static_cast<float>(n);
                break;
            }
            sum += len;
        }
    }
    return CurvePoint(row, c);
}

// The three weights add up to 1; at c = 0.5 they are 0.25, 0.5 and 0.25. The curve touches
// bazierCurvePos only as a pull, not as a point on the way.
Vector3 RCurveMovePath::CurvePoint(const RunPathData& row, float c) {
    const float m = 1.0f - c;
    return row.startCurvePos * (m * m) + row.bazierCurvePos * (2.0f * c * m) + row.endPos * (c * c);
}

Vector3 RCurveMovePath::GetPathPos(float fTime) {
    if (!currPath) return Vector3::zero;
    const float s = fTime - startTime;
    if (s > currPath->reachTime) moveEnd = true;
    return Evaluate(*currPath, s);
}

std::string RCurveMovePath::ToString() const {
    return Text::Format("Curve Path Start Time : {0}, End Time : {1}, Start Pos : {2}, End Position : {3}", startTime,
                        endTime(), startPos.ToString(), endPos.ToString());
}


namespace {

Engine::Color BaseColor(int stdBase) {
    switch (stdBase) {
        case 0:
            return Engine::Color::black;
        case 1:
            return Engine::Color::blue;
        case 2:
            return Engine::Color::red;
        case 3:
            return Engine::Color::cyan;
        default:
            // An unknown base keeps whatever colour the gizmos have at that moment.
            return Engine::Gizmos::color;
    }
}

// The curve is sampled over its own parameter range, 0 to 1; a bound taken from the row's
// length would draw past the end point on long rows and stop short on short ones.
void DrawRow(const RunPathData& row, Engine::Color leadIn, Engine::Color curve) {
    if (row.startPos != row.startCurvePos) {
        Engine::Gizmos::color = leadIn;
        Engine::Gizmos::DrawLine(row.startPos, row.startCurvePos);
    }
    Engine::Gizmos::color = curve;
    constexpr int Steps = 100;
    Vector3 previous = RCurveMovePath::CurvePoint(row, 0.0f);
    for (int i = 1; i <= Steps; ++i) {
        const Vector3 point = RCurveMovePath::CurvePoint(row, static_cast<float>(i) / Steps);
        Engine::Gizmos::DrawLine(previous, point);
        previous = point;
    }
}

}  // namespace

void RCurveMovePath::OnGUI() {
    if (!currPath) return;
    const float x = static_cast<float>(Engine::Screen::width()) - 300.0f;
    const float h = static_cast<float>(Engine::Screen::height());
    const auto line = [&](float above, const std::string& text) {
        Engine::GUI::Label(Engine::Rect(x, h - above, 300.0f, 25.0f), text);
    };
    line(200.0f, Text::Format("totalDist\t\t: {0}", currPath->totalDist));
    line(175.0f, Text::Format("direction\t\t: {0} - {1}", currPath->sectionStartBase, currPath->sectionStartBase + 1));
    line(125.0f, Text::Format("reachTime\t\t: {0}", currPath->reachTime));
    line(100.0f, Text::Format("linear_moveTime\t: {0}", currPath->linearMoveTime));
}

void RCurveMovePath::OnGizmos() {
    if (!currPath) return;
    // Taken before the first DrawRow, which changes the gizmo colour that BaseColor falls back on.
    const Engine::Color runColor = BaseColor(currPath->stdBase);
    if (forecastPath) {
        for (const RunPathData& row : *forecastPath) DrawRow(row, runColor, runColor);
    }
    DrawRow(*currPath, Engine::Color::white, Engine::Color::yellow);
}

}  // namespace Vesk::Mechanism
