/*
 * Checks that the player tables are registered in a fixed order and that the sample files fill
 * them. One list of names, files and instances serves as the reference: the first test compares it
 * with the declared slots and then with what TableManager holds after registration. The second
 * test provides a file for each listed table, runs the application-wide load and looks at the row
 * counts. It also provides files for four tables outside the list and expects those to stay empty.
 */
#include "core/app/AppTables.h"
#include "core/app/TableManager.h"
#include "core/app/TableRegister.h"
#include "tables/card/PlayerBallStatTBL.h"
#include "tables/card/PlayerBaseRecordTBL.h"
#include "tables/card/PlayerCardConditionResourceTBL.h"
#include "tables/card/PlayerConditionTBL.h"
#include "tables/card/PlayerPositionTBL.h"
#include "tables/card/PlayerReportBatterTBL.h"
#include "tables/card/PlayerReportPitcherTBL.h"
#include "tables/card/PlayerSkillTBL.h"
#include "tables/card/PlayerStatTBL.h"
#include "tables/card/PlayerTBL.h"
#include "tables/define/PlayerDefineClassTBL.h"
#include "tables/define/PlayerDefineEmblemTBL.h"
#include "tables/define/PlayerDefineEnchantTBL.h"
#include "tables/define/PlayerDefineGroupTBL.h"
#include "tables/define/PlayerDefineKindTBL.h"
#include "tables/define/PlayerDefineLevelTBL.h"
#include "tables/define/PlayerDefineLineupPositionTBL.h"
#include "tables/define/PlayerDefineMainPositionTBL.h"
#include "tables/define/PlayerDefineOverallValueTBL.h"
#include "tables/define/PlayerDefinePitchGradeTBL.h"
#include "tables/define/PlayerDefinePitchTBL.h"
#include "tables/define/PlayerDefinePositionGradeTBL.h"
#include "tables/define/PlayerDefineRatingTBL.h"
#include "tables/rules/ConditionBuffTBL.h"
#include "tables/rules/ConditionCommonDefineTBL.h"
#include "tables/rules/CorrectionStatVSTBL.h"
#include "tables/rules/CorrectionStatValueTBL.h"
#include "tests/tables/PlayerTableFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace PlayerTableRegistrationTestLocal {

namespace {

// A player table's class name, file and instance, in load order: the match group, then the
// player group.
struct Registered {
    // Compared with the slot name, so it must match the registered spelling exactly.
    std::string_view name;
    // Name under which the sample text is provided. It can differ from the class name in more than
    // the suffix: CorrectionStatVSTBL reads "CorrectionStatVs".
    std::string_view file;
    // Points to the table's shared instance; not owned here.
    ITable* table;
};

// The order of this list is itself the expectation, so a new entry must go where its table is
// loaded, not at the end.
std::vector<Registered> RegisteredTables() {
    return {
        {"PlayerTBL", "Player", &PlayerTBL::Inst()},
        {"PlayerBallStatTBL", "PlayerBallStat", &PlayerBallStatTBL::Inst()},
        {"PlayerBaseRecordTBL", "PlayerBaseRecord", &PlayerBaseRecordTBL::Inst()},
        {"PlayerStatTBL", "PlayerStat", &PlayerStatTBL::Inst()},
        {"PlayerPositionTBL", "PlayerPosition", &PlayerPositionTBL::Inst()},
        {"PlayerReportBatterTBL", "PlayerReportBatter", &PlayerReportBatterTBL::Inst()},
        {"PlayerReportPitcherTBL", "PlayerReportPitcher", &PlayerReportPitcherTBL::Inst()},
        {"PlayerConditionTBL", "PlayerCondition", &PlayerConditionTBL::Inst()},
        {"PlayerDefinePitchTBL", "PlayerDefinePitch", &PlayerDefinePitchTBL::Inst()},
        {"PlayerDefinePitchGradeTBL", "PlayerDefinePitchGrade", &PlayerDefinePitchGradeTBL::Inst()},
        {"PlayerDefineOverallValueTBL", "PlayerDefineOverallValue", &PlayerDefineOverallValueTBL::Inst()},
        {"PlayerDefineMainPositionTBL", "PlayerDefineMainPosition", &PlayerDefineMainPositionTBL::Inst()},
        {"PlayerDefinePositionGradeTBL", "PlayerDefinePositionGrade", &PlayerDefinePositionGradeTBL::Inst()},
        {"PlayerDefineEmblemTBL", "PlayerDefineEmblem", &PlayerDefineEmblemTBL::Inst()},
        {"ConditionBuffTBL", "ConditionBuff", &ConditionBuffTBL::Inst()},
        {"CorrectionStatValueTBL", "CorrectionStatValue", &CorrectionStatValueTBL::Inst()},
        {"CorrectionStatVSTBL", "CorrectionStatVs", &CorrectionStatVSTBL::Inst()},
        {"PlayerDefineKindTBL", "PlayerDefineKind", &PlayerDefineKindTBL::Inst()},
        {"PlayerDefineLineupPositionTBL", "PlayerDefineLineupPosition", &PlayerDefineLineupPositionTBL::Inst()},
        {"PlayerDefineLevelTBL", "PlayerDefineLevel", &PlayerDefineLevelTBL::Inst()},
        {"PlayerSkillTBL", "PlayerSkill", &PlayerSkillTBL::Inst()},
        {"PlayerDefineEnchantTBL", "PlayerDefineEnchant", &PlayerDefineEnchantTBL::Inst()},
        {"PlayerDefineRatingTBL", "PlayerDefineRating", &PlayerDefineRatingTBL::Inst()},
    };
}

class PlayerTableRegistrationTest : public PlayerTableFixture {
protected:
    // These tests go through the application-wide registration and load, so that state is taken
    // down first, before the fixture's own cleanup.
    void TearDown() override {
        AppTables::Destroy();
        PlayerTableFixture::TearDown();
    }
};

TEST_F(PlayerTableRegistrationTest, EachTableHoldsItsFixedPositionInTheLoadOrder) {
    std::vector<std::pair<std::string_view, ITable*>> expected;
    for (const Registered& r : RegisteredTables()) expected.emplace_back(r.name, r.table);

    std::vector<std::pair<std::string_view, ITable*>> named;
    // The match group is walked before the player group, as in the reference list.
    for (auto group : {TableRegister::MatchSlots(), TableRegister::PlayerSlots()}) {
        for (const TableRegister::Slot& slot : group) {
            for (const Registered& r : RegisteredTables()) {
                // Slots with other names are skipped, so only the relative order of the listed
                // tables is checked. A slot without a table function is recorded as null, which
                // makes the comparison fail instead of crashing.
                if (slot.name == r.name) named.emplace_back(slot.name, slot.table ? slot.table() : nullptr);
            }
        }
    }
    EXPECT_EQ(named, expected);

    // The registration calls must run in this order, since the sequence in TableManager is
    // compared next.
    TableRegister::OnMatchTBLs();
    TableRegister::OnPlayerTBLs();
    std::vector<std::pair<std::string_view, ITable*>> loadOrder;
    for (ITable* table : TableManager::Inst().tables()) {
        for (const Registered& r : RegisteredTables()) {
            // Matched by instance address this time, so the check does not depend on any name.
            if (r.table == table) loadOrder.emplace_back(r.name, table);
        }
    }
    EXPECT_EQ(loadOrder, expected);
}

TEST_F(PlayerTableRegistrationTest, TheSampleTablesLoadAndTheUnregisteredStayEmpty) {
    for (const Registered& r : RegisteredTables()) Provide(r.file, SampleText(r.file));
    // The files for these four tables exist, so their staying empty below comes from not being
    // loaded, not from absent data.
    Provide("PlayerDefineClass", "1,Ace\n");
    Provide("PlayerDefineGroup", "1,900\n");
    Provide("PlayerCardConditionResource", "2,cond_normal\n");
    Provide("ConditionCommonDefine", "3\n");

    Engine::LogCapture log;
    ASSERT_TRUE(AppTables::Initialize());
    for (const Registered& r : RegisteredTables()) {
        // The success message ends with the table's description, which carries its row count.
        EXPECT_TRUE(log.Contains(Engine::LogType::Info, "[TBL] Table initialize success! : " + r.table->ToString()))
            << r.name;
        // A description with "(0)" would mean that the sample loaded without a single row.
        EXPECT_EQ(r.table->ToString().find("(0)"), std::string::npos) << r.name;
    }

    EXPECT_EQ(PlayerDefineGroupTBL::Inst().ToString(), "PlayerDefineGroupTBL(0)");
    EXPECT_TRUE(PlayerDefineClassTBL::GetClassList().empty());
    // On the empty table this lookup gives 0.
    EXPECT_EQ(ConditionCommonDefineTBL::GetData(ConditionCommonDefineData::NeedUp), 0);
    // Drops the messages of the load, so that only the two misses below are compared.
    log.Clear();
    EXPECT_EQ(PlayerDefineClassTBL::GetData(1), nullptr);
    EXPECT_EQ(PlayerCardConditionResourceTBL::GetData(2), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] PlayerDefineClassTBL(0) : TID(1) is not exists!",
                                        "[TBL] PlayerCardConditionResourceTBL(0) : cardKindTID (2) is not exists!"}));
}

}  // namespace

}  // namespace PlayerTableRegistrationTestLocal
