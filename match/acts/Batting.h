#pragma once

#include "club/card/SwingzoneArea.h"
#include "engine/math/Vector2.h"
#include "match/acts/GameAct.h"
#include "match/acts/StrikeZone.h"
#include "match/state/MatchTypes.h"

#include <optional>

namespace Match {

// The batting act's state: where the batter aims, the computer batter's plan for this pitch,
// the prediction values the match screen shows, and the power, hit and cut zones of the last
// swing. The swing decision and its resolution build on it.
class GameAct::Batting : public GameAct::Act {
public:
    static constexpr const char* tag = "[Batting]";

    explicit Batting(GameManager* gameMgr) : Act(gameMgr) {}

    // Aim points back at the strike zone's centre, the computer's plan and the prediction
    // cleared; the last swing's zones stay.
    void Reset();
    void ResetBattingAI();
    void ResetPrediction();
    void CalcPredictionSize() {}
    void CheckPredictionHit(Engine::Vector2 /*pitchPos*/) {}
    void CalcPredictionHitOfSwing() {}

    // Centres the three zones for a swing at that area.
    void GetZonePos(SwingzoneArea swingArea);
    // Each sizes its zone around its current centre.
    void SizeCutZone();
    void SizeHitZone();
    void SizePowerZone();

    void SetHitIndicatorPos(float x, float y) { hitIndicatorPos = {x, y}; }
    void SetPredictionPos(float x, float y) { predictionPos = {x, y}; }

    // The zone is made at the first centre and reused after.
    void powerZonePos(Engine::Vector2 center) { Place(powerZone_, center); }
    void hitZonePos(Engine::Vector2 center) { Place(hitZone_, center); }
    void cutZonePos(Engine::Vector2 center) { Place(cutZone_, center); }
    Engine::Vector2 powerZonePos() const { return powerZone_ ? powerZone_->centerPos : Engine::Vector2{}; }
    Engine::Vector2 hitZonePos() const { return hitZone_ ? hitZone_->centerPos : Engine::Vector2{}; }
    Engine::Vector2 cutZonePos() const { return cutZone_ ? cutZone_->centerPos : Engine::Vector2{}; }
    const StrikeZone* powerZone() const { return powerZone_ ? &*powerZone_ : nullptr; }
    const StrikeZone* hitZone() const { return hitZone_ ? &*hitZone_ : nullptr; }
    const StrikeZone* cutZone() const { return cutZone_ ? &*cutZone_ : nullptr; }

    Engine::Vector2 hitIndicatorPos;
    Engine::Vector2 autoTrackingPos;
    bool aiSwing = false;
    bool aiBunt = false;
    BuntType aiBuntType = BuntType::Left;
    float aiHitPosZ = 0.0f;
    Engine::Vector2 predictionPos;
    float predictionSize = 0.0f;
    bool isPredictionHit = false;
    SwingzoneArea swingZone = SwingzoneArea::None;

private:
    static void Place(std::optional<StrikeZone>& zone, Engine::Vector2 center);
    // The hit zone's size: the base plus the contact blend (a high contact takes the Min entry).
    Engine::Vector2 HitZoneSize() const;

    std::optional<StrikeZone> powerZone_;
    std::optional<StrikeZone> hitZone_;
    std::optional<StrikeZone> cutZone_;
};

}  // namespace Match
