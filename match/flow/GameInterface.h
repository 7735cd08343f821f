#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MatchTypes.h"
#include "base/play/PitchRelease.h"
#include "base/play/SwingzoneArea.h"
#include "club/roster/GameMode.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "match/hub/ChangeData.h"
#include "tables/card/PlayerStat.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Match {

class GameManager;
class Player;

// The match's commands from its screens, its computer players and the network: pitching,
// batting, running and fielding input, substitutions, module and camera switching; and the
// keyed registry through which it notifies the screens. Owned by the match manager.
class GameInterface {
public:
    using Args = std::vector<std::any>;
    using dgOnInterface = Engine::Event<const Args&>;

    // Handlers by key. A member handler attached twice to one key is called once.
    class UIDelegaters {
    public:
        UIDelegaters() : dicDelegates(std::make_unique<std::map<std::string, dgOnInterface>>()) {}

        bool isAvailable() const { return dicDelegates != nullptr; }
        bool isExistData() const { return dicDelegates && !dicDelegates->empty(); }
        bool IsContain(const std::string& key) const { return isExistData() && dicDelegates->count(key) > 0; }

        template <class T, class M>
            requires std::is_member_function_pointer_v<M>
        void Attach(const std::string& key, T* obj, M method) {
            if (!dicDelegates) return;
            dgOnInterface& handlers = (*dicDelegates)[key];
            handlers.Remove(obj, method);
            handlers.Add(obj, method);
        }
        // A free handler has no identity: keep the token to remove it.
        Engine::EventToken Attach(const std::string& key, std::function<void(const Args&)> handler);
        void Remove(const std::string& key);
        void Execute(const std::string& key, const Args& args);
        void Clear();

    private:
        std::unique_ptr<std::map<std::string, dgOnInterface>> dicDelegates;
    };

    explicit GameInterface(GameManager* gm) : gameMgr(gm) {}

    // Also hands the computer batter the swing and bunt commands.
    void Initialize();

    template <class T, class M>
    void AttachDelegate(const std::string& key, T* obj, M method) {
        delegaters.Attach(key, obj, method);
    }
    Engine::EventToken AttachDelegate(const std::string& key, std::function<void(const Args&)> handler) {
        return delegaters.Attach(key, std::move(handler));
    }
    void DelDelegate(const std::string& key) { delegaters.Remove(key); }
    void ExeDelegate(const std::string& key, const Args& args) { delegaters.Execute(key, args); }

    void OnGameEnd(GameMode mode, GameSubMode subMode, PlayModuleType moduleType);
    void OnGameExit();
    void OnGamePause();
    // Outside a network game: pauses sound and the mechanism, or resumes them and the game time.
    void OnPause(bool pause);

    UIDelegaters& uiDelegaters() { return delegaters; }

    // Batting. Ignored unless a pitched ball is live and the count is not ball four; without
    // force also once the batter has swung at this pitch.
    void OnSwing_V2(SwingzoneArea swingArea, bool force);
    void OnBunt(bool force);
    // Only in the Throw state: the point is kept as the hit indicator; no contact is made.
    void OnSwing(Engine::Vector2 indicatorPoint, bool force);
    void OnSwing(bool force);
    void OnSwing_AI_V2();
    void OnAutoContact();
    void OnPressBunt(BuntType buntType);
    void OnReleaseBunt(BuntType buntType);
    // Role 13 steals home, 12 third, 11 second; other roles are ignored.
    void OnSteal(Vesk::Mechanism::E_PLAYER_POSITION runner, bool isActive);
    void OnPitchStart();
    void OnBatterReady();
    // The release ratio is not used.
    void OnPitch(Engine::Vector2 indicatorPoint, PitchType pitchType, PitchRelease releaseType, float releaseRatio,
                 float speedRatio, bool toReleaseState);
    // The intentional walk: four balls at once.
    void OnIBBThrow();
    void OnSwitchDefenseFormation(int formTID);
    void OnAdjustOption();
    // Max is no base: ignored. The hold count never drops below 0.
    void OnHold(BaseType base);
    // Base_1 .. Base_H and Max (the relay) go to the fielders as the chosen base.
    void OnThrow(BaseType base);
    // Throws to the base of the lead stealing runner.
    void OnStealThrow();
    void OnOverLead(Vesk::Mechanism::E_PLAYER_POSITION runner);
    // Orders the runner at the base to advance or return, while the fielding allows it.
    void OnRun(BaseType base, bool isAdvance);
    // Lead runner first when advancing, trailing runner first when returning.
    void OnRunAll(bool isAdvance);

    // Substitutions.
    void OnChangePlayer();
    void OnChangePlayerComplete(const std::vector<ChangeData>& changes);
    void OnChangePlayerCancel();
    void OnChangePlayerMeToo();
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
    void OnPlayerChange(const std::vector<ChangeData>& changes);
    void OnTurnResult(TurnResult turnResult, Player* player);
    void OnShowExclamationError(Player* player, bool isPitcher);
    void OnShowQuestionError(Player* player, bool isPitcher);
    // The home-run game's result code, which no enumeration of this build names.
    void OnHRResult(int result, int value, int subValue, int ratio);
    void OnSkillLog(const std::string& text);

    // The penalty the match server last gave this user (2 switches the client to watching).
    int paneltyType = 0;

private:
    // The fielding still lets a runner be ordered.
    bool RunOrdersAllowed() const;
    // Error chances, the batting act's swing or bunt, contact handling, the network message
    // and the batter's hit event.
    void FinishSwing(bool isBunt);
    // A versus match hears of a bunt stance the batting side here controls.
    void SendBunt() const;

    GameManager* gameMgr = nullptr;
    UIDelegaters delegaters;
};

}  // namespace Match
