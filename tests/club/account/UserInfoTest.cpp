/*
 * Checks the account record (money slots, experience, level, rating, create date) and the level-up
 * pair against small team-level tables built in memory. The fixture loads the table before it
 * resets the account; the tests then write through the static UserInfo calls and read back through
 * UserInfo or its GameMoney. UserInfo, TeamLevelTBL and AssetLoader are shared by the whole
 * process, so SetUp and TearDown rebuild or drop them around each fixture test. Refused input is
 * judged by the value that comes back and by the error caught in a LogCapture.
 */
#include "club/account/TeamlevelupInfo.h"
#include "club/account/UserInfo.h"

#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "tables/progression/TeamLevelTBL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace UserInfoTestLocal {

// The account over a team-level table of levels 1..3 needing 100, 200 and 300 (totals 100, 300,
// 600) with ratings 10, 20 and 30.
class UserInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        // The old loader goes first, so that the table below is read from this text and not from a
        // resource an earlier test added.
        AssetLoader::Destroy();
        AssetLoader::resc().AddResc("TBL/TeamLevel", std::make_shared<Engine::TextAsset>(
                                                         "TeamLevel", "1,100,10,0,0,0,0,0,0,0,0,0,0\n"
                                                                      "2,200,20,0,0,0,0,0,0,0,0,0,0\n"
                                                                      "3,300,30,0,0,0,0,0,0,0,0,0,0\n"));
        // A fatal failure here makes gtest skip the test body, so no case runs on a missing table.
        ASSERT_TRUE(TeamLevelTBL::Inst().Initialize());
        UserInfo::Initialize();
    }
    void TearDown() override {
        // Initialize keeps the badge, the roster number and the previous amounts, so these can
        // reach the next test of the run; a test must set them before it reads them.
        UserInfo::Initialize();
        TeamLevelTBL::Inst().Destroy();
        AssetLoader::Destroy();
    }
};

// The slots are probed on both sides of their range: -1 and 101 give 0 with an error, while 100
// (Charge) and 50 give what was stored. Slot 2 was not written here and gives 0 without an error.
TEST_F(UserInfoTest, MoneySlotsGuardTheirRange) {
    struct Case { int type; int expected; bool logged; };
    UserInfo::SetMoney(MoneyType::Charge, 7);
    UserInfo::SetMoney(static_cast<MoneyType>(50), 3);
    const Case cases[] = {{-1, 0, true}, {101, 0, true}, {100, 7, false}, {50, 3, false}, {2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new capture for each case keeps an error of the case before from counting for this
        // one.
        Engine::LogCapture log;
        EXPECT_EQ(UserInfo::GetMoney(static_cast<MoneyType>(c.type)), c.expected);
        EXPECT_EQ(log.Contains(Engine::LogType::Error, " >> Money Type erorr : "), c.logged);
    }
    Engine::LogCapture log;
    UserInfo::SetMoney(MoneyType::Max, 9);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, " >> Money Type erorr : Max"));
    GameMoney money;
    EXPECT_FALSE(money.InitPrevExchange(MoneyType::Max));
    EXPECT_TRUE(money.InitPrevExchange(MoneyType::Charge));
}

// Each saving write first moves the current amount to the previous one, and the change is current
// less previous: 1200 then 500 gives -700.
TEST_F(UserInfoTest, WritesKeepThePreviousAmount) {
    const GameMoney& money = *UserInfo::accountMoney();
    UserInfo::SetMoney(MoneyType::Gold, 1200);
    UserInfo::SetMoney(MoneyType::Gold, 500);
    EXPECT_EQ(money.GetValue(MoneyType::Gold), 500);
    EXPECT_EQ(money.GetPreviousValue(MoneyType::Gold), 1200);
    EXPECT_EQ(money.GetChangedValue(MoneyType::Gold), -700);

    UserInfo::SetMoney(MoneyType::Cash, 10);
    UserInfo::UseMoney(MoneyType::Cash, 30);  // no floor
    EXPECT_EQ(UserInfo::cash(), -20);
    EXPECT_EQ(money.GetPreviousValue(MoneyType::Cash), 10);
    // The previous amount becomes -20, so the change is 5 - (-20) = 25.
    UserInfo::AddMoney(MoneyType::Cash, 25);
    EXPECT_EQ(UserInfo::cash(), 5);
    EXPECT_EQ(money.GetChangedValue(MoneyType::Cash), 25);

    // This write leaves the previous amount at -20. Saving by hand then copies 99 over it, and the
    // change becomes 99 - 99 = 0.
    UserInfo::SetMoneyWithoutSave(MoneyType::Cash, 99);
    EXPECT_EQ(money.GetPreviousValue(MoneyType::Cash), -20);
    UserInfo::SavePreviousMoney(MoneyType::Cash);
    EXPECT_EQ(money.GetChangedValue(MoneyType::Cash), 0);
    EXPECT_EQ(UserInfo::gameMoney(), 500);
}

// The level comes from the total experience, and a total that just meets a bound already counts:
// 99 is level 1, 100 is level 2. Past the last row the level stays at 3.
TEST_F(UserInfoTest, AccountLevelFollowsCumulativeExperience) {
    struct Case { std::int64_t exp; int level; int rating; };
    const Case cases[] = {{0, 1, 10},   {99, 1, 10},  {100, 2, 20}, {299, 2, 20},
                          {300, 3, 30}, {600, 3, 30}, {10000, 3, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        UserInfo::SetExp(c.exp);
        EXPECT_EQ(UserInfo::accountLevel(), c.level);
        EXPECT_EQ(UserInfo::GetRating(), c.rating);
    }
    // The last case left 10000, so a negative amount takes it to 10000 - 9950 = 50.
    UserInfo::AddExp(-9950);
    EXPECT_EQ(UserInfo::accountExp(), 50);
}

// With the table gone the level still reads 1, but the rating has no row to come from, so it is 0
// and the error names the level.
TEST_F(UserInfoTest, RatingOfALevelWithoutRowIsZero) {
    TeamLevelTBL::Inst().Destroy();
    Engine::LogCapture log;
    EXPECT_EQ(UserInfo::accountLevel(), 1);
    EXPECT_EQ(UserInfo::GetRating(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "level(1) is not exists!"));
}

TEST_F(UserInfoTest, InitializeClearsTheAccountButKeepsBadgeRosterAndPrevious) {
    UserInfo::SetAccountInfo(42, "Seagulls", 3, 82, 450);
    UserInfo::SetTeamBadge(7);
    UserInfo::SetSelectRosetNo(2);
    UserInfo::SetNameChangeCount(1);
    UserInfo::SetMoney(MoneyType::Gold, 300);
    // Two writes make the current (800) and previous (300) amounts differ. Initialize must zero
    // the first without moving it into the second.
    UserInfo::SetMoney(MoneyType::Gold, 800);
    // The number counts days from 30 December 1899 with the time as a fraction, so .5 is noon.
    UserInfo::SetCreateDate(45000.5);
    const Engine::DateTime created = UserInfo::createDate();
    EXPECT_EQ(created, Engine::DateTime(2023, 3, 15, 12, 0, 0));
    EXPECT_FALSE(UserInfo::IsFreeNameChange());

    UserInfo::Initialize();
    EXPECT_EQ(UserInfo::accountID(), 0);
    EXPECT_FALSE(UserInfo::hasAccountName());
    EXPECT_EQ(UserInfo::accountExp(), 0);
    EXPECT_EQ(UserInfo::gameMoney(), 0);
    EXPECT_EQ(UserInfo::accountMoney()->GetPreviousValue(MoneyType::Gold), 300);
    EXPECT_EQ(UserInfo::accountBadgeID(), 7);
    EXPECT_EQ(UserInfo::selectRosterNo(), 2);
    EXPECT_EQ(UserInfo::createDate(), created);
    EXPECT_TRUE(UserInfo::IsFreeNameChange());
}

TEST_F(UserInfoTest, ClearDropsTheRecordsAndInitializeMakesThemAgain) {
    UserInfo::Clear();
    Engine::LogCapture log;
    // Without a record both writes are dropped, and the reads below answer 0.
    UserInfo::SetExp(100);
    UserInfo::SetMoney(MoneyType::Gold, 5);
    EXPECT_EQ(UserInfo::accountExp(), 0);
    EXPECT_EQ(UserInfo::gameMoney(), 0);
    UserInfo::Destroy();
    EXPECT_FALSE(UserInfo::account().has_value());
    UserInfo::Initialize();
    ASSERT_TRUE(UserInfo::account().has_value());
    EXPECT_EQ(UserInfo::accountName(), "");
    EXPECT_FALSE(UserInfo::hasAccountName());  // made empty, then reset to null
}

TEST_F(UserInfoTest, BadCreateDatesAreIgnored) {
    UserInfo::SetCreateDate(45000.0);
    const Engine::DateTime kept = UserInfo::createDate();
    // NaN needs its own case because every ordered comparison with it is false, so a plain range
    // check can miss it.
    for (double bad : {std::nan(""), 1e12, -1e12}) {
        Engine::LogCapture log;
        UserInfo::SetCreateDate(bad);
        EXPECT_EQ(UserInfo::createDate(), kept);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "createDate"));
    }
}

// This test has no fixture, so it loads and drops its own table. Levels 1 and 2 suffice: a total
// of 50 is level 1, 150 is level 2, and 60 is level 1 again.
TEST(TeamlevelupInfoTest, LevelUpNeedsBothRows) {
    Engine::Debug::SetConsoleEnabled(false);
    AssetLoader::Destroy();
    AssetLoader::resc().AddResc("TBL/TeamLevel", std::make_shared<Engine::TextAsset>(
                                                     "TeamLevel", "1,100,10,0,0,0,0,0,0,0,0,0,0\n"
                                                                  "2,200,20,0,0,0,0,0,0,0,0,0,0\n"));
    ASSERT_TRUE(TeamLevelTBL::Inst().Initialize());
    TeamlevelupInfo info;
    info.SetPrevExp(50);
    info.SetCurrExp(150);
    EXPECT_EQ(info.prevLevel(), 1);
    EXPECT_EQ(info.currLevel(), 2);
    EXPECT_TRUE(info.isLevelup());
    info.SetCurrExp(60);
    EXPECT_FALSE(info.IsLevelup());
    TeamLevelTBL::Inst().Destroy();
    Engine::LogCapture log;
    info.SetPrevExp(0);  // no rows at all
    EXPECT_EQ(info.prevLevel(), 0);
    EXPECT_FALSE(info.isLevelup());
    AssetLoader::Destroy();
}

}  // namespace UserInfoTestLocal
