#pragma once

#include "engine/log/Debug.h"
#include "engine/platform/WallClock.h"

#include <gtest/gtest.h>

namespace CoreTest {

// One of the app's timers, fresh, on the virtual wall clock at 09:00 UTC on 1 March 2024.
template <class Timer>
class TimerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::WallClock::Reset();
        Engine::WallClock::SetLocalOffset(Engine::TimeSpan::Zero());
        Engine::WallClock::FollowVirtualClock(true);
        Engine::WallClock::Set(Engine::DateTime(2024, 3, 1, 9, 0, 0, Engine::DateTimeKind::Utc));
        timer().Destroy();
        timer().Initialize();
    }
    void TearDown() override {
        timer().Destroy();
        Engine::WallClock::Reset();
    }

    static Timer& timer() { return Timer::Inst(); }
};

}  // namespace CoreTest
