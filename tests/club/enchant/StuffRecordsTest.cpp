/*
 * Exercises the records behind the equipment screens against a small set of in-memory tables. A
 * card is wrapped in a PlayerDetail::StuffInfo, which answers whether it is a pitcher and finds
 * the worn equipment of a slot through the card and StuffManager together. ChangeStuffInfo is then
 * fed slots and materials to see which state it keeps. A last test needs no tables and runs
 * StuffAdjust on a bare game object. The fixture loads the tables before StuffManager starts and
 * stops the manager before the tables go.
 */
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseStuffment.h"
#include "club/enchant/PlayerDetailChangeStuffInfo.h"
#include "club/enchant/PlayerDetailStuffInfo.h"
#include "club/enchant/StuffAdjust.h"
#include "club/stuff/StuffBase.h"
#include "club/stuff/StuffManager.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tests/club/card/CardTableFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace StuffRecordsTestLocal {

// Cards of every main position: the PlayerTBL default rows with the position column changed.
class StuffRecords : public CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        std::string players;
        // Card ids run from 2000 to 2012 and the last part of the id is the position, so 2006 is
        // the card with position 6.
        for (int pos = 0; pos <= 12; ++pos) {
            players += std::to_string(2000 + pos) + ",600,1,1,2023,1,202301,310101,7," + std::to_string(pos) +
                       ",0,0,0,photo,cheer,11,1\n";
        }
        LoadTables({{"Player", players},
                    {"StuffList", "3101,6,1,2,0,0,icon,0,0,0,0,0,bg\n3104,8,3,2,1,0,icon,0,0,0,0,0,bg\n"}});
        StuffManager::Initialize();
    }
    void TearDown() override {
        StuffManager::Destroy();
        CardTableFixture::TearDown();
    }
};

TEST_F(StuffRecords, IsPitcherByMainPosition) {
    PlayerDetail::StuffInfo info;
    // With no card set the answer is false, not a crash.
    EXPECT_FALSE(info.isPitcher());
    for (int pos = 0; pos <= 12; ++pos) {
        info.SetPlayerBase(std::make_shared<PlayerBase>(2000 + pos));
        // Position 1 and positions 10 to 12 count as pitchers; 0 and 2 to 9 do not.
        const bool pitcher = pos == 1 || pos >= 10;
        EXPECT_EQ(info.isPitcher(), pitcher) << pos;
        EXPECT_EQ(info.playerTID(), 2000 + pos);
    }
}

TEST_F(StuffRecords, SlotLookupAndSelection) {
    auto card = std::make_shared<PlayerBase>(2006);
    PlayerDetail::StuffInfo info;
    info.SetSlotIndex(3);
    info.SetPlayerBase(card);
    EXPECT_EQ(info.selectSlot, -1);
    std::shared_ptr<StuffBase> worn = StuffManager::Inst().AddStuff(7, 3101, std::nullopt);  // slot index 0
    // Wearing takes two steps: the card puts the unit in its slot, and OnStuff tells the manager
    // that equipment 7 is now on card 2006. The lookup below needs the first to find the slot and
    // returns the very object the manager handed out.
    ASSERT_TRUE(card->OnEquipStuff(worn->stuffUnit));
    StuffManager::Inst().OnStuff(7, 2006);
    EXPECT_EQ(info.GetStuffBase(0), worn);
    EXPECT_EQ(info.GetStuffBase(2), nullptr);   // empty slot
    EXPECT_EQ(info.GetStuffBase(5), nullptr);   // no such slot
    EXPECT_EQ(info.GetStuffBase(-1), nullptr);
    EXPECT_EQ(PlayerDetail::StuffInfo{}.GetStuffBase(0), nullptr);

    PlayerDetail::ChangeStuffInfo change;
    change.SetTargetStuff(*card->stuffment()->GetStuffUnitBySlot(2));  // empty: stays null
    EXPECT_EQ(change.stuffBase, nullptr);
    EXPECT_EQ(change.stuffUID(), 0);
    // Target and material are held apart, so setting one does not change what the other reports.
    change.SetMaterialStuff(worn);
    EXPECT_FALSE(change.isEquip());  // a material alone is no worn item
    EXPECT_TRUE(change.isMaterailStuff());
    change.SetTargetStuff(*card->stuffment()->GetStuffUnitBySlot(0));
    EXPECT_EQ(change.stuffUID(), 7);
    EXPECT_TRUE(change.isEquip());
    change.SetTargetStuff(*card->stuffment()->GetStuffUnitBySlot(2));  // keeps what it had
    EXPECT_EQ(change.stuffUID(), 7);
    change.ResetMaterialStuff();
    EXPECT_FALSE(change.isMaterailStuff());
}

TEST_F(StuffRecords, GradeOrderIsHighestFirst) {
    StuffBase normal(1, 3101, std::nullopt);  // grade 1
    StuffBase epic(2, 3104, std::nullopt);    // grade 3
    // Guards the comparisons below: they mean something only if the two rows really differ in
    // grade.
    ASSERT_LT(static_cast<int>(normal.stuffGrade()), static_cast<int>(epic.stuffGrade()));
    // A result of -1 puts the first argument ahead, so grade 3 sorts before grade 1, the reverse
    // of the numeric order.
    EXPECT_EQ(PlayerDetail::ChangeStuffInfo::CompareByGrade(epic, normal), -1);
    EXPECT_EQ(PlayerDetail::ChangeStuffInfo::CompareByGrade(normal, epic), 1);
    EXPECT_EQ(PlayerDetail::ChangeStuffInfo::CompareByGrade(normal, normal), 0);
}

TEST(StuffAdjustTest, PlacesEachKind) {
    struct Case { int kind; Engine::Vector3 position; Engine::Vector3 euler; };
    // Kinds 3 and 8 share one placement, and so do 5 and 10; the other six each have their own.
    const Case cases[] = {
        {1, {42, 311, -111}, {-130, -323, 4}},  {2, {-4, -743, -1014}, {0, 200, 0}},
        {3, {142, -781, -744}, {20, -154, -1}}, {4, {0, 0, -1119}, {20, 15, -1}},
        {5, {0, -7, -702}, {5, 116, -5}},       {6, {197, -634, 504}, {-17, -8, 38}},
        {7, {-11, -474, -640}, {-15, 68, 1}},   {8, {142, -781, -744}, {20, -154, -1}},
        {9, {-25, -602, -619}, {-1, 63, 2}},    {10, {0, -7, -702}, {5, 116, -5}},
    };
    Engine::GameObject* go = Engine::GameObject::Create("stuff");
    auto* adjust = go->AddComponent<StuffAdjust>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        adjust->Apply(static_cast<StuffKind>(c.kind));
        EXPECT_EQ(go->transform()->localPosition(), c.position);
        EXPECT_EQ(go->transform()->localRotation(), Engine::Quaternion::Euler(c.euler));
    }
    // Unknown kinds leave the transform as it was.
    for (int kind : {0, 11, -1}) {
        // Kind 10 was the last one applied above, so its position is the one that has to survive
        // here. Reordering the cases changes the expected value.
        adjust->Apply(static_cast<StuffKind>(kind));
        EXPECT_EQ(go->transform()->localPosition(), (Engine::Vector3{0, -7, -702})) << kind;
    }
    Engine::Object::DestroyImmediate(go);
}

}  // namespace StuffRecordsTestLocal
