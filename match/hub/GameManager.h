#pragma once

#include "base/play/MatchDataTypes.h"
#include "base/play/MatchTypes.h"
#include "base/timers/CustomTimer.h"
#include "club/roster/GameMode.h"
#include "match/hub/CommentaryMatchView.h"
#include "match/hub/DirectionTimes.h"
#include "match/hub/GameStateType.h"
#include "match/hub/MatchParts.h"
#include "match/hub/PlayFlowLinks.h"
#include "match/hub/RecordLinks.h"
#include "mechanism/hub/CallBackManager.h"

#include <functional>
#include <memory>
#include <string>

class UserPlayPattern;

namespace Engine {
class Camera;
}

namespace Vesk::Mechanism {
class BallManager;
}

namespace Match {

class CoachManager;
class DataManager;
class GameMission;
class GameCamera;
class GameAct;
class GameForceSystem;
class GameInfo;
class GameInterface;
class GameKeeper;
class GameSituation;
class GameJumper;
class GameModule;
class GameRecorder;
class GameState;
class IMatchProtocol;
class ISkillMatchLink;
class Module;
class SetInfo;
class SkillManager;
class StadiumManager;
class Team;
class TeamInfo;

// The owner of one match's objects and the driver of their per-frame and fixed-step work. The
// mechanism hub is started first and torn down last. It builds its parts itself (players, sound,
// resources, the action sink, the skill link, the play modules, the direction times); `parts`
// replaces some with fakes, and carries the module screens and cut-scenes of the higher layers,
// which the owner that builds the match fills. A simulation makes none of the presentation parts.
class GameManager {
public:
    explicit GameManager(MatchParts parts = {});
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Builds the match in its fixed order. False only when a team cannot be placed.
    bool Initialize(DataManager& dataMgr, bool simulator);
    // A headless match from settings and two teams, as a simulation builds it.
    bool Initialize(const SetInfo& setInfo, std::shared_ptr<const TeamInfo> away,
                    std::shared_ptr<const TeamInfo> home);
    void Update();
    void LateUpdate();
    void FixedUpdate();
    void OnDrawGizmos() const;
    void OnReset();
    void SetGameState(GameStateType type, bool force);
    void ChangeModule(PlayModuleType type, bool force);
    void ChangeInning(InningType type, bool bSimulator, bool bEnvChangeForce);
    void SetShadowDistance(float dist);
    void OnSynchMatchState();
    // Frees the current module without its Destroy hook and clears the modules' static manager.
    void Destroy();
    // Reads the play options from the local settings again.
    void RefreshPlayOptions();
    // The effective statistics, then the season totals, of every player: the attacking team's
    // batters and pitchers first, then the defending team's.
    void RefreshPlayerStatus();
    void RefreshPlayerRecord();
    // The figures' shadows, in the same order.
    void RefreshPlayerShadow();

    GameInfo* gameInfo() const { return gameInfo_.get(); }
    GameState* gameState() const { return gameState_.get(); }
    GameModule* gameModule() const { return gameModule_.get(); }
    IGameModuleUI* gameModuleUI() const { return gameModuleUI_.get(); }
    GameInterface* gameInterface() const { return gameInterface_.get(); }
    GameAct* gameAct() const { return gameAct_.get(); }
    IGameSound* gameSound() const { return gameSound_.get(); }
    GameRecorder* gameRecorder() const { return gameRecorder_.get(); }
    GameSituation* gameSituation() const { return gameSituation_.get(); }
    // Used instead of gameSituation in a network game.
    GameSituation* sendSituation() const { return sendSituation_.get(); }
    GameKeeper* gameKeeper() const { return gameKeeper_.get(); }
    SkillManager* skillMgr() const { return skillMgr_.get(); }
    GameForceSystem* gameForce() const { return gameForce_.get(); }
    GameJumper* gameJumper() const { return gameJumper_.get(); }
    IMatchResources* rescCaching() const { return rescCaching_.get(); }
    // The mechanism's action sink this match bound.
    Vesk::Mechanism::CallBackManager::Action* gameAction() const { return gameAction_.get(); }
    const DirectionTimes& directionTimes() const { return directionTimes_; }
    // The screens' camera the owner handed in; null without one, the empty slot named once.
    Engine::Camera* uiCamera();
    // The flow's pitch-moment and report handlers while the match runs (from BindMechanism to
    // Destroy), or the ones the parts handed in; null otherwise.
    IActState* actState() const { return actState_; }
    PlayFlowLinks& playLinks() { return parts_.playLinks ? *parts_.playLinks : plainLinks_; }
    const std::function<void(const std::string&)>& eventTap() const { return parts_.eventTap; }
    // The missions of the data the match was given (not owned); none in a match built without it.
    GameMission* gameMission() const { return gameMission_; }
    // Absent in a simulation.
    UserPlayPattern* userPlayPattern() const { return userPlayPattern_.get(); }
    // The mechanism's, borrowed; absent in a simulation.
    Vesk::Mechanism::BallManager* ballMgr() const { return ballMgr_; }
    IPlayerManager* playerMgr() const { return playerMgr_.get(); }
    CoachManager* coachMgr() const { return coachMgr_.get(); }
    StadiumManager* stadiumMgr() const { return stadiumMgr_.get(); }
    IGameDirection* gameDirection() const { return gameDirection_.get(); }
    Team* homeTeam() const { return homeTeam_.get(); }
    Team* awayTeam() const { return awayTeam_.get(); }
    CustomTimer& FromPitcherThrowTimer() { return fromPitcherThrowTimer_; }
    GameCamera* gameCamera() const;
    // The home team bats in the bottom half.
    Team* attackTeam() const;
    Team* defenseTeam() const;
    IMatchProtocol* matchProtocol() const;

    GameStateType GetGameState() const;
    GameStateType GetNextGameState() const;
    PlayModuleType curModuleType() const;
    bool isNetworkGame() const;
    bool isLocalGame() const { return !isNetworkGame(); }
    bool isManualGame() const;
    // The campaign's watch mode is neither manual nor viewed.
    bool isViewGame() const;
    PlayType playType() const { return isViewGame() ? PlayType::View : PlayType::Play; }
    bool isAllStar() const;
    bool isWithDH() const;
    bool isTieBreaking() const;
    bool pause() const;
    bool isSimulator() const { return simulator_; }

    // The local play options, read at Initialize; tests and the option screen may set them.
    bool isCatcherLead = false;
    bool isAutoTracking = false;
    bool isAutoDefense = false;
    bool isAutoRunning = false;
    bool isAutoPredict = false;

    float stickMoveRate_P = 0.8f;
    float stickMoveRate_B = 1.0f;
    float hitTime = 0.0f;
    float defShaderDistance = 0.0f;

private:
    // What the recorders and the keeper reach of this match.
    RecordLinks MakeRecordLinks();
    // The play module of a type, built with the match's pre-pitch acts; null for a type without one.
    std::unique_ptr<Module> MakeModule(PlayModuleType type);
    // The parts of a shown match: the given slots and replacements, or the manager's own.
    void BuildPresentation(const DataManager* dataMgr);
    void BuildPlayers(bool simulator);
    void BindMechanism();
    // What the commentary reads of this match, taken when it asks; null once the match is gone.
    const CommentaryMatchView* CommentaryView();
    // An empty slot of a higher layer in a shown match, logged once per match.
    static void ReportEmptySlot(const char* name);
    bool Build(const SetInfo& setInfo, std::shared_ptr<const TeamInfo> away, std::shared_ptr<const TeamInfo> home,
               const DataManager* dataMgr, GameMission* mission, bool simulator);

    std::unique_ptr<GameInfo> gameInfo_;
    std::unique_ptr<GameState> gameState_;
    std::unique_ptr<GameModule> gameModule_;
    std::unique_ptr<IGameModuleUI> gameModuleUI_;
    std::unique_ptr<GameInterface> gameInterface_;
    std::unique_ptr<GameAct> gameAct_;
    std::unique_ptr<IGameSound> gameSound_;
    std::unique_ptr<GameRecorder> gameRecorder_;
    std::unique_ptr<GameSituation> gameSituation_;
    std::unique_ptr<GameSituation> sendSituation_;
    std::unique_ptr<GameKeeper> gameKeeper_;
    std::unique_ptr<ISkillMatchLink> skillLink_;
    std::unique_ptr<SkillManager> skillMgr_;
    std::unique_ptr<GameForceSystem> gameForce_;
    std::unique_ptr<GameJumper> gameJumper_;
    std::unique_ptr<IMatchResources> rescCaching_;
    GameMission* gameMission_ = nullptr;
    std::unique_ptr<UserPlayPattern> userPlayPattern_;
    Vesk::Mechanism::BallManager* ballMgr_ = nullptr;
    std::unique_ptr<IPlayerManager> playerMgr_;
    std::unique_ptr<CoachManager> coachMgr_;
    std::unique_ptr<StadiumManager> stadiumMgr_;
    std::unique_ptr<IGameDirection> gameDirection_;
    std::unique_ptr<Team> awayTeam_;
    std::unique_ptr<Team> homeTeam_;
    std::unique_ptr<Vesk::Mechanism::CallBackManager::Action> gameAction_;
    // The mechanism's sounds go through it; none without the match's sound (a simulation).
    std::unique_ptr<Vesk::Mechanism::CallBackManager::SoundPlayAction> soundAction_;
    MatchParts parts_;
    DirectionTimes directionTimes_;
    IActState* actState_ = nullptr;
    PlayFlowLinks plainLinks_;
    CommentaryMatchView commentaryView_;
    CustomTimer fromPitcherThrowTimer_;
    bool simulator_ = true;
    bool uiCameraReported_ = false;
};

}  // namespace Match
