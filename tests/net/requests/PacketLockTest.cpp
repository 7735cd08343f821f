/*
 * Checks the request locks and the watchdog that drops them when no answer comes within its limit.
 * The fixture puts a watchdog with a ten second limit on a game object and counts its callbacks in
 * reports. Tests take locks through Packet, then either run the application, so that the watchdog
 * makes its own checks, or move the wall clock by hand and ask IsDisorder directly. The locks are
 * static and outlive a fixture, so both lists are emptied before and after each test.
 */
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/platform/WallClock.h"
#include "net/requests/Packet.h"
#include "net/requests/PacketChecker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PacketLockTestLocal {

namespace {

using Net::PROTOCOL_TYPE;
using Net::PROTOCOL_TYPE_AX;

// The watchdog on its own object with the wall clock following the virtual one, so lock ages
// are the seconds the test runs.
class PacketLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::Reset();
        Engine::Debug::SetConsoleEnabled(false);
        Engine::WallClock::FollowVirtualClock(true);
        Engine::WallClock::Set(Engine::DateTime(2026, 3, 1, 9, 0, 0));
        Packet::UnlockAll();
        Packet::UnlockAllAX();
        // The callback holds the fixture's address, so the watchdog must not run once the test
        // object is gone.
        network = Engine::GameObject::Create("[Network]");
        PacketChecker::Active(network, 10.0f, [this] { ++reports; });
    }
    void TearDown() override {
        Packet::UnlockAll();
        Packet::UnlockAllAX();
        Engine::Application::Reset();
        Engine::WallClock::Reset();
        Engine::Debug::SetConsoleEnabled(true);
    }

    Engine::GameObject* network = nullptr;
    // Raised by the watchdog's callback alone, so 0 means no disorder has been reported yet.
    int reports = 0;
};

TEST_F(PacketLockTest, ASecondLockIsRefusedAndKeepsTheLockTime) {
    ASSERT_TRUE(Packet::Lock(PROTOCOL_TYPE::R_ACCOUNT_INFO));
    const Engine::DateTime first = Packet::lockedTime();
    // The clock has to move between the two attempts, or a refused lock that overwrote the lock
    // time would go unnoticed.
    Engine::Application::RunFor(3.0);
    EXPECT_FALSE(Packet::Lock(PROTOCOL_TYPE::R_ACCOUNT_INFO));
    EXPECT_EQ(Packet::lockedTime(), first);
    EXPECT_EQ(Packet::packetLock(), (std::vector<PROTOCOL_TYPE>{PROTOCOL_TYPE::R_ACCOUNT_INFO}));
    // Numbers of the other server lock on their own list.
    EXPECT_TRUE(Packet::Lock(PROTOCOL_TYPE_AX::R_ACCOUNT_LOGIN));
    EXPECT_TRUE(Packet::IsLock(PROTOCOL_TYPE_AX::R_ACCOUNT_LOGIN));
    Packet::Unlock(PROTOCOL_TYPE::R_ACCOUNT_LOGIN);  // never locked: nothing changes
    EXPECT_EQ(Packet::packetLock().size(), 1u);
}

TEST_F(PacketLockTest, TheDisorderComesAtTheFirstCheckAtTenSeconds) {
    Packet::Lock(PROTOCOL_TYPE::R_ACCOUNT_INFO);
    Engine::Application::RunFor(9.5);
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(Packet::IsLock(PROTOCOL_TYPE::R_ACCOUNT_INFO));
    // The test allows for the gap between two checks: still silent at 9.5 seconds, reported by
    // 10.6.
    Engine::Application::RunFor(1.1);
    EXPECT_EQ(reports, 1);
    // The report also releases the locks, which is why the next 30 seconds bring no second one.
    EXPECT_FALSE(Packet::AnyLock());
    Engine::Application::RunFor(30.0);
    EXPECT_EQ(reports, 1);  // nothing left to report
}

TEST_F(PacketLockTest, IsDisorderCountsFromTheMostRecentLock) {
    struct Case {
        double age;
        bool disorder;
    };
    // The limit itself already counts as disorder: 9.999 is still in time, 10.0 is not.
    const Case cases[] = {{9.5, false}, {9.999, false}, {10.0, true}, {60.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        Packet::UnlockAll();
        // The clock is set back before each lock, so the lock's age is exactly the case's. The
        // application does not run here, so the watchdog cannot release the lock first.
        Engine::WallClock::Set(Engine::DateTime(2026, 3, 1, 9, 0, 0));
        Packet::Lock(PROTOCOL_TYPE::R_ACCOUNT_INFO);
        Engine::WallClock::Set(Engine::DateTime(2026, 3, 1, 9, 0, 0).AddMilliseconds(c.age * 1000.0));
        EXPECT_EQ(Packet::IsDisorder(10.0f), c.disorder);
    }
    Packet::UnlockAll();
    EXPECT_FALSE(Packet::IsDisorder(10.0f));  // no lock: any age is no disorder
}

TEST_F(PacketLockTest, AFreshLockMasksAnOldOne) {
    Packet::Lock(PROTOCOL_TYPE::R_ACCOUNT_INFO);
    Engine::WallClock::Set(Engine::WallClock::Now().AddSeconds(25.0));
    Packet::Lock(PROTOCOL_TYPE::R_ACCOUNT_CREATE);
    Engine::WallClock::Set(Engine::WallClock::Now().AddSeconds(5.0));
    // The first lock is 30 seconds old and the second 5. Only the younger age is measured, and
    // after the run below it is still just 7.
    EXPECT_FALSE(Packet::IsDisorder(10.0f));
    Engine::Application::RunFor(2.0);
    EXPECT_EQ(reports, 0);
}

TEST_F(PacketLockTest, TimeInTheBackgroundDoesNotCount) {
    Engine::Application::RunFor(0.5);
    Packet::Lock(PROTOCOL_TYPE::R_ACCOUNT_INFO);
    Engine::Application::RunFor(4.0);
    Engine::Application::Pause(true);
    Engine::Application::RunFor(60.0);
    EXPECT_EQ(reports, 0);
    Engine::Application::Pause(false);
    // The four seconds before the pause are dropped too: 4.0 + 9.5 is 13.5, past the limit, yet
    // the report needs ten seconds counted from the resume.
    Engine::Application::RunFor(9.5);
    EXPECT_EQ(reports, 0);
    Engine::Application::RunFor(1.1);
    EXPECT_EQ(reports, 1);
}

// The pump stands still at time scale 0, and so does the watchdog's count: the time of a pause
// is not time an answer could have come in.
TEST_F(PacketLockTest, ALockHeldThroughAPauseCountsOnlyTheTimeTheStepsRan) {
    Engine::Application::RunFor(0.5);
    Packet::Lock(PROTOCOL_TYPE::R_ACCOUNT_INFO);
    Engine::Application::RunFor(4.0);
    Engine::Time::SetTimeScale(0.0f);
    Engine::Application::RunFor(60.0);
    EXPECT_EQ(reports, 0);
    Engine::Time::SetTimeScale(1.0f);
    // Unlike a pause of the application, a stop of the time scale keeps the seconds already
    // counted: 4.0 + 5.5 is 9.5, still silent, and 1.1 more makes 10.6.
    Engine::Application::RunFor(5.5);
    EXPECT_EQ(reports, 0);
    Engine::Application::RunFor(1.1);
    EXPECT_EQ(reports, 1);
}

// At half speed the steps come half as often and each counts twice its scaled length.
TEST_F(PacketLockTest, ASlowedMatchCountsTheRealSecondsOfTheSteps) {
    Engine::Time::SetTimeScale(0.5f);
    Engine::Application::RunFor(0.5);
    Packet::Lock(PROTOCOL_TYPE::R_ACCOUNT_INFO);
    Engine::Application::RunFor(9.5);
    EXPECT_EQ(reports, 0);
    // In scaled time the 10.6 seconds run so far are only 5.3, so a watchdog counting scaled
    // seconds would stay silent here.
    Engine::Application::RunFor(1.1);
    EXPECT_EQ(reports, 1);
}

TEST_F(PacketLockTest, UnlockAllLogsEveryLockedNumberInOrder) {
    Packet::Lock(PROTOCOL_TYPE::R_ACCOUNT_INFO);
    Packet::Lock(PROTOCOL_TYPE::E_LOAD_GAMEDATA);
    Packet::Lock(PROTOCOL_TYPE_AX::R_ACCOUNT_LOGIN);
    // The capture starts after the locks are taken, so it holds only what the unlocking logs.
    Engine::LogCapture log;
    PacketChecker::UnlockAll();
    const std::vector<std::string> expected = {
        " >> [" + std::to_string(static_cast<int>(PROTOCOL_TYPE::R_ACCOUNT_INFO)) + "].R_ACCOUNT_INFO",
        " >> [" + std::to_string(static_cast<int>(PROTOCOL_TYPE::E_LOAD_GAMEDATA)) + "].E_LOAD_GAMEDATA",
        " >> [" + std::to_string(static_cast<int>(PROTOCOL_TYPE_AX::R_ACCOUNT_LOGIN)) + "].R_ACCOUNT_LOGIN",
    };
    EXPECT_EQ(log.Messages(Engine::LogType::Error), expected);
    EXPECT_FALSE(Packet::AnyLock());
}

TEST_F(PacketLockTest, ActiveReusesTheObjectsWatchdog) {
    int other = 0;
    // The second call gives back the component already there with its limit and callback replaced:
    // after 5 seconds the new limit of 4 has passed and only the new callback has run.
    PacketChecker* again = PacketChecker::Active(network, 4.0f, [&] { ++other; });
    EXPECT_EQ(network->GetComponents<PacketChecker>().size(), 1u);
    EXPECT_EQ(again->normalTime, 4.0f);
    Engine::Application::RunFor(0.5);
    Packet::Lock(PROTOCOL_TYPE::R_ACCOUNT_INFO);
    Engine::Application::RunFor(5.0);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(reports, 0);
}

}  // namespace

}  // namespace PacketLockTestLocal
