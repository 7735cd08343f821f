#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "club/roster/GameMode.h"
#include "match/hub/DirectionTimes.h"
#include "match/hub/GameSoundTypes.h"
#include "match/hub/GameStateType.h"
#include "mechanism/ball/ObjectReportType.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/Instance.h"
#include "tables/presentation/CommentarySituation.h"
#include "tables/presentation/IngameDirectionType.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Camera;
}

namespace Vesk::Mechanism {
class Actor;
}

namespace Match {

class DataManager;
class GameManager;
class IActState;
class IPresentationWatcher;
class ISkillMatchLink;
class PlayFlowLinks;
class Player;
class Team;

// The screen of one play module: told about every state change and every frame.
class IModuleUI {
public:
    virtual ~IModuleUI() = default;
    virtual void OnEnter(GameStateType state) = 0;
    virtual void OnUpdate(GameStateType state) = 0;
    virtual void OnExit(GameStateType state) = 0;
};

using ModuleUIFactory = std::function<std::unique_ptr<IModuleUI>(PlayModuleType)>;

// The holder of the match screen of the current play module.
class IGameModuleUI {
public:
    virtual ~IGameModuleUI() = default;
    // Null while no module screen is shown.
    virtual IModuleUI* curModuleUI() const = 0;
    virtual void SetModuleUIFactory(ModuleUIFactory factory) = 0;
    // False when the screen was left as it was, or the new one failed to start.
    virtual bool Change(PlayModuleType type, bool force, GameStateType state) = 0;
};

// The creation and lookup of the match's 3D players.
class IPlayerManager {
public:
    virtual ~IPlayerManager() = default;
    virtual void Initialize(bool simulator) = 0;
    virtual void Update() = 0;  // every fixed step
    virtual void Destroy() = 0;
    virtual Player* GetPlayer(Vesk::Mechanism::E_PLAYER_POSITION role) const = 0;
    // The figures the play states put on the field: the current batter, the defending team's
    // pitcher, its eight other fielders, and a runner on a base by card. A manager without
    // figures (a simulation's) has none to make.
    virtual void CreateBatter() {}
    virtual void CreatePitcher() {}
    virtual void CreateDefender() {}
    virtual void CreateRunner(Vesk::Mechanism::E_PLAYER_POSITION /*eRole*/, int /*nCardTID*/) {}
    // A figure made for a cut-scene of a player who has none on the field.
    virtual Vesk::Mechanism::Actor* CreateDirectingPlayer(Player* /*player*/, bool /*isPitcher*/) { return nullptr; }
};

// The in-game cut-scenes.
class IGameDirection {
public:
    virtual ~IGameDirection() = default;
    virtual void Initialize() = 0;
    virtual void Update() = 0;
    // Whether a cut-scene is queued to follow the running one.
    virtual bool hasNextDirection() const = 0;
    // Whether a cut-scene asked for in the frame of another still waits for its turn or plays
    // it: the play holds its end for it, since the state after the play drops the queue.
    virtual bool holdsPlay() const = 0;
    virtual void PlayNextDirection(bool mirror, Vesk::Mechanism::E_PLAYER_POSITION pos, bool link) = 0;
    // Starts a cut-scene; the seconds it lasts, 0 when none plays.
    virtual float PlayDirection(IngameDirectionType type, bool mirror, Vesk::Mechanism::E_PLAYER_POSITION position,
                                bool Link) = 0;
    // Drops the running and the queued cut-scene.
    virtual void Clear() = 0;
};

// Effect sounds, cheers and commentary of the match.
class IGameSound {
public:
    virtual ~IGameSound() = default;
    virtual void Initialize() = 0;
    virtual void UpdateCommentary() = 0;
    virtual void PlaySound(int effectSoundType) = 0;
    virtual void StopSound(EffectSoundType sndType, float fadeTime) = 0;
    virtual void PlayCheer(CheerSoundType sndType) = 0;
    virtual void StopCheer(float fadeTime) = 0;
    virtual bool isPlayingCheer() const = 0;
    virtual void PlayCommentary(CommentarySituation type) = 0;
    virtual void Pause(bool pause) = 0;
    // Drops the effect, cheer and commentary players.
    virtual void Release() = 0;
};

// The appearance resources of the match.
class IMatchResources {
public:
    virtual ~IMatchResources() = default;
    // Queues the loading steps of the match's appearance resources.
    virtual void Initialize(const DataManager* dataMgr) = 0;
    virtual void Destroy() = 0;
};

class Module;

// What a match manager builds differently from its own parts. Every part left empty is the real
// one the manager builds itself; a test replaces one with a fake, and a factory that gives null
// leaves the part out. The module screens and the cut-scenes belong to higher layers: the owner
// that builds the match fills them, and a shown match without them logs the missing slot once.
struct MatchParts {
    // Slots of the higher layers.
    std::function<std::unique_ptr<IGameModuleUI>()> moduleUI;
    std::function<std::unique_ptr<IGameDirection>(GameManager&)> direction;
    // Hears the cut-scenes, shots, commentary and sound cues of a shown match; none by default.
    IPresentationWatcher* watcher = nullptr;
    // The camera of the screens, for the match's conversions between the field and the screens.
    std::function<Engine::Camera*()> uiCamera;

    // Replacements of the manager's own parts.
    std::function<std::unique_ptr<IPlayerManager>(GameManager*)> playerMgr;
    std::function<std::unique_ptr<IGameSound>()> sound;
    std::function<std::unique_ptr<IMatchResources>()> rescCaching;
    // The mechanism's action sink and the ball manager's report receiver.
    std::function<std::unique_ptr<Vesk::Mechanism::CallBackManager::Action>(GameManager*)> actionSink;
    std::function<void(ObjectReportType)> ballReport;
    // The flow's handlers of the pitch moments and judgement reports, not owned; null is the
    // match's own pitch states (ActState).
    IActState* actState = nullptr;
    // The play states' links to the acts and the runner rules, not owned; null is the manager's
    // own plain links.
    PlayFlowLinks* playLinks = nullptr;
    // Sees every flow event to the mechanism first, written as "Defense.Hit(-1)"; for diagnostics.
    std::function<void(const std::string&)> eventTap;
    // The skills' view of the players on the field.
    std::function<std::unique_ptr<ISkillMatchLink>(GameManager*)> skillLink;
    // The play modules by type, instead of the manager's own; null for a type without one.
    std::function<std::unique_ptr<Module>(PlayModuleType, GameManager&)> module;
    // The staged moments' play and skip times; the direction table's by default.
    std::function<float(IngameDirectionInfo)> directionPlayTime;
    std::function<float(IngameDirectionInfo)> directionSkipDelay;
    // A team's per-frame work (the real team has none) and late-frame work (its players' by default).
    std::function<void(Team&)> teamUpdate;
    std::function<void(Team&)> teamLateUpdate;
    // The stadium's shadow fades of every frame, bound into its shadow setters when the match
    // loads (the setters' own by default).
    std::function<void(float deltaTime)> shadowChanging;
    // Tests' replacements of the managers the mechanism's hub builds.
    Vesk::Mechanism::Instance::ManagerFactories mechanism;
};

}  // namespace Match
