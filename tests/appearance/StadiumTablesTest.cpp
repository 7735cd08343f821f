/*
 * Checks that stadium rows and the stadium settings are parsed into the right fields and that bad
 * rows stop the load. Each test provides text, calls Initialize on the singleton and then uses the
 * static lookups. StadiumTBL keeps its rows both in a map by TID and in a list, and the two are
 * emptied at different times. StadiumConfigTBL is a plain list of floats in which the line
 * position gives the setting its meaning.
 */
#include "base/TableLoadError.h"
#include "tables/presentation/StadiumConfigTBL.h"
#include "tables/presentation/StadiumTBL.h"
#include "tests/appearance/AppearanceTableFixture.h"

#include <string>
#include <vector>

namespace StadiumTablesTestLocal {

namespace {

class StadiumTablesTest : public AppearanceTableFixture {
protected:
    void TearDown() override {
        StadiumTBL::Inst().Destroy();
        StadiumConfigTBL::Inst().Destroy();
        AppearanceTableFixture::TearDown();
    }

    // Cells are keyed by column from 0, so a test names just the columns it cares about; the row
    // gets the full column count.
    static std::string Stadium(const std::map<size_t, std::string>& cells) {
        return Line(StadiumTBL::ColumnCount, cells);
    }
};

TEST_F(StadiumTablesTest, ColumnsLandInTheirFieldsAndSubRecords) {
    // The three distances and the length differ slightly (99.5, 122, 99.25, 121.5), so two swapped
    // columns would fail the comparison.
    Provide("Stadium", "7,Vesk Park,Seoha,1194001,VS_Stadium01,Icon_VS,24500,99.5,122,99.25,121.5,1,vs,1,1,"
                       "HR/Flash,HR/Fire,Board,Clock,Lens/Day,Lens/Night,6\n");
    ASSERT_TRUE(StadiumTBL::Inst().Initialize());
    const StadiumData* row = StadiumTBL::GetData(7);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nameStringTID, 1194001);
    EXPECT_EQ(row->resource, "VS_Stadium01");
    EXPECT_EQ(row->icon, "Icon_VS");
    EXPECT_TRUE(row->isUsed);
    EXPECT_EQ((std::vector<std::string>{row->info.name, row->info.regionName, row->info.szInitial}),
              (std::vector<std::string>{"Vesk Park", "Seoha", "vs"}));
    EXPECT_EQ(row->info.seatCount, 24500);
    EXPECT_EQ((std::vector<float>{row->info.penceL, row->info.penceC, row->info.penceR, row->info.length}),
              (std::vector<float>{99.5f, 122.0f, 99.25f, 121.5f}));
    EXPECT_EQ(row->info.home, 1);
    EXPECT_TRUE(row->info.isDome);
    EXPECT_EQ((std::vector<std::string>{row->display.HRFlashPath, row->display.HRFirePath, row->display.displayPath,
                                        row->display.timePath, row->lens.path_day, row->lens.path_night}),
              (std::vector<std::string>{"HR/Flash", "HR/Fire", "Board", "Clock", "Lens/Day", "Lens/Night"}));
    EXPECT_EQ(row->lens.changeInning, 6);
    EXPECT_EQ(StadiumTBL::Inst().ToString(), "StadiumTBL(1)");
}

TEST_F(StadiumTablesTest, OnlyOneMarksAStadiumUsedAndTheLookupsFilterOnIt) {
    Provide("Stadium", Stadium({{0, "1"}, {13, "2"}}) + Stadium({{0, "2"}, {13, "1"}}) + Stadium({{0, "3"}, {13, "0"}}) +
                           Stadium({{0, "4"}, {13, "1"}}));
    ASSERT_TRUE(StadiumTBL::Inst().Initialize());
    EXPECT_FALSE(StadiumTBL::GetData(1)->isUsed);
    // Column 13 is the used flag and 1 is the value that sets it: the 2 on TID 1 does not count.
    // The list keeps file order, and the first used stadium is therefore 2, not the first row.
    EXPECT_EQ(StadiumTBL::GetUsableStadiumTIDs(), (std::vector<int>{2, 4}));
    ASSERT_NE(StadiumTBL::GetFirstUsedData(), nullptr);
    EXPECT_EQ(StadiumTBL::GetFirstUsedData()->TID, 2);
}

TEST_F(StadiumTablesTest, LensFlarePathsCountUnlessEmptyZeroOrDash) {
    struct Case {
        const char* day;
        const char* night;
        bool isDay, isNight, isValid;
    };
    const Case cases[] = {{"-", "0", false, false, false}, {"", "-", false, false, false},
                          {"Lens/Day", "0", true, false, true}, {"0", "Lens/Night", false, true, true},
                          {"Lens/Day", "Lens/Night", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.day) + " / " + c.night);
        // The initializer order is day path, night path, then the inning of the change. One usable
        // path is enough to make the record valid.
        StadiumLensFlareData lens{c.day, c.night, 0};
        EXPECT_EQ(lens.isDayPath(), c.isDay);
        EXPECT_EQ(lens.isNightPath(), c.isNight);
        EXPECT_EQ(lens.isValid(), c.isValid);
    }
}

TEST_F(StadiumTablesTest, ALineThatIsNotAStadiumFailsTheLoad) {
    const std::string good = Stadium({{0, "1"}});
    // The first row is good in each text, so the failure has to come from the second one. A full
    // row has 22 cells.
    const std::string cases[] = {
        good + Line(21, {{0, "2"}}),            // a cell short
        good + Line(23, {{0, "2"}}),            // a cell over
        good + Stadium({{0, "2"}, {7, "far"}}),  // a number that does not parse
        good + Stadium({{0, "1"}}),              // the same TID again
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        StadiumTBL::Inst().Destroy();
        Provide("Stadium", text);
        EXPECT_THROW(StadiumTBL::Inst().Initialize(), TableLoadError);
    }
}

TEST_F(StadiumTablesTest, DestroyEmptiesTheMapButTheListStaysUntilTheNextLoad) {
    Provide("Stadium", Stadium({{0, "1"}}) + Stadium({{0, "2"}}));
    ASSERT_TRUE(StadiumTBL::Inst().Initialize());
    // Destroy clears the map, so the lookup misses and the logged count is 0, but the list keeps
    // its two rows. The next Initialize must replace them, since appending would give 4.
    StadiumTBL::Inst().Destroy();
    Engine::LogCapture log;
    EXPECT_EQ(StadiumTBL::GetData(1), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[TBL] StadiumTBL(0) : stadium(1) is not exists!"));
    EXPECT_EQ(StadiumTBL::GetListData().size(), 2u);
    // A second login does not repeat the rows.
    ASSERT_TRUE(StadiumTBL::Inst().Initialize());
    EXPECT_EQ(StadiumTBL::GetListData().size(), 2u);
    EXPECT_EQ(StadiumTBL::GetDicData().size(), 2u);
}

TEST_F(StadiumTablesTest, ConfigReadsTheFirstCellOfEveryLine) {
    // The text after the first comma is ignored, and a line's position is its setting index: -4.5
    // on the third line is index 2.
    Provide("StadiumConfig", "220001.9,x\n3\n-4.5\n");
    ASSERT_TRUE(StadiumConfigTBL::Inst().Initialize());
    EXPECT_EQ(StadiumConfigTBL::GetData(), (std::vector<float>{220001.9f, 3.0f, -4.5f}));
    EXPECT_EQ(StadiumConfigTBL::GetData(StadiumConfigType::DefaultTID_Quenx), -4.5f);
    EXPECT_EQ(StadiumConfigTBL::Inst().ToString(), "StadiumConfigTBL(3)");
    Engine::LogCapture log;
    // This setting lies beyond the three loaded lines; the lookup returns 0 and logs one error.
    EXPECT_EQ(StadiumConfigTBL::GetData(StadiumConfigType::BlendSpeed), 0.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(StadiumTablesTest, BlendingInningDataReadsTopAndBottomPairs) {
    Provide("StadiumConfig", Lines(24));  // line i holds i + 0.5
    ASSERT_TRUE(StadiumConfigTBL::Inst().Initialize());
    struct Case {
        int inning, half;
        float value;
    };
    // The pairs start at index 6, two lines per inning: 6 + (inning - 1) * 2, plus 1 for a half
    // other than 0. Inning 9, half 1 gives 6 + 16 + 1 = 23, the last of the 24 lines, which holds
    // 23.5. Half 2 reads the same line as half 1.
    const Case cases[] = {{1, 0, 6.5f}, {1, 1, 7.5f}, {1, 2, 7.5f}, {9, 0, 22.5f}, {9, 1, 23.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inning) + "/" + std::to_string(c.half));
        EXPECT_EQ(StadiumConfigTBL::GetBlendingInningData(c.inning, c.half), c.value);
    }
}

TEST_F(StadiumTablesTest, SampleTablesLoad) {
    ProvideSample("Stadium");
    ProvideSample("StadiumConfig");
    Engine::LogCapture log;
    ASSERT_TRUE(StadiumTBL::Inst().Initialize());
    ASSERT_TRUE(StadiumConfigTBL::Inst().Initialize());
    EXPECT_EQ(StadiumConfigTBL::GetData().size(), static_cast<size_t>(StadiumConfigType::total));
    for (auto type : {StadiumConfigType::DefaultTID_Drav, StadiumConfigType::DefaultTID_Zorb,
                      StadiumConfigType::DefaultTID_Quenx}) {
        // The settings are floats, so a TID is cast to int before the lookup. Each default has to
        // name a row in the sample stadium table.
        EXPECT_NE(StadiumTBL::GetData(static_cast<int>(StadiumConfigTBL::GetData(type))), nullptr);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

}  // namespace

}  // namespace StadiumTablesTestLocal
