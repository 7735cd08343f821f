/*
 * Gives tests a hub, fielders whose model carries the animator parameters listed here, and a
 * record of the effect sounds requested. SetUp registers the recorder with the hub's callback
 * manager. Fielder then builds an actor and defence player pair through DefenseTest::AddFielder,
 * and the fixture's two vectors own them. A test drives the returned reference and checks animator
 * flags through Bool or the requests in sound.sounds.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/hub/CallBackManager.h"
#include "tests/mechanism/MechanismFixture.h"
#include "tests/mechanism/defense/FielderCast.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace FielderTest {

using namespace Vesk::Mechanism;
using Engine::Vector3;

class RecordingSound : public CallBackManager::SoundPlayAction {
public:
    // Requests are kept in call order with repeats, so a test can check both how many sounds were
    // asked for and which came first.
    void PlayEffectSound(Mechanism_Effect_Sound s) override { sounds.push_back(static_cast<int>(s)); }
    std::vector<int> sounds;
};

// The hub, and fielders on plain actors whose model plays a controller with the parameters the
// fielder writes.
class FielderFixture : public MechanismTest::MechanismFixture {
protected:
    void SetUp() override {
        MechanismFixture::SetUp();
        // The fixed seed makes draws from Engine::Random repeat from run to run, which matters
        // with chances of 50.
        Engine::Random::InitState(52);
        Instance::CALLBACK_MANAGER()->SetSoundPlayAction(&sound);
    }
    void TearDown() override {
        // The callback manager holds the address of a fixture member, so it must let go before the
        // fixture is destroyed.
        Instance::CALLBACK_MANAGER()->SetSoundPlayAction(nullptr);
        // Fielders go before actors because each was given its actor by reference in AddFielder.
        fielders.clear();
        actors.clear();
        MechanismFixture::TearDown();
    }

    static Engine::GameObject* FielderModel() {
        // Parsed once and shared by later calls; each call still creates a new model object and
        // controller.
        static const nlohmann::json parameters = nlohmann::json::parse(R"([
            { "name": "Run", "type": "Trigger" }, { "name": "RunStop", "type": "Trigger" },
            { "name": "HitCatch", "type": "Trigger" }, { "name": "BaseStep", "type": "Trigger" },
            { "name": "Turn", "type": "Trigger" }, { "name": "WalkSeq", "type": "Trigger" },
            { "name": "Idle", "type": "Trigger" }, { "name": "DefenseReady", "type": "Trigger" },
            { "name": "CatchEnd", "type": "Trigger" }, { "name": "Throw", "type": "Trigger" },
            { "name": "A", "type": "Trigger" }, { "name": "B", "type": "Trigger" },
            { "name": "RunStopType", "type": "Int" }, { "name": "HitCatchType", "type": "Int" },
            { "name": "DefenseReadyType", "type": "Int" }, { "name": "P1", "type": "Int" },
            { "name": "ShouldRotate_OnExit", "type": "Bool" }, { "name": "LeftHand", "type": "Bool" },
            { "name": "Infielder", "type": "Bool" }, { "name": "IsCatchStop", "type": "Bool" },
            { "name": "TurnAngle", "type": "Float" }, { "name": "InputMagnitude", "type": "Float" },
            { "name": "InputDirection", "type": "Float" }, { "name": "Blend", "type": "Float" },
            { "name": "CatcherMultiplier", "type": "Float" }, { "name": "PRewind", "type": "Bool" },
            { "name": "bHit", "type": "Bool" }, { "name": "bCatcherCatchEnd", "type": "Bool" }
        ])");
        return DefenseTest::FielderModel(parameters);
    }

    DPlayer& Fielder(E_PLAYER_POSITION role, bool withModel = true, bool left = false) {
        using T = ActorAttributeType;
        const std::pair<T, float> stats[] = {
            {T::Safe_Zone_Start_Speed, 1.0f}, {T::Safe_Zone_Speed, 5.0f},     {T::Tough_Zone_Start_Speed, 1.5f},
            {T::Tough_Zone_Speed, 8.0f},      {T::Dynamic_Zone_Start_Speed, 1.75f}, {T::Dynamic_Zone_Speed, 8.5f},
            {T::Full_Speed_Reach_Dist, 10.0f}, {T::Tough_Zone_Chance, 50.0f}, {T::Dynamic_Zone_Chance, 50.0f},
            {T::Linedrive_Chance, 50.0f},     {T::Fence_Play_Delay, 1.0f}};
        // The reference stays valid when more fielders are added, since the vector holds shared
        // pointers and its growth does not move the players themselves.
        return DefenseTest::AddFielder({actors, fielders}, role, withModel ? FielderModel() : nullptr, left, stats);
    }

    static bool Bool(DPlayer& p, const char* name) { return p.GetParameterBool(name); }

    RecordingSound sound;
    std::vector<std::unique_ptr<Actor>> actors;
    std::vector<std::shared_ptr<DPlayer>> fielders;
};

}  // namespace FielderTest
