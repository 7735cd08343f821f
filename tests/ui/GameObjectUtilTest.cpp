// Kept in this test program: it builds with UIFixture.cpp.
#include "base/scene/GameObjectUtil.h"

#include "UIFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameObjectUtilTestLocal {

namespace {

using UITest::ProbeUI;
using UITest::UIFixture;

// Root
//   Panel                  (ProbeUI, inactive)
//     Target               (no screen)
//       Deep               (ProbeUI)
//   Target                 (ProbeUI)
//   Target1
class GameObjectUtilTest : public UIFixture {
protected:
    // The order of creation is the sibling order the searches below rely on. Panel and its branch
    // come before the second Target, so a depth-first walk from Root goes Panel, Target, Deep,
    // Target, Target1. Panel is switched off so that the walks have an inactive object to pass
    // through.
    void SetUp() override {
        UIFixture::SetUp();
        root = MakeUIObject("Root");
        panel = MakeUIObject("Panel", root);
        panel->AddComponent<ProbeUI>();
        panel->SetActive(false);
        firstTarget = MakeUIObject("Target", panel);
        deep = MakeUIObject("Deep", firstTarget);
        deep->AddComponent<ProbeUI>();
        secondTarget = MakeUIObject("Target", root);
        secondTarget->AddComponent<ProbeUI>();
        MakeUIObject("Target1", root);
    }

    // googletest builds a new fixture for each test and SetUp fills these again, so a test may
    // reparent or rename the objects without touching the next one.
    Engine::GameObject* root = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::GameObject* firstTarget = nullptr;
    Engine::GameObject* deep = nullptr;
    Engine::GameObject* secondTarget = nullptr;
};

TEST_F(GameObjectUtilTest, FindChildByNameIsDepthFirstWithTheRootFirstAndWholeNames) {
    EXPECT_EQ(GameObjectUtil::FindChildByName(root, "Target"), firstTarget);
    EXPECT_EQ(GameObjectUtil::FindChildByName(root, "Root"), root);
    // "Targe" is the beginning of three names in the tree, so a prefix match would return an
    // object here.
    EXPECT_EQ(GameObjectUtil::FindChildByName(root, "Targe"), nullptr);
    EXPECT_EQ(GameObjectUtil::FindChildByName(root, "Deep"), deep);
    // The cast gives the null argument the GameObject pointer type that the call would otherwise
    // have to deduce from nullptr. A missing root gives a null result.
    EXPECT_EQ(GameObjectUtil::FindChildByName(static_cast<Engine::GameObject*>(nullptr), "Deep"), nullptr);
}

TEST_F(GameObjectUtilTest, ComponentByNameStopsAtTheFirstNamedObjectOfEachSubtree) {
    // The first "Target" has no screen and its "Deep" is not searched; the second one answers.
    EXPECT_EQ(GameObjectUtil::FindChildComponentByName<ProbeUI>(root->transform(), "Target"),
              secondTarget->GetComponent<ProbeUI>());
    // Deep is two levels below Panel, which shows that the name search goes down through the
    // inactive Panel and a parent without a ProbeUI.
    EXPECT_EQ(GameObjectUtil::FindChildComponentByName<ProbeUI>(root->transform(), "Deep"),
              deep->GetComponent<ProbeUI>());
    // Target1 exists but carries no ProbeUI. A matching name without the component gives null, not
    // the component of some other object.
    EXPECT_EQ(GameObjectUtil::FindChildComponentByName<ProbeUI>(root->transform(), "Target1"), nullptr);
}

TEST_F(GameObjectUtilTest, ComponentSearchesGoParentsFirstThroughInactiveObjects) {
    // Panel and Deep both carry a ProbeUI. The parent's is returned, although Panel is inactive.
    EXPECT_EQ(GameObjectUtil::FindChildInComponent<ProbeUI>(root->transform()), panel->GetComponent<ProbeUI>());
    // The starting object has no ProbeUI of its own, so the search moves on to its child.
    EXPECT_EQ(GameObjectUtil::FindChildInComponent<ProbeUI>(firstTarget->transform()), deep->GetComponent<ProbeUI>());

    // The plural form fills the caller's vector in walk order: Panel, then Deep inside it, then
    // the second Target. Sorting by depth would put Deep last.
    std::vector<ProbeUI*> all;
    GameObjectUtil::FindChildInComponents<ProbeUI>(root->transform(), all);
    EXPECT_EQ(all, (std::vector<ProbeUI*>{panel->GetComponent<ProbeUI>(), deep->GetComponent<ProbeUI>(),
                                          secondTarget->GetComponent<ProbeUI>()}));
}

TEST_F(GameObjectUtilTest, IterateChildrenWalksPreOrderAndReadsTheCountAgain) {
    std::vector<std::string> flat;
    // With false as the last argument the callback gets the direct children alone. Root itself is
    // not reported, and Deep is left out.
    GameObjectUtil::IterateChildren(root, [&](Engine::GameObject* go) { flat.push_back(go->name()); }, false);
    EXPECT_EQ(flat, (std::vector<std::string>{"Panel", "Target", "Target1"}));

    std::vector<std::string> all;
    GameObjectUtil::IterateChildren(
        root,
        [&](Engine::GameObject* go) {
            all.push_back(go->name());
            // Target1 is the last of Root's three children when this adds a fourth. The loop has
            // to compare its index with the current child count to reach "Added"; a count of 3
            // taken at the start would end the list at Target1.
            if (go->name() == "Target1") MakeUIObject("Added", root);
        },
        true);
    EXPECT_EQ(all, (std::vector<std::string>{"Panel", "Target", "Deep", "Target", "Target1", "Added"}));
}

TEST_F(GameObjectUtilTest, AddChildCopiesUnderTheRootAndTheTypedFormPrefersAnExistingComponent) {
    Engine::GameObject* list = MakeUIObject("List");
    // The list is scaled by 2 to tell two rules apart. Keeping the copy's world size of 1 would
    // need a local scale of 0.5, whereas the expected local scale of one lets the copy grow with
    // the list.
    list->transform()->SetLocalScale(Engine::Vector3(2.0f, 2.0f, 2.0f));
    Engine::GameObject* copy = GameObjectUtil::AddChild(list->transform(), secondTarget);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Target(Clone)");
    EXPECT_EQ(copy->transform()->parent(), list->transform());
    EXPECT_EQ(copy->transform()->localScale(), Engine::Vector3::one);
    EXPECT_EQ(copy->transform()->localPosition(), Engine::Vector3::zero);

    // The list already holds the copy, whose ProbeUI was cloned from secondTarget. The typed form
    // returns that component and makes no second copy, so the child count stays at 1.
    EXPECT_EQ(GameObjectUtil::AddChild<ProbeUI>(list->transform(), secondTarget), copy->GetComponent<ProbeUI>());
    EXPECT_EQ(list->transform()->childCount(), 1);
}

TEST_F(GameObjectUtilTest, AttachRulesDifferInPoseScaleAndLayer) {
    struct Case {
        const char* rule;
        // A plain child is made with MakeObject and so has no RectTransform. AttachObject_UGUI
        // refuses it, returns false and leaves its parent, scale and rotation as they were.
        bool plainChild;
        bool attached;
        Engine::Vector3 scale;
        // Keeping the world rotation means subtracting the parent's turn: 30 - 90 = -60. A value
        // of 30 means the local rotation was kept, and 0 means it was reset.
        float localYaw;  // the child's local rotation about y after the attach
        // The parent is on layer 7. AttachUIObject is the one rule here that passes the layer on;
        // after the others the child is still on 0.
        int layer;
    };
    // The parent is turned 90 degrees about y; the child starts at the top, turned 30 degrees.
    const Case cases[] = {
        {"AttachObject", false, true, {1, 1, 1}, -60.0f, 0},
        {"AttachObjectZero", false, true, {1, 1, 1}, 0.0f, 0},
        {"AttachObject_UGUI", false, true, {1, 1, 1}, 30.0f, 0},
        {"AttachObject_UGUI", true, false, {2, 2, 2}, 30.0f, 0},
        {"AttachUIObject", false, true, {1, 1, 0}, -60.0f, 7},
    };
    // Parent and child are made anew for each row, so no pose, scale or layer carries over from
    // the rule before.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + (c.plainChild ? " plain" : ""));
        Engine::GameObject* parent = MakeUIObject("Parent");
        parent->SetLayer(7);
        parent->transform()->SetLocalPosition(Engine::Vector3(5.0f, 0.0f, 0.0f));
        parent->transform()->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        Engine::GameObject* child = c.plainChild ? MakeObject("Child") : MakeUIObject("Child");
        // Rotation, scale and position are set while the child has no parent, so local and world
        // values agree at this point and the expected results can be worked out from these
        // numbers.
        child->transform()->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
        child->transform()->SetLocalScale(Engine::Vector3(2.0f, 2.0f, 2.0f));
        child->transform()->SetLocalPosition(Engine::Vector3(1.0f, 2.0f, 3.0f));

        const std::string rule = c.rule;
        bool attached = false;
        if (rule == "AttachObject") attached = GameObjectUtil::AttachObject(parent, child);
        if (rule == "AttachObjectZero") attached = GameObjectUtil::AttachObjectZero(parent, child);
        if (rule == "AttachObject_UGUI") attached = GameObjectUtil::AttachObject_UGUI(parent, child);
        if (rule == "AttachUIObject") attached = GameObjectUtil::AttachUIObject(parent, child);

        EXPECT_EQ(attached, c.attached);
        // Comparing with c.attached covers both outcomes: an accepted child must sit under the
        // parent, and a refused one must not.
        EXPECT_EQ(child->transform()->parent() == parent->transform(), c.attached);
        EXPECT_EQ(child->transform()->localScale(), c.scale);
        // The plain attaches put the child on the parent's origin; a UI object keeps the place
        // its anchors give it.
        const bool keepsPlace = rule == "AttachObject_UGUI";
        if (c.attached) {
            EXPECT_EQ(child->transform()->localPosition(), keepsPlace ? Engine::Vector3(1.0f, 2.0f, 3.0f) : Engine::Vector3::zero);
        }
        // Measuring the angle between the two rotations avoids comparing Euler values, where -60
        // and 300 degrees are the same turn.
        const float yaw = Engine::Quaternion::Angle(child->transform()->localRotation(),
                                                     Engine::Quaternion::Euler(0.0f, c.localYaw, 0.0f));
        EXPECT_NEAR(yaw, 0.0f, 0.01f);
        EXPECT_EQ(child->layer(), c.layer);
    }
}

TEST_F(GameObjectUtilTest, AttachObject_UGUIKeepsATemplatesAnchoredPlacement) {
    // A bar anchored along the top of a 1280 x 720 root, and one 300 above the bottom edge of a
    // centre anchor: both keep where their templates put them.
    Engine::GameObject* screen = MakeUIObject("Screen");
    auto* screenRect = static_cast<Engine::RectTransform*>(screen->transform());
    // The root is 720 high around its centre, so its top edge lies at 360.
    screenRect->SetSizeDelta({1280.0f, 720.0f});
    struct Case {
        const char* name;
        // The size is added to the span between the anchors. TopBar's anchors run from 0 to 1 in
        // x, so a width of 0 fills all 1280 units, while its anchors meet in y, so 80 is the full
        // height.
        Engine::Vector2 anchorMin, anchorMax, pivot, anchored, size;
        // TopBar hangs by its upper edge from the root's top: 720 / 2 = 360. BottomBar has its
        // middle at -300 and is 120 high, so its upper edge is at -300 + 60 = -240.
        float top;  // the attached rectangle's upper edge, from the root's centre
    };
    const Case cases[] = {
        {"TopBar", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 80.0f}, 360.0f},
        {"BottomBar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -300.0f}, {1280.0f, 120.0f}, -240.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* bar = MakeUIObject(c.name);
        auto* rect = static_cast<Engine::RectTransform*>(bar->transform());
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.size);
        rect->SetAnchoredPosition(c.anchored);
        // The attach has to bring this scale back to one. At 2 the BottomBar would reach 120 above
        // its pivot and end at -180 instead of -240.
        rect->SetLocalScale(Engine::Vector3(2.0f, 2.0f, 2.0f));
        ASSERT_TRUE(GameObjectUtil::AttachObject_UGUI(screen, bar));
        EXPECT_EQ(rect->anchoredPosition(), c.anchored);
        EXPECT_EQ(rect->localScale(), Engine::Vector3::one);
        EXPECT_FLOAT_EQ(rect->GetWorldCorners()[1].y, c.top);
    }
}

TEST_F(GameObjectUtilTest, AttachWithAMissingSideDoesNothing) {
    EXPECT_FALSE(GameObjectUtil::AttachObject(nullptr, deep));
    EXPECT_FALSE(GameObjectUtil::AttachObjectZero(root, nullptr));
    EXPECT_FALSE(GameObjectUtil::AttachObject_UGUI(nullptr, deep));
    EXPECT_FALSE(GameObjectUtil::AttachUIObject(root, nullptr));
    // Two of the refused calls were given deep as the child, so its old parent shows that a failed
    // attach does not detach it first.
    EXPECT_EQ(deep->transform()->parent(), firstTarget->transform());
}

TEST_F(GameObjectUtilTest, LayersReachDescendantsOnlyWhenAsked) {
    Engine::GameObject* parent = MakeUIObject("Parent");
    parent->SetLayer(4);
    // This also moves the first Target, with Deep below it, out of Panel. With false, Target takes
    // the parent's layer 4 and Deep stays on 0.
    GameObjectUtil::AttachUIObject(parent, firstTarget, false);
    EXPECT_EQ(std::vector<int>({firstTarget->layer(), deep->layer()}), std::vector<int>({4, 0}));
    Engine::GameObject* other = MakeUIObject("Other");
    Engine::GameObject* leaf = MakeUIObject("Leaf", other);
    GameObjectUtil::AttachUIObject(parent, other, true);
    EXPECT_EQ(std::vector<int>({other->layer(), leaf->layer()}), std::vector<int>({4, 4}));

    GameObjectUtil::SetLayer(root, 3, false);
    // Panel has no children left after the move above, so this checks the object itself. The call
    // on Root before it must not have reached the second Target, which is why 0 is expected there.
    GameObjectUtil::SetLayer(panel, 6, true);
    GameObjectUtil::SetLayer(nullptr, 6, true);
    EXPECT_EQ(std::vector<int>({root->layer(), panel->layer(), secondTarget->layer()}), std::vector<int>({3, 6, 0}));
}

TEST_F(GameObjectUtilTest, IsParentObjectHoldsForItselfAndAncestorsOnly) {
    // The possible ancestor is the first argument. The chain from Deep goes up through Target and
    // Panel to Root, and the inactive Panel does not break it.
    EXPECT_TRUE(GameObjectUtil::IsParentObject(root, deep));
    EXPECT_TRUE(GameObjectUtil::IsParentObject(deep, deep));
    EXPECT_FALSE(GameObjectUtil::IsParentObject(deep, root));
    // The second Target lies on another branch; sharing Root as an ancestor is not enough.
    EXPECT_FALSE(GameObjectUtil::IsParentObject(secondTarget, deep));
    EXPECT_FALSE(GameObjectUtil::IsParentObject(nullptr, deep));
}

TEST_F(GameObjectUtilTest, ParentsScaleMultipliesRectParentsBelowTheMainManager) {
    Engine::GameObject* mainObject = MakeUIObject("MainUI");
    UIManager* manager = mainObject->AddComponent<UIManager>();
    // This makes MainUI the end of the walk, so its own scale of 10 must not enter the product.
    UIManager::SetUiMainMgr(manager);
    Engine::GameObject* canvas = MakeUIObject("Canvas", mainObject);
    Engine::GameObject* panelRect = MakeUIObject("Panel", canvas);
    Engine::GameObject* item = MakeUIObject("Item", panelRect);
    mainObject->transform()->SetLocalScale(Engine::Vector3(10.0f, 10.0f, 10.0f));
    canvas->transform()->SetLocalScale(Engine::Vector3(3.0f, 1.0f, 1.0f));
    panelRect->transform()->SetLocalScale(Engine::Vector3(0.5f, 2.0f, 1.0f));
    item->transform()->SetLocalScale(Engine::Vector3(4.0f, 1.0f, 0.0f));
    // The cast is unchecked and holds because MakeUIObject gave the item a RectTransform.
    auto* itemRect = static_cast<Engine::RectTransform*>(item->transform());
    // The item's own scale counts too. In x: 4 * 0.5 * 3 = 6, in y: 1 * 2 * 1 = 2, in z: 0. With
    // MainUI included it would be (60, 20, 0).
    EXPECT_EQ(UIUtil::GetParentsScale(itemRect), Engine::Vector3(6.0f, 2.0f, 0.0f));

    // A plain transform in the chain ends the walk as well.
    Engine::GameObject* plain = MakeObject("Plain", panelRect);
    plain->transform()->SetLocalScale(Engine::Vector3(7.0f, 7.0f, 7.0f));
    // Passing false keeps the item's local scale. The walk then stops at Plain, and neither its 7
    // nor the scales of Panel and Canvas above it are multiplied in.
    item->transform()->SetParent(plain->transform(), false);
    EXPECT_EQ(UIUtil::GetParentsScale(itemRect), Engine::Vector3(4.0f, 1.0f, 0.0f));
}

TEST_F(GameObjectUtilTest, SetActiveAndSetPositionIgnoreNone) {
    GameObjectUtil::SetActive(nullptr, true);
    GameObjectUtil::SetPosition(nullptr, Engine::Vector3::one);
    GameObjectUtil::SetActive(panel, true);
    // The position is read back in world space, below several parents.
    GameObjectUtil::SetPosition(deep, Engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(deep->transform()->position(), Engine::Vector3(1.0f, 2.0f, 3.0f));
}

}  // namespace

}  // namespace GameObjectUtilTestLocal
