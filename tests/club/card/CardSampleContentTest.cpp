/*
 * Runs the committed sample tables through real cards to show that the data fits together: every
 * card builds, a tendency path opens the slots, and every item set can be completed. Each test
 * calls LoadSampleTables itself, because the fixture's SetUp isn't extended here. The tests loop
 * over the table rows, so new rows are covered without a change to the code.
 */
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/card/PlayerBaseStatus.h"
#include "club/card/PlayerBaseStuffment.h"
#include "club/stuff/StuffUnit.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "tables/card/PlayerTBL.h"
#include "tables/progression/StuffListTBL.h"
#include "tables/progression/TendencyListTBL.h"
#include "tests/club/card/CardTableFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CardSampleContentTestLocal {

class CardSampleContent : public CardTableFixture {};

TEST_F(CardSampleContent, EveryCardBuildsWholeWithoutErrors) {
    LoadSampleTables();
    // Capturing starts after the load, so the count at the end covers errors from building and
    // reading cards only.
    Engine::LogCapture log;
    ASSERT_GT(PlayerTBL::GetCount(), 52);
    for (const auto& [tid, row] : PlayerTBL::GetDicData()) {
        SCOPED_TRACE(tid);
        PlayerBase card(tid);
        ASSERT_NE(card.playerStatus(), nullptr);
        ASSERT_NE(card.expData(), nullptr);
        ASSERT_NE(TendencyListTBL::GetDataList(row.tendencyID), nullptr);
        EXPECT_TRUE(card.playerSkill()->isExistPlayerSkill());
        // Control for pitchers and contact for batters: a zero here would mean that the card has
        // no usable stat row.
        EXPECT_GT(card.GetStat(card.isPitcher() ? PlayerStat::P_Control : PlayerStat::B_Contact), 0);
        EXPECT_GE(card.overall(), PlayerBase::Status::MinLimit());
        EXPECT_LE(card.overall(), PlayerBase::Status::MaxLimit());
        // The first pitch must be valid for pitchers and invalid for batters, so the check works
        // in both directions.
        EXPECT_EQ(card.IsValidPitch(PitchType::Pitch01), card.isPitcher());
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

// A new card starts with all five slots locked, so five false values show that the filled path
// opened each of them.
TEST_F(CardSampleContent, TreesOpenEveryEquipmentSlot) {
    LoadSampleTables();
    const int tid = PlayerTBL::GetDicData().begin()->first;
    PlayerBase card(tid);
    // A computer player's listed nodes get five points each; the last slot node completes the path.
    card.SetTendencyNodeBase(15, 5);
    std::vector<bool> locks;
    for (const auto& slot : card.stuffment()->lstStuffSlots) locks.push_back(slot.isLock);
    EXPECT_EQ(locks, std::vector<bool>(5, false));
}

TEST_F(CardSampleContent, EverySetCompletesWithItsPieces) {
    LoadSampleTables();
    Engine::LogCapture log;
    for (const auto& [stuffID, row] : StuffListTBL::GetDicData()) {
        // Items with a set id below 1 belong to no set.
        if (row.setID < 1) continue;
        SCOPED_TRACE(row.setID);
        PlayerBase card(PlayerTBL::GetDicData().begin()->first);
        // Unique ids start at 1, since an item with id 0 is not counted towards its set. A set is
        // tried again for each of its pieces, each time on a fresh card.
        int uID = 1;
        for (const StuffData* piece : StuffListTBL::GetSetDataList(row.setID)) {
            card.OnEquipStuff(std::make_shared<StuffUnit>(uID++, piece->stuffID, std::nullopt));
        }
        const StuffSetUnit* set = card.stuffment()->GetStuffSetUnit(row.setID);
        ASSERT_NE(set, nullptr);
        EXPECT_TRUE(set->isSet());
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

}  // namespace CardSampleContentTestLocal
