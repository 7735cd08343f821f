/*
 * Instantiates a stadium prefab from the project's data/resources and checks its geometry with ray
 * casts and ball flights. StadiumContent reads the stadium's table row first and loads the prefab
 * that row names, so fence distances can be compared with the row; StadiumFlight loads one park by
 * name and launches the ball into it. The ground and fence checks go through Cast, which reduces a
 * physics hit to its point, layer and mesh mark. Both fixtures replace the global resource root
 * and restore it in TearDown, where they also reset the layer names.
 */
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/serialize/Prefab.h"
#include "match/hub/MatchUtility.h"
#include "match/presentation/stadium/StadiumManager.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/Attribute.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "tables/presentation/StadiumConfigTBL.h"
#include "tables/presentation/StadiumTBL.h"
#include "tests/mechanism/ball/BallFixture.h"
#include "tests/tables/MatchTableFixture.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

namespace StadiumContentTestLocal {

namespace {

using Engine::Vector3;
using Vesk::Mechanism::GameObjectLayer;
using Vesk::Mechanism::GameObjectLayerMask;
using L = GameObjectLayer;
using M = MeshAttribute;

constexpr int StadiumTID = 220001;

// Instantiates a stadium of the built-in resources as the match scene holds it.
Engine::GameObject* LoadStadium(const std::string& resource) {
    // Folder and prefab share one name: VS_Stadium01 is loaded from
    // Stadium/VS_Stadium01/VS_Stadium01. A failed load gives null, which the fixtures assert on.
    auto prefab = Engine::Resources::Load<Engine::PrefabAsset>("Stadium/" + resource + "/" + resource);
    if (!prefab) return nullptr;
    Engine::Prefab::Options scene;
    // StadiumManager is expected to take up this very instance, so it must not be renamed as a
    // clone.
    scene.cloneName = false;
    return Engine::Prefab::Instantiate(prefab->document(), nullptr, scene);
}

// With two layers a ray stops at the nearer one, so Floor with Floor_Mound finds the dome where
// Floor alone goes through to the playing surface.
int Mask(L a, std::optional<L> b = std::nullopt) {
    return GameObjectLayerMask(a) | (b ? GameObjectLayerMask(*b) : 0);
}

// A level unit vector turned from the z axis towards x: 0 gives (0, 0, 1), 90 gives (1, 0, 0), and
// negative angles point to negative x, the left field side.
Vector3 Along(float degrees) {
    const float r = degrees * Engine::Mathf::Deg2Rad;
    return {std::sin(r), 0.0f, std::cos(r)};
}

// Distance from the origin over the ground, height ignored: (3, 9, 4) gives 5.
float Reach(Vector3 p) { return std::hypot(p.x, p.z); }

// When found is false the other fields keep their defaults. An empty mark on a found hit means the
// object struck carries no Attribute, which the fielder's mound cases expect.
struct Hit {
    bool found = false;
    Vector3 point;
    int layer = -1;
    std::optional<MeshAttribute> mark;
};

Hit Cast(Vector3 from, Vector3 direction, float length, int mask) {
    Hit out;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(from, direction, hit, length, mask)) return out;
    Engine::GameObject* go = hit.collider ? hit.collider->gameObject() : nullptr;
    if (!go) return out;
    out.found = true;
    out.point = hit.point;
    out.layer = go->layer();
    if (const Attribute* a = go->GetComponent<Attribute>()) out.mark = a->m_MeshAttrib;
    return out;
}

class StadiumContent : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        Engine::Application::Reset();
        Vesk::Mechanism::RegisterGameObjectLayers();
        // Saved before the first ASSERT of this method, since TearDown restores it even when SetUp
        // stops early.
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
        ProvideSample("Stadium");
        ProvideSample("StadiumConfig");
        ASSERT_TRUE(StadiumTBL::Inst().Initialize());
        ASSERT_TRUE(StadiumConfigTBL::Inst().Initialize());
        row = StadiumTBL::GetData(StadiumTID);
        ASSERT_NE(row, nullptr);
        // An error logged during loading fails the set-up even if an object comes back.
        Engine::LogCapture log;
        root = LoadStadium(row->resource);
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(log.Count(Engine::LogType::Error), 0u);
    }
    void TearDown() override {
        Engine::Application::Reset();
        Engine::Resources::SetRoot(previousRoot_);
        StadiumTBL::Inst().Destroy();
        StadiumConfigTBL::Inst().Destroy();
        Engine::LayerMask::ResetLayerNames();
        MatchTableFixture::TearDown();
    }

    // Looked up in StadiumTBL during SetUp and meant for use until TearDown destroys the table.
    const StadiumData* row = nullptr;
    Engine::GameObject* root = nullptr;

private:
    std::filesystem::path previousRoot_;
};

TEST_F(StadiumContent, TheMatchBindsTheStadiumOfItsRowWithItsDugouts) {
    // The manager gets the stadium number through a function and must bind the object that SetUp
    // put in the scene, not create a second one.
    Match::StadiumManager manager([] { return StadiumTID; });
    Engine::LogCapture log;
    manager.Initialize(false);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(manager.stadiumObject(), root);
    EXPECT_NE(manager.awayDugout(), nullptr);
    EXPECT_NE(manager.homeDugout(), nullptr);
    for (const char* name : {"Mound", "HomePlate", "Base1", "Base2", "Base3", "Rubber", "HomeRunChecker", "Stand_1B",
                             "Stand_3B", "Board_Score"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(manager.FindObject(name), nullptr);
    }
}

TEST_F(StadiumContent, BasesPlateAndMoundStandWhereTheFieldGeometryPutsThem) {
    using Vesk::Mechanism::MBaseType;
    using Vesk::Mechanism::Utility;
    const struct {
        const char* path;
        Vector3 expected;
    } cases[] = {{"Field/HomePlate", Utility::GetBasePos(MBaseType::BaseH)},
                 {"Field/Base1", Utility::GetBasePos(MBaseType::Base1)},
                 {"Field/Base2", Utility::GetBasePos(MBaseType::Base2)},
                 {"Field/Base3", Utility::GetBasePos(MBaseType::Base3)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Engine::Transform* t = root->transform()->Find(c.path);
        ASSERT_NE(t, nullptr);
        EXPECT_LT(Vector3::Distance(t->position(), c.expected), 1e-3f);
    }
    // The rubber tops the mound, on the pitcher's spot of the formations.
    Engine::Transform* rubber = root->transform()->Find("Field/Mound/Rubber");
    ASSERT_NE(rubber, nullptr);
    EXPECT_NEAR(rubber->position().z, 18.8f, 1e-3f);
    // Starts at height 10 and reaches down to -10. With both layers in the mask the ray stops at
    // the dome, whose top must be level with the rubber.
    const Hit top = Cast({0, 10, rubber->position().z}, Vector3::down, 20, Mask(L::Floor, L::Floor_Mound));
    ASSERT_TRUE(top.found);
    EXPECT_NEAR(top.point.y, rubber->position().y, 1e-3f);
}

TEST_F(StadiumContent, GroundRaysMeetTheFloorAndTheMound) {
    const struct {
        const char* what;
        // Only x and z are used; the ray starts at height 20.
        Vector3 at;
        int mask;
        L layer;
        std::optional<M> mark;
        // The slope row computes its height: flat out to 0.9 from the centre, then falling evenly
        // to 0 at 2.75. At z 20.6 the point is 1.8 out, so 0.254 * (1 - 0.9 / 1.85) gives about
        // 0.13.
        float height;
    } cases[] = {
        {"infield grass", {5, 0, 25}, Mask(L::Floor, L::Floor_Mound), L::Floor, M::NN_Normal, 0.0f},
        {"second base", {0, 0, 38.5f}, Mask(L::Floor), L::Floor, M::NN_Normal, 0.0f},
        {"deep centre", {0, 0, 115}, Mask(L::Floor, L::Floor_Mound), L::Floor, M::NN_Normal, 0.0f},
        {"foul ground", {-30, 0, 5}, Mask(L::Floor), L::Floor, M::NN_Normal, 0.0f},
        // A fielder's feet stand on the dome; the ball sees the mound on the playing surface.
        {"mound, fielder", {0, 0, 18.8f}, Mask(L::Floor, L::Floor_Mound), L::Floor_Mound, std::nullopt, 0.254f},
        {"mound slope, fielder", {0, 0, 20.6f}, Mask(L::Floor, L::Floor_Mound), L::Floor_Mound, std::nullopt,
         0.254f * (1.0f - (1.8f - 0.9f) / (2.75f - 0.9f))},
        {"mound, ball", {0, 0, 18.8f}, Mask(L::Floor), L::Floor, M::MD_Mound, 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Hit hit = Cast({c.at.x, 20, c.at.z}, Vector3::down, 200, c.mask);
        ASSERT_TRUE(hit.found);
        EXPECT_EQ(hit.layer, static_cast<int>(c.layer));
        EXPECT_EQ(hit.mark, c.mark);
        EXPECT_NEAR(hit.point.y, c.height, 0.02f);
    }
}

TEST_F(StadiumContent, FencesStandAtTheRowsDistancesWithTheCheckerJustBehind) {
    const struct {
        float degrees;
        float distance;  // 0: anywhere between the lines and centre
        M mark;
        float height;
    } cases[] = {{-44.5f, row->info.penceL, M::FS_Fence, 3.0f},
                 {0.0f, row->info.penceC, M::HD_Cement, 4.0f},
                 {44.5f, row->info.penceR, M::FS_Fence, 3.0f},
                 {-25.0f, 0.0f, M::FS_Fence, 3.0f},
                 {25.0f, 0.0f, M::FS_Fence, 3.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        // At height 1 the ray runs below the top of the lowest fence listed, 3.0.
        const Hit fence = Cast({0, 1, 0}, Along(c.degrees), 300, Mask(L::VisCollision));
        ASSERT_TRUE(fence.found);
        EXPECT_EQ(fence.mark, c.mark);
        const float reach = Reach(fence.point);
        if (c.distance > 0.0f) {
            EXPECT_NEAR(reach, c.distance, 0.5f);
        }
        EXPECT_GT(reach, 99.0f);
        EXPECT_LT(reach, 123.0f);
        // Just over the top: the invisible checker a metre behind, then the stands.
        const Vector3 over{0, c.height + 0.05f, 0};
        // The same ray is cast twice because the checker and the stands lie on different layers.
        // At 3.05 it passes over a fence of 3.0; a taller fence would stop the second cast and
        // fail its mark.
        const Hit checker = Cast(over, Along(c.degrees), 300, Mask(L::InvCollision));
        ASSERT_TRUE(checker.found);
        EXPECT_EQ(checker.mark, M::HR_HomerunChecker);
        EXPECT_NEAR(Reach(checker.point) - reach, 1.0f, 0.1f);
        const Hit beyond = Cast(over, Along(c.degrees), 300, Mask(L::VisCollision));
        ASSERT_TRUE(beyond.found);
        EXPECT_EQ(beyond.mark, M::HD_Stand);
        EXPECT_GT(Reach(beyond.point), reach + 1.0f);
    }
}

TEST_F(StadiumContent, ARollingBallMeetsTheMarkedColliderInItsWay) {
    const float radius = BallPhysicsUtil::cfBallDiameter * 0.5f;
    const struct {
        const char* what;
        float degrees;
        M mark;
    } cases[] = {{"left centre", -20, M::FS_Fence},      {"centre", 0, M::HD_Cement},
                 {"right field", 35, M::FS_Fence},       {"foul, first base", 70, M::HD_Cement},
                 {"foul, third base", -80, M::HD_Cement}, {"behind the plate", 180, M::WB_Web}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The ball's centre rides one radius above the ground, and the path of 200 has to be long
        // enough to cross the walls in the listed directions.
        const Vector3 start{0, radius, 0};
        const Vector3 end = start + Along(c.degrees) * 200.0f;
        Vector3 point, normal;
        Engine::GameObject* object = nullptr;
        Attribute* attribute = nullptr;
        // The results come back through point, object, attribute and normal, so the test stops
        // here if nothing was met.
        ASSERT_TRUE(Match::MatchUtility::IsBallCollideToObject(Mask(L::VisCollision), start, end, point, object,
                                                               attribute, normal, true));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->layer(), static_cast<int>(L::VisCollision));
        ASSERT_NE(attribute, nullptr);
        EXPECT_EQ(attribute->m_MeshAttrib, c.mark);
        // Inside the walls is field; the same line past them is not.
        EXPECT_TRUE(Vesk::Mechanism::Utility::IsFloor(point * 0.9f));
        // Scaling works from the origin: a wall met at distance 100 is probed at 90 and 110.
        EXPECT_FALSE(Vesk::Mechanism::Utility::IsFloor(point * 1.1f));
    }
}

// The ball's own flight over this park.
class StadiumFlight : public BallTest::BallFixture {
protected:
    void SetUp() override {
        BallFixture::SetUp();
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
        Engine::LogCapture log;
        ASSERT_NE(LoadStadium("VS_Stadium01"), nullptr);
        ASSERT_EQ(log.Count(Engine::LogType::Error), 0u);
    }
    void TearDown() override {
        Engine::Resources::SetRoot(previousRoot_);
        Engine::LayerMask::ResetLayerNames();
        BallFixture::TearDown();
    }

private:
    std::filesystem::path previousRoot_;
};

TEST_F(StadiumFlight, LongFlyClearsTheCheckerLinerMeetsTheFenceLowLinerTheMound) {
    // Starts at -1, so the 0 expected below must have been written by the call.
    int index = -1;
    ASSERT_TRUE(Launch({0, 1, 0}, 30, 0, 50));
    ASSERT_TRUE(ball->IsOverFence(index));
    EXPECT_EQ(index, 0);
    // 4.0 is the height the fence test uses for the centre wall, so the fly has to pass above it.
    EXPECT_GT(Flight(0).HomeRun_Pos.y, 4.0f);
    EXPECT_GT(Reach(Flight(0).HomeRun_Pos), 122.0f);

    ASSERT_TRUE(Launch({0, 1, 0}, 6, -30, 80));
    Vector3 point;
    ASSERT_TRUE(ball->IsCollision(point, index));
    EXPECT_EQ(Flight(0).ImpactMesh, M::FS_Fence);
    EXPECT_FALSE(ball->IsOverFence(index));

    // Flight(0) is read again after the new Launch; the mark expected is the one a ray on the
    // Floor layer meets at the mound.
    ASSERT_TRUE(Launch({0, 1, 0}, 1, 0, 40));
    EXPECT_EQ(Flight(0).ImpactMesh, M::MD_Mound);
}

}  // namespace

}  // namespace StadiumContentTestLocal
