/*
 * Loads the player, umpire, ball and scene-root prefabs and checks that the named parts which the
 * match code binds to are there. Each test instantiates a prefab through Load, then hands it to
 * the class that binds it or searches the scene by name. The names inside the prefabs are the
 * contract, so renaming a bone or a root fails here. Application state and the resource root are
 * global, which is why SetUp and TearDown both handle them.
 */
#include "base/play/E_PLAYER_POSITION.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/Prefab.h"
#include "match/presentation/PlayerManager.h"
#include "mechanism/actors/ActorObject.h"
#include "mechanism/ball/BallManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace FigureContentTestLocal {

namespace {

using Role = Vesk::Mechanism::E_PLAYER_POSITION;

// The figures, the ball and the scene parents of the built-in resources, instantiated as the
// match's loaders do.
class FigureContent : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps log output off the console; the tests count errors through LogCapture instead.
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
    }
    void TearDown() override {
        Engine::Application::Reset();
        Engine::Resources::SetRoot(previousRoot_);
        Engine::Debug::SetConsoleEnabled(true);
    }
    static Engine::GameObject* Load(const std::string& path, Engine::Transform* parent = nullptr) {
        auto prefab = Engine::Resources::Load<Engine::PrefabAsset>(path);
        // A path without a prefab gives null, which the tests assert on before they use the
        // object.
        if (!prefab) return nullptr;
        Engine::Prefab::Options scene;
        // Leaves the prefab's own name on the instance, since objects such as [_HOME] are looked
        // up and compared by name.
        scene.cloneName = false;
        return Engine::Prefab::Instantiate(prefab->document(), parent, scene);
    }

private:
    std::filesystem::path previousRoot_;
};

TEST_F(FigureContent, ThePlayerModelGivesTheActorItsRootBodyNeckAndThrowingHands) {
    Engine::LogCapture log;
    Engine::GameObject* model = Load("Player/Model/Quenx3_PlayerCommon");
    ASSERT_NE(model, nullptr);
    // Read right after loading, so it covers problems in the prefab itself and not those of the
    // binding below.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    for (bool leftHand : {false, true}) {
        SCOPED_TRACE(leftHand);
        // A new actor for each hand is bound to the same model instance, so no binding from the
        // first pass carries over.
        Vesk::Mechanism::ActorObject actor;
        actor.Setting(model, leftHand);
        ASSERT_NE(actor.rootDummy(), nullptr);
        EXPECT_EQ(actor.rootDummy()->parent(), model->transform());
        ASSERT_NE(actor.body(), nullptr);
        EXPECT_EQ(actor.body()->name(), "Bip001 Pelvis");
        // Compares pointers: both must be the very same transform, not two of equal name.
        EXPECT_EQ(actor.footStep_byPelvis(), actor.body());
        ASSERT_NE(actor.neck(), nullptr);
        EXPECT_EQ(actor.neck()->name(), "Bip001 Neck");
        ASSERT_NE(actor.throwHand(), nullptr);
        EXPECT_EQ(actor.throwHand()->name(), leftHand ? "L_Hand_throw" : "R_Hand_throw");
        // The glove is on the other hand.
        ASSERT_NE(actor.glove(), nullptr);
        EXPECT_EQ(actor.glove()->name(), leftHand ? "R_Hand_catch" : "L_Hand_catch");
    }
    // The shadow is looked up on the model itself here, whereas the umpires' is looked up below
    // Root_Dummy.
    EXPECT_NE(model->transform()->Find("ShadowPlane"), nullptr);
}

TEST_F(FigureContent, UmpireModelsHaveTheirRootAndPelvis) {
    for (const char* path : {"Player/Model/Judgment_A_01_H", "Player/Model/Judgment_B_01_H"}) {
        SCOPED_TRACE(path);
        Engine::LogCapture log;
        Engine::GameObject* model = Load(path);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
        Engine::Transform* root = model->transform()->Find("Root_Dummy");
        ASSERT_NE(root, nullptr);
        EXPECT_NE(root->Find("Bip001 Pelvis"), nullptr);
        EXPECT_NE(root->Find("ShadowPlane"), nullptr);
    }
}

TEST_F(FigureContent, TheBallManagerBindsTheBallAndItsParts) {
    Engine::GameObject* field = Engine::GameObject::Create("Field");
    Engine::LogCapture log;
    // The ball has to be in the scene before Initialize, which takes no arguments and so must find
    // it on its own. Placing it under Field gives ballParent a known object to be compared with.
    ASSERT_NE(Load("Mechanism/BaseBall", field->transform()), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    Vesk::Mechanism::BallManager ball;
    ball.Initialize();
    ASSERT_NE(ball.ballObject(), nullptr);
    EXPECT_EQ(ball.ballParent(), field);
    ASSERT_NE(ball.ballShadow(), nullptr);
    EXPECT_EQ(ball.ballShadow()->name(), "SHProjector");
    ASSERT_NE(ball.ballIndicator(), nullptr);
    EXPECT_EQ(ball.ballIndicator()->name(), "BallPos");
    ASSERT_NE(ball.ballTrail(), nullptr);
    EXPECT_EQ(ball.ballTrail()->name(), "Eff_Trail_1");
    // The trail is bound but still switched off after Initialize, so whoever wants it visible has
    // to activate it.
    EXPECT_FALSE(ball.ballTrail()->activeSelf());
    EXPECT_NE(ball.ballPhysics(), nullptr);
}

TEST_F(FigureContent, TheSceneParentsTakeEveryRoleThatHasOne) {
    // GetPlayerParents is given just a role and a side, so the roots must already be in the scene
    // when it is called.
    ASSERT_NE(Load("prefabs/match/GamePlayRoots"), nullptr);
    // For the pitcher the side decides: true gives [_HOME], false gives [_AWAY]. Coaches go to
    // [COACH], shown with true for one and false for the other.
    const struct {
        Role role;
        bool home;
        const char* parent;  // null: the role has none
    } cases[] = {{Role::ePP_P, true, "[_HOME]"},  {Role::ePP_P, false, "[_AWAY]"},
                 {Role::ePP_RUNNER_3B, true, "[_HOME]"}, {Role::ePP_COACH_1B, true, "[COACH]"},
                 {Role::ePP_COACH_3B, false, "[COACH]"}, {Role::ePP_JUDGE_H, true, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.role));
        Engine::GameObject* parent = ::PlayerManager::GetPlayerParents(c.role, c.home);
        // ePP_JUDGE_H gets null although a [JUDGE] object exists, as the last check of the test
        // confirms. The continue keeps that null from reaching the name comparison.
        if (!c.parent) {
            EXPECT_EQ(parent, nullptr);
            continue;
        }
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->name(), c.parent);
    }
    EXPECT_NE(Engine::GameObject::Find("[JUDGE]"), nullptr);
}

}  // namespace

}  // namespace FigureContentTestLocal
