/*
 * Checks the committed sample tables themselves instead of rules on made-up rows. SetUp replaces
 * the fixture's empty team tables with the sample texts, and each test walks whole tables to
 * confirm what the other code takes for granted: linked levels, distinct money types, references
 * that lead to a row and a spread of types. Content edits can therefore break these tests without
 * a code change, and a trace of the row id usually points to the row at fault.
 */
#include "club/teambuff/TeamBuffInfoList.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamBuffUtility.h"
#include "club/teambuff/TermsMatch.h"
#include "tables/content/GameCommonTBL.h"
#include "tables/content/TeamListTBL.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tables/progression/TeamDeckTBL.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "tests/club/teambuff/TeamClubFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace TeamSampleContentTestLocal {

// The committed team progression tables: what the buff, upgrade and uniform flows rely on.
class TeamSampleContent : public TeamClubFixture {
protected:
    // GameCommon is not among the tables LoadTeamTables knows, and the base fixture already loaded
    // a short row for it. So it is fed separately, then destroyed and initialised again; without
    // that the short row would stay in use.
    void SetUp() override {
        TeamClubFixture::SetUp();
        std::map<std::string, std::string> texts;
        for (const char* file : {"TeamBuff", "TeamDeck", "TeamBuffCardKind", "TeamUpgrade", "UniformList", "TeamBadge", "TeamLevel"})
            texts[file] = SampleText(file);
        LoadTeamTables(texts);
        LoadExtra({{"GameCommon", SampleText("GameCommon")}});
        GameCommonTBL::Inst().Destroy();
        ASSERT_TRUE(GameCommonTBL::Inst().Initialize());
    }
};

TEST_F(TeamSampleContent, BuffChainsOfTwoToFiveLevelsWithDistinctPurchaseMoney) {
    std::set<int> chainLengths;
    std::set<int> groupTypes;
    int clubs = 0;
    for (const auto& [club, list] : TeamBuffTBL::Inst().dicData()) {
        ++clubs;
        // One tree for each club, as the buff table is grouped by club and a chain is searched
        // within its own club's list.
        TeamBuff::TeamBuffInfoList tree(&list);
        for (const TeamBuffData& row : list.lstData) {
            SCOPED_TRACE(row.buffTID);
            // The server tells a timed development from an immediate finish by the money type.
            EXPECT_NE(row.completeCostType, row.upgradeCostType);
            for (const TeamBuffEffectData& effect : row.effectData) EXPECT_TRUE(effect.addStat.isValid());
            groupTypes.insert(static_cast<int>(row.groupType()));
            // Chains are checked from their first level only. Higher levels have had the row
            // checks above and are reached through the chain of their first level.
            if (row.prevBuffTID > 0) continue;
            // Each chain lists its levels in file order, each naming the one before.
            const auto chain = tree.GetSearchList(TeamBuff::MakeTermsInfo(row));
            ASSERT_FALSE(chain.empty());
            EXPECT_EQ(chain.front()->buffTID(), row.buffTID);
            for (std::size_t i = 1; i < chain.size(); ++i) EXPECT_EQ(chain[i]->buffData()->prevBuffTID, chain[i - 1]->buffTID());
            chainLengths.insert(static_cast<int>(chain.size()));
        }
    }
    EXPECT_GE(clubs, 2);
    EXPECT_EQ(groupTypes, (std::set<int>{1, 2, 3}));
    // The sets are sorted, so the first entry is the shortest chain and the last the longest. Both
    // ends are exact: adding a chain of one or of six levels to the table fails here.
    EXPECT_EQ(*chainLengths.begin(), 2);
    EXPECT_EQ(*chainLengths.rbegin(), 5);
}

// Reports every row as complete, then compares with the table. The count shows that each buff is
// held once, with no doubles from levels that belong together. The rating shows that lower levels
// keep counting beside the higher ones, since it equals the sum of TRating over all rows.
TEST_F(TeamSampleContent, ReportingEveryTopLevelCompletesEveryChain) {
    for (const auto& [club, list] : TeamBuffTBL::Inst().dicData())
        for (const TeamBuffData& row : list.lstData) TeamBuffManager::Inst().AddBuff(row.buffTID, TeamBuff::BuffState::Complete, 0);
    int rows = 0;
    int rating = 0;
    for (const auto& [club, list] : TeamBuffTBL::Inst().dicData()) {
        rows += static_cast<int>(list.count());
        for (const TeamBuffData& row : list.lstData) rating += row.TRating;
    }
    EXPECT_EQ(static_cast<int>(TeamBuffManager::Inst().lstBuffBase.size()), rows);
    EXPECT_EQ(TeamBuffManager::Inst().GetRatingByTeam(), rating);
}

// A pair of numbers without a row gives an empty name, not an error.
TEST_F(TeamSampleContent, CardKindBackgrounds) {
    EXPECT_EQ(TeamBuff::Utility::GetTeamBuffBGName(1, 2), "TeamBuff_Card_Star");
    EXPECT_EQ(TeamBuff::Utility::GetTeamBuffBGName(1, 9), "");
    EXPECT_EQ(TeamBuff::Utility::GetTeamBuffBGName(42, 1), "");
}

// Only the presence of open types 1 and 2 is required; other types may appear in the table too.
TEST_F(TeamSampleContent, DecksOpenByLevelCountAndUpdate) {
    std::set<int> openTypes;
    for (const TeamDeckData& deck : TeamDeckTBL::GetDataList()) openTypes.insert(static_cast<int>(deck.openType));
    EXPECT_TRUE(openTypes.count(1) && openTypes.count(2));
}

// The types listed must occur at least once and others may be added, but the set of operators has
// to match exactly, so a fourth operator fails the test. As with buffs, the two money types of a
// node must differ.
TEST_F(TeamSampleContent, UpgradeTreeCoversTheClientEffectsAndOperators) {
    std::set<int> types;
    std::set<int> operators;
    for (const auto& [id, node] : TeamUpgradeTBL::GetDicData()) {
        SCOPED_TRACE(id);
        types.insert(static_cast<int>(node.type));
        operators.insert(static_cast<int>(node.operatorString));
        EXPECT_NE(node.ImmediateCostType, node.upgradeCostType);
        // A node without a predecessor starts a tree. For the others the predecessor must be a row
        // of the table, or the chain would lead nowhere.
        if (node.prevUID > 0) {
            EXPECT_EQ(TeamUpgradeTBL::GetDicData().count(node.prevUID), 1u);
        }
    }
    for (int type : {7, 8, 9, 10, 14, 15, 16, 17}) EXPECT_TRUE(types.count(type)) << type;
    EXPECT_EQ(operators, (std::set<int>{220001, 220002, 220003}));
}

// Each uniform must offer exactly three ways to buy it, at least one of them with a negative time,
// which marks the permanent option. Because the size check is an ASSERT, a wrong count ends the
// test at that uniform.
TEST_F(TeamSampleContent, UniformsOfferAPermanentOptionAndEveryTeamHasItsUniform) {
    for (const auto& [id, uniform] : UniformListTBL::GetDicData()) {
        SCOPED_TRACE(id);
        ASSERT_EQ(uniform.lstBuyData.size(), 3u);
        EXPECT_TRUE(std::any_of(uniform.lstBuyData.begin(), uniform.lstBuyData.end(), [](const UniformBuyData& b) { return b.timeVal < 0; }));
    }
    // Follows the reference from team to uniform, so a team whose uniform id has no row is
    // reported by its tid.
    for (const auto& [tid, team] : TeamListTBL::GetDicData(false)) EXPECT_EQ(UniformListTBL::GetDicData().count(team->teamUniform), 1u) << tid;
    EXPECT_GT(GameCommonTBL::GetData(GameCommonType::BasicAccelProgressValue), 0);
}

}  // namespace TeamSampleContentTestLocal
