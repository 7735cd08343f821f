#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "mechanism/hub/IActorAnimSetter.h"
#include "mechanism/hub/PlayEnums.h"

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Vesk::Mechanism {

class Actor;
class AdditionalObjectManager;
class CallBackManager;
class EventManager;
class IBallManager;
class IDPlayer;
class IDRunnerFacts;
class IDefenseManager;
class IJudgeManager;
class IOffenseManager;
class IPlayFunctions;
class IRunnerAI;
class IRunnerAIFunc;
class InfoContainer;
class Judge;
class Option;

using InvokeFunc = std::function<void()>;
using GetPositionDelegate = std::function<Engine::Vector3()>;

// The static hub of one match's play mechanism: its managers, the actors by team side and
// player id, and the fielder, runner and umpire arrays. Initialize (defined by the builder, above
// every manager) fills in the real parts and assembles the hub from them; Destroy drops it. The
// hub owns every manager and actor.
class Instance {
public:
    struct Key {
        int fieldIDx = 0;  // 1 home, 0 away
        int playerID = 0;
        bool operator==(const Key&) const = default;
    };

    // What the match above hands the mechanism for one match.
    struct MatchLinks {
        std::function<int()> homeScore;
        std::function<int()> awayScore;
    };

    // The parts the hub is assembled from. Initialize builds the real part for every empty slot;
    // a manager factory that returns null leaves that manager out of the hub.
    struct ManagerFactories {
        std::function<std::unique_ptr<IDefenseManager>()> defense;
        std::function<std::unique_ptr<IBallManager>()> ball;
        std::function<std::unique_ptr<IOffenseManager>()> offense;
        std::function<std::unique_ptr<IJudgeManager>()> judge;
        // The fielding and running components of the actors SetupAI sets up.
        std::function<std::shared_ptr<IDPlayer>(Actor&)> makeDefensePlayer;
        std::function<std::shared_ptr<IRunnerAI>(Actor&)> makeRunner;
        // The offence's decision functions and the runners as the defence reads them, not owned.
        IPlayFunctions* playFunctions = nullptr;
        IRunnerAIFunc* runnerFunctions = nullptr;
        const IDRunnerFacts* runnerFacts = nullptr;
        // Where the builder made what those point at: the hub keeps it until Destroy.
        std::shared_ptr<IPlayFunctions> ownFunctions;
        std::shared_ptr<const IDRunnerFacts> ownRunnerFacts;
    };

    // The decision functions of the running match; an error naming them, and null, outside one.
    static IPlayFunctions* PLAY_FUNCTIONS();
    static IRunnerAIFunc* RUNNER_FUNCTIONS();
    // The runners as the defence sees them; outside a match an error naming them, and no runners.
    static const IDRunnerFacts& RUNNER_FACTS();

    // The real part for every empty slot, then Assemble (mechanism/builder/MechanismBuilder.cpp).
    static void Initialize(MatchLinks links = {});
    static void Initialize(MatchLinks links, ManagerFactories parts);
    // Builds the hub from a complete set of parts, in the managers' start-up order; an empty slot
    // logs an error naming it and leaves that part out.
    static void Assemble(MatchLinks links, ManagerFactories parts);
    // The links of the running match; empty before Initialize.
    static const MatchLinks& LINKS();
    static void Destroy();
    static void UpdateActor();
    static void Pause();
    static void UnPause();

    static Option* OPTION();
    static IDefenseManager* DEFENSE_MANAGER();
    static EventManager* EVENT_MANAGER();
    static InfoContainer* INFO_CONTAINER();
    static IBallManager* BALL_MANAGER();
    static IOffenseManager* OFFENSE_MANAGER();
    static CallBackManager* CALLBACK_MANAGER();
    static IJudgeManager* JUDGE_MANAGER();
    static AdditionalObjectManager* ADDITIONAL_OBJECT_MANAGER();

    static Actor* CreateActor(bool isHomeTeam, int playerID, Engine::GameObject* goPlayer,
                              E_PLAYER_POSITION ePosition, bool bLeft, PlayerPitcherHand pitchHand,
                              IActorAnimSetter* animSetter, int uniformTID, int uniqueID, int cardTID);
    // An actor nobody registers: the caller owns it.
    static std::unique_ptr<Actor> CreateActor_Tool(int playerID, Engine::GameObject* goPlayer,
                                                   E_PLAYER_POSITION ePosition, bool bLeft,
                                                   PlayerPitcherHand pitchHand, IActorAnimSetter* animSetter,
                                                   int uniformTID, int uniqueID, int cardTID);
    static void SetupAI(Actor* actor);
    static Actor* GetActor(E_PLAYER_POSITION pos);
    // Registered actors in registration order.
    static std::vector<Actor*> Actors();
    // The same without a copy, for per-frame walks; an index walk stays valid while actors are added.
    static int ActorCount();
    static Actor* ActorAt(int index);

    static void SetAllActorActive(bool active, bool runnerExeption);
    static bool IsActorActive(E_PLAYER_POSITION p);
    static void SetActorActive(E_PLAYER_POSITION p, bool active);
    static void SetActorActive(Actor* actor, bool active);
    static void SetActorPosAndResetRotate(E_PLAYER_POSITION p, Engine::Vector3 pos, bool reverseRotate);
    static void SetActorPosAndResetRotate(Actor* actor, Engine::Vector3 pos, bool reverseRotate);
    static void SetActorPosAndRotate(E_PLAYER_POSITION p, Engine::Vector3 pos, Engine::Quaternion rot);
    static void SetActorPosAndRotate(E_PLAYER_POSITION p, Engine::Vector3 pos, Engine::Vector3 eulerDegrees);
    static void SetActorPosAndRotate(Actor* actor, Engine::Vector3 pos, Engine::Quaternion rot);
    static void SetActorPosAndRotate(Actor* actor, Engine::Vector3 pos, Engine::Vector3 eulerDegrees);

    static void SetDPlayer(int idx, IDPlayer* p);
    static IDPlayer* GetDPlayer(int idx);
    static IDPlayer* GetDPlayer(E_PLAYER_POSITION pos);
    static void SetRunner(IRunnerAI* p);
    static IRunnerAI* GetRunner(E_PLAYER_POSITION pos);
    static void DestroyRunner(E_PLAYER_POSITION pos);
    static void SetJudge(int idx, Judge* j);
    static Judge* GetJudgement(int idx);

    static void SetParameterInt(E_PLAYER_POSITION pos, std::string_view param, int value);
    static void SetParameterBool(E_PLAYER_POSITION pos, std::string_view param, bool value);
    static void SetParameterTrigger(E_PLAYER_POSITION pos, std::string_view param, bool resetOther);
    static void ResetTrigger(E_PLAYER_POSITION pos, std::string_view param);
    static void ResetTrigger_Defense(E_PLAYER_POSITION pos);
    static void ResetTrigger_Offense(E_PLAYER_POSITION pos);

    // The fielders' walks of the defence's events, in role order.
    static void HideFielders();
    static void ResetFielders();
    static void SetCatcherCameraParts(bool cameraOn);

private:
    // The actor half, defined with the actors (mechanism/actors/InstanceActors.cpp).
    static void MakeActorSlots();
    static void DestroyActors();
    // What the last Assemble was handed, for SetupAI.
    static const ManagerFactories& Parts();
};

}  // namespace Vesk::Mechanism
