#pragma once

#include "base/EnumNames.h"

#include <memory>
#include <string>

namespace Match {

class GameManager;

VESK_ENUM(GameMissionType, int, (None, 0), (Hit, 1), (Hit_2, 2), (Hit_3, 3), (Steal, 4), (DoublePlay, 5),
          (Score, 6), (SoloHomerun, 7), (TwoRunHomerun, 8), (ThreeRunHomerun, 9), (Grandslam, 10), (Bunt, 11),
          (PerfectPitch, 12), (StealBlock, 13), (SacrifyFly, 14), (CyclingHits, 15), (StrikeOut, 16),
          (Shutout, 17), (CompleteGame, 18), (Save, 19), (QualityStart, 20), (MatchWin, 21), (BaseOnBalls, 22),
          (NoScore, 23), (GoodPitch, 24), (PitcherChange, 25))

// One in-match goal with its state. Its terms decide from the match whether it still runs,
// is cleared or failed; its optional controls adjust the match for it. Owned by the mission set.
class Mission {
public:
    VESK_ENUM_NESTED(eState, int, (eReady, 0), (eDoing, 1), (eClear, 2), (eBreak, 3), (eRemain, 4))

    class ITerms {
    public:
        virtual ~ITerms() = default;
        virtual int count() const = 0;
        virtual int exValue() const = 0;
        virtual std::string typeInfo() const = 0;
        virtual std::string valueInfo() const = 0;
        // The state the mission is now in, or eRemain for no change.
        virtual eState Checking(bool isMatchEnd) = 0;
    };

    class IControls {
    public:
        virtual ~IControls() = default;
        virtual void Setting(GameManager* gMgr) = 0;
    };

    // Starts running.
    Mission(int _uID, std::unique_ptr<ITerms> _terms, std::unique_ptr<IControls> _controls);

    // Only a running mission asks its terms or applies its controls.
    void Checking(GameManager* gMgr, bool isMatchEnd);
    void Setting(GameManager* gMgr);
    void OnDoing() { OnState(eState::eDoing); }
    void OnBreaking();
    void OnState(eState _state);

    int uID() const { return uID_; }
    eState state() const { return state_; }
    bool isReady() const { return state_ == eState::eReady; }
    bool isDoing() const { return state_ == eState::eDoing; }
    bool isClear() const { return state_ == eState::eClear; }
    ITerms* terms() const { return terms_.get(); }
    IControls* controls() const { return controls_.get(); }

private:
    void LOG(int id, const std::string& typeInfo, const std::string& valueInfo, const std::string& from,
             const std::string& to) const;

    int uID_ = 0;
    std::unique_ptr<IControls> controls_;
    std::unique_ptr<ITerms> terms_;
    eState state_ = eState::eDoing;
};

}  // namespace Match
