#pragma once

#include "base/Log.h"
#include "base/play/MatchTypes.h"
#include "engine/math/Vector2.h"
#include "match/hub/IPrePitchActs.h"

#include <memory>
#include <string>
#include <string_view>

class BallPhysics;

namespace Match {

class GameForceSystem;
class GameInfo;
class GameManager;
class Player;
class Team;

// The match's decision object: the seven acts that decide and resolve what happens at the
// plate and on the bases. Owned by the match manager; owns its acts. It is the play modules'
// pre-pitch acts: the planned steals, over-leads and pick-off start through it.
class GameAct : public IPrePitchActs {
public:
    class Act;
    class Pitching;
    class Hold;
    class Steal;
    class OverLead;
    class Batting;
    class Change;
    class Shift;
    class StrikeZone;

    explicit GameAct(GameManager* gameMgr);
    ~GameAct() override;
    GameAct(const GameAct&) = delete;
    GameAct& operator=(const GameAct&) = delete;

    // When a plate appearance's turn ends. Steal and over-lead keep their state.
    void Reset();

    void OnStealRunner() override;
    void OnOverLeadRunner() override;
    void OnHoldBase() override;
    bool OnHoldActive() override;

    template <class... Args>
    static void Log(std::string_view sort, std::string_view format, const Args&... args) {
        const std::string tag = "[INGAME][ACT]" + std::string(sort);
        Vesk::Log::Output(std::string_view(tag), format, args...);
    }

    // The result of a launched ball.
    static HitResult CalcHitResult(const GameInfo* gameInfo, const BallPhysics* ballPhysics);
    // The same from the ball's facts: the flight segment that crossed the home-run line (-1 for
    // none) and whether it left the field over the fence after landing fair.
    static HitResult CalcHitResult(const GameInfo* gameInfo, int overFenceIndex, bool outsideAfterFair);
    // The result of a pitch that ended without contact, `p` the pitch's target on the plate.
    static HitResult CalcNonHitResult(const GameInfo* gameInfo, Engine::Vector2 p);
    // A swinging third strike on a wild pitch with first base open, or two out.
    static bool IsNotOutSituation(const GameInfo* gameInfo);

    // The computer's changes: a reliever by the relief rules, by the all-star rule, and a pinch
    // hitter by the pinch-hitting rules; null for no change.
    static Player* GetPitcherChange(const GameManager* gameMgr);
    static Player* GetPitcherChange_AllStar(const GameManager* gameMgr);
    static Player* GetBatterChange(const GameManager* gameMgr);

    Pitching* pitching() const { return pitching_.get(); }
    Hold* hold() const { return hold_.get(); }
    Steal* steal() const { return steal_.get(); }
    OverLead* overLead() const { return overLead_.get(); }
    Batting* batting() const { return batting_.get(); }
    Change* change() const { return change_.get(); }
    Shift* shift() const { return shift_.get(); }

private:
    std::unique_ptr<Pitching> pitching_;
    std::unique_ptr<Hold> hold_;
    std::unique_ptr<Steal> steal_;
    std::unique_ptr<OverLead> overLead_;
    std::unique_ptr<Batting> batting_;
    std::unique_ptr<Change> change_;
    std::unique_ptr<Shift> shift_;
};

// The base of every act: shortcuts into the match, resolved at each call.
class GameAct::Act {
public:
    explicit Act(GameManager* gameMgr) : gameMgr(gameMgr) {}
    virtual ~Act() = default;

    GameInfo* gameInfo() const;
    GameForceSystem* gameForce() const;
    Team* attackTeam() const;
    Team* defenseTeam() const;
    // The attacking team's current batter and the fielding team's pitcher; null when missing.
    Player* batter() const;
    Player* pitcher() const;

    GameManager* gameMgr = nullptr;  // not owned
};

}  // namespace Match
