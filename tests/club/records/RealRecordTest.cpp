/*
 * Exercises the 26 float values a card carries from its base record table, where innings are
 * decimals such as 6.667 and not outs. Values enter one at a time through SetRecord or as a whole
 * table row, and both ways keep only positive numbers. Further tests cover out-of-range access,
 * what a clone and a reset leave behind, and whether the sample CSV's innings really are whole
 * thirds.
 */
#include "club/records/RealRecord.h"
#include "tables/card/PlayerBaseRecordTBL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace RealRecordTestLocal {

namespace {

using R = PlayerBaseRecord;

RealRecord WithInnings(float innings) {
    RealRecord record(1, 2, 3);
    record.SetRecord(R::P_INNING, innings);
    return record;
}

TEST(RealRecord, InningStringReadsDecimalInningsAsThirds) {
    struct Case {
        float innings;
        std::string text;
    };
    // Innings are taken to the nearest third: 6.667 x 3 = 20.001 reads as 20 thirds, or 6 2/3.
    // 99.999 x 3 = 299.997 must reach 300 and read "100"; cutting it down would give 99 2/3.
    const Case cases[] = {{0.0f, "0"},        {7.0f, "7"},         {6.667f, "6 2/3"}, {123.333f, "123 1/3"},
                          {0.667f, "2/3"},    {0.333f, "1/3"},     {165.333f, "165 1/3"}, {99.999f, "100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.innings);
        EXPECT_EQ(WithInnings(c.innings).InningString(), c.text);
        // Inning returns the stored float untouched; only the text form rounds.
        EXPECT_EQ(WithInnings(c.innings).Inning(), c.innings);
    }
}

TEST(RealRecord, SetRecordKeepsOnlyPositiveValues) {
    RealRecord record(1, 2, 3);
    record.SetRecord(R::P_ERA, 2.5f);
    record.SetRecord(R::P_ERA, -1.0f);
    // Zero is refused like a negative, so SetRecord cannot clear a value once it is set; Reset
    // can.
    record.SetRecord(R::P_ERA, 0.0f);
    EXPECT_EQ(record.GetRecord(R::P_ERA), 2.5f);
}

TEST(RealRecord, TableRowFillsValuesAndAMissingRowLeavesZeros) {
    PlayerBaseRecordData row;
    row.cardTID = 2;
    row.baseRecord[static_cast<int>(R::B_HIT)] = 150.0f;
    // A zero and a negative in the row both end as 0 in the record, so -3 never shows up as an
    // ERA.
    row.baseRecord[static_cast<int>(R::B_SO)] = 0.0f;
    row.baseRecord[static_cast<int>(R::P_ERA)] = -3.0f;
    row.baseRecord[static_cast<int>(R::P_WHIP)] = 1.25f;
    RealRecord record(1, 2, 3);
    record.SetBaseRecord(&row);
    std::vector<float> want(26, 0.0f);
    want[static_cast<int>(R::B_HIT)] = 150.0f;
    want[static_cast<int>(R::P_WHIP)] = 1.25f;
    EXPECT_EQ(std::vector<float>(record.record().begin(), record.record().end()), want);

    RealRecord missing(1, 99, 3);
    // A null row is accepted, and a card without table data simply reads as zeros.
    missing.SetBaseRecord(nullptr);
    EXPECT_EQ(std::vector<float>(missing.record().begin(), missing.record().end()), std::vector<float>(26, 0.0f));
}

TEST(RealRecord, IndexerAbsorbsIndexesOutsideTheValues) {
    RealRecord record(1, 2, 3);
    record[25] = 1.5f;
    // 25 is the last value, so 26 is one past the end. Writes there vanish and reads give 0.
    record[26] = 9.0f;
    record[-1] = 9.0f;
    record.SetRecord(static_cast<R>(30), 9.0f);
    EXPECT_EQ(record[25], 1.5f);
    EXPECT_EQ(record[26], 0.0f);
    EXPECT_EQ(record[-1], 0.0f);
    EXPECT_EQ(record.GetRecord(static_cast<R>(30)), 0.0f);
}

TEST(RealRecord, CloneCopiesIdsYearAndValuesButNotPlaces) {
    RealRecord source(7, 1234, 3);
    source.SetBaseInfo(11, 2023);
    source.SetGamePlay(2);
    source.SetRecord(R::P_SAVE, 31.0f);
    EXPECT_TRUE(source.isPitcher());
    const auto clone = source.Clone();
    EXPECT_EQ(clone->uniqueID(), 7);
    EXPECT_EQ(clone->cardTID(), 1234);
    EXPECT_EQ(clone->teamTID(), 3);
    EXPECT_EQ(clone->year(), 2023);
    EXPECT_EQ(clone->record(), source.record());
    // Position, order and game status start afresh on the clone, so it does not count as playing
    // even though its source does.
    EXPECT_EQ(clone->position(), 0);
    EXPECT_EQ(clone->order(), 0);
    EXPECT_FALSE(clone->isGamePlay());

    // Reset zeroes the values but keeps the year and the place in the game.
    source.Reset();
    EXPECT_EQ(source.GetRecord(R::P_SAVE), 0.0f);
    EXPECT_EQ(source.year(), 2023);
    EXPECT_TRUE(source.isGamePlay());
}

// The sample table: a card id and 26 values on every row, innings written as decimal innings.
TEST(RealRecord, SampleTableRowsReadAsWholeThirds) {
    std::ifstream file(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/PlayerBaseRecord.csv");
    ASSERT_TRUE(file.is_open());
    std::string line;
    int rows = 0;
    while (std::getline(file, line)) {
        SCOPED_TRACE(line);
        std::vector<std::string> cells;
        std::stringstream stream(line);
        for (std::string cell; std::getline(stream, cell, ',');) cells.push_back(cell);
        // One id plus 26 values. The assert also stops the test before a short row is indexed out
        // of bounds.
        ASSERT_EQ(cells.size(), 27u);
        // The extra 1 steps over the card id in the first cell.
        const float innings = std::stof(cells[1 + static_cast<int>(R::P_INNING)]);
        const float thirds = innings * 3.0f;
        // Three printed decimals leave a small gap, such as 123.333 x 3 = 369.999, hence the
        // tolerance.
        EXPECT_NEAR(thirds, std::round(thirds), 0.01f);
        ++rows;
    }
    // An empty file would otherwise pass with nothing checked.
    EXPECT_GT(rows, 0);
}

}  // namespace

}  // namespace RealRecordTestLocal
