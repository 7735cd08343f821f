/*
 * Checks how a value is matched to a band of a loaded table: both ends belong to the band, and
 * where bands overlap the earlier row answers. Each test loads a few rows into a table's shared
 * instance and then reads them back through static lookups. Enchant and level share one helper
 * that also compares the logged errors, while the grade tables are expected to miss without
 * logging.
 */
#include "tables/define/PlayerDefineEnchantTBL.h"
#include "tables/define/PlayerDefineLevelTBL.h"
#include "tables/define/PlayerDefinePitchGradeTBL.h"
#include "tables/define/PlayerDefinePositionGradeTBL.h"
#include "tests/tables/PlayerTableFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace PlayerDefineBandTablesTestLocal {

namespace {

using PlayerDefineBandTablesTest = PlayerTableFixture;

// Two overlapping bands, 1 to 5 (id 11) and 5 to 9 (id 12): the first in file order wins.
struct BandCase {
    int value;
    int tID;  // 0: no band, and the miss logged
};
// 5 lies in both bands and must give 11; 6 is the first value that only id 12 covers. 0 and 10 sit
// just outside.
constexpr BandCase OverlappingBands[] = {{0, 0}, {1, 11}, {5, 11}, {6, 12}, {9, 12}, {10, 0}};

template <class Lookup>
void ExpectBands(Lookup lookup, const std::string& description) {
    for (const BandCase& c : OverlappingBands) {
        SCOPED_TRACE(c.value);
        // A fresh capture per value keeps the error of one miss out of the next comparison.
        Engine::LogCapture log;
        const auto* row = lookup(c.value);
        EXPECT_EQ(row ? row->tID : 0, c.tID);
        // A hit expects an empty list, so a lookup that finds its row but still logs fails too.
        const std::vector<std::string> expected =
            c.tID ? std::vector<std::string>{}
                  : std::vector<std::string>{"[TBL] " + description + " : level(" + std::to_string(c.value) + ") is not exists!"};
        EXPECT_EQ(log.Messages(Engine::LogType::Error), expected);
    }
}

TEST_F(PlayerDefineBandTablesTest, EnchantBandsIncludeBothEndsAndTheFirstWins) {
    ASSERT_TRUE(Load(PlayerDefineEnchantTBL::Inst(), "PlayerDefineEnchant",
                     "11,1,5,a,b,c,d,e,f,g,h,7,8\n12,5,9,a,b,c,d,e,f,g,h,7,8\n"));
    ExpectBands(&PlayerDefineEnchantTBL::GetData, "PlayerDefineEnchantTBL(2)");
    // The front row is id 11, so 1 and 5 match and 0 and 6 do not.
    const PlayerDefineEnchantData& first = PlayerDefineEnchantTBL::rows().front();
    EXPECT_EQ((std::vector<bool>{first.Equals(0), first.Equals(1), first.Equals(5), first.Equals(6)}),
              (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ((std::vector<std::string>{first.strok_L, first.mark_S_FX}), (std::vector<std::string>{"a", "h"}));
    EXPECT_EQ(first.labelOptionID, 8);
}

TEST_F(PlayerDefineBandTablesTest, LevelBandsIncludeBothEndsAndTheFirstWins) {
    ASSERT_TRUE(Load(PlayerDefineLevelTBL::Inst(), "PlayerDefineLevel", "11,1,5,900,30\n12,5,9,901,31\n"));
    ExpectBands(&PlayerDefineLevelTBL::GetData, "PlayerDefineLevelTBL(2)");
}

TEST_F(PlayerDefineBandTablesTest, PositionGradesCoverTheirValuesSilently) {
    ASSERT_TRUE(Load(PlayerDefinePositionGradeTBL::Inst(), "PlayerDefinePositionGrade", "1,0,49,C,304\n2,50,79,B,303\n"));
    struct Case {
        int value;
        std::optional<std::string> name;
        int color;
    };
    // 49 and 50 are neighbours in different grades. Outside both bands the name is nullopt and the
    // color 0.
    const Case cases[] = {{-1, std::nullopt, 0}, {0, "C", 304}, {49, "C", 304}, {50, "B", 303}, {79, "B", 303},
                          {80, std::nullopt, 0}};
    Engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(PlayerDefinePositionGradeTBL::GetGradeName(c.value), c.name);
        EXPECT_EQ(PlayerDefinePositionGradeTBL::GetGradeColorID(c.value), c.color);
    }
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(PlayerDefinePositionGradeTBL::maxCount(), 2);
}

TEST_F(PlayerDefineBandTablesTest, PitchGradesAreSearchedInLoadOrderNotByIdOrder) {
    // The bands share 50 to 60, and id 5 stands first in the file. 55 must therefore give "B"; a
    // search ordered by id would reach row 2 first and give "A".
    ASSERT_TRUE(Load(PlayerDefinePitchGradeTBL::Inst(), "PlayerDefinePitchGrade", "5,0,60,B,303\n2,50,99,A,302\n"));
    Engine::LogCapture log;
    const PlayerDefinePitchGradeData* overlap = PlayerDefinePitchGradeTBL::GetDataByValue(55);
    ASSERT_NE(overlap, nullptr);
    EXPECT_EQ(overlap->gradeStringID, "B");
    EXPECT_EQ(PlayerDefinePitchGradeTBL::GetDataByValue(99)->tID, 2);
    EXPECT_EQ(PlayerDefinePitchGradeTBL::GetDataByValue(100), nullptr);
    EXPECT_TRUE(log.Entries().empty());

    // Unlike the search by value, a miss by id is logged.
    EXPECT_EQ(PlayerDefinePitchGradeTBL::GetData(9), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] PlayerDefinePitchGradeTBL(2) : id(9) is not exists!"});
}

}  // namespace

}  // namespace PlayerDefineBandTablesTestLocal
