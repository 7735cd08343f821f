#pragma once

#include "match/presentation/IDirectionStage.h"

namespace Match {

class GameManager;
class IPresentationWatcher;
class Team;

// The stage of the in-game direction over the running match: its teams, score, batted ball,
// camera, ball and figures. Made by the match's direction, which the match manager owns; the
// manager outlives both.
class DirectionStage : public IDirectionStage {
public:
    struct Parts {
        GameManager& match;
        IPresentationWatcher* watcher = nullptr;  // none outside the headless show
    };

    explicit DirectionStage(Parts parts) : parts_(parts) {}

    int attackScore() const override;
    int defenseScore() const override;
    bool IsEqualSituation(int situationID, int scoreType, int diff) const override;
    float impactDistance() const override;
    float LRValue() const override;
    int stadiumTID() const override;

    Player* Pitcher(bool battingTeam) const override;
    Player* Defender(int position) const override;
    Player* Batter(int battingOrder) const override;
    int curBattingOrder() const override;
    int lastBatterOrder() const override;
    Player* PlayerAt(Vesk::Mechanism::E_PLAYER_POSITION position) const override;
    std::optional<int> BattingOrderAt(Vesk::Mechanism::E_PLAYER_POSITION position) const override;

    void ActiveCamera(CameraType type, Engine::GameObject* target) override;
    Engine::GameObject* ballObject() const override;
    Engine::GameObject* BodyOf(Player& player) const override;
    void ClearField() override;
    Engine::GameObject* DirectingActor(Player& player, bool isPitcher) override;
    void UnequipHands(Player& player) override;
    Engine::Animator* ReplaceDirectingAnimation(Player& player, const std::string& motion) override;

private:
    Team* attack() const;
    Team* defense() const;
    // Whether the home team bats in this half-inning.
    bool homeBats() const;

    Parts parts_;
};

}  // namespace Match
