#pragma once

#include "base/play/CarelessPitchType.h"
#include "base/play/PitchRelease.h"
#include "base/play/SwingzoneArea.h"
#include "engine/math/Vector2.h"
#include "match/acts/GameAct.h"

namespace Vesk::Mechanism {
class BallManager;
}

namespace Match {

struct WildPitchInfo;

// Pitch choice and placement: the computer catcher's call, and the resolution of the chosen
// pitch into the match's pitch record with its careless, hit-by-pitch and wild-pitch draws,
// control scatter, indicator point, reach time and movement.
class GameAct::Pitching : public GameAct::Act {
public:
    using Act::Act;

    // Pitch id 0, aim at the strike-zone centre, release Max; the speed ratio stays.
    void Reset();
    void SelectPitch(int tid, Engine::Vector2 pos, float speedRatio, PitchRelease release);

    void CatcherLead();
    void OnPitchInfo();
    void OnPitchInfoAtIBB();
    void SetIndicatorStartPos(float x, float y);
    void OnCheckHitByPitch(const Vesk::Mechanism::BallManager* ball);
    // `platePoint`: where the pitch's path crosses the plate plane.
    void OnCheckHitByPitch(Engine::Vector2 platePoint);
    void OnCheckWildPitch(const Vesk::Mechanism::BallManager* ball);
    void OnCheckWildPitch(Engine::Vector2 platePoint);
    SwingzoneArea swingzoneArea() const;

    // The chances of the last careless draw, each kind's share of 0..1: a count of the kinds
    // drawn over many pitches is held to them. All zero for a pitch with no draw.
    struct CarelessOdds {
        float center = 0.0f;
        float hitByPitch = 0.0f;
        float wildPitch = 0.0f;
    };

    CarelessPitchType CalcCarelessPitch(Engine::Vector2 pos, bool failed);
    void AdjustPitching(CarelessPitchType careless, int& tid, Engine::Vector2& pos, PitchRelease& release) const;
    Engine::Vector2 GetZonePos(SwingzoneArea zone) const;
    // The control scatter of the aim.
    Engine::Vector2 GetRandomInRange() const;
    static Engine::Vector2 CalcPitchIndicatorPos(int tid, Engine::Vector2 pos);
    // Seconds from release to the plate.
    static float CalcBallReachTime(const Player* pitcher, int tid, PitchRelease release, float speedRatio);
    float CalcBallReachTime(int tid, PitchRelease release, float speedRatio) const;
    // 0 to 1.
    float CalcBallMovement(int tid, PitchRelease release) const;
    bool IsWildPitch() const;
    void CalcWildPitch(WildPitchInfo& info, Engine::Vector2 platePoint) const;
    PitchRelease CalcAIPitchRelease() const;
    bool GetPitchingByGameForce(int& tid, Engine::Vector2& pos, CarelessPitchType& careless,
                                PitchRelease& release) const;
    bool GetHitByPitchByGameForce(bool& hit) const;

    CarelessOdds carelessOdds;
    int pitchTID = 0;
    Engine::Vector2 pitchPos;
    PitchRelease pitchRelease = PitchRelease::Max;
    float ballSpeedRatio = 1.0f;

private:
    // No runner whose play a wild pitch could change.
    bool IsNoRunnerNoBlock() const;
};

}  // namespace Match
