/*
 * Checks GameObjectPool, which keeps copies of a template in an inactive holder under its owner
 * and hands them out oldest first. New takes a copy from the free list, AddChild also attaches and
 * shows it, and Delete or Remove hide copies and queue them again. An empty list is refilled by
 * the growth step. The tests read the free list and the holder's children side by side, because
 * New changes only the first.
 */
#include "ui/framework/GameObjectPool.h"

#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameObjectPoolTestLocal {

namespace {

using UITest::UIFixture;

class GameObjectPoolTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        owner = MakeUIObject("List");
        // Layer 5 is passed on to the holder and the copies, so the tests can tell the pool's
        // layer from a parent's 9 or a foreign object's 2.
        owner->SetLayer(5);
        item = MakeUIObject("Item");
        // The child shows whether a layer change reaches below the root of a copy.
        MakeUIObject("Icon", item);
    }

    // The free copies, by object, oldest first.
    std::vector<Engine::GameObject*> Free(const GameObjectPool& pool) const {
        std::vector<Engine::GameObject*> out;
        for (const auto& go : pool.goList) out.push_back(go.get());
        return out;
    }

    Engine::GameObject* owner = nullptr;
    Engine::GameObject* item = nullptr;
};

TEST_F(GameObjectPoolTest, SettingMakesAHiddenHolderWithTheInitialCopiesOnce) {
    // The last two arguments are the number of initial copies, 3, and the growth step, 2.
    GameObjectPool* pool = GameObjectPool::MakeComponent(owner, item, 3, 2);
    ASSERT_NE(pool, nullptr);

    Engine::GameObject* holder = pool->goRoot.get();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "_GoPool_");
    EXPECT_EQ(holder->transform()->parent(), owner->transform());
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(holder->layer(), 5);
    EXPECT_EQ(ChildNames(holder), (std::vector<std::string>{"Item(Clone)", "Item(Clone)", "Item(Clone)"}));
    for (Engine::GameObject* copy : Free(*pool)) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->layer(), 5);
        EXPECT_EQ(copy->transform()->parent(), holder->transform());
    }

    // Setting a pool that is already set makes no further copies: the list stays at 3 rather than
    // growing to 6.
    pool->Setting(item, 3, 2);
    EXPECT_EQ(pool->goList.size(), 3u);
    EXPECT_EQ(holder->transform()->childCount(), 3);
}

TEST_F(GameObjectPoolTest, NewHandsOutTheOldestAndGrowsByStepsWhenDry) {
    GameObjectPool* pool = GameObjectPool::MakeComponent(owner, item, 2, 3);
    // The list is recorded before any New, since New removes entries from it.
    const std::vector<Engine::GameObject*> first = Free(*pool);

    EXPECT_EQ(pool->New(), first[0]);
    EXPECT_EQ(pool->New(), first[1]);
    EXPECT_TRUE(pool->goList.empty());

    // The two initial copies are gone, so this call makes three and takes one: two stay free, and
    // the holder has 2 + 3 = 5 children.
    Engine::GameObject* grown = pool->New();
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(pool->goList.size(), 2u);
    // Taking alone moves nothing: the two taken first are still in the holder.
    EXPECT_EQ(pool->goRoot->transform()->childCount(), 5);
}

TEST_F(GameObjectPoolTest, WithoutATemplateNothingIsMade) {
    // A missing template still gives a pool with its holder; only the copies are lacking. A
    // missing owner, further down, gives no pool at all.
    GameObjectPool* pool = GameObjectPool::MakeComponent(owner, nullptr, 3, 2);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->New(), nullptr);
    EXPECT_TRUE(pool->goList.empty());
    EXPECT_EQ(pool->goRoot->transform()->childCount(), 0);

    Engine::LogCapture log;
    EXPECT_EQ(GameObjectPool::MakeComponent(nullptr, item, 1, 1), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, " >>> [GameObjectPool] component add failed!!"));
}

TEST_F(GameObjectPoolTest, AddChildFormsAttachWithTheirOwnScaleAndLayerRules) {
    struct Case {
        const char* form;
        Engine::Vector3 scale;
        int layer;
    };
    const Case cases[] = {
        {"object", {1.0f, 1.0f, 0.0f}, 9},
        {"transform", {1.0f, 1.0f, 0.0f}, 9},
        {"rect", {1.0f, 1.0f, 1.0f}, 5},
    };
    // One initial copy and a step of one: the first case uses the initial copy, the next two each
    // make the pool grow.
    GameObjectPool* pool = GameObjectPool::MakeComponent(owner, item, 1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Engine::GameObject* parent = MakeUIObject(std::string("Parent-") + c.form);
        parent->SetLayer(9);
        Engine::GameObject* copy = nullptr;
        if (std::string(c.form) == "object") copy = pool->AddChild(parent);
        if (std::string(c.form) == "transform") copy = pool->AddChild(parent->transform());
        if (std::string(c.form) == "rect") {
            // transform() is typed as the base, so the cast is needed to choose the RectTransform
            // overload, which keeps full scale and the pool's layer.
            copy = pool->AddChild(static_cast<Engine::RectTransform*>(parent->transform()));
        }
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->activeInHierarchy());
        EXPECT_EQ(copy->transform()->parent(), parent->transform());
        EXPECT_EQ(copy->transform()->localScale(), c.scale);
        EXPECT_EQ(copy->transform()->localPosition(), Engine::Vector3::zero);
        EXPECT_EQ(copy->layer(), c.layer);
        // The object and transform forms hand the parent's 9 down to Icon. In the rect form the
        // copy keeps the pool's 5 and Icon its own 0, so the pool sets its layer on the copy's
        // root alone.
        EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->layer(), c.layer == 9 ? 9 : 0);
    }
}

TEST_F(GameObjectPoolTest, AddChildWithoutAParentLeavesTheCopyHiddenInTheHolder) {
    GameObjectPool* pool = GameObjectPool::MakeComponent(owner, item, 1, 1);
    // A bare nullptr would fit several AddChild overloads; the cast picks the GameObject one.
    Engine::GameObject* copy = pool->AddChild(static_cast<Engine::GameObject*>(nullptr));
    ASSERT_NE(copy, nullptr);
    // The copy is switched on itself, but the inactive holder above it keeps it out of sight.
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_FALSE(copy->activeInHierarchy());
    EXPECT_EQ(copy->transform()->parent(), pool->goRoot->transform());
}

TEST_F(GameObjectPoolTest, TypedAddChildGivesTheCopysComponent) {
    // Added before the pool exists, so that the copies carry the component.
    item->AddComponent<UITest::ProbeUI>();
    GameObjectPool* pool = GameObjectPool::MakeComponent(owner, item, 1, 1);
    Engine::GameObject* parent = MakeUIObject("Parent");
    auto* screen = pool->AddChild<UITest::ProbeUI>(parent);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->transform()->parent(), parent->transform());
    // Asking for a type the copy lacks gives null; the component is not added.
    EXPECT_EQ(pool->AddChild<UITest::OtherUI>(parent), nullptr);
}

TEST_F(GameObjectPoolTest, GivingBackHidesAndQueuesEachCopyOnce) {
    GameObjectPool* pool = GameObjectPool::MakeComponent(owner, item, 2, 1);
    Engine::GameObject* parent = MakeUIObject("Parent");
    Engine::GameObject* a = pool->AddChild(parent);
    Engine::GameObject* b = pool->AddChild(parent);

    pool->Delete(b);
    pool->Delete(b);  // already free: ignored, or it would be handed out twice
    pool->Delete(nullptr);
    // Three Delete calls leave a single entry: the repeated one and the null are ignored.
    EXPECT_EQ(Free(*pool), (std::vector<Engine::GameObject*>{b}));
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->transform()->parent(), pool->goRoot->transform());

    EXPECT_EQ(pool->New(), b);
    // b was the only free copy, so this second New grows the pool and gives a fresh copy. a is
    // still in use and must not come back.
    EXPECT_NE(pool->New(), a);
}

TEST_F(GameObjectPoolTest, RemoveGivesBackEveryChildForeignOnesIncluded) {
    GameObjectPool* pool = GameObjectPool::MakeComponent(owner, item, 1, 1);
    Engine::GameObject* parent = MakeUIObject("Parent");
    Engine::GameObject* own = pool->AddChild(parent);
    Engine::GameObject* foreign = MakeUIObject("Foreign", parent);
    // A layer unlike the pool's 5 shows that a foreign child is brought to the pool's layer when
    // it is taken in.
    foreign->SetLayer(2);

    EXPECT_TRUE(pool->Remove(parent));
    EXPECT_EQ(parent->transform()->childCount(), 0);
    // Children are queued in sibling order, so own comes before foreign.
    EXPECT_EQ(Free(*pool), (std::vector<Engine::GameObject*>{own, foreign}));
    EXPECT_EQ(foreign->layer(), 5);
    EXPECT_FALSE(foreign->activeSelf());

    // With no children left there is nothing to give back, and the result is false.
    EXPECT_FALSE(pool->Remove(parent));
    // Takes own off the front of the list, so the next AddChild hands out the foreign object as if
    // it were a copy.
    pool->New();
    EXPECT_EQ(pool->AddChild(parent), foreign);
}

}  // namespace

}  // namespace GameObjectPoolTestLocal
