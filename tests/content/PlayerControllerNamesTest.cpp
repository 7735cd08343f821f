/*
 * Compares the names that the C++ code uses with those in the two player controllers: machines,
 * states, behaviour types, parameters and clips. Code and controllers meet through text and
 * hashes, so the compiler cannot notice a mismatch. One part reads the expected paths out of real
 * behaviour instances as Probe records and looks them up in the graphs; the other part checks
 * lists that are written out here or derived from enums. Apart from one short run on an animator,
 * the tests just read the graphs that the fixture has loaded.
 */
#include "appearance/DropPartsBehaviours.h"
#include "engine/animation/Animator.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "mechanism/actors/AnimatorParameters.h"
#include "mechanism/actors/PlayerBatterEventStates.h"
#include "mechanism/batter/AnimatorBatter.h"
#include "mechanism/defense/PlayerDefenderStates.h"
#include "mechanism/defense/PlayerPitcherCatcherStates.h"
#include "mechanism/offense/RMotionInfo.h"
#include "mechanism/offense/RunnerAnimatorBehaviours.h"
#include "tests/content/PlayerControllerFixture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace PlayerControllerNamesTestLocal {

namespace {

using namespace Vesk::Mechanism;
using Kind = Engine::AnimatorControllerParameterType;

// A behaviour's machine path and the states it knows by hash, read from a fresh instance.
struct Probe {
    // Includes the Vesk.Mechanism. prefix, because it is compared with the typeName stored in the
    // graph.
    std::string type;
    std::string path;
    // Names relative to path: the full path of a state is the path, a dot and the name.
    std::vector<std::string> states;
};

// Derives from the behaviour so that Read can reach hashPath and dicState the way a subclass does.
// Both need this-> because they belong to a base that depends on the template parameter. B must be
// default-constructible, since Of creates it without arguments.
template <class B>
struct Peek : B {
    Probe Read(std::string type) const {
        Probe p{std::move(type), this->hashPath(), {}};
        // The entries refer to their names by pointer, so the text is copied here, before the
        // temporary behaviour in Of is gone.
        for (const auto& [hash, name] : this->dicState) p.states.push_back(*name);
        // Sorted by name, so the order of checks and failure messages does not depend on hash
        // values.
        std::sort(p.states.begin(), p.states.end());
        return p;
    }
};

// The type is given twice, as a class and as text, because C++ has no portable way to turn a class
// into its plain name. The two must agree: with a misspelt text, CarriersOf finds no state and the
// test fails.
template <class B>
Probe Of(const char* type) {
    return Peek<B>().Read(std::string("Vesk.Mechanism.") + type);
}

// The fielders' behaviours that belong to one machine. The list is kept by hand, so a new
// behaviour of this sort is checked only once it is added here; one without a machine goes into
// DefenderFreeBehaviours.
std::vector<Probe> DefenderProbes() {
    return {Of<PlayerPitcherStateThrow>("PlayerPitcherStateThrow"),
            Of<PlayerPitcherStateWait>("PlayerPitcherStateWait"),
            Of<PlayerPitcherStateHold>("PlayerPitcherStateHold"),
            Of<PlayerPitcherStateReturn>("PlayerPitcherStateReturn"),
            Of<PlayerPitcherStateDefense>("PlayerPitcherStateDefense"),
            Of<PlayerPitcherStateSituation>("PlayerPitcherStateSituation"),
            Of<PlayerCatcherStateWait>("PlayerCatcherStateWait"),
            Of<PlayerCatcherStateBlocking>("PlayerCatcherStateBlocking"),
            Of<PlayerCatcherStateCatch>("PlayerCatcherStateCatch"),
            Of<PlayerCatcherStateReturn>("PlayerCatcherStateReturn"),
            Of<PlayerCatcherDefense>("PlayerCatcherDefense"),
            Of<PlayerCatcherSituationSO>("PlayerCatcherSituationSO"),
            Of<PlayerDefenderStateAttachBall2Hand>("PlayerDefenderStateAttachBall2Hand"),
            Of<PlayerDefenderStateCreate>("PlayerDefenderStateCreate"),
            Of<PlayerDefenderStateSituation>("PlayerDefenderStateSituation"),
            Of<PlayerDefenderStateLockRotation>("PlayerDefenderStateLockRotation"),
            Of<PlayerDefenderStateLockRotation_Move>("PlayerDefenderStateLockRotation_Move"),
            Of<PlayerDefenderStateLockMove_Rotation>("PlayerDefenderStateLockMove_Rotation"),
            Of<PlayerDefenderStateRotationAndMove>("PlayerDefenderStateRotationAndMove"),
            Of<PlayerDefenderStateRunWatchBack>("PlayerDefenderStateRunWatchBack"),
            Of<PlayerDefenderStateMoveZ>("PlayerDefenderStateMoveZ"),
            Of<PlayerDefenderStateRotate>("PlayerDefenderStateRotate"),
            Of<PlayerDefenderStateRotateOnExit>("PlayerDefenderStateRotateOnExit"),
            Of<DropCatcherHelm>("DropCatcherHelm"),
            Of<AttchHelmToHand>("AttchHelmToHand")};
}

// The same for the batters' and runners' controller. Each entry must be carried by a state of the
// attacker graph, so a type used just by the defender would fail if it were listed here.
std::vector<Probe> AttackerProbes() {
    return {Of<AnimatorBatter>("AnimatorBatter"),
            Of<PlayerBatterStateAdmission>("PlayerBatterStateAdmission"),
            Of<PlayerBatterStateBB>("PlayerBatterStateBB"),
            Of<PlayerBatterStateHBP>("PlayerBatterStateHBP"),
            Of<PlayerBatterStateSO>("PlayerBatterStateSO"),
            Of<PlayerBatterStateHR>("PlayerBatterStateHR"),
            Of<PlayerBatterStateHR1B>("PlayerBatterStateHR1B"),
            Of<PlayerBatterStateHR2B>("PlayerBatterStateHR2B"),
            Of<PlayerBatterStateHR3B>("PlayerBatterStateHR3B"),
            Of<PlayerBatterStateHRHB>("PlayerBatterStateHRHB"),
            Of<PlayerRunnerStateHR>("PlayerRunnerStateHR"),
            Of<PlayerRunnerStateSteal>("PlayerRunnerStateSteal"),
            Of<AnimatorRunner_EventAction>("AnimatorRunner_EventAction"),
            Of<AnimatorRunner_RunEnd>("AnimatorRunner_RunEnd")};
}

// The behaviours without a machine of their own, by the controller that carries them.
const char* const DefenderFreeBehaviours[] = {
    "PlayerDefenderBodyCalibrate", "PlayerDefenderFeetCalibrate", "PlayerDefenderSetIdle",
    "PlayerDefenderRoundingStartTime", "PlayerDefenderSetGoDugOutType", "PlayerDefenderStateChangeInning",
    "DropDefenderCap"};
// For these types just their presence is checked: at least one state has to carry the type,
// wherever that state is.
const char* const AttackerFreeBehaviours[] = {
    "PlayerBatterState_BatOtherHand", "PlayerRunnerCastSetup", "PlayerRunnerRunEnd", "PlayerRunnerStateLeadMove",
    "PlayerRunnerStateLeadReturn", "PlayerRunnerStateLeadWait", "RunnerHalfWaySetLook", "MoveByAnimation",
    "PlayerObjectSetBodyTransform", "PlayerSetBodyPositionOnEnter", "RepositionFootStepStateMachine",
    "SetRootRotation", "DropRunnerHelmet"};

// The full paths of the states that carry a behaviour of that type, directly or by a machine.
std::vector<std::string> CarriersOf(const Engine::ControllerGraph& g, const std::string& type) {
    std::vector<std::string> out;
    for (const auto& s : g.states) {
        // A state owns a run of slots, and each slot holds an index into behaviours. With first 4
        // and count 2, slots 4 and 5 are read, and the numbers stored in them pick the behaviours.
        for (int i = s.behaviours.first; i < s.behaviours.first + s.behaviours.count; ++i) {
            const int slot = g.behaviourSlots[static_cast<std::size_t>(i)];
            if (g.behaviours[static_cast<std::size_t>(slot)].typeName == type) {
                out.push_back(s.fullPath);
                // One match is enough; without the break, a state carrying the type twice would be
                // listed twice.
                break;
            }
        }
    }
    return out;
}

class PlayerControllerNames : public PlayerControllerFixture {};

// A controller can load without complaint and still log problems when it runs, so each one is also
// stepped 20 times by 0.1 s, two seconds in all.
TEST_F(PlayerControllerNames, BothLoadWithoutAProblemAndPlayOnAnAnimator) {
    EXPECT_EQ(loadProblems, 0u);
    // The layer's name is the first part of the full paths written out in this file, so renaming
    // the layer would break them too. With no layer at all, at throws and the test fails instead
    // of reading past the end.
    EXPECT_EQ(Graph(defender).layers.at(0).name, "DEFENDER");
    EXPECT_EQ(Graph(attacker).layers.at(0).name, "ATTACKER");
    for (const auto& c : {defender, attacker}) {
        SCOPED_TRACE(Graph(c).name);
        // A new capture for each controller, so a message from the first is not counted again for
        // the second.
        Engine::LogCapture log;
        Engine::GameObject* go = Engine::GameObject::Create("Player");
        auto* animator = go->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(c);
        for (int i = 0; i < 20; ++i) animator->Update(0.1f);
        EXPECT_EQ(log.Count(Engine::LogType::Warning) + log.Count(Engine::LogType::Error), 0u);
        // Removed at once instead of at the end of a frame, so the second controller is played
        // without the first object still around.
        Engine::Object::DestroyImmediate(go);
    }
}

// Every machine a behaviour is made for exists, every state it hashes is in it, and where the
// controller attaches it, it is attached inside that machine (else its hashes never match).
TEST_F(PlayerControllerNames, EveryBehaviourMachineAndHashedStateExists) {
    // Keeps each controller together with its own probes, so a machine that exists just in the
    // other controller does not count.
    const struct {
        std::shared_ptr<Engine::AnimatorController> controller;
        std::vector<Probe> probes;
    } sets[] = {{defender, DefenderProbes()}, {attacker, AttackerProbes()}};
    for (const auto& set : sets) {
        const Engine::ControllerGraph& g = Graph(set.controller);
        const auto machines = MachinePaths(g);
        const auto states = StatePaths(g);
        for (const Probe& p : set.probes) {
            SCOPED_TRACE(p.type);
            EXPECT_TRUE(machines.count(p.path)) << p.path;
            // A probe with path P and name n needs the state P.n. A behaviour that hashes no
            // states passes this line without a check, which leaves the machine and carrier checks
            // to cover it.
            for (const std::string& name : p.states) EXPECT_TRUE(states.count(p.path + "." + name)) << name;
            const auto carriers = CarriersOf(g, p.type);
            // Existing in code is not enough: a type that no state carries fails here, even when
            // its machine and states are all present.
            EXPECT_FALSE(carriers.empty());
            // rfind with position 0 can match just at the start, so a result of 0 means that the
            // path is a prefix. The added dot keeps longer sibling names out: for
            // ATTACKER.EVENT.HR, a state below ATTACKER.EVENT.HRX would be refused.
            for (const std::string& at : carriers) EXPECT_EQ(at.rfind(p.path + ".", 0), 0u) << at;
        }
    }
    // The arrays hold short names, so the prefix that Of adds for the probes is added here by
    // hand.
    for (const char* type : DefenderFreeBehaviours) {
        EXPECT_FALSE(CarriersOf(Graph(defender), std::string("Vesk.Mechanism.") + type).empty()) << type;
    }
    for (const char* type : AttackerFreeBehaviours) {
        EXPECT_FALSE(CarriersOf(Graph(attacker), std::string("Vesk.Mechanism.") + type).empty()) << type;
    }
}

// These paths are written out here, not read from the code that plays them, so a path changed
// there has to be changed here as well. They are matched as exact text, case included.
TEST_F(PlayerControllerNames, StatesTheCodePlaysByPathExist) {
    const struct {
        std::shared_ptr<Engine::AnimatorController> controller;
        std::vector<std::string> paths;
    } sets[] = {
        {defender,
         {"DEFENDER.CATCHER.C_WAIT.HD_wait", "DEFENDER.DEFENSE.READY.Infielder_Defense_Wait1",
          "DEFENDER.DEFENSE.ERROR.JUGGLE", "DEFENDER.CATCHER.C_DEFENSE.HD_defense_ready_1",
          "DEFENDER.CATCHER.C_DEFENSE.Catcher_FoulFly_StandUp", "DEFENDER.DEFENSE.READY.INFIELDER_READY1",
          "DEFENDER.DEFENSE.READY.INFIELDER_READY2", "DEFENDER.DEFENSE.READY.OUTFIELDER_READY1",
          "DEFENDER.DEFENSE.READY.1B_BaseDefense_Wait", "DEFENDER.DEFENSE.READY.1B_BaseDefense_Left_Wait",
          "DEFENDER.DEFENSE.READY.1B_BaseDefense_Left_Wait_Start",
          "DEFENDER.DEFENSE.READY.1B_Move_Run_Defense_Wait_start", "DEFENDER.PITCHER.P_WAIT.P_wait_1",
          "DEFENDER.PITCHER.P_WAIT.P_wait_2", "DEFENDER.PITCHER.P_THROW.P_throw_1",
          "DEFENDER.PITCHER.P_THROW.P_throw_2"}},
        {attacker, {"ATTACKER.RUNNER.WAIT.wait", "ATTACKER.BATTER.WAIT.wait", "ATTACKER.RUNNER.RUN_ACTION.run"}},
    };
    for (const auto& set : sets) {
        const auto states = StatePaths(Graph(set.controller));
        for (const std::string& path : set.paths) EXPECT_TRUE(states.count(path)) << path;
    }
    // Machines the code enters or compares by path.
    const auto machines = MachinePaths(Graph(attacker));
    // Machines are kept apart from states in the graph, so these paths are looked up in
    // MachinePaths; a machine's path is not expected in StatePaths.
    for (const char* path : {"ATTACKER.BATTER", "ATTACKER.EVENT.ADMISSION", "ATTACKER.EVENT.HR",
                             "ATTACKER.RUNNER.EVENT_ACTION", "ATTACKER.RUNNER.RUN_ACTION.RUN_END"}) {
        EXPECT_TRUE(machines.count(path)) << path;
    }
}

// Derives a parameter's kind from the first letter of its name: t is a trigger, b a bool, n an
// int, and anything else a float. This lets enum members be checked without a table of kinds. The
// name must not be empty, because front is read without a check.
Kind KindOfMember(std::string_view name) {
    // Looked up before the letter rule, so a listed name wins. NotOut starts with a capital N, not
    // n, and would come out as Float if it were not listed as Bool.
    static const std::map<std::string_view, Kind> exceptions = {
        {"PitcherWait", Kind::Trigger},        {"CatcherCatchType", Kind::Int},   {"CatcherCatchDetailType", Kind::Int},
        {"SituationType", Kind::Int},          {"SituationDetailType", Kind::Int}, {"Advance", Kind::Bool},
        {"NotOut", Kind::Bool},                {"LookDirBlend", Kind::Float}};
    if (auto it = exceptions.find(name); it != exceptions.end()) return it->second;
    switch (name.front()) {
        case 't': return Kind::Trigger;
        case 'b': return Kind::Bool;
        case 'n': return Kind::Int;
        default: return Kind::Float;
    }
}

// Appends to out, so several enums and a written list can be gathered before one call of
// ExpectParameters.
template <class E>
void MembersOf(std::vector<std::pair<std::string, Kind>>& out) {
    for (E e : EnumValues<E>()) {
        const std::string name = EnumName(e);
        // These two spellings are left out and need no parameter in the controller. Without the
        // test, total would be demanded as a trigger because of its t.
        if (name != "total" && name != "TOTAL") out.emplace_back(name, KindOfMember(name));
    }
}

// Records a failure and goes on, so one run reports each missing or mistyped parameter and not
// just the first. A name that occurs twice in wanted is harmless: it is checked twice.
void ExpectParameters(const Engine::ControllerGraph& g, const std::vector<std::pair<std::string, Kind>>& wanted) {
    for (const auto& [name, kind] : wanted) {
        const Engine::AnimatorControllerParameter* p = PlayerControllerFixture::Parameter(g, name);
        if (!p) {
            ADD_FAILURE() << g.name << " has no parameter " << name;
        } else {
            EXPECT_EQ(p->type, kind) << g.name << " " << name;
        }
    }
}

TEST_F(PlayerControllerNames, ParametersTheCodeWritesExistWithTheirKind) {
    // Written out with their kinds, because the letter rule would get many of them wrong: Idle is
    // a trigger and LeftHand a bool, yet both would be derived as Float.
    std::vector<std::pair<std::string, Kind>> fielder = {
        {"Idle", Kind::Trigger},          {"LeftHand", Kind::Bool},          {"Infielder", Kind::Bool},
        {"bLeft", Kind::Bool},            {"Turn", Kind::Trigger},           {"TurnAngle", Kind::Float},
        {"WalkSeq", Kind::Trigger},       {"InputMagnitude", Kind::Float},   {"InputDirection", Kind::Float},
        {"IsCatchStop", Kind::Bool},      {"RunWatchFront", Kind::Bool},     {"ShouldRotate_OnExit", Kind::Bool},
        {"PRewind", Kind::Bool},          {"HitCatch", Kind::Trigger},       {"HitCatchType", Kind::Int},
        {"HitCatchToEndMotion", Kind::Bool}, {"CatchEndType", Kind::Int},    {"CatchEnd", Kind::Trigger},
        {"CatchWait", Kind::Trigger},     {"LineDriveMotionSpeed", Kind::Float}, {"PitchMotionSpeed", Kind::Float},
        {"CatcherSign", Kind::Trigger},   {"CatcherSignType", Kind::Int},    {"CatcherCatchReadyX", Kind::Float},
        {"CatcherCatchReadyY", Kind::Float}, {"CatcherCatchX", Kind::Float}, {"CatcherCatchY", Kind::Float},
        {"CatcherFramingX", Kind::Float}, {"CatcherFramingY", Kind::Float},  {"CatcherCatchEndMotionSpeed", Kind::Float},
        {"CatcherCatchReadyTrigger", Kind::Trigger}, {"CatcherCatchTrigger", Kind::Trigger},
        {"CatcherMultiplier", Kind::Float}, {"DefenseReady", Kind::Trigger}, {"DefenseReadyType", Kind::Int},
        {"Run", Kind::Trigger},           {"RunType", Kind::Int},            {"RunStop", Kind::Trigger},
        {"RunStopType", Kind::Int},       {"StartWalk", Kind::Trigger},      {"StopWalk", Kind::Trigger},
        {"StandUp", Kind::Trigger},       {"RelayReady", Kind::Trigger},     {"RoundingReady", Kind::Trigger},
        {"GoDugOut", Kind::Trigger},      {"GoDugOutType", Kind::Int},       {"CallPlay", Kind::Trigger},
        {"CallPlayType", Kind::Int},      {"BaseStep", Kind::Trigger},       {"BaseStepType", Kind::Int},
        {"Throw", Kind::Trigger},         {"ThrowType", Kind::Int},          {"WaitForThrow", Kind::Trigger},
        {"ThrowCatch", Kind::Trigger},    {"ThrowCatchType", Kind::Int},     {"ThrowCatchToEndMotion", Kind::Bool},
        {"Juggle", Kind::Trigger},        {"TagNeed", Kind::Bool},           {"TagType", Kind::Int},
        {"TagReady", Kind::Trigger},      {"TagAction", Kind::Trigger},      {"TagEndAct", Kind::Int},
        {"Directing", Kind::Trigger}};
    MembersOf<E_PARAMETER_DEFENDER>(fielder);
    ExpectParameters(Graph(defender), fielder);

    // Idle, LeftHand, Infielder and Directing stand in the fielders' list as well, so both
    // controllers must have them with the same kind.
    std::vector<std::pair<std::string, Kind>> runner = {
        {"Idle", Kind::Trigger},      {"LeadEnd", Kind::Bool},         {"AnimatorEvent", Kind::Trigger},
        {"LeftHand", Kind::Bool},     {"Infielder", Kind::Bool},       {"ClearBatterBoxSafe", Kind::Bool},
        {"ClearBatterBoxWait", Kind::Bool}, {"Directing", Kind::Trigger}};
    MembersOf<atk_common>(runner);
    MembersOf<atk_batter>(runner);
    MembersOf<atk_runner>(runner);
    MembersOf<runner_blend>(runner);
    MembersOf<E_PARAMETER_DEFENDER>(runner);  // the actors' reset writes them on every role
    // The runner's timeline writes a trigger and its two numbers under each motion kind's name.
    for (RMotionType t : {RMotionType::EventMotion, RMotionType::ReachMotion, RMotionType::BatterEvent}) {
        // EventMotion, for example, needs the trigger EventMotion and the ints EventMotionParam
        // and EventMotionDetail. The kinds are given directly, since the letter rule would make
        // all three Float.
        runner.emplace_back(EnumName(t), Kind::Trigger);
        runner.emplace_back(EnumName(t) + "Param", Kind::Int);
        runner.emplace_back(EnumName(t) + "Detail", Kind::Int);
    }
    ExpectParameters(Graph(attacker), runner);
}

// The pitchers' and batters' own motions replace these clips by name.
TEST_F(PlayerControllerNames, ClipsThatOtherMotionsReplaceExist) {
    // Replacement goes by clip name, so a clip renamed in a controller would no longer be found by
    // it. Directing_Motion is needed in both controllers, the others in one.
    const struct {
        std::shared_ptr<Engine::AnimatorController> controller;
        std::vector<const char*> clips;
    } sets[] = {
        {defender,
         {"Pitcher_Right_Overhand_SetPosition_Throw", "Pitcher_Right_Overhand_WindUpPosition_Throw",
          "Pitcher_Right_Overhand_SetPosition_Wait", "Pitcher_Right_Overhand_WindUpPosition_Wait",
          "Pitcher_Right_Overhand_ThrowEnd", "Directing_Motion"}},
        {attacker,
         {"Batter_Right_Batting_Wait", "Batter_Left_Batting_Wait", "Batter_Right_Batting_Ready",
          "Batter_Left_Batting_Ready", "Batter_Right_BattingZone5_Hit", "Batter_Left_BattingZone5_Hit",
          "Directing_Motion"}},
    };
    for (const auto& set : sets) {
        // FindClip gives an index, so 0 is a hit and a negative number means that the clip is
        // missing.
        for (const char* clip : set.clips) EXPECT_GE(Graph(set.controller).FindClip(clip), 0) << clip;
    }
}

}  // namespace

}  // namespace PlayerControllerNamesTestLocal
