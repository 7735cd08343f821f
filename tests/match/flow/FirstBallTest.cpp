#include "tests/match/flow/PlayFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace FirstBallTestLocal {

namespace {

using namespace FlowTest;

using FirstBall = PlayFixture;

// The game information keeps whether the at-bat has had its first pitch, so a module switch
// in between does not lose it.
TEST_F(FirstBall, SetAtTheBattersAdmissionAndClearedWhenHeIsReady) {
    std::vector<bool> seen;
    Enter(S::BatterAdmission);
    seen.push_back(info().batterFirstBall);
    Enter(S::PlayerCompare);
    seen.push_back(info().batterFirstBall);
    seen.push_back(module->batterFirstBall());
    Enter(S::Ready2Hit);
    seen.push_back(info().batterFirstBall);
    seen.push_back(module->batterFirstBall());
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true, false, false}));
}

}  // namespace

}  // namespace FirstBallTestLocal
