/*
 * Runs the timer components InactiveTimer, UITimer and CustomTimerEx on an engine whose time
 * passes only when a test asks for it. TimerComponentTest builds a clean engine and one object,
 * and the two derived fixtures call its SetUp first, then attach their component to that object. A
 * test starts a timer, steps the loop with RunFor or RunFrames, and then reads what the callbacks
 * left in the shared lists. Checks sit just before and just after a deadline, so a timer that
 * fires early fails as surely as one that fires late.
 */
#include "base/timers/InactiveTimer.h"
#include "core/timers/CustomTimerEx.h"
#include "ui/widgets/UITimer.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Text.h"
#include "tables/texts/AppString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TimerComponentTestLocal {

namespace {

// A fresh engine whose wall clock moves with the frames, and one object to hang timers on.
class TimerComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        // The reset comes before anything is created, because host and its timers have to belong
        // to the fresh engine.
        Engine::Application::Reset();
        Engine::Time::SetTimeScale(1.0f);
        Engine::WallClock::Reset();
        Engine::WallClock::FollowVirtualClock(true);
        AppString::lstString().Clear();
        StringData seconds;
        seconds.stringID = 1100057;
        // Slot 0 is the one filled and the language is set to KOR below; a countdown with 1 second
        // left then reads "S1".
        seconds.szString[0] = "S{0}";
        AppString::lstString().dicData.try_emplace(1100057, seconds);
        GameSetting::Language = GameSetting::LANGUAGE::KOR;
        host = Engine::GameObject::Create("Timed");
    }
    void TearDown() override {
        Engine::Application::Reset();
        Engine::WallClock::Reset();
        AppString::Destroy();
    }

    Engine::GameObject* host = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TimerComponentTest, AnInactiveTimerDeactivatesItsObjectOnceAfterItsDelay) {
    ASSERT_TRUE(InactiveTimer::Active(host, 2.0f, [this] { calls.push_back("done"); }, false));
    // 1.9 s is just short of the 2 s delay and the next 0.2 s carries the clock to 2.1 s, so the
    // switch-off must fall between the two checks.
    Engine::Application::RunFor(1.9);
    EXPECT_TRUE(host->activeSelf());
    Engine::Application::RunFor(0.2);
    EXPECT_FALSE(host->activeSelf());
    host->SetActive(true);  // enabling schedules the same delay again; the callback was spent
    Engine::Application::RunFor(2.1);
    EXPECT_FALSE(host->activeSelf());
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(TimerComponentTest, AnEarlierScheduleStaysUnlessCancelled) {
    struct Case {
        bool cancelforce;
        double activeUntil;
    };
    // Without the cancel the first schedule holds: active at 0.9 s, off by 1.1 s. With it the 5 s
    // schedule takes over: active at 4.9 s, off by 5.1 s.
    for (const Case c : {Case{false, 0.9}, Case{true, 4.9}}) {
        SCOPED_TRACE(c.cancelforce);
        // Each case starts on a reset engine with a new host, so no schedule from the case before
        // can switch the object off.
        Engine::Application::Reset();
        calls.clear();
        host = Engine::GameObject::Create("Timed");
        InactiveTimer::Active(host, 1.0f, [this] { calls.push_back("first"); }, false);
        InactiveTimer::Active(host, 5.0f, [this] { calls.push_back("second"); }, c.cancelforce);
        Engine::Application::RunFor(c.activeUntil);
        EXPECT_TRUE(host->activeSelf());
        Engine::Application::RunFor(0.2);
        EXPECT_FALSE(host->activeSelf());
        // The later call replaced the callback either way.
        EXPECT_EQ(calls, std::vector<std::string>{"second"});
    }
}

TEST_F(TimerComponentTest, BreakRunsTheTimerAtOnceAndADisableCancelsIt) {
    InactiveTimer::Active(host, 10.0f, [this] { calls.push_back("broken"); }, false);
    // No time is stepped between arming and this call, so the switch-off can only come from Break
    // and not from the 10 s delay.
    EXPECT_TRUE(InactiveTimer::Break(host));
    EXPECT_FALSE(host->activeSelf());
    // An object that carries no timer has nothing to break, which is reported by false.
    EXPECT_FALSE(InactiveTimer::Break(Engine::GameObject::Create("Bare")));

    Engine::GameObject* other = Engine::GameObject::Create("Other");
    InactiveTimer::Active(other, 1.0f, [this] { calls.push_back("cancelled"); }, false);
    other->GetComponent<InactiveTimer>()->SetEnabled(false);
    // Two seconds run well past the 1 s delay, so an object that is still active shows the
    // schedule was dropped and not merely late.
    Engine::Application::RunFor(2.0);
    EXPECT_TRUE(other->activeSelf());
    EXPECT_EQ(calls, std::vector<std::string>{"broken"});
}

TEST_F(TimerComponentTest, SetTimeOnlyTakesEffectAtTheNextEnable) {
    // SetTime on an object without the component adds one, as the lookup below shows. A time of 0
    // is raised to 0.001, and nothing is scheduled yet.
    InactiveTimer::SetTime(host, 0.0f);
    auto* timer = host->GetComponent<InactiveTimer>();
    ASSERT_NE(timer, nullptr);
    EXPECT_FLOAT_EQ(timer->seconds, 0.001f);
    EXPECT_FALSE(timer->IsInvoking("Inactive"));

    InactiveTimer::SetTime(host, 3.0f);
    // The object is already active, so it has to go off and on again for the component to be
    // enabled anew and pick up the 3 s.
    host->SetActive(false);
    host->SetActive(true);
    Engine::Application::RunFor(2.9);
    EXPECT_TRUE(host->activeSelf());
    Engine::Application::RunFor(0.2);
    EXPECT_FALSE(host->activeSelf());
}

TEST_F(TimerComponentTest, NoObjectMeansNoTimer) {
    Engine::LogCapture log;
    EXPECT_FALSE(InactiveTimer::Active(nullptr, 1.0f, nullptr, false));
    // SetTime returns nothing, so the second logged error is the only sign that it met a null
    // object.
    InactiveTimer::SetTime(nullptr, 1.0f);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[InactiveTimer] component add failed!!", "[InactiveTimer] component add failed!!"}));
}

// The label records each text it is given once, in the order shown.
class RecordingText : public Engine::Text {
public:
    void SetText(std::string_view value) override {
        Engine::Text::SetText(value);
        // A text equal to the last one is skipped, so a label rewritten with the same string adds
        // one entry. The first text is kept even when empty, so an empty list means SetText was
        // not called at all.
        if (shown.empty() || shown.back() != value) shown.emplace_back(value);
    }
    std::vector<std::string> shown;
};

class UITimerTest : public TimerComponentTest {
protected:
    void SetUp() override {
        // The base SetUp creates host, which is null until then and is needed for AddComponent
        // below.
        TimerComponentTest::SetUp();
        label = Engine::GameObject::Create("Label")->AddComponent<RecordingText>();
        timer = host->AddComponent<UITimer>();
        timer->text_Timer = label;
    }
    RecordingText* label = nullptr;
    UITimer* timer = nullptr;
};

TEST_F(UITimerTest, CountsDownInTheLabelAndCallsBackOnceAtTheExpiry) {
    timer->Active(2.0f, [this] { calls.push_back("expired"); });
    EXPECT_TRUE(timer->isStart);
    Engine::Application::RunFor(1.9);
    EXPECT_TRUE(calls.empty());
    // This step ends at 2.9 s, past the expiry, so a callback repeated on later frames would show
    // up as a second entry.
    Engine::Application::RunFor(1.0);
    EXPECT_EQ(calls, std::vector<std::string>{"expired"});
    // Part seconds are cut off: just under 2 s left reads "S1", so "S2" is not expected. The
    // expiry leaves the label empty.
    EXPECT_EQ(label->shown, (std::vector<std::string>{"S1", "S0", ""}));
    EXPECT_EQ(label->text(), "");
    EXPECT_FALSE(timer->isStart);
    EXPECT_TRUE(timer->isExpire());
}

TEST_F(UITimerTest, ATimeAlreadyRunOutEndsIdleWithoutTheCallback) {
    for (float seconds : {0.0f, -3.0f}) {
        SCOPED_TRACE(seconds);
        timer->Active(seconds, [this] { calls.push_back("expired"); });
        EXPECT_FALSE(timer->isStart);
        // A few frames are run so that a callback put off to a later frame would still be caught.
        Engine::Application::RunFrames(5);
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(label->shown.empty());
}

TEST_F(UITimerTest, StoppingOrDisablingEndsTheCountdownWithoutTheCallback) {
    timer->Active(5.0f, [this] { calls.push_back("inactive"); });
    Engine::Application::RunFor(1.0);
    timer->Inactive();
    // The copy is taken after Inactive, so only texts written later by a countdown still running
    // would differ from it.
    const std::vector<std::string> shownBefore = label->shown;
    Engine::Application::RunFor(5.0);
    EXPECT_EQ(label->shown, shownBefore);

    timer->Active(2.0f, [this] { calls.push_back("disabled"); });
    Engine::Application::RunFor(0.5);
    timer->SetEnabled(false);
    EXPECT_FALSE(timer->isStart);
    // The 2 s countdown was disabled at 0.5 s; 3 s more passes its end, and neither of the two
    // callbacks may have run.
    Engine::Application::RunFor(3.0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(UITimerTest, WritesItsTextByTheTextRules) {
    // The text rules turn the two characters backslash and n into a line break.
    AppString::lstString().dicData.find(1100057)->second.szString[0] = "S\\n{0}";
    // A countdown may be started without a callback. After 0.5 s, 1.5 s are left, which is cut to
    // 1.
    timer->Active(2.0f, nullptr);
    Engine::Application::RunFor(0.5);
    EXPECT_EQ(label->text(), "S\n1");
}

TEST_F(UITimerTest, ARestartReplacesTheRunningCountdown) {
    timer->Active(5.0f, [this] { calls.push_back("first"); });
    Engine::Application::RunFor(1.0);
    timer->Active(1.0f, [this] { calls.push_back("second"); });
    // The second countdown ends 2 s after the start. The run goes on to 7 s, past the 5 s at which
    // the first would have called back.
    Engine::Application::RunFor(6.0);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

// One callback as it happened: its label, the seconds the timer reported as left at that moment,
// and the engine time.
struct Tick {
    std::string what;
    double left;
    float at;
};

class CustomTimerExTest : public TimerComponentTest {
protected:
    void SetUp() override {
        TimerComponentTest::SetUp();
        timer = host->AddComponent<CustomTimerEx>();
    }
    std::function<void()> Record(std::string what) {
        // The label is captured by value because the callback outlives this call. The time left is
        // read when the callback runs, not when it is made.
        return [this, what] { ticks.push_back({what, timer->time.TotalSeconds(), Engine::Time::time()}); };
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        // The cast drops any fraction, so a tick with 3.0 s left becomes "tick3".
        for (const Tick& t : ticks) out.push_back(t.what + std::to_string(static_cast<int>(t.left)));
        return out;
    }
    CustomTimerEx* timer = nullptr;
    std::vector<Tick> ticks;
};

TEST_F(CustomTimerExTest, TicksEverySecondDownToNoneLeftThenTimesOver) {
    timer->StartTimer(3, Record("over"), Record("tick"));
    Engine::Application::RunFor(5.0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"tick3", "tick2", "tick1", "tick0", "over0"}));
    // The first tick comes at once and the others one second apart, at 0, 1, 2 and 3 s; the
    // tolerance leaves room for the frame a tick lands on.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(ticks[i].at, static_cast<float>(i), 0.05f) << i;
    EXPECT_EQ(timer->time, Engine::TimeSpan::Zero());
}

TEST_F(CustomTimerExTest, ClearStopsTheCountdown) {
    timer->StartTimer(5, Record("over"), Record("tick"));
    Engine::Application::RunFor(1.5);
    timer->Stop();
    EXPECT_EQ(timer->time, Engine::TimeSpan::Zero());
    Engine::Application::RunFor(6.0);
    // In 1.5 s there is a tick at 0 s with 5 left and one at 1 s with 4 left; the 6 s after Stop
    // add none.
    EXPECT_EQ(Names(), (std::vector<std::string>{"tick5", "tick4"}));
}

TEST_F(CustomTimerExTest, ATimeOverCallbackMayStartTheNextCountdown) {
    bool restarted = false;
    // A length of 0 still gives one tick with none left before the time is over.
    timer->StartTimer(
        0,
        [&] {
            // Recording comes before the restart, since StartTimer sets a new time and the entry
            // would no longer read "over0".
            Record("over")();
            if (restarted) return;
            restarted = true;
            timer->StartTimer(1, Record("again-over"), Record("again-tick"));
        },
        Record("tick"));
    Engine::Application::RunFor(3.0);
    // The countdown started inside the callback has to survive the end of the old one; a timer
    // that cleared itself after calling back would lose the "again" entries.
    EXPECT_EQ(Names(), (std::vector<std::string>{"tick0", "over0", "again-tick1", "again-tick0", "again-over0"}));
}

}  // namespace

}  // namespace TimerComponentTestLocal
