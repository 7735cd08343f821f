/*
 * Checks the moment at which a reach motion starts, given the time of the reach and the running
 * speed.
 */
#include "tables/motion/RReachMotionData.h"

#include <gtest/gtest.h>

namespace RReachMotionDataTestLocal {

namespace {

using Vesk::Mechanism::REACH_ACT_CHECK_TYPE;
using Vesk::Mechanism::RReachMotionData;

// TIME subtracts actValue itself: 3.0 - 0.4 = 2.6. DISTANCE first turns it into seconds by
// dividing by the speed: 3.0 - 2.0 / 8.0 = 2.75, and 1.0 - 3.0 / 6.0 = 0.5.
TEST(RReachMotionData, AMotionStartsItsLeadBeforeTheReachTime) {
    struct Case {
        REACH_ACT_CHECK_TYPE check;
        float actValue;
        float reachTime;
        float speed;
        float start;
    };
    const Case cases[] = {
        {REACH_ACT_CHECK_TYPE::TIME, 0.4f, 3.0f, 8.0f, 2.6f},      // seconds: the speed plays no part
        {REACH_ACT_CHECK_TYPE::DISTANCE, 2.0f, 3.0f, 8.0f, 2.75f},  // metres at 8 m/s
        {REACH_ACT_CHECK_TYPE::DISTANCE, 3.0f, 1.0f, 6.0f, 0.5f},
        {static_cast<REACH_ACT_CHECK_TYPE>(7), 2.0f, 3.0f, 8.0f, 3.0f},  // neither: the reach time itself
    };
    for (const Case& c : cases) {
        RReachMotionData row;
        row.actCheckType = c.check;
        row.actValue = c.actValue;
        EXPECT_FLOAT_EQ(row.CalcPlayTime(c.reachTime, c.speed), c.start);
    }
}

}  // namespace

}  // namespace RReachMotionDataTestLocal
