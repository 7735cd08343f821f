/*
 * Tests the manager that loads, browses, edits and saves ball records, the component that shows
 * one record, and the reader of the binary curve tables. Manager tests build their input as text
 * through Record and Asset, save into a folder named after the test, and check a save by reading
 * the file back. The save folder, the console switch and the AssetLoader are process-wide, so the
 * code that changes one puts it back at its end. FloatBytes feeds the table reader numbers derived
 * from their own index, so a wrong offset shows up as a wrong value.
 */
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "mechanism/ball/BallDataED.h"
#include "mechanism/ball/BallDataManager.h"
#include "mechanism/ball/SplineData.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace BallDataManagerTestLocal {

namespace {

using Engine::Vector3;

// One record as text, one value a line: id, name, point count 3, six points of three numbers, then
// five closing values. The 3 and the loop's 6 go together, as two lists of three points; changing
// one alone shifts the meaning of the lines after it.
std::string Record(int tid, const std::string& name) {
    std::string out = std::to_string(tid) + "\n" + name + "\n3\n";
    // i % 3 gives z = 0, 1, 2, 0, 1, 2, so both lists hold the same three points.
    for (int i = 0; i < 6; ++i) out += "0\n0\n" + std::to_string(i % 3) + "\n";
    return out + "0.47\n0.45\n120\n140\n0.001\n";
}

// Takes the names in list order, so one comparison checks membership and order together.
std::vector<std::string> Names(const std::vector<BallData>& list) {
    std::vector<std::string> out;
    for (const auto& d : list) out.push_back(d.dataName);
    return out;
}

// A manager over three records, saving into a fresh folder.
class BallDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        // The test's name in the path keeps tests from seeing each other's files. The folder is
        // deleted here but not created: a successful save has to create it, and the refusal test
        // relies on its absence.
        folder = std::filesystem::temp_directory_path() /
                 ("vesk-balldata-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        BallDataManager::SetSaveFolder(folder.string());
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        // The save folder is static and outlives the fixture, so it must not keep pointing at the
        // folder just deleted.
        BallDataManager::SetSaveFolder("./Assets/Resources/TBL/");
        Engine::Debug::SetConsoleEnabled(true);
    }
    static Engine::TextAsset Asset(const std::string& text) { return Engine::TextAsset("BallData", text); }
    std::string Saved(const std::string& name) const {
        // Binary mode keeps line ends as written, so two saves can be compared byte for byte. A
        // missing file gives an empty string.
        std::ifstream in(folder / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // A leading 1, the record count, then the records. Ids 1, 2 and 5 leave a gap, so a next id
    // taken from the count (3) can be told from one taken from the last id (5).
    const Engine::TextAsset three = Asset("1\n3\n" + Record(1, "4FB") + Record(2, "2FB") + Record(5, "CRV"));
    std::filesystem::path folder;
};

TEST_F(BallDataManagerTest, LoadInsertDeleteSaveRoundTrip) {
    BallDataManager manager(three);
    // One above 5, the last id loaded. InsertData raises the counter before using it, so the first
    // new record gets 7, not 6, and the next one 8.
    EXPECT_EQ(manager.lastId(), 6);
    // Four points against a count of 3: the insert keeps the first three, so the point with z = 99
    // must not come back.
    const std::vector<Vector3> max{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {0, 0, 99}};
    const std::vector<Vector3> min{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}};
    const BallData added = manager.InsertData("SLD", 3, max, min, 0.5f, 0.4f, 125, 140, 0.001f);
    EXPECT_EQ(added.TID, 7);
    EXPECT_EQ(*added.SPMax, (std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
    EXPECT_EQ(manager.InsertData("draft").TID, 8);
    manager.DeleteData("2FB");
    EXPECT_EQ(Names(manager.ballList()), (std::vector<std::string>{"4FB", "CRV", "SLD", "draft"}));

    ASSERT_TRUE(manager.SaveData("BallData_edit.txt"));
    const std::string text = Saved("BallData_edit.txt");
    BallDataManager reloaded(Asset(text));
    EXPECT_EQ(Names(reloaded.ballList()), (std::vector<std::string>{"4FB", "CRV", "SLD", "draft"}));
    EXPECT_EQ(*reloaded.ballList()[2].SPMax, *added.SPMax);
    // A record inserted by name alone has no points and must survive the round trip that way.
    EXPECT_EQ(reloaded.ballList()[3].count, 0);
    // The remaining ids are 1, 5, 7 and 8, so the counter restarts at 8 + 1 = 9, by the same rule
    // as 5 + 1 = 6 above.
    EXPECT_EQ(reloaded.lastId(), 9);
    // Saving again replaces the file and leaves no temporary beside it.
    ASSERT_TRUE(reloaded.SaveData("BallData_edit.txt"));
    EXPECT_EQ(Saved("BallData_edit.txt"), text);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(BallDataManagerTest, SaveRefusesAnythingButAPlainFileName) {
    BallDataManager manager(three);
    // Covers the empty name, the dot names, both kinds of slash, an absolute path, and a..b, which
    // has no separator and is refused all the same.
    for (const char* name : {"", ".", "..", "../BallData", "sub/BallData", "..\\BallData", "/tmp/BallData", "a..b"}) {
        SCOPED_TRACE(name);
        Engine::LogCapture log;
        EXPECT_FALSE(manager.SaveData(name));
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "not a plain file name"));
    }
    // SetUp removed the folder, so its absence shows that a refused name is turned down before a
    // directory is made.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(BallDataManagerTest, BrowsingWrapsBothWays) {
    BallDataManager manager(three);
    EXPECT_EQ(manager.GetFirstBallData()->dataName, "4FB");
    EXPECT_EQ(manager.GetPrevBallData()->dataName, "CRV");
    std::vector<std::string> seen;
    // Prev left the position on the last record, so the first Next wraps to 4FB and the fourth
    // returns to it: indices 0, 1, 2, 0.
    for (int i = 0; i < 4; ++i) seen.push_back(manager.GetNextBallData()->dataName);
    EXPECT_EQ(seen, (std::vector<std::string>{"4FB", "2FB", "CRV", "4FB"}));
    EXPECT_EQ(manager.GetCurBallData()->dataName, "4FB");
    manager.GetNextBallData();
    manager.GetNextBallData();
    // The two steps above put the index at 2. DeleteData sets it back to 0 even when no name
    // matches, so a caller that is browsing must expect to start again.
    manager.DeleteData("nothing");
    EXPECT_EQ(manager.curIndex(), 0);
    manager.Clear();
    // With no records, the browsing calls give null instead of wrapping over a length of zero.
    EXPECT_EQ(manager.GetCurBallData(), nullptr);
    EXPECT_EQ(manager.GetNextBallData(), nullptr);
    EXPECT_EQ(manager.GetPrevBallData(), nullptr);
}

TEST_F(BallDataManagerTest, EmptyAssetKeepsTheFirstIdOfNewRecords) {
    BallDataManager manager(Asset("1\n0\n"));
    // With no record to count from, the id starts at 1000001, and the raise before use makes the
    // first inserted record 1000002.
    EXPECT_EQ(manager.GetID(), 1000001);
    EXPECT_EQ(manager.InsertData("new").TID, 1000002);
}

// SetData hands over the pointer to the point list, not a copy of the list, so x = 5 written
// through the component is read back through the record.
TEST(BallDataED, SetDataSharesThePointArrays) {
    BallData data;
    data.TID = 4;
    data.dataName = "CHU";
    data.count = 3;
    *data.SPMax = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}};
    Engine::GameObject* go = Engine::GameObject::Create("Editor");
    auto* ed = go->AddComponent<BallDataED>();
    ed->SetData(data);
    EXPECT_EQ(ed->dataName, "CHU");
    (*ed->SPMax)[1].x = 5;
    EXPECT_EQ((*data.SPMax)[1].x, 5);
    Engine::Object::DestroyImmediate(go);
}

// Floats 0, 0.5, 1, 1.5 and so on, so a value tells its own index in the data. Halves are exact in
// binary, which lets the tests compare with EXPECT_EQ.
std::vector<unsigned char> FloatBytes(size_t count) {
    std::vector<unsigned char> out;
    for (size_t i = 0; i < count; ++i) {
        const auto word = std::bit_cast<std::uint32_t>(static_cast<float>(i) * 0.5f);
        // Lowest byte first, whatever the byte order of the machine: 0.5 is 0x3F000000 and goes
        // out as 00 00 00 3F.
        for (int b = 0; b < 4; ++b) out.push_back(static_cast<unsigned char>(word >> (8 * b)));
    }
    return out;
}

// The tables lie back to back and share one numbering: 0 to 3 through GetPositionData, 4 to 10
// through GetRapGTable. A getter gives null outside its own range, so index 4 is null from the
// first and a table from the second.
TEST(SplineData, ReadsTheElevenTablesInOrder) {
    Engine::Debug::SetConsoleEnabled(false);
    SplineData data;
    ASSERT_TRUE(data.Read(FloatBytes(SplineData::ByteSize / 4), "SPLData"));
    ASSERT_NE(data.GetPositionData(0), nullptr);
    EXPECT_EQ(data.GetPositionData(0)->size(), 257u);
    // Table 1 starts after the 257 floats of table 0, so its first value is 257 * 0.5 = 128.5.
    EXPECT_EQ(data.GetPositionData(1)->front(), 257 * 0.5f);
    EXPECT_EQ(data.GetRapGTable(4)->size(), 16u);
    // Four tables of 257 floats come first, so table 4 starts at float 1028, which holds 514.
    EXPECT_EQ(data.GetRapGTable(4)->front(), 4 * 257 * 0.5f);
    EXPECT_EQ(data.GetRapGTable(10)->size(), 100u);
    // ByteSize is 5596, or 1399 floats. The last one is 1398 * 0.5 = 699, so the final table ends
    // exactly where the data ends.
    EXPECT_EQ(data.GetRapGTable(10)->back(), (SplineData::ByteSize / 4 - 1) * 0.5f);
    EXPECT_EQ(data.GetPositionData(4), nullptr);
    EXPECT_EQ(data.GetRapGTable(3), nullptr);
    EXPECT_EQ(data.GetRapGTable(11), nullptr);
    data.Clear();
    EXPECT_EQ(data.GetPositionData(0), nullptr);
    Engine::Debug::SetConsoleEnabled(true);
}

TEST(SplineData, ShortOrMissingAssetFailsWithZeroTables) {
    Engine::Debug::SetConsoleEnabled(false);
    // Drops assets that an earlier test may have registered, so that Initialize finds no
    // TBL/SPLData and has to report it.
    AssetLoader::Destroy();
    SplineData data;
    Engine::LogCapture log;
    EXPECT_FALSE(data.Initialize());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "TBL/SPLData"));
    EXPECT_FALSE(data.Read(FloatBytes(100), "SPLData"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[TBL] SPLData : 400 bytes, 5596 expected"));
    // After a refused read, table 7 exists and holds zero rather than being null.
    EXPECT_EQ(data.GetRapGTable(7)->front(), 0.0f);
    AssetLoader::Destroy();
    Engine::Debug::SetConsoleEnabled(true);
}

}  // namespace

namespace {

// Runs the sample data file through the loader: bytes registered under TBL/SPLData, then
// Initialize. A table of 257 samples has 256 gaps, so index 128 is the midpoint t = 0.5, where the
// first Hermite curve, 2t^3 - 3t^2 + 1, is 0.5.
TEST(SplineData, SampleAssetHoldsTheHermiteWeights) {
    Engine::Debug::SetConsoleEnabled(false);
    AssetLoader::Destroy();
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/SPLData.bytes", std::ios::binary);
    ASSERT_TRUE(in);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), SplineData::ByteSize);
    AssetLoader::resc().AddResc("TBL/SPLData",
                                std::make_shared<Engine::TextAsset>("SPLData", bytes, Engine::AssetKind::Bytes));
    SplineData data;
    Engine::LogCapture log;
    ASSERT_TRUE(data.Initialize());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    // Start and end weights of the four basis curves, and the middle of the first.
    EXPECT_EQ((std::vector<float>{data.GetPositionData(0)->front(), data.GetPositionData(0)->back(),
                                  data.GetPositionData(2)->front(), data.GetPositionData(2)->back(),
                                  (*data.GetPositionData(0))[128]}),
              (std::vector<float>{1, 0, 0, 1, 0.5f}));
    EXPECT_EQ(data.GetRapGTable(10)->size(), 100u);
    AssetLoader::Destroy();
    Engine::Debug::SetConsoleEnabled(true);
}

}  // namespace

}  // namespace BallDataManagerTestLocal
