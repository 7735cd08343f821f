/*
 * Steps a Condition through its states, from Worst over Bad, Normal and Good to Best, and checks
 * the day and the table row it holds. Refresh counts from Normal, AddCount from the current state,
 * and Apply combines a row look-up with a new state and day. The condition table and the asset
 * loader are shared by the whole process, so the fixture empties them around each test. A table's
 * text must be in the loader before its Initialize is called.
 */
#include "club/card/Condition.h"

#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "tables/card/PlayerConditionTBL.h"
#include "tables/rules/ConditionCommonDefineTBL.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace ConditionTestLocal {

namespace {

using State = ConditionState;

class ConditionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        AssetLoader::Destroy();
        PlayerConditionTBL::Inst().Destroy();
    }
    void TearDown() override {
        PlayerConditionTBL::Inst().Destroy();
        AssetLoader::Destroy();
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test would go
    // on without the table.
    static void LoadConditions(std::string_view text) {
        AssetLoader::resc().AddResc("TBL/PlayerCondition", std::make_shared<Engine::TextAsset>("PlayerCondition", text));
        ASSERT_TRUE(PlayerConditionTBL::Inst().Initialize());
    }
};

// Day -1 lies outside the week's 0 to 6, so no day can match before one is set.
TEST_F(ConditionTest, ANewConditionIsNormalOnNoDay) {
    const Condition condition;
    EXPECT_EQ(condition.state, State::Normal);
    EXPECT_FALSE(condition.isVaild());
    EXPECT_EQ(condition.today(), -1);
    for (int day = 0; day <= 6; ++day) EXPECT_FALSE(condition.IsToday(day)) << day;
    EXPECT_FALSE(condition.IsToday(Engine::DayOfWeek::Sunday));
    EXPECT_EQ(condition.GetDayCondition(0), nullptr);
}

TEST_F(ConditionTest, RefreshMovesFromNormalAndStopsAtBothEnds) {
    struct Case {
        int addCount;
        State state;
    };
    // The two int limits check that stepping from Normal does not overflow before the state is
    // held at an end.
    const Case cases[] = {{INT_MIN, State::Worst}, {-5, State::Worst}, {-2, State::Worst}, {-1, State::Bad},
                          {0, State::Normal},      {1, State::Good},   {2, State::Best},   {3, State::Best},
                          {INT_MAX, State::Best}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addCount);
        Condition condition;
        // Starting at Worst shows that the old state is ignored: one step up must give Good,
        // whereas counting from Worst would give Bad.
        condition.SetState(State::Worst);
        condition.Refresh(c.addCount, 4);
        EXPECT_EQ(condition.state, c.state);
        // The count is kept as given, even when the state stopped earlier: 3 stays 3 although two
        // steps reach Best.
        EXPECT_EQ(condition.addCount, c.addCount);
        EXPECT_TRUE(condition.IsToday(Engine::DayOfWeek::Thursday));
    }
}

TEST_F(ConditionTest, AddCountMovesFromTheStateAndReplacesTheCount) {
    struct Case {
        State from;
        int addCount;
        State state;
    };
    const Case cases[] = {{State::Best, 1, State::Best},  {State::Good, 1, State::Best}, {State::Normal, -3, State::Worst},
                          {State::Bad, -1, State::Worst}, {State::Worst, 2, State::Normal}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(c.from) << " + " << c.addCount);
        Condition condition;
        // Leaves a count of 5 behind, so replacing differs from summing: adding 1 must leave 1,
        // not 6.
        condition.Refresh(5, 1);
        condition.SetState(c.from);
        condition.AddCount(c.addCount);
        EXPECT_EQ(condition.state, c.state);
        EXPECT_EQ(condition.addCount, c.addCount);
    }
}

TEST_F(ConditionTest, MaxAndNeedUpByState) {
    // The need-up threshold is 0 unless its table was loaded: only Worst needs raising.
    struct Case {
        State state;
        bool max, needUp;
    };
    const Case cases[] = {{State::Worst, false, true}, {State::Bad, false, false}, {State::Normal, false, false},
                          {State::Good, false, false}, {State::Best, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.state));
        Condition condition;
        condition.SetState(c.state);
        EXPECT_EQ(condition.isMax(), c.max);
        EXPECT_EQ(condition.isNeedUp(), c.needUp);
        EXPECT_FALSE(condition.isUseUp());
    }
}

TEST_F(ConditionTest, BestNeverNeedsUpWhateverTheThreshold) {
    // A threshold of 4 makes even Good need raising, so Best can answer false only by a rule of
    // its own.
    AssetLoader::resc().AddResc("TBL/ConditionCommonDefine",
                                std::make_shared<Engine::TextAsset>("ConditionCommonDefine", "4\n"));
    ASSERT_TRUE(ConditionCommonDefineTBL::Inst().Initialize());
    Condition condition;
    condition.SetState(State::Good);
    EXPECT_TRUE(condition.isNeedUp());
    condition.SetState(State::Best);
    EXPECT_FALSE(condition.isNeedUp());
    // The slot outlives Destroy; put the 0 back.
    AssetLoader::Destroy();
    AssetLoader::resc().AddResc("TBL/ConditionCommonDefine",
                                std::make_shared<Engine::TextAsset>("ConditionCommonDefine", "0\n"));
    ASSERT_TRUE(ConditionCommonDefineTBL::Inst().Initialize());
}

TEST_F(ConditionTest, ApplyBindsACopyOfTheRowOfAnIdAboveZero) {
    LoadConditions("3,10,20,30,40,50\n");
    struct Case {
        int tID;
        bool valid;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {3, true, {}},
        {0, false, {}},   // no row is asked for
        {-2, false, {}},
        {9, false, {"[TBL] PlayerConditionTBL(1) : id(9) is not exists!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tID);
        Condition condition;
        condition.Apply(3, 0, 2);  // a row bound before is dropped
        // Opened after the first Apply, so the messages belong to the second one alone.
        Engine::LogCapture log;
        condition.Apply(c.tID, 1, 5);
        EXPECT_EQ(condition.isVaild(), c.valid);
        EXPECT_EQ(log.Messages(Engine::LogType::Error), c.errors);
        // State and day are taken over even when no row was found: the count of 1 gives Good in
        // each case.
        EXPECT_EQ(condition.state, State::Good);
        EXPECT_EQ(condition.today(), 5);
    }
    Condition bound;
    bound.Apply(3, 0, 1);
    // Emptying the table shows that the condition owns its row by value; a pointer into the table
    // would dangle here. The row's five rates follow the id, so index 4 holds the last one, 50.
    PlayerConditionTBL::Inst().Destroy();
    ASSERT_TRUE(bound.conditionData.has_value());
    EXPECT_EQ(bound.conditionData->rate[4], 50);
}

TEST_F(ConditionTest, ResetForgetsTheRowAndTheDay) {
    LoadConditions("3,10,20,30,40,50\n");
    Condition condition;
    // A count of 2 gives Best and the day is 6, so each value differs from its reset value and a
    // forgotten one would be noticed.
    condition.Apply(3, 2, 6);
    condition.Reset();
    EXPECT_FALSE(condition.isVaild());
    EXPECT_EQ(condition.state, State::Normal);
    EXPECT_EQ(condition.dayOfWeek, -1);
    EXPECT_EQ(condition.addCount, 0);
}

}  // namespace

}  // namespace ConditionTestLocal
