/*
 * Checks PlayerBiped on a small skeleton and a two-row scale table, both built anew for each test.
 * LoadBiped has to come first, because it fills the name index through which the other calls find
 * their bones. ApplyPlayerScale then writes one row onto the indexed bones, while SetDefaultScale
 * and ResetScale record and restore their transforms.
 */
#include "appearance/PlayerBiped.h"
#include "appearance/PlayerScaleTBL.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tests/appearance/AppearanceTableFixture.h"

#include <string>

namespace PlayerBipedTestLocal {

namespace {

// A model "Player" > "Root_Dummy" > "Pelvis" > ("Spine" > "Hand"), ("Hand"); and a mesh child.
class PlayerBipedTest : public AppearanceTableFixture {
protected:
    void SetUp() override {
        AppearanceTableFixture::SetUp();
        // TID, body, desc, count, then per bone: name, position, rotation, scale.
        Provide("PlayerScale",
                "7,0,own,2,Spine,0,1,0,0,90,0,1,1,1,Hand,0,0,0,0,0,0,2,2,2\n"
                "20,1,fallback,2,Pelvis,0,0.5,0,0,0,0,1.5,1.5,1.5,Tail,0,0,0,0,0,0,3,3,3\n");
        // The rows have to be provided before this call. Row 20 also names Tail, a bone the model
        // lacks, so applying it covers an unknown name.
        ASSERT_TRUE(PlayerScaleTBL::Inst().Initialize());
        model = Engine::GameObject::Create("Player");
        root = Child(model, "Root_Dummy");
        pelvis = Child(root, "Pelvis");
        spine = Child(pelvis, "Spine");
        // Depth first, the walk meets Root_Dummy, Pelvis, Spine, this Hand and then the other one;
        // breadth first it would meet the other one earlier.
        firstHand = Child(spine, "Hand");
        secondHand = Child(pelvis, "Hand");
        Child(model, "Mesh");
    }
    void TearDown() override {
        Engine::Object::DestroyImmediate(model);
        PlayerScaleTBL::Inst().Destroy();
        AppearanceTableFixture::TearDown();
    }
    static Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    static Engine::Vector3 Scale(Engine::GameObject* go) { return go->transform()->localScale(); }

    Engine::GameObject* model = nullptr;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* pelvis = nullptr;
    Engine::GameObject* spine = nullptr;
    Engine::GameObject* firstHand = nullptr;
    Engine::GameObject* secondHand = nullptr;
};

TEST_F(PlayerBipedTest, IndexesFromTheRootDepthFirstAndTheFirstNameWins) {
    PlayerBiped biped;
    biped.LoadBiped(model, true);
    EXPECT_EQ(biped.FindBone("Root_Dummy"), root);
    EXPECT_EQ(biped.FindBone("Hand"), firstHand);
    EXPECT_EQ(biped.FindBone("Mesh"), nullptr);  // beside the skeleton, not in it
    // Five objects form the skeleton, but the two hands share one key.
    EXPECT_EQ(biped.hashBone->size(), 4u);

    PlayerBiped unrooted;
    unrooted.LoadBiped(pelvis, false);
    // With false there is no search for a root: the given object is the start and is stored under
    // the key Root_Dummy.
    EXPECT_EQ(unrooted.FindBone("Root_Dummy"), pelvis);

    Engine::GameObject* bare = Engine::GameObject::Create("Bare");
    biped.LoadBiped(bare, true);  // no skeleton root: the index stays as it was
    EXPECT_EQ(biped.FindBone("Spine"), spine);
    Engine::Object::DestroyImmediate(bare);
}

TEST_F(PlayerBipedTest, ThePlayersOwnRowWinsOverTheFallback) {
    struct Case {
        int key;
        int fallback;
        Engine::Vector3 pelvis, spine, hand;
    };
    const Engine::Vector3 one(1, 1, 1);
    // Key 7 has its own row, so row 20 is not merged in and the pelvis stays at 1. Key 8 has none
    // and takes row 20. With -1 as the fallback no row is found and nothing changes.
    const Case cases[] = {
        {7, 20, one, one, Engine::Vector3(2, 2, 2)},
        {8, 20, Engine::Vector3(1.5f, 1.5f, 1.5f), one, one},
        {8, -1, one, one, one},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key * 100 + c.fallback);
        // The cases share one model; without this the hand scale of 2 from the first would still
        // be there in the second.
        for (Engine::GameObject* go : {pelvis, spine, firstHand, secondHand}) go->transform()->SetLocalScale(one);
        PlayerBiped biped;
        biped.LoadBiped(model, true);
        biped.ApplyPlayerScale(c.key, c.fallback);
        EXPECT_EQ(Scale(pelvis), c.pelvis);
        EXPECT_EQ(Scale(spine), c.spine);
        EXPECT_EQ(Scale(firstHand), c.hand);
        EXPECT_EQ(Scale(secondHand), one);  // a second bone of the same name is never written
    }
}

TEST_F(PlayerBipedTest, ARowReplacesTheTransformOutrightAndAgainGivesTheSame) {
    PlayerBiped biped;
    biped.LoadBiped(model, true);
    // Adding the row to this offset would give (5, 6, 5) instead of (0, 1, 0), and adding its turn
    // twice would give 180 degrees instead of 90.
    spine->transform()->SetLocalPosition(Engine::Vector3(5, 5, 5));
    biped.ApplyPlayerScale(7);
    const Engine::Quaternion once = spine->transform()->localRotation();
    biped.ApplyPlayerScale(7);
    EXPECT_EQ(spine->transform()->localPosition(), Engine::Vector3(0, 1, 0));
    EXPECT_EQ(spine->transform()->localRotation(), once);
    EXPECT_LT(Engine::Quaternion::Angle(once, Engine::Quaternion::Euler(Engine::Vector3(0, 90, 0))), 0.01f);
}

TEST_F(PlayerBipedTest, ResetWritesBackWhatWasRecorded) {
    PlayerBiped biped;
    biped.LoadBiped(model, true);
    biped.SetDefaultScale();
    // Row 20 moves the pelvis to (0, 0.5, 0) and scales it to 1.5, so both checks below need the
    // first record written back.
    biped.ApplyPlayerScale(20);
    biped.SetDefaultScale();  // names already recorded keep their first record
    biped.ResetScale();
    EXPECT_EQ(Scale(pelvis), Engine::Vector3(1, 1, 1));
    EXPECT_EQ(pelvis->transform()->localPosition(), Engine::Vector3(0, 0, 0));
}

}  // namespace

}  // namespace PlayerBipedTestLocal
