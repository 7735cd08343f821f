#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "engine/object/Ref.h"
#include "match/hub/MatchParts.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class PlayerAnimation;

namespace Engine {
class GameObject;
class RuntimeAnimatorController;
}  // namespace Engine

namespace Match {
class GameManager;
class Player;
class Team;
}  // namespace Match

namespace Vesk::Mechanism {
class Actor;
}

// A card's figure in the scene; the scene owns the object.
struct PlayerHash {
    PlayerHash(int cardTID, Engine::GameObject* go);

    int nCardTID = 0;
    Engine::Ref<Engine::GameObject> go;
};

// The 3D figures of a match: one scene object per player of both teams built while the match
// loads and kept for the whole match whatever role the player takes, the mechanism actors made
// on them in their roles, the figures of cut scenes, and the animation events bound to the flow.
// Made and owned by the match manager. It also owns the players' motion setters, which the
// actors use through the match.
class PlayerManager : public Match::IPlayerManager {
public:
    using E_PLAYER_POSITION = Vesk::Mechanism::E_PLAYER_POSITION;

    explicit PlayerManager(Match::GameManager* gm);
    ~PlayerManager() override;

    void Initialize(bool simulator) override;
    bool Load();
    void Update() override {}
    void Destroy() override;

    void MakePlayerObjectHash(const Match::Team& team, bool bHomeTeam);
    Engine::GameObject* CreatePlayerObject(E_PLAYER_POSITION ePosition, bool bHomeTeam);
    static Engine::GameObject* GetPlayerParents(E_PLAYER_POSITION eRole, bool bHome);
    // The index in that team's list and the object, or -1 and null.
    int GetPlayerObject(bool bHomeTeam, int nCardTID, bool bAtk, Engine::GameObject*& go) const;
    void AddPlayerHash(bool bHomeTeam, int nCardTID, bool bAtk, Engine::GameObject* go);

    bool CreatePlayer(Match::Player* player, E_PLAYER_POSITION ePosition, bool bLeftThrow, bool bAtk);
    void CreateBatter() override;
    void CreatePitcher() override;
    void CreateDefender() override;
    void CreateRunner(E_PLAYER_POSITION eRole, int nCardTID) override;
    void SetRunner(E_PLAYER_POSITION eType, int nOrder);
    Vesk::Mechanism::Actor* CreateDirectingPlayer(Match::Player* player, bool isPitcher) override;

    Match::Player* GetPlayer(E_PLAYER_POSITION position) const override;
    Match::Player* GetRunner(E_PLAYER_POSITION position) const;
    Match::Player* pitcher() const { return GetPlayer(E_PLAYER_POSITION::ePP_P); }
    Match::Player* batter() const { return GetPlayer(E_PLAYER_POSITION::ePP_BATTER); }

    // The player's motion setter; null before his first figure.
    PlayerAnimation* playerAnimation(const Match::Player& player) const;

    const std::vector<PlayerHash>& listHomePlayer() const { return listHomePlayer_; }
    const std::vector<PlayerHash>& listAwayPlayer() const { return listAwayPlayer_; }

    // Bats left by the card's hand; a switch hitter bats left unless the pitcher delivers left.
    static bool BatsLeft(const Match::Player& batter, const Match::Player* pitcher);
    static bool IsSwitchBatter(const Match::Player& player);

private:
    Match::Team* attackTeam() const;
    Match::Team* defenseTeam() const;
    // The active figure of either club named so (the previous batter), or null.
    Engine::GameObject* ActiveFigureNamed(std::string_view name) const;
    std::vector<PlayerHash>& List(bool bHomeTeam) { return bHomeTeam ? listHomePlayer_ : listAwayPlayer_; }
    const std::vector<PlayerHash>& List(bool bHomeTeam) const { return bHomeTeam ? listHomePlayer_ : listAwayPlayer_; }
    // Steps 1 to 3 of a player's creation: his figure, named after the role, and his motion.
    Engine::GameObject* PrepareFigure(Match::Player& player, E_PLAYER_POSITION ePosition, bool bLeftThrow);
    void ShowActor(Match::Player& player);
    void HoldSourceController(const Vesk::Mechanism::Actor& actor);
    // The player's setter slot, under the same key as his actor in the hub.
    std::unique_ptr<PlayerAnimation>& AnimationSlot(const Match::Player& player);

    std::vector<PlayerHash> listHomePlayer_;
    std::vector<PlayerHash> listAwayPlayer_;
    Match::GameManager* gameMgr = nullptr;
    // By side and the player's unique id, as the hub keys his actor: the two clubs of a stage
    // match share player numbers, and one setter serves one actor only. The actors keep plain
    // pointers to them, so the destructor takes every one back.
    std::map<std::pair<bool, int>, std::unique_ptr<PlayerAnimation>> animations_;
    // The compiled controllers the actors were given. The engine keeps a compiled controller only
    // while something holds it, and figures are remade at every batter and inning change, often
    // after the last one using it went away: held here, each is compiled once a match.
    std::vector<std::shared_ptr<Engine::RuntimeAnimatorController>> sourceControllers_;
    // Load bound the animation events to this match; they name its manager, so they go with it.
    bool boundEvents_ = false;
};

// The base coaches' holder; no base-coach figure is made.
class CoachManager {
public:
    CoachManager() = default;
};
