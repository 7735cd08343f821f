/*
 * Loads the game speed table from small texts and checks the nine factors, the lookups and the
 * logged errors. Each text goes in as an asset, Initialize parses it into the singleton's array,
 * and GetData reads that array by speed type. The last test needs no table, since it checks only
 * which speed type a game state maps to.
 */
#include "match/flow/GameSpeedTBL.h"

#include "tests/match/state/MatchFixture.h"

#include <array>
#include <string>
#include <vector>

namespace GameSpeedTBLTestLocal {

namespace {

using Match::GameStateType;

class GameSpeedTBLTest : public MatchFixture {
protected:
    // The table is a singleton, so its factors would outlive the test and reach the next one
    // unless they are zeroed.
    void TearDown() override {
        GameSpeedTBL::Inst().data.fill(0.0f);
        MatchFixture::TearDown();
    }
    // Each call replaces the text an earlier one gave.
    bool LoadText(const std::string& text) {
        // The earlier asset has to go first, or two assets would answer to the same path and the
        // old text could be read again.
        if (auto earlier = AssetLoader::resc().FindResc("TBL/GameSpeed")) earlier->MarkDestroyed();
        Provide("GameSpeed", text);
        return GameSpeedTBL::Inst().Initialize();
    }
};

TEST_F(GameSpeedTBLTest, OneLineFillsTheNineFactorsInOrder) {
    Engine::LogCapture log;
    ASSERT_TRUE(LoadText("1,1.5,2,1,2.5,1.2,1,3,1.1\nignored,line\n"));
    EXPECT_EQ(GameSpeedTBL::Inst().data, (std::array<float, 9>{1, 1.5f, 2, 1, 2.5f, 1.2f, 1, 3, 1.1f}));
    // The type picks the value by position: this one is index 7, the eighth value of the line,
    // hence 3.
    EXPECT_EQ(GameSpeedTBL::GetData(GameSpeedType::ManualPlay_Throw_Speed), 3.0f);
    EXPECT_EQ(GameSpeedTBL::Inst().ToString(), "GameSpeedTBL(9)");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(GameSpeedTBLTest, LoadFailuresAreLogged) {
    struct Case {
        const char* text;
        std::vector<std::string> errors;
    };
    // A bad line logs errors but does not fail the load. With eleven values, index 9 is reported
    // as Max, the enum's name for it, and index 10 has no name and shows as a number. Each value
    // too many gets its own error.
    const Case cases[] = {
        {"1,2,3,4,5,6,7,8,9,10,11\n",
         {"[TBL] GameSpeedTBL(9) : data(Max) add failed!", "[TBL] GameSpeedTBL(9) : data(10) add failed!"}},
        {"1,2,3\n", {"[TBL] GameSpeedTBL(9) : data count(3) is less than 9!"}},
        {"1,x,3,4,5,6,7,8,9\n", {"[TBL] GameSpeedTBL(9) : data(1) is not a number : x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each text keeps the errors of the earlier ones out of the comparison.
        Engine::LogCapture log;
        EXPECT_TRUE(LoadText(c.text));
        EXPECT_EQ(log.Messages(Engine::LogType::Error), c.errors);
    }
    // The short line keeps what it had and leaves the rest at 0.
    LoadText("2,3\n");
    EXPECT_EQ(GameSpeedTBL::GetData(GameSpeedType::Versus_Throw_Speed), 3.0f);
    // The first text of this test put 4 at this position, index 3, so the 0 also shows that a load
    // does not keep old factors.
    EXPECT_EQ(GameSpeedTBL::GetData(GameSpeedType::AutoPlay_Speed), 0.0f);
}

TEST_F(GameSpeedTBLTest, MissingTableFailsAndLookupsOutsideTheTypesGiveZero) {
    // No text has been provided yet, so Initialize returns false. The log is cleared afterwards to
    // leave only the lookup errors, one for Max, just past the last factor, and one for -1, below
    // the first.
    Engine::LogCapture log;
    EXPECT_FALSE(GameSpeedTBL::Inst().Initialize());
    ASSERT_TRUE(LoadText("1,1,1,1,1,1,1,1,1\n"));
    log.Clear();
    EXPECT_EQ(GameSpeedTBL::GetData(GameSpeedType::Max), 0.0f);
    EXPECT_EQ(GameSpeedTBL::GetData(static_cast<GameSpeedType>(-1)), 0.0f);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] GameSpeedTBL(9) : type(Max) find failed!",
                                        "[TBL] GameSpeedTBL(9) : type(-1) find failed!"}));
}

// Of these states only Throw uses the throw factor. Ready2Hit and ThrowWait share the plain one,
// and the remaining four use the defense one. The second argument picks the manual row when true
// and the viewed row when false.
TEST(GameSpeedType, StatesReadTheirRowForManualAndViewedPlay) {
    struct Case {
        GameStateType state;
        GameSpeedType manual;
        GameSpeedType viewed;
    };
    const Case cases[] = {
        {GameStateType::Ready2Hit, GameSpeedType::ManualPlay_Speed, GameSpeedType::AutoPlay_Speed},
        {GameStateType::ThrowRelease, GameSpeedType::ManualPlay_Defense_Speed, GameSpeedType::AutoPlay_Defense_Speed},
        {GameStateType::ThrowWait, GameSpeedType::ManualPlay_Speed, GameSpeedType::AutoPlay_Speed},
        {GameStateType::ThrowStart, GameSpeedType::ManualPlay_Defense_Speed, GameSpeedType::AutoPlay_Defense_Speed},
        {GameStateType::Throw, GameSpeedType::ManualPlay_Throw_Speed, GameSpeedType::AutoPlay_Throw_Speed},
        {GameStateType::Hit, GameSpeedType::ManualPlay_Defense_Speed, GameSpeedType::AutoPlay_Defense_Speed},
        {GameStateType::TurnEnd, GameSpeedType::ManualPlay_Defense_Speed, GameSpeedType::AutoPlay_Defense_Speed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.state));
        EXPECT_EQ(GameSpeedTBL::SpeedTypeFor(c.state, true), c.manual);
        EXPECT_EQ(GameSpeedTBL::SpeedTypeFor(c.state, false), c.viewed);
    }
}

}  // namespace

}  // namespace GameSpeedTBLTestLocal
