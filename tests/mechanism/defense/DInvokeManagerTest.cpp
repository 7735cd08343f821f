/*
 * Drives delayed callbacks by setting the defence manager's clock by hand, so no test waits for
 * real time. A test schedules named callbacks through DInvokeManager, moves the clock with StepAt
 * and compares the names collected in fired with the order it expects. The timers belong to the
 * current defence manager, so a hub must be built before anything is scheduled, and destroying
 * that hub discards them.
 */
#include "mechanism/defense/DInvokeManager.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "mechanism/defense/DefenseManager.h"
#include "tests/mechanism/HubParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace DefenseTest {

namespace DInvokeManagerTestLocal {

namespace {

using Vesk::Mechanism::DefenseManager;
using Vesk::Mechanism::DInvokeManager;
using Vesk::Mechanism::Instance;

// A hub with only a defence manager, whose timers run on its clock, which the test sets.
class Timers : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Build();
    }
    void TearDown() override {
        Instance::Destroy();
        Engine::Application::Reset();
        Engine::Debug::SetConsoleEnabled(true);
    }
    void Build() {
        Instance::ManagerFactories f;
        f.defense = [] { return std::unique_ptr<Vesk::Mechanism::IDefenseManager>(std::make_unique<DefenseManager>()); };
        Instance::Initialize({}, MechanismTest::OnlyGiven(std::move(f)));
        // Read only after Initialize has set up the manager. A test that destroys the hub must
        // call Build again before it uses this pointer.
        manager = DefenseManager::Current();
    }

    // Fires the due timers at clock time t.
    void StepAt(float t) {
        // Update takes no time argument and goes by the manager's clock, so the clock has to be
        // set first.
        manager->SetCurTime(t);
        DInvokeManager::Update();
    }
    std::function<void()> Record(const std::string& name) {
        return [this, name] { fired.push_back(name); };
    }

    DefenseManager* manager = nullptr;
    std::vector<std::string> fired;
};

TEST_F(Timers, DueTimersFireInSchedulingOrderNotTargetOrder) {
    // B is due at 0.8 and A at 1.0, so sorting by target would put B first. One step to 1.0 finds
    // both due and keeps the order of the calls.
    DInvokeManager::Invoke("A", Record("A"), 1.0f);
    DInvokeManager::Invoke("B", Record("B"), 0.8f);
    DInvokeManager::Invoke("C", Record("C"), 1.5f);
    StepAt(0.5f);
    EXPECT_TRUE(fired.empty());
    StepAt(1.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"A", "B"}));
    // Late timers are never dropped, and fired ones do not fire again.
    StepAt(9.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(Timers, TargetIsTheClockAtSchedulingPlusTheDelay) {
    manager->SetCurTime(2.0f);
    DInvokeManager::Invoke("OnHitExpectDone", Record("done"), 0.5f);
    // The target is 2.0 + 0.5 = 2.5: 2.49 is still too early, and reaching 2.5 exactly is enough.
    StepAt(2.49f);
    EXPECT_TRUE(fired.empty());
    StepAt(2.5f);
    EXPECT_EQ(fired, std::vector<std::string>{"done"});
}

TEST_F(Timers, SameKeyRunsTwiceAndRemoveCancelsEveryPendingOne) {
    DInvokeManager::Invoke("OnTagAction", Record("first"), 0.1f);
    DInvokeManager::Invoke("OnTagAction", Record("second"), 0.2f);
    StepAt(0.3f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
    // Both stay listed after firing, but neither counts as invoking.
    EXPECT_EQ(DInvokeManager::InvokeList().size(), 2u);
    EXPECT_FALSE(DInvokeManager::IsInvoking("OnTagAction"));

    fired.clear();
    DInvokeManager::Invoke("OnTagAction", Record("third"), 0.1f);
    DInvokeManager::Invoke("OnTagAction", Record("fourth"), 0.2f);
    DInvokeManager::Invoke("OnBaseTag", Record("other"), 0.2f);
    EXPECT_TRUE(DInvokeManager::IsInvoking("OnTagAction"));
    DInvokeManager::RemoveInvoke("OnTagAction");
    EXPECT_FALSE(DInvokeManager::IsInvoking("OnTagAction"));
    StepAt(5.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"other"});
    // Cancelling leaves an entry listed, just as firing does: two fired, two cancelled and one
    // other make five.
    EXPECT_EQ(DInvokeManager::InvokeList().size(), 5u);
}

TEST_F(Timers, KeysCompareAsExactText) {
    DInvokeManager::Invoke("OnBaseTag", Record("tag"), 0.1f);
    EXPECT_FALSE(DInvokeManager::IsInvoking("OnBaseTag "));
    EXPECT_FALSE(DInvokeManager::IsInvoking("onbasetag"));
    DInvokeManager::RemoveInvoke("OnBaseTag ");
    StepAt(0.1f);
    EXPECT_EQ(fired, std::vector<std::string>{"tag"});
}

TEST_F(Timers, ZeroDelayFromACallbackFiresInTheSameStepAfterIt) {
    DInvokeManager::Invoke("OnThrowMotionStart", [this] {
        fired.push_back("motion");
        DInvokeManager::Invoke("OnThrowBallStart", Record("release"), 0.0f);
        // Re-scheduling its own key is allowed: it was marked fired first.
        DInvokeManager::Invoke("OnThrowMotionStart", Record("motion again"), 0.5f);
    }, 0.2f);
    DInvokeManager::Invoke("Later", Record("later"), 0.2f);
    StepAt(0.2f);
    // An entry added during the pass goes behind those already waiting, so release comes after
    // later. The repeated motion is due at 0.2 + 0.5 = 0.7 and stays pending.
    EXPECT_EQ(fired, (std::vector<std::string>{"motion", "later", "release"}));
    EXPECT_TRUE(DInvokeManager::IsInvoking("OnThrowMotionStart"));
}

TEST_F(Timers, ResetInsideACallbackEndsThePass) {
    DInvokeManager::Invoke("First", Record("first"), 0.1f);
    DInvokeManager::Invoke("Rewind", [this] {
        fired.push_back("rewind");
        DInvokeManager::Reset();
    }, 0.1f);
    DInvokeManager::Invoke("After", Record("after"), 0.1f);
    StepAt(0.1f);
    // All three were due at 0.1, but clearing the list stops the pass at once, so the third never
    // runs.
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "rewind"}));
    EXPECT_TRUE(DInvokeManager::InvokeList().empty());
}

TEST_F(Timers, NothingIsScheduledOrRunWithoutAMatchAndAGoneManagerTakesItsTimers) {
    bool ran = false;
    DInvokeManager::Invoke("OnHitCatch", [&ran] { ran = true; }, 0.5f);
    Instance::Destroy();
    // The gone match's timer is dropped with it; nothing new is taken, and the caller hears why.
    Engine::LogCapture capture;
    EXPECT_TRUE(DInvokeManager::InvokeList().empty());
    // With a delay of 0 this would be due at the very next Update, so a timer accepted by mistake
    // would show up in ran.
    DInvokeManager::Invoke("OnHitCatch", [&ran] { ran = true; }, 0.0f);
    DInvokeManager::Update();
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "no defence manager runs the timers; dropped OnHitCatch"));

    Build();
    EXPECT_TRUE(DInvokeManager::InvokeList().empty());
    // Well past the first timer's target of 0.5, so it would run here if the new manager had
    // inherited it.
    StepAt(10.0f);
    EXPECT_FALSE(ran);
}

TEST_F(Timers, ATimerWithoutCallbackIsRefusedAndLogged) {
    Engine::LogCapture capture;
    DInvokeManager::Invoke("OnBaseReach", nullptr, 0.1f);
    EXPECT_TRUE(DInvokeManager::InvokeList().empty());
    EXPECT_TRUE(capture.Contains(Engine::LogType::Warning, "OnBaseReach"));
}

}  // namespace

}  // namespace DInvokeManagerTestLocal

}  // namespace DefenseTest
