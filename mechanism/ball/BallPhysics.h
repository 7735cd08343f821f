#pragma once

#include "engine/object/MonoBehaviour.h"
#include "mechanism/ball/BallBounceItem.h"
#include "mechanism/ball/BallRollItem.h"
#include "mechanism/ball/ObjectReportType.h"

#include <array>

// The ball's physics. A launch precomputes the whole path at once: up to ten flight pieces,
// each ending on the ground or a stadium collider, then up to three roll runs. Afterwards the
// path is only played back by time and queried; nothing is simulated step by step.
class BallPhysics : public Engine::MonoBehaviour {
public:
    static constexpr int BounceCount = 10;
    static constexpr int RollCount = 3;

    // Back to a ball at rest before a launch: launch fields zero (air resistance on), every
    // piece and the play-back state cleared, the table constants read again.
    void Initialize();

    // Builds the path from the launch fields the caller has set (StartPos, Mass, LRDegree,
    // LHDegree, Rotate, IsAIRResist, the slice request). False, with an error line, only when
    // the first flight piece cannot be solved; the launcher then raises the angle and retries.
    bool AddForce(float force, bool converted, bool thrown);

    // One fixed step of play-back: moves the ball's object along the path and raises BallImpact,
    // BallInfieldFlyJudgeTiming and BallDead at most once each, and BallEnd when the path ends.
    // A BallDead on the step that ends the path puts BallEnd off to the next step.
    void UpdatePosition(float deltaTime);

    // Unused by the flight: the bounce damping of a surface by the bounce's steepness.
    float CalcAttenValue(float lhDegree, float materialFactor, bool fence) const;

    // Queries of the current path. Times are seconds since launch unless named own.
    Engine::Vector3 GetPosition(float time) const;
    Engine::Vector3 GetPosition() const { return GetPosition(ActionTime); }
    Engine::Vector3 GetPosition(int index, float ownTime) const;
    bool IsBounce(float time, int& index) const;
    Engine::Vector3 GetImpactPosition(int index) const;
    float GetImpactTime(int index) const;
    Engine::Vector3 GetFenceImpactPos() const { return GetPosition(FenceImpactTime); }
    bool IsCollision(Engine::Vector3& point, int& index) const;
    bool IsOverFence(int& index) const;
    bool IsOutSideFenceAfterFair(int& index) const;
    float GetOverFenseTime() const;
    float Calc_Distance_Time(int index, float distance) const;
    float Calc_Distance_Time(float distance) const;
    // Null outside 0..9 and 0..2.
    const BallBounceItem* GetBallBounceItem(int index) const;
    const BallRollItem* GetBallRollItem(int index) const;

    void SetAirResist(bool value) { IsAIRResist = value; }
    void SetLRDegree(float value) { LRDegree = value; }
    void SetRotation(Engine::Quaternion value) { Rotate = value; }
    void SetMass(float value) { Mass = value; }
    void SetLHDegree(float value) { LHDegree = value; }
    void SetStartPos(Engine::Vector3 value) { StartPos = value; }
    void SetSlice(bool slice, float angle, float point) {
        Slice = slice;
        SliceAngle = angle;
        SlicePoint = point;
    }
    void SetLiveTime(float value) { LiveTime = value; }
    void SetReportFunction(BallReportCallBack callback) { ReportCallback = std::move(callback); }

    float Min_Power_On_Bound = 0.0f;
    float Max_Power_On_Bound = 0.0f;
    float Bound_Curve_Steepness = 0.0f;
    bool IsAIRResist = false;
    float AirResistDecreasePer10ThousandSec = 1.0f;
    float ThrowAirResistDecrease = 1.0f;
    std::array<BallBounceItem, BounceCount> BallBounce_Array{};
    std::array<BallRollItem, RollCount> BallRoll_Array{};
    Engine::Vector3 StartPos;
    float Mass = 0.145f;
    float LRDegree = 0.0f;
    float LHDegree = 0.0f;
    float OrigForce = 0.0f;
    float Force = 0.0f;
    Engine::Quaternion Rotate = Engine::Quaternion::identity;
    bool IsActive = false;
    float LiveTime = 0.0f;
    float ActionTime = 0.0f;
    float Current_Alive_Time = 0.0f;
    BallReportCallBack ReportCallback;
    bool IsImpacted = false;
    bool IsReportHomerun = false;
    bool IsInfieldFlyJudge = false;
    float FenceImpactForce = 0.0f;
    float FenceImpactTime = -1.0f;
    bool Slice = false;
    float SliceAngle = 0.0f;
    float SlicePoint = 0.0f;

private:
    void ReadConstants();
    void ImpactCheck(float time);
    bool HomeRunCheck(float time);
    void Report(ObjectReportType type) const;
    void BuildRoll(float force, Engine::Vector3 position, float lrDegree, Engine::Quaternion rotation, bool afterFence);
    void MarkFairAndFoul();
};
