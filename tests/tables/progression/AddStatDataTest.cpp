/*
 * Pins down how a bonus, made of a kind and a value, is applied to ten statistics, merged with
 * another bonus, converted and printed. Applying either adds to the target or overwrites it, and
 * AllStat spreads the value over the ten. Applying and merging answer true or false, and a refusal
 * logs one error line. The log capture lives as long as the fixture, so an expected list covers
 * the whole test unless Clear is called in between.
 */
#include "tables/progression/AddStatData.h"

#include "engine/log/Debug.h"
#include "tables/card/StatUnit.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace AddStatDataTestLocal {

namespace {

std::vector<int> Stats(const StatUnit& unit) { return std::vector<int>(unit.stats.begin(), unit.stats.end()); }

class AddStatDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps the errors these tests provoke on purpose off the console; the capture still
        // receives them.
        Engine::Debug::SetConsoleEnabled(false);
        // The presets run 10, 20, up to 100. Since they are distinct, a bonus that lands on the
        // wrong index shows in the comparison.
        for (int i = 0; i < 10; ++i) unit.stats[static_cast<size_t>(i)] = 10 * (i + 1);
    }

    StatUnit unit;
    Engine::LogCapture log;
};

TEST_F(AddStatDataTest, OneKindAddsOrSetsItsStatisticAndAllStatReachesAllTen) {
    // P_Stuff belongs to index 6, where 70 becomes 74. AllStat then adds 3 on top, giving 77 there
    // and 13 at index 0.
    EXPECT_TRUE(AddStatData(AddStatType::P_Stuff, 4).AddStatUnit(&unit));
    EXPECT_EQ(Stats(unit), (std::vector<int>{10, 20, 30, 40, 50, 60, 74, 80, 90, 100}));
    EXPECT_TRUE(AddStatData(AddStatType::AllStat, 3).AddStatUnit(&unit));
    EXPECT_EQ(Stats(unit), (std::vector<int>{13, 23, 33, 43, 53, 63, 77, 83, 93, 103}));
    // Setting ignores the earlier value: the statistic becomes 5, not its old number plus 5.
    EXPECT_TRUE(AddStatData(AddStatType::B_Contact, 5).SetStatUnit(&unit));
    EXPECT_EQ(unit.Get(PlayerStat::B_Contact), 5);
    EXPECT_TRUE(AddStatData(AddStatType::AllStat, 7).SetStatUnit(&unit));
    EXPECT_EQ(Stats(unit), std::vector<int>(10, 7));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AddStatDataTest, AddingRaisesTheRefreshNoticeTwicePerStatistic) {
    int refreshed = 0;
    unit.onRefresh = [&refreshed] { ++refreshed; };
    AddStatData(AddStatType::B_Power, 1).AddStatUnit(&unit);
    EXPECT_EQ(refreshed, 2);
    AddStatData(AddStatType::AllStat, 1).SetStatUnit(&unit);
    // Setting raises one notice per statistic, so AllStat brings ten more and the total goes from
    // 2 to 12. Adding raised two for a single statistic, so a listener must cope with repeated
    // calls.
    EXPECT_EQ(refreshed, 12);
}

TEST_F(AddStatDataTest, RefusedBonusesLogWhyAndChangeNothing) {
    struct Case {
        AddStatData bonus;
        bool withUnit;
        std::string line;
    };
    // A value of 0 or the kind None "isn't valid", a number outside the enum such as 10 "is error"
    // and is printed as digits, and a good bonus without a target is "failed".
    const Case cases[] = {
        {{AddStatType::AllStat, 0}, true, "[AddStat] AllStat.0 isn't valid"},
        {{AddStatType::None, 5}, true, "[AddStat] None.5 isn't valid"},
        {{static_cast<AddStatType>(10), 5}, true, "[AddStat] 10,5 is error"},
        {{AddStatType::B_Power, 2}, false, "[AddStat] apply is failed"},
    };
    const std::vector<int> before = Stats(unit);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Adding and setting must refuse with the same line. Clearing the capture before each call
        // keeps the expected list at one entry.
        for (bool set : {false, true}) {
            log.Clear();
            StatUnit* target = c.withUnit ? &unit : nullptr;
            EXPECT_FALSE(set ? c.bonus.SetStatUnit(target) : c.bonus.AddStatUnit(target));
            EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{c.line});
        }
    }
    // Compared once after the eight refusals, so none of them may have left a trace in the unit.
    EXPECT_EQ(Stats(unit), before);
}

TEST_F(AddStatDataTest, MergingNeedsTheSameKind) {
    AddStatData stuff(AddStatType::P_Stuff, 2);
    const AddStatData more(AddStatType::P_Stuff, 3);
    const AddStatData control(AddStatType::P_Control, 3);
    // The merge makes 2 + 3 = 5. The next refusal prints P_Stuff,5, which shows that the message
    // describes the receiver and not the argument.
    EXPECT_TRUE(stuff.Add(&more));
    EXPECT_EQ(stuff.statValue, 5);
    EXPECT_FALSE(stuff.Add(&control));
    EXPECT_FALSE(stuff.Add(nullptr));
    AddStatData empty;
    // The receiver must be valid too: a default bonus is None with value 0 and is refused although
    // the argument is good.
    EXPECT_FALSE(empty.Add(&more));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[AddStat] P_Stuff,5 is error", "[AddStat] Add is failed",
                                        "[AddStat] None.0 isn't valid"}));
    EXPECT_EQ(stuff.statValue, 5);
}

TEST_F(AddStatDataTest, ApplyToPlayerNeedsExactlyTenValues) {
    std::array<int, 10> ten{};
    // B_Throw puts 6 at index 4 and AllStat then adds 1 to each entry, which gives 7 there and 1
    // elsewhere.
    EXPECT_TRUE(AddStatData(AddStatType::B_Throw, 6).ApplyToPlayer(ten));
    EXPECT_TRUE(AddStatData(AddStatType::AllStat, 1).ApplyToPlayer(ten));
    EXPECT_EQ(std::vector<int>(ten.begin(), ten.end()), (std::vector<int>{1, 1, 1, 1, 7, 1, 1, 1, 1, 1}));
    std::array<int, 9> nine{};
    EXPECT_FALSE(AddStatData(AddStatType::B_Throw, 6).ApplyToPlayer(nine));
    EXPECT_FALSE(AddStatData(AddStatType::B_Throw, 6).ApplyToPlayer({}));
    EXPECT_FALSE(AddStatData(static_cast<AddStatType>(12), 6).ApplyToPlayer(ten));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[AddStat] apply is failed", "[AddStat] apply is failed",
                                        "[AddStat] 12,6 is error"}));
}

TEST_F(AddStatDataTest, AStatisticKindConvertsToItsBonusKind) {
    struct Case {
        int kind;
        AddStatType type;
    };
    // As a statistic number, 10 stands one past the last real one and becomes AllStat, while 11
    // and -1 fall to None. The bonus enum numbers its kinds differently: there a raw 10 is
    // refused.
    const Case cases[] = {{0, AddStatType::B_Contact}, {9, AddStatType::P_Mental}, {10, AddStatType::AllStat},
                          {11, AddStatType::None}, {-1, AddStatType::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(AddStatData(static_cast<PlayerStat>(c.kind), 4).statType, c.type);
    }
}

TEST_F(AddStatDataTest, PrintsTheKindNameAndValueOrADash) {
    EXPECT_EQ(AddStatData(AddStatType::B_Power, 5).ToString(), "[B_Power] +5");
    EXPECT_EQ(AddStatData(AddStatType::AllStat, 2).ToString(), "[AllStat] +2");
    // A value of 0 prints as a dash even though the kind is set.
    EXPECT_EQ(AddStatData(AddStatType::B_Power, 0).ToString(), "-");
    EXPECT_EQ(AddStatData().ToString(), "-");
}

}  // namespace

}  // namespace AddStatDataTestLocal
