/*
 * Checks how ball flight paths are read from text, filtered, looked up and written back. Record
 * and File build the text, Provide hands it over as BallData for the user list or BallData_zero
 * for the AI list, and Initialize loads both into one shared table. The lookups then choose a list
 * by a flag. Further tests cover the blend of the two times, the round trip through BallDataFormat
 * and the table's place in the load order.
 */
#include "base/text/NumberParse.h"
#include "base/text/StringUtil.h"
#include "core/app/TableRegister.h"
#include "tables/ball/BallDataFormat.h"
#include "tables/ball/BallDataTBL.h"
#include "tests/tables/MatchTableFixture.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace BallDataTBLTestLocal {

namespace {

// One record in the text form with `points` points along z.
std::string Record(int tid, const std::string& name, int points, float minSpeed = 120, float maxSpeed = 140,
                   float ratio = 0.001f) {
    std::string out = std::to_string(tid) + "\n" + name + "\n" + std::to_string(points) + "\n";
    // The first set has y = 1 and is read into SPMax, the second has y = 0 and is read into SPMin.
    // The heights let a test notice if the two were swapped. With four points z runs 0, 4, 8, 12.
    for (int set = 0; set < 2; ++set) {
        for (int i = 0; i < points; ++i) out += "0\n" + std::to_string(1 - set) + "\n" + std::to_string(i * 4) + "\n";
    }
    std::ostringstream tail;
    tail << "0.47\n0.45\n" << minSpeed << "\n" << maxSpeed << "\n" << ratio << "\n";
    std::string numbers = tail.str();
    // The stream writes a lower-case "nan", which is changed to the spelling "NaN". Only the
    // closing numbers are searched, so a record whose name is "nan" keeps it.
    if (auto at = numbers.find("nan"); at != std::string::npos) numbers.replace(at, 3, "NaN");
    return out + numbers;
}
// The count is passed separately and is not taken from the records, so the caller must keep the
// two in step.
std::string File(int count, const std::string& records) {
    return "1\n" + std::to_string(count) + "\n" + records;
}

class BallDataTable : public MatchTableFixture {
protected:
    void TearDown() override {
        // The table is shared by the whole process; emptying it keeps one test's records out of
        // the next.
        BallDataTBL::Inst().Destroy();
        MatchTableFixture::TearDown();
    }
    static std::vector<int> Ids(const std::vector<BallData>& list) {
        std::vector<int> out;
        for (const auto& d : list) out.push_back(d.TID);
        return out;
    }
    // The pitch ids in the pitch slots of the sample pitchers.
    static std::set<int> SamplePitchIds() {
        std::set<int> ids;
        std::istringstream in(SampleText("PlayerBallStat"));
        std::string line;
        while (std::getline(in, line)) {
            const auto cells = Text::Split(line, ',');
            // The slots start at cell 1 and repeat every 7 cells, so cells 1, 8, 15 and so on are
            // read. Cells that are not a number above 0 are skipped, and the set drops repeated
            // ids.
            for (size_t slot = 1; slot < cells.size(); slot += 7) {
                if (auto id = Text::ParseInt(cells[slot]); id && *id > 0) ids.insert(*id);
            }
        }
        return ids;
    }
};

TEST_F(BallDataTable, SamplePathsCoverEveryPitchOfTheSamplePitchers) {
    ProvideSample("BallData");
    ProvideSample("BallData_zero");
    Engine::LogCapture log;
    ASSERT_TRUE(BallDataTBL::Inst().Initialize());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    const std::set<int> ids = SamplePitchIds();
    // Without this check an empty set would let the loops below pass without testing anything.
    ASSERT_FALSE(ids.empty());
    for (bool ai : {false, true}) {
        for (int id : ids) {
            SCOPED_TRACE(id);
            const BallData* data = BallDataTBL::TryGetData(id, ai);
            ASSERT_NE(data, nullptr);
            // Three is the smallest number of points that the table accepts, as the test of
            // rejected records shows.
            EXPECT_GE(data->count, 3);
            EXPECT_EQ(data->SPMax->size(), static_cast<size_t>(data->count));
            EXPECT_GT(data->minSpeed, 0.0f);
            EXPECT_GE(data->maxSpeed, data->minSpeed);
            EXPECT_GT(data->throwSpeedRatio, 0.0f);
        }
    }
}

TEST_F(BallDataTable, LooksUpTheFirstRecordInTheChosenList) {
    // Both records have id 5 and both are kept, hence the 2 in the text below, but a lookup finds
    // the first.
    Provide("BallData", File(2, Record(5, "user", 3) + Record(5, "second", 3)));
    Provide("BallData_zero", File(1, Record(5, "ai", 4)));
    ASSERT_TRUE(BallDataTBL::Inst().Initialize());
    EXPECT_EQ(BallDataTBL::Inst().ToString(), "BallDataTBL(2,1)");
    EXPECT_EQ(BallDataTBL::GetBallData(5, false)->dataName, "user");
    EXPECT_EQ(BallDataTBL::GetBallData(5, true)->dataName, "ai");
    const BallData* ai = BallDataTBL::GetBallData(5, true);
    EXPECT_EQ(*ai->SPMin, (std::vector<Engine::Vector3>{{0, 0, 0}, {0, 0, 4}, {0, 0, 8}, {0, 0, 12}}));
    EXPECT_EQ(*ai->SPMax, (std::vector<Engine::Vector3>{{0, 1, 0}, {0, 1, 4}, {0, 1, 8}, {0, 1, 12}}));
    EXPECT_FLOAT_EQ(ai->throwSpeedRatio, 0.001f);
}

TEST_F(BallDataTable, MissLogsItsListAndIdWhileTryStaysQuiet) {
    Provide("BallData", File(1, Record(5, "user", 3)));
    Provide("BallData_zero", File(0, ""));
    ASSERT_TRUE(BallDataTBL::Inst().Initialize());
    Engine::LogCapture log;
    EXPECT_EQ(BallDataTBL::TryGetData(7, false), nullptr);
    // Counted before the GetBallData calls, because those add errors to the same log.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(BallDataTBL::GetBallData(7, false), nullptr);
    EXPECT_EQ(BallDataTBL::GetBallData(5, true), nullptr);
    // The numbers in brackets are the sizes of the user list and the AI list.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[TBL] BallDataTBL(1,0) : Non-AI BallData(7) is not exists!"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[TBL] BallDataTBL(1,0) : AI BallData(5) is not exists!"));
}

TEST_F(BallDataTable, UnflyableRecordsAreLeftOutWithATblLine) {
    // Records 2, 3 and 4 fail for one reason each: two points, a minimum speed of 0 and a negative
    // ratio. Their neighbours 1 and 6 must survive, and loading still succeeds.
    Provide("BallData", File(5, Record(1, "ok", 3) + Record(2, "two points", 2) + Record(3, "no speed", 3, 0) +
                                    Record(4, "no ratio", 3, 120, 140, -1) + Record(6, "ok too", 5)));
    // NaN needs its own case because each ordered comparison with it is false, so a test such as
    // "ratio <= 0" would let it through.
    Provide("BallData_zero", File(1, Record(7, "nan", 3, 120, 140, std::stof("nan"))));
    Engine::LogCapture log;
    ASSERT_TRUE(BallDataTBL::Inst().Initialize());
    EXPECT_EQ(Ids(BallDataTBL::Inst().ballList()), (std::vector<int>{1, 6}));
    EXPECT_TRUE(BallDataTBL::Inst().aiBallList().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 4u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[TBL] BallDataTBL"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "BallData(2) rejected"));
}

TEST_F(BallDataTable, BrokenTextKeepsTheRecordsBeforeIt) {
    std::string broken = Record(2, "cut", 3);
    // Puts a word where a number belongs. Reading stops at that record, so the intact third one is
    // lost as well; the message counts from 0 and calls the second record 1.
    broken.replace(broken.find("0.47"), 4, "fast");
    Provide("BallData", File(3, Record(1, "ok", 3) + broken + Record(3, "after", 3)));
    // The header ends before its count. Unlike a missing file, unreadable text does not make
    // Initialize return false.
    Provide("BallData_zero", "1\n");
    Engine::LogCapture log;
    EXPECT_TRUE(BallDataTBL::Inst().Initialize());
    EXPECT_EQ(Ids(BallDataTBL::Inst().ballList()), (std::vector<int>{1}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "record 1 unreadable"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "header unreadable"));
}

TEST_F(BallDataTable, MissingFileFailsAndTheOtherListStillLoads) {
    Provide("BallData_zero", File(1, Record(9, "ai", 3)));
    Engine::LogCapture log;
    // False does not mean that nothing was loaded: the AI list is filled all the same, and Destroy
    // is what empties both.
    EXPECT_FALSE(BallDataTBL::Inst().Initialize());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "TBL/BallData"));
    EXPECT_EQ(Ids(BallDataTBL::Inst().aiBallList()), (std::vector<int>{9}));
    BallDataTBL::Inst().Destroy();
    EXPECT_EQ(BallDataTBL::Inst().ToString(), "BallDataTBL(0,0)");
}

TEST(BallData, ZeroPosTimeBlendsOutToInWithTheRatioClamped) {
    BallData data;
    data.outTime = 0.4f;
    data.inTime = 0.6f;
    struct Case {
        float ratio, time;
    };
    // The time is outTime + (inTime - outTime) * ratio, so 0.5 gives 0.4 + 0.2 * 0.5 = 0.5. Ratios
    // of -1 and 2 are treated as 0 and 1.
    const Case cases[] = {{0, 0.4f}, {0.5f, 0.5f}, {1, 0.6f}, {-1, 0.4f}, {2, 0.6f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(data.GetZeroPosTime(c.ratio), c.time) << c.ratio;
}

TEST(BallDataFormat, WriteThenReadGivesTheSameRecords) {
    std::vector<BallData> records(2);
    records[0].TID = 3;
    records[0].dataName = "CCH";
    // Must match the number of points assigned below. Those include values such as 1e-7 and
    // -0.3333333, which come back equal only if the text keeps enough digits.
    records[0].count = 3;
    *records[0].SPMax = {{0.1f, -0.3333333f, 0}, {1e-7f, 2, 4.4f}, {-0.5f, 1, 17.6f}};
    *records[0].SPMin = {{0, 0, 0}, {0, 1.5f, 4.4f}, {0, 0.7f, 17.6f}};
    records[0].inTime = 0.47f;
    records[0].outTime = 0.45f;
    records[0].minSpeed = 115;
    records[0].maxSpeed = 135;
    records[0].throwSpeedRatio = 0.001f;
    records[1].TID = 1000001;
    // The format puts one field on a line, so a line break inside a name would shift the fields
    // after it. Write turns it into a blank.
    records[1].dataName = "two\nlines";
    const std::string text = BallDataFormat::Write(records);
    EXPECT_EQ(text.substr(0, 4), "1\n2\n");
    std::vector<BallData> back;
    // With false as the last argument the second record is kept, although it has no points and the
    // table load drops records with fewer than three.
    EXPECT_TRUE(BallDataFormat::Read(text, "test", back, false));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(*back[0].SPMax, *records[0].SPMax);
    EXPECT_EQ(*back[0].SPMin, *records[0].SPMin);
    EXPECT_EQ((std::vector<float>{back[0].inTime, back[0].outTime, back[0].minSpeed, back[0].maxSpeed,
                                  back[0].throwSpeedRatio}),
              (std::vector<float>{0.47f, 0.45f, 115, 135, 0.001f}));
    EXPECT_EQ(back[1].dataName, "two lines");
    EXPECT_EQ(back[1].TID, 1000001);
    EXPECT_EQ(back[1].count, 0);
}

}  // namespace


namespace {

TEST(BallDataTBLRegistration, LoadsFirstWithTheMatchTables) {
    const auto slots = TableRegister::MatchSlots();
    ASSERT_FALSE(slots.empty());
    EXPECT_EQ(std::string(slots.front().name), "BallDataTBL");
    ASSERT_NE(slots.front().table, nullptr);
    // The slot holds a function that returns the table, and it must give the shared instance
    // itself, not another object of the same type.
    EXPECT_EQ(slots.front().table(), static_cast<ITable*>(&BallDataTBL::Inst()));
}

}  // namespace

}  // namespace BallDataTBLTestLocal
