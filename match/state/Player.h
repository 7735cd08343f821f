#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/PlayerPosition.h"
#include "engine/math/Vector3.h"
#include "match/data/LineupData.h"
#include "tables/ball/PitchUseRate.h"
#include "tables/card/PlayerStat.h"
#include "tables/parts/PartsType.h"

#include <memory>
#include <string>

class BatterRecord;
class IRecord;
class PitcherRecord;
class PlayerAnimation;
class PlayerBase;
class PlayerObject;
class RealRecord;
class TotalRecord;

namespace Vesk::Mechanism {
class Actor;
}

namespace Match {

class GameManager;
class PlayerAttribute;
class PlayerRecorder;
class PlayerSkill;
class Player;

// How often a match player threw each slot of its repertoire.
class PlayerPitchUseRate : public PitchUseRate {
public:
    explicit PlayerPitchUseRate(const Player& player);
};

// The in-match player of one card: its lineup slot in this match, its bond to the mechanism's
// actor and 3D model, its effective statistics and a pitcher's pitch count and stamina. Owned
// by its team; the card is shared with the match data. The actor belongs to the hub, which
// outlives every match player; the model's appearance is made here and removed by Destroy.
class Player {
public:
    // The throwing hand's place when there is no model to ask.
    static constexpr Engine::Vector3 DefaultPitchHandPos{0.0f, 1.7f, 18.44f};

    explicit Player(std::shared_ptr<PlayerBase> card, bool tool = false);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Binds the player to its actor; false without one. With a model the appearance is made.
    bool Initialize(Vesk::Mechanism::Actor* actor, bool bLeft);
    void InitAttribute();
    void SetPlayerDefault();
    void ResetLineupData();
    void Destroy();
    void Update() {}
    // Keeps the shadow and marks under the body of a batter, runner or anyone off the field.
    void LateUpdate();

    // Actor.
    Vesk::Mechanism::Actor* GetActor() const { return actor_; }
    Vesk::Mechanism::Actor* actor() const { return actor_; }
    Vesk::Mechanism::E_PLAYER_POSITION actorPosition() const;
    void SetActorPosition(Vesk::Mechanism::E_PLAYER_POSITION role);
    bool isActorSetupDone() const;
    bool isActorSetupBatter() const;
    bool isPitcher() const { return actorPosition() == Vesk::Mechanism::E_PLAYER_POSITION::ePP_P; }
    bool isBatter() const { return actorPosition() == Vesk::Mechanism::E_PLAYER_POSITION::ePP_BATTER; }

    // Card.
    const std::shared_ptr<PlayerBase>& playerBase() const { return card_; }
    std::string name() const;
    int uniqueId() const;
    int cardTID() const;
    const RealRecord* realRec() const;
    bool IsSwitchBatter() const;

    // Lineup.
    LineupData& lineupData() { return lineupData_; }
    const LineupData& lineupData() const { return lineupData_; }
    int batterIdx() const { return lineupData_.batter_idx; }
    void batterIdx(int index) { lineupData_.batter_idx = index; }
    int pitcherIdx() const { return lineupData_.pitcher_idx; }
    void pitcherIdx(int index) { lineupData_.pitcher_idx = index; }
    PlayerPosition batterPos() const { return lineupData_.batter_pos; }
    void batterPos(PlayerPosition position) { lineupData_.batter_pos = position; }
    PlayerPosition pitcherPos() const { return lineupData_.pitcher_pos; }
    void pitcherPos(PlayerPosition position) { lineupData_.pitcher_pos = position; }
    // The pitching slot while pitching or listed as a pitcher, else the batting slot.
    PlayerPosition position() const;
    int slotIndex() const;
    bool isLineupPitcher() const;
    // A bench batter (index 9 and up) or a reliever (pitching index 5 and up).
    bool isLineupSubPlayer() const;
    int gameOverall() const;
    int realOverall() const { return 99; }

    // Pitcher state.
    float remainStaminaRate() const;
    // A batch of `count` pitches at the mean cost, or with 0 one pitch thrown now (the match's
    // current pitch and ball-speed ratio).
    void IncPitchCount(int count);
    // The same with the pitch given; a pitch without its ball row or stat entry changes nothing.
    void IncPitchCount(int count, int pitchTID, float ballSpeedRatio);

    // Effective statistic (card + condition).
    float GetStat(PlayerStat stat) const;

    // Records (null without a recorder).
    BatterRecord* batterRec() const;
    PitcherRecord* pitcherRec() const;
    IRecord* sBatterRec() const;
    IRecord* sPitcherRec() const;
    TotalRecord* totalRec() const;
    bool isChangable() const;

    // Appearance: forwarded to the model's appearance when there is one.
    void ActiveErrorMark(int type);
    void ActivePitchPowerEffect(bool active);
    void ActiveHitPowerEffect(bool active);
    void RefreshShadow();
    Engine::Vector3 GetPitchHandPos() const;

    PlayerAttribute* playerAttribute() const { return playerAttribute_.get(); }
    PlayerSkill* playerSkill() const { return playerSkill_.get(); }
    PlayerPitchUseRate* pitchUseRate() const { return pitchUseRate_.get(); }
    PlayerObject* playerObject() const { return playerObject_.get(); }
    // Shows the figure's bat of that parts type (bat_L or bat_R) and hides the other; false,
    // changing nothing, for a player without a figure or parts.
    bool ShowBat(partsType shown);
    PlayerAnimation* playerAnimation() const { return playerAnimation_; }
    GameManager* gameMgr() const { return gameMgr_; }
    bool bTool() const { return bTool_; }
    bool isAwayTeam() const { return !isHomeTeam; }

    int uniformTID = 0;
    bool isHomeTeam = false;
    bool isLeftHand = false;
    float useStaminaTotal = 0.0f;
    float useStaminaInGame = 0.0f;
    int pitchCount = 0;
    std::shared_ptr<PlayerRecorder> recorder;

private:
    void ReleaseMatchCategories();

    Vesk::Mechanism::Actor* actor_ = nullptr;
    GameManager* gameMgr_ = nullptr;
    std::shared_ptr<PlayerBase> card_;
    std::unique_ptr<PlayerObject> playerObject_;
    PlayerAnimation* playerAnimation_ = nullptr;
    std::unique_ptr<PlayerAttribute> playerAttribute_;
    std::unique_ptr<PlayerPitchUseRate> pitchUseRate_;
    std::unique_ptr<PlayerSkill> playerSkill_;
    bool bTool_ = false;
    LineupData lineupData_;
};

}  // namespace Match
