/*
 * Checks how a card's skill slots are created, levelled, rated and cloned. The card's kind says
 * how many slots to open, the skill row says which skills fill them, and AddSkill then sets levels
 * by index. A level of 0 means that the slot is there but its skill isn't learned.
 */
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "tests/club/card/CardTableFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace CardSkillTestLocal {

namespace {

// A missing list and an empty one both come out empty here, so tests that care about the
// difference ask the optional itself.
std::vector<std::pair<int, int>> Slots(const PlayerBase::SkillBase& skills) {
    std::vector<std::pair<int, int>> out;
    if (skills.lstPlayerSkill) {
        for (const auto& s : *skills.lstPlayerSkill) out.emplace_back(s.skillID, s.skillLevel);
    }
    return out;
}

}  // namespace

class CardSkill : public CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        LoadTables();
    }
};

// The row of 1001 lists five skills, but kind 1 opens just the first three.
TEST_F(CardSkill, KindDecidesTheSlotCount) {
    PlayerBase card(1001);
    const PlayerBase::SkillBase& skills = *card.playerSkill();
    EXPECT_EQ(Slots(skills), (std::vector<std::pair<int, int>>{{501, 0}, {502, 0}, {503, 0}}));
    for (const auto& s : *skills.lstPlayerSkill) EXPECT_FALSE(s.isValid());
}

// The row has five skills for seven wanted slots: the list stops at five and an error is logged.
TEST_F(CardSkill, KindAskingForMoreThanTheRowStopsAtTheRow) {
    Engine::LogCapture log;
    PlayerBase card(1003);  // kind 2 wants seven slots
    EXPECT_EQ(card.playerSkill()->skillCount(), 5);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "skillMaxCount 7"));
}

// The default tables have no row for the MVP kind and no skill row for card 1002. The first leaves
// the list unset, the second leaves it set but empty.
TEST_F(CardSkill, NoKindRowNoListAndNoSkillRowAnEmptyList) {
    PlayerBase::SkillBase noKind(CardKindType::MVP, 1001);
    EXPECT_FALSE(noKind.lstPlayerSkill.has_value());
    EXPECT_EQ(noKind.skillCount(), 0);
    EXPECT_EQ(noKind.GetRating(), 0);
    PlayerBase::SkillBase noRow(CardKindType::Normal, 1002);
    EXPECT_TRUE(noRow.lstPlayerSkill.has_value());
    EXPECT_FALSE(noRow.isExistPlayerSkill());
}

TEST_F(CardSkill, LevelsByIndexAndRating) {
    PlayerBase card(1001);
    PlayerBase::SkillBase& skills = *card.playerSkill();
    // The row does have a fifth skill, but the index is checked against the open slots, so nothing
    // changes.
    skills.AddSkill(4, 2);  // past the three slots
    skills.AddSkill(1, 3);
    EXPECT_EQ(Slots(skills), (std::vector<std::pair<int, int>>{{501, 0}, {502, 3}, {503, 0}}));
    EXPECT_TRUE(skills.GetSkillInfoByIndex(1)->isValid());
    EXPECT_EQ(skills.GetSkillInfoByIndex(3), nullptr);
    EXPECT_EQ(skills.GetSkillInfoBySkillID(503)->skillLevel, 0);
    EXPECT_EQ(skills.GetSkillInfoBySkillID(999), nullptr);
    // Only 502 is learned, and its SkillList row carries 40. The 10 of 501 stays out while its
    // level is 0.
    EXPECT_EQ(skills.GetRating(), 40);
    EXPECT_EQ(card.GetRating(), 850 + 40);
}

// Dropping unlearned skills shifts the indexes, so an index from the card can't be reused on its
// clone. AddSkill replaces the level, here 3 by 1, and the original card keeps its own.
TEST_F(CardSkill, CloneKeepsOnlyLearnedSkills) {
    PlayerBase card(1001);
    card.playerSkill()->AddSkill(1, 3);
    const auto clone = card.playerSkill()->Clone();
    EXPECT_EQ(Slots(*clone), (std::vector<std::pair<int, int>>{{502, 3}}));
    // Index 0 of the clone is now the second skill of the row.
    clone->AddSkill(0, 1);
    EXPECT_EQ(Slots(*clone), (std::vector<std::pair<int, int>>{{502, 1}}));
    EXPECT_EQ(card.playerSkill()->GetSkillInfoByIndex(1)->skillLevel, 3);
}

}  // namespace CardSkillTestLocal
