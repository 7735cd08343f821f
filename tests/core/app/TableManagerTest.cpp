/*
 * Drives the shared table manager with fake tables and then with the application's real
 * registration, checking return values, log lines and the order of calls. Each fake writes its
 * calls into a journal owned by the fixture, so a test can tell which tables were reached. Tables
 * are registered first, initialized in that order, and dropped by Destroy, after which they have
 * to be registered again. The manager lives for the whole process, so the fixture empties it
 * before and after each test.
 */
#include "core/app/TableManager.h"

#include "base/TableLoadError.h"
#include "core/app/AppTables.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "tables/content/AssetBundleLoadTBL.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace TableManagerTestLocal {

namespace {

// A table that loads a given number of rows, fails, or throws, and records its calls.
class FakeTable : public ITable {
public:
    enum class Outcome { Load, Fail, Throw };

    // Keeps only the address of the journal, so the vector passed in has to outlive the table.
    FakeTable(std::string tableName, Outcome result, int rowsToLoad, std::vector<std::string>& journal)
        : name_(std::move(tableName)), outcome_(result), rowsToLoad_(rowsToLoad), journal_(&journal) {}

    // Reads the row count at the moment of the call. The same table therefore appears as
    // OnceTBL(0) in a line logged before loading and with its loaded count afterwards.
    std::string ToString() const override { return name_ + "(" + std::to_string(rows_) + ")"; }
    bool Initialize() override {
        // Recorded before the outcome is decided, so a table that fails or throws still shows up
        // as reached.
        journal_->push_back("init " + name_);
        if (outcome_ == Outcome::Throw) {
            rows_ = 1;  // the rows read before the bad one stay
            throw TableLoadError("[TBL] " + name_ + " line 2 column 0: 'x' is not an integer");
        }
        // Fail leaves the count untouched, which is why a failed first load is reported with (0).
        if (outcome_ == Outcome::Load) rows_ = rowsToLoad_;
        return outcome_ == Outcome::Load;
    }
    void Destroy() override {
        journal_->push_back("destroy " + name_);
        rows_ = 0;
    }

    int rows() const { return rows_; }

private:
    std::string name_;
    Outcome outcome_;
    int rowsToLoad_;
    int rows_ = 0;
    std::vector<std::string>* journal_;
};

class TableManagerTest : public ::testing::Test {
protected:
    // Registrations left by an earlier test would otherwise be initialized here too and add their
    // own log lines.
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        TableManager::Inst().Destroy();
    }
    void TearDown() override { TableManager::Inst().Destroy(); }

    // Outlives TearDown, which still reaches the registered tables.
    FakeTable& Make(std::string name, FakeTable::Outcome outcome, int rows) {
        // A deque keeps references to its elements valid when it grows at the end. With a vector,
        // a later Make could move the tables and leave the manager holding dead pointers.
        return tables_.emplace_back(std::move(name), outcome, rows, journal_);
    }

    std::vector<std::string> journal_;
    std::deque<FakeTable> tables_;
};

using Outcome = FakeTable::Outcome;

// A table that fails does not stop the ones behind it, and Initialize still answers true. A load
// of zero rows counts as a success, so EmptyTBL(0) gets an Info line while MissingTBL(0) gets an
// Error.
TEST_F(TableManagerTest, WritesOneLineForEachTableInRegistrationOrder) {
    FakeTable& first = Make("FirstTBL", Outcome::Load, 3);
    FakeTable& missing = Make("MissingTBL", Outcome::Fail, 0);
    FakeTable& empty = Make("EmptyTBL", Outcome::Load, 0);
    for (ITable* t : {&first, &missing, &empty}) ASSERT_TRUE(TableManager::Inst().Register(t));

    Engine::LogCapture log;
    EXPECT_TRUE(TableManager::Inst().Initialize());

    const std::vector<Engine::LogEntry> expected = {
        {Engine::LogType::Info, "[TBL] Table initialize success! : FirstTBL(3)"},
        {Engine::LogType::Error, "[TBL] Table initialize failed! : MissingTBL(0)"},
        {Engine::LogType::Info, "[TBL] Table initialize success! : EmptyTBL(0)"},
    };
    const auto entries = log.Entries();
    // Has to be fatal: the loop below indexes entries by the length of expected.
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].type, expected[i].type);
        EXPECT_EQ(entries[i].message, expected[i].message);
    }
    EXPECT_EQ(journal_, (std::vector<std::string>{"init FirstTBL", "init MissingTBL", "init EmptyTBL"}));
}

// Unlike a false return, a TableLoadError ends the whole run and reaches the caller after being
// logged once.
TEST_F(TableManagerTest, ALoadErrorIsLoggedAndAbortsTheTablesAfterIt) {
    FakeTable& before = Make("BeforeTBL", Outcome::Load, 2);
    FakeTable& broken = Make("BrokenTBL", Outcome::Throw, 0);
    FakeTable& after = Make("AfterTBL", Outcome::Load, 5);
    TableManager::Inst().Register(&before);
    TableManager::Inst().Register(&broken);
    TableManager::Inst().Register(&after);

    Engine::LogCapture log;
    EXPECT_THROW(TableManager::Inst().Initialize(), TableLoadError);

    EXPECT_EQ(journal_, (std::vector<std::string>{"init BeforeTBL", "init BrokenTBL"}));
    EXPECT_EQ(after.rows(), 0);
    // The manager does not empty the broken table: the row read before the error stays, and the
    // journal holds no destroy entry.
    EXPECT_EQ(broken.rows(), 1);
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Only the start is compared. What follows "at " on the second line is left open.
    EXPECT_TRUE(errors[0].starts_with("[TBL] BrokenTBL line 2 column 0: 'x' is not an integer\n  at "));
    EXPECT_EQ(log.Messages(Engine::LogType::Info),
              std::vector<std::string>{"[TBL] Table initialize success! : BeforeTBL(2)"});
}

// A duplicate is refused with an error, a null pointer without one, so the log holds a single
// line. It says (0) because the table has not loaded yet.
TEST_F(TableManagerTest, RegisteringTwiceIsRefusedAndLoadsOnce) {
    FakeTable& table = Make("OnceTBL", Outcome::Load, 1);
    Engine::LogCapture log;
    EXPECT_TRUE(TableManager::Inst().Register(&table));
    EXPECT_FALSE(TableManager::Inst().Register(&table));
    EXPECT_FALSE(TableManager::Inst().Register(nullptr));
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"[TBL] Table is exists! : OnceTBL(0)"});

    TableManager::Inst().Initialize();
    EXPECT_EQ(journal_, std::vector<std::string>{"init OnceTBL"});
    EXPECT_EQ(TableManager::Inst().ToString(), "TableManager(1)");
}

// Destroy calls each table's own Destroy and then forgets the tables. The last journal entry
// belongs to the table registered last.
TEST_F(TableManagerTest, DestroyEmptiesEveryTableAndTheList) {
    FakeTable& a = Make("ATBL", Outcome::Load, 4);
    FakeTable& b = Make("BTBL", Outcome::Load, 2);
    TableManager::Inst().Register(&a);
    TableManager::Inst().Register(&b);
    TableManager::Inst().Initialize();
    ASSERT_TRUE(TableManager::Inst().isValid());

    TableManager::Inst().Destroy();
    EXPECT_FALSE(TableManager::Inst().isValid());
    EXPECT_EQ(a.ToString(), "ATBL(0)");
    EXPECT_EQ(journal_.back(), "destroy BTBL");
    EXPECT_EQ(TableManager::Inst().ToString(), "TableManager(0)");
    // The next load must register again.
    EXPECT_TRUE(TableManager::Inst().Register(&a));
}

// The real registration through the asset loader's "TBL" group.
class AppTablesTest : public TableManagerTest {
protected:
    // The base part runs first and empties the manager. The loader is emptied as well, so a text
    // provided by an earlier test cannot be found in its cache.
    void SetUp() override {
        TableManagerTest::SetUp();
        Engine::Application::Reset();
        AssetLoader::Destroy();
    }
    void TearDown() override {
        TableManagerTest::TearDown();
        AssetLoader::Destroy();
    }
    // Puts the text into the loader's cache under the path the table asks for, so the table loads
    // without a file on disk.
    static void Provide(std::string_view text) {
        AssetLoader::resc().AddResc("TBL/AssetBundleLoad", std::make_shared<Engine::TextAsset>("AssetBundleLoad", text));
    }
};

// Two rows give the (2) in the success line. The log is searched for that line instead of compared
// whole, because other registered tables write lines as well.
TEST_F(AppTablesTest, LoadsTheRegisteredTablesAndLogsEach) {
    Provide("1,tbl,TBL\n2,ui_playercard,UI/PlayerCard\n");
    Engine::LogCapture log;
    EXPECT_TRUE(AppTables::Initialize());
    EXPECT_TRUE(AppTables::isValid());
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "[TBL] Table initialize success! : AssetBundleLoadTBL(2)"));

    AppTables::Destroy();
    EXPECT_FALSE(AppTables::isValid());
    // The table is a singleton that outlives its registration, so its rows have to be emptied
    // through the manager's Destroy.
    EXPECT_EQ(AssetBundleLoadTBL::Inst().ToString(), "AssetBundleLoadTBL(0)");
}

// Other tables are registered too and miss their files as well; only this table's lines are checked.
TEST_F(AppTablesTest, AMissingFileIsOneOpenErrorAndOneFailureLine) {
    Engine::LogCapture log;
    // True although this table fails: a missing file is reported in the log, not through the
    // return value.
    EXPECT_TRUE(AppTables::Initialize());
    std::vector<std::string> mine;
    for (const std::string& line : log.Messages(Engine::LogType::Error)) {
        if (line.find("AssetBundleLoad") != std::string::npos) mine.push_back(line);
    }
    EXPECT_EQ(mine, (std::vector<std::string>{"Table open falied! >> file : TBL/AssetBundleLoad",
                                              "[TBL] Table initialize failed! : AssetBundleLoadTBL(0)"}));
}

// The first row is stored before the 'x' in the second row's id column throws, so one row remains.
// The exception skips both of the manager's result lines for this table.
TEST_F(AppTablesTest, AMalformedRowLeavesInitialize) {
    Provide("1,tbl,TBL\nx,bad,Bad\n");
    Engine::LogCapture log;
    EXPECT_THROW(AppTables::Initialize(), TableLoadError);
    EXPECT_FALSE(log.Contains("Table initialize success! : AssetBundleLoadTBL"));
    EXPECT_FALSE(log.Contains("Table initialize failed! : AssetBundleLoadTBL"));
    EXPECT_EQ(AssetBundleLoadTBL::Inst().ToString(), "AssetBundleLoadTBL(1)");
}

}  // namespace

}  // namespace TableManagerTestLocal
