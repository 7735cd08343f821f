/*
 * Checks that a table of correction steps accepts any number of lines and answers by line
 * position, with a logged zero outside them.
 */
#include "tables/rules/CorrectionStatVSTBL.h"

#include "tests/tables/PlayerTableFixture.h"

#include <string>
#include <vector>

namespace CorrectionStatVSTBLTestLocal {

namespace {

using CorrectionStatVSTBLTest = PlayerTableFixture;

TEST_F(CorrectionStatVSTBLTest, AnyCountLoadsAndStepsOutsideItAreLogged) {
    ASSERT_TRUE(Load(CorrectionStatVSTBL::Inst(), "CorrectionStatVs", "70,-1\n100,0\n130,1\n"));
    EXPECT_EQ(CorrectionStatVSTBL::rows(), (std::vector<float>{70.0f, 100.0f, 130.0f}));
    Engine::LogCapture log;
    EXPECT_EQ(CorrectionStatVSTBL::GetData(3), 0.0f);
    // The second cells, -1, 0 and 1, are not keys. A step of -1 is a position before the first
    // line, so it misses although one line carries that number.
    EXPECT_EQ(CorrectionStatVSTBL::GetData(-1), 0.0f);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] CorrectionStatVSTBL(3) : rule(3) find failed!",
                                        "[TBL] CorrectionStatVSTBL(3) : rule(-1) find failed!"}));
}

}  // namespace

}  // namespace CorrectionStatVSTBLTestLocal
