#pragma once

#include "base/play/MatchTypes.h"
#include "base/play/SwingzoneArea.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "match/data/GameScoreboard.h"
#include "match/hub/PitchingData.h"
#include "mechanism/ball/HitInfo.h"
#include "mechanism/ball/PitchInfo.h"
#include "mechanism/ball/WildPitchInfo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Match {

class SetInfo;

// The live state of one match: rules, scoreboard, count, the current pitch, batted-ball and
// wild-pitch records, results, timers and versus status. Owned by the match manager. Every
// change the fielders, runners and umpires read is passed on at once to the situation board;
// some values live only there and are forwarded both ways. Without a hub the board calls do
// nothing and those values read as their defaults.
class GameInfo {
public:
    void Reset(const SetInfo& setInfo);
    // Clears everything that belongs to one pitch.
    void ResetResult();

    // Count. The plain setters leave the board alone.
    int outCount() const { return outCount_; }
    int ballCount() const { return ballCount_; }
    int strikeCount() const { return strikeCount_; }
    void outCount(int n) { outCount_ = n; }
    void ballCount(int n) { ballCount_ = n; }
    void strikeCount(int n) { strikeCount_ = n; }
    void SetOutCount(int n);
    // Under the full-count rule every plate appearance stands at three balls and two strikes.
    void SetBallCount(int n);
    void SetStrikeCount(int n);
    void IncOutCount();
    void DecOutCount();
    void IncBallCount();
    void DecBallCount();
    void IncStrikeCount();
    void DecStrikeCount();
    void ProcessTurnEnd();
    void ChangeInning();
    bool IsNextBatter() const;
    bool IsGameEnd() const;

    // Inning and score, kept by the scoreboard.
    GameScoreboard* gameScore() const { return gameScore_.get(); }
    int inning() const { return gameScore_ ? gameScore_->inning() : 0; }
    InningType inningType() const { return gameScore_ ? gameScore_->inningType() : InningType::Top; }
    void SetInning(int n);
    void SetInningType(InningType t);
    int endInning() const { return gameScore_ ? gameScore_->endInning() : 0; }
    int inningLimit() const { return gameScore_ ? gameScore_->inningLimit() : 0; }
    int inningScore() const { return gameScore_ ? gameScore_->inningScore() : 0; }
    int homeScore() const { return gameScore_ ? gameScore_->homeScore() : 0; }
    int awayScore() const { return gameScore_ ? gameScore_->awayScore() : 0; }
    // Max means the current half.
    void AddScore(int runs, InningType inningType);

    // Pitch.
    void SetPitchInfo(const PitchInfo& info);
    const PitchInfo& pitchInfo() const { return pitchInfo_; }
    int pitchTID() const { return pitchInfo_.pitchTID; }
    Engine::Vector2 pitchPos() const { return pitchInfo_.pitchPos; }
    Engine::Vector2 pitchIndicatorPos() const { return pitchInfo_.indicatorPos; }
    Engine::Vector2 pitchIndicatorStartPos() const { return pitchInfo_.indicatorStartPos; }
    PitchRelease pitchRelease() const { return pitchInfo_.pitchRelease; }
    CarelessPitchType carelessPitch() const { return pitchInfo_.carelessPitch; }
    float ballSpeedRatio() const { return pitchInfo_.ballSpeedRatio; }
    float ballReachTime() const { return pitchInfo_.ballReachTime; }
    float ballMovement() const { return pitchInfo_.ballMovement; }
    void SetPitchIndicatorStartPos(float x, float y) { pitchInfo_.indicatorStartPos = {x, y}; }
    void SetHitByPitch(bool b);
    bool isHitByPitch() const;
    void SetWildPitchInfo(const WildPitchInfo& info);
    const WildPitchInfo& wildPitchInfo() const { return wildPitchInfo_; }
    bool isWildPitch() const { return wildPitchInfo_.active; }
    Engine::Vector3 wildPitchStartPos() const { return wildPitchInfo_.pos; }
    float wildPitchLRDegeree() const { return wildPitchInfo_.lr; }
    float wildPitchLHDegeree() const { return wildPitchInfo_.lh; }
    float wildPitchPower() const { return wildPitchInfo_.power; }
    void SetIBB(bool b) { isIBB_ = b; }
    bool isIBB() const { return isIBB_; }
    void SetPitchStart(bool b) { isPitchStart_ = b; }
    bool isPitchStart() const { return isPitchStart_; }
    bool batterFirstBall = false;

    // Swing and batted ball.
    void SetSwing(bool b) { isSwing_ = b; }
    bool isSwing() const { return isSwing_; }
    void SetSwingTiming(SwingTiming t) { swingTiming_ = t; }
    SwingTiming swingTiming() const { return swingTiming_; }
    SwingzoneArea swingzoneArea = SwingzoneArea::None;
    // A batter_swing and a strikezoneArea of the board.
    void SetSwingMotion(int swingType, int zoneType);
    int swingType() const;
    int strikezoneType() const;
    void SetHitInfo(const HitInfo& info);
    const HitInfo& hitInfo() const { return hitInfo_; }
    Engine::Vector3 hitPos() const { return hitInfo_.hitPos; }
    float LHValue() const { return hitInfo_.LHValue; }
    float LRValue() const { return hitInfo_.LRValue; }
    float hitForce() const { return hitInfo_.hitForce; }
    bool hitSlice() const { return hitInfo_.hitSlice; }
    float sliceAngle() const { return hitInfo_.sliceAngle; }
    float slicePoint() const { return hitInfo_.slicePoint; }
    float hitTiming() const { return hitInfo_.hitTiming; }
    void SetFoul(bool b);
    bool isFoul() const;
    void SetHitDistance(float distance);
    float impactDistance() const;
    void SetBuntReady(bool b);
    bool isBuntReady() const;
    void SetBuntType(BuntType t) { buntType_ = t; }
    BuntType buntType() const { return buntType_; }
    void SetHitResult(HitResult result);
    HitResult hitResult() const;
    bool isHit() const;
    void SetTurnResult(TurnResult result);
    TurnResult turnResult() const { return turnResult_; }
    // Whether a swing of that kind (a batter_swing) touched the ball.
    static bool IsHit(int swingType, bool isFoul);

    // Runners.
    void SetHoldBase(BaseType b) { holdBase_ = b; }
    BaseType holdBase() const { return holdBase_; }
    void SetOverLeadBase(BaseType baseType, bool overLead);
    bool isOverLead1B() const;
    bool isOverLead2B() const;
    bool isOverLead3B() const;
    void SetStealBase(BaseType baseType, bool steal, float delayTime);
    bool isSteal() const;
    bool steal1Bto2B() const;
    bool steal2Bto3B() const;
    bool steal3BtoHB() const;
    float stealDelayTime1Bto2B() const;
    float stealDelayTime2Bto3B() const;
    float stealDelayTime3BtoHB() const;
    void ResetHoldCount();
    void DecHoldCount();
    bool CheckAvailableHold() const { return remainHoldCount_ > 0; }
    int remainHoldCount() const { return remainHoldCount_; }

    // Plate-appearance log.
    void AddPitchingData(float x, float y);
    void ClearPitchingData() { listPitching_.clear(); }
    const std::vector<PitchingData>& listPitching() const { return listPitching_; }

    // Versus and pause.
    void SetMainClient(bool b) { mainClient_ = b; }
    bool mainClient() const { return mainClient_; }
    void SetAttackThrowEnd(bool b) { isAttackThrowEnd_ = b; }
    bool isAttackThrowEnd() const { return isAttackThrowEnd_; }

    BallCountRule gameRule = BallCountRule::Normal;
    PlayStyle playStyle = PlayStyle::All;
    int weatherTID = 0;
    int timeTID = 0;
    bool isWithDH = false;
    bool isTieBreaking = false;
    bool isAllStar = false;
    bool pause = false;
    float pitchAndStealTime = 0.0f;
    float changePlayerTime = 0.0f;
    // Read by the screens through the facade; no play of this build sets them.
    float playerStatusTime = 0.0f;
    float hrModeStartTime = 0.0f;
    bool isContactMiss = false;
    bool isMyPause = false;
    bool isOtherPause = false;
    float errorFumbleChance = 0.0f;
    float errorTunnelChance = 0.0f;
    float errorLRDegeree = 0.0f;
    std::uint8_t errorLHDegeree = 0;
    std::uint8_t errorPower = 0;
    MatchStatus matchStatus = MatchStatus::Init;

private:
    void TellOutCount() const;
    void TellBallCount() const;
    void TellStrikeCount() const;
    void TellInning() const;

    std::unique_ptr<GameScoreboard> gameScore_;
    int outCount_ = 0;
    int ballCount_ = 0;
    int strikeCount_ = 0;
    bool mainClient_ = false;
    bool isAttackThrowEnd_ = false;
    PitchInfo pitchInfo_;
    BaseType holdBase_ = BaseType::None;
    bool isPitchStart_ = false;
    bool isIBB_ = false;
    bool isSwing_ = false;
    BuntType buntType_ = BuntType::Left;
    HitInfo hitInfo_;
    TurnResult turnResult_ = TurnResult::Strike;
    SwingTiming swingTiming_ = SwingTiming::VeryFast;
    int remainHoldCount_ = 0;
    std::vector<PitchingData> listPitching_;
    WildPitchInfo wildPitchInfo_;
};

}  // namespace Match
