#pragma once

#include "engine/math/Vector3.h"
#include "mechanism/offense/RMoveInfo.h"
#include "tables/motion/RunPathTBL.h"

#include <memory>
#include <string>
#include <vector>

namespace Vesk::Mechanism {

// One leg of a runner's run: a pure function of the offence clock, so a play can be rewound
// and replayed. Every time given to a leg is an absolute clock time.
class RMovePath {
public:
    virtual ~RMovePath() = default;

    virtual std::string ToString() const { return {}; }
    virtual Engine::Vector3 GetStartPos() const { return Engine::Vector3::zero; }
    virtual Engine::Vector3 GetEndPos() const { return Engine::Vector3::zero; }
    virtual float GetReachTime() const { return 0.0f; }
    virtual float GetRemainTime(float /*fTime*/) const { return 0.0f; }
    virtual void Reset() {
        setupDone = false;
        moveEnd = false;
    }
    // Marks the leg ended once fTime is past its end.
    virtual Engine::Vector3 GetPathPos(float /*fTime*/) { return Engine::Vector3::zero; }
    virtual void StopMove() {
        setupDone = false;
        moveEnd = true;
    }
    // Developer displays, drawn with the engine's immediate-mode drawing and gizmos.
    virtual void OnGUI() {}
    virtual void OnGizmos() {}
    void SetTimeToPosition(float currTime) { startTime -= currTime; }

    float endTime() const { return startTime + GetReachTime(); }

    Engine::Vector3 startPos;
    Engine::Vector3 endPos;
    RMoveType moveType = RMoveType::None;
    bool setupDone = false;
    bool moveEnd = false;
    float startTime = 0.0f;
    bool isLookAt = false;
};

// Constant acceleration that covers a distance d in a time T from a start speed u.
struct AccelData {
    AccelData() = default;
    AccelData(float time, float distance, float startSpeed);

    float GetDistance(float t) const { return startSpeed * t + accelPower * t * t * 0.5f; }

    float accelPower = 0.0f;  // m/s²
    float startSpeed = 0.0f;  // m/s
};

// A straight leg that speeds up from the runner's start speed.
class RAccelMovePath : public RMovePath {
public:
    RAccelMovePath(const RMoveInfo& moveItem, float runnerStartSpeed);

    float GetReachTime() const override { return reachTime; }
    float GetRemainTime(float fTime) const override { return startTime + reachTime - fTime; }
    Engine::Vector3 GetStartPos() const override { return startPos; }
    Engine::Vector3 GetEndPos() const override { return endPos; }
    Engine::Vector3 GetPathPos(float fTime) override;

    float reachTime = 0.0f;
    float distance = 0.0f;
    AccelData accelData;
};

// A straight leg at constant speed.
class RLinearMovePath : public RMovePath {
public:
    explicit RLinearMovePath(const RMoveInfo& moveItem);

    std::string ToString() const override;
    float GetReachTime() const override { return reachTime; }
    float GetRemainTime(float fTime) const override { return reachTime + startTime - fTime; }
    Engine::Vector3 GetStartPos() const override { return startPos; }
    Engine::Vector3 GetEndPos() const override { return endPos; }
    Engine::Vector3 GetPathPos(float fTime) override;

    float reachTime = 0.0f;
};

// A leg along a section of the runner's run-path set: a straight lead-in, then a quadratic
// Bezier curve run at uniform speed by arc length. The row is shared with the run-path set and
// is fitted to the leg's duration in place.
class RCurveMovePath : public RMovePath {
public:
    RCurveMovePath(std::vector<RunPathData>* curvePathList, RunPathData* pathData, float startT, float duration);

    std::string ToString() const override;
    Engine::Vector3 GetStartPos() const override { return currPath ? currPath->startPos : Engine::Vector3::zero; }
    Engine::Vector3 GetEndPos() const override { return currPath ? currPath->endPos : Engine::Vector3::zero; }
    float GetReachTime() const override { return currPath ? currPath->reachTime : 0.0f; }
    float GetRemainTime(float fTime) const override {
        return currPath ? currPath->reachTime + startTime - fTime : 0.0f;
    }
    Engine::Vector3 GetPathPos(float fTime) override;
    // The current row's figures at the screen's lower right.
    void OnGUI() override;
    // The forecast rows in the colour of the run's base, then the current row: lead-in white,
    // curve yellow.
    void OnGizmos() override;

    // The point at local time s of a row, without touching any leg state.
    static Engine::Vector3 Evaluate(const RunPathData& row, float s);
    // The row's curve at parameter c (0 at the curve's start, 1 at the row's end).
    static Engine::Vector3 CurvePoint(const RunPathData& row, float c);

    std::vector<RunPathData>* forecastPath = nullptr;
    RunPathData* currPath = nullptr;
};

}  // namespace Vesk::Mechanism
