/*
 * Checks notice handling at two levels: a GameNewNotiList built directly for one kind, and the
 * shared GameNotiManager, which holds one list per kind and drives the marks of the icon
 * components. Notices enter through Add or AddData, are switched off by the read calls, and show
 * up again in Find, IsAlret, the counts and the marks' active state. The manager is process-wide
 * state, so the fixture destroys it and resets the application on both sides of each test.
 */
#include "core/notifications/GameNotiIconUI.h"
#include "core/notifications/GameNotiManager.h"
#include "core/notifications/GameNotification.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace GameNotiManagerTestLocal {

namespace {

std::shared_ptr<GameNotification> Noti(GameNotiType kind, int value, bool active) {
    return std::make_shared<GameNotification>(kind, value, active);
}

class GameNotiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::Reset();
        GameNotiManager::Inst().Destory();
    }
    void TearDown() override {
        GameNotiManager::Inst().Destory();
        Engine::Application::Reset();
    }
};

// With notices 10 and 20 in the list, Quest_New asked for 99 still gives 10, the first one added,
// because its value is ignored. EmblemIcon compares values, so 20 gives the second notice and 99
// gives none.
TEST_F(GameNotiTest, PlainKindsMatchAnyValueAndKeyedKindsMatchByValue) {
    struct Case {
        GameNotiType kind;
        int asked;
        int found;  // the value of the notice found, or -1 for none
    };
    const Case cases[] = {
        {GameNotiType::Quest_New, 99, 10}, {GameNotiType::Account_New, 0, 10},
        {GameNotiType::EmblemIcon, 20, 20}, {GameNotiType::EmblemIcon, 99, -1},
        {GameNotiType::Max, 20, 20},        {GameNotiType::Max, 30, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        GameNewNotiList list(c.kind);
        // An empty list finds nothing, even for a kind that ignores the value.
        EXPECT_EQ(list.Find(c.asked), nullptr);
        list.Add(Noti(c.kind, 10, true));
        list.Add(Noti(c.kind, 20, true));
        const auto found = list.Find(c.asked);
        EXPECT_EQ(found ? found->notiValue() : -1, c.found);
    }
    // The static overload takes only a kind: true for Account_New, which ignores values, false for
    // Max, which compares them.
    EXPECT_TRUE(GameNewNotiList::Find(GameNotiType::Account_New));
    EXPECT_FALSE(GameNewNotiList::Find(GameNotiType::Max));
}

TEST_F(GameNotiTest, ListAddOfAnInactiveMatchRemovesIt) {
    GameNewNotiList list(GameNotiType::EmblemIcon);
    list.Add(Noti(GameNotiType::EmblemIcon, 1, true));
    list.Add(Noti(GameNotiType::EmblemIcon, 2, true));
    list.Add(Noti(GameNotiType::EmblemIcon, 1, true));  // matching and active: no change
    ASSERT_EQ(list.lstNotis.size(), 2u);
    // An inactive notice that matches acts as a removal: 1 goes and only 2 is left.
    list.Add(Noti(GameNotiType::EmblemIcon, 1, false));
    ASSERT_EQ(list.lstNotis.size(), 1u);
    EXPECT_EQ(list.lstNotis[0]->notiValue(), 2);
    list.Add(Noti(GameNotiType::EmblemIcon, 3, false));  // no match: kept, inactive
    EXPECT_EQ(list.lstNotis.size(), 2u);
    // One active notice is enough: 2 is active while 3 is not.
    EXPECT_TRUE(list.IsAlret());
    // Refresh(true) drops the inactive 3 and keeps 2, which the next calls still find.
    list.Refresh(true);
    ASSERT_EQ(list.lstNotis.size(), 1u);
    // Reading switches the notice off but leaves it in the list, so Remove(2) below still
    // succeeds.
    EXPECT_TRUE(list.Read(2));
    EXPECT_FALSE(list.IsAlret());
    EXPECT_FALSE(list.Remove(7));
    EXPECT_TRUE(list.Remove(2));
    EXPECT_FALSE(list.ReadAll());
}

TEST_F(GameNotiTest, ManagerAddOnAnExistingKindOnlySwitchesItsNotices) {
    GameNotiManager& mgr = GameNotiManager::Inst();
    for (GameNotiType kind : {GameNotiType::Lineup_New, GameNotiType::EmblemIcon}) {
        SCOPED_TRACE(static_cast<int>(kind));
        GameNotiManager::AddData(kind, 5, true);
        // The list already holds a notice, so 6 is not stored; its false switches the notice with
        // value 5 off. This holds for EmblemIcon too, although that kind compares values in a
        // list.
        GameNotiManager::AddData(kind, 6, false);
        GameNewNotiList* list = mgr.FindNotiList(kind);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->lstNotis.size(), 1u);
        EXPECT_EQ(list->lstNotis[0]->notiValue(), 5);
        EXPECT_FALSE(list->IsAlret());
        GameNotiManager::AddData(kind, 7, true);
        EXPECT_EQ(list->lstNotis.size(), 1u);
        EXPECT_TRUE(list->IsAlret());
    }
    // Three AddData calls for each of two kinds leave one list per kind.
    EXPECT_EQ(mgr.notiCount(), 2);
}

TEST_F(GameNotiTest, AddDataAcceptsKindsZeroToSevenOnly) {
    for (int kind : {-1, 8, 100}) GameNotiManager::AddData(static_cast<GameNotiType>(kind), 1, true);
    EXPECT_EQ(GameNotiManager::Inst().notiCount(), 0);
    for (int kind = 0; kind <= 7; ++kind) GameNotiManager::AddData(static_cast<GameNotiType>(kind), 1, true);
    EXPECT_EQ(GameNotiManager::Inst().notiCount(), 8);
    // Max is itself an accepted kind within 0 to 7, so it holds a notice that can be read.
    EXPECT_TRUE(GameNotiManager::ReadData(GameNotiType::Max));
    EXPECT_FALSE(GameNotiManager::Inst().IsAlret(GameNotiType::Max));
    // EmblemIcon was stored with value 1, so asking for 2 reads nothing.
    EXPECT_FALSE(GameNotiManager::ReadData(GameNotiType::EmblemIcon, 2));
    EXPECT_TRUE(GameNotiManager::ReadData(GameNotiType::EmblemIcon, 1));
}

TEST_F(GameNotiTest, MarksFollowTheirKindAndInitializeKeepsTheNotices) {
    auto makeIcon = [](GameNotiType kind) {
        Engine::GameObject* go = Engine::GameObject::Create("Icon");
        Engine::GameObject* mark = Engine::GameObject::Create("Mark");
        mark->transform()->SetParent(go->transform(), false);
        auto* icon = go->AddComponent<GameNotiIconUI>();
        icon->notiType = kind;
        icon->icon = mark;
        return icon;
    };
    GameNotiManager::AddData(GameNotiType::Season_End, 0, true);
    GameNotiIconUI* season = makeIcon(GameNotiType::Season_End);
    GameNotiIconUI* shop = makeIcon(GameNotiType::Shop_End);
    // After this frame both icons stand in lstMark and their marks show the state of their kinds,
    // including the notice added before the icons existed.
    Engine::Application::RunFrame();
    EXPECT_TRUE(season->MarkIcon()->activeSelf());
    EXPECT_FALSE(shop->MarkIcon()->activeSelf());
    EXPECT_EQ(GameNotiManager::Inst().lstMark.size(), 2u);

    GameNotiManager::Inst().Read(GameNotiType::Season_End);
    // Brings the marks in line with the notices at once, without running another frame.
    GameNotiManager::Inst().CheckNotiMark();
    EXPECT_FALSE(season->MarkIcon()->activeSelf());

    // Initialize forgets the registered marks, but the Season_End notice stays, hence the count of
    // 1.
    EXPECT_TRUE(GameNotiManager::Inst().Initialize());
    EXPECT_TRUE(GameNotiManager::Inst().lstMark.empty());
    EXPECT_EQ(GameNotiManager::Inst().notiCount(), 1);
}

}  // namespace

}  // namespace GameNotiManagerTestLocal
