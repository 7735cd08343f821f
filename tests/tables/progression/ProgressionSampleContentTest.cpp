/*
 * Checks the sample texts of the progression, team and campaign tables as one connected data set:
 * they load without logging errors, and ids held in one table resolve in another. Lists of table
 * name, file name and singleton, written group by group in load order, drive both the comparison
 * with TableRegister and the loading itself. A test that needs rows calls LoadSamples first, then
 * follows the links through the tables' static lookups. A LogCapture lives alongside those
 * lookups, so a lookup that logs an error fails the test even where its result is not checked. The
 * tables are shared singletons, which is why teardown has to empty them.
 */
#include "core/app/TableManager.h"
#include "core/app/TableRegister.h"
#include "tables/card/PlayerSkillTBL.h"
#include "tables/card/PlayerTBL.h"
#include "tables/content/ItemTBL.h"
#include "tables/progression/CampaignChapterTBL.h"
#include "tables/progression/CampaignStageRewardTBL.h"
#include "tables/progression/CampaignStageSettingTBL.h"
#include "tables/progression/CampaignStageTBL.h"
#include "tables/progression/CampaignStageTypeDefineTBL.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "tables/progression/PlayerLevelupExpTBL.h"
#include "tables/progression/SkillConditionTBL.h"
#include "tables/progression/SkillEffectTBL.h"
#include "tables/progression/SkillListTBL.h"
#include "tables/progression/StuffListTBL.h"
#include "tables/progression/StuffMakingTBL.h"
#include "tables/progression/StuffRemoveTBL.h"
#include "tables/progression/StuffSetItemTBL.h"
#include "tables/progression/TeamBadgeTBL.h"
#include "tables/progression/TeamBuffCardKindTBL.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tables/progression/TeamDeckTBL.h"
#include "tables/progression/TeamLevelTBL.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "tables/progression/TendencyDefineTBL.h"
#include "tables/progression/TendencyListTBL.h"
#include "tables/progression/TendencyResetTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "tests/tables/progression/ProgressionTableFixture.h"

#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace ProgressionSampleContentTestLocal {

namespace {

// One expected register entry. The views point at string literals and the table pointer at a
// singleton, so nothing here is owned and entries can be copied freely.
struct Registered {
    std::string_view name;
    // Serves both as the table name given to Load and as the key for SampleText; in this list it
    // is the register name without its TBL ending.
    std::string_view file;
    ITable* table;
};

// In load order, group by group.
std::vector<Registered> MatchGroup() { return {{"UniformListTBL", "UniformList", &UniformListTBL::Inst()}}; }
// The order of entries is part of the expectation: swapping two of them fails the position test as
// long as the register keeps its own order.
std::vector<Registered> TeamManagementGroup() {
    return {{"TeamLevelTBL", "TeamLevel", &TeamLevelTBL::Inst()},
            {"TeamBadgeTBL", "TeamBadge", &TeamBadgeTBL::Inst()},
            {"TeamUpgradeTBL", "TeamUpgrade", &TeamUpgradeTBL::Inst()}};
}
std::vector<Registered> TeamBuffGroup() {
    return {{"TeamDeckTBL", "TeamDeck", &TeamDeckTBL::Inst()},
            {"TeamBuffCardKindTBL", "TeamBuffCardKind", &TeamBuffCardKindTBL::Inst()},
            {"TeamBuffTBL", "TeamBuff", &TeamBuffTBL::Inst()}};
}
std::vector<Registered> PlayerGroup() {
    return {{"PlayerLevelupExpTBL", "PlayerLevelupExp", &PlayerLevelupExpTBL::Inst()},
            {"PlayerEnchantTBL", "PlayerEnchant", &PlayerEnchantTBL::Inst()},
            {"TendencyDefineTBL", "TendencyDefine", &TendencyDefineTBL::Inst()},
            {"TendencyListTBL", "TendencyList", &TendencyListTBL::Inst()},
            {"TendencyResetTBL", "TendencyReset", &TendencyResetTBL::Inst()},
            {"StuffListTBL", "StuffList", &StuffListTBL::Inst()},
            {"StuffSetItemTBL", "StuffSetItem", &StuffSetItemTBL::Inst()},
            {"StuffMakingTBL", "StuffMaking", &StuffMakingTBL::Inst()},
            {"StuffRemoveTBL", "StuffRemove", &StuffRemoveTBL::Inst()},
            {"SkillListTBL", "SkillList", &SkillListTBL::Inst()},
            {"SkillConditionTBL", "SkillCondition", &SkillConditionTBL::Inst()},
            {"SkillEffectTBL", "SkillEffect", &SkillEffectTBL::Inst()}};
}
std::vector<Registered> CampaignGroup() {
    return {{"CampaignChapterTBL", "CampaignChapter", &CampaignChapterTBL::Inst()},
            {"CampaignStageTBL", "CampaignStage", &CampaignStageTBL::Inst()},
            {"CampaignStageTypeDefineTBL", "CampaignStageTypeDefine", &CampaignStageTypeDefineTBL::Inst()},
            {"CampaignStageSettingTBL", "CampaignStageSetting", &CampaignStageSettingTBL::Inst()},
            {"CampaignStageRewardTBL", "CampaignStageReward", &CampaignStageRewardTBL::Inst()}};
}

// Joins the groups in the order in which LoadSamples loads them. PlayerTBL, PlayerSkillTBL and
// ItemTBL are not among them, so the tests that follow links into those load them separately.
std::vector<Registered> All() {
    std::vector<Registered> all;
    for (auto group : {MatchGroup(), TeamManagementGroup(), TeamBuffGroup(), PlayerGroup(), CampaignGroup()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

class ProgressionSampleContentTest : public ProgressionTableFixture {
protected:
    // ItemTBL is loaded by the equipment test but is not in the list that ProgressionTableFixture
    // empties, so it is destroyed here. The base teardown runs last, after this class has dropped
    // what it added.
    void TearDown() override {
        TableManager::Inst().Destroy();
        ItemTBL::Inst().Destroy();
        ProgressionTableFixture::TearDown();
    }

    // ASSERT_TRUE needs a void function and returns only from this helper. The first table that
    // fails to load ends the loop, names its file, and leaves the later tables unloaded while the
    // calling test carries on.
    void LoadSamples() {
        for (const Registered& r : All()) ASSERT_TRUE(Load(*r.table, r.file, SampleText(r.file))) << r.file;
    }
};

TEST_F(ProgressionSampleContentTest, EachTableHoldsItsPositionInItsGroup) {
    // Pairs the live slots of each register group with the list expected for it, so a table
    // registered in the wrong group is missed in its own one.
    const std::pair<std::span<const TableRegister::Slot>, std::vector<Registered>> groups[] = {
        {TableRegister::MatchSlots(), MatchGroup()},
        {TableRegister::TeamManagementSlots(), TeamManagementGroup()},
        {TableRegister::TeamBuffSlots(), TeamBuffGroup()},
        {TableRegister::PlayerSlots(), PlayerGroup()},
        {TableRegister::CampaignSlots(), CampaignGroup()},
    };
    // Picks out of the slots the ones whose names are expected, in slot order, and compares them
    // with the list. Other slots may sit in between: with TeamUniformTBL before UniformListTBL,
    // the first is passed over and only the second is collected. A missing table makes the
    // collected list shorter, a doubled one longer, and a changed order unequal.
    for (const auto& [slots, expected] : groups) {
        std::vector<std::pair<std::string_view, ITable*>> want, named;
        for (const Registered& r : expected) want.emplace_back(r.name, r.table);
        for (const TableRegister::Slot& slot : slots) {
            for (const Registered& r : expected) {
                // A slot may carry no table accessor; it then counts as nullptr, which differs
                // from the expected singleton and fails the comparison instead of calling an empty
                // function.
                if (slot.name == r.name) named.emplace_back(slot.name, slot.table ? slot.table() : nullptr);
            }
        }
        EXPECT_EQ(named, want);
    }
    // The uniform table loads right after the uniform appearance table.
    const auto match = TableRegister::MatchSlots();
    // Starts at 1 so that the slot before it can be read; an empty or one-slot group skips the
    // loop.
    for (size_t i = 1; i < match.size(); ++i) {
        if (match[i].name == "UniformListTBL") {
            EXPECT_EQ(match[i - 1].name, "TeamUniformTBL");
        }
    }
}

TEST_F(ProgressionSampleContentTest, TheSampleTablesLoadCleanly) {
    // Opened before loading, unlike in the tests below, because here the errors logged by the load
    // itself are what counts.
    Engine::LogCapture log;
    LoadSamples();
    // ToString ends in a count in brackets, as in SkillList(2), so "(0)" means that nothing was
    // stored. A count of 10 gives "(10)", which does not contain that text.
    for (const Registered& r : All()) EXPECT_EQ(r.table->ToString().find("(0)"), std::string::npos) << r.name;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(ProgressionSampleContentTest, CardsFindTheirLevelsEnchantsTreesAndSkills) {
    LoadSamples();
    ASSERT_TRUE(Load(PlayerTBL::Inst(), "Player", SampleText("Player")));
    ASSERT_TRUE(Load(PlayerSkillTBL::Inst(), "PlayerSkill", SampleText("PlayerSkill")));
    // Starts after the loading, so the count at the end covers just the lookups made below.
    Engine::LogCapture log;
    for (const auto& [id, card] : PlayerTBL::GetDicData()) {
        SCOPED_TRACE(id);
        const PlayerLevelupExpList* levels = PlayerLevelupExpTBL::GetDataList(card.cardKind);
        // Has to be an ASSERT because the next line dereferences the pointer.
        ASSERT_NE(levels, nullptr);
        // Two tables state a top level for the same card kind, and they must agree: raising maxLv
        // in one sample means extending the other.
        EXPECT_EQ(PlayerEnchantTBL::GetMaxLevel(card.cardKind), levels->maxLv);
        EXPECT_NE(TendencyDefineTBL::GetData(card.tendencyID), nullptr);
        EXPECT_NE(TendencyListTBL::GetDataList(card.tendencyID), nullptr);
        // The PlayerSkill row is dereferenced directly, so that sample needs a row for each card
        // id in the Player sample.
        for (int skill : PlayerSkillTBL::GetData(id)->skill) EXPECT_NE(SkillListTBL::GetDataList(skill), nullptr);
    }
    // Walks the skill list itself rather than the cards' skills, so skills that no card uses need
    // valid condition and effect ids too.
    for (const auto& [skillID, skill] : SkillListTBL::Inst().dicData()) {
        for (const SkillData& level : skill.lstData) {
            EXPECT_NE(SkillConditionTBL::GetDataList(level.conditionID), nullptr);
            EXPECT_NE(SkillEffectTBL::GetDataList(level.effectID), nullptr);
        }
    }
    // Every predecessor is a node of the same tree.
    for (const auto& [treeID, tree] : TendencyListTBL::Inst().dicData()) {
        for (const PlayerTendencyNodeData& node : tree.lstData) {
            // Zero is not skipped here as it is for the other predecessor links: whatever stands
            // in lstPrevNode must resolve, so a starting node passes by having an empty list.
            for (const auto& link : node.prevNodes.lstPrevNode) EXPECT_NE(tree.GetData(link.prevNodeNo), nullptr);
        }
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(ProgressionSampleContentTest, EquipmentSetsAndRecipesPointAtWhatExists) {
    LoadSamples();
    ASSERT_TRUE(Load(ItemTBL::Inst(), "Item", SampleText("Item")));
    Engine::LogCapture log;
    for (const StuffSetData& set : StuffSetItemTBL::rows()) {
        const auto& pieces = StuffListTBL::GetSetDataList(set.setID);
        // A set may own more pieces than its bonus asks for, but not fewer: with a count of 3, two
        // pieces would make the bonus unreachable.
        EXPECT_GE(static_cast<int>(pieces.size()), set.count) << set.setID;
        EXPECT_TRUE(set.addStat.isValid());
    }
    for (const StuffMakingData& recipe : StuffMakingTBL::GetList()) {
        EXPECT_FALSE(StuffListTBL::GetDataListByKind(recipe.kind).empty());
        EXPECT_NE(StuffRemoveTBL::GetData(recipe.grade, recipe.kind), nullptr);
        for (const StuffMaterialData& material : recipe.lstMaterials) {
            // A recipe has a fixed number of material slots, and unused ones hold id 0, which is
            // no item to look up.
            if (material.tID > 0) {
                EXPECT_NE(ItemTBL::GetData(material.tID), nullptr) << recipe.tID;
            }
        }
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(ProgressionSampleContentTest, EveryDeckHasItsCardKindsAndBuffChains) {
    LoadSamples();
    Engine::LogCapture log;
    for (const TeamDeckData& deck : TeamDeckTBL::GetDataList()) {
        const TeamBuffListData* buffs = TeamBuffTBL::GetDataListByTeamID(deck.teamGroupTID);
        ASSERT_NE(buffs, nullptr);
        // The card kinds are gathered from the deck's own buffs, so a buff of a kind without a row
        // in TeamBuffCardKind is caught here.
        for (const TeamBuffSortData& kind : buffs->lstSortData) {
            EXPECT_NE(TeamBuffCardKindTBL::GetData(deck.teamGroupTID, kind.cardKind), nullptr);
        }
        for (const TeamBuffData& buff : buffs->lstData) {
            // Zero marks the start of a chain. The predecessor is sought in this deck's list
            // alone, so a link to a buff of another deck fails.
            if (buff.prevBuffTID > 0) {
                EXPECT_NE(buffs->GetData(buff.prevBuffTID), nullptr) << buff.buffTID;
            }
        }
    }
    for (const auto& [id, node] : TeamUpgradeTBL::GetDicData()) {
        if (node.prevUID > 0) {
            EXPECT_NE(TeamUpgradeTBL::GetData(node.prevUID), nullptr) << id;
        }
    }
    for (const auto& [id, uniform] : UniformListTBL::GetDicData()) {
        if (uniform.badgeID > 0) {
            EXPECT_NE(TeamBadgeTBL::GetData(uniform.badgeID), nullptr) << id;
        }
    }
    // Tests the upper edge of the level curve: experience exactly at the maximum must already give
    // the top level, not the one below.
    EXPECT_EQ(TeamLevelTBL::GetLevelByExp(TeamLevelTBL::maxExp()), TeamLevelTBL::maxLevel());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(ProgressionSampleContentTest, TheCampaignPlaysComputerTeamsOverSeveralChapters) {
    LoadSamples();
    Engine::LogCapture log;
    const auto& chapters = CampaignChapterTBL::GetDataList();
    ASSERT_GE(chapters.size(), 2u);
    std::set<int> computerTeams;
    int bothComputer = 0;
    for (const CampaignChapterData& chapter : chapters) {
        const CampaignStageDataList* stages = CampaignStageTBL::GetDataList(chapter.chapterID);
        ASSERT_NE(stages, nullptr);
        // completeCount may not exceed the number of stages in the chapter, or the chapter could
        // not be completed.
        EXPECT_GE(static_cast<int>(stages->Count()), chapter.completeCount);
        for (const CampaignStageData& stage : stages->lstStages) {
            SCOPED_TRACE(stage.stageID);
            const CampaignStageSettingData* setting = CampaignStageSettingTBL::GetData(stage.stageID);
            ASSERT_NE(setting, nullptr);
            // A computer team on at least one side; the user controls the side the row names.
            EXPECT_TRUE(setting->homeData.isAi() || setting->awayData.isAi());
            EXPECT_EQ(setting->homeData.isControl, setting->isMyHome());
            // With one computer side, control must lie with the other: a computer home team means
            // homeData.isControl is false. With two, that rule cannot hold, so the stage is only
            // counted and the check against isMyHome stands alone.
            if (setting->homeData.isAi() && setting->awayData.isAi()) {
                ++bothComputer;
            } else {
                EXPECT_EQ(setting->homeData.isControl, !setting->homeData.isAi());
            }
            // Adds one team per stage, the home one if both sides are computer teams, so the away
            // team of such a stage does not count towards the two different teams wanted below.
            computerTeams.insert(setting->homeData.isAi() ? setting->homeData.aiTeamID : setting->awayData.aiTeamID);
            EXPECT_NE(CampaignStageRewardTBL::GetData(stage.stageID), nullptr);
            EXPECT_NE(CampaignStageTypeDefineTBL::GetData(stage.stageID), nullptr);
        }
    }
    EXPECT_GE(computerTeams.size(), 2u);
    EXPECT_GE(bothComputer, 1);  // a stage the user watches two computer teams play
    EXPECT_NE(CampaignStageSettingTBL::GetData(1001), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

}  // namespace

}  // namespace ProgressionSampleContentTestLocal
