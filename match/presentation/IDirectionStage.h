#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "match/camera/CameraData.h"

#include <optional>
#include <string>

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Match {

class Player;

// What the in-game direction reads and moves of the running match: the score and situation,
// the players of the two sides of the current half-inning, the camera, the ball and the field.
// The match flow gives the implementation; every player answer may be null for nobody.
class IDirectionStage {
public:
    virtual ~IDirectionStage() = default;

    // Runs of the batting and of the fielding team.
    virtual int attackScore() const = 0;
    virtual int defenseScore() const = 0;
    // Whether the game matches the situation row, for the score type (0 tied, 1 batting team
    // ahead, 2 behind) and the difference.
    virtual bool IsEqualSituation(int situationID, int scoreType, int diff) const = 0;
    // The batted ball's first-impact distance from home plate, metres, and its horizontal angle.
    virtual float impactDistance() const = 0;
    virtual float LRValue() const = 0;
    virtual int stadiumTID() const = 0;

    virtual Player* Pitcher(bool battingTeam) const = 0;
    // The fielding team's defender at field position 1 to 9.
    virtual Player* Defender(int position) const = 0;
    // The batting team's batter at a batting-order index 0 to 8.
    virtual Player* Batter(int battingOrder) const = 0;
    virtual int curBattingOrder() const = 0;
    // The mechanism's last batter order.
    virtual int lastBatterOrder() const = 0;
    virtual Player* PlayerAt(Vesk::Mechanism::E_PLAYER_POSITION position) const = 0;
    // The batting-order index of the batter whose actor has that role.
    virtual std::optional<int> BattingOrderAt(Vesk::Mechanism::E_PLAYER_POSITION position) const = 0;

    // The match camera's shot, never mirrored; a null target aims at nothing.
    virtual void ActiveCamera(CameraType type, Engine::GameObject* target) = 0;
    virtual Engine::GameObject* ballObject() const = 0;
    // The body of the player's 3D object; null without one.
    virtual Engine::GameObject* BodyOf(Player& player) const = 0;
    // Resets defense, runners, actors, ball and judges.
    virtual void ClearField() = 0;
    // The object of the player's actor, a directing actor made when he has none; null when
    // none can be made.
    virtual Engine::GameObject* DirectingActor(Player& player, bool isPitcher) = 0;
    // Both hands free of equipment, when the player has a 3D object with parts.
    virtual void UnequipHands(Player& player) = 0;
    // Puts the motion in place of the directing clip; the animator that will play it, or null.
    virtual Engine::Animator* ReplaceDirectingAnimation(Player& player, const std::string& motion) = 0;
};

}  // namespace Match
