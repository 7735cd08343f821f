/*
 * Checks that the sample player controllers and the default model really contain the parameter,
 * state and bone names that code refers to by string, where a typo would otherwise surface only at
 * run time. Vocabulary() holds the expected parameter kinds and is compared with what both
 * controllers declare. State names go through the path builder of the batter behaviours
 * themselves, so the behaviour classes and the controller asset are held to each other. Log
 * captures opened before loading turn load-time messages into failures.
 */
#include "engine/animation/HeadLookController.h"
#include "engine/object/Transform.h"
#include "mechanism/actors/AnimatorParameters.h"
#include "mechanism/actors/PlayerBatterEventStates.h"
#include "tests/mechanism/actors/ActorFixture.h"

#include <map>
#include <set>

namespace PlayerControllerContentTestLocal {

using namespace ActorTest;

namespace {

using Kind = Engine::AnimatorControllerParameterType;

// The parameters the mechanism writes, with the kinds it writes them as.
const std::map<std::string, Kind>& Vocabulary() {
    // The lambda fills the map once, on the first call; later calls return a reference to the same
    // map, so a range loop over the result never refers to a temporary.
    static const std::map<std::string, Kind> kinds = [] {
        std::map<std::string, Kind> k;
        for (const char* t : {"tCurrBatter", "tEvent", "tRunnerArrive", "PitcherWait", "tSituationP", "tSituationC", "Idle"})
            k[t] = Kind::Trigger;
        for (const char* b : {"bOut", "bBunt", "bReady", "bHit", "NotOut", "bPitcherThrow", "bCatcherCatch",
                              "bCatcherCatchEnd", "LeftHand", "Infielder", "bLeft", "ClearBatterBoxSafe",
                              "ClearBatterBoxWait"})
            k[b] = Kind::Bool;
        for (const char* i : {"nEventType", "nEventDetailType", "nHitStep", "nStrikeZone", "nSwing", "nBatterValue",
                              "nPitcherThrowType", "SituationType", "SituationDetailType", "CatcherCatchType",
                              "CatcherCatchDetailType"})
            k[i] = Kind::Int;
        for (const char* f : {"fHitBlendX", "fHitBlendY"}) k[f] = Kind::Float;
        return k;
    }();
    return kinds;
}

class PlayerControllerContent : public ActorFixture {};

TEST_F(PlayerControllerContent, BothControllersDeclareTheVocabularyWithItsKinds) {
    for (const char* name : {"PlayerDefender", "PlayerAttacker"}) {
        SCOPED_TRACE(name);
        // The capture has to exist before the controller is loaded, or errors logged during
        // loading would not be counted.
        Engine::LogCapture capture;
        auto controller = SampleController(name);
        ASSERT_TRUE(controller);
        EXPECT_EQ(capture.Count(Engine::LogType::Error), 0u);
        std::map<std::string, Kind> declared;
        // Parameters are keyed by name alone, so if a controller declared one name twice, the
        // later kind would be the one compared.
        for (const auto& p : controller->parameters()) declared[p.name] = p.type;
        for (const auto& [param, kind] : Vocabulary()) {
            SCOPED_TRACE(param);
            // This must stop the test before the next line: operator[] on a missing name would
            // insert a default kind and compare that. The price is that one missing name also
            // skips the remaining names and controllers.
            ASSERT_TRUE(declared.count(param));
            EXPECT_EQ(declared[param], kind);
        }
        // Every member of the enumerations names a declared parameter.
        for (int i = 0; i < static_cast<int>(atk_batter::total); ++i) EXPECT_TRUE(declared.count(EnumName(static_cast<atk_batter>(i))));
        // Both loops rely on members numbered without gaps from 0 up to the total, so a member
        // added before the total is covered without touching the test.
        for (int i = 0; i < static_cast<int>(E_PARAMETER_DEFENDER::TOTAL); ++i)
            EXPECT_TRUE(declared.count(EnumName(static_cast<E_PARAMETER_DEFENDER>(i))));
    }
}

TEST_F(PlayerControllerContent, QuotedStatesAndTheBehavioursRegisteredNamesExist) {
    Actor* catcher = SampleActor(1, E_PLAYER_POSITION::ePP_C, "PlayerDefender");
    EXPECT_TRUE(catcher->animator()->HasState(0, Engine::Animator::StringToHash("DEFENDER.CATCHER.C_WAIT.HD_wait")));

    Actor* batter = SampleActor(2, E_PLAYER_POSITION::ePP_BATTER, "PlayerAttacker");
    Engine::Animator& animator = *batter->animator();
    // The hashes each batter event behaviour registers are states of the sample controller.
    PlayerBatterStateAdmission admission;
    // These behaviours are not attached to the animator; they serve only to build full paths
    // through GetHashPath.
    PlayerBatterStateBB bb;
    PlayerBatterStateHBP hbp;
    PlayerBatterStateSO so;
    PlayerBatterStateHR1B hr1;
    PlayerBatterStateHR2B hr2;
    PlayerBatterStateHR3B hr3;
    PlayerBatterStateHRHB hrhb;
    // Missing paths are collected instead of asserted one at a time, so a single run lists all of
    // them in the final comparison.
    std::vector<std::string> missing;
    auto check = [&](const PlayerStateMachineBase& b, std::initializer_list<const char*> names) {
        for (const char* n : names) {
            if (!animator.HasState(0, Engine::Animator::StringToHash(b.GetHashPath(n)))) missing.push_back(b.GetHashPath(n));
        }
    };
    for (int i = 1; i <= 15; ++i) {
        // The strings are named locals because check receives raw pointers from c_str(), which
        // must stay valid during the call. For i = 3 the names are RIGHT.STRETCH_3 and
        // LEFT.STRETCH_3.
        const std::string right = "RIGHT.STRETCH_" + std::to_string(i), left = "LEFT.STRETCH_" + std::to_string(i);
        check(admission, {right.c_str(), left.c_str()});
    }
    for (const PlayerStateMachineBase* b : std::initializer_list<const PlayerStateMachineBase*>{&bb, &hbp, &so}) check(*b, {"right", "left"});
    check(hr1, {"HR_1B_NORMAL_1", "HR_1B_NORMAL_2", "HR_1B_WITH_COACH"});
    check(hr2, {"HR_2B_NORMAL_1", "HR_2B_NORMAL_2"});
    check(hr3, {"HR_3B_NORMAL", "HR_3B_WITH_COACH_1", "HR_3B_WITH_COACH_2", "HR_3B_TURN_AROUND"});
    check(hrhb, {"HR_HB_SOLO_NORMAL_1", "HR_HB_SOLO_NORMAL_2", "HR_HB_SOLO_NORMAL_3", "HR_HB_SOLO_TURN_AROUND_1",
                 "HR_HB_SOLO_TURN_AROUND_2", "HR_HB_MULTI_WITH_NEXT", "HR_HB_MULTI_WITH_PREV_1",
                 "HR_HB_MULTI_WITH_PREV_2"});
    EXPECT_EQ(missing, std::vector<std::string>{});

    // A set ignores the order of the behaviours and repeated paths, yet the comparison still fails
    // on an extra path as well as on a missing one.
    std::set<std::string> paths;
    for (const auto* b : animator.GetBehaviours<PlayerStateMachineBase>()) paths.insert(b->hashPath());
    EXPECT_EQ(paths, (std::set<std::string>{"", "ATTACKER.EVENT.ADMISSION", "ATTACKER.EVENT.BB", "ATTACKER.EVENT.HBP",
                                            "ATTACKER.EVENT.SO", "ATTACKER.EVENT.HR", "ATTACKER.EVENT.HR.1B",
                                            "ATTACKER.EVENT.HR.2B", "ATTACKER.EVENT.HR.3B", "ATTACKER.EVENT.HR.HB"}));
}

TEST_F(PlayerControllerContent, TheDefaultModelLoadsCleanlyWithItsHeadBone) {
    Engine::LogCapture capture;
    Engine::GameObject* go = SampleModel();
    ASSERT_NE(go, nullptr);
    // Warnings count too, so the model has to load without either kind of message.
    EXPECT_EQ(capture.Count(Engine::LogType::Error) + capture.Count(Engine::LogType::Warning), 0u);
    auto* look = go->GetComponent<Engine::HeadLookController>();
    ASSERT_NE(look, nullptr);
    ASSERT_NE(look->head.get(), nullptr);
    EXPECT_EQ(look->head->name(), "Bip001 Head");
}

}  // namespace

}  // namespace PlayerControllerContentTestLocal
