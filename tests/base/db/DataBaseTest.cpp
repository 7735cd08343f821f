/*
 * Drives the database manager against real database files in a temporary folder, from choosing a
 * database to running commands and reading rows. A command goes through three steps, ready,
 * execute and finish, which ExecuteEx performs in one call. Results reach the test through a read
 * callback that the manager holds, and it runs while the command is being executed. The manager is
 * a singleton, so the fixture initializes it and clears the callback before each test, then
 * destroys it afterwards. The later tests cover typed reads, the command writer and bound
 * parameters.
 */
#include "base/db/DataBase.h"
#include "base/db/GlobalDataBase.h"

#include "tests/boot/PersistentFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DataBaseTestLocal {

namespace {

using namespace Vesk::DB;

constexpr std::int32_t Key = 10003;

class DataBaseTest : public PersistentFolder {
protected:
    void SetUp() override {
        PersistentFolder::SetUp();
        mgr().Initialize();
        mgr().RegistReadCallback({});
    }
    void TearDown() override {
        // Test callbacks capture locals by reference, and those are gone by now. Dropping the
        // callback first means nothing can call into them while the manager is destroyed.
        mgr().RegistReadCallback({});
        mgr().Destroy();
        PersistentFolder::TearDown();
    }
    static DataBaseManager& mgr() { return DataBaseManager::Inst(); }

    // Every row of a query, as texts.
    std::vector<std::vector<std::string>> Rows(const std::string& query, const std::vector<DbValue>& values = {}) {
        std::vector<std::vector<std::string>> rows;
        // The callback runs inside ExecuteEx below, so capturing the local rows by reference
        // holds. ReadString gives an optional that is dereferenced here, so pass only queries
        // whose columns yield a text.
        mgr().RegistReadCallback([&](std::int32_t, DataBaseReader& reader) {
            while (reader.NextRecord()) {
                std::vector<std::string> row;
                for (int i = 0; i < reader.GetReadCount(); ++i) row.push_back(*reader.ReadString());
                rows.push_back(row);
            }
        });
        mgr().ExecuteEx(Key, query, false, values);
        // This also removes a callback that the test had registered before calling Rows; register
        // it again if it is still needed.
        mgr().RegistReadCallback({});
        return rows;
    }
};

TEST_F(DataBaseTest, TheFirstDatabaseAddedIsCurrentAndUnknownNamesClearTheSelection) {
    DataBase* first = mgr().AddDataBase("first");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->dbPath(), (persistent() / "first.s3db").string());
    DataBase* second = mgr().AddDataBase("second");
    // Adding a second database does not move the selection; only UseDB does.
    EXPECT_EQ(mgr().currentDB(), first);
    EXPECT_EQ(mgr().AddDataBase("second"), second);
    EXPECT_EQ(mgr().AddDataBase(""), nullptr);
    EXPECT_EQ(mgr().GetDataBase("third"), nullptr);

    // Selecting an unknown name does not keep the previous database. With nothing selected, each
    // of the next three calls logs the same error, which is where the count of 3 comes from.
    mgr().UseDB("third");
    EXPECT_FALSE(mgr().isUseDB());
    Engine::LogCapture log;
    mgr().ExecuteEx(Key, "CREATE TABLE t (a INT)", true);
    mgr().Ready(false);
    mgr().Finish();
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>(3, "[Vesk::DataBase] Please set using database."));
    // Adding a database only registers it. The file has not appeared because no command has been
    // run on it.
    EXPECT_FALSE(std::filesystem::exists(first->dbPath()));

    mgr().UseDB("second");
    EXPECT_EQ(mgr().currentDB(), second);
    log.Clear();
    mgr().Finish();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "[Vesk::DataBase] Not ready database. Please ready."));
    mgr().RollbackTran();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "[Vesk::DataBase] Not using transaction."));
    log.Clear();
    // Without an open transaction a rollback warns, while a commit passes silently.
    mgr().CommitTran();
    EXPECT_TRUE(log.Entries().empty());

    mgr().Destroy();
    EXPECT_EQ(mgr().currentDB(), nullptr);  // never a freed database
    // Once destroyed, the manager refuses new databases. TearDown then calls Destroy a second
    // time, so that has to be harmless.
    EXPECT_EQ(mgr().AddDataBase("first"), nullptr);
}

TEST_F(DataBaseTest, TheGameRecordTableIsCreatedOnceAndKeepsItsRows) {
    Engine::LogCapture log;
    GlobalDataBase::Inst().OnExec_CREATE_GAMERECORD();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[Vesk::DataBase] Please set using database."));

    ASSERT_NE(mgr().AddDataBase(GlobalDataBase::DataBaseName), nullptr);
    GlobalDataBase::Inst().OnExec_CREATE_GAMERECORD();
    // After the table is created, the writer handed out for the next command holds no leftover
    // text.
    EXPECT_EQ(mgr().ReadyCommand(0).ToCommand(), "");
    EXPECT_TRUE(std::filesystem::exists(persistent() / "Drav3_LocaL_DataBase.s3db"));
    mgr().ExecuteEx(Key, "INSERT INTO GameRecord (GameIndex, GameMode, GameSubMode, CardUID, CardTID) "
                         "VALUES (1, 2, 3, 4, 5)", true);
    // The table already exists and has a row, so running the creation again must change nothing.
    // The insert named five columns, so Rec01 and Rec18 show their default of 0.
    GlobalDataBase::Inst().OnExec_CREATE_GAMERECORD();
    EXPECT_EQ(Rows("SELECT GameIndex, CardTID, Rec01, Rec18 FROM GameRecord"),
              (std::vector<std::vector<std::string>>{{"1", "5", "0", "0"}}));

    int columns = 0;
    mgr().RegistReadCallback([&](std::int32_t, DataBaseReader& reader) { columns = reader.GetReadCount(); });
    mgr().ExecuteEx(Key, "SELECT * FROM GameRecord", false);
    // Five columns are filled by the insert above and 18 more hold the records, 23 in all. The
    // column count is available without stepping to a row.
    EXPECT_EQ(columns, 5 + 18);
    // The key makes one row per card and game.
    log.Clear();
    // Only CardTID differs from the first insert, 9 instead of 5, and the row is still rejected,
    // so CardTID is not part of what makes a row unique.
    mgr().ExecuteEx(Key, "INSERT INTO GameRecord (GameIndex, GameMode, GameSubMode, CardUID, CardTID) "
                         "VALUES (1, 2, 3, 4, 9)", true);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "UNIQUE constraint failed"));
    EXPECT_FALSE(log.Contains(Engine::LogType::Error, "Please set"));
}

TEST_F(DataBaseTest, CommitAndRollbackEachCloseTheDatabase) {
    DataBase* db = mgr().AddDataBase("tran");
    mgr().ExecuteEx(Key, "CREATE TABLE t (a INT)", false);
    struct Case {
        const char* command;
        bool ok;
    };
    // The first statement succeeds and is committed; the second names a table that does not exist
    // and is rolled back. The checks after each are the same: not ready, not open, no transaction
    // left.
    const Case cases[] = {{"INSERT INTO t VALUES (1)", true}, {"INSERT INTO missing VALUES (2)", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The callback must run for the statement that succeeds, even though an INSERT returns no
        // rows, and must stay silent for the one that fails.
        bool called = false;
        mgr().RegistReadCallback([&](std::int32_t key, DataBaseReader& reader) {
            called = true;
            EXPECT_EQ(key, Key);
            EXPECT_TRUE(reader.isOK());
        });
        Engine::LogCapture log;
        mgr().ExecuteEx(Key, c.command, true);
        EXPECT_EQ(called, c.ok);
        EXPECT_EQ(log.Count(Engine::LogType::Error), c.ok ? 0u : 1u);
        EXPECT_FALSE(db->isReady());
        EXPECT_FALSE(db->isOpen());
        EXPECT_FALSE(mgr().isUseTran());
    }
    EXPECT_EQ(Rows("SELECT a FROM t"), (std::vector<std::vector<std::string>>{{"1"}}));

    // A transaction made ready by hand and rolled back leaves nothing behind.
    mgr().Ready(true);
    EXPECT_TRUE(mgr().isUseTran());
    // Execute leaves ready and finish to the caller, unlike ExecuteEx.
    mgr().Execute(Key, "INSERT INTO t VALUES (3)");  // commits: the statement came back
    mgr().Finish();
    mgr().Ready(true);
    // The row with 3 was committed before this second transaction began, so the rollback cannot
    // take it back and the final query gives 1 and 3.
    mgr().RollbackTran();
    mgr().Finish();
    EXPECT_EQ(Rows("SELECT a FROM t ORDER BY a"), (std::vector<std::vector<std::string>>{{"1"}, {"3"}}));
}

TEST_F(DataBaseTest, TypedReadsMoveTheCursorAndAnEmptyReaderAnswersDefaults) {
    mgr().AddDataBase("typed");
    struct Seen {
        bool b = false;
        int byte = 0, i16 = 0, i32 = 0;
        std::int64_t i64 = 0;
        float f = 0;
        double d = 0;
        std::optional<std::string> s, name;
        int index = 0, count = 0;
        // Starts as true so that the false expected later has to come from the reader.
        bool second = true;
    } seen;
    mgr().RegistReadCallback([&](std::int32_t, DataBaseReader& reader) {
        ASSERT_TRUE(reader.NextRecord());
        // ReadName leaves the cursor where it is, so the ReadBoolean after it still reads the
        // first column.
        seen.name = reader.ReadName();
        seen.b = reader.ReadBoolean();
        seen.byte = reader.ReadByte();
        seen.i16 = reader.ReadInt16();
        seen.i32 = reader.ReadInt32();
        seen.i64 = reader.ReadInt64();
        // Steps over the sixth column without reading it. Five reads, this step and three more
        // reads leave the index at 9, equal to the column count.
        reader.NextValue();
        seen.f = reader.ReadFloat();
        seen.d = reader.ReadDouble();
        seen.s = reader.ReadString();
        seen.index = reader.index();
        seen.count = reader.GetReadCount();
        seen.second = reader.NextRecord();
    });
    // 70000 does not fit in 16 bits and 5000000000 does not fit in 32, so a read that is too
    // narrow would show.
    mgr().ExecuteEx(Key, "SELECT 1 AS flag, 200, -3, 70000, 5000000000, 'skipped', 1.5, 2.25, 'txt'", false);
    EXPECT_EQ(seen.name, "flag");
    EXPECT_TRUE(seen.b);
    EXPECT_EQ(seen.byte, 200);
    EXPECT_EQ(seen.i16, -3);
    EXPECT_EQ(seen.i32, 70000);
    EXPECT_EQ(seen.i64, 5000000000LL);
    EXPECT_FLOAT_EQ(seen.f, 1.5f);
    EXPECT_DOUBLE_EQ(seen.d, 2.25);
    EXPECT_EQ(seen.s, "txt");
    EXPECT_EQ(seen.index, 9);
    EXPECT_EQ(seen.count, 9);
    EXPECT_FALSE(seen.second);

    // The callback above insists on a row, and CREATE TABLE returns none, so it has to go before
    // the next command.
    mgr().RegistReadCallback({});
    mgr().ExecuteEx(Key, "CREATE TABLE e (a INT, b TEXT)", false);
    int columns = -1;
    bool row = true;
    mgr().RegistReadCallback([&](std::int32_t, DataBaseReader& reader) {
        row = reader.NextRecord();
        columns = reader.GetReadCount();
    });
    mgr().ExecuteEx(Key, "SELECT a, b FROM e", false);
    // An empty result still reaches the callback and reports its two columns; only NextRecord says
    // there is no row.
    EXPECT_FALSE(row);
    EXPECT_EQ(columns, 2);

    // A reader without a result must answer zero or an empty optional to each call instead of
    // failing.
    DataBaseReader none(nullptr);
    EXPECT_FALSE(none.isOK());
    EXPECT_FALSE(none.NextRecord());
    EXPECT_EQ(none.ReadInt32(), 0);
    EXPECT_EQ(none.ReadString(), std::nullopt);
    EXPECT_EQ(none.ReadName(), std::nullopt);
    EXPECT_EQ(none.index(), 0);
    EXPECT_EQ(none.GetReadCount(), 0);
}

TEST_F(DataBaseTest, TheWriterBuildsFixedTextAndValuesGoThroughParameters) {
    DataBaseWriter writer(5);
    // Braces are left alone when a line has no arguments, whereas the {0} further down is replaced
    // by 7. Delete counts characters from the end, so 2 removes the comma and the space after "a".
    writer.Line("{literal}").Line(" a, ").Delete(2);
    EXPECT_EQ(writer.ToCommand(), "{literal} a");
    writer.Line(" {0}", 7);
    EXPECT_EQ(writer.ToCommand(), "{literal} a 7");
    // Asking for more characters than there are empties the text.
    writer.Delete(100);
    EXPECT_EQ(writer.ToCommand(), "");
    writer.Bind(std::int64_t{1}).Reset(9);
    EXPECT_EQ(writer.execKey, 9);
    EXPECT_TRUE(writer.values().empty());

    mgr().AddDataBase("params");
    mgr().ExecuteEx(Key, "CREATE TABLE p (id INT, name TEXT)", false);
    // The quote and the statement inside this text would break the command if it were pasted into
    // it. Bound as a value it is stored and found again unchanged, and table p is still there for
    // the query.
    const std::string quoted = "O'Neil'); DROP TABLE p; --";
    mgr().ReadyCommand(Key).Line("INSERT INTO p VALUES (?, ?)").Bind(std::int64_t{1}).Bind(quoted);
    // This form runs the text and values prepared through ReadyCommand, so those must be filled in
    // first.
    mgr().ExecuteEx(true);
    EXPECT_EQ(Rows("SELECT name FROM p WHERE name = ?", {quoted}), (std::vector<std::vector<std::string>>{{quoted}}));

    Engine::LogCapture log;
    // Two placeholders but one value: the mismatch is reported as an error.
    mgr().ExecuteEx(Key, "INSERT INTO p VALUES (?, ?)", true, {std::int64_t{2}});
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "1 values bound for 2 parameters"));
    // A command may hold a single statement, so a second one after the semicolon is reported as an
    // error.
    mgr().ExecuteEx(Key, "SELECT 1; SELECT 2", false);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "one statement per command"));
}

}  // namespace

}  // namespace DataBaseTestLocal
