/*
 * Loads the sample DefenseFormation table and checks that rows which hold a runner place the
 * fielder within 3 units of the bag. It also counts holds per stadium, so that each stadium offers
 * at least one for first and one for third.
 */
#include "mechanism/actors/Utility.h"
#include "tables/motion/DefenseFormationTBL.h"
#include "tests/tables/MatchTableFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace FormationSampleTestLocal {

namespace {

using Vesk::Mechanism::MBaseType;
using Vesk::Mechanism::Utility;

class FormationSampleTest : public MatchTableFixture {
protected:
    void TearDown() override {
        // The table is reached through a shared instance, so its rows would otherwise still be
        // loaded for later tests.
        DefenseFormationTBL::Inst().Destroy();
        MatchTableFixture::TearDown();
    }
};

// The shifts of the sample stadiums hold runners from points next to the bags.
TEST_F(FormationSampleTest, HoldingRowsStandNextToTheirBase) {
    ProvideSample("DefenseFormation");
    ASSERT_TRUE(DefenseFormationTBL::Inst().Initialize());
    struct Holds {
        int first = 0;
        int third = 0;
    };
    std::map<int, Holds> byStadium;
    for (const FormationData& row : DefenseFormationTBL::Inst().GetDataList()) {
        SCOPED_TRACE(row.TID);
        // The lookup creates zero counts for a new stadium, so one without any holding row still
        // reaches the final loop and fails there.
        Holds& holds = byStadium[row.stadiumTID];
        if (row.runner1B == 1) {
            ++holds.first;
            EXPECT_LT(Engine::Vector3::Distance(row.positionFB, Utility::GetBasePos(MBaseType::Base1)), 3.0f);
        }
        if (row.runner3B == 1) {
            ++holds.third;
            EXPECT_LT(Engine::Vector3::Distance(row.positionTB, Utility::GetBasePos(MBaseType::Base3)), 3.0f);
        }
        // Any other value would slip past both distance checks above unnoticed.
        EXPECT_TRUE(row.runner1B == 0 || row.runner1B == 1);
        EXPECT_TRUE(row.runner3B == 0 || row.runner3B == 1);
    }
    // With no rows at all, both loops would pass without checking anything.
    ASSERT_FALSE(byStadium.empty());
    for (const auto& [stadium, holds] : byStadium) {
        SCOPED_TRACE(stadium);
        EXPECT_GT(holds.first, 0);
        EXPECT_GT(holds.third, 0);
    }
}

}  // namespace

}  // namespace FormationSampleTestLocal
