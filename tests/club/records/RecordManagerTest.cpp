/*
 * Checks the manager that keeps one UserRecord per game type, and the UserRecord itself. Figures
 * go in by game type number and figure type, are read back through the record, and can be summed
 * over the three game types. The record turns figures into display text, works out the win rate on
 * reading, and supplies names, colours and the display order of slots. Tests of the manager run on
 * a fixture that initializes it anew, because the instance is shared.
 */
#include "club/records/RecordManager.h"

#include "club/records/UserRecord.h"
#include "tests/core/UtilityFixture.h"
#include "tables/UIColor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RecordManagerTestLocal {

namespace {

using Type = UserRecord::Type;
using GameType = RecordManager::GameType;

class RecordManagerTest : public UtilityFixture {
protected:
    void SetUp() override {
        UtilityFixture::SetUp();
        // Fresh records wipe out whatever an earlier test left in the shared manager.
        RecordManager::Inst().Initialize();
    }
    // Bound while the fixture is being constructed, so Inst() runs before SetUp.
    RecordManager& manager = RecordManager::Inst();
};

TEST_F(RecordManagerTest, InitializeMakesThreeRecordsOfZeros) {
    manager.SetUserRecordByType(1, Type::Hit, 40.0f);
    // Taken before the second Initialize to show that the old record is replaced, not cleared: it
    // stays alive and still reads 40.
    const auto held = manager.GetRecordByGameType(GameType::RankingBattle_Simul);
    manager.Initialize();  // new records: a screen's old one keeps its figures
    EXPECT_EQ(held->GetValue(Type::Hit), 40.0f);
    for (int game = 0; game < 3; ++game) {
        SCOPED_TRACE(game);
        const auto record = manager.GetRecordByGameType(static_cast<GameType>(game));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetRecords(), UserRecord::Values{});
    }
    EXPECT_EQ(manager.GetTotalWin(Type::TotalWin), 0.0f);
    // Game types outside 0 to 2 yield null, so a caller with an unchecked type must test the
    // pointer.
    EXPECT_EQ(manager.GetRecordByGameType(GameType::Max), nullptr);
    EXPECT_EQ(manager.GetRecordByGameType(static_cast<GameType>(-1)), nullptr);
}

TEST_F(RecordManagerTest, SettersIgnoreGameTypesAndFiguresOutsideTheRecords) {
    // 3 is the first number past the game types. Like the bad figure types below, it must be
    // ignored without touching a valid record.
    manager.SetUserRecordByType(3, Type::TotalWin, 5.0f);
    manager.SetUserRecordByType(255, Type::TotalWin, 5.0f);
    manager.SetUserRecordByType(0, Type::Max, 5.0f);
    manager.SetUserRecordByType(0, static_cast<Type>(-1), 5.0f);
    for (int game = 0; game < 3; ++game) {
        EXPECT_EQ(manager.GetRecordByGameType(static_cast<GameType>(game))->GetRecords(), UserRecord::Values{});
    }

    manager.SetUserRecordByType(2, Type::Homerun, 7.0f);
    // The figure is set first so that the zero read afterwards can only come from the reset.
    manager.ResetRecords();
    EXPECT_EQ(manager.GetRecordByGameType(GameType::RankingBattle_Network)->GetValue(Type::Homerun), 0.0f);
}

TEST_F(RecordManagerTest, TotalsSumTheThreeGameTypesAndCutTowardZero) {
    // The sum is cut, not its parts: 1.5 + 2.5 + 0.4 = 4.4 becomes 4, while cutting each value
    // first would give 3.
    const float values[] = {1.5f, 2.5f, 0.4f};
    for (int game = 0; game < 3; ++game) manager.SetUserRecordByType(game, Type::Hit, values[game]);
    EXPECT_EQ(manager.GetTotalWin(Type::Hit), 4.0f);

    // The sum of -3.6 becomes -3; rounding down would give -4.
    const float negatives[] = {-1.5f, -2.5f, 0.4f};
    for (int game = 0; game < 3; ++game) manager.SetUserRecordByType(game, Type::Hit, negatives[game]);
    EXPECT_EQ(manager.GetTotalWin(Type::Hit), -3.0f);
}

TEST(UserRecord, WinRateIsWorkedOutOnEveryReadWithHalvesToEven) {
    struct Case {
        float wins;
        float losses;
        float rate;
        std::string text;
    };
    // The rate is wins / (wins + losses), rounded to three decimals. 1/16 = 0.0625 falls to the
    // even .062 and 3/16 = 0.1875 rises to the even .188. With 1 and -1 the denominator is 0, and
    // the result is 0 instead of infinity.
    const Case cases[] = {
        {2, 1, 0.667f, ".667"},
        {0, 0, 0.0f, ".000"},
        {1, 15, 0.062f, ".062"},  // r x 1000 is 62.5 exactly
        {3, 13, 0.188f, ".188"},  // 187.5 goes up to the even neighbour
        {5, 0, 1.0f, "1.000"},
        {1, -1, 0.0f, ".000"},  // an infinite rate counts as none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wins << "-" << c.losses);
        UserRecord record;
        record.SetValue(Type::TotalWin, c.wins);
        record.SetValue(Type::TotalLose, c.losses);
        // Whatever is stored as the win rate does not last, so setting it has no effect on what is
        // shown.
        record.SetValue(Type::WinRate, 0.9f);  // replaced by the next read
        EXPECT_EQ(record.GetValue(Type::WinRate), c.rate);
        // 2 is the place of the win rate in the raw values.
        EXPECT_EQ(record.GetRecords()[2], c.rate);
        EXPECT_EQ(record.GetValueToString(Type::WinRate), c.text);
    }
}

TEST(UserRecord, TextFormsPerFigure) {
    struct Case {
        Type type;
        float value;
        std::string text;
    };
    // Counts drop their fraction toward zero, so 12.9 reads "12" and -2.7 reads "-2". Averages
    // show three decimals without a leading zero below 1, while ERA shows two decimals and keeps
    // the zero.
    const Case cases[] = {
        {Type::TotalWin, 12.9f, "12"},   {Type::StrikeOut, 12345.0f, "12345"}, {Type::NowWin, -2.7f, "-2"},
        {Type::B_Avg, 0.375f, ".375"},   {Type::B_Avg, 0.0f, ".000"},          {Type::B_Avg, 1.2345f, "1.235"},
        {Type::P_ERA, 3.456f, "3.46"},   {Type::P_ERA, 0.0f, "0.00"},          {Type::Rank1stCnt, 3.0f, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        UserRecord record;
        record.SetValue(c.type, c.value);
        EXPECT_EQ(record.GetValueToString(c.type), c.text);
        // The overload taking a plain number must agree with the typed one.
        EXPECT_EQ(record.GetValueToString(static_cast<int>(c.type)), c.text);
    }
    UserRecord record;
    // 13 is the last figure, so 14 and -1 give empty text rather than "0".
    EXPECT_EQ(record.GetValueToString(14), "");
    EXPECT_EQ(record.GetValueToString(-1), "");
    EXPECT_EQ(record.GetValue(Type::Max), 0.0f);
}

TEST_F(RecordManagerTest, NamesOfFiguresAndGameTypesComeFromTheStringTable) {
    // Figure names are numbered in a run from 2200023, so figure 11 uses 2200034. Rank1stCnt and
    // figure 13 break the run and use 2200118 and 2200119, so a name id cannot be had by adding
    // the index alone.
    Strings({{2200023, "통산 승"}, {2200034, "타율"}, {2200118, "1위 횟수"}, {2200119, "평균자책점"},
             {2200101, "일반 모드"}, {2200103, "랭킹 대전(네트워크)"}});
    EXPECT_EQ(UserRecord::GetTypeString(Type::TotalWin), "통산 승");
    EXPECT_EQ(UserRecord::GetTypeString(11), "타율");
    EXPECT_EQ(UserRecord::GetTypeString(Type::Rank1stCnt), "1위 횟수");
    EXPECT_EQ(UserRecord::GetTypeString(13), "평균자책점");
    EXPECT_EQ(UserRecord::GetTypeString(14), "");
    EXPECT_EQ(UserRecord::GetTypeString(Type::Max), "");
    EXPECT_EQ(UserRecord::GetGameTypeString(GameType::BasicMode), "일반 모드");
    EXPECT_EQ(UserRecord::GetGameTypeString(GameType::RankingBattle_Network), "랭킹 대전(네트워크)");
    EXPECT_EQ(UserRecord::GetGameTypeString(GameType::Max), "0");  // the text of id 0: its digits
}

TEST(UserRecord, GameTypeColoursAreOpaque) {
    struct Case {
        int type;
        UIColor colour;
    };
    // The two ranking modes share one colour, and numbers outside the game types fall back to a
    // third.
    const Case cases[] = {
        {0, {0, 63, 163}}, {1, {139, 10, 13}}, {2, {139, 10, 13}}, {3, {132, 59, 6}}, {-1, {132, 59, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const Engine::Color colour = UserRecord::GetGameTypeColor(static_cast<GameType>(c.type));
        EXPECT_EQ(colour, c.colour.ToColor());
        EXPECT_EQ(colour.a, 1.0f);
    }
}

TEST(UserRecord, DisplaySlotsPerGameType) {
    const auto slots = [](GameType type) {
        std::vector<Type> shown;
        // Runs one slot below the first and two past the last; the valid slots are 0 to 11.
        for (int slot = -1; slot <= 13; ++slot) shown.push_back(UserRecord::SwitchGameRecord(type, slot));
        return shown;
    };
    // Only slot 3 varies with the game type. Slots do not follow the enum's numbering: P_ERA is
    // figure 13 but sits in slot 7.
    const auto expected = [](Type third) {
        return std::vector<Type>{Type::Max,      Type::TotalWin, Type::TotalLose, Type::WinRate, third,
                                 Type::Save,     Type::Hold,     Type::StrikeOut, Type::P_ERA,   Type::Hit,
                                 Type::Homerun,  Type::Steel,    Type::B_Avg,     Type::Max,     Type::Max};
    };
    EXPECT_EQ(slots(GameType::BasicMode), expected(Type::MaxWin));
    EXPECT_EQ(slots(GameType::RankingBattle_Simul), expected(Type::Rank1stCnt));
    EXPECT_EQ(slots(GameType::RankingBattle_Network), expected(Type::Rank1stCnt));
    // An unknown game type still fills the common slots and gives Max only in slot 3.
    EXPECT_EQ(slots(GameType::Max), expected(Type::Max));
}

}  // namespace

}  // namespace RecordManagerTestLocal
