#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "tests/mechanism/defense/FielderFixture.h"

#include <gtest/gtest.h>

namespace FielderTest {

namespace DPlayerMoundTestLocal {

namespace {

// A pitcher on a small mound: its top is 0.25 high within 1 m of the plate's centre line, and
// the rest of the mound circle lies over no collider at all.
class PitcherOnMound : public FielderFixture {
protected:
    void SetUp() override {
        FielderFixture::SetUp();
        RegisterGameObjectLayers();
        Engine::GameObject* box = Engine::GameObject::Create("Mound");
        box->SetLayer(static_cast<int>(GameObjectLayer::Floor_Mound));
        box->transform()->SetPosition({0.0f, 0.125f, 18.8f});
        box->AddComponent<Engine::BoxCollider>()->size = {2.0f, 0.25f, 2.0f};
        Engine::Time::SetFixedDeltaTime(0.02f);
    }

    // Switches the check on at the point, then runs one placing step.
    float HeightAfterOneStep(Vector3 start, float lift) {
        DPlayer& p = Fielder(E_PLAYER_POSITION::ePP_P);
        p.SetMoundCheckHeightModify(lift);
        p.SetPosition_Force(start);
        p.Update(0.0f, nullptr);
        EXPECT_TRUE(p.ActivateMoundCheck());
        p.Update(0.02f, nullptr);
        EXPECT_TRUE(p.ActivateMoundCheck());
        return p.FootStepPosY().y;
    }
};

TEST_F(PitcherOnMound, StepStandsOnTheMoundOnceLiftedAndOverAHoleLiftsTwice) {
    struct Case {
        const char* name;
        Vector3 start;
        float lift;
        float height;
    };
    const Case cases[] = {
        {"on the mound top", {0.0f, 0.0f, 18.8f}, 0.1f, 0.35f},
        {"on the mound top, no lift", {0.5f, 3.0f, 18.5f}, 0.0f, 0.25f},
        // Switching on adds the lift once (1.1), each of the step's two placements once more.
        {"over a hole", {0.0f, 1.0f, 21.3f}, 0.1f, 1.3f},
        {"over a hole, no lift", {-2.0f, 0.5f, 18.8f}, 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(HeightAfterOneStep(c.start, c.lift), c.height, 1e-5f);
    }
}

// A fielder whose model has the foot-step bone under its root: the foot is what the mound
// check reads, and what it watches for a move.
class FielderWithFoot : public PitcherOnMound {
protected:
    DPlayer& FielderOnFoot() {
        Engine::GameObject* model = FielderModel();
        Engine::GameObject* root = Engine::GameObject::Create("Root_Dummy");
        root->transform()->SetParent(model->transform(), false);
        Engine::GameObject* pelvis = Engine::GameObject::Create("Bip001 Pelvis");
        pelvis->transform()->SetParent(root->transform(), false);
        return DefenseTest::AddFielder({actors, fielders}, E_PLAYER_POSITION::ePP_SS, model, false, {});
    }
};

// Checked off the mound, the fielder is switched on at the first step his foot stands on it,
// whichever transform above or at the foot moved it there; standing still off it, never.
TEST_F(FielderWithFoot, FootComingOntoTheMoundSwitchesTheCheckOn) {
    struct Case {
        const char* name;
        const char* moved;  // the object moved onto the mound, below the fielder's own
    };
    const Case cases[] = {{"the fielder", ""}, {"the model's root", "Root_Dummy"},
                          {"the foot's bone", "Root_Dummy/Bip001 Pelvis"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DPlayer& p = FielderOnFoot();
        p.SetPosition_Force({0.0f, 0.0f, 30.0f});
        for (int step = 0; step < 3; ++step) {
            p.Update(0.02f * static_cast<float>(step), nullptr);
            ASSERT_FALSE(p.ActivateMoundCheck()) << step;
        }
        Engine::Transform* moved = p.transform();
        if (*c.moved) moved = moved->Find(c.moved);
        ASSERT_NE(moved, nullptr);
        const Vector3 at = moved->position();
        moved->SetPosition({at.x, at.y, at.z - 30.0f + 18.8f});
        p.Update(0.06f, nullptr);
        EXPECT_TRUE(p.ActivateMoundCheck());
    }
}

// The fielder's own object stands 11.2 m from the mound's centre, and the bones below it, or a
// parent above it, bring the foot onto the mound or keep it off: whatever lengthens the offset
// from the fielder's position to his foot counts, and only where the foot really is decides.
TEST_F(FielderWithFoot, FootBroughtOntoTheMoundByItsBonesSwitchesTheCheckOn) {
    struct Case {
        const char* name;
        Vector3 fielderAt;  // local, under the parent
        float fielderScale;
        float parentScale;
        Vector3 rootOffset;
        Vector3 rootEuler;
        float rootScale;
        Vector3 footOffset;
        bool onMound;
    };
    const Case cases[] = {
        {"the foot's own offset", {0, 0, 30}, 1, 1, {}, {}, 1, {0, 0, -11.2f}, true},
        {"the root's offset", {0, 0, 30}, 1, 1, {0, 0, -11.2f}, {}, 1, {}, true},
        {"an upright offset tipped forward", {0, 0, 30}, 1, 1, {}, {-90, 0, 0}, 1, {0, 11.2f, 0}, true},
        {"the root's scale", {0, 0, 30}, 1, 1, {}, {}, 10, {0, 0, -1.12f}, true},
        {"the fielder's scale", {0, 0, 30}, 10, 1, {0, 0, -1.12f}, {}, 1, {}, true},
        {"the parent's scale", {0, 0, 3}, 1, 10, {0, 0, -1.12f}, {}, 1, {}, true},
        {"far bones, foot off the mound", {0, 0, 30}, 1, 1, {0, 0, -6}, {}, 1, {0, 0, 6}, false},
        {"standing on the mound, foot off it", {0, 0, 18.8f}, 1, 1, {}, {}, 1, {3.5f, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DPlayer& p = FielderOnFoot();
        Engine::Transform* fielder = p.transform();
        Engine::GameObject* parent = Engine::GameObject::Create("Stand");
        parent->transform()->SetLocalScale(Vector3::one * c.parentScale);
        fielder->SetParent(parent->transform(), false);
        fielder->SetLocalPosition(c.fielderAt);
        fielder->SetLocalScale(Vector3::one * c.fielderScale);
        Engine::Transform* root = fielder->Find("Root_Dummy");
        root->SetLocalPosition(c.rootOffset);
        root->SetLocalEulerAngles(c.rootEuler);
        root->SetLocalScale(Vector3::one * c.rootScale);
        Engine::Transform* foot = root->Find("Bip001 Pelvis");
        foot->SetLocalPosition(c.footOffset);
        const Vector3 at = foot->position();
        ASSERT_EQ(Vector3::Distance({at.x, 0, at.z}, {0, 0, 18.8f}) < 3.0f, c.onMound) << at.x << " " << at.z;
        p.Update(0.0f, nullptr);
        EXPECT_EQ(p.ActivateMoundCheck(), c.onMound);
    }
}

}  // namespace

}  // namespace DPlayerMoundTestLocal

}  // namespace FielderTest
