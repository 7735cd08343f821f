/*
 * Checks that the mask for a GameObjectLayer is looked up by layer name on each call, so renaming
 * a layer takes effect at once. A name that no layer carries gives the mask with bit 31.
 */
#include "mechanism/hub/GameObjectLayer.h"

#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

namespace GameObjectLayerTestLocal {

namespace {

using Engine::LayerMask;
using Vesk::Mechanism::GameObjectLayer;
using Vesk::Mechanism::GameObjectLayerMask;

class GameObjectLayers : public ::testing::Test {
protected:
    void SetUp() override {
        LayerMask::ResetLayerNames();
        Vesk::Mechanism::RegisterGameObjectLayers();
    }
    void TearDown() override {
        // The layer names are shared by the whole process, so the registered set is restored for
        // whatever test runs next.
        LayerMask::ResetLayerNames();
        Vesk::Mechanism::RegisterGameObjectLayers();
    }
};

TEST_F(GameObjectLayers, MaskFollowsEveryRenameAfterAnEarlierRead) {
    EXPECT_EQ(GameObjectLayerMask(GameObjectLayer::VisCollision), 1 << 13);

    // Moves the name from layer 13 to layer 20. The mask must follow although it was already read
    // once, which a cached value would not do; Floor stays on 10.
    ASSERT_TRUE(LayerMask::SetLayerName(13, ""));
    ASSERT_TRUE(LayerMask::SetLayerName(20, "VisCollision"));
    EXPECT_EQ(GameObjectLayerMask(GameObjectLayer::VisCollision), 1 << 20);
    EXPECT_EQ(GameObjectLayerMask(GameObjectLayer::Floor), 1 << 10);

    ASSERT_TRUE(LayerMask::SetLayerName(20, ""));
    // The shift is done unsigned because bit 31 is the sign bit of an int.
    EXPECT_EQ(GameObjectLayerMask(GameObjectLayer::VisCollision), static_cast<int>(1u << 31));

    LayerMask::ResetLayerNames();
    EXPECT_EQ(GameObjectLayerMask(GameObjectLayer::Floor_Mound), static_cast<int>(1u << 31));
    Vesk::Mechanism::RegisterGameObjectLayers();
    EXPECT_EQ(GameObjectLayerMask(GameObjectLayer::Floor_Mound), 1 << 16);
}

TEST_F(GameObjectLayers, ValueOutsideTheMembersIsLookedUpByItsNumber) {
    EXPECT_EQ(GameObjectLayerMask(static_cast<GameObjectLayer>(3)), static_cast<int>(1u << 31));
    // A value without a member name is searched as its decimal text, so naming layer 21 "3" makes
    // value 3 resolve to 1 << 21. The number is not used as a layer index.
    ASSERT_TRUE(LayerMask::SetLayerName(21, "3"));
    EXPECT_EQ(GameObjectLayerMask(static_cast<GameObjectLayer>(3)), 1 << 21);
    EXPECT_EQ(GameObjectLayerMask(static_cast<GameObjectLayer>(40)), static_cast<int>(1u << 31));
}

}  // namespace

}  // namespace GameObjectLayerTestLocal
