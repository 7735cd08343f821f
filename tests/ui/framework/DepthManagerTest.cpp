/*
 * Checks DepthManager, which gives one canvas layer per depth under a root, and
 * CanvasDepthManager, which binds a root to its depth manager and event system. Layers are copies
 * of the DepthUnit template taken from a GameObjectPool on the same root. Initialize has to come
 * first, since it binds the root and fills the pool; without a root or a template, asking for a
 * layer gives null.
 */
#include "ui/framework/DepthManager.h"

#include "base/settings/GameSetting.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/ui/UIFixture.h"
#include "ui/framework/CanvasDepthManager.h"
#include "ui/framework/DepthUnit.h"
#include "ui/framework/GameObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DepthManagerTestLocal {

namespace {

class DepthManagerTest : public UITest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        UseTempResources();
        // The template must be in place before Initialize, which already makes copies of it for
        // the pool.
        CopyShippedResource("UI/Common/DepthUnit.prefab.json");
        root = MakeUIObject("Root_Overlay");
        // A scaled root makes the layer checks meaningful: a layer must have a local scale of one
        // whatever the root's scale is.
        root->transform()->SetLocalScale(Engine::Vector3(2.0f, 2.0f, 2.0f));
        manager = root->AddComponent<DepthManager>();
        manager->Initialize(root);
    }

    Engine::GameObject* root = nullptr;
    DepthManager* manager = nullptr;
};

TEST_F(DepthManagerTest, OneLayerPerDepthNamedWithFourDigitsAndSortedAtItsDepth) {
    struct Case {
        int depth;
        const char* name;
    };
    // The number is padded to four digits but never cut: 1 becomes Depth0001 and 12345 keeps its
    // five digits. The depths are out of order on purpose, as layers may be asked for in any
    // order.
    const Case cases[] = {{970, "Depth0970"}, {5000, "Depth5000"}, {1, "Depth0001"}, {12345, "Depth12345"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        Engine::GameObject* layer = manager->GetDepthObject(c.depth);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->name(), c.name);
        // Asking again for a depth returns the existing layer, which is why eight calls for four
        // depths leave four entries in goList below.
        EXPECT_EQ(manager->GetDepthObject(c.depth), layer);
        EXPECT_EQ(layer->transform()->parent(), root->transform());
        EXPECT_TRUE(layer->activeInHierarchy());

        const auto* unit = layer->GetComponent<DepthUnit>();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->depth, c.depth);
        EXPECT_TRUE(unit->canvas->overrideSorting());
        // The canvas order is the depth itself, so drawing order does not depend on the order of
        // the siblings.
        EXPECT_EQ(unit->canvas->sortingOrder(), c.depth);

        // Stretched over the root at full scale, although the pool attaches flat.
        const auto* rect = static_cast<const Engine::RectTransform*>(layer->transform());
        EXPECT_EQ(rect->anchorMin(), Engine::Vector2(0.0f, 0.0f));
        EXPECT_EQ(rect->anchorMax(), Engine::Vector2(1.0f, 1.0f));
        EXPECT_EQ(rect->offsetMin(), Engine::Vector2(0.0f, 0.0f));
        EXPECT_EQ(rect->offsetMax(), Engine::Vector2(0.0f, 0.0f));
        EXPECT_EQ(layer->transform()->localScale(), Engine::Vector3::one);
        EXPECT_EQ(layer->transform()->localPosition(), Engine::Vector3::zero);
    }
    EXPECT_EQ(manager->goList.size(), 4u);
}

TEST_F(DepthManagerTest, LayersKeepTheirOrderOfMakingUntilOptimized) {
    for (int depth : {940, 920, 5000, 930}) manager->GetDepthObject(depth);
    EXPECT_EQ(ChildNames(root),
              (std::vector<std::string>{"_GoPool_", "Depth0940", "Depth0920", "Depth5000", "Depth0930"}));
    // Optimize reorders the children by depth and puts the pool's holder last; before it, the
    // holder made by Initialize comes first.
    manager->Optimize();
    EXPECT_EQ(ChildNames(root),
              (std::vector<std::string>{"Depth0920", "Depth0930", "Depth0940", "Depth5000", "_GoPool_"}));
}

TEST_F(DepthManagerTest, InitializeBindsOnceWithAPoolOfFour) {
    GameObjectPool* pool = manager->goPool.get();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject(), root);
    EXPECT_EQ(pool->goList.size(), 4u);
    // The pool starts with four copies. Depths 1 to 4 use them up, the fifth adds four more and
    // takes one, which leaves three free.
    for (int depth = 1; depth <= 5; ++depth) manager->GetDepthObject(depth);
    EXPECT_EQ(pool->goList.size(), 3u);  // the fifth layer grew the pool by four

    // A second Initialize with another root is ignored, so layers already handed out keep their
    // root and pool.
    manager->Initialize(MakeUIObject("Other"));
    EXPECT_EQ(manager->goRoot.get(), root);
    EXPECT_EQ(manager->goPool.get(), pool);

    DepthManager* unbound = MakeUIObject("Unbound")->AddComponent<DepthManager>();
    // With a null root nothing is bound, and asking for a layer gives null instead of failing.
    unbound->Initialize(nullptr);
    EXPECT_EQ(unbound->GetDepthObject(930), nullptr);
}

TEST_F(DepthManagerTest, WithoutTheLayerTemplateNoLayerCanBeHad) {
    RemoveResource("UI/Common/DepthUnit.prefab.json");
    // The manager made in SetUp has already loaded the template, so the cache has to be flushed as
    // well for the removal to be noticed.
    AssetLoader::UnLoadResc();
    Engine::GameObject* bare = MakeUIObject("Bare");
    DepthManager* other = bare->AddComponent<DepthManager>();
    Engine::LogCapture log;
    other->Initialize(bare);
    EXPECT_EQ(other->GetDepthObject(930), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[UI] resource load is failed! : DepthUnit"));
}

TEST_F(DepthManagerTest, SortingComparesDepths) {
    DepthUnit* a = MakeUIObject("A")->AddComponent<DepthUnit>();
    DepthUnit* b = MakeUIObject("B")->AddComponent<DepthUnit>();
    a->depth = 930;
    b->depth = 940;
    // Negative puts the first argument earlier: 930 against 940 gives -1, the reverse 1, and equal
    // depths 0.
    EXPECT_EQ(std::vector<int>({DepthManager::Sorting(a, b), DepthManager::Sorting(b, a), DepthManager::Sorting(a, a)}),
              std::vector<int>({-1, 1, 0}));
}

// Uses the same root, which already carries a DepthManager before any CanvasDepthManager is bound
// to it.
class CanvasDepthManagerTest : public DepthManagerTest {};

TEST_F(CanvasDepthManagerTest, BindingAddsWhatTheRootLacksOnly) {
    CanvasDepthManager bound;
    ASSERT_TRUE(bound.Initialize(root));
    EXPECT_TRUE(bound.isValid);
    // Binding takes over the manager already on the root, so layers made through either one share
    // the same list.
    EXPECT_EQ(bound.depthMgr.get(), manager);
    ASSERT_NE(bound.eventSystem.get(), nullptr);
    EXPECT_EQ(root->GetComponents<Engine::EventSystem>().size(), 1u);
    EXPECT_EQ(root->GetComponents<Engine::StandaloneInputModule>().size(), 1u);
    EXPECT_EQ(root->GetComponents<DepthManager>().size(), 1u);

    // A root that already has both gets neither again.
    CanvasDepthManager again;
    ASSERT_TRUE(again.Initialize(root));
    EXPECT_EQ(again.eventSystem.get(), bound.eventSystem.get());
    EXPECT_EQ(root->GetComponents<Engine::EventSystem>().size(), 1u);
    EXPECT_EQ(root->GetComponents<DepthManager>().size(), 1u);

    // This root has a canvas but no DepthManager, so binding must add one and initialize it with
    // this root before Layer can answer.
    Engine::GameObject* fresh = MakeUIObject("Root_Camera");
    fresh->AddComponent<Engine::Canvas>();
    CanvasDepthManager camera;
    ASSERT_TRUE(camera.Initialize(fresh));
    ASSERT_NE(camera.depthMgr.get(), nullptr);
    EXPECT_EQ(camera.depthMgr->goRoot.get(), fresh);
    EXPECT_EQ(camera.GetCanvas(), fresh->GetComponent<Engine::Canvas>());
    EXPECT_EQ(camera.Layer(920)->name(), "Depth0920");
}

TEST_F(CanvasDepthManagerTest, WithoutARootNothingIsBound) {
    CanvasDepthManager none;
    EXPECT_FALSE(none.Initialize(nullptr));
    EXPECT_FALSE(none.isValid);
    EXPECT_EQ(none.GetCanvas(), nullptr);
    EXPECT_EQ(none.Layer(930), nullptr);
    // There is no event system to set here; the call must simply return.
    none.UpdateTouchSens();
}

TEST_F(CanvasDepthManagerTest, TouchSensitivityBecomesTheDragThreshold) {
    struct Case {
        int stored;
        int threshold;
    };
    // Zero and negative values count as unset and become 30; positive ones, down to 1, are taken
    // as they are.
    const Case cases[] = {{0, 30}, {-4, 30}, {12, 12}, {1, 1}};
    CanvasDepthManager bound;
    ASSERT_TRUE(bound.Initialize(root));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        GameSetting::touchSens = c.stored;
        bound.UpdateTouchSens();
        EXPECT_EQ(bound.eventSystem->pixelDragThreshold(), c.threshold);
        // The fallback is also written back to the setting: a stored 0 reads as 30 after the
        // update.
        EXPECT_EQ(GameSetting::GetSetting_Int(SettingType::TouchSens), c.threshold);
    }
}

}  // namespace

}  // namespace DepthManagerTestLocal
