#pragma once

#include "mechanism/ball/BallItemBase.h"

#include <array>
#include <vector>

namespace Engine {
class GameObject;
}

// One airborne piece of a ball's flight: a closed-form arc from its start, ending on the ground
// or against a stadium collider, with the direction it leaves in.
class BallBounceItem : public BallItemBase {
public:
    // What a sweep of the arc against the stadium found. The object is valid for the caller's
    // statement only.
    struct SweepHit {
        bool hit = false;
        float time = -1.0f;  // own time of the sub-chord that hit
        Engine::Vector3 point;
        Engine::Vector3 normal;
        Engine::Vector3 direction;  // of that sub-chord
        Engine::GameObject* object = nullptr;
        MeshAttribute mesh = MeshAttribute::Max;
    };
    // A collision sweep's result with the reflected leaving direction.
    struct Contact {
        bool hit = false;
        float time = -1.0f;
        Engine::Vector3 point;
        MeshAttribute mesh = MeshAttribute::Max;
        Engine::Vector3 inDir;
        Engine::Vector3 outDir;
        float lhDegree = 0.0f;
        float lrDegree = 0.0f;
    };

    void Initialize() override;
    Engine::Vector3 CalcPosition(float time) const override;
    float Calc_Distance_Time(float distance) const override;
    float Calc_Impact_Distance() const override;
    bool CalcSlice(float time, Engine::Quaternion& rotation) const override;

    // Solves the piece from its start fields; false when it has no valid end.
    bool AddForce(float force, bool converted, bool thrown, int index);

    void SetSlice(bool slice, float angle, float startPoint);
    void SetAirResist(bool value) { IsAirResist = value; }
    void SetAirResist_Decrease_ThrowBall(float value) { AirResist_Decrease_ThrowBall = value; }
    void SetAirResist_Decrease_Per10000Sec(float value) { AirResist_Decrease_Per10000Sec = value; }
    void SetOutFence(bool value) { IsOutFence = value; }
    void Set_Over_HomeRunChecker(bool value) { Is_Over_HomeRunChecker = value; }
    void Set_Over_HomeRunChecker_Time(float value) { Over_HomeRunChecker_Time = value; }

    // Forward distance in the piece's own frame at an own time.
    float Calc_WithAir(float time) const;
    float Calc_WithOutAir(float time) const;
    // Momentum at an own time, from the unrotated path over the last 0.01 s.
    float CalcForceAtTime(float time) const;
    // Own time of the apex (negative for a descending piece) and the position at its absolute value.
    float CalcMaxY(Engine::Vector3& position) const;
    // Own time of reaching the ground height and the position there; 0 and the start without one.
    float CalcGroundImpactPos(Engine::Vector3& position);
    // Absolute time at which the ball crosses the home-run checker.
    float GetOverFenceTime() const { return StartTime + Over_HomeRunChecker_Time; }

    // The arc cut into 20 chords up to own time `endTime`, each tested with a ray; a chord that
    // hits is refined in sub-chords of at most `fineStep` seconds. A first hit on an object
    // without an Attribute counts as nothing.
    SweepHit CollisionCheck(int layerMask, float fineStep, float endTime, bool sphere) const;
    // The chord ends of a sweep up to `endTime` (point i at own time i·endTime/20), worked out once
    // for the sweeps of one arc over other layers, and such a sweep.
    using ChordEnds = std::array<Engine::Vector3, 21>;
    ChordEnds SweepChordEnds(float endTime) const;
    SweepHit CollisionCheck(int layerMask, float fineStep, float endTime, bool sphere, const ChordEnds& ends) const;
    // The mound on the floor (not for a throw), then the visible walls, fences, nets and stands;
    // `impactEnds` are the chord ends up to the impact.
    Contact BallCollisionCheck(bool thrown, const ChordEnds& impactEnds) const;
    // Marks the crossing of the home-run checker when no visible collider stands before it.
    void HomeRunWallCheck(const ChordEnds& impactEnds);
    // One ray from start towards end, counting only an object with an Attribute.
    static bool WorldInterSection(Engine::Vector3 start, Engine::Vector3 end, int layerMask,
                                  Engine::Vector3& contactPoint, Attribute*& attribute, Engine::Vector3& normal);

    // Trajectory queries.
    float GetMaxY() const;
    bool GetYPosTime(float startY, float targetY, float& t1, float& t2) const;
    bool GetYPosTime(float targetY, float& t1, float& t2) const;
    Engine::Vector3 GetYPos(float targetY, float& time) const;
    // Two own-time windows in which the ball is at or below the catch height.
    bool GetCatchableRange(float catchHeight, float& start1, float& end1, float& start2, float& end2) const;

    int BoundIdx = 0;
    bool IsAirResist = false;
    // Ended on a collider other than the mound.
    bool IsFenceCollision = false;
    bool Is_Over_HomeRunChecker = false;
    // Left the park after a fair bounce.
    bool IsOutFence = false;
    Engine::Vector3 Impact_In_Vector;
    Engine::Vector3 Impact_Out_Vector;
    Engine::Vector3 Real_Pick_Impact_Pos;
    float Max_Height_Time = 0.0f;
    Engine::Vector3 HomeRun_Pos;
    float Over_HomeRunChecker_Time = 0.0f;
    float Gravity = 0.0f;
    float AirResist_Decrease_ThrowBall = -1.0f;
    float AirResist_Decrease_Per10000Sec = -1.0f;
    // The sampled ground-distance table: own times every 0.1 s and the end.
    std::vector<float> DistanceList;
    std::vector<float> DistanceTimeList;
    float GroundImpactTime = 0.0f;

private:
    // The sine and cosine of the launch angle, kept with the angle they were worked out for:
    // a piece's positions are asked for tens of times while its angle stays.
    struct AngleTrig {
        bool known = false;
        float degree = 0.0f;
        float sin = 0.0f;
        float cos = 0.0f;
    };
    const AngleTrig& LaunchTrig() const;
    // Own time of the apex, negative for a descending piece.
    float ApexTime() const;
    Engine::Vector3 LocalOffset(float time) const;
    float HorizontalDistance(Engine::Vector3 position) const;

    mutable AngleTrig launchTrig_;
};
