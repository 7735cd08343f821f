#pragma once

#include "match/state/MatchTypes.h"
#include "mechanism/E_PLAYER_POSITION.h"

#include <any>
#include <initializer_list>

namespace Match {

class GameManager;

// The play commands of the match's command surface: pitching and fielding input, module and
// camera switching. Made per match with its manager, next to the interface's delegate registry,
// which its notifications go through.
class GameInterfaceCommands {
public:
    explicit GameInterfaceCommands(GameManager* gm) : gameMgr(gm) {}

    // Local play: the network messages of these commands go with the match protocol.
    void OnPressBunt(BuntType buntType);
    void OnReleaseBunt(BuntType buntType);
    // Role 13 steals home, 12 third, 11 second; other roles are ignored.
    void OnSteal(Vesk::Mechanism::E_PLAYER_POSITION runner, bool isActive);
    void OnPitchStart();
    void OnBatterReady();
    // Max is no base: ignored. The hold count never drops below 0.
    void OnHold(BaseType base);
    // Base_1 .. Base_H and Max (the relay) go to the fielders as the chosen base.
    void OnThrow(BaseType base);
    // Throws to the base of the lead stealing runner.
    void OnStealThrow();
    void OnViewMode();
    void OnManualMode();
    void OnCancelModuleChange();
    void OnViewCamChange();

    void OnRefreshFormShift();
    void OnAdjustOptionUI();
    void OnResizeStrikeZone();
    void OnShieldEffect();
    void OnChangeSimulation();
    void OnRefreshScoreBoard();
    void OnSpecialBall(int ballId);
    void OnStartTime(int time);
    void OnShowEmoticon(int id, bool byAttackingTeam);
    void OnBullsEye(bool left, bool centre, bool right);
    void OnStadiumHR(bool left, bool centre, bool right);
    void OnBurningEffect();

private:
    void Raise(const char* key, std::initializer_list<std::any> args = {}) const;

    GameManager* gameMgr = nullptr;
};

}  // namespace Match
